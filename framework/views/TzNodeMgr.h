#pragma once
// The controller of one node of the workspace tree. Every object shown in the tree has one
// node manager: it knows the tree item, the object and the tree, and it owns what the
// user can do with the node: its context menu, keys and double-click, the drive commands,
// renaming, deleting, help, the windows it opens, its reports, and copy, paste, drag and
// exchange files. Every page of every family derives from it.

#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSizableChildFrame;
class QEvent;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class TzAttribute;
class TzGridRow;
class TzGroupRow;
class TzModelDoc;
class TzMonitorRowFactory;
class TzMvcModel;
class TzObject;
class TzValueNotes;
class TzPropertiesGrid;
class TzPropertiesView;
class TzPropertyGroup;
class TzStringAttribute;
class TzWorkspaceView;

using TzTreeItem = QTreeWidgetItem;

class TZTOOLS_API TzNodeMgr : public platform::Observer, public TzCommandTarget {
public:
    using RowList = std::vector<TzGridRow*>;

    // The caller inserts the item first, then constructs the node manager, stores it as
    // the item's data (TzWorkspaceView::SetNodeMgr) and calls SetupNode.
    TzNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree);
    TzNodeMgr(const TzNodeMgr&) = delete;
    TzNodeMgr& operator=(const TzNodeMgr&) = delete;
    ~TzNodeMgr() override;

    // Reports (one line builder per report kind).
    virtual std::string BuildReportLine(TzAttribute* attribute, short indent, short column, const std::string& text);
    virtual std::string BuildReportLine_DDP(TzAttribute* attribute, short indent, short column,
                                            const std::string& text);
    // Asked by a closing frame of this node.
    virtual bool CanClose(CSizableChildFrame* frame);
    // Asked while an item is dragged over this node; an override that accepts sets the
    // target (normally its own item) and the two copy flags.
    virtual void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop);
    virtual bool CanEditLabel();
    virtual bool CanImport(long classId);
    // Closes the node's windows and deletes the node managers below it.
    virtual void Cleanup();
    // Deletes the node managers below it, each after its own Cleanup, as Cleanup does last;
    // `between` runs after each one (a long teardown lets the window's events run there).
    void CleanupChildren(const std::function<void()>& between);
    // Closes the node's windows, each asked first as its close box asks it; false when one
    // of them stays open.
    virtual bool CloseWindows();
    // The close of one window's document that every node's CloseWindows takes: the frame's
    // question (TzModelDoc::SaveModified), then the document's close; false when it stays.
    // While a node's tree goes (Cleanup: its drive lost, the database released after its
    // windows were asked) the windows go unasked, as the node's own teardown: their close
    // gives the drive nothing more.
    static bool CloseDocument(TzModelDoc& document);
    // True while the windows close because their nodes go: nothing can keep them.
    static bool ClosingForGood() { return s_closingForGood > 0; }
    virtual bool Copy();
    // The pop-up of the node's menu; `menu` receives the menu that owns it (the caller
    // deletes it). Null when the node has no menu.
    virtual QMenu* CreateContextMenu(QMenu*& menu);
    virtual bool Cut();
    virtual bool Delete();
    virtual void DoCommand(unsigned commandId);
    virtual void DoCommand2(unsigned commandId, unsigned phase);
    // Whether the command (a services row's) gives a stop: its row acts at once while the
    // program waits on the line (TzLiveWindow), as a stop button does.
    virtual bool GivesStop(unsigned commandId) const
    {
        (void)commandId;
        return false;
    }
    virtual void DoReport(std::string& text);
    virtual void DoSave();
    virtual void DragCopy(TzTreeItem* dragged);
    virtual void DragMove(TzTreeItem* dragged);
    virtual bool EditName(std::string& name);
    virtual TzPropertyGroup* GetMonitorTree();
    virtual void SetupNode() = 0;
    virtual bool IsWindowOpen();
    // Makes the name unique among the children of the class; false (after saying so) when
    // the number no longer fits in the maximum length.
    virtual bool MakeUnique(std::string& name, long classId, int maximumLength);
    virtual bool Overwrite(TzObject* source);
    virtual bool Paste();
    virtual void Reset();
    virtual void BuildCommandRows(RowList& rows);
    virtual TzPropertyGroup* BuildMonitorGroup();
    virtual void BuildPropertyRows(RowList& rows);
    virtual TzModelDoc* BuildPropsDoc();
    virtual void BuildStatusRows(RowList& rows);
    virtual TzPropertyGroup* CreateMonitorGroup(TzPropertyGroup* group);
    virtual void DefaultAction();
    virtual bool HasCommands() { return m_bHasCommands; }
    virtual bool HasTooltips() { return m_bHasTooltips; }
    virtual bool HasLabels() { return m_bHasLabels; }
    virtual bool HasPDOMaps() { return m_bHasPDOMaps; }
    virtual void Report(std::string& text);
    virtual void ReportDiffDefaultParam(std::string& text);
    virtual void DoModbusReport(std::string& text);
    virtual bool BuildModbusReportBlock(TzPropertyGroup* group, std::string& text);
    virtual std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                              const std::string& text);
    virtual void ModbusReport(std::string& text);
    virtual unsigned GetMenuID() { return m_menuId; }
    virtual unsigned GetMenuSubIndex() { return m_menuSubIndex; }

    // Window messages of the tree offered to the node first (double-click, Enter); true
    // when handled.
    virtual bool OnWndMsg(QEvent* event);
    // Commands: the drive commands and Help; families add their own ids.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Set-up.
    void SetMenu(unsigned id, int subIndex)
    {
        m_menuId = id;
        m_menuSubIndex = static_cast<unsigned>(subIndex);
    }
    void SetIconID(std::uint16_t id) { m_iconId = id; }
    std::uint16_t GetIconID() const { return m_iconId; }
    void SetHelpTopic(unsigned topic) { m_helpTopic = topic; }
    unsigned GetHelpTopic() const { return m_helpTopic; }
    void SetPropsHelpTopic(unsigned topic) { m_propsHelpTopic = topic; }
    unsigned GetPropsHelpTopic() const { return m_propsHelpTopic; }
    void SetPropsWidth(float fraction) { m_propsWidth = fraction; }
    void SetPropsHeight(float fraction) { m_propsHeight = fraction; }
    void SetTreeName(TzStringAttribute* attribute);
    void SetHasCommands(bool on) { m_bHasCommands = on; }
    void SetHasLabels(bool on) { m_bHasLabels = on; }
    void SetHasTooltips(bool on) { m_bHasTooltips = on; }
    void SetHasIndexing(bool on) { m_bHasIndexing = on; }
    void SetHasPDOMaps(bool on) { m_bHasPDOMaps = on; }
    void SetLabelEdit(bool on) { m_bLabelEdit = on; }
    void SetLanguage(int language) { m_language = language; }
    int GetLanguage() const { return m_language; }
    void SetUpdatingParams() { m_bUpdatingParams = true; }
    void SetViewTitle(const std::string& format, TzStringAttribute* attribute);
    void SetViewTitle(int formatStringId, TzStringAttribute* attribute);
    void SetMonitorTree(TzPropertyGroup* tree);

    TzTreeItem* GetNode() const { return m_pItem; }
    TzWorkspaceView* GetTree() const { return m_pTree; }
    // The controller's model: the node's object (null once it is gone).
    TzObject* GetObject() const { return m_pObject; }
    TzPropertyGroup* GetProperties() { return m_pProperties.get(); }
    TzPropertyGroup* GetStatuses() { return m_pStatuses.get(); }
    const std::string& GetTitleFormat() const { return m_titleFormat; }
    TzStringAttribute* GetTitleName() const { return m_pTitleName; }
    int GetCountProperties();

    // Tree helpers.
    TzTreeItem* FindChild(TzMvcModel* model);
    TzTreeItem* FindChild(const std::string& name, long classId);
    bool FindChild(TzTreeItem* item);
    bool FindAncestor(TzTreeItem* item);
    void DoDefaultAction();
    bool AreWindowsOpen();
    bool DoCloseWindows();
    void DoReportDiffDefaultParam(std::string& text);
    // The node manager of every child item, in tree order.
    std::vector<TzNodeMgr*> ChildNodeMgrs() const;
    TzNodeMgr* ParentNodeMgr() const;

    // Called when the node is selected or one of its frames is activated: trims the main
    // menu's "&Commands" pop-up to its first two items.
    void GettingFocus(bool primary);
    void PopulateCommandMenu(QMenu* menu, unsigned id, int index);

    // Windows.
    void ShowProperties();
    void SetPropsView(TzPropertiesView* view);
    void AddPropsView(TzPropertiesView* view, std::uint16_t iconId, const std::string& titleFormat,
                      TzStringAttribute* titleAttribute);
    void AddSimpleView(QWidget* view, TzMvcModel* model);
    bool FindIcon(std::uint16_t iconId, int& index);
    TzPropertiesView* GetPropsView() const { return m_pPropsView; }
    TzPropertiesView* GetPropsView(int index) const;
    CSizableChildFrame* GetPropsFrame() const { return m_pPropsFrame; }
    CSizableChildFrame* GetPropsFrame(int index) const;
    void RefreshCommands();

    // Copy, paste and exchange files.
    bool CopyObject(const std::string& name, TzObject* source);
    // How a copy ended: done; refused before anything was copied (no room, a name clash the
    // user kept, a refused delete of the object it replaces); or stopped before its end.
    enum class CopyEnd { Done, Refused, Stopped };
    // CopyObject, telling how the copy ended. A copy that stopped adds nothing: the object it
    // would have replaced stays. `afterOthers`: the copy is one of several that one command
    // makes, and others were done before it, whose copies stay (the stop says so).
    CopyEnd CopyChild(const std::string& name, TzObject* source, bool afterOthers = false);
    // The target copies the source (TzObject::Copy) under a clean-up of the progress, which
    // the caller may have shown. True when the copy came through whole; false when it stopped
    // (cancelled, the link to a drive on either side lost, an error), after saying that the
    // copy did not complete and that the target keeps what was copied before.
    static bool CopyInto(TzObject* target, TzObject* source, bool withChildren);
    bool CheckSpace(TzObject* source, TzObject* replaced);
    bool ShowProgressMeter(TzObject* source, TzObject* target);
    // A null path asks for the file. False (after saying why) when the file cannot be
    // written, or when the link to the object's drive was lost before the export's end (no
    // file is written then; one already at the path stays as it was); true when written or
    // when the user cancelled the dialog.
    bool Export(const char* path);
    void Import(const char* path);

    static void SetFactory(TzMonitorRowFactory* factory) { s_pRowFactory = factory; }
    static TzMonitorRowFactory* GetRowFactory() { return s_pRowFactory; }
    static short s_Indent;
    static TzMonitorRowFactory* s_pRowFactory;

    // One message after a copy into `target`: the values it took past their rows' ranges,
    // those the target could not take (a text of another length) and those the drive
    // refused, with what the drive holds now (read again while the
    // attribute is target's); nothing when there are none, or when the notes go on to a
    // step around the copy (TzValueNotes::Nested), which says them.
    static void SayCopyNotes(TzValueNotes& notes, TzObject* target);

