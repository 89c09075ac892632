#pragma once
// The tree node of a Galt drive's "Archives": a node per archived project and C file,
// projects and C files copied in by paste or drop. Nothing in the archive is edited or
// built.

#include "framework/views/TzNodeMgr.h"

class GaltArchivesNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 15;
    static constexpr int kProjectImage = 32;
    static constexpr int kSourceImage = 14;
    static constexpr int kHeaderImage = 15;

    GaltArchivesNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    // Drops the child nodes and the archived objects in memory; the drive keeps them.
    void Reset() override;

    void OnPaste();

    // A project, a C source or a C header.
    static bool IsArchiveClass(int classId);
};
