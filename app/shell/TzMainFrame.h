#pragma once
// The program's main window: a workbook (an MDI area whose children are tabs) with the
// toolbars "File", "Edit", "Program" and "Enable", a status bar with the busy lamp, the
// docked workspace and output panes, the motion commands bar and the hidden firmware
// notice bar. It answers the close request (save question, offer to disable enabled
// drives, remembered bar state and placement) and the main-window messages 2028 to 2033.
// Its menus, toolbars and accelerators are built from the application's command table
// (TzAppCommands). It is the views' window of the application services.

#include "app/shell/TzAppCommands.h"
#include "app/shell/TzWaitingCommands.h"
#include "framework/views/TzAppServices.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TzCommandTarget;
class TzEyeWidget;
class TzMotionCmdsDlgBar;
class TzMainWindowEvent;
class TzNodeMgr;
class TzWorkspaceView;

class TzMainFrame : public QMainWindow, public TzAppServices {
    Q_OBJECT
public:
    // Ids of the bars and panes (the frame's child windows keep them as object names).
    static constexpr unsigned kFileToolBar = 59392;
    static constexpr unsigned kEditToolBar = 59397;
    static constexpr unsigned kProgramToolBar = 59398;
    static constexpr unsigned kEnableToolBar = 59399;
    static constexpr unsigned kStatusBar = 59393;
    static constexpr unsigned kEyePane = 61452;
    static constexpr unsigned kLinePane = 32885;
    static constexpr unsigned kMotionCmdsBar = 302;
    static constexpr unsigned kNoticeBar = 360;
    // The name the bar layout is saved under.
    static constexpr const char* kBarStateName = "Toolbar03";

    // Commands of the frame itself.
    static constexpr unsigned kCmdWorkspace = 32884;
    static constexpr unsigned kCmdHelpContents = 32795;
    static constexpr unsigned kCmdReleaseNotes = 32935;
    static constexpr unsigned kCmdCustomize = 200;
    static constexpr unsigned kCmdToolbars = 32783;
    static constexpr unsigned kCmdWorkbookMode = 32786;
    static constexpr unsigned kCmdMotionCmds = 32943;

    explicit TzMainFrame(QWidget* parent = nullptr);
    ~TzMainFrame() override;

    // Builds the bars; false when a bar could not be made (start-up then ends).
    bool OnCreate();

    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar(unsigned id) const;
    QDockWidget* WorkspacePane() const { return m_pWorkspacePane; }
    QDockWidget* OutputPane() const { return m_pOutputPane; }
    TzMotionCmdsDlgBar* MotionCmdsBar() const { return m_pMotionCmdsBar; }
    // Shows the motion commands bar while a program editor is the active window (unless the
    // user hid it) and hides it otherwise; these changes leave the user's choice alone.
    void FollowActiveWindow();
    void AutoShowMotionCmds(bool show);
    QDockWidget* NoticeBar() const { return m_pNoticeBar; }
    TzEyeWidget* Eye() const { return m_pEye; }
    QAction* CommandAction(unsigned command) const;

    // Docks the workspace view on the left (280 wide) and the output view at the bottom.
    QDockWidget* SetWorkspaceView(QWidget* view, const std::string& title);
    QDockWidget* SetOutputView(QWidget* view, const std::string& title);

    // Runs a command: the active child frame first, then the frame, then the application.
    bool OnCommand(unsigned command);
    // Enables, disables and checks the buttons and menu items by the same road.
    void UpdateCommandStates();
    bool IsWorkbookMode() const { return m_bWorkbookMode; }
    void SetWorkbookMode(bool on);
    // The close sequence; false when it was abandoned (the window stays open).
    bool OnClose();

    // The application services of the views.
    void WinHelp(unsigned topic, unsigned command) override;
    QWidget* GetMainWindow() override { return this; }
    QMenuBar* GetMenuBar() override;
    QMdiArea* GetMdiArea() override { return m_mdiArea; }
    void SetTabIcon(CSizableChildFrame* frame, const QIcon& icon) override;
    QIcon WindowIcon(unsigned iconId) override;
    void ActivateWorkspacePane() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widest the workspace pane is made by the program (a user may drag it wider).
    int WorkspaceMostWidth() const;
    void BuildToolBars();
    void BuildMenus();
    // The action of the command id (made on first use from the command's row), which the
    // menus, the toolbars and the accelerators share.
    QAction* ActionFor(const TzAppCommands::Command& row, unsigned command);
    // The recent-file entries of the File menu follow the application's list.
    // The recent-file entries; `actions`, where given, are the window's actions as
    // findChildren lists them (an update that has them already need not look them up again).
    void UpdateRecentFiles(const QList<QAction*>* actions = nullptr);
    // The open document windows at the end of the Window menu.
    void FillWindowList(QMenu* menu);
    void BuildStatusBar();
    // A docked bar; `pane`: the frame of the workspace or output pane (`TzChildFrame`).
    QDockWidget* MakeBar(unsigned id, const QString& title, Qt::DockWidgetArea area, bool pane = false);
    long OnMainWindowMessage(const TzMainWindowEvent& message);
    // The default action of every child node of the node; 1, or 0 without the node or when
    // an error escaped.
    static long OpenChildNodes(TzNodeMgr* node);
    void ShowToolbarsDialog();
    void ShowCustomizeDialog();
    void SaveBarState();
    // Marks the tabs of frames whose node's drive is connected.
    void UpdateTabs();
    // Out of the workbook's tabs: a usable size for each window that never had one.
    void SizeUnsizedWindows();
    static bool IsOnLineFrame(QMdiSubWindow* frame);
    static bool IsFrameCommand(unsigned command);
    // The workspace tree when it takes the commands, else null.
    TzWorkspaceView* CommandTree() const;
    // The window that built the action and takes its commands first (a view's context menu
    // of ids of its own): the nearest command target between the action and this frame;
    // null for the frame's own menus and bars.
    TzCommandTarget* BuilderOf(const QAction& action) const;

    QMdiArea* m_mdiArea;
    std::vector<QToolBar*> m_toolBars;
    std::vector<QAction*> m_windowList;
    QLabel* m_pLinePane = nullptr;
    TzEyeWidget* m_pEye = nullptr;
    QDockWidget* m_pWorkspacePane = nullptr;
    QDockWidget* m_pOutputPane = nullptr;
    TzMotionCmdsDlgBar* m_pMotionCmdsBar = nullptr;
    QDockWidget* m_pNoticeBar = nullptr;
    bool m_bWorkbookMode = true;
    bool m_bClosing = false;
    // What a menu item, a button or an accelerator gives: at once, or after the open box.
    TzWaitingCommands m_given;
};
