#pragma once
// The tree node of a Galt drive's cam folder ("Cam", under "Motion"): one child node per
// cam file; commands that enable and disable camming and unload the cam table; new cam
// files from "Insert Table", from a ".cam" or a ".csv" file of the PC, a paste or a drop;
// the overwrite of the whole folder with another drive's cam folder.

#include "drives/models/TzPageNodeMgr.h"

#include <memory>

class TzCamFile;
class TzCamGalt;
class TzCamTable;

class TzCamNodeMgrGalt : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 10;
    static constexpr unsigned kInsertTable = 32908;
    static constexpr unsigned kEnableCam = 32909;
    static constexpr unsigned kDisableCam = 32910;
    static constexpr unsigned kLoadTable = 32911;
    static constexpr unsigned kUnloadTable = 32912;
    static constexpr unsigned kImportCam = 32913;
    static constexpr unsigned kImportCsv = 32920;
    static constexpr unsigned kProperties = 32782;
    static constexpr unsigned kCommandIcon = 52514;
    static constexpr std::int64_t kMaxCamSize = 400000;
    static constexpr const char* kNewName = "Table.cam";

    TzCamNodeMgrGalt(TzObject* cam, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzCamNodeMgrGalt() override;

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void DoCommand(unsigned commandId) override;
    void BuildCommandRows(RowList& rows) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    bool Paste() override;
    // Base + counter + extension, the base cut so that the name fits `maximumLength`.
    bool MakeUnique(std::string& name, long classId, int maximumLength) override;
    // Drops the cam file nodes and objects; the drive keeps its cams.
    void Reset() override;

    void OnInsertTable();
    void OnImportCam();
    void OnImportCsv();
    void OnPaste();

    TzCamGalt* GetCam() const;
    // The motion folder's cam table; null outside a motion folder.
    TzCamTable* GetCamTable() const;
    // Whether the drive of the cam is on line.
    bool IsOnLine() const;

private:
    // A new cam file named "Table.cam" made unique among the folder's cams; null when no
    // name is left.
    std::unique_ptr<TzCamFile> NewTable();
    void BuildChildNodes(bool added);
    void RunCommand(unsigned commandId);
};
