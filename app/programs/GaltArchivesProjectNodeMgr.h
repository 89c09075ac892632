#pragma once
// The tree node of a project archived in a Galt drive: its source and header files (a
// program left in it is removed from the drive); copied, cut and deleted as a whole.

#include "framework/views/TzNodeMgr.h"

class GaltArchivesProjectNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 16;

    GaltArchivesProjectNodeMgr(TzObject* project, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // Nothing is dropped on an archived project.
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;

    void OnCut();
    void OnDelete();
};
