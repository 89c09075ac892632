// Tavrin as a user has it on an X11 display, with a new database holding a drive of each
// of the thirteen Insert kinds: the "Motor Model" cell of each motor page clicked once and
// typed into, then double-clicked and typed into, as one types into a list to find an
// entry; then the scope channel cells of the VexaA and Brenn oscilloscope windows; and, on
// line (the window a drive on line opens), the file selection cell of an encoder's program
// window. The program lives through every key, no motor, channel or file changes, nothing
// is written to the drive, and File > Exit ends the program as it ends it untouched.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/VexaScopeWindowNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/app/shell/GridTestSupport.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

#include <string>
#include <vector>

namespace tavrin_cells_with_a_button_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kValue = TzAttributeRow::kValueCol;

class TavrinCellsWithAButton : public TavrinWithDatabase {
protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    TavrinCellsWithAButton() : TavrinWithDatabase(1000) {}

    // The first row of the grid of that kind that is in sight (its group opened), or null.
    template <typename Row>
    static Row* FirstRow(TzPropertiesGrid& grid)
    {
        for (TzGridRow* candidate : grid.GetRows())
            if (auto* row = dynamic_cast<Row*>(candidate); row && row->GetAttribute())
                if (OpenRow(grid, row->GetAttribute()->GetName()))
                    return row;
        return nullptr;
    }

    // One click on the row's value cell and the letters, then a double-click and the
    // letters, each followed by Escape: the page lives and the attribute keeps its value.
    void TypeIntoCell(TzPropertiesGrid& grid, TzAttributeRow& row, const std::string& where)
    {
        SCOPED_TRACE(where + ": " + row.GetAttribute()->GetName());
        GridPerson person(grid);
        const std::string before = row.GetAttribute()->GetAsString();
        for (const bool twice : {false, true}) {
            if (twice)
                person.DoubleClick(row.GetRow(), kValue);
            else
                person.Click(row.GetRow(), kValue);
            for (const char letter : std::string("OR"))
                person.Type(letter);
            ASSERT_TRUE(person.Alive()) << "the page closed";
            EXPECT_EQ(row.GetAttribute()->GetAsString(), before) << (twice ? "double-clicked" : "clicked once");
            person.Key(Qt::Key_Escape);
            ASSERT_TRUE(person.Alive());
        }
        EXPECT_EQ(row.GetAttribute()->GetAsString(), before);
    }

    // The node's page opened by its default action, in front; its grid or null.
    static TzPropertiesGrid* OpenPage(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        return node ? OpenPageInFront(*node) : nullptr;
    }

    // The frame of a window, maximized in front of the others.
    static void ToFront(QWidget* inside)
    {
        QMdiSubWindow* frame = nullptr;
        for (QWidget* up = inside; up && !frame; up = up->parentWidget())
            frame = qobject_cast<QMdiSubWindow*>(up);
        if (!frame)
            return;
        frame->showMaximized();
        frame->mdiArea()->setActiveSubWindow(frame);
        QTest::qWait(200);
    }

    AnsweredBoxes m_boxes;
};

TEST_F(TavrinCellsWithAButton, KeysTypedIntoMotorChannelAndFileCellsOfEveryKindLeaveTheirValues)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StartWithNewDatabase();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
    GridPerson::Activate(m_app->GetMainFrame());
    std::vector<QTreeWidgetItem*> drives;
    for (const std::string& entry : kInsertEntries) {
        drives.push_back(Insert(entry));
        ASSERT_NE(drives.back(), nullptr) << entry;
    }

    // Every motor page that has the row.
    int motorModels = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        TzPropertiesGrid* grid = OpenPage(Child(drives[i], "Motor"));
        ASSERT_NE(grid, nullptr) << kInsertEntries[i];
        if (auto* row = FirstRow<TzMotorChoiceRow>(*grid)) {
            ++motorModels;
            TypeIntoCell(*grid, *row, kInsertEntries[i] + " Motor");
        }
        ASSERT_TRUE(m_app->GetMainFrame()->isVisible());
    }
    EXPECT_GE(motorModels, 9);

    // The oscilloscope windows' channel cells, of a VexaA and a Brenn.
    for (const std::string& entry : {std::string("Insert VexaA"), std::string("Insert Brenn")}) {
        QTreeWidgetItem* drive = drives[static_cast<std::size_t>(
            std::find(kInsertEntries.begin(), kInsertEntries.end(), entry) - kInsertEntries.begin())];
        QTreeWidgetItem* item = Child(drive, "Oscilloscope");
        auto* node = item ? dynamic_cast<VexaScopeWindowNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
        ASSERT_NE(node, nullptr) << entry;
        ASSERT_TRUE(ChooseInContextMenu(*Tree(), item, [](const QAction& a) { return a.data().toUInt() == 32782; }))
            << entry;
        ASSERT_NE(node->GetScopeView(), nullptr) << entry;
        TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
        ToFront(grid);
        auto* channel = FirstRow<TzKestChannelRow>(*grid);
        ASSERT_NE(channel, nullptr) << entry;
        TypeIntoCell(*grid, *channel, entry + " Oscilloscope");
    }

    // File > Exit, the new database not kept: the program ends.
    m_boxes.Clear();
    m_boxes.AnswerNext(platform::MsgAnswer::kNo);
    QAction* exit = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_app->GetMainFrame()->isVisible(); }))
        << ::testing::PrintToString(m_boxes.Texts());
}

// The file cell of the encoder's program window, which a drive on line offers in the blob
// mode: a simulated VexaA of model 1301 on the serial line.
TEST_F(TavrinCellsWithAButton, KeysTypedIntoTheEncodersFileCellLeaveItsFile)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_drive.SetValue("SET702", "1301");
    m_drive.AnswerEveryRead("0");
    // "-Blob": the program offers the encoders' programming.
    TzObject* drive = StartWithOneDrive({"Tavrin", "-Blob"});
    ASSERT_NE(drive, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
    GridPerson::Activate(m_app->GetMainFrame());
    QTreeWidgetItem* encoders = Child(OnLineItemOf(*m_app, drive), "Encoders");
    ASSERT_NE(encoders, nullptr);
    // The node's "Program Encoder..." command (the menu of a Vexa drive's Encoders node does
    // not list it).
    Tree()->setCurrentItem(encoders);
    ASSERT_NE(Tree()->PrepareContextMenu(encoders), nullptr);
    ASSERT_TRUE(Tree()->RouteCommand(32941));
    auto* node = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(encoders));
    ASSERT_NE(node, nullptr);
    int window = -1;
    ASSERT_TRUE(node->FindIcon(feedback_node::kProgramWindow, window));
    ASSERT_NE(node->GetPropsView(window), nullptr);
    TzPropertiesGrid* program = node->GetPropsView(window)->GetParamGrid();
    ASSERT_GT(RowOf(*program, "Tef File"), 0);
    ToFront(program);
    auto* file = FirstRow<TzFileSelectionRow>(*program);
    ASSERT_NE(file, nullptr);
    m_sim.ClearLog();
    TypeIntoCell(*program, *file, "VexaA 1301 Program Encoder");
    for (const std::string& command : CommandsOf(m_sim))
        EXPECT_TRUE(command.rfind("CHP", 0) != 0 && command.rfind("XHP", 0) != 0) << "a key wrote " << command;

    QAction* exit = m_app->GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_app->GetMainFrame()->isVisible(); }))
        << ::testing::PrintToString(m_boxes.Texts());
}

} // namespace
} // namespace tavrin_cells_with_a_button_end_to_end_test
