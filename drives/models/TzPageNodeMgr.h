#pragma once
// The tree node of a drive page whose own node manager is not built yet: it shows the
// page's properties and status values in a properties window on a double-click, titled
// with the drive's name and the node's caption ("Drive - Tuning"). Its tree label stays
// the caption it was given.

#include "framework/views/TzNodeMgr.h"

class TzPageNodeMgr : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;

    // Call after the item has its caption and parent: the title is made from both.
    void SetupNode() override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    // "Properties..." (32782) opens the properties window.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
};
