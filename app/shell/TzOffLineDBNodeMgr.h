#pragma once
// The node of the open off-line database in the workspace tree, over its root folder.
// It decides which objects the branch takes by paste, drag and import (the root-level
// classes), creates new off-line drives, imports exchange files, and builds one child
// node per drive or project with the family's node manager, image and place.

#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QPointer>

#include <string>

class TzReportView;

class TzOffLineDBNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenuId = 251;
    static constexpr int kMenuSubIndex = 1;
    static constexpr unsigned kHelpTopicId = 1063;
    static constexpr unsigned kImport = 32778;
    static constexpr unsigned kSaveAs = 32780;
    static constexpr unsigned kInsertProject = 32774;
    static constexpr unsigned kInsertGalt = 32773;
    static constexpr unsigned kInsertFenn = 32772;
    // The tree item's image index is kept in this item data role.
    static constexpr int kImageRole = TzWorkspaceView::kImageRole;

    TzOffLineDBNodeMgr(TzObject* root, TzTreeItem* item, TzWorkspaceView* tree);

    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    bool CanImport(long classId) override;
    // Menu 251/1, help topic 1063, then the child nodes.
    void SetupNode() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // The drives and projects the branch holds directly.
    static bool IsRootLevelClass(long classId);
    // The drive class an Insert command creates; 0 for any other command.
    static int DriveClassOfCommand(unsigned commandId);
    // The Insert command that creates an object of the class (a drive's, both Fenn classes',
    // the project's); 0 for any other class.
    static unsigned InsertCommandOf(int classId);
    // Whether the object factory makes the class an Insert command (a drive's or the
    // project's) creates and the database node shows it with a node of its own; any other
    // insert is disabled.
    static bool CanInsert(unsigned commandId);
    // The image of a child node of the class; -1 when the class gets no node.
    static int ChildImageOf(int classId);

    // A new drive of the command's family named "Drive" (made unique within its class)
    // under the root; null when the family's drive class is not available.
    TzObject* InsertDrive(unsigned commandId);
    void InsertGaltDrive();
    // A new Fenn drive of the model chosen in "Select New Drive" (its product type, drive
    // size and model); null when the dialog is cancelled.
    TzObject* InsertFennDrive();
    // A project from the install folder's "New Project.uxf", else a default project.
    void InsertProject();
    // Asks for the file ("Import From:") and imports it.
    void OnImport();
    // Imports by the extension (any case): ".uxf" exchange files, ".par" parameter files
    // of older drives and ".qps" scripts; other kinds do nothing.
    void ImportFile(const std::string& path);
    // Converts an older drive's parameter file into a new Fenn drive and shows the
    // conversion's results ("%s - Conversion Results").
    void ImportParFile(const std::string& path);
    // A ".qps" script converted into projects; the report in its results window.
    void ImportScriptFile(const std::string& path);
    // The window of the last conversion's results.
    TzReportView* GetConversionView() const;

    // The index among the item's children before which a new child of the class goes
    // (the child count: after the last).
    int FindInsertPosition(int classId) const;

private:
    // Adds the object under the root with a name unique within its class.
    TzObject* AddNamed(TzObject* object, const std::string& name);
    void BuildChildNodes(bool selectNew);

    QPointer<TzReportView> m_pConversionView; // cleared when its window closes
};
