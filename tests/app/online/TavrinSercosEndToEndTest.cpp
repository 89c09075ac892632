// Tavrin with a simulated Fenn drive on the line: "Sercos Activation..." of the drive's node
// refuses while the drive is enabled; otherwise, after the OK/Cancel question, it resets
// the drive as a SERCOS drive (the reset service), waits, takes the drive off the tree and
// scans again; a drive with the SERCOS option is reset as a non-SERCOS drive after writing
// its switch. Cancel sends nothing and a refused frame leaves the drive in place. The
// drive nodes, the SERCOS node among them, enable "Upgrade Firmware..." on line. Every window
// the Fenn drive's nodes open closes by its own Close button, and the program runs on.

#include "app/online/TzOnLine.h"
#include "app/shell/TzSercosSwitch.h"
#include "drives/models/QueuedCommand.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzSercosDriveNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/FennProgramFixture.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/WindowCloseSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin_sercos_end_to_end_test {
namespace {

using namespace tztest;

constexpr const char* kActivateQuestion =
    "This will close all windows associated with the drive and reset the drive as a SERCOS drive. OK to continue?";
constexpr const char* kDeactivateQuestion = "This will reset the drive as a NON-SERCOS drive. The drive enable\ninput "
                                            "should be deactivated before proceeding. OK to continue?";

class TavrinSercos : public FennProgram {
protected:
    void SetUp() override
    {
        FennProgram::SetUp();
        TzDrive::SetWait([this](int ms) { m_waits.push_back(ms); });
        m_drive.SetValue("0BA0", "00000000"); // the enable input off
    }
    void TearDown() override
    {
        TzDrive::SetWait({});
        FennProgram::TearDown();
    }
    // The drive's node, as the scan attached it.
    TzNodeMgr* ScanNode()
    {
        std::string message;
        TzDrive* drive = ScanFenn(message);
        EXPECT_NE(drive, nullptr) << message;
        QTreeWidgetItem* item = drive ? OnLineItemOf(*m_app, drive) : nullptr;
        return item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
    }
    // The node's command (its context menu's entry), the main window's work after it done.
    void Choose(TzNodeMgr& node, unsigned command)
    {
        m_app->GetWorkspaceView()->setCurrentItem(node.GetNode());
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(command));
        queued_command::RunPosted();
    }
    // The requests after the scan: the reset service "06A1" and the write of the switch.
    std::vector<std::string> Switching() const
    {
        std::vector<std::string> picked;
        for (const std::string& request : m_drive.Requests())
            if (request.rfind("06A", 0) == 0 || request.rfind("104", 0) == 0)
                picked.push_back(request);
        return picked;
    }
    std::vector<int> m_waits;
};

TEST_F(TavrinSercos, ActivationResetsTheDriveAsASercosDriveAndScansAgain)
{
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(dynamic_cast<TzDriveNodeMgr*>(node), nullptr);
    TzCmdUI state;
    ASSERT_TRUE(node->OnCmdMsg(TzDriveNodeMgr::kSercosActivation, &state));
    EXPECT_TRUE(state.enabled);
    m_drive.ClearRequests();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    Choose(*node, TzDriveNodeMgr::kSercosActivation);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kActivateQuestion});
    EXPECT_EQ(Switching(), std::vector<std::string>{"06A1"});
    EXPECT_EQ(m_waits, std::vector<int>{sercos_switch::kRestartMs});
    EXPECT_TRUE(m_app->GetOnLine().GetChildren().empty()) << "the drive left the tree";
    EXPECT_EQ(m_app->GetOnLineNodeMgr()->GetNode()->childCount(), 0);
}

TEST_F(TavrinSercos, AnEnabledDriveIsRefusedAndCancelSendsNothing)
{
    m_drive.SetValue("0BA0", "80000000");
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(node, nullptr);
    m_drive.ClearRequests();
    m_messages.Clear();
    Choose(*node, TzDriveNodeMgr::kSercosActivation);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Can't activate SERCOS while drive is enabled"});
    EXPECT_EQ(Switching(), std::vector<std::string>{});
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u);

    m_drive.SetValue("0BA0", "00000000");
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    Choose(*node, TzDriveNodeMgr::kSercosActivation);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kActivateQuestion});
    EXPECT_EQ(Switching(), std::vector<std::string>{});
    EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 1u);
    EXPECT_TRUE(m_waits.empty());
}

TEST_F(TavrinSercos, DeactivationWritesTheSwitchResetsTheDriveAndScansAgain)
{
    m_drive.SetValue("0000", "00000021"); // product type: indexing, SERCOS
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(dynamic_cast<TzSercosDriveNodeMgr*>(node), nullptr);
    // The node's own commands: firmware upgrade and deactivation, on line.
    for (const unsigned command : {unsigned{TzSercosDriveNodeMgr::kUpgradeFirmware},
                                   unsigned{TzSercosDriveNodeMgr::kDeactivateSercos}}) {
        TzCmdUI state;
        ASSERT_TRUE(node->OnCmdMsg(command, &state));
        EXPECT_TRUE(state.enabled) << command;
    }
    m_drive.ClearRequests();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    Choose(*node, TzSercosDriveNodeMgr::kDeactivateSercos);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kDeactivateQuestion});
    EXPECT_EQ(Switching(), (std::vector<std::string>{"104301", "06A1"}));
    EXPECT_EQ(m_waits, std::vector<int>{sercos_switch::kRestartMs});
    EXPECT_TRUE(m_app->GetOnLine().GetChildren().empty());
}

TEST_F(TavrinSercos, ARefusedResetIsShownAndTheDriveStays)
{
    m_drive.SetValue("0000", "00000021");
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(node, nullptr);
    m_drive.RefuseRequests("06A", 5);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    Choose(*node, TzSercosDriveNodeMgr::kDeactivateSercos);
    ASSERT_EQ(m_messages.Texts().size(), 2u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_messages.Texts().front(), kDeactivateQuestion);
    EXPECT_FALSE(m_messages.Texts().back().empty());
    EXPECT_TRUE(m_waits.empty());
    EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << "the drive stays";
    m_drive.RefuseRequests("", 0);
}

TEST_F(TavrinSercos, TheFennDriveNodeEnablesUpgradeFirmwareOnLine)
{
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(node, nullptr);
    TzCmdUI state;
    ASSERT_TRUE(node->OnCmdMsg(TzDriveNodeMgr::kUpgradeFirmware, &state));
    EXPECT_TRUE(state.enabled);
}

TEST_F(TavrinSercos, EveryWindowOfTheFennDriveClosesByItsButtonOnly)
{
    TzNodeMgr* node = ScanNode();
    ASSERT_NE(node, nullptr);
    OpenEveryNode(*m_app->GetWorkspaceView(), node->GetNode(), m_sim);
    ExpectPropertiesAndScopeWindowsAmong(CloseEachWindowByItsButton(*m_app->GetMainFrame(), m_messages));
}

}  // namespace
}  // namespace tavrin_sercos_end_to_end_test
