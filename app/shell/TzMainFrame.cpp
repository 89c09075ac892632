#include "app/shell/TzMainFrame.h"

#include "app/shell/TzChildFrame.h"

#include "app/shell/TzTreeImages.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzCommandIcons.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMainWindowEvent.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzSelfTests.h"
#include "app/shell/TzTreeImages.h"
#include "app/shell/TzWorkbook.h"
#include "app/programs/TzMotionCmdsDlgBar.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/views/TzEditFrame.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEyeWidget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

#include <exception>

namespace {

constexpr unsigned kCmdHelpContext = TzCommandId::kHelpContext;
constexpr unsigned kCmdHelpContents = TzCommandId::kHelpContents;
constexpr unsigned kReleaseNotesTopic = 1131;
constexpr unsigned kSaveQuestionHelp = 61699;
constexpr int kCustomizeResult = 43099;
constexpr int kWorkspaceWidth = 280;
// On a narrow window the workspace pane gives up its width first, down to a quarter of the
// window (never below this), so that a page's values stay in sight.
constexpr int kWorkspaceLeastWidth = 160;
constexpr int kEyeWidth = 100;
constexpr int kCommandUpdateMs = 250;

// The first of the actions that runs the command, in the order findChildren lists them.
QAction* FirstOfCommand(const QList<QAction*>& actions, unsigned command)
{
    for (QAction* action : actions)
        if (action->data().isValid() && action->data().toUInt() == command)
            return action;
    return nullptr;
}

QString Id(unsigned id)
{
    return QString::number(id);
}

} // namespace

TzMainFrame::TzMainFrame(QWidget* parent)
    : QMainWindow(parent),
      m_mdiArea(new TzWorkbook(this)),
      m_given([this](unsigned command) { OnCommand(command); }, [this](unsigned command) {
          // A command that waited for a box runs as if given now: while its item is enabled.
          UpdateCommandStates();
          if (const QAction* action = CommandAction(command); !action || action->isEnabled())
              OnCommand(command);
      })
{
    setObjectName(QStringLiteral("TzMainFrame"));
    m_mdiArea->setTabsClosable(true);
    setCentralWidget(m_mdiArea);
    setWindowTitle(QStringLiteral("Tavrin"));
    // A saved placement replaces this when the window is shown (TzMorvaneApp).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(TzFirstPlacement::Geometry(screen->availableGeometry()));
    // Tabs of frames that show a connected drive are marked green.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateTabs();
        FollowActiveWindow();
    });
    // The end of the user's session closes the window as the user would; a window that
    // stays (its question answered Cancel) keeps the session from ending, and so does a
    // dialog still open over the program (what is typed there has no question of its own).
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (m_bClosing)
            return;
        if (QApplication::activeModalWidget() || !OnClose())
            session.cancel();
    });
}

TzMainFrame::~TzMainFrame()
{
    // The workbook's children go with the frame; their last activation signals find no
    // frame to update.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    if (TzAppServices::Instance() == this)
        TzAppServices::SetInstance(nullptr);
    TzEyeWidget::DestroyInstance();
}

bool TzMainFrame::OnCreate()
{
    BuildToolBars();
    BuildStatusBar();
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);

    m_pMotionCmdsBar = new TzMotionCmdsDlgBar(this, m_mdiArea);
    m_pMotionCmdsBar->setObjectName(Id(kMotionCmdsBar));
    m_pMotionCmdsBar->ReadCatalogue();
    addDockWidget(Qt::RightDockWidgetArea, m_pMotionCmdsBar);
    m_pMotionCmdsBar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    resizeDocks({m_pMotionCmdsBar}, {130}, Qt::Vertical);

    m_pNoticeBar = MakeBar(kNoticeBar, QString(), Qt::TopDockWidgetArea);
    auto* notice = new QLabel(
        QStringLiteral("Online drive has a old firmware in new hardware. Please update a new firmware."), m_pNoticeBar);
    m_pNoticeBar->setWidget(notice);

    BuildMenus();

    m_pMotionCmdsBar->hide();
    m_pNoticeBar->hide();
    SetWorkbookMode(true);

    // Buttons and menu items follow the state of their commands.
    auto* updates = new QTimer(this);
    connect(updates, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            UpdateCommandStates();
            UpdateTabs();
        }
    });
    updates->start(kCommandUpdateMs);
    UpdateCommandStates();
    return true;
}

