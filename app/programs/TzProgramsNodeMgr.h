#pragma once
// The tree node of a Galt drive's "Programs" folder: a node per program, the paste or drop
// of a program (copied into the drive) or of a whole Programs folder (replacing this one).
// A program added to a connected drive makes the drive keep its power-up values.

#include "framework/views/TzNodeMgr.h"

class TzProgramsNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 13;

    TzProgramsNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    void Report(std::string& text) override;

    void OnPaste();

private:
    void BuildChildNodes(bool added);
    bool IsChildObject(TzObject* object) const;
};
