#pragma once
// The CiA 402 operation mode configuration of a Quen drive ("ECAT OP Mode"), its five mode
// objects and the nodes of the configuration and of its mode pages, which show the CiA 402
// objects of the drive's own axis from the Quen CiA 402 pages.

#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzOperationModeNodeMgr.h"
#include "drives/pdo/TzOperationPageNodeMgr.h"

class QuenOperation final : public TzOperation {
public:
    using TzOperation::TzOperation;
};

class QuenOperationMode final : public TzOperationMode {
public:
    static constexpr int kClassId = -949;
    QuenOperationMode() : TzOperationMode(QuenOperationModes(), static_cast<QuenOperation*>(nullptr)) {}
};

// The node of one mode page, for a family's node class of that page.
template <std::size_t PageIndex>
class QuenOperationPageNodeMgr : public TzOperationPageNodeMgr {
public:
    QuenOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationPageNodeMgr(configuration, item, tree, PageIndex)
    {
    }
};

using QuenOperationCSPNodeMgr = QuenOperationPageNodeMgr<0>;
using QuenOperationCSVNodeMgr = QuenOperationPageNodeMgr<1>;
using QuenOperationCSTNodeMgr = QuenOperationPageNodeMgr<2>;
using QuenOperationHMNodeMgr = QuenOperationPageNodeMgr<3>;
using QuenOperationPPNodeMgr = QuenOperationPageNodeMgr<4>;

class QuenOperationModeNodeMgr final : public TzOperationModeNodeMgr {
public:
    QuenOperationModeNodeMgr(TzObject* configuration, TzTreeItem* item, TzWorkspaceView* tree)
        : TzOperationModeNodeMgr(configuration, item, tree,
                                 Pages<QuenOperationCSPNodeMgr, QuenOperationCSVNodeMgr, QuenOperationCSTNodeMgr,
                                       QuenOperationHMNodeMgr, QuenOperationPPNodeMgr>())
    {
    }
};
