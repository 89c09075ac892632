// Tavrin as a user starts it, with a simulated VexaAB drive on the port the settings name:
// the drive's "Tuning" node offers its registered menu and opens its gains; choosing
// "Position Error Disable" for the I gain mode in the grid writes it to the drive and
// shows the disable threshold (in sight from the start) in the position units; the drive
// copied into a saved ".tdb" and opened again has its tuning page and node. A VexaN drive's "Tuningless" view resets the notch
// filters after its question and its "Tuning" view writes the I gain mode. A Brenn drive
// found by the serial line's scan has its own tuning node, whose grid writes a typed gain
// to the drive and into the saved file.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABTuningless.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNTuningless.h"
#include "framework/views/TzCommandRow.h"
#include "platform/MessageBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAction>
#include <QScrollBar>
#include <QDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <filesystem>

namespace tavrin_tuning_end_to_end_test {
namespace {

using namespace tztest;

// Each test follows a change made on a tuning page from the grid to the drive and into a saved
// file that is opened again. The fixture seeds the simulated drive, a scan creates the drive
// object, its tree item leads to the page's node, and the node opens the grid where the edit is
// made. Drive values must be set before the scan that reads them, the command log cleared before
// the edit it is to prove, and the save path set before the copy command, because the dialog
// driver reads it when the dialog opens.
class TavrinTuning : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        // A VexaAB drive; the tuning page's composites as the drive holds them.
        for (const auto& [command, value] : {std::pair{"SET702", "1301"}, std::pair{"SET003", "0700"},
                                             std::pair{"SET104", "0"}, std::pair{"SET406", "1"}})
            m_drive.SetValue(command, value);
    }

