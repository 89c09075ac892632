// Tavrin as a user starts it, with a Pramo drive found by the serial line's scan that runs a
// linear motor (maximum speed 2.00 m/s), its user factors 2.5 (velocity) and 2 (acceleration)
// with the labels "Vu" and "Au": in each unit system picked in the drive's window, the drive's
// velocity limit (1500 mm/s) and acceleration (a 10 ms ramp) show in that system's figures and
// unit texts, and a preset velocity typed on the "Preset" page goes to the drive as the drive
// value of what was typed. The drive copied into a saved ".tdb" and opened again shows the
// same figures.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavrin_pramo_linear_units_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kUnitsCol = 7;

// What one unit system shows and sends.
struct Figures {
    const char* units;
    const char* velocity;      // "Manual Velocity Limit", 1500 mm/s
    const char* velocityUnits;
    const char* accel;         // "Acceleration", 10000 (a 10 ms ramp)
    const char* accelUnits;
    const char* typed;         // into "Preset Velocity 1"
    const char* sent;          // the drive value of what was typed
};
const Figures kFigures[] = {
    {"User", "0.60", "Vu", "100.000", "Au", "0.50", "1250"},
    {"Metric", "1.500", "m/s", "200.000", "m/s^2", "0.500", "500"},
    {"English", "59.055", "in/s", "7874.016", "in/s^2", "39.370", "1000"},
};

class TavrinPramoLinearUnits : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET702", "0");
        SetSerialDriveValues(m_drive, "1.30.0", "200");
        m_drive.SetValue("SET901", "1");        // a linear motor
        m_drive.SetValue("SET918", "512");      // of 2.00 m/s
        m_drive.SetValue("SET212", "1500");     // "Manual Velocity Limit"
        m_drive.SetValue("SET202", "10");       // "Acceleration Time" 10 ms
        m_drive.SetValue("SET954", "40200000"); // "Velocity Scale" 2.5, as the drive sends a float
        m_drive.SetValue("SET955", "Vu");
        m_drive.SetValue("SET956", "40000000"); // "Acceleration Scale" 2.0
        m_drive.SetValue("SET957", "Au");
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanPramo", "1");
        SetUserValue(TzScanInfo::kSection, "PramoNodeTo", "1");
        // A help set in the install folder, for the grids' tips pane.
        for (const char* file : {"Tips_EN/Logo.htm", "Tips_EN/Context.map"}) {
            std::filesystem::create_directories(std::filesystem::path(m_install.File(file)).parent_path());
            std::ofstream(m_install.File(file)) << "<p>help</p>";
        }
    }

    // The item's properties grid, opened from its menu; null when none opened.
    TzPropertiesGrid* Grid(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        if (!node || !OpenProperties(*m_app->GetWorkspaceView(), item) || !node->GetPropsView())
            return nullptr;
        return node->GetPropsView()->GetParamGrid();
    }
    // The named row's value and unit texts.
    static std::vector<std::string> Shown(TzPropertiesGrid& grid, const std::string& name)
    {
        const int row = RowOf(grid, name);
        if (row <= 0)
            return {"no row " + name};
        return {grid.GetDisplayText(row, TzAttributeRow::kValueCol), grid.GetValueRowCol(row, kUnitsCol)};
    }
    // The unit system picked in the drive's window; the drive's velocity and acceleration
    // then show its figures.
    void ExpectFigures(QTreeWidgetItem* driveItem, const Figures& figures)
    {
        TzPropertiesGrid* grid = Grid(driveItem);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(ChooseIn(*grid, "Displayed Units", figures.units));
        EXPECT_EQ(Shown(*grid, "Manual Velocity Limit"), (std::vector<std::string>{figures.velocity, figures.velocityUnits}));
        EXPECT_EQ(Shown(*grid, "Acceleration"), (std::vector<std::string>{figures.accel, figures.accelUnits}));
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinPramoLinearUnits, EachUnitSystemShowsAndSendsTheLinearFiguresAndTheSavedFileShowsThemAgain)
{
    auto* drive = dynamic_cast<PramoDrive*>(StartWithOneDrive());
    ASSERT_NE(drive, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    QTreeWidgetItem* presetItem = Child(Child(driveItem, "Mode Configuration"), "Preset");
    ASSERT_NE(presetItem, nullptr);

    for (const Figures& figures : kFigures) {
        SCOPED_TRACE(figures.units);
        ExpectFigures(driveItem, figures);
        TzPropertiesGrid* presets = Grid(presetItem);
        ASSERT_NE(presets, nullptr);
        m_sim.ClearLog();
        ASSERT_TRUE(TypeInto(*presets, "Preset Velocity 1", figures.typed, "Preset Velocity 2"));
        EXPECT_EQ(SentWith("CHP205"), std::vector<std::string>{std::string("CHP205") + figures.sent})
            << ::testing::PrintToString(CommandsOf(m_sim));
        EXPECT_EQ(m_drive.Value("SET205"), figures.sent);
        EXPECT_EQ(Shown(*presets, "Preset Velocity 1"), (std::vector<std::string>{figures.typed, figures.velocityUnits}));
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    // Copied into a saved file, opened again: the same figures, the preset as the drive held
    // it (1000 mm/s).
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    ASSERT_NE(CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "pramo.tdb", true), nullptr);
    QTreeWidgetItem* storedItem = m_app->GetOffLineItem()->child(0);
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedPresets = Child(Child(storedItem, "Mode Configuration"), "Preset");
    ASSERT_NE(storedPresets, nullptr);
    const std::vector<std::string> preset[] = {{"0.40", "Vu"}, {"1.000", "m/s"}, {"39.370", "in/s"}};
    for (std::size_t k = 0; k < std::size(kFigures); ++k) {
        SCOPED_TRACE(std::string("stored ") + kFigures[k].units);
        ExpectFigures(storedItem, kFigures[k]);
        TzPropertiesGrid* presets = Grid(storedPresets);
        ASSERT_NE(presets, nullptr);
        EXPECT_EQ(Shown(*presets, "Preset Velocity 1"), preset[k]);
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

}  // namespace
}  // namespace tavrin_pramo_linear_units_end_to_end_test