QAction* TzMainFrame::ActionFor(const TzAppCommands::Command& row, unsigned command)
{
    if (QAction* action = CommandAction(command))
        return action;
    const QString tip = QString::fromStdString(TzAppCommands::ToolTip(row));
    auto* action = new QAction(row.text ? QString::fromUtf8(row.text) : tip, this);
    action->setData(command);
    action->setToolTip(tip);
    action->setStatusTip(QString::fromStdString(TzAppCommands::StatusText(row)));
    if (row.shortcut)
        action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
    action->setCheckable(row.checkable);
    connect(action, &QAction::triggered, this, [this, command] { m_given.Command(command); });
    return action;
}

void TzMainFrame::BuildToolBars()
{
    for (const TzAppCommands::ToolBar& def : TzAppCommands::ToolBars()) {
        auto* bar = new QToolBar(QString::fromUtf8(def.name), this);
        bar->setObjectName(Id(def.id));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        for (const unsigned command : def.buttons) {
            const TzAppCommands::Command* row = command != 0 ? TzAppCommands::Find(command) : nullptr;
            if (!row) {
                bar->addSeparator();
                continue;
            }
            QAction* action = ActionFor(*row, command);
            action->setIcon(TzCommandIcons::For(command, style()));
            bar->addAction(action);
        }
        addToolBar(Qt::TopToolBarArea, bar);
        m_toolBars.push_back(bar);
    }
}

void TzMainFrame::BuildMenus()
{
    // The "Test" item exists only with the "Test" option.
    const bool testMode = TzMorvaneApp::GetApp() && TzMorvaneApp::GetApp()->IsTestMode();
    const auto wanted = [testMode](unsigned command) { return command != TzMorvaneApp::kCmdTest || testMode; };
    for (const TzAppCommands::Menu& def : TzAppCommands::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(def.title));
        for (const unsigned command : def.items) {
            const TzAppCommands::Command* row = command != 0 ? TzAppCommands::Find(command) : nullptr;
            if (!row) {
                menu->addSeparator();
                continue;
            }
            if (!wanted(command))
                continue;
            // A range of entries shows the framework's usual number of them.
            const unsigned last = row->lastId != 0 ? row->id + TzMorvaneApp::kRecentFileCount - 1 : command;
            for (unsigned id = command; id <= last; ++id)
                menu->addAction(ActionFor(*row, id));
        }
        if (def.windowList)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowList(menu); });
    }
    // The commands without a menu item or a button: their accelerators work in the window.
    for (const TzAppCommands::Command& row : TzAppCommands::Commands())
        if (row.lastId == 0 && wanted(row.id) && !CommandAction(row.id))
            addAction(ActionFor(row, row.id));
    UpdateRecentFiles();
}

void TzMainFrame::UpdateRecentFiles(const QList<QAction*>* actions)
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    const std::vector<std::string> none;
    const std::vector<std::string>& files = app ? app->GetRecentFiles() : none;
    const QList<QAction*> own = actions ? QList<QAction*>() : findChildren<QAction*>();
    const QList<QAction*>& listed = actions ? *actions : own;
    for (unsigned i = 0; i < static_cast<unsigned>(TzMorvaneApp::kRecentFileCount); ++i) {
        QAction* action = FirstOfCommand(listed, TzMorvaneApp::kFirstRecentFile + i);
        if (!action)
            continue;
        // Without a list the first entry stands for it, greyed out.
        if (i < files.size())
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(files[i])));
        else if (i == 0)
            action->setText(QString::fromUtf8(TzAppCommands::Find(TzMorvaneApp::kFirstRecentFile)->text));
        action->setVisible(i == 0 || i < files.size());
    }
}

