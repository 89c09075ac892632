#pragma once
// The tree node of a Galt drive's "Programs" folder: a node per program, the paste or drop
// of a program (copied into the drive) or of a whole Programs folder (replacing this one).
// A program added to a connected drive makes the drive keep its power-up values.

#include "app/programs/TzMemberFolderNodeMgr.h"

class TzProgramsNodeMgr : public TzMemberFolderNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 13;

    TzProgramsNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;

protected:
    bool ShowsChild(TzObject* child) override;
    int ChildImage() const override;
    TzNodeMgr* NewChildNode(TzObject* child, TzTreeItem* item) override;
};
