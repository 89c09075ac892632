#pragma once
// The tree node of the Galt drive's "Files" folder: one node per generic file, files added
// from the PC ("Add New", at most 400000 bytes, 8.3 names), pasted or dropped (a program,
// a C file or a generic file becomes a generic file of the same name and bytes). The
// folder and its files are left out of the drive reports.

#include "framework/views/TzNodeMgr.h"

class TzFile;

class TzGenFolderNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 25;
    static constexpr unsigned kAddNew = 32899;
    static constexpr int kFolderClass = -194;
    static constexpr std::int64_t kMaxFileSize = 400000;

    TzGenFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    bool Paste() override;
    // Drops the file nodes and the files in memory; the drive keeps them.
    void Reset() override;
    void DoReport(std::string&) override {}
    void DoModbusReport(std::string&) override {}

    void OnPaste();
    void OnAddNew();

    // Whether the class is one the folder takes: a program, a C source or header, a generic file.
    static bool IsFileClass(int classId);

private:
    void BuildChildNodes(bool added);
    // A copy of the source as a generic file of that name, replacing `replaced` (a child
    // node of this one, or null). `watchCancel`: a cancelled progress undoes it.
    bool CopyAsFile(TzObject* source, const std::string& name, TzTreeItem* replaced, bool watchCancel);
    // Removes and deletes a file of a failed copy; false when the removal failed.
    static bool Discard(TzFile* file);
    void StartLoading(TzFile& file);
};
