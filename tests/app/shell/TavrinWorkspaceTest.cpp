// The workspace tree as a user meets it in the running program: the context menu of every
// node the tree shows, inserting, exporting, importing, copying, pasting and dragging drives
// through those menus, double-clicks and label editing, and the save question at exit.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/AnalogOutputPage.h"
#include "drives/io/TzDigitalIONodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoFolder.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "framework/model/TzDevice.h"
#include "platform/Database.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace tavrin_workspace_test {
namespace {

using namespace tztest;
using platform::MsgAnswer::kCancel;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kYes;
using platform::MsgAnswer::kOk;

namespace fs = std::filesystem;

// A short double-click time for the life of the object keeps the waits of a test short.
struct ShortDoubleClickTime {
    explicit ShortDoubleClickTime(int milliseconds = 150) { QApplication::setDoubleClickInterval(milliseconds); }
    ~ShortDoubleClickTime() { QApplication::setDoubleClickInterval(saved); }
    const int saved = QApplication::doubleClickInterval();
};

std::vector<std::string> ChildTexts(QTreeWidgetItem* item)
{
    std::vector<std::string> texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts.push_back(item->child(i)->text(0).toStdString());
    return texts;
}

class TavrinWorkspace : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // The exchange file dialogs take the next queued file too.
        m_chooser = TzFileDialog::SetChooser([this](const TzFileDialog::Request&) { return NextFile(); });
    }
    void TearDown() override
    {
        TavrinProgram::TearDown();
        TzFileDialog::SetChooser(m_chooser);
    }
    // The next queued file; empty (a cancelled dialog) when none is left.
    std::string NextFile()
    {
        if (m_files.empty())
            return {};
        std::string file = m_files.front();
        m_files.pop_front();
        return file;
    }

    // Starts the program with the arguments; with `online` the scan asks node 1 for a
    // VexaA drive (the simulated one), else it asks for nothing.
    void Start(std::vector<std::string> arguments, bool online)
    {
        platform::Settings user(platform::Settings::Scope::User);
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            user.SetInt(TzScanInfo::kSection, TzScanInfo::FlagName(i),
                        online && std::string(TzScanInfo::Rows()[i].word) == "VexaA" ? 1 : 0);
        user.Sync();
        arguments.insert(arguments.begin(), "Tavrin");
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(arguments));
        TzOnLine& scan = m_app->GetOnLine();
        ASSERT_TRUE(RunEventsUntil([&] { return !scan.IsScanning(); }));
        m_app->GetMainFrame()->resize(1280, 800);
    }

    static void RunFor(int milliseconds) { RunEventsFor(milliseconds); }

    TzWorkspaceView* Tree() const { return m_app->GetWorkspaceView(); }
    // Whether a label edit is open in the tree.
    bool EditingALabel() const
    {
        for (QLineEdit* editor : Tree()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return true;
        return false;
    }
    // The item at the path of labels separated by "?", or null.
    QTreeWidgetItem* Item(const std::string& path) const
    {
        TzNodeMgr* node = Tree()->GetNodeMgr(path);
        return node ? node->GetNode() : nullptr;
    }
    QTreeWidgetItem* DatabaseItem() const { return m_app->GetOffLineItem(); }
    std::string DatabaseLabel() const { return DatabaseItem()->text(0).toStdString(); }
    std::string DrivePath(const std::string& name) const { return DatabaseLabel() + "?" + name; }

    // The lines of the item's context menu; empty when it has none.
    std::vector<std::string> MenuOf(QTreeWidgetItem* item)
    {
        Tree()->setCurrentItem(item);
        QMenu* menu = Tree()->PrepareContextMenu(item);
        return menu ? Lines(menu) : std::vector<std::string>{};
    }

    // Right-clicks the item and chooses the entry of the text, as a user does; false when
    // the menu did not open or the entry was missing or disabled.
    bool RightClick(QTreeWidgetItem* item, const std::string& entry) { return RightClickAndChoose(*Tree(), item, entry); }

    // Types the value into the properties view's value cell of the named attribute and
    // leaves the cell, as a user does.
    static bool EditValue(TzNodeMgr& node, const std::string& name, const std::string& value)
    {
        TzPropertiesGrid* grid = node.GetPropsView() ? node.GetPropsView()->GetParamGrid() : nullptr;
        if (!grid)
            return false;
        for (TzGridRow* candidate : grid->GetRows()) {
            auto* row = dynamic_cast<TzAttributeRow*>(candidate);
            if (!row || row->GetAttribute()->GetName() != name)
                continue;
            if (!grid->SetCurrentCell(row->GetRow(), TzAttributeRow::kValueCol) || !grid->StartEditing())
                return false;
            grid->SetControlText(value);
            return grid->SetCurrentCell(row->GetRow() + 1, TzAttributeRow::kValueCol);
        }
        return false;
    }

    // The program started without a drive on the line, a new workspace and a VexaA drive
    // inserted through the database node's menu: the drive's node (selected), or null.
    TzNodeMgr* StartWithAnInsertedDrive()
    {
        Start({}, false);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        return InsertThroughMenu("Insert VexaA");
    }

    // Inserts a drive through the database node's menu; its node.
    TzNodeMgr* InsertThroughMenu(const std::string& entry)
    {
        const int before = DatabaseItem()->childCount();
        if (!RightClick(DatabaseItem(), entry) || DatabaseItem()->childCount() != before + 1)
            return nullptr;
        return TzWorkspaceView::NodeMgrOf(Tree()->currentItem());
    }

    // The titles of the open windows of the workbook.
    std::vector<std::string> WindowTitles() const
    {
        std::vector<std::string> titles;
        for (QMdiSubWindow* window : m_app->GetMainFrame()->MdiArea()->subWindowList())
            titles.push_back(window->windowTitle().toStdString());
        return titles;
    }
    void CloseWindows()
    {
        m_app->GetMainFrame()->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }

    TempDir m_work;
    std::deque<std::string> m_files;
    // The questions of the dialogs answered No (the setup wizard's, the copy before a save).
    std::vector<std::string> m_questions;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const auto* question = dialog.findChild<QLabel*>(QStringLiteral("question"))) {
            m_questions.push_back(question->text().toStdString());
            return static_cast<int>(kNo); // no setup wizard, no copy
        }
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        const std::string file = files ? NextFile() : std::string();
        if (file.empty()) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        files->selectFile(QString::fromStdString(file));
        return static_cast<int>(QDialog::Accepted);
    }};
    TzFileDialog::Chooser m_chooser;
};

TEST_F(TavrinWorkspace, OnlyAChangeMakesExitAskToSave)
{
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    const std::string plant = m_work.File("plant.tdb");
    m_files = {plant};
    ASSERT_TRUE(RightClick(DatabaseItem(), "Save As..."));
    ASSERT_TRUE(fs::exists(plant));
    EXPECT_FALSE(m_app->IsDatabaseModified());
    ASSERT_TRUE(m_app->CloseDatabase());

    ASSERT_TRUE(m_app->OpenDocumentFile(plant));
    EXPECT_FALSE(m_app->IsDatabaseModified());
    for (const char* page : {"", "?Tuning", "?Monitor"}) {
        QTreeWidgetItem* item = Item(DrivePath("Drive") + page);
        ASSERT_NE(item, nullptr) << page;
        TzWorkspaceView::NodeMgrOf(item)->DefaultAction();
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "opened " << page;
        CloseWindows();
        EXPECT_FALSE(m_app->IsDatabaseModified()) << "closed " << page;
    }
    m_messages.Clear();
    EXPECT_TRUE(m_app->GetMainFrame()->OnClose());
    EXPECT_TRUE(m_messages.Texts().empty()) << m_messages.Texts().front();

    // One value changed in the properties view: now there is something to lose.
    TzNodeMgr* drive = Tree()->GetNodeMgr(DrivePath("Drive"));
    drive->DefaultAction();
    ASSERT_TRUE(EditValue(*drive, "Initial Current Bias", "7"));
    CloseWindows();
    EXPECT_TRUE(m_app->IsDatabaseModified());
    m_messages.Clear();
    m_messages.Answer(kNo);
    EXPECT_TRUE(m_app->GetMainFrame()->OnClose());
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Save changes to plant.tdb?"});
}