protected:
    bool ShowProps();
    void SizeAndShowProps(float heightFraction, float widthFraction);
    void SizeAndShowView(TzPropertiesView* view, float heightFraction, float widthFraction);
    void BuildGridRows(RowList& rows, TzPropertyGroup* group, TzGroupRow* groupRow, bool statusRows);
    void CollapseGroups(TzPropertyGroup* group);
    // Collapses the groups that start collapsed, then fits the grid's columns to the rows left shown.
    void CollapseGroups(TzPropertiesGrid* grid, TzPropertyGroup* group);
    bool BuildReportBlock(TzPropertyGroup* group, std::string& text);
    bool BuildReportBlock_DDP(TzPropertyGroup* group, std::string& text);

    void OnChar(int character);
    void OnLButtonDblClk();
    void OnEnableDrive();
    void OnResetDrive();
    void OnSaveDrive();
    void OnClearFault();
    void OnHelp();
    // Shows the picture of the icon id (or else the node's tree picture) on the frame and
    // its tab.
    void ShowIcon(CSizableChildFrame* frame, std::uint16_t iconId);

    // Why a copy stopped before its end: the user cancelled it, the link to a drive on either
    // side was lost on the way (what was not read yet is not in the copy), or an error.
    enum class CopyStop { None, Cancelled, LinkLost, Failed };
    // How a copy from source into target that has just run ended: cancelled (asked while its
    // progress is still under way, unless `watchCancel` is false), a link lost, or None.
    static CopyStop StopOf(TzObject* source, TzObject* target, bool watchCancel = true);
    // What became of a copy that stopped: nothing was copied; its target keeps what was
    // copied before the stop; or the older object it was to replace had been deleted before
    // the stop, and nothing took its place.
    enum class CopyLeft { Nothing, Partly, ReplacedDeleted };
    // Tells the user that the copy did not complete and why, and what became of it.
    static void SayCopyStopped(CopyStop why, CopyLeft left);

    static void SayCopyStopped(CopyStop why, bool partial)
    {
        SayCopyStopped(why, partial ? CopyLeft::Partly : CopyLeft::Nothing);
    }
    // How an export that has just read the object ended, by the copies' rule: the link to
    // its drive lost on the way (what was not read is not the drive's), a read that did not
    // come through whole (`readWhole` false: an error said), or None. An export has no cancel.
    static CopyStop ExportStopOf(TzObject* object, bool readWhole = true);
    // Tells the user that the export did not complete and why, and that no file was written
    // (a file already at the name stays as it was).
    static void SayExportStopped(CopyStop why);
    // True when the export may write its file; otherwise false after saying why it may not.
    static bool ExportComplete(TzObject* object, bool readWhole = true);

