#pragma once
// The CiA 402 operation mode configuration of a VexaND drive ("ECAT OP Mode"), its five
// mode objects and the nodes of the configuration and of its mode pages.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class VexaNDOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class VexaNDOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -1207;
    VexaNDOperationMode() : TzOperationMode(VexaNDOperationModes(), static_cast<VexaNDOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class VexaNDOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    VexaNDOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using VexaNDOperationCSPNodeMgr = VexaNDOperationPageNodeMgr<0>;
using VexaNDOperationCSVNodeMgr = VexaNDOperationPageNodeMgr<1>;
using VexaNDOperationCSTNodeMgr = VexaNDOperationPageNodeMgr<2>;
using VexaNDOperationHMNodeMgr = VexaNDOperationPageNodeMgr<3>;
using VexaNDOperationPPNodeMgr = VexaNDOperationPageNodeMgr<4>;

class VexaNDOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    VexaNDOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<VexaNDOperationCSPNodeMgr, VexaNDOperationCSVNodeMgr, VexaNDOperationCSTNodeMgr,
                                       VexaNDOperationHMNodeMgr, VexaNDOperationPPNodeMgr>())
    {
    }
};
