// Tavrin as a user starts it, with axis 1 of a simulated Ostrel drive on the port the
// settings name: the axis's "Travex" node, opened from its registered menu, writes 700
// typed for "Plx 1st Velocity" as "CHP135700"; its "Pallet Offset Setup" row opens the
// window of the 3618 pallet rows, which reads the monitor and the 600 pallets at once; a
// second opening only brings the window forward, one after closing reads again; pallet 7
// edited in the grid and downloaded goes out in its "EWR007%" frame, with the main window
// enabled again afterwards. The axis copied into a saved ".tdb" and opened again keeps the
// velocity but no pallet value, and off line the window's commands say so.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/OstrelTravexNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

namespace tavrin_pallet_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kYes = 6;
constexpr unsigned kProperties = 32782;

class TavrinPallet : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }
    // The grid row of that attribute; -1 when there is none.
    static int RowOfAttribute(TzPropertiesGrid& grid, const TzAttribute* attribute)
    {
        for (TzGridRow* candidate : grid.GetRows())
            if (auto* row = dynamic_cast<TzAttributeRow*>(candidate); row && row->GetAttribute() == attribute)
                return row->GetRow();
        return -1;
    }
    static int AttributeRows(TzPropertiesGrid& grid)
    {
        int rows = 0;
        for (TzGridRow* candidate : grid.GetRows())
            rows += dynamic_cast<TzAttributeRow*>(candidate) != nullptr;
        return rows;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinPallet, APalletEditedInTheWindowIsDownloadedAndTheVelocityIsSaved)
{
    SetLinearDriveValues(m_drive, "600", "1.18");
    m_drive.AnswerEveryRead("0000");
    m_drive.SetValue("SET135", "600");
    m_drive.SetValue("ERD*", "1&2&3&4&5&6&7&8&9&10&11&12&13&14&15&16&17&18");
    for (int n = 1; n <= 600; ++n) {
        char read[16];
        std::snprintf(read, sizeof read, "ERD%03d*", n);
        m_drive.SetValue(read, std::to_string(n) + "&0&0&0&0&0");
    }
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    auto& module = dynamic_cast<TzPalletModule&>(*drive->GetPage(VexaNetworkDrive::Page::Travex));

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* moduleItem = Child(driveItem, "Travex");
    auto* node = dynamic_cast<OstrelTravexNodeMgr*>(TzWorkspaceView::NodeMgrOf(moduleItem));
    ASSERT_NE(node, nullptr);

    // The properties view from the node's registered menu.
    EXPECT_EQ(ContextMenuIds(moduleItem), std::vector<unsigned>{kProperties});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(kProperties));
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(RowOf(*grid, "Pallet Alarm Enable"), 0);
    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*grid, "Plx 1st Velocity", "700", "Plx 1st Acceleration time"));
    EXPECT_EQ(SentWith("CHP135"), std::vector<std::string>{"CHP135700"});

    // "Pallet Offset Setup" opens the window and reads the table at once.
    m_sim.ClearLog();
    node->DoCommand(pallet_node::kPalletOffsetSetup);
    TzPropertiesView* window = node->PalletWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetStatusGrid(), nullptr) << "no status pane";
    TzPropertiesGrid* pallets = window->GetParamGrid();
    ASSERT_NE(pallets, nullptr);
    EXPECT_EQ(AttributeRows(*pallets), 3618);
    std::vector<std::string> reads = SentWith("ERD");
    ASSERT_EQ(reads.size(), 601u);
    EXPECT_EQ(reads.front(), "ERD*");
    EXPECT_EQ(reads.back(), "ERD600*");
    EXPECT_EQ(module.GetPalletRecord(6).Field(0).GetValue(), 7);
    EXPECT_EQ(module.Monitor().Value(2, 5).GetValue(), 18);
    ASSERT_NE(m_app->GetMainFrame(), nullptr);
    EXPECT_TRUE(m_app->GetMainFrame()->isEnabled()) << "enabled again after the upload";

    // Opened again while open: the same window, nothing read.
    m_sim.ClearLog();
    node->DoCommand(pallet_node::kPalletOffsetSetup);
    EXPECT_EQ(node->PalletWindow(), window);
    EXPECT_TRUE(SentWith("ERD").empty());

    // Pallet 7 edited in the grid and downloaded.
    TravexPalletRecord& seventh = module.GetPalletRecord(6);
    ASSERT_TRUE(TypeIntoRow(*pallets, RowOfAttribute(*pallets, &seventh.Field(0)), "12"));
    ASSERT_TRUE(TypeIntoRow(*pallets, RowOfAttribute(*pallets, &seventh.Field(2)), "-35"));
    ASSERT_TRUE(TypeIntoRow(*pallets, RowOfAttribute(*pallets, &seventh.Field(3)), "40"));
    EXPECT_EQ(seventh.Field(2).GetValue(), -35);
    EXPECT_TRUE(SentWith("CHP").empty()) << "a pallet value is not a stored parameter";
    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(kYes);
    node->DoCommand(pallet_node::kDownload);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{pallet_node::kDownloadQuestion});
    EXPECT_EQ(SentWith("EWR").size(), 600u);
    EXPECT_EQ(SentWith("EWR007%"), std::vector<std::string>{"EWR007%12&0&-35&40&0&0"});
    EXPECT_EQ(m_drive.Value("ERD007*"), "12&0&-35&40&0&0");
    EXPECT_TRUE(m_app->GetMainFrame()->isEnabled()) << "enabled again after the download";

    // Closed, then opened anew: a new grid, read again.
    ASSERT_NE(window->GetParentFrame(), nullptr);
    ASSERT_TRUE(window->GetParentFrame()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(node->PalletWindow(), nullptr);
    m_sim.ClearLog();
    node->DoCommand(pallet_node::kPalletOffsetSetup);
    ASSERT_NE(node->PalletWindow(), nullptr);
    EXPECT_EQ(SentWith("ERD").size(), 601u);
    EXPECT_EQ(module.GetPalletRecord(6).Field(3).GetValue(), 40) << "read back as the drive holds it";

    // Copied into a saved ".tdb" and opened again: the velocity is kept, the pallets are not.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<OstrelDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, m_saveAs, "Pallets.tdb", false));
    ASSERT_NE(stored, nullptr);
    auto& storedModule = dynamic_cast<TzPalletModule&>(*stored->GetPage(VexaNetworkDrive::Page::Travex));
    EXPECT_GT(storedModule.GetInstance(), 0) << "attached to its stored row";
    TzAttribute& velocity = storedModule.Attr("Plx 1st Velocity");
    velocity.Refresh(false);
    EXPECT_EQ(velocity.GetAsString(), "700");
    EXPECT_EQ(storedModule.GetPalletRecord(6).Field(0).GetValue(), 0) << "pallet values live in the program only";

    // Off line: the window opens and both reads say the drive is off line; its commands refuse.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<OstrelTravexNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Travex")));
    ASSERT_NE(storedNode, nullptr);
    m_messages.Clear();
    storedNode->DoCommand(pallet_node::kPalletOffsetSetup);
    EXPECT_NE(storedNode->PalletWindow(), nullptr);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>(2, "The drive is off-line."));
    m_messages.Clear();
    storedNode->DoCommand(pallet_node::kWriteRamToFlash);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"The Drive is Offline."});
}

}  // namespace
}  // namespace tavrin_pallet_end_to_end_test