private:
    using LineBuilder = std::string (TzNodeMgr::*)(TzAttribute*, short, short, const std::string&);
    // A report block: the group's header, a line per supported property, the sub-blocks.
    bool BuildBlock(TzPropertyGroup* group, std::string& text, LineBuilder line);
    void ReportOf(std::string& text, bool (TzNodeMgr::*block)(TzPropertyGroup*, std::string&));
    // This node's part, then every child's whole subtree one indentation step in.
    void ForSubtree(std::string& text, void (TzNodeMgr::*own)(std::string&), void (TzNodeMgr::*subtree)(std::string&));
    // A new group named like the source with its supported properties.
    static TzPropertyGroup* SupportedCopy(const TzPropertyGroup& source);
    void StopObservingObject();
    // Titles a document from a format and an attribute.
    static void TitleDocument(TzModelDoc* document, const std::string& format, TzStringAttribute* attribute);
    TzModelDoc* DocumentOf(TzPropertiesView* view) const;
    // Removes and deletes a child item with its node manager.
    void DeleteChildItem(TzTreeItem* item);
    void PaintPending();

    bool m_bUpdatingParams = false;
    TzTreeItem* m_pItem;
    TzWorkspaceView* m_pTree;
    TzObject* m_pObject;
    TzPropertiesView* m_pPropsView = nullptr;
    CSizableChildFrame* m_pPropsFrame = nullptr;
    struct FurtherView {
        TzPropertiesView* view;
        CSizableChildFrame* frame;
        std::uint16_t iconId;
        std::string titleFormat;
        TzStringAttribute* titleAttribute;
    };
    std::vector<FurtherView> m_propsViews;
    struct SimpleView {
        QWidget* view;
        TzMvcModel* model;
    };
    std::vector<SimpleView> m_simpleViews;
    std::unique_ptr<TzPropertyGroup> m_pProperties;
    std::unique_ptr<TzPropertyGroup> m_pStatuses;
    std::unique_ptr<TzPropertyGroup> m_pMonitorTree;
    unsigned m_menuId = 0;
    unsigned m_menuSubIndex = 0;
    std::string m_titleFormat;
    TzStringAttribute* m_pTitleName = nullptr;
    std::uint16_t m_iconId = 0;
    TzStringAttribute* m_pTreeName = nullptr;
    unsigned m_propsHelpTopic = 0;
    unsigned m_helpTopic = 0;
    bool m_bLabelEdit = false;
    float m_propsWidth = 0.6f;
    float m_propsHeight = 0.7f;
    bool m_bHasCommands = false;
    bool m_bHasLabels = false;
    bool m_bHasTooltips = false;
    bool m_bHasIndexing = false;
    bool m_bHasPDOMaps = false;
    int m_language = 0;
    // Set while Delete removes the object, so the parent's reaction to the removal
    // leaves this node to Delete.
    bool m_bRemoving = false;
    static int s_closingForGood;
};
