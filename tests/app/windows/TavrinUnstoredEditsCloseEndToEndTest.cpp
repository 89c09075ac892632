// Tavrin on an X11 display with a Galt drive and a program project in a ".tdb": a cam's
// editor, a variable's window and a program's editor hold what the user typed (a cam's
// Position, an element's description, a line of the program) and have not stored it when the program, the database or the window is closed: by File > Exit, File >
// Close, Window > Close All, the window's close box, or the window system's request to the
// main window (WM_DELETE_WINDOW, as a window manager or the end of the session sends it).
// Every way asks as the window's own close asks, once; Yes stores (the ".tdb" read through
// its tables), No drops, Cancel keeps the program open with the edit. Keys and clicks reach
// the program through the X server (XTEST), boxes are real and clicked there too.

#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamTableView.h"
#include "app/programs/TzCamView.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzNewVariableDlg.h"
#include "app/programs/TzVarValueEditRow.h"
#include "app/programs/TzVariableNodeMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "drives/models/TzLumeq.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/app/windows/WindowManager.h"
#include "tests/support/EventWait.h"
#include "tests/support/FileTables.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_unstored_edits_close_end_to_end_test {
namespace {

using namespace tztest;

enum class Kind { Cam, Variable, Program };

constexpr int kNone = 0;  // no box of that kind comes
constexpr int kYes = platform::MsgAnswer::kYes;
constexpr int kNo = platform::MsgAnswer::kNo;
constexpr int kCancel = platform::MsgAnswer::kCancel;
enum class Way { Exit, FileClose, CloseAll, CloseBox, EndRequest };

const char* NameOf(Kind kind)
{
    switch (kind) {
    case Kind::Cam: return "cam editor";
    case Kind::Variable: return "variable window";
    case Kind::Program: return "program editor";
    }
    return "";
}
const char* NameOf(Way way)
{
    switch (way) {
    case Way::Exit: return "File > Exit";
    case Way::FileClose: return "File > Close";
    case Way::CloseAll: return "Window > Close All";
    case Way::CloseBox: return "close box";
    case Way::EndRequest: return "window system's end request";
    }
    return "";
}


// One edit, one way of closing, and the answers the person gives: to the window's own
// question (the cam's and the program's; a variable window stores without one) and to the
// database's "Save changes to ...?".
struct Case {
    Kind kind;
    Way way;
    int windowAnswer;
    int databaseAnswer;
};

const char* AnswerName(int answer)
{
    switch (answer) {
    case kYes: return "Yes";
    case kNo: return "No";
    case kCancel: return "Cancel";
    default: return "none";
    }
}

void PrintTo(const Case& test, std::ostream* out)
{
    *out << NameOf(test.kind) << " by " << NameOf(test.way) << ", window " << AnswerName(test.windowAnswer)
         << ", file " << AnswerName(test.databaseAnswer);
}

// Whether the way ends the program or closes the database (and so asks about the file).
bool ClosesTheDatabase(Way way)
{
    return way == Way::Exit || way == Way::FileClose || way == Way::EndRequest;
}

const Case kCases[] = {
    // Every way, the edit kept.
    {Kind::Cam, Way::Exit, kYes, kYes},
    {Kind::Cam, Way::FileClose, kYes, kYes},
    {Kind::Cam, Way::CloseAll, kYes, kNone},
    {Kind::Cam, Way::CloseBox, kYes, kNone},
    {Kind::Cam, Way::EndRequest, kYes, kYes},
    {Kind::Variable, Way::Exit, kNone, kYes},
    {Kind::Variable, Way::FileClose, kNone, kYes},
    {Kind::Variable, Way::CloseAll, kNone, kNone},
    {Kind::Variable, Way::CloseBox, kNone, kNone},
    {Kind::Variable, Way::EndRequest, kNone, kYes},
    {Kind::Program, Way::Exit, kYes, kYes},
    {Kind::Program, Way::FileClose, kYes, kYes},
    {Kind::Program, Way::CloseAll, kYes, kNone},
    {Kind::Program, Way::CloseBox, kYes, kNone},
    {Kind::Program, Way::EndRequest, kYes, kYes},
    // No drops it: the cam is as stored, nothing is left to ask about the file.
    {Kind::Cam, Way::Exit, kNo, kNone},
    {Kind::Cam, Way::CloseAll, kNo, kNone},
    {Kind::Cam, Way::EndRequest, kNo, kNone},
    {Kind::Variable, Way::Exit, kNone, kNo},
    {Kind::Program, Way::Exit, kNo, kNone},
    {Kind::Program, Way::CloseAll, kNo, kNone},
    // Cancel keeps the program (and the database) open with the edit.
    {Kind::Cam, Way::Exit, kYes, kCancel},
    {Kind::Cam, Way::FileClose, kYes, kCancel},
    {Kind::Cam, Way::EndRequest, kYes, kCancel},
    {Kind::Variable, Way::Exit, kNone, kCancel},
    {Kind::Variable, Way::FileClose, kNone, kCancel},
    {Kind::Variable, Way::EndRequest, kNone, kCancel},
    {Kind::Program, Way::Exit, kCancel, kNone},
    {Kind::Program, Way::FileClose, kCancel, kNone},
    {Kind::Program, Way::CloseAll, kCancel, kNone},
    {Kind::Program, Way::CloseBox, kCancel, kNone},
    {Kind::Program, Way::EndRequest, kCancel, kNone},
    {Kind::Program, Way::Exit, kYes, kCancel},
};

constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kAlt = 0xffe9;
constexpr const char* kCamQuestion = "Do you want to save your changes to cam table: Table.cam?";
// The editor's question names the file by its place in the workspace.
constexpr const char* kProgramQuestion = "/Project/Source.c?";
constexpr const char* kTyped = "feed rate";
constexpr long kTypedPosition = 77;

class TavrinUnstoredEditsClose : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    TavrinUnstoredEditsClose() : TavrinProgram(1000) {}

