// Tavrin as a user starts it, with a simulated VexaA drive on the port the settings name:
// the drive's "Group" folder lists its six group pages; on "Group 2 : Velocity" a preset
// velocity typed into the grid is written to the drive as parameter 2.11 and shown by the
// "Preset" page, a value out of range is refused with its range message and nothing is
// sent, and the drive copied into a saved ".tdb" and opened again has its group pages and
// the value.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/params/VexaAGroupMode.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

namespace tavrin_group_mode_end_to_end_test {
namespace {

using namespace tztest;

class TavrinGroupMode : public TavrinProgram {
protected:
    // Types `text` into the value cell of the row and moves to the next row; whether the
    // grid let the cell go (a refused value keeps it).
    static bool Type(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        if (!grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        grid.SetControlText(text);
        return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
    }
    std::vector<std::string> Writes(const std::string& prefix) const
    {
        std::vector<std::string> writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                writes.push_back(command);
        return writes;
    }
    static TzPropertiesGrid* OpenGrid(TzNodeMgr& node)
    {
        node.DoDefaultAction();
        return node.GetPropsView() ? node.GetPropsView()->GetParamGrid() : nullptr;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinGroupMode, APresetVelocityEditedOnTheVelocityGroupReachesTheDriveThePresetPageAndTheSavedFile)
{
    m_drive.SetValue("SET211", "300");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetClass(), VexaADrive::kClassId);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "Group");
    ASSERT_NE(folderItem, nullptr);
    ASSERT_NE(dynamic_cast<VexaAGroupModeNodeMgr*>(TzWorkspaceView::NodeMgrOf(folderItem)), nullptr);
    ASSERT_EQ(folderItem->childCount(), 6);
    QTreeWidgetItem* velocityItem = Child(folderItem, "Group 2 : Velocity");
    auto* velocity = dynamic_cast<VexaAGroup2NodeMgr*>(TzWorkspaceView::NodeMgrOf(velocityItem));
    ASSERT_NE(velocity, nullptr);

    // The group's registered menu: "Properties...".
    m_app->GetWorkspaceView()->setCurrentItem(velocityItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(velocityItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, std::vector<unsigned>{32782});

    TzPropertiesGrid* grid = OpenGrid(*velocity);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    const int row = RowOf(*grid, "Preset Velocity 3");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "300");

    m_sim.ClearLog();
    ASSERT_TRUE(Type(*grid, row, "1234"));
    EXPECT_EQ(Writes("CHP211"), std::vector<std::string>{"CHP2111234"});
    EXPECT_EQ(m_drive.Value("SET211"), "1234");

    // Beyond the bound: refused with its range message and nothing sent.
    m_messages.Clear();
    m_sim.ClearLog();
    EXPECT_FALSE(Type(*grid, row, "7000"));
    EXPECT_TRUE(Writes("CHP").empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Preset Velocity 3: Value cannot be more than 6000"});
    grid->CancelEditing();
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "1234");

    if (const char* shot = std::getenv("TAVRIN_GROUP_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // The "Preset" page shows the same value.
    auto* presetNode = TzWorkspaceView::NodeMgrOf(Child(Child(driveItem, "Mode Configuration"), "Preset"));
    ASSERT_NE(presetNode, nullptr);
    TzPropertiesGrid* presetGrid = OpenGrid(*presetNode);
    ASSERT_NE(presetGrid, nullptr);
    const int presetRow = RowOf(*presetGrid, "Preset Velocity 3");
    ASSERT_GT(presetRow, 0);
    EXPECT_EQ(presetGrid->GetValueRowCol(presetRow, TzAttributeRow::kValueCol), "1234");

    // Copied into a new off-line database, saved and opened again: the group pages are there
    // and show the value.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Groups.tdb", true));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedFolder = Child(storedItem, "Group");
    ASSERT_NE(storedFolder, nullptr);
    ASSERT_EQ(storedFolder->childCount(), 6);
    auto* storedVelocity =
        dynamic_cast<VexaAGroup2NodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedFolder, "Group 2 : Velocity")));
    ASSERT_NE(storedVelocity, nullptr);
    EXPECT_GT(storedVelocity->GetObject()->GetInstance(), 0) << "the group is attached to its stored row";
    TzPropertiesGrid* storedGrid = OpenGrid(*storedVelocity);
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "Preset Velocity 3");
    ASSERT_GT(storedRow, 0);
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "1234");
}

// The network drives whose velocity group lists parameter 2.17 by itself (its value is one
// field of a composite the drive keeps hidden).
struct NetworkFamily {
    const char* name;
    void (*values)(SimAsciiDrive&);
};

