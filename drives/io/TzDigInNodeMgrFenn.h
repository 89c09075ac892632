#pragma once
// The tree node of a Fenn drive's digital-input page: the eight input functions and states,
// or on a SERCOS drive only input 1 and six states under the names that drive gives them;
// its report lists every input's functions.

#include "drives/models/TzPageNodeMgr.h"

class TzDigInFenn;

class TzDigInNodeMgrFenn : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;

    TzDigInNodeMgrFenn(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, bool sercos);

    void SetupNode() override;
    void Report(std::string& text) override;

private:
    TzDigInFenn* Page() const;

    bool m_sercos;
};