    void TearDown() override
    {
        for (const std::shared_ptr<ClickedBoxes>& boxes : {m_fileBoxes, m_windowBoxes})
            if (boxes)
                boxes->Remove();
        TavrinProgram::TearDown();
    }

    TzMainFrame* Frame() const { return m_app->GetMainFrame(); }
    QTreeWidgetItem* DriveItem() const
    {
        TzOffLineDBNodeMgr* database = m_app->GetOffLineNodeMgr();
        return database ? database->FindChild("Drive", TzLumeq::kClassId) : nullptr;
    }
    QTreeWidgetItem* CamItem() const { return Child(Child(Child(DriveItem(), "Motion"), "Cam"), "Table.cam"); }
    QTreeWidgetItem* VariableItem() const { return Child(Child(DriveItem(), "Global Variables"), "Speeds"); }
    QTreeWidgetItem* SourceItem() const
    {
        TzOffLineDBNodeMgr* database = m_app->GetOffLineNodeMgr();
        return database ? Child(Child(database->GetNode(), "Project"), "Source.c") : nullptr;
    }
    bool Trigger(QTreeWidgetItem* item, const std::string& text)
    {
        return item && ChooseInContextMenu(*m_app->GetWorkspaceView(), item, [&](const QAction& action) {
                   return action.text().remove(QLatin1Char('&')).toStdString() == text;
               });
    }

