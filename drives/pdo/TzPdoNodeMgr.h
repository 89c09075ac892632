#pragma once
// What the tree nodes of a drive's EtherCAT objects share: each is built on the folder
// (TzPdoFolder), knows the folder's mapping object and its drive, takes the family's page
// menu (whose one entry is "Properties..."), titles its view with the drive's name, opens
// its page in a properties window and shows the drive's EtherCAT state.

#include "drives/pdo/TzPdoFamily.h"
#include "framework/views/TzNodeMgr.h"

class TzPdoFolder;
class TzPdoMapping;
class TzPropertiesView;

class TzPdoNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kProperties = 32782;
    static constexpr unsigned kServicesControl = 52514;
    static constexpr const char* kSaveText = "Save ECAT Objects";
    static constexpr unsigned kDisableAll = 32850;

    // The update of "Enable Drive" and "Disable All" on the page nodes of families that
    // grey them: disabled, no check mark.
    static void OnUpdateEnableDrive(TzCmdUI* ui);

    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    TzPdoFolder* GetFolder() const { return m_folder; }
    TzPdoMapping* GetMapping() const;
    TzObject* GetDrive() const;
    const TzPdoFamily& Family() const;

protected:
    TzPdoNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
    // A node on another object of the drive that shows the folder's pages.
    TzPdoNodeMgr(TzObject* object, TzPdoFolder* folder, TzTreeItem* item, TzWorkspaceView* tree);

    // The family's page menu, the view's title, icon and help topics.
    void SetupView(const TzPdoView& view);
    // The drive's three EtherCAT status choices in a status sub-group "ECAT Status"; with
    // `heading` false they are the status pane's own rows.
    void AddEcatStatusGroup(bool heading = true);
    // The drive's save of its EtherCAT objects.
    void SaveEcatObjects();
    // The row "Save ECAT Objects" of the dictionary and operation mode pages, and its command.
    void BuildSaveRow(RowList& rows);
    void DoSaveCommand(unsigned commandId);
    // The value column of a shown grid 400 pixels wide, or as wide as the grid has room
    // for when that is less (a large scale factor), so that its caption stays in sight.
    static void WidenValueColumn(TzPropertiesView* view);

private:
    TzPdoFolder* m_folder;  // null when the node's object is not a folder
};
