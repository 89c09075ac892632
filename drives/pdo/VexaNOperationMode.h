#pragma once
// The CiA 402 operation mode configuration of a VexaN drive ("ECAT OP Mode"), its five
// mode objects and the nodes of the configuration and of its mode pages.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class VexaNOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class VexaNOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -507;
    VexaNOperationMode() : TzOperationMode(VexaNOperationModes(), static_cast<VexaNOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class VexaNOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    VexaNOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using VexaNOperationCSPNodeMgr = VexaNOperationPageNodeMgr<0>;
using VexaNOperationCSVNodeMgr = VexaNOperationPageNodeMgr<1>;
using VexaNOperationCSTNodeMgr = VexaNOperationPageNodeMgr<2>;
using VexaNOperationHMNodeMgr = VexaNOperationPageNodeMgr<3>;
using VexaNOperationPPNodeMgr = VexaNOperationPageNodeMgr<4>;

class VexaNOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    VexaNOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<VexaNOperationCSPNodeMgr, VexaNOperationCSVNodeMgr, VexaNOperationCSTNodeMgr,
                                       VexaNOperationHMNodeMgr, VexaNOperationPPNodeMgr>())
    {
    }
};
