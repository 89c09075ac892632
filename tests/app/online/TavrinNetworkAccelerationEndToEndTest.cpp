// Tavrin as a user has it, with each drive of the network line (VexaN, VexaNB, VexaNV,
// VexaND): the drive's "Acceleration" and "Deceleration" are the drive's rates, shown in the
// drive's acceleration units with the analog line's defaults and limits on the drive's page
// (in its "Acceleration Limits" group) and on "Group 2 : Velocity". Off line a new drive
// shows 416.67 Revs/s^2, in English units too, and in User units the rate times the user
// factor with the acceleration label; on line the drive's 41667 shows as 416.67, a typed
// 500 is written as 50000, nothing is written by the scan, the limit switch writes the
// no-limit value and back, and the copy saved into a ".tdb" and opened again keeps the rate.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/app/shell/GridTestSupport.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <ostream>
#include <string>
#include <vector>

namespace tavrin_network_acceleration_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kUnitsCol = 7;
constexpr int kDefaultCol = 8;
constexpr int kMinCol = 9;

struct Family {
    const char* name;
    const char* insertEntry; // the database node's menu entry that inserts one
    const char* modelCode;   // what the simulated drive answers to "SET702"
    const char* version;
    const char* edition;     // a command-line word, or null
    int classId;
};

const Family kFamilies[] = {
    {"VexaN", "Insert VexaN", "305", "2.05", nullptr, VexaNDrive::kClassId},
    {"VexaNB", "Insert VexaN_L", "1305", "2.10", nullptr, VexaNBDrive::kClassId},
    {"VexaNV", "Insert VexaN_V", "307", "1.00", nullptr, VexaNVDrive::kClassId},
    // The HBR edition takes a VexaND firmware 0.90 for major version 1.
    {"VexaND", "Insert VexaN_D", "515", "0.90", "-HBR", VexaNDDrive::kClassId},
};

// What a person reads in the row of a named attribute: value, units, default.
struct Cells {
    std::string value;
    std::string units;
    std::string byDefault;
    bool operator==(const Cells&) const = default;
};
void PrintTo(const Cells& cells, std::ostream* out)
{
    *out << '{' << cells.value << ", " << cells.units << ", " << cells.byDefault << '}';
}

Cells CellsOf(TzPropertiesGrid& grid, const std::string& name)
{
    const int row = RowOf(grid, name);
    EXPECT_GT(row, 0) << name;
    if (row <= 0)
        return {};
    return {grid.GetValueRowCol(row, TzAttributeRow::kValueCol), grid.GetValueRowCol(row, kUnitsCol),
            grid.GetValueRowCol(row, kDefaultCol)};
}

class TavrinNetworkAcceleration : public TavrinWithDatabase {
protected:
    // The properties grid of the node of that item, opened as a double-click opens it.
    static TzPropertiesGrid* OpenGrid(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!node)
            return nullptr;
        node->DoDefaultAction();
        return node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
    }
    static QTreeWidgetItem* VelocityGroup(QTreeWidgetItem* driveItem)
    {
        return Child(Child(driveItem, "Group"), "Group 2 : Velocity");
    }
    // The drive's page with its "Acceleration Limits" group opened.
    static TzPropertiesGrid* OpenRootPage(QTreeWidgetItem* driveItem)
    {
        TzPropertiesGrid* grid = OpenGrid(driveItem);
        if (grid) {
            EXPECT_TRUE(OpenRow(*grid, "Acceleration"));
        }
        return grid;
    }

    std::string m_saveAs;
    DialogDriver m_answers{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// A new drive of each family in a new database: its page's "Acceleration Limits" group and
// its velocity group show the rates in Revs/s^2 with the analog line's default and lower
// limit; English leaves rotary rates in Revs/s^2; User shows them times the user factor with
// the acceleration label.
TEST_F(TavrinNetworkAcceleration, OffLineEveryNetworkDriveShowsItsRatesInItsAccelerationUnits)
{
    StartWithNewDatabase();
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        QTreeWidgetItem* driveItem = Insert(family.insertEntry);
        ASSERT_NE(driveItem, nullptr);
        auto* drive = dynamic_cast<VexaNetworkDrive*>(TzWorkspaceView::NodeMgrOf(driveItem)->GetObject());
        ASSERT_NE(drive, nullptr);
        ASSERT_EQ(drive->GetClass(), family.classId);

        TzPropertiesGrid* root = OpenRootPage(driveItem);
        ASSERT_NE(root, nullptr);
        const Cells metric{"416.67", "Revs/s^2", "416.67"};
        for (const char* rate : {"Acceleration", "Deceleration"}) {
            EXPECT_EQ(CellsOf(*root, rate), metric) << rate;
            EXPECT_TRUE(RowShown(*root, rate)) << rate;
        }
        EXPECT_EQ(root->GetValueRowCol(RowOf(*root, "Acceleration"), kMinCol), "0.01") << "drive units 1";
        EXPECT_EQ(root->GetDisplayText(RowOf(*root, "Acceleration Limits"), TzAttributeRow::kValueCol), "Active");
        EXPECT_EQ(RowOf(*root, "Acceleration Time"), -1) << "the drive parameter stands behind the rate";
        EXPECT_EQ(RowOf(*root, "Deceleration Time"), -1);

        TzPropertiesGrid* velocity = OpenGrid(VelocityGroup(driveItem));
        ASSERT_NE(velocity, nullptr);
        EXPECT_EQ(CellsOf(*velocity, "Acceleration"), metric);
        EXPECT_EQ(CellsOf(*velocity, "Deceleration"), metric);
        // A rate typed on the group page is the drive's parameter in drive units.
        ASSERT_TRUE(TypeInto(*velocity, "Acceleration", "500", "Deceleration"));
        EXPECT_EQ(drive->Attr("Acceleration Time").GetInternalAsString(), "50000");
        EXPECT_EQ(CellsOf(*root, "Acceleration").value, "500.00") << "the drive's page shows it too";

        // Rotary rates stay in Revs/s^2 in English units.
        ASSERT_TRUE(ChooseIn(*root, "Displayed Units", "English"));
        EXPECT_EQ(CellsOf(*root, "Acceleration"), (Cells{"500.00", "Revs/s^2", "416.67"}));
        EXPECT_EQ(CellsOf(*velocity, "Deceleration"), (Cells{"416.67", "Revs/s^2", "416.67"}));

        // User units: the rate times the user factor, with the acceleration label.
        ASSERT_TRUE(ChooseIn(*root, "Displayed Units", "User"));
        ASSERT_TRUE(OpenRow(*root, "Acceleration Scaling Data"));
        ASSERT_TRUE(TypeInto(*root, "Acceleration Scaling Data", "0.5", "Acceleration Scaling Label"));
        EXPECT_EQ(CellsOf(*root, "Acceleration").value, "250.00");
        EXPECT_EQ(CellsOf(*root, "Acceleration").units, "Revs/s/s");
        EXPECT_EQ(CellsOf(*velocity, "Acceleration").value, "250.00");
        EXPECT_EQ(CellsOf(*root, "Acceleration Scaling Data").units, "Revs/s^2 per User Units");
        EXPECT_EQ(drive->Attr("Acceleration Time").GetInternalAsString(), "50000") << "only the view changed";
    }
}