// The tuning, resonance and vibration pages of the network drives, inserted off line: their
// right-click menus hold "Properties..." and the page's commands under "Commands" (greyed
// where they need the drive on line); the vibration page shows its drive's resonance
// popup.
TEST_F(TavrinWorkspace, TheNetworkTuningPagesGatherTheirCommandsUnderCommands)
{
    struct Case {
        const char* insert;
        std::vector<unsigned> tuning; // start, then the four copies
        unsigned notchReset;
    };
    const Case cases[] = {{"Insert VexaN", {42552, 42556, 42557, 42558, 42559}, 42562},
                          {"Insert VexaN_L", {42838, 42842, 42843, 42844, 42845}, 42848},
                          {"Insert VexaN_D", {61597, 61601, 61602, 61603, 61604}, 61607},
                          {"Insert VexaN_V", {6053, 6055, 6056, 6057, 6058}, 42562}};
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insert);
        TzNodeMgr* drive = InsertThroughMenu(c.insert);
        ASSERT_NE(drive, nullptr);
        QTreeWidgetItem* tuning = Child(drive->GetNode(), "Tuning");
        QTreeWidgetItem* resonant = Child(drive->GetNode(), "Resonant Suppression");
        QTreeWidgetItem* vibration = Child(drive->GetNode(), "Vibration Suppression");
        ASSERT_NE(tuning, nullptr);
        ASSERT_NE(resonant, nullptr);
        ASSERT_NE(vibration, nullptr);
        const std::vector<std::string> tuningLines = {
            "Properties...", "Commands>(Start Autotuning)", "Commands>Copy Main Gains To 2nd Gains",
            "Commands>Copy Main Gains To 3rd Gains", "Commands>Copy Main Gains To 4th Gains",
            "Commands>Copy Main Gains To all Gains"};
        EXPECT_EQ(MenuOf(tuning), tuningLines);
        std::vector<unsigned> tuningIds = {32782};
        tuningIds.insert(tuningIds.end(), c.tuning.begin(), c.tuning.end());
        EXPECT_EQ(Ids(Tree()->PrepareContextMenu(tuning)), tuningIds);
        for (QTreeWidgetItem* item : {resonant, vibration}) {
            const std::vector<std::string> lines = MenuOf(item);
            ASSERT_EQ(lines.size(), 3u) << item->text(0).toStdString();
            EXPECT_EQ(lines[0], "Properties...");
            EXPECT_EQ(lines[1].rfind("Commands>", 0), 0u) << lines[1];
            EXPECT_NE(lines[1].find("Notch Filter Reset"), std::string::npos) << lines[1];
            EXPECT_NE(lines[2].find("Start/Stop TestRun for ANF"), std::string::npos) << lines[2];
            EXPECT_EQ(Ids(Tree()->PrepareContextMenu(item)), (std::vector<unsigned>{32782, c.notchReset, 42516}));
        }
    }
}

// At Exit with a drive connected, Yes to "Save changes to ...?" saves as File Save does: it
// asks first whether to copy the on-line data, for a workspace saved before (which is then
// saved again) and for a new one (which then goes to Save As).
TEST_F(TavrinWorkspace, ExitsYesAsksToCopyTheConnectedDrivesBeforeTheSave)
{
    // Exit answered Yes: the box asked once, then the copy question.
    const auto exitWithYes = [this](const std::string& file) {
        m_questions.clear();
        m_messages.Clear();
        m_messages.Answer(kYes);
        EXPECT_TRUE(m_app->GetMainFrame()->OnClose());
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Save changes to " + file + "?"});
        EXPECT_EQ(m_questions,
                  std::vector<std::string>{"Do you want to copy on-line data to offline before saving?"});
    };
    Start({}, true);
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    const std::string plant = m_work.File("plant.tdb");
    m_files = {plant};
    ASSERT_TRUE(RightClick(DatabaseItem(), "Save As..."));
    ASSERT_TRUE(fs::exists(plant));

    // Saved before: a change, then Exit and Yes.
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    ASSERT_TRUE(m_app->IsDatabaseModified());
    exitWithYes("plant.tdb");
    EXPECT_FALSE(m_app->IsDatabaseModified()) << "saved";

    // A new workspace: the question, then Save As.
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    const std::string line = m_work.File("line.tdb");
    m_files = {line};
    exitWithYes("Unsaved");
    EXPECT_TRUE(fs::exists(line));
}

// The start-up choice "Create new file" makes a workspace with nothing to lose: File > Open
// then opens the chosen file without a question, and so does it after File > New. A drive
// inserted in the new workspace is something to lose, and the next File > Open asks.
TEST_F(TavrinWorkspace, ANewWorkspaceAsksToBeSavedOnlyOnceItHoldsAChange)
{
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    const std::string plant = m_work.File("plant.tdb");
    m_files = {plant};
    ASSERT_TRUE(RightClick(DatabaseItem(), "Save As..."));
    m_app->ExitInstance();
    m_app.reset();

    {
        DialogDriver createNew([](QDialog& dialog) {
            auto* choice = dynamic_cast<TzInitFileDlg*>(&dialog);
            if (!choice)
                return ChooseFileOrCancel(dialog, "");
            choice->ChoiceButton(TzInitFileDlg::kCreateNew)->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        });
        Start({}, false);
    }
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    EXPECT_EQ(DatabaseLabel(), "Off-Line : Unsaved");
    m_messages.Clear();
    m_files = {plant};
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(DatabaseLabel(), "Off-Line : plant.tdb");

    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    EXPECT_EQ(DatabaseLabel(), "Off-Line : Unsaved");
    m_files = {plant};
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(DatabaseLabel(), "Off-Line : plant.tdb");

    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(RightClick(DatabaseItem(), "Insert VexaA"));
    m_messages.Clear();
    m_messages.Answer(kNo);
    m_files = {plant};
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileOpen);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Save changes to Unsaved?"});
    EXPECT_EQ(DatabaseLabel(), "Off-Line : plant.tdb");
}