void TzMainFrame::FillWindowList(QMenu* menu)
{
    for (QAction* action : m_windowList) {
        menu->removeAction(action);
        delete action;
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> frames = m_mdiArea->subWindowList();
    if (frames.isEmpty())
        return;
    m_windowList.push_back(menu->addSeparator());
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow* frame = frames[i];
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(frame->windowTitle()));
        action->setCheckable(true);
        action->setChecked(frame == m_mdiArea->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, frame = QPointer<QMdiSubWindow>(frame)] {
            if (frame)
                m_mdiArea->setActiveSubWindow(frame);
        });
        m_windowList.push_back(action);
    }
}

void TzMainFrame::BuildStatusBar()
{
    QStatusBar* status = statusBar();
    status->setObjectName(Id(kStatusBar));
    status->showMessage(QString());

    m_pEye = TzEyeWidget::Instance();
    m_pEye->Create(QRect(0, 0, kEyeWidth, status->sizeHint().height()), status, static_cast<int>(kEyePane));
    m_pEye->setObjectName(Id(kEyePane));
    m_pEye->setFixedWidth(kEyeWidth);
    m_pEye->SetScrollStep(2);
    m_pEye->SetColors(palette().color(QPalette::WindowText), palette().color(QPalette::Window));
    m_pEye->SetFont(font(), false);
    status->addPermanentWidget(m_pEye);
    m_pEye->Start();

    m_pLinePane = new QLabel(status);
    m_pLinePane->setObjectName(Id(kLinePane));
    status->addPermanentWidget(m_pLinePane);
    for (const auto& [id, text] : {std::pair{59137u, "CAP"}, std::pair{59138u, "NUM"}, std::pair{59139u, "SCRL"}}) {
        auto* pane = new QLabel(QString::fromUtf8(text), status);
        pane->setObjectName(Id(id));
        pane->setEnabled(false);
        status->addPermanentWidget(pane);
    }
}

QDockWidget* TzMainFrame::MakeBar(unsigned id, const QString& title, Qt::DockWidgetArea area, bool pane)
{
    QDockWidget* bar = pane ? new TzChildFrame(title, this) : new QDockWidget(title, this);
    bar->setObjectName(Id(id));
    addDockWidget(area, bar);
    return bar;
}

QToolBar* TzMainFrame::ToolBar(unsigned id) const
{
    for (QToolBar* bar : m_toolBars)
        if (bar->objectName() == Id(id))
            return bar;
    return nullptr;
}

QAction* TzMainFrame::CommandAction(unsigned command) const
{
    return FirstOfCommand(findChildren<QAction*>(), command);
}

int TzMainFrame::WorkspaceMostWidth() const
{
    return std::max(kWorkspaceLeastWidth, width() / 4);
}

void TzMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!m_pWorkspacePane || m_pWorkspacePane->isHidden() || m_pWorkspacePane->isFloating())
        return;
    if (event->size().width() < event->oldSize().width() && m_pWorkspacePane->width() > WorkspaceMostWidth())
        resizeDocks({m_pWorkspacePane}, {WorkspaceMostWidth()}, Qt::Horizontal);
}

QDockWidget* TzMainFrame::SetWorkspaceView(QWidget* view, const std::string& title)
{
    if (!view)
        return nullptr;
    if (!m_pWorkspacePane)
        m_pWorkspacePane = MakeBar(kCmdWorkspace, QString(), Qt::LeftDockWidgetArea, true);
    m_pWorkspacePane->setWindowTitle(QString::fromStdString(title));
    m_pWorkspacePane->setWidget(view);
    m_pWorkspacePane->show();
    resizeDocks({m_pWorkspacePane}, {std::min(kWorkspaceWidth, WorkspaceMostWidth())}, Qt::Horizontal);
    return m_pWorkspacePane;
}

QDockWidget* TzMainFrame::SetOutputView(QWidget* view, const std::string& title)
{
    if (!view)
        return nullptr;
    if (!m_pOutputPane)
        m_pOutputPane = MakeBar(0, QString(), Qt::BottomDockWidgetArea, true);
    m_pOutputPane->setObjectName(QStringLiteral("OutputPane"));
    m_pOutputPane->setWindowTitle(QString::fromStdString(title));
    m_pOutputPane->setWidget(view);
    return m_pOutputPane;
}

