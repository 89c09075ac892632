#pragma once
// The CiA 402 operation mode configuration of a VexaNB drive ("ECAT OP Mode"), its five
// mode objects and the nodes of the configuration and of its mode pages.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class VexaNBOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class VexaNBOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -807;
    VexaNBOperationMode() : TzOperationMode(VexaNBOperationModes(), static_cast<VexaNBOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class VexaNBOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    VexaNBOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using VexaNBOperationCSPNodeMgr = VexaNBOperationPageNodeMgr<0>;
using VexaNBOperationCSVNodeMgr = VexaNBOperationPageNodeMgr<1>;
using VexaNBOperationCSTNodeMgr = VexaNBOperationPageNodeMgr<2>;
using VexaNBOperationHMNodeMgr = VexaNBOperationPageNodeMgr<3>;
using VexaNBOperationPPNodeMgr = VexaNBOperationPageNodeMgr<4>;

class VexaNBOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    VexaNBOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<VexaNBOperationCSPNodeMgr, VexaNBOperationCSVNodeMgr, VexaNBOperationCSTNodeMgr,
                                       VexaNBOperationHMNodeMgr, VexaNBOperationPPNodeMgr>())
    {
    }
};