TEST_F(TavrinWorkspace, ADoubleClickOpensTheTitledWindowAndLeavesTheLabel)
{
    TzNodeMgr* drive = StartWithAnInsertedDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* root = drive->GetNode();
    root->setExpanded(true);
    QWidget* viewport = Tree()->viewport();
    const auto send = [&](QEvent::Type type, const QPoint& point) {
        QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const auto editing = [&] { return EditingALabel(); };

    const ShortDoubleClickTime shortTime;
    const int interval = QApplication::doubleClickInterval();
    std::vector<QTreeWidgetItem*> items = {root};
    for (int i = 0; i < root->childCount(); ++i)
        items.push_back(root->child(i));
    ASSERT_EQ(items.size(), 20u);
    for (QTreeWidgetItem* item : items) {
        const std::string label = item->text(0).toStdString();
        // The item is selected already: the double-click's first click is a second click
        // on the selected item, which must not end in a label editor.
        Tree()->setCurrentItem(item);
        Tree()->scrollToItem(item);
        RunFor(2 * interval);
        const QPoint point = Tree()->visualItemRect(item).center();
        const bool expanded = item->isExpanded();
        const std::size_t windows = WindowTitles().size();
        send(QEvent::MouseButtonPress, point);
        send(QEvent::MouseButtonRelease, point);
        send(QEvent::MouseButtonDblClick, point);
        send(QEvent::MouseButtonRelease, point);
        RunFor(3 * interval);
        EXPECT_FALSE(editing()) << label;
        EXPECT_EQ(item->text(0).toStdString(), label);
        // "Mode Configuration", "Group", "Control Panel" and the set-up folders are branches
        // without a window: a double-click opens them.
        const bool branch = label == "Mode Configuration" || label == "Group" || label == "Control Panel" ||
                            label == "Linear Motor Setup" || label == "Fully Closed System";
        EXPECT_EQ(item->isExpanded(), branch ? !expanded : expanded) << label;
        const std::vector<std::string> titles = WindowTitles();
        if (branch) {
            EXPECT_EQ(titles.size(), windows) << label;
        } else if (label == "Monitor") {
            ASSERT_EQ(titles.size(), windows + 1) << label;
            EXPECT_EQ(titles.back(), "Drive - Monitor");
        } else if (label == "ServiceInfo") {
            ASSERT_EQ(titles.size(), windows + 1) << label;
            EXPECT_EQ(titles.back(), "Drive - Service Information");
        } else if (titles.size() > windows) {
            EXPECT_EQ(titles.back(), item == root ? "Drive" : "Drive - " + label);
        } else {
            ADD_FAILURE() << label << " opened no window";
        }
        CloseWindows();
    }

    // A second click on the selected drive edits its label; the new name is the drive's.
    Tree()->setCurrentItem(root);
    RunFor(2 * interval);
    const QPoint point = Tree()->visualItemRect(root).center();
    send(QEvent::MouseButtonPress, point);
    send(QEvent::MouseButtonRelease, point);
    RunFor(3 * interval);
    ASSERT_TRUE(editing());
    QLineEdit* editor = viewport->findChild<QLineEdit*>();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Axis"));
    const std::size_t windows = WindowTitles().size();
    QTest::keyClick(editor, Qt::Key_Return);
    RunFor(interval);
    EXPECT_EQ(WindowTitles().size(), windows) << "the Enter that ends the edit opened the drive";
    EXPECT_EQ(root->text(0), "Axis");
    EXPECT_EQ(drive->GetObject()->GetName()->GetValue(), "Axis");

    // A page's label cannot be edited, neither by a second click nor by F2; the drive's can.
    QTreeWidgetItem* tuning = Item(DatabaseLabel() + "?Axis?Tuning");
    ASSERT_NE(tuning, nullptr);
    Tree()->setCurrentItem(tuning);
    RunFor(2 * interval);
    send(QEvent::MouseButtonPress, Tree()->visualItemRect(tuning).center());
    send(QEvent::MouseButtonRelease, Tree()->visualItemRect(tuning).center());
    RunFor(3 * interval);
    EXPECT_FALSE(editing());
    QTest::keyClick(Tree(), Qt::Key_F2);
    EXPECT_FALSE(editing());
    Tree()->setCurrentItem(root);
    QTest::keyClick(Tree(), Qt::Key_F2);
    EXPECT_TRUE(editing());
    if (QLineEdit* open = viewport->findChild<QLineEdit*>())
        QTest::keyClick(open, Qt::Key_Escape);
}

// A click on the expand arrow of the selected drive only opens its branch: a key typed
// then goes to the tree ("*" opens every branch below), never into a label editor; a click
// on the label after the double-click time is a second click, and edits it.
TEST_F(TavrinWorkspace, AClickOnTheExpandArrowOfTheSelectedDriveStartsNoLabelEdit)
{
    TzNodeMgr* drive = StartWithAnInsertedDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* root = drive->GetNode();
    ASSERT_EQ(Tree()->currentItem(), root) << "the inserted drive is selected";
    ASSERT_TRUE(root->isSelected());
    ASSERT_FALSE(root->isExpanded());
    const std::string label = root->text(0).toStdString();
    QWidget* viewport = Tree()->viewport();
    const auto click = [&](const QPoint& point) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    };
    const auto editing = [&] { return EditingALabel(); };

    const ShortDoubleClickTime shortTime;
    const int interval = QApplication::doubleClickInterval();
    RunFor(2 * interval);
    const QRect rect = Tree()->visualItemRect(root);
    click({rect.left() - Tree()->indentation() / 2, rect.center().y()});
    RunFor(3 * interval);
    EXPECT_TRUE(root->isExpanded()) << "the arrow opens the branch";
    EXPECT_FALSE(editing());
    QTest::keyClick(Tree(), Qt::Key_Asterisk, Qt::NoModifier);
    RunFor(interval);
    EXPECT_FALSE(editing());
    EXPECT_EQ(root->text(0).toStdString(), label);
    EXPECT_EQ(drive->GetObject()->GetName()->GetValue(), label);
    EXPECT_EQ(Tree()->currentItem(), root);

    click(Tree()->visualItemRect(root).center());
    RunFor(3 * interval);
    EXPECT_TRUE(editing()) << "a second click on the label edits it";
    if (QLineEdit* open = viewport->findChild<QLineEdit*>())
        QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_EQ(root->text(0).toStdString(), label);
}

// A second click on the selected drive opens its label editor once the double-click time
// is over; here that time is 0, so the tree's wait for it ends at the next round of events.
// A right-click on that editor while nothing is typed in it is the drive's: the drive's
// menu opens, the editor closes, the label stays. Once the user typed, the right-click is
// the editor's and opens its own menu.
TEST_F(TavrinWorkspace, ARightClickOnTheLabelEditorOfASecondClickOpensTheNodesMenu)
{
    TzNodeMgr* drive = StartWithAnInsertedDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* root = drive->GetNode();
    ASSERT_EQ(Tree()->currentItem(), root);
    const std::string label = root->text(0).toStdString();
    QWidget* frame = m_app->GetMainFrame();
    frame->show();
    ASSERT_NE(frame->windowHandle(), nullptr);
    const QPoint point = Tree()->visualItemRect(root).center();
    const QPoint inWindow = Tree()->viewport()->mapTo(frame, point);
    const ShortDoubleClickTime noWait(0);
    // The mouse as the window system gives it: to the window, which hands it to the widget
    // under the point and, for the right button, opens the context menu there.
    const auto secondClick = [&] {
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, inWindow);
        return RunEventsUntil([&] { return EditingALabel(); });
    };
    // The entries of the menu that a right-click at the point opens, closed again.
    const auto rightClick = [&] {
        std::vector<std::string> entries;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    entries.push_back(action->text().remove(QLatin1Char('&')).toStdString());
            popup->close();
        });
        QTest::mouseClick(frame->windowHandle(), Qt::RightButton, {}, inWindow);
        return entries;
    };
    // Whether an entry reads so (before its shortcut).
    const auto has = [](const std::vector<std::string>& entries, const std::string& entry) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const std::string& text) { return text.substr(0, text.find('\t')) == entry; });
    };

    ASSERT_TRUE(secondClick());
    const std::vector<std::string> nodes = rightClick();
    EXPECT_TRUE(has(nodes, "Properties...")) << ::testing::PrintToString(nodes);
    EXPECT_FALSE(has(nodes, "Undo")) << ::testing::PrintToString(nodes);
    EXPECT_TRUE(RunEventsUntil([&] { return !EditingALabel(); })) << "the editor closes";
    EXPECT_EQ(root->text(0).toStdString(), label);
    EXPECT_EQ(drive->GetObject()->GetName()->GetValue(), label);

    // Typed in: the editor's own menu, and the edit goes on.
    ASSERT_TRUE(secondClick());
    QLineEdit* editor = Tree()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_X);
    const std::vector<std::string> editors = rightClick();
    EXPECT_TRUE(has(editors, "Undo")) << ::testing::PrintToString(editors);
    EXPECT_FALSE(has(editors, "Properties...")) << ::testing::PrintToString(editors);
    EXPECT_TRUE(EditingALabel());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(root->text(0).toStdString(), label);
}

// The entries of the analog drive roots, in the layout every family shares.
std::vector<std::string> DriveMenu(bool online, bool modbus, bool wizard)
{
    const auto state = [](bool enabled, const std::string& text) { return enabled ? text : "(" + text + ")"; };
    std::vector<std::string> lines = {state(!online, "Cut"), "Copy", "(Paste)", state(!online, "Delete"), "-",
                                      "Drive Report"};
    if (modbus)
        lines.push_back("Drive Modbus Report");
    for (const std::string& line :
         {std::string("Export"), state(online, "Copy to Offline and Save"), std::string("-"),
          state(online, "Upgrade Firmware..."), state(online, "Batch Download..."), std::string("-"),
          std::string("Properties..."), "Commands>" + state(online, "Velocity Control Panel..."),
          "Commands>" + state(online, "Reset Drive"), "Commands>" + state(online, "Reset to Factory Settings"),
          "Commands>" + state(online, "Save Parameters"), "Commands>" + state(wizard, "Setup Wizard...")})
        lines.push_back(line);
    return lines;
}