bool TzMainFrame::IsOnLineFrame(QMdiSubWindow* frame)
{
    auto* child = dynamic_cast<CSizableChildFrame*>(frame);
    TzNodeMgr* controller = child ? child->GetController() : nullptr;
    TzObject* object = controller ? controller->GetObject() : nullptr;
    TzDevice* device = object ? object->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

void TzMainFrame::UpdateTabs()
{
    auto* tabs = m_mdiArea->findChild<QTabBar*>();
    if (!tabs)
        return;
    const QList<QMdiSubWindow*> frames = m_mdiArea->subWindowList();
    for (int i = 0; i < tabs->count() && i < frames.size(); ++i) {
        tabs->setTabTextColor(i, IsOnLineFrame(frames[i]) ? QColor(0, 255, 0) : palette().color(QPalette::WindowText));
        // An editor's tab shows the file's own name, without the path of its folders.
        if (dynamic_cast<TzEditFrame*>(frames[i])) {
            const QString title = frames[i]->windowTitle();
            tabs->setTabText(i, title.mid(title.lastIndexOf(QLatin1Char('/')) + 1));
        }
    }
}

void TzMainFrame::FollowActiveWindow()
{
    if (!m_pMotionCmdsBar)
        return;
    // The window that stays current while the main window is inactive decides.
    const bool editor = dynamic_cast<TzEditFrame*>(m_mdiArea->currentSubWindow()) != nullptr;
    const bool visible = m_pMotionCmdsBar->isVisible();
    if (editor && visible && m_pMotionCmdsBar->IsHiddenByUser())
        AutoShowMotionCmds(false);
    else if (editor && !visible && !m_pMotionCmdsBar->IsHiddenByUser())
        AutoShowMotionCmds(true);
    else if (!editor && visible)
        AutoShowMotionCmds(false);
}

void TzMainFrame::AutoShowMotionCmds(bool show)
{
    if (!m_pMotionCmdsBar)
        return;
    if (TzGlobalDataMgr* data = TzGlobalDataMgr::Instance())
        data->m_bProgramToggle = true;
    m_pMotionCmdsBar->DelayShow(show);
}

void TzMainFrame::SetWorkbookMode(bool on)
{
    m_bWorkbookMode = on;
    m_mdiArea->setViewMode(on ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (!on)
        SizeUnsizedWindows();
    if (QAction* action = CommandAction(kCmdWorkbookMode))
        action->setChecked(on);
}

void TzMainFrame::SizeUnsizedWindows()
{
    // A window opened as a tab never had a size of its own: out of the tabs it would be a
    // bare title bar. Each such window gets two thirds of the workbook, one below the other
    // by a title bar's height; a window the user sized keeps its place.
    const QSize room = m_mdiArea->viewport()->size();
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QPoint place(0, 0);
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (window->isMaximized() || window->isMinimized())
            continue;
        const QSize least = window->minimumSizeHint();
        if (window->width() >= least.width() && window->height() >= least.height() &&
            (!window->widget() || window->widget()->height() > 0))
            continue;
        const QSize size = QSize(room.width() * 2 / 3, room.height() * 2 / 3).expandedTo(least).boundedTo(room);
        if (place.x() + size.width() > room.width() || place.y() + size.height() > room.height())
            place = QPoint(0, 0);
        window->setGeometry(QRect(place, size));
        place += QPoint(step, step);
    }
}

TzWorkspaceView* TzMainFrame::CommandTree() const
{
    auto* tree = qobject_cast<TzWorkspaceView*>(m_pWorkspacePane ? m_pWorkspacePane->widget() : nullptr);
    // The tree takes the commands while it has the focus or no other window is active.
    if (tree && (tree->hasFocus() || !m_mdiArea->currentSubWindow()))
        return tree;
    return nullptr;
}

TzCommandTarget* TzMainFrame::BuilderOf(const QAction& action) const
{
    for (QObject* above = action.parent(); above && above != this; above = above->parent())
        if (auto* target = dynamic_cast<TzCommandTarget*>(above))
            return target;
    return nullptr;
}

bool TzMainFrame::IsFrameCommand(unsigned command)
{
    const TzAppCommands::Command* row = TzAppCommands::Find(command);
    return row && row->target == TzAppCommands::Target::Frame;
}

void TzMainFrame::UpdateCommandStates()
{
    // The window that takes the commands: the current document window (a node's window or
    // a program editor), which stays current while a dialog or another program has the focus.
    auto* child = dynamic_cast<TzCommandTarget*>(m_mdiArea->currentSubWindow());
    TzWorkspaceView* tree = CommandTree();
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    // One look-up of the window's actions a round: the window holds every page's rows, and the
    // round runs four times a second.
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        if (!action->data().isValid())
            continue;
        const unsigned command = action->data().toUInt();
        // Each update starts unchecked: the check is what the answer says now, never the
        // mark of an earlier update or of the click that Qt toggles itself.
        TzCmdUI ui;
        bool handled = false;
        // An entry of a menu a window built runs that window's command first: its answer
        // holds, whichever window is current.
        if (TzCommandTarget* builder = BuilderOf(*action); builder && builder->OnCmdMsg(command, &ui)) {
            handled = true;
        } else if (TzAppCommands::IsMainWindowCommand(command)) {
            // The application's own items and buttons run its command: a window or node that
            // uses the id for a command of its own is passed over; one that only greys or
            // checks the application's command shows its state.
            const auto shows = [&](auto ask) {
                TzCmdUI answer = ui;
                if (!ask(&answer) || !answer.stateOnly)
                    return false;
                ui = answer;
                return true;
            };
            handled = (child && shows([&](TzCmdUI* state) { return child->OnCmdMsg(command, state); }))
                || (tree && shows([&](TzCmdUI* state) { return tree->RouteCommand(command, state); }));
        } else {
            handled = (child && child->OnCmdMsg(command, &ui)) || IsFrameCommand(command)
                || (tree && tree->RouteCommand(command, &ui));
        }
        if (!handled && app) {
            // An application rule may leave the item as it is.
            ui.enabled = action->isEnabled();
            handled = app->OnUpdateCommand(command, ui);
        }
        if (command == kCmdWorkbookMode)
            ui.checked = m_bWorkbookMode;
        if (command == kCmdMotionCmds) {
            ui.checked = m_pMotionCmdsBar && m_pMotionCmdsBar->isVisible();
            ui.enabled = dynamic_cast<TzEditFrame*>(m_mdiArea->currentSubWindow()) != nullptr;
        }
        // A greyed command shows no check, whoever greyed it (no window or node takes it,
        // its answer disables it without clearing the mark, or a rule of the frame's above).
        ui.checked = ui.checked && handled && ui.enabled;
        // A command nobody takes is greyed out.
        action->setEnabled(handled && ui.enabled);
        if (action->isCheckable())
            action->setChecked(ui.checked);
    }
    UpdateRecentFiles(&actions);
}