    // The value of a page's property of that name as its storage holds it ("" when the
    // page has none): a stored page reads its values on the first refresh.
    static std::string PropertyText(TzObject* page, const std::string& name)
    {
        // Callers pass the result of a getter straight in; a missing page then ends in a failed
        // comparison and not in a crash.
        if (!page)
            return {};
        // The first property with the name decides; later ones of the same name are not looked at.
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == name) {
                attribute->Refresh(false);
                return attribute->GetAsString();
            }
        return {};
    }

    // Captured through the fixture and not copied into the lambda, so each dialog sees the path as
    // it is at that moment. Declared before the driver, it is also destroyed after it.
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// The chosen mode is checked at each hop: the frame to the drive, the copied page, the reopened
// page and the reopened grid. The first check that fails tells where the value was lost.
TEST_F(TavrinTuning, TheIGainModeChosenOnTheTuningNodeReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    // The scan needs running events to advance, and the drive is not looked for until it has
    // finished.
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    // This must stop the test on failure, because front() of an empty list is undefined.
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    // The cast alone accepts any VexaADrive; the class number narrows it to the VexaAB kind.
    ASSERT_EQ(drive->GetClass(), -900);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* tuningItem = Child(driveItem, "Tuning");
    ASSERT_NE(tuningItem, nullptr);
    auto* tuningNode = dynamic_cast<VexaABTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem));
    ASSERT_NE(tuningNode, nullptr);

    // The node's registered menu: "Properties..." and the page's commands.
    m_app->GetWorkspaceView()->setCurrentItem(tuningItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(tuningItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    // Walks the popup's own entries in order. Separators carry no command, and leaving them in
    // would put zeros among the ids.
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 42802, 42806, 42807, 42808, 42809}));

    // The view is asked for only after the default action, which opens the node's grid.
    tuningNode->DoDefaultAction();
    ASSERT_NE(tuningNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = tuningNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);

    // Open at the first row and column. The drive holds the mode a new page has ("Always
    // On"), which leaves the threshold in sight as the page made it.
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(PropertyText(drive->GetTuning(), "Velocity Regulator I Gain Mode"), "Always On");
    EXPECT_TRUE(RowShown(*grid, "Velocity Regulator I Gain Disable Threshold"));
    // Found before the mode changes and used again afterwards, so the change must leave this row
    // where it is.
    const int thresholdRow = RowOf(*grid, "Velocity Regulator I Gain Disable Threshold");
    constexpr int kUnitsCol = 7;

    const int modeRow = RowOf(*grid, "Velocity Regulator I Gain Mode");
    ASSERT_GT(modeRow, 0);
    // Drops the traffic of the scan and of opening the grid, so a matching frame can come only
    // from what follows.
    m_sim.ClearLog();
    // The cell has to be current before editing starts, and the combo box is fetched only once
    // editing has begun.
    ASSERT_TRUE(grid->SetCurrentCell(modeRow, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    const int choice = combo->findText(QStringLiteral("Position Error Disable"));
    ASSERT_GE(choice, 0);
    combo->setCurrentIndex(choice);
    // Qt emits activated only for a choice made by the user. setCurrentIndex alone would change
    // the shown entry without this signal, so the test sends it itself.
    emit combo->activated(choice);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    // The whole frame is looked for among any others sent meanwhile. "CHP1043" is parameter 104
    // with the value 3, where the drive started at 0.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP1043"), sent.end()) << ::testing::PrintToString(sent);
    std::string positionUnits;
    // The expected units come from the status row "Follower Position" and not from a fixed text,
    // so the check compares two parts of the same page.
    for (TzAttribute* status : drive->GetTuning()->GetStatus())
        if (status->GetName() == "Follower Position")
            positionUnits = status->GetUnits();
    // An empty text would make the wait below succeed on a blank units cell.
    ASSERT_FALSE(positionUnits.empty());
    // The units are not expected straight after the choice: events run until the cell shows them,
    // with a longer limit than the default.
    EXPECT_TRUE(RunEventsUntil([&] { return grid->GetValueRowCol(thresholdRow, kUnitsCol) == positionUnits; }, 30000))
        << "shown with the position units";
    EXPECT_TRUE(RowShown(*grid, "Velocity Regulator I Gain Disable Threshold"));

    // An optional picture for a person to look at; without the variable the block is skipped and
    // no check depends on it.
    if (const char* shot = std::getenv("TAVRIN_TUNING_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        // The condition is never true, so events run for the full time and the resized window is
        // painted before it is grabbed.
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // Copied into a new off-line database, saved and opened again.
    m_saveAs = m_install.File("Tuning.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    // Checked before the database is closed, so that a save that failed is reported here with its
    // messages and not as a failure to open.
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    // The off-line folder already holds the copy before the file is opened again. Checking it here
    // separates an error in copying from one in storing.
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    auto* copied = dynamic_cast<VexaADrive*>(m_app->GetOffLineRoot()->GetChildren().front());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(PropertyText(copied->GetTuning(), "Velocity Regulator I Gain Mode"), "Position Error Disable");
    // The copy is closed first, so the drive found afterwards comes from the file. From here on
    // the folder and the drive are fetched anew and "copied" is no longer used.
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    // Both the type and the class number are checked, since a page of another kind could also
    // carry a property with the expected name and value.
    auto* storedTuning = dynamic_cast<VexaABTuning*>(stored->GetTuning());
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(storedTuning->GetClass(), -888);
    EXPECT_EQ(PropertyText(storedTuning, "Velocity Regulator I Gain Mode"), "Position Error Disable");
    // The item is found by the stored drive's name and class, not by its position in the tree.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<VexaABTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuning")));
    ASSERT_NE(storedNode, nullptr);
    // The reopened node's grid shows the stored choice and the threshold row with it.
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(storedGrid, nullptr);
    const int storedModeRow = RowOf(*storedGrid, "Velocity Regulator I Gain Mode");
    ASSERT_GT(storedModeRow, 0);
    // A choice cell holds the index of its combo entry.
    EXPECT_EQ(storedGrid->GetValueRowCol(storedModeRow, TzAttributeRow::kValueCol), std::to_string(choice));
    EXPECT_TRUE(RowShown(*storedGrid, "Velocity Regulator I Gain Disable Threshold"));
}

// Unlike the mode, which is picked from a list, this value is typed and scaled: the drive holds
// tenths of what the grid shows.
TEST_F(TavrinTuning, TheTargetPositionTypedOnTheTuninglessNodeReachesTheDriveAndTheSavedFile)
{
    m_drive.SetValue("SET123", "0000");
    // Added to the fixture's values before the program starts. "30" must appear in the grid as
    // "3.0".
    m_drive.SetValue("SET533", "30");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Tuningless");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaABTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // "Properties..." of the node's registered menu opens its grid.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    // The entry is searched for by its command, so that its enabled state can be checked before
    // the command is routed; routing the number alone would skip that check.
    QAction* properties = nullptr;
    for (QAction* action : popup->actions())
        if (!action->isSeparator() && action->data().toUInt() == 32782)
            properties = action;
    ASSERT_NE(properties, nullptr);
    ASSERT_TRUE(properties->isEnabled());
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(properties->data().toUInt()));
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

    // In gain tuning the tuningless gain is locked; the target position takes a typed value.
    const int gainRow = RowOf(*grid, "Tuningless Gain");
    ASSERT_GT(gainRow, 0);
    EXPECT_FALSE(drive->GetTuningless()->GetProperties().empty());
    const int row = RowOf(*grid, "Target Position");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "3.0");
    m_sim.ClearLog();
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    // This only fills the open editor; the value is not yet expected at the drive.
    grid->SetControlText("5.5");
    // Leaving the cell ends the edit and sends the value, so the log is read only after this step.
    // The locked gain row is enough as a target, because nothing is typed there.
    ASSERT_TRUE(grid->SetCurrentCell(gainRow, TzAttributeRow::kValueCol));
    const std::vector<std::string> sent = CommandsOf(m_sim);
    // The typed 5.5 goes out as 55 tenths: "CHP53355" is parameter 533 followed by 55.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP53355"), sent.end()) << ::testing::PrintToString(sent);

    // Skipped unless the variable is set; its name differs from that of the tuning picture, so one
    // run can write both.
    if (const char* shot = std::getenv("TAVRIN_TUNINGLESS_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    m_saveAs = m_install.File("Tuningless.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedPage = dynamic_cast<VexaABTuningless*>(stored->GetTuningless());
    ASSERT_NE(storedPage, nullptr);
    // The stored property gives the value as shown, "5.5", and not the 55 that went to the drive.
    EXPECT_EQ(PropertyText(storedPage, "Target Position"), "5.5");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<VexaABTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuningless")));
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "Target Position");
    ASSERT_GT(storedRow, 0);
    // A typed value is held in the cell as its text, where a choice cell would hold an index.
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "5.5");
}

// The drive is absent at start-up and joins through a scan of one node, so the test needs two sets
// of drive values and must keep them apart in time.
TEST_F(TavrinTuning, AGainTypedInTheTuningViewOfAScannedBrennDriveReachesTheDriveAndTheSavedFile)
{
    m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    // The start-up scan has to be over before the drive changes its answers below, or it could
    // meet the new drive itself.
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));

    // The drive at node 1 answers as a Brenn drive of the serial line.
    SetSerialDriveValues(m_drive, "1.39.5");
    // Replaces the "0" used during start-up. Placed after the serial values, it holds whatever
    // they contain for this parameter.
    m_drive.SetValue("SET702", "200");
    // Starts as null, so a scan that attaches nothing fails the cast below, and the message then
    // tells why.
    TzObject* attached = nullptr;
    std::string message;
    online.ScanNode(1, attached, message, 4);
    ASSERT_NE(dynamic_cast<BrennDrive*>(attached), nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    // The unchecked cast is sound because the assertion above has already proved the type.
    auto* drive = static_cast<BrennDrive*>(attached);

    // The item is looked up by its drive object, as the drive was attached after start-up and its
    // place in the tree is not assumed.
    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    QTreeWidgetItem* tuningItem = Child(driveItem, "Tuning");
    auto* tuningNode = dynamic_cast<BrennTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem));
    ASSERT_NE(tuningNode, nullptr);

    // Its registered menu: "Properties..." and the page's commands under "Commands".
    m_app->GetWorkspaceView()->setCurrentItem(tuningItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(tuningItem);
    ASSERT_NE(popup, nullptr);
    // The full list is compared, so an added, missing or reordered command fails, including those
    // in the submenu.
    EXPECT_EQ(MenuIds(popup), (std::vector<unsigned>{32782, 42512, 42518, 42519, 42520, 42521}));

    tuningNode->DoDefaultAction();
    ASSERT_NE(tuningNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = tuningNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    // "P" is in the main velocity gains, which open collapsed.
    ASSERT_TRUE(OpenRow(*grid, "P"));
    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*grid, "P", "75", "System Gain"));
    const std::vector<std::string> sent = CommandsOf(m_sim);
    // "CHP10275" is parameter 102 followed by the typed 75, which goes out unscaled.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP10275"), sent.end()) << ::testing::PrintToString(sent);

    m_saveAs = m_install.File("Brenn.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<BrennDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    // The page is fetched from the drive's children by its class number, then cast to make sure of
    // its type.
    auto* storedTuning = dynamic_cast<BrennTuning*>(stored->GetChild(BrennTuning::kClassId));
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(PropertyText(storedTuning, "P"), "75");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<BrennTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuning"))), nullptr);
}