std::vector<unsigned> DriveMenuIds(unsigned velocity, unsigned factoryReset, unsigned save, bool modbus)
{
    std::vector<unsigned> ids = {57635, 57634, 57637, 57632, 0, 32888};
    if (modbus)
        ids.push_back(32950);
    for (unsigned id : {32779u, 32946u, 0u, 32848u, 397u, 0u, 32782u, velocity, 32844u, factoryReset, save, 325u})
        ids.push_back(id);
    return ids;
}

TEST_F(TavrinWorkspace, EveryNodeOpensItsOwnMenuAndEveryEnabledEntryIsHandled)
{
    Start({"-Test"}, true);
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    for (const char* insert : {"Insert VexaA", "Insert VexaA_L", "Insert VexaA_D", "Insert VexaA_T", "Insert Os_Travex",
                               "Insert Os", "Insert Vx_Travex"})
        ASSERT_NE(InsertThroughMenu(insert), nullptr) << insert;
    const std::vector<std::string> database = {
        "(Paste)", "-", "Insert Pramo", "Insert Brenn", "Insert VexaA", "Insert VexaN", "Insert VexaA_T",
        "Insert VexaA_L", "Insert VexaN_L", "Insert Vx_Travex", "Insert Os", "Insert VexaA_D",
        "Insert VexaN_D", "Insert Os_Travex", "Insert VexaN_V", "-", "Save &As...", "Import"};
    const std::vector<unsigned> databaseIds = {57637, 0,     33131, 33117, 42541, 42561, 42700, 42811, 42847, 61715,
                                               46042, 61540, 61606, 42548, 42637, 0,     32780, 32778};

    // Every node the tree shows, with the menu of its kind (none for most pages and monitors).
    struct Expected {
        std::vector<std::string> lines;
        std::vector<unsigned> ids;
    };
    // A page's popup: "Properties..." and its commands, under "Commands" where the family's
    // menu gathers them there, else below a separator. Texts in brackets are greyed.
    const auto page = [](const std::vector<std::string>& texts, const std::vector<unsigned>& ids,
                         bool underCommands) -> Expected {
        Expected popup{{"Properties..."}, {32782}};
        if (!underCommands) {
            popup.lines.push_back("-");
            popup.ids.push_back(0);
        }
        for (const std::string& text : texts)
            popup.lines.push_back(underCommands ? "Commands>" + text : text);
        popup.ids.insert(popup.ids.end(), ids.begin(), ids.end());
        return popup;
    };
    const auto expected = [&](QTreeWidgetItem* item) -> Expected {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        if (item == DatabaseItem())
            return {database, databaseIds};
        if (node == m_app->GetOnLineNodeMgr())
            return {{"Self-Test"}, {32852}};
        const int classId = node->GetObject() ? node->GetObject()->GetClass() : 0;
        const bool online = item->parent() == m_app->GetOnLineNodeMgr()->GetNode();
        // The digital input and output pages of every drive.
        if (dynamic_cast<TzDigitalIONodeMgr*>(node) || dynamic_cast<analog_out::NodeMgr*>(node))
            return {{"Properties..."}, {32782}};
        switch (classId) {
        // The setup wizard sets up a connected drive.
        case -600: return {DriveMenu(online, false, online), DriveMenuIds(42535, 42534, 42530, false)};
        case -900: return {DriveMenu(online, false, online), DriveMenuIds(42805, 42804, 42800, false)};
        case -1300: return {DriveMenu(online, false, online), DriveMenuIds(61534, 61533, 61529, false)};
        case -700: return {DriveMenu(online, true, true), DriveMenuIds(42706, 42705, 42701, true)};
        case -1200: return {DriveMenu(online, false, false), DriveMenuIds(42550, 42551, 42552, false)};
        case -1000: return {DriveMenu(online, false, false), DriveMenuIds(46036, 46035, 46031, false)};
        case -797: return {DriveMenu(online, false, false), DriveMenuIds(61709, 61708, 61704, false)};
        // The VexaAB gain tuning page (off line: no autotuning).
        case -888:
            return {{"Properties...", "-", "(Start Autotuning)", "Copy Main Gains To 2nd Gains",
                     "Copy Main Gains To 3rd Gains", "Copy Main Gains To 4th Gains", "Copy Main Gains To all Gains"},
                    {32782, 0, 42802, 42806, 42807, 42808, 42809}};
        // The VexaAB tuningless page shares the "Tuning" popup, whose gain commands are the
        // gain tuning node's; the vibration page shares the "Resonant" one.
        case -821:
            return {{"Properties...", "-", "(Start Autotuning)", "(Copy Main Gains To 2nd Gains)",
                     "(Copy Main Gains To 3rd Gains)", "(Copy Main Gains To 4th Gains)",
                     "(Copy Main Gains To all Gains)"},
                    {32782, 0, 42802, 42806, 42807, 42808, 42809}};
        case -830:
            return {{"Properties...", "-", "Notch Filter Reset", "Start/Stop TestRun for ANF"},
                    {32782, 0, 42812, 42516}};
        // The tuningless pages of VexaA, VexaAD and VexaT share their family's "Tuning"
        // popup likewise.
        case -521:
        case -1221:
        case -656: {
            const std::vector<unsigned> ids = classId == -521    ? std::vector<unsigned>{42532, 42536, 42537, 42538, 42539}
                                              : classId == -1221 ? std::vector<unsigned>{61531, 61535, 61536, 61537, 61538}
                                                                 : std::vector<unsigned>{42703, 42707, 42708, 42709, 42700};
            return {{"Properties...", "-", "(Start Autotuning)", "(Copy Main Gains To 2nd Gains)",
                     "(Copy Main Gains To 3rd Gains)", "(Copy Main Gains To 4th Gains)",
                     "(Copy Main Gains To all Gains)"},
                    {32782, 0, ids[0], ids[1], ids[2], ids[3], ids[4]}};
        }
        // The gain tuning pages of VexaA, VexaAD and VexaT: their family's ids (off line: no
        // autotuning).
        case -588:
        case -1288:
        case -688: {
            const std::vector<unsigned> ids = classId == -588    ? std::vector<unsigned>{42532, 42536, 42537, 42538, 42539}
                                              : classId == -1288 ? std::vector<unsigned>{61531, 61535, 61536, 61537, 61538}
                                                                 : std::vector<unsigned>{42703, 42707, 42708, 42709, 42700};
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            return {{"Properties...", "-", connected ? "Start Autotuning" : "(Start Autotuning)",
                     "Copy Main Gains To 2nd Gains", "Copy Main Gains To 3rd Gains", "Copy Main Gains To 4th Gains",
                     "Copy Main Gains To all Gains"},
                    {32782, 0, ids[0], ids[1], ids[2], ids[3], ids[4]}};
        }
        // The resonance pages of VexaA, VexaAD, VexaT, Ostrel, Quen and Travex: their family's
        // reset id; the VexaA and Ostrel menus gather the two under "Commands".
        case -530:
        case -1230:
        case -660:
        case -1171:
        case -971:
        case -768: {
            const unsigned reset = classId == -530    ? 42542u
                                   : classId == -1230 ? 61541u
                                   : classId == -660  ? 42712u
                                   : classId == -1171 ? 42558u
                                   : classId == -971  ? 46043u
                                                      : 61716u;
            return page({"Notch Filter Reset", "Start/Stop TestRun for ANF"}, {reset, 42516},
                        classId == -530 || classId == -1171);
        }
        case -823:
            return {{"Properties...", "-", "(Notch Filter Reset)", "(Start/Stop TestRun for ANF)"},
                    {32782, 0, 42812, 42516}};
        // The vibration pages of VexaA, VexaAD and VexaT share their family's "Resonant" popup.
        case -523:
        case -1223:
        case -657: {
            const unsigned reset = classId == -523 ? 42542u : classId == -1223 ? 61541u : 42712u;
            return page({"(Notch Filter Reset)", "(Start/Stop TestRun for ANF)"}, {reset, 42516}, classId == -523);
        }
        // The Ostrel, Quen and Travex gain tuning pages (off line: no autotuning); the
        // vibration pages share the "Resonant" popup of their menu.
        case -1188:
        case -988:
        case -785: {
            const std::vector<unsigned> ids = classId == -1188 ? std::vector<unsigned>{42553, 42554, 42555, 42556, 42557}
                                              : classId == -988 ? std::vector<unsigned>{46033, 46037, 46038, 46039, 46040}
                                                                : std::vector<unsigned>{61706, 61710, 61711, 61712, 61713};
            return page({"(Start Autotuning)", "Copy Main Gains To 2nd Gains", "Copy Main Gains To 3rd Gains",
                         "Copy Main Gains To 4th Gains", "Copy Main Gains To all Gains"},
                        ids, classId != -988);
        }
        // The Quen Bode plot page shows its menu's "Resonant" pop-up too.
        case -1167:
        case -967:
        case -968:
        case -765:
            return page({"(Notch Filter Reset)", "(Start/Stop TestRun for ANF)"},
                        {classId == -1167 ? 42558u : classId == -765 ? 61716u : 46043u, 42516}, classId == -1167);
        // The Ostrel and Quen tuningless pages: their menu's "Tuningless" pop-up, "Properties..." alone.
        case -1166:
        case -966: return {{"Properties..."}, {32782}};
        // The other Bode plot pages: "Properties..." alone.
        case -827:
        case -527:
        case -1227:
        case -659:
        case -1168: return {{"Properties..."}, {32782}};
        // The motor pages of the Vexa families, the Ostrel and Quen axes, the Travex drive and
        // the encoder pages of VexaAB and VexaAD; the linear, rotary and fully closed branch
        // roots have no menu, their pages "Properties...".
        case -1190:
        case -990:
        case -787:
        case -890:
        case -1290:
        case -590:
        case -690:
        case -1490:
        case -849:
        case -1249: return {{"Properties...", "Commands>Refresh Data"}, {32782, 32929}};
        // The linear motor module pages of the Ostrel axis and the Travex drive.
        case -1170:
        case -767: return {{"Properties..."}, {32782}};
        // Off line the encoder reset is greyed.
        case -889: return {{"Properties...", "Commands>(Absolute Encoder Reset)"}, {32782, 42801}};
        case -1289: return {{"Properties...", "Commands>(Absolute Encoder Reset)"}, {32782, 61530}};
        // The Ostrel, Quen and Travex encoder pages: the reset greyed as on every network node.
        case -1189: return {{"Properties...", "Commands>(Absolute Encoder Reset)"}, {32782, 42559}};
        case -989: return {{"Properties...", "Commands>(Absolute Encoder Reset)"}, {32782, 46032}};
        case -786: return {{"Properties...", "Commands>(Absolute Encoder Reset)"}, {32782, 61705}};
        case -589:
        case -689: {
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            return {{"Properties...", connected ? "Commands>Absolute Encoder Reset" : "Commands>(Absolute Encoder Reset)"},
                    {32782, classId == -589 ? 42531u : 42702u}};
        }
        case -826:
        case -1226:
        case -799:
        case -1199: return item->childCount() > 0 ? Expected{} : Expected{{"Properties..."}, {32782}};
        // The pages under the Ostrel axis's "ECAT Objects" (whose own node has no menu).
        case -1163:
            return item->text(0) == "ECAT Objects" ? Expected{} : Expected{{"Properties..."}, {32782}};
        // The pages under the Quen axis's "ECAT Objects".
        case -963:
            return item->text(0) == "ECAT Objects" ? Expected{} : Expected{{"Properties..."}, {32782}};
        // The set-up pages under the Quen axis's "Linear Motor Setup" and "3rd Party Rotary
        // Motor Setup" (whose own nodes have no menu).
        case -969:
        case -964:
        // The same for the VexaA, VexaT, VexaNV and VexaNB linear and VexaNB rotary pages, and
        // the VexaNV, VexaND and VexaA fully closed pages, the VexaT rotary page and the VexaND
        // linear pages.
        case -653:
        case -1225:
        case -526:
        case -658:
        case -1469:
        case -825:
        case -798:
        case -1465:
        case -1198:
        case -499:
            return item->childCount() > 0 ? Expected{} : Expected{{"Properties..."}, {32782}};
        // The mode pages under the "ECAT OP Mode" of an Ostrel or Quen axis (whose own node has no menu).
        case -1149:
        case -949:
            return item->text(0) == "ECAT OP Mode" ? Expected{} : Expected{{"Properties..."}, {32782}};
        // The "Indexing" pages of the analog Vexa drives and VexaT: the control window is
        // offered off line too (it opens without its command rows).
        case -595:
        case -895:
        case -1295:
        case -695: return {{"Properties...", "Commands>Indexing Control Panel..."}, {32782, 32825}};
        // The velocity control panels: "Properties..." is offered but nothing handles it.
        case -582:
        case -882:
        case -1282:
        case -682:
        case -542:
        case -842:
        case -1483:
        case -1242:
        case -1183:
        case -983:
        case -780: return {{"(Properties...)"}, {32782}};
        // The homing pages of the analog Vexa drives and the EtherCAT homing pages.
        case -594:
        case -894:
        case -1294:
        case -694:
        case -553:
        case -853:
        case -1494:
        case -1253:
        case -1194:
        case -994: return {{"Properties..."}, {32782}};
        // The follower pages of the analog Vexa drives.
        case -596:
        case -896:
        case -1296:
        case -696: return {{"Properties..."}, {32782}};
        // The indexing control and teaching panels.
        case -581:
        case -580:
        case -881:
        case -880:
        case -1281:
        case -1280:
        case -681:
        case -680: return {{"Properties..."}, {32782}};
        // The oscilloscope pages of the analog Vexa drives and of the linear drives: the capture
        // commands greyed off line.
        case -891:
        case -1291:
        case -691:
        case -591:
        case -1191:
        case -991:
        case -788: {
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            const auto entry = [connected](const std::string& text) {
                return "Commands>" + (connected ? text : "(" + text + ")");
            };
            return {{"Properties...", entry("Arm Trigger"), entry("Run Continuous"), entry("Stop Triggering"),
                     entry("Snap Shot")},
                    {32782, 19826, 19827, 19828, 19838}};
        }
        // The black-box recorders of the Ostrel and Quen axes: the same menu, the capture
        // commands always greyed.
        case -1165:
        case -965:
            return {{"Properties...", "Commands>(Arm Trigger)", "Commands>(Run Continuous)", "Commands>(Stop Triggering)",
                     "Commands>(Snap Shot)"},
                    {32782, 19826, 19827, 19828, 19838}};
        // The fault pages of the Vexa drives: "Clear Faults" greyed off line; the fault
        // history and the fault detail window offered off line too.
        case -586:
        case -886:
        case -1286:
        case -686:
        case -545:
        case -845:
        case -1486:
        case -1245: {
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            const unsigned detail = classId == -586   ? 42540
                                    : classId == -886  ? 42810
                                    : classId == -1286 ? 61539
                                    : classId == -686  ? 42711
                                    : classId == -545  ? 42560
                                    : classId == -845  ? 42846
                                    : classId == -1486 ? 42560
                                                       : 61605;
            return {{"Properties...", "Commands>Fault History...",
                     connected ? "Commands>Clear Faults" : "Commands>(Clear Faults)", "Commands>Fault Detail ..."},
                    {32782, 32837, 32855, detail}};
        }
        // The fault pages of the linear drives: history and clear greyed off line.
        case -1186:
        case -783:
        case -986: {
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            const auto entry = [connected](const std::string& text) {
                return "Commands>" + (connected ? text : "(" + text + ")");
            };
            const unsigned detail = classId == -1186 ? 42560 : classId == -783 ? 61714 : 46041;
            return {{"Properties...", entry("Fault History..."), entry("Clear Faults"), "Commands>Fault Detail ..."},
                    {32782, 32837, 32855, detail}};
        }
        // The service pages of the Vexa and linear drives, without the service options; the
        // VexaA and VexaT pages' menu has "Move To Marker", which the node leaves greyed.
        case -585:
        case -685: return {{"Properties...", "Commands>(Move To Marker)"}, {32782, 313}};
        case -1185:
        case -985:
        case -782:
        case -885:
        case -1285:
        case -544:
        case -844:
        case -1485:
        case -1244: return {{"Properties..."}, {32782}};
        // The analog input pages of the analog Vexa drives and VexaT: the offset commands
        // greyed off line.
        case -597:
        case -897:
        case -1297:
        case -697: {
            TzDevice* device = node->GetObject()->GetDevice();
            const bool connected = device && !device->IsOffLine();
            const auto entry = [connected](const std::string& text) {
                return "Commands>" + (connected ? text : "(" + text + ")");
            };
            return {{"Properties...", entry("Remove Velocity Input Offset"), entry("Remove Current Input Offset")},
                    {32782, 32822, 32823}};
        }
        case -598:  // the presets pages of the analog Vexa drives and VexaT
        case -698:
        case -898:
        case -1298: return {{"Properties..."}, {32782}};
        default:
            // The group pages of the analog Vexa drives, VexaT and the linear drives.
            for (int folder : {-579, -879, -1279, -679, -1182, -779, -982})
                if (classId > folder && classId <= folder + 6)
                    return {{"Properties..."}, {32782}};
            return {};
        }
    };
    std::vector<QTreeWidgetItem*> items;
    std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* item) {
        items.push_back(item);
        for (int i = 0; i < item->childCount(); ++i)
            collect(item->child(i));
    };
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
        collect(Tree()->topLevelItem(i));
    ASSERT_GT(items.size(), 100u);

    std::error_code ec;
    const fs::path folder = fs::current_path(ec);
    fs::current_path(m_work.Path());
    auto refuser = std::make_shared<Refuser>();
    const auto previous = platform::SetMessagePresenter(refuser);
    // The dialogs an entry opens (the setup wizard, the file dialogs) are cancelled.
    std::vector<std::string> dialogs;
    DialogDriver cancel([&](QDialog& dialog) {
        dialogs.push_back(dialog.windowTitle().toStdString());
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    int menus = 0;
    for (QTreeWidgetItem* item : items) {
        const std::string label = item->text(0).toStdString();
        const Expected want = expected(item);
        // The entries run below leave nothing on the clipboard for the next menu.
        TzClipboard::Instance()->Clear();
        EXPECT_EQ(MenuOf(item), want.lines) << label;
        QMenu* menu = Tree()->PrepareContextMenu(item);
        if (!menu)
            continue;
        ++menus;
        EXPECT_EQ(Ids(menu), want.ids) << label;
        // Every enabled entry runs: a command that nothing takes fails here.
        std::vector<unsigned> enabled;
        for (QAction* action : CommandActions(menu))
            if (action->isEnabled())
                enabled.push_back(action->data().toUInt());
        for (unsigned command : enabled) {
            // The firmware dialogs rescan the line once they close, which replaces the tree
            // walked here; the firmware end-to-end test runs them.
            if (command == 32848 || command == 397)
                continue;
            Tree()->setCurrentItem(item);
            EXPECT_TRUE(Tree()->RouteCommand(command)) << label << ": " << command;
        }
        CloseWindows();
    }
    platform::SetMessagePresenter(previous);
    fs::current_path(folder, ec);
    // The two roots, seven off-line drives and the connected one, the five VexaAB tuning
    // pages, the presets pages and six group pages of the four analog Vexa drives (three
    // off line, one on line), the VexaT drive's presets page, the ten EtherCAT object pages
    // and five operation mode pages of the Ostrel axis and of the Quen axis, and the resonance, gain tuning and tuningless pages of the two VexaA drives, the
    // VexaAD and the VexaT one; the six group pages of the VexaT drive and of the three linear
    // drives; the motor, encoder and set-up pages of the VexaAB drive (eight) and the VexaAD
    // one (six); the motor and encoder pages of the two VexaA drives and the VexaT one; the
    // digital input and output pages of the eight drives; the vibration and Bode plot pages
    // of the two VexaA drives, the VexaAD and the VexaT one; the Ostrel axis's gain tuning,
    // tuningless, resonance, vibration and Bode plot pages, the Quen axis's gain tuning,
    // tuningless, resonance, vibration and Bode plot pages and the Travex drive's gain tuning, resonance
    // and vibration pages; the "Indexing" node and the three control panel nodes of the five
    // analog Vexa drives; the six set-up pages of the Quen axis; the oscilloscope pages of the
    // five analog Vexa drives; the "Homing" nodes of the five analog Vexa drives, and the
    // Ostrel axis's "ECAT Homing" and "Velocity Control", the Quen axis's "ECAT Homing" and
    // "Velocity Control" and the Travex drive's "Velocity Control"; the seven linear set-up pages of
    // the two VexaA drives and the VexaT one; the "Follower" nodes of the five analog Vexa drives;
    // the two fully closed pages of each VexaA drive; the VexaT rotary page; the "Faults" pages of
    // the five Vexa drives and of the three linear drives; the motor and encoder pages of the Ostrel and Quen axes; the
    // "ServiceInfo" pages of the five Vexa drives; the motor and encoder pages of the Travex drive;
    // the linear motor module pages of the Ostrel axis and the Travex drive; the "Analog" input
    // pages of the five analog Vexa drives; the oscilloscope pages of the three linear drives;
    // the recorders of the Ostrel and Quen axes; the "Analog Outputs" pages of the five analog
    // Vexa drives and the Ostrel and Quen axes; the "ServiceInfo" pages of the three linear drives.
    EXPECT_EQ(menus, 19 + 4 * 6 + 1 + 2 * (10 + 5) + 4 + 4 + 4 + 4 * 6 + 8 + 6 + 3 * 2 + 2 * 8 + 4 + 4 + 7 + 5 * 4 + 6 + 5 +
                         5 + 3 + 2 + 7 + 6 + 5 + 2 * 2 + 1 + 5 + 2 * 2 + 5 + 2 + 2 + 5 + 3 + 3 + 2 + 7 + 3);
    // The refused questions of Cut, Delete and the factory reset were asked.
    const auto asked = [&](const std::string& text) {
        return std::find(refuser->texts.begin(), refuser->texts.end(), text) != refuser->texts.end();
    };
    EXPECT_TRUE(asked("Warning: This will permanently delete this drive and all its contents. Continue?"));
    EXPECT_TRUE(asked("Do you want to reset the drive parameters to factory settings and reset the drive?"));
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "Vexa Setup Wizard"), 1) << "the connected drive's wizard";
    // "Self-Test" wrote the copy probe of the top nodes.
    std::ifstream probe(m_work.File("CopyTest.txt"));
    std::vector<std::string> probed;
    for (std::string line; std::getline(probe, line);)
        probed.push_back(line);
    EXPECT_EQ(probed, (std::vector<std::string>{"On-Line Drives is not enabled", "Off-Line : Unsaved is not enabled"}));
}