bool TzMainFrame::OnCommand(unsigned command)
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    // A main menu item or a toolbar button of the application does what it says, whatever
    // the active node means by the same id.
    if (TzAppCommands::IsMainWindowCommand(command))
        return app && app->OnCommand(command);
    // The active node window first.
    if (auto* child = dynamic_cast<TzCommandTarget*>(m_mdiArea->currentSubWindow()))
        if (child->OnCmdMsg(command, nullptr))
            return true;
    switch (command) {
    case kCmdWorkspace: ActivateWorkspacePane(); return true;
    case kCmdHelpContents: WinHelp(0, kCmdHelpContents); return true;
    case kCmdReleaseNotes: WinHelp(kReleaseNotesTopic, kCmdHelpContext); return true;
    case kCmdCustomize: ShowCustomizeDialog(); return true;
    case kCmdToolbars: ShowToolbarsDialog(); return true;
    case kCmdWorkbookMode: SetWorkbookMode(!m_bWorkbookMode); return true;
    case kCmdMotionCmds:
        if (m_pMotionCmdsBar)
            m_pMotionCmdsBar->DelayShow(m_pMotionCmdsBar->isHidden());
        return true;
    default: break;
    }
    // The selected workspace node, then the application.
    if (TzWorkspaceView* tree = CommandTree(); tree && tree->RouteCommand(command))
        return true;
    return app && app->OnCommand(command);
}