// The same program with a VexaN drive of firmware 2.10 (522) on the line.
class TavrinTuningVexaN : public TavrinTuning {
protected:
    // Builds on the VexaAB values and then replaces "SET702", so the scan creates a VexaNDrive.
    // All of this happens before a test starts the application.
    void SetUp() override
    {
        TavrinTuning::SetUp();
        // Every other read answers 0; the composites as the drive holds them.
        m_drive.AnswerEveryRead("0");
        // The version text decides the page layout: "2.10" is firmware 522, that is 2 x 256 + 10.
        // "SET104" is again "0", so the mode picked later is a real change.
        const std::pair<const char*, const char*> values[] = {
            {"SET702", "305"},  {"VER", "2.10"},    {"SET951", "Line N"}, {"STE", " P00000READY0"},
            {"SET003", "0701"}, {"SET005", "0100"}, {"SET002", "0000"},   {"SET006", "0000"},
            {"SET009", "0000"}, {"SET011", "0000"}, {"SET032", "0000"},   {"SET123", "0000"},
            {"SET127", "0000"}, {"SET217", "0000"}, {"SET224", "0000"},   {"SET231", "0000"},
            {"SET300", "0000"}, {"SET321", "A000"}, {"SET341", "0000"},   {"SET422", "1100"},
            {"SET428", "0000"}, {"SET438", "0111"}, {"SET439", "0000"},   {"SET510", "0000"},
            {"SET536", "0000"}, {"SET104", "0"},    {"SET406", "1"},      {"SET221", "500"},
            {"SET222", "200"},  {"SET223", "2"},
        };
        for (const auto& [command, value] : values)
            m_drive.SetValue(command, value);
        // Lets the drive report done for this command, which the notch filter reset sends as
        // "TAT08".
        m_drive.AddUntilDone("TAT");
    }