TEST_F(TavrinWorkspace, TheOnLineNodeHasAMenuOnlyInTestMode)
{
    Start({}, false);
    QTreeWidgetItem* online = m_app->GetOnLineNodeMgr()->GetNode();
    EXPECT_TRUE(MenuOf(online).empty());
    EXPECT_FALSE(RightClick(online, "Self-Test"));
}

TEST_F(TavrinWorkspace, InsertedDriveGoesOutToAnExchangeFileAndComesBackWithItsValues)
{
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    EXPECT_EQ(DatabaseLabel(), "Off-Line : Unsaved");
    ASSERT_NE(InsertThroughMenu("Insert VexaA"), nullptr);
    TzNodeMgr* second = InsertThroughMenu("Insert VexaA");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive", "Drive1"}));

    second->DefaultAction();
    ASSERT_TRUE(EditValue(*second, "Initial Current Bias", "7"));
    CloseWindows();
    const std::string exchange = m_work.File("drive1.uxf");
    m_files = {exchange};
    ASSERT_TRUE(RightClick(second->GetNode(), "Export"));
    std::ifstream written(exchange);
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, "ExportFileVersion:1.2");

    m_messages.Clear();
    m_messages.Answer(kOk);
    ASSERT_TRUE(RightClick(second->GetNode(), "Delete"));
    const std::string deleteQuestion =
        "Warning: This will permanently delete this drive and all its contents. Continue?";
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{deleteQuestion});
    EXPECT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"});

    m_files = {exchange};
    ASSERT_TRUE(RightClick(DatabaseItem(), "Import"));
    ASSERT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive", "Drive1"}));
    auto* back = dynamic_cast<VexaADrive*>(m_app->GetOffLineRoot()->GetChildren().back());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Attr("Initial Current Bias").GetAsString(), "7");
    EXPECT_EQ(dynamic_cast<VexaADrive*>(m_app->GetOffLineRoot()->GetChildren().front())
                  ->Attr("Initial Current Bias")
                  .GetAsString(),
              "0");
}

