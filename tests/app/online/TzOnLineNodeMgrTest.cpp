// The "On-Line Drives" node and the VexaA drive node over a scanned drive: the tree,
// the wizard offer, removal, the page nodes by firmware, jogging and the velocity panel.

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"

#include <QApplication>

namespace tz_on_line_node_mgr_test {
namespace {

using namespace tztest;

// The workspace is built over the on-line root of the base fixture, which is complete by then
// because a base is constructed before the members. It is also destroyed first.
struct OnLineTree : OnLineFixture {
    WorkspaceDouble workspace{OnLine()};

    // Refresh starts the scan and RunScan carries it through to its end. The cast gives null when
    // no node appeared or it is of another type, so callers check the result before using it.
    VexaANodeMgr* ScanDrive()
    {
        OnLine().Refresh();
        RunScan();
        return dynamic_cast<VexaANodeMgr*>(workspace.DriveNode());
    }
};

// Lists the direct children only, in tree order; pages nested deeper don't count.
std::vector<std::string> Children(TzNodeMgr& node)
{
    std::vector<std::string> names;
    for (int i = 0; i < node.GetNode()->childCount(); ++i)
        names.push_back(node.GetNode()->child(i)->text(0).toStdString());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(OnLineTree, AScannedDriveGetsItsNodeAndTheWizardOffer)
{
    VexaANodeMgr* node = ScanDrive();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(workspace.DriveItems(), std::vector<std::string>{"Drive"});
    EXPECT_EQ(workspace.offers,
              std::vector<std::string>{"Connected to VexaA Drive: \"Drive\" on node 1.\nWould you like to run a wizard "
                                       "to help you configure this drive?"});
    EXPECT_EQ(Children(*node).size(), 19u) << "firmware 526: every page";
    // Compares pointers: the first row of the property page is the drive's own name attribute, not
    // a copy with the same text.
    EXPECT_EQ(node->GetProperties()->GetProperties().front(), node->GetObject()->GetName());
    EXPECT_EQ(node->GetProperties()->GetGroups().size(), 12u);
    EXPECT_EQ(node->GetStatuses()->GetProperties().size(), 6u);

    // The drive goes silent; after Cancel it leaves the workspace, and a rescan finds it.
    drive.SetSilent(-1);
    // The answer has to be waiting before the read, since the failing Refresh is what raises the
    // box. That read only queues the drive; the removal comes with the next idle step. Clearing
    // the boxes in between leaves just the removal text to compare.
    boxes.Answer(platform::MsgAnswer::kCancel);
    static_cast<VexaADrive*>(node->GetObject())->Attr("Drive Address").Refresh(true);
    boxes.Clear();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Removing drive Drive from workspace..."});
    EXPECT_TRUE(workspace.DriveItems().empty());
    // The drive has to answer again before the second scan, or that scan would find an empty line.
    drive.SetSilent(0);
    ScanDrive();
    EXPECT_EQ(workspace.DriveItems(), std::vector<std::string>{"Drive"});
}

TEST_F(OnLineTree, PageNodesAndPropertyGroupsFollowTheFirmware)
{
    // Firmware is major * 256 + minor, so 526 is 2.14, 521 is 2.9, 522 is 2.10, 275 is 1.19 and
    // 258 is 1.2. The pair 521 and 522 marks the step at which the Fully Closed System page
    // appears. From 512, which is 2.0, there is one property group more.
    struct Case {
        unsigned firmware;
        std::vector<std::pair<std::string, bool>> children;
        bool sto;
    } cases[] = {
        {275, {{"Tuningless", false}, {"Vibration Suppression", false}, {"Linear Motor Setup", false}, {"Bode Plot", true}}, false},
        {258, {{"Bode Plot", false}, {"Fully Closed System", false}}, false},
        {521, {{"Tuningless", true}, {"Fully Closed System", false}}, true},
        {522, {{"Fully Closed System", true}}, true},
    };
    for (const Case& c : cases) {
        // The drive is made without a scan and given its version as text. That must happen before
        // SetupNode, which picks the pages and groups by it.
        std::unique_ptr<VexaADrive> offLine(factory.Make());
        offLine->Attr("VexaA Current Firmware Version").SetInternalAsString(std::to_string(c.firmware));
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Drive")});
        auto* node = new VexaANodeMgr(offLine.get(), item, &workspace.tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        const std::vector<std::string> names = Children(*node);
        for (const auto& [name, shown] : c.children)
            EXPECT_EQ(Has(names, name), shown) << c.firmware << " " << name;
        bool sto = false;
        for (const auto& group : node->GetProperties()->GetGroups())
            for (TzAttribute* attribute : group->GetProperties())
                sto = sto || attribute->GetName() == "STO Circuit Verification Mode";
        EXPECT_EQ(sto, c.sto) << c.firmware;
        EXPECT_EQ(node->GetProperties()->GetGroups().size(), c.firmware >= 512 ? 12u : 11u) << c.firmware;
        // The order of the teardown matters: the node cleans up while its item and drive still
        // exist, the item is made to forget the node, and only then are both deleted. The drive
        // goes last, when the unique_ptr leaves the loop body. Deleting the item also takes it out
        // of the tree, so the next case starts with an empty one.
        node->Cleanup();
        TzWorkspaceView::SetNodeMgr(item, nullptr);
        delete node;
        delete item;
    }
}

TEST_F(OnLineTree, JoggingAndTheVelocityControlPanel)
{
    VexaANodeMgr* node = ScanDrive();
    ASSERT_NE(node, nullptr);
    drive.AddAcknowledged("JOG+");
    drive.AddAcknowledged("JOG-");
    drive.AddAcknowledged("JOG0");
    drive.AddAcknowledged("SVROF");

    // A disabled drive is not jogged.
    sim.ClearLog();
    // The second argument tells press from release: 0 starts the jog and 1 ends it, as the enabled
    // case below shows. With the drive disabled neither may send anything, not even the JOG0 of a
    // release.
    node->DoCommand2(VexaANodeMgr::kJogForward, 0);
    node->DoCommand2(VexaANodeMgr::kJogForward, 1);
    EXPECT_TRUE(SentOf({"JOG", "SVR"}).empty());

    // This status reply is what makes the device count as enabled, and the assertion confirms it
    // before the jog is tried.
    drive.SetValue("STE", " P00100READY0");
    ASSERT_TRUE(node->GetObject()->GetDevice()->IsEnabled());
    node->ShowVelocityControlPanel();
    CSizableChildFrame* panel = node->GetVelocityPanelFrame();
    ASSERT_NE(panel, nullptr);
    sim.ClearLog();
    node->DoCommand2(VexaANodeMgr::kJogForward, 0);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), std::vector<std::string>{"JOG+"});
    node->DoCommand2(VexaANodeMgr::kJogForward, 1);
    EXPECT_EQ(SentOf({"JOG", "SVR"}), (std::vector<std::string>{"JOG+", "JOG0"}));

    // The log is cleared before the second call, so the final comparison also shows that showing
    // an open panel again sends no JOG or SVR command. Closing it sends JOG0 before SVROF, so the
    // jog is ended first.
    sim.ClearLog();
    node->ShowVelocityControlPanel();
    EXPECT_EQ(node->GetVelocityPanelFrame(), panel) << "one panel per node";
    panel->close();
    EXPECT_EQ(SentOf({"JOG", "SVR"}), (std::vector<std::string>{"JOG0", "SVROF"}));
}

}  // namespace
}  // namespace tz_on_line_node_mgr_test