    // Opens the node's grid through "Properties..." of its registered menu.
    TzPropertiesView* OpenByMenu(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        EXPECT_NE(popup, nullptr);
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded first and the null handled separately.
        if (!popup)
            return nullptr;
        for (QAction* action : popup->actions())
            if (!action->isSeparator() && action->data().toUInt() == 32782 && action->isEnabled()) {
                // A command that is not handled is recorded as a failure without stopping here;
                // the caller then has to check the view for null.
                EXPECT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
                TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
                return node ? node->GetPropsView() : nullptr;
            }
        ADD_FAILURE() << "no Properties... entry";
        return nullptr;
    }
    // Finds the button by its command and not by its caption or row. The first match is pressed,
    // and false tells the caller that the grid has no such button.
    static bool Click(TzPropertiesView& view, unsigned command)
    {
        // Rows of other types also occur in the list; the cast passes over them.
        for (TzGridRow* row : view.GetServicesGrid()->GetRows())
            if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == command) {
                // Calls the row's handler directly, so neither a mouse event nor a visible window
                // is needed.
                button->OnClickedButton(1);
                return true;
            }
        return false;
    }
};

// Two pages of one drive are used in turn, with the log cleared before each action so that the
// frames of the first cannot satisfy the check of the second.
TEST_F(TavrinTuningVexaN, TheTuninglessViewResetsTheNotchFiltersAndTheTuningViewWritesTheIGainMode)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);

    // "Tuningless": the newest layout, then "Notch Filter Reset" answered Yes.
    QTreeWidgetItem* tuninglessItem = Child(driveItem, "Tuningless");
    ASSERT_NE(tuninglessItem, nullptr);
    ASSERT_NE(dynamic_cast<VexaNTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuninglessItem)), nullptr);
    TzPropertiesView* view = OpenByMenu(tuninglessItem);
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    // The row serves as a sign that the version was read: it must be present for 522.
    EXPECT_GT(RowOf(*grid, "Tuningless Fine Gain"), 0) << "the layout of firmware 522";
    m_sim.ClearLog();
    m_messages.Clear();
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    m_messages.Answer(platform::MsgAnswer::kYes);
    ASSERT_TRUE(Click(*view, 42562));
    // Comparing the whole list also shows that the click asked nothing else.
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Caution! Do you want to Reset the Notch Filter parameters?"});
    const std::vector<std::string> reset = CommandsOf(m_sim);
    EXPECT_NE(std::find(reset.begin(), reset.end(), "TAT08"), reset.end()) << ::testing::PrintToString(reset);

    // "Tuning": "Position Error Disable" picked for the I gain mode.
    QTreeWidgetItem* tuningItem = Child(driveItem, "Tuning");
    ASSERT_NE(tuningItem, nullptr);
    ASSERT_NE(dynamic_cast<VexaNTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem)), nullptr);
    TzPropertiesView* tuningView = OpenByMenu(tuningItem);
    ASSERT_NE(tuningView, nullptr);
    TzPropertiesGrid* tuningGrid = tuningView->GetParamGrid();
    ASSERT_NE(tuningGrid, nullptr);
    const int modeRow = RowOf(*tuningGrid, "Velocity Regulator I Gain Mode");
    ASSERT_GT(modeRow, 0);
    // Removes the frames of the notch filter reset and of opening this second grid.
    m_sim.ClearLog();
    ASSERT_TRUE(tuningGrid->SetCurrentCell(modeRow, TzAttributeRow::kValueCol));
    ASSERT_TRUE(tuningGrid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(tuningGrid->GetControl());
    ASSERT_NE(combo, nullptr);
    const int choice = combo->findText(QStringLiteral("Position Error Disable"));
    ASSERT_GE(choice, 0);
    combo->setCurrentIndex(choice);
    // Sent by hand as a user's choice would send it; changing the index does not emit it.
    emit combo->activated(choice);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    // The same parameter and value as on a VexaAB drive: 104 goes from 0 to 3.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP1043"), sent.end()) << ::testing::PrintToString(sent);

    // The picture shows the tuningless grid opened first, not the tuning grid that was edited
    // last.
    if (const char* shot = std::getenv("TAVRIN_VEXAN_TUNINGLESS_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // Copied into a saved ".tdb" and opened again: the pages and nodes come back.
    m_saveAs = m_install.File("Line N.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    // A network drive's node has its own constant for this command, so the one of VexaANodeMgr is
    // not used here.
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaNetworkNodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaNDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    // Pages of this drive are fetched by kind through one getter; the cast then checks that the
    // file brought back the VexaN type.
    auto* storedTuning = dynamic_cast<VexaNTuning*>(stored->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(PropertyText(storedTuning, "Velocity Regulator I Gain Mode"), "Position Error Disable");
    // Only the presence and type of this page are checked, since the reset left no typed value to
    // compare.
    EXPECT_NE(dynamic_cast<VexaNTuningless*>(stored->GetPage(VexaNetworkDrive::Page::Tuningless)), nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<VexaNTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuningless"))),
              nullptr);
}

}  // namespace
}  // namespace tavrin_tuning_end_to_end_test