// Every value a drive's objects store in the ".tdb" file, class by class: for each class the
// rows of all its objects (value table, attribute, value), without the links between objects
// and without the attribute `nameToSkip` of the top object (its name).
using StoredRow = std::tuple<std::string, std::int64_t, std::string>;
using StoredValues = std::map<std::int64_t, std::multiset<StoredRow>>;

void CollectStored(platform::Database& db, std::int64_t object, int nameToSkip, StoredValues& values)
{
    auto classOf = db.Prepare("SELECT Class FROM Objects WHERE Object = ?1");
    classOf.Bind(1, object);
    if (!classOf.Step())
        return;
    const std::int64_t classId = classOf.Int64(0);
    for (const char* table : {"Integers", "Floats", "Doubles", "Binary", "Booleans", "Strings"}) {
        auto rows = db.Prepare(std::string("SELECT Attribute, Value FROM ") + table +
                               " WHERE Object = ?1 AND Attribute <> -1 AND Attribute <> ?2");
        rows.Bind(1, object).Bind(2, nameToSkip);
        while (rows.Step())
            values[classId].insert({table, rows.Int64(0), rows.Text(1)});
    }
    auto links = db.Prepare("SELECT Value FROM Integers WHERE Object = ?1 AND Attribute = -1");
    links.Bind(1, object);
    std::vector<std::int64_t> children;
    while (links.Step())
        children.push_back(links.Int64(0));
    // A child's name is its own value: only the top object's name is made unique.
    for (std::int64_t child : children)
        CollectStored(db, child, -1, values);
}