    // The program started with a new database holding a Galt drive with a cam and a
    // variable of three elements, and a project with a source file, saved as a ".tdb" and
    // opened again, the main window on screen.
    void StartWithTheWorkspace()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        m_app->OnFileNew();
        Frame()->UpdateCommandStates();
        QAction* insert = Frame()->CommandAction(TzOffLineDBNodeMgr::kInsertGalt);
        ASSERT_TRUE(insert && insert->isEnabled());
        insert->trigger();
        ASSERT_NE(DriveItem(), nullptr);
        ASSERT_TRUE(Trigger(Child(Child(DriveItem(), "Motion"), "Cam"), "Insert Table"));
        ASSERT_NE(CamItem(), nullptr);
        ASSERT_TRUE(Trigger(Child(DriveItem(), "Global Variables"), "Insert Variable..."));
        ASSERT_NE(VariableItem(), nullptr);
        m_app->GetWorkspaceView()->setCurrentItem(nullptr);
        Frame()->UpdateCommandStates();
        QAction* project = Frame()->CommandAction(TzOffLineDBNodeMgr::kInsertProject);
        ASSERT_TRUE(project && project->isEnabled());
        project->trigger();
        ASSERT_TRUE(Trigger(Child(m_app->GetOffLineNodeMgr()->GetNode(), "Project"), "Insert Source File"));
        ASSERT_NE(SourceItem(), nullptr);
        m_tdb = m_install.File("Galt.tdb");
        ASSERT_TRUE(m_app->SaveDatabase());
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_TRUE(m_app->OpenDocumentFile(m_tdb));
        m_storedCam = StoredCam();
        m_storedDescriptions = StoredDescriptions();
        m_storedSource = StoredSource();
        m_fileQuestion = "Save changes to " + m_app->GetDatabaseName() + "?";
        ASSERT_NE(m_storedCam, kTypedPosition);
        Frame()->resize(1200, 900);
        Frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    }

    // What the file holds: point 2's Position of the cam, and the variable's description
    // file (every ".dsc" of the drive's "Arrays" folder).
    long StoredCam() const
    {
        const auto files = FileFiles(m_tdb);
        const auto it = files.find("Drive.dir/Cam.dir/Table.cam");
        if (it == files.end())
            return -1;
        TzCamProfile cam;
        try {
            cam.DecodeContents(TzCamProfile::Bytes(it->second.begin(), it->second.end()));
        } catch (const TzError&) {
            return -1;
        }
        return cam.GetCount() > 1 ? cam.GetPosition(1) : -1;
    }
    std::string StoredDescriptions() const
    {
        std::string text;
        for (const auto& [path, bytes] : FileFiles(m_tdb))
            if (path.rfind("Drive.dir/Arrays/", 0) == 0)
                text += path + ": " + bytes + "\n";
        return text;
    }
    std::string StoredSource() const
    {
        for (const auto& [path, bytes] : FileFiles(m_tdb))
            if (path.size() > 9 && path.compare(path.size() - 9, 9, "/Source.c") == 0)
                return bytes;
        return "none";
    }
    // Whether the file holds the edit of the kind.
    bool FileHoldsTheEdit(Kind kind) const
    {
        switch (kind) {
        case Kind::Cam: return StoredCam() == kTypedPosition;
        case Kind::Variable: return StoredDescriptions().find(kTyped) != std::string::npos;
        case Kind::Program: return StoredSource().find(kTyped) != std::string::npos;
        }
        return false;
    }
    bool FileAsBefore() const
    {
        return StoredCam() == m_storedCam && StoredDescriptions() == m_storedDescriptions &&
               StoredSource() == m_storedSource;
    }

    // What the open workspace holds: the cam's Position as its node reads it, and the
    // variable's first element's description.
    long WorkspaceCam() const
    {
        auto* node = CamItem() ? dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(CamItem())) : nullptr;
        return node && node->GetCamFile()->GetCount() > 1 ? node->GetCamFile()->GetPosition(1) : -1;
    }
    std::string WorkspaceDescription() const
    {
        auto* node = VariableItem() ? TzWorkspaceView::NodeMgrOf(VariableItem()) : nullptr;
        auto* variable = node ? dynamic_cast<TzVariable*>(node->GetObject()) : nullptr;
        TzVarValue* element = variable ? variable->GetElement(0) : nullptr;
        return element ? element->GetDescription() : std::string();
    }
    // The program's text: its open editor's, else the file's as the workspace holds it.
    std::string WorkspaceSource() const
    {
        auto* node = SourceItem() ? dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(SourceItem())) : nullptr;
        if (!node)
            return {};
        if (TzEditFrame* frame = node->GetEditorFrame())
            return frame->GetView()->text().toStdString();
        auto* file = dynamic_cast<TzFile*>(node->GetFileObject());
        return file ? std::string(file->GetContents().begin(), file->GetContents().end()) : std::string();
    }
    bool WorkspaceHoldsTheEdit(Kind kind) const
    {
        switch (kind) {
        case Kind::Cam: return WorkspaceCam() == kTypedPosition;
        case Kind::Variable: return WorkspaceDescription() == kTyped;
        case Kind::Program: return WorkspaceSource().find(kTyped) != std::string::npos;
        }
        return false;
    }

    // The person's click at a point of a widget, and keys, through the server.
    void ClickOn(QWidget& widget, QPoint at)
    {
        LaidOut();
        const QPoint global = widget.mapToGlobal(at);
        ASSERT_TRUE(m_person.Click(global.x(), global.y()));
        Settle();
    }
    void DoubleClickOn(QWidget& widget, QPoint at)
    {
        LaidOut();
        const QPoint global = widget.mapToGlobal(at);
        ASSERT_TRUE(m_person.Click(global.x(), global.y()));
        ASSERT_TRUE(m_person.Click(global.x(), global.y()));
        Settle();
    }
    void Type(const std::string& text, bool thenReturn = true)
    {
        for (char c : text)
            ASSERT_TRUE(m_person.Key(static_cast<unsigned char>(c)));
        if (thenReturn) {
            ASSERT_TRUE(m_person.Key(kReturn));
        }
        Settle();
    }
    // The layouts and moves the program has posted are done, so a point of a window just
    // opened is where the person sees it.
    static void LaidOut()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The events of the keys and clicks sent so far have reached the program and run.
    static void Settle()
    {
        ServerHasTheProgramsRequests();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // The editor opened from the node's menu, and the edit typed in it as a person types.
    QMdiSubWindow* OpenAndEdit(Kind kind)
    {
        if (kind == Kind::Program) {
            auto* node = dynamic_cast<TzFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(SourceItem()));
            EXPECT_TRUE(node && Trigger(SourceItem(), "Edit..."));
            if (!node || !node->GetEditorFrame())
                return nullptr;
            TzEditView& editor = *node->GetEditorFrame()->GetView();
            ClickOn(*editor.viewport(), QPoint(20, 10));
            Type(kTyped, false);
            EXPECT_TRUE(RunEventsUntil([&] { return WorkspaceHoldsTheEdit(kind); })) << "the typed line reached the editor: " << WorkspaceSource();
            return node->GetEditorFrame();
        }
        if (kind == Kind::Cam) {
            auto* node = dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(CamItem()));
            EXPECT_TRUE(Trigger(CamItem(), "Properties..."));
            if (!node || !node->GetView())
                return nullptr;
            TzCamTableView& table = *node->GetView()->Table();
            const QRect cell = table.visualRect(table.model()->index(1, TzCamTableView::PositionColumn));
            DoubleClickOn(*table.viewport(), cell.center());
            Type(std::to_string(kTypedPosition));
            EXPECT_TRUE(RunEventsUntil([&] { return WorkspaceHoldsTheEdit(kind); })) << "the typed Position reached the cam";
            EXPECT_TRUE(node->GetCamFile()->IsModified());
            return node->GetFrame();
        }
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(VariableItem());
        EXPECT_TRUE(Trigger(VariableItem(), "Properties..."));
        if (!node || !node->GetPropsView())
            return nullptr;
        TzPropertiesGrid& grid = *node->GetPropsView()->GetParamGrid();
        int row = -1;
        for (TzGridRow* gridRow : grid.GetRows())
            if (auto* element = dynamic_cast<TzVarValueEditRow*>(gridRow); element && row < 0)
                row = element->GetRow();
        EXPECT_GT(row, 0);
        const QRect cell = grid.CalcRectFromRowCol(row, TzVarValueEditRow::kDescriptionCol);
        ClickOn(*grid.viewport(), cell.center());
        DoubleClickOn(*grid.viewport(), cell.center());
        Type(kTyped);
        EXPECT_TRUE(RunEventsUntil([&] { return WorkspaceHoldsTheEdit(kind); })) << "the typed description reached the element";
        return node->GetPropsView()->GetParentFrame();
    }

    // The entry of the main menu chosen as a person chooses it: Alt and the menu's key, then
    // a click on the entry in the menu that opened.
    void ChooseInMainMenu(char menuKey, unsigned command)
    {
        Frame()->UpdateCommandStates();
        QAction* entry = Frame()->CommandAction(command);
        ASSERT_TRUE(entry && entry->isEnabled());
        ASSERT_TRUE(m_person.KeyDown(kAlt) && m_person.Key(static_cast<unsigned char>(menuKey)) && m_person.KeyUp(kAlt));
        QPointer<QMenu> menu;
        ASSERT_TRUE(RunEventsUntil([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed() &&
                   menu->actions().contains(entry);
        })) << "the menu did not open";
        ClickOn(*menu, menu->actionGeometry(entry).center());
    }

    // The frame's close box, in its title bar, clicked.
    void ClickCloseBox(QMdiSubWindow& frame)
    {
        frame.showNormal();
        Settle();
        QStyleOptionTitleBar option;
        option.initFrom(&frame);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = frame.windowFlags();
        option.titleBarState = static_cast<int>(frame.windowState());
        option.text = frame.windowTitle();
        const int height = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &frame);
        option.rect = QRect(0, 0, frame.width(), height);
        const QRect box = frame.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, &frame);
        ASSERT_FALSE(box.isEmpty());
        ClickOn(frame, box.center());
    }

    void Close(Way way, QMdiSubWindow& frame)
    {
        switch (way) {
        case Way::Exit: ChooseInMainMenu('f', TzMorvaneApp::kCmdExit); break;
        case Way::FileClose: ChooseInMainMenu('f', 32781); break;
        case Way::CloseAll: ChooseInMainMenu('w', 32922); break;
        case Way::CloseBox: ClickCloseBox(frame); break;
        case Way::EndRequest: ASSERT_TRUE(m_manager.AskToClose(*Frame())); break;
        }
    }

    std::string m_tdb;
    long m_storedCam = -1;
    std::string m_storedDescriptions;
    std::string m_storedSource;
    std::string m_fileQuestion;
    FakeToolChain m_tools{m_install.Path()};
    PointerClick m_person;
    WindowManager m_manager;
    std::shared_ptr<ClickedBoxes> m_windowBoxes;
    std::shared_ptr<ClickedBoxes> m_fileBoxes;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* insert = dynamic_cast<TzNewVariableDlg*>(&dialog)) {
            insert->NameEdit()->setText("Speeds");
            insert->SizeEdit()->setText("3");
            insert->accept();
            return static_cast<int>(insert->result());
        }
        return ChooseFileOrCancel(dialog, m_tdb);
    }};
};