void PrintTo(const NetworkFamily& family, std::ostream* out)
{
    *out << family.name;
}

const NetworkFamily kVelocityLimitFamilies[] = {
    {"VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }},
};

class TavrinVelocityLimitRow : public TavrinGroupMode, public ::testing::WithParamInterface<NetworkFamily> {};

TEST_P(TavrinVelocityLimitRow, TheVelocityGroupShowsAndReportsTheVelocityLimitMode)
{
    GetParam().values(m_drive);
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* velocityItem = nullptr;
    for (int i = 0; i < driveItem->childCount() && !velocityItem; ++i)
        velocityItem = Child(driveItem->child(i), "Group 2 : Velocity");
    ASSERT_NE(velocityItem, nullptr);
    TzNodeMgr* velocity = TzWorkspaceView::NodeMgrOf(velocityItem);
    TzPropertiesGrid* grid = OpenGrid(*velocity);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(RowShown(*grid, "Velocity Limit Mode"));
    EXPECT_FALSE(RowShown(*grid, "Velocity Limit Mode Setting"));
    const int row = RowOf(*grid, "Velocity Limit Mode");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "Disabled");
    std::string report;
    velocity->Report(report);
    // Its line: the name and the value the drive holds.
    std::istringstream lines(report);
    bool reported = false;
    for (std::string line; std::getline(lines, line);)
        reported = reported || (line.find("Velocity Limit Mode") != std::string::npos &&
                                line.find("Disabled") != std::string::npos);
    EXPECT_TRUE(reported) << report;
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinVelocityLimitRow, ::testing::ValuesIn(kVelocityLimitFamilies),
                         [](const ::testing::TestParamInfo<NetworkFamily>& info) {
                             return std::string(info.param.name);
                         });

// "Drive Modbus Report" of a VexaT drive, chosen in the drive node's context menu: each
// register's line gives the value the drive holds.
class TavrinModbusReport : public TavrinGroupMode {
protected:
    // The report's lines of the register that starts with `prefix` ("    1:" for register 1).
    std::vector<std::string> ReportLines(const std::string& prefix)
    {
        if (!StartWithOneDrive())
            return {"no drive"};
        QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        auto* node = dynamic_cast<VexaANodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
        if (!node || !ChooseInContextMenu(*m_app->GetWorkspaceView(), driveItem, [](const QAction& action) {
                return action.text() == QStringLiteral("Drive Modbus Report");
            }))
            return {"no report"};
        m_report = node->GetReportText();
        std::istringstream lines(m_report);
        std::vector<std::string> found;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        }
        return found;
    }
    std::string m_report;
};

struct HeldValue {
    const char* what;
    const char* key;    // the drive's parameter
    const char* held;   // its answer
    const char* line;   // the report's one line of its register
};

void PrintTo(const HeldValue& value, std::ostream* out)
{
    *out << value.what;
}

const HeldValue kHeldValues[] = {
    // A choice: the value of the option, not its place in the list ("Preset Velocity/None" is
    // the fourth option and the drive keeps it as 7).
    {"OperationModeOfPlaceThree", "SET000", "7", "    0:0007"},
    {"OperationModeOfPlaceTen", "SET000", "12", "    0:000C"},
    // The motor's commutation: its options stand for 1 to 3.
    {"CommutationOfPlaceOne", "SET925", "2", "  933:0002"},
    {"CommutationOfPlaceTwo", "SET925", "3", "  933:0003"},
    // The motor model: the code the drive holds, one of the motor list or not.
    {"UnlistedMotor", "SET001", "0000", "    1:00000000"},
    {"ListedMotor", "SET001", "589824", "    1:00090000"},
    // Whole numbers in four or eight digits by the register's size.
    {"DriveAddress", "SET007", "5", "    8:0005"},
    {"AccelerationTime", "SET206", "41667", "  206:0000A2C3"},
};

class TavrinModbusHeldValue : public TavrinModbusReport, public ::testing::WithParamInterface<HeldValue> {};

TEST_P(TavrinModbusHeldValue, TheReportShowsTheValueTheDriveHolds)
{
    const HeldValue& value = GetParam();
    m_drive.SetValue("SET702", "312");
    m_drive.SetValue(value.key, value.held);
    const std::string line = value.line;
    EXPECT_EQ(ReportLines(line.substr(0, line.find(':') + 1)), std::vector<std::string>{line}) << m_report;
    EXPECT_EQ(m_drive.Value(value.key), value.held);
}

INSTANTIATE_TEST_SUITE_P(VexaT, TavrinModbusHeldValue, ::testing::ValuesIn(kHeldValues),
                         [](const ::testing::TestParamInfo<HeldValue>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavrin_group_mode_end_to_end_test
