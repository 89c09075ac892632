#pragma once
// The tree node of a drive page whose own node manager is not built yet: it shows the
// page's properties and status values in a properties window on a double-click.

#include "framework/views/TzNodeMgr.h"

class TzPageNodeMgr : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;

    void SetupNode() override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    // "Properties..." (32782) opens the properties window.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
};