StoredValues StoredValuesOf(platform::Database& db, const TzObject& drive)
{
    auto find = db.Prepare("SELECT Object FROM Objects WHERE Class = ?1 AND Instance = ?2");
    find.Bind(1, drive.GetClass()).Bind(2, drive.GetInstance());
    StoredValues values;
    if (find.Step())
        CollectStored(db, find.Int64(0), const_cast<TzObject&>(drive).GetName()->GetAttribute(), values);
    return values;
}

// What the first holds and the second lacks, for a readable failure.
std::string Missing(const StoredValues& from, const StoredValues& in)
{
    std::string missing;
    for (const auto& [classId, rows] : from) {
        const auto found = in.find(classId);
        std::multiset<StoredRow> left = rows;
        if (found != in.end())
            for (const StoredRow& row : found->second)
                if (auto at = left.find(row); at != left.end())
                    left.erase(at);
        for (const auto& [table, attribute, value] : left)
            missing += "class " + std::to_string(classId) + " " + table + " " + std::to_string(attribute) + "=" +
                       value + "\n";
    }
    return missing;
}

// The operation mode pages of an off-line Ostrel and Quen drive, opened by a double-click on
// their tree items: each shows its objects of the CiA 402 dictionary page, the very
// attributes of that page, so an edit on a mode page is an edit of the dictionary value.
TEST_F(TavrinWorkspace, TheOperationModePagesOfAnOffLineLinearDriveShowAndEditTheDictionaryObjects)
{
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    QWidget* viewport = Tree()->viewport();
    const auto doubleClick = [&](QTreeWidgetItem* item) {
        Tree()->scrollToItem(item);
        const QPoint point = Tree()->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        QApplication::processEvents();
    };
    const auto attributeRows = [](TzNodeMgr& node) {
        std::vector<TzAttribute*> shown;
        TzPropertiesGrid* grid = node.GetPropsView() ? node.GetPropsView()->GetParamGrid() : nullptr;
        for (TzGridRow* row : grid ? grid->GetRows() : std::vector<TzGridRow*>{})
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row))
                shown.push_back(attributeRow->GetAttribute());
        return shown;
    };
    const std::pair<const char*, std::size_t> pages[] = {{"CSP", 30}, {"CSV", 13}, {"CST", 15}, {"HM", 19}, {"PP", 41}};
    for (const char* insert : {"Insert Os", "Insert Os_Travex"}) {
        SCOPED_TRACE(insert);
        TzNodeMgr* drive = InsertThroughMenu(insert);
        ASSERT_NE(drive, nullptr);
        drive->GetNode()->setExpanded(true);
        QTreeWidgetItem* modes = nullptr;
        for (int i = 0; i < drive->GetNode()->childCount(); ++i)
            if (drive->GetNode()->child(i)->text(0) == "ECAT OP Mode")
                modes = drive->GetNode()->child(i);
        ASSERT_NE(modes, nullptr);
        modes->setExpanded(true);
        ASSERT_EQ(ChildTexts(modes), (std::vector<std::string>{"CSP", "CSV", "CST", "HM", "PP"}));
        TzPdoFolder* folder = nullptr;
        for (TzObject* child : drive->GetObject()->GetChildren())
            if (auto* found = dynamic_cast<TzPdoFolder*>(child))
                folder = found;
        ASSERT_NE(folder, nullptr);
        TzDictionaryPage* profile = nullptr;
        for (std::size_t range = 0; TzDictionaryPage* page = folder->GetPage(range); ++range)
            if (std::string_view(page->Range().name) == "0x6000")
                profile = page;
        ASSERT_NE(profile, nullptr);

        for (int at = 0; at < 5; ++at) {
            const auto& [text, count] = pages[at];
            SCOPED_TRACE(text);
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(modes->child(at));
            ASSERT_NE(node, nullptr);
            const std::size_t windows = WindowTitles().size();
            doubleClick(modes->child(at));
            ASSERT_EQ(WindowTitles().size(), windows + 1);
            const std::vector<TzAttribute*> shown = attributeRows(*node);
            EXPECT_EQ(shown.size(), count);
            for (TzAttribute* attribute : shown)
                EXPECT_EQ(profile->FindEntry(attribute->GetAttribute()), attribute) << attribute->GetName();
        }

        // "Target Position" typed on the CSP page is the dictionary page's value, stored.
        TzNodeMgr& csp = *TzWorkspaceView::NodeMgrOf(modes->child(0));
        ASSERT_TRUE(EditValue(csp, "Target Position", "-1000"));
        TzAttribute* target = profile->FindEntry(0x29607A);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->GetAsString(), "-1000");
        target->Refresh(true);
        EXPECT_EQ(target->GetAsString(), "-1000");
        CloseWindows();
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

// A drive of each kind, every page opened once, goes out to an exchange file and comes back
// into the same database: the copy stores what the original stores, statuses and the
// parameters a page builds without listing them included. Only the name differs (the
// import makes it unique); nothing else is left out of an export.
TEST_F(TavrinWorkspace, EveryStoredValueOfEveryKindOfDriveSurvivesExportAndImport)
{
    Start({}, false);
    const char* const inserts[] = {"Insert Pramo",   "Insert Brenn",     "Insert VexaA",   "Insert VexaN",
                                   "Insert VexaA_T", "Insert VexaA_L",   "Insert VexaN_L", "Insert Vx_Travex",
                                   "Insert Os",      "Insert VexaA_D",   "Insert VexaN_D", "Insert Os_Travex",
                                   "Insert VexaN_V"};
    for (const char* insert : inserts) {
        SCOPED_TRACE(insert);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        TzNodeMgr* original = InsertThroughMenu(insert);
        ASSERT_NE(original, nullptr);
        // Every page opened once, as a user walks the tree: pages store values of their own
        // beside their properties when they open.
        std::vector<QTreeWidgetItem*> items = {original->GetNode()};
        for (std::size_t i = 0; i < items.size(); ++i)
            for (int child = 0; child < items[i]->childCount(); ++child)
                items.push_back(items[i]->child(child));
        for (QTreeWidgetItem* item : items)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item))
                node->DoDefaultAction();
        CloseWindows();
        const std::string kind = std::string(insert).substr(7);
        const std::string exchange = m_work.File(kind + ".uxf");
        m_files = {exchange};
        ASSERT_TRUE(RightClick(original->GetNode(), "Export"));
        m_files = {exchange};
        ASSERT_TRUE(RightClick(DatabaseItem(), "Import"));
        ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u) << ::testing::PrintToString(m_messages.Texts());
        const std::string tdb = m_work.File(kind + ".tdb");
        m_files = {tdb};
        m_app->OnFileSaveAs();
        ASSERT_TRUE(fs::exists(tdb)) << ::testing::PrintToString(m_messages.Texts());

        platform::Database db = platform::Database::Open(tdb, platform::Database::Mode::ReadOnly);
        const StoredValues before = StoredValuesOf(db, *m_app->GetOffLineRoot()->GetChildren().front());
        const StoredValues after = StoredValuesOf(db, *m_app->GetOffLineRoot()->GetChildren().back());
        db.Close();
        EXPECT_GT(before.size(), 1u);
        EXPECT_EQ(Missing(before, after), "");
        EXPECT_EQ(Missing(after, before), "");
        m_messages.Clear();
    }
}

