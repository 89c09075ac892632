#pragma once
// The CiA 402 operation mode configuration of a VexaNV drive ("ECAT OP Mode"), its five
// mode objects and the nodes of the configuration and of its mode pages.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class VexaNVOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class VexaNVOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -1452;
    VexaNVOperationMode() : TzOperationMode(VexaNVOperationModes(), static_cast<VexaNVOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class VexaNVOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    VexaNVOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using VexaNVOperationCSPNodeMgr = VexaNVOperationPageNodeMgr<0>;
using VexaNVOperationCSVNodeMgr = VexaNVOperationPageNodeMgr<1>;
using VexaNVOperationCSTNodeMgr = VexaNVOperationPageNodeMgr<2>;
using VexaNVOperationHMNodeMgr = VexaNVOperationPageNodeMgr<3>;
using VexaNVOperationPPNodeMgr = VexaNVOperationPageNodeMgr<4>;

class VexaNVOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    VexaNVOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<VexaNVOperationCSPNodeMgr, VexaNVOperationCSVNodeMgr, VexaNVOperationCSTNodeMgr,
                                       VexaNVOperationHMNodeMgr, VexaNVOperationPPNodeMgr>())
    {
    }
};
