#pragma once
// The tree nodes of a Galt drive's "Archives": the archive itself (projects and C files
// copied in by paste or drop), an archived project (its source and header files; a
// program left in it is removed) and an archived file (the generic file node's cut,
// copy and delete, without Export). Nothing in the archive is edited or built.

#include "app/programs/TzGenFileNodeMgr.h"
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

class GaltArchivesFileNodeMgr : public TzGenFileNodeMgr {
public:
    static constexpr int kMenuSub = 17;

    using TzGenFileNodeMgr::TzGenFileNodeMgr;
    void SetupNode() override;

protected:
    bool HasExport() const override { return false; }
};