// While a drive is dragged, the node that would take it is shown highlighted and the
// picture of the dragged item follows the mouse; over no target nothing is highlighted, and
// the drop takes both away.
// An export writes its file and nothing else: a saved workspace of a drive of each family of
// the Insert menu, opened again, each drive exported from its context menu; the workspace
// stays unmodified after each export, and File > Exit asks nothing and leaves the file as it
// was.
TEST_F(TavrinWorkspace, ExportingEachDriveFromItsMenuChangesNothingInTheWorkspace)
{
    Start({}, false);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    const char* const inserts[] = {"Insert Pramo",   "Insert Brenn",     "Insert VexaA",   "Insert VexaN",
                                   "Insert VexaA_T", "Insert VexaA_L",   "Insert VexaN_L", "Insert Vx_Travex",
                                   "Insert Os",      "Insert VexaA_D",   "Insert VexaN_D", "Insert Os_Travex",
                                   "Insert VexaN_V"};
    for (const char* insert : inserts)
        ASSERT_NE(InsertThroughMenu(insert), nullptr) << insert;
    const std::string plant = m_work.File("plant.tdb");
    m_files = {plant};
    ASSERT_TRUE(RightClick(DatabaseItem(), "Save As..."));
    ASSERT_TRUE(m_app->CloseDatabase());
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string saved = bytesOf(plant);
    ASSERT_FALSE(saved.empty());

    ASSERT_TRUE(m_app->OpenDocumentFile(plant));
    ASSERT_FALSE(m_app->IsDatabaseModified());
    ASSERT_EQ(DatabaseItem()->childCount(), static_cast<int>(std::size(inserts)));
    for (int i = 0; i < DatabaseItem()->childCount(); ++i) {
        QTreeWidgetItem* item = DatabaseItem()->child(i);
        const TzObject* drive = TzWorkspaceView::NodeMgrOf(item)->GetObject();
        SCOPED_TRACE("drive of class " + std::to_string(drive->GetClass()));
        const std::string exchange = m_work.File("drive" + std::to_string(i) + ".uxf");
        m_files = {exchange};
        ASSERT_TRUE(RightClick(item, "Export"));
        EXPECT_TRUE(fs::is_regular_file(exchange));
        EXPECT_FALSE(m_app->IsDatabaseModified());
    }
    m_messages.Clear();
    EXPECT_TRUE(m_app->GetMainFrame()->OnClose());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_TRUE(bytesOf(plant) == saved) << "the file changed";
}

TEST_F(TavrinWorkspace, ADragOverADriveNodeHighlightsItAndShowsTheDraggedItem)
{
    Start({}, true);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    QTreeWidgetItem* connected = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(connected, nullptr);
    Drag(connected, DatabaseItem(), false);
    ASSERT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"});
    QTreeWidgetItem* stored = DatabaseItem()->child(0);
    const QVariant looks = connected->data(0, Qt::BackgroundRole);

    Tree()->setCurrentItem(stored);
    const QPoint start = Tree()->visualItemRect(stored).center();
    Tree()->BeginDrag(start);
    QWidget* image = Tree()->GetDragImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    const QPoint over = Tree()->visualItemRect(connected).center();
    Tree()->DragOver(over, false);
    ASSERT_EQ(Tree()->GetDropTarget(), connected) << "an off-line drive goes into the connected one";
    EXPECT_TRUE(Tree()->IsDropHighlighted(connected));
    EXPECT_EQ(connected->background(0), Tree()->palette().brush(QPalette::Highlight));
    EXPECT_EQ(image->geometry().center() - over, Tree()->visualItemRect(stored).center() - start)
        << "the picture keeps the point it was taken at under the mouse";

    // Over no node: nothing is highlighted and the drive node has its looks back.
    Tree()->DragOver(QPoint(2, Tree()->viewport()->height() - 2), false);
    EXPECT_EQ(Tree()->GetDropTarget(), nullptr);
    EXPECT_FALSE(Tree()->IsDropHighlighted(connected));
    EXPECT_EQ(connected->data(0, Qt::BackgroundRole), looks);
    Tree()->Drop();
    EXPECT_EQ(Tree()->GetDragImage(), nullptr);
    EXPECT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"}) << "dropped on nothing";
}

TEST_F(TavrinWorkspace, CopyCutPasteAndDragFollowTheDatabaseRules)
{
    Start({}, true);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    QTreeWidgetItem* connected = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(connected, nullptr);

    // A plain drag of the connected drive onto the database copies it; with Ctrl the
    // cursor says move.
    EXPECT_EQ(Drag(connected, DatabaseItem(), true, false), TzWorkspaceView::kCursorMove);
    Tree()->DragOver(Tree()->visualItemRect(DatabaseItem()).center(), false);
    EXPECT_EQ(Tree()->DragCursorId(), TzWorkspaceView::kCursorCopy);
    Tree()->Drop();
    ASSERT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"});
    EXPECT_EQ(ChildTexts(m_app->GetOnLineNodeMgr()->GetNode()), std::vector<std::string>{"Drive"});
    QTreeWidgetItem* copy = DatabaseItem()->child(0);

    // Copy and Paste beside the original asks to replace it; Cancel keeps both as they are.
    ASSERT_TRUE(RightClick(copy, "Copy"));
    m_messages.Clear();
    m_messages.Answer(kCancel);
    ASSERT_TRUE(RightClick(DatabaseItem(), "Paste"));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Child Drive already exists, Replace it?"});
    EXPECT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"});

    // A plain drag of a drive onto its own database makes a copy with the next free name;
    // with Ctrl it would move the drive where it already is.
    Drag(copy, DatabaseItem(), false);
    EXPECT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive", "Drive1"}));
    m_messages.Clear();
    Drag(copy, DatabaseItem(), true);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Cannot move object. Source and destination are the same."});
    EXPECT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive", "Drive1"}));

    // Cut and Paste move a drive: it leaves, and comes back from the clipboard.
    QTreeWidgetItem* moved = DatabaseItem()->child(1);
    m_messages.Clear();
    m_messages.Answer(kOk);
    ASSERT_TRUE(RightClick(moved, "Cut"));
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Warning: Cutting Drive1 will remove its files from your disk. Continue?"});
    EXPECT_EQ(ChildTexts(DatabaseItem()), std::vector<std::string>{"Drive"});
    ASSERT_TRUE(RightClick(DatabaseItem(), "Paste"));
    EXPECT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive", "Drive1"}));

    // Ctrl drag of the connected drive moves it: the copy replaces the stored one (every
    // question answered with its default button, OK), and the connected drive, which its
    // storage cannot delete, says so and stays.
    m_messages.Clear();
    Drag(connected, DatabaseItem(), true);
    const std::vector<std::string> asked = m_messages.Texts();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Child Drive already exists, Replace it?"), asked.end());
    EXPECT_EQ(asked.back(), "Delete Not Implemented");
    EXPECT_EQ(ChildTexts(DatabaseItem()), (std::vector<std::string>{"Drive1", "Drive"}));
    EXPECT_EQ(ChildTexts(m_app->GetOnLineNodeMgr()->GetNode()), std::vector<std::string>{"Drive"});
}

}  // namespace
}  // namespace tavrin_workspace_test
