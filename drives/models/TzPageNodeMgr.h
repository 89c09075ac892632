#pragma once
// The tree node of a drive page whose own node manager is not built yet: it shows the
// page's properties and status values in a properties window on a double-click. The item
// keeps its caption while the page has no name of its own.

#include "framework/views/TzNodeMgr.h"

class TzPageNodeMgr : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;

    void SetupNode() override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
};