// On line, each family: the drive's 41667 is 416.67 on its page and its velocity group, the
// scan writes neither rate, a 500 typed on the group page is written as 50000 and shown on
// both pages, "Acceleration Limits" switched off writes the no-limit value to both and on
// again the rates, and the drive copied into a saved ".tdb" and opened again keeps them.
class TavrinNetworkAccelerationOnLine : public TavrinNetworkAcceleration,
                                        public ::testing::WithParamInterface<Family> {};

TEST_P(TavrinNetworkAccelerationOnLine, TheDrivesRateIsShownInItsUnitsAndATypedRateIsWrittenInDriveUnits)
{
    const Family& family = GetParam();
    SetVexaNetworkValues(m_drive, family.modelCode, family.version);
    std::vector<std::string> arguments{"Tavrin"};
    if (family.edition)
        arguments.push_back(family.edition);
    TzObject* found = StartWithOneDrive(arguments);
    auto* drive = dynamic_cast<VexaNetworkDrive*>(found);
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetClass(), family.classId);
    EXPECT_TRUE(SentWith("CHP206").empty() && SentWith("CHP207").empty()) << "the scan writes no rate";

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    TzPropertiesGrid* root = OpenRootPage(driveItem);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(CellsOf(*root, "Acceleration"), (Cells{"416.67", "Revs/s^2", "416.67"}));
    EXPECT_EQ(CellsOf(*root, "Deceleration"), (Cells{"416.67", "Revs/s^2", "416.67"}));
    TzPropertiesGrid* velocity = OpenGrid(VelocityGroup(driveItem));
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(CellsOf(*velocity, "Acceleration").value, "416.67");
    EXPECT_EQ(CellsOf(*velocity, "Deceleration").value, "416.67");
    EXPECT_TRUE(SentWith("CHP20").empty()) << "opening the pages writes nothing";

    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*velocity, "Acceleration", "500", "Deceleration"));
    EXPECT_EQ(SentWith("CHP206"), std::vector<std::string>{"CHP20650000"});
    EXPECT_TRUE(SentWith("CHP207").empty());
    EXPECT_EQ(m_drive.Value("SET206"), "50000");
    EXPECT_EQ(CellsOf(*velocity, "Acceleration").value, "500.00");
    EXPECT_EQ(CellsOf(*root, "Acceleration").value, "500.00");

    // The switch off: both parameters at the no-limit value, the rates out of sight; on
    // again: the rates go back to the drive.
    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(*root, "Acceleration Limits", "Inactive"));
    EXPECT_EQ(SentWith("CHP206"), std::vector<std::string>{"CHP2062147483647"});
    EXPECT_EQ(SentWith("CHP207"), std::vector<std::string>{"CHP2072147483647"});
    EXPECT_FALSE(RowShown(*root, "Acceleration"));
    EXPECT_FALSE(RowShown(*root, "Deceleration"));
    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(*root, "Acceleration Limits", "Active"));
    EXPECT_EQ(SentWith("CHP206"), std::vector<std::string>{"CHP20650000"});
    EXPECT_EQ(SentWith("CHP207"), std::vector<std::string>{"CHP20741667"});
    EXPECT_TRUE(RowShown(*root, "Acceleration"));

    // Copied into a new database, saved and opened again: the stored drive keeps the rate.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaNetworkDrive*>(CopySaveAndReopen(
        *driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, m_saveAs, std::string(family.name) + ".tdb", false));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Attr("Acceleration").GetAsString(), "500.00");
    EXPECT_EQ(stored->Attr("Deceleration").GetAsString(), "416.67");
    EXPECT_EQ(stored->Attr("Acceleration Time").GetInternalAsString(), "50000");
}

INSTANTIATE_TEST_SUITE_P(EveryNetworkFamily, TavrinNetworkAccelerationOnLine, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_network_acceleration_end_to_end_test
