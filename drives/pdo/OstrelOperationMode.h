#pragma once
// The CiA 402 operation mode configuration of an Ostrel drive ("ECAT OP Mode"), its five
// mode objects and the nodes of the configuration and of its mode pages, which show the
// CiA 402 objects of the drive's own axis.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class OstrelOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class OstrelOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -1149;
    OstrelOperationMode() : TzOperationMode(OstrelOperationModes(), static_cast<OstrelOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class OstrelOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    OstrelOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using OstrelOperationCSPNodeMgr = OstrelOperationPageNodeMgr<0>;
using OstrelOperationCSVNodeMgr = OstrelOperationPageNodeMgr<1>;
using OstrelOperationCSTNodeMgr = OstrelOperationPageNodeMgr<2>;
using OstrelOperationHMNodeMgr = OstrelOperationPageNodeMgr<3>;
using OstrelOperationPPNodeMgr = OstrelOperationPageNodeMgr<4>;

class OstrelOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    OstrelOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<OstrelOperationCSPNodeMgr, OstrelOperationCSVNodeMgr, OstrelOperationCSTNodeMgr,
                                       OstrelOperationHMNodeMgr, OstrelOperationPPNodeMgr>())
    {
    }
};
