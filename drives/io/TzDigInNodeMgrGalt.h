#pragma once
// The tree node of a Galt drive's digital inputs: one page with the 16 input names, their
// polarities in a collapsed sub-group, and the input states under the inputs' names.

#include "drives/models/TzPageNodeMgr.h"

class TzDigInBankGalt;

class TzDigInNodeMgrGalt : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 3;

    TzDigInNodeMgrGalt(TzDigInBankGalt* bank, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    TzDigInBankGalt* m_pBank;
};