TEST_P(TavrinUnstoredEditsClose, EveryWayOfClosingAsksOnceAndStoresDropsOrKeepsTheEdit)
{
    const Case& test = GetParam();
    ASSERT_TRUE(m_person.IsOpen() && m_manager.IsOpen()) << "no XTEST on the display";
    StartWithTheWorkspace();
    if (HasFatalFailure())
        return;
    QMdiSubWindow* frame = OpenAndEdit(test.kind);
    ASSERT_NE(frame, nullptr);
    QPointer<QMdiSubWindow> editor(frame);

    const char* windowQuestion = test.kind == Kind::Program ? kProgramQuestion : kCamQuestion;
    m_windowBoxes = ClickedBoxes::Install(windowQuestion, test.windowAnswer == kNone ? kYes : test.windowAnswer);
    m_fileBoxes = ClickedBoxes::Install(m_fileQuestion, test.databaseAnswer == kNone ? kYes : test.databaseAnswer);
    m_messages.Clear();
    Close(test.way, *frame);
    const bool windowStays = test.windowAnswer == kCancel;
    const bool cancelled = windowStays || test.databaseAnswer == kCancel;
    const bool programEnds = (test.way == Way::Exit || test.way == Way::EndRequest) && !cancelled;
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] {
        if (programEnds)
            return !Frame()->isVisible();
        if (cancelled)
            return (windowStays ? m_windowBoxes : m_fileBoxes)->shown.size() == 1u &&
                   QApplication::activeModalWidget() == nullptr;
        return editor.isNull();
    })) << "the close did not end: " << ::testing::PrintToString(m_messages.Texts());
    Settle();

    // Asked once, as the window's own close asks.
    EXPECT_EQ(m_windowBoxes->shown.size(), test.windowAnswer == kNone ? 0u : 1u);
    EXPECT_EQ(m_fileBoxes->shown.size(), test.databaseAnswer == kNone ? 0u : 1u);
    for (const std::shared_ptr<ClickedBoxes>& boxes : {m_windowBoxes, m_fileBoxes})
        for (const Shown& shown : boxes->shown)
            EXPECT_TRUE(shown.answeredByClick) << shown.text;
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(editor.isNull(), !windowStays) << "the editor's close";
    EXPECT_EQ(Frame()->isVisible(), !programEnds) << "the program's end";

    if (cancelled) {
        // The program and the database stay, with the edit: in the window that stays, or in
        // the workspace the window stored it into.
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        EXPECT_TRUE(WorkspaceHoldsTheEdit(test.kind));
        EXPECT_EQ(m_app->IsDatabaseModified(), !windowStays);
        EXPECT_TRUE(FileAsBefore());
        return;
    }
    const bool keptInTheWorkspace = test.windowAnswer != kNo;
    if (!ClosesTheDatabase(test.way)) {
        // The window stored into the open workspace; File > Save writes it to the file.
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        EXPECT_EQ(m_app->IsDatabaseModified(), keptInTheWorkspace);
        EXPECT_EQ(WorkspaceHoldsTheEdit(test.kind), keptInTheWorkspace);
        ASSERT_TRUE(m_app->SaveDatabase());
    }
    const bool stored = keptInTheWorkspace && test.databaseAnswer != kNo;
    EXPECT_EQ(FileHoldsTheEdit(test.kind), stored);
    if (!stored) {
        EXPECT_TRUE(FileAsBefore());
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, TavrinUnstoredEditsClose, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tavrin_unstored_edits_close_end_to_end_test