void TzMainFrame::ActivateWorkspacePane()
{
    if (!m_pWorkspacePane || !m_pWorkspacePane->widget())
        return;
    if (m_pWorkspacePane->isHidden())
        m_pWorkspacePane->show();
    auto* tree = qobject_cast<TzWorkspaceView*>(m_pWorkspacePane->widget());
    // A label being edited keeps the focus.
    if (tree && tree->findChild<QLineEdit*>() && tree->findChild<QLineEdit*>()->isVisible())
        return;
    m_pWorkspacePane->raise();
    m_pWorkspacePane->widget()->setFocus();
}

void TzMainFrame::WinHelp(unsigned topic, unsigned command)
{
    if (TzMorvaneApp* app = TzMorvaneApp::GetApp())
        app->WinHelp(topic, command);
}

QMenuBar* TzMainFrame::GetMenuBar()
{
    return menuBar();
}

void TzMainFrame::SetTabIcon(CSizableChildFrame* frame, const QIcon& icon)
{
    if (frame)
        frame->setWindowIcon(icon);
}

QIcon TzMainFrame::WindowIcon(unsigned iconId)
{
    return TzTreeImages::WindowIcon(iconId);
}

bool TzMainFrame::event(QEvent* event)
{
    if (TzMainWindowEvent::IsMainWindowMessage(static_cast<int>(event->type()))) {
        auto* message = static_cast<TzMainWindowEvent*>(event);
        message->SetResult(OnMainWindowMessage(*message));
        return true;
    }
    return QMainWindow::event(event);
}

long TzMainFrame::OnMainWindowMessage(const TzMainWindowEvent& message)
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    if (!app)
        return 0;
    if (message.Message() == TzMainWindowEvent::kFirst) {
        // A warning without text (the framework's own test sends one) adds nothing.
        if (message.Text() && !message.Text()->empty())
            app->AddCommWarning(platform::FormatC("%s", message.Text()->c_str()));
        return 0;
    }
    // The self-test requests exist only with the "Test" option.
    if (!app->IsTestMode())
        return 0;
    try {
        switch (message.Message()) {
        case 2029: return OpenChildNodes(app->GetOffLineNodeMgr());
        case 2030: return OpenChildNodes(app->GetOnLineNodeMgr());
        case 2031: return app->RunFirmwareUpgrade() ? 1 : 0;
        case 2032: return app->SaveWithOnLineCopy(true) ? 1 : 0;
        case 2033: return app->LoadIntoConnectedDrives() ? 1 : 0;
        default: return 0;
        }
    } catch (const std::exception&) {
        return 0;
    }
}

long TzMainFrame::OpenChildNodes(TzNodeMgr* node)
{
    if (!node || !node->GetNode())
        return 0;
    try {
        TzTreeItem* item = node->GetNode();
        for (int i = 0; i < item->childCount(); ++i)
            if (TzNodeMgr* child = TzWorkspaceView::NodeMgrOf(item->child(i)))
                child->DoDefaultAction();
    } catch (const std::exception&) {
        return 0;
    }
    return 1;
}

void TzMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_bClosing || OnClose()) {
        event->accept();
        // The program ends with its main window.
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

bool TzMainFrame::OnClose()
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    // The stops first, then every window, each asked as its close box asks: what one stores
    // makes the database modified, which the question below then covers.
    if (app)
        app->StopRunningMotions();
    if (app && !app->CloseAllWindows())
        return false;
    if (app && app->IsDatabaseOpen()) {
        if (app->IsDatabaseModified()) {
            const int answer = TzMsgBox().Show(
                platform::FormatC(TzAppStrings::Load(39029).c_str(), app->GetDatabaseName().c_str()),
                platform::MsgType::kYesNoCancel | platform::MsgType::kIconQuestion, kSaveQuestionHelp);
            if (answer == platform::MsgAnswer::kCancel)
                return false;
            // Yes saves as File Save does (with its question about the connected drives); a
            // save that did not succeed keeps the program open, so nothing is lost.
            if (answer == platform::MsgAnswer::kYes && !app->SaveWithOnLineCopy(false))
                return false;
        }
    }
    if (app)
        app->OfferDisableOnClose();
    SaveBarState();
    if (app)
        app->SaveWindowPlacement(this);
    m_bClosing = true;
    return true;
}

void TzMainFrame::SaveBarState()
{
    if (!TzGlobalDataMgr::Exists())
        return;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->OpenUserKey(kBarStateName, true, false))
        data->GetUserRegistry().WriteString("State", saveState().toBase64().toStdString());
}

void TzMainFrame::ShowToolbarsDialog()
{
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(kCmdToolbars);
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Toolbars"));
    auto* layout = new QVBoxLayout(&dialog);
    for (QToolBar* bar : m_toolBars) {
        auto* box = new QCheckBox(bar->windowTitle(), &dialog);
        box->setObjectName(bar->objectName());
        box->setChecked(bar->isVisible());
        connect(box, &QCheckBox::toggled, bar, &QToolBar::setVisible);
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* customize = buttons->addButton(QStringLiteral("&Customize..."), QDialogButtonBox::ActionRole);
    customize->setObjectName(QStringLiteral("customize"));
    connect(customize, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(kCustomizeResult); });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const int result = TzModalDialog::Exec(dialog);
    TzGlobalDataMgr::m_nHelpContext = 0;
    if (result == kCustomizeResult)
        ShowCustomizeDialog();
}

void TzMainFrame::ShowCustomizeDialog()
{
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(kCmdCustomize);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Customize"));
    dialog.setWindowTitle(QString::fromStdString(TzAppStrings::Load(20538)));
    auto* tabs = new QTabWidget(&dialog);

    auto* barsPage = new QWidget(tabs);
    auto* barsLayout = new QVBoxLayout(barsPage);
    for (QToolBar* bar : m_toolBars) {
        auto* box = new QCheckBox(bar->windowTitle(), barsPage);
        box->setChecked(bar->isVisible());
        connect(box, &QCheckBox::toggled, bar, &QToolBar::setVisible);
        barsLayout->addWidget(box);
    }
    barsLayout->addStretch();
    tabs->addTab(barsPage, QStringLiteral("Toolbars"));

    // The button groups and, for the chosen group, its buttons.
    auto* commandsPage = new QWidget(tabs);
    auto* commandsLayout = new QHBoxLayout(commandsPage);
    auto* groups = new QListWidget(commandsPage);
    groups->setObjectName(QStringLiteral("groups"));
    auto* commands = new QListWidget(commandsPage);
    commands->setObjectName(QStringLiteral("commands"));
    const std::vector<TzAppCommands::ToolBar>& bars = TzAppCommands::ToolBars();
    for (const TzAppCommands::ToolBar& def : bars)
        groups->addItem(QString::fromUtf8(def.name));
    connect(groups, &QListWidget::currentRowChanged, commands, [commands, &bars](int row) {
        commands->clear();
        if (row < 0 || row >= static_cast<int>(bars.size()))
            return;
        for (const unsigned command : bars[static_cast<std::size_t>(row)].buttons)
            if (const TzAppCommands::Command* button = command != 0 ? TzAppCommands::Find(command) : nullptr)
                commands->addItem(QString::fromStdString(TzAppCommands::ToolTip(*button)));
    });
    groups->setCurrentRow(0);
    commandsLayout->addWidget(groups);
    commandsLayout->addWidget(commands);
    tabs->addTab(commandsPage, QString::fromStdString(TzAppStrings::Load(201)));

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    TzModalDialog::Exec(dialog);
    TzGlobalDataMgr::m_nHelpContext = 0;
}
