// The tree nodes of a Fenn drive: the page nodes, groups and command rows of both drive
// types and of the SERCOS node, the menus, the control panel a connected drive opens in
// its host control mode, and the pastes it refuses.

#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/FennNodeTables.h"
#include "drives/models/FennParameters.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorNodeMgrFenn.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzKestDevice.h"
#include "drives/models/TzSercosDriveNodeMgr.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzPreset.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"

#include <QMenu>

#include <memory>
#include <vector>

namespace tz_drive_node_mgr_test {
namespace {

using namespace tztest;

// Builds Fenn drives in two ways: off line from a product type alone, or attached to a FennLine
// whose parameters the test sets first. Each drive is put into the workspace's tree through a node
// manager, and the children, rows, groups and menus found there are compared with expected texts.
// The drive must outlive its node, so tests drop the node first and only then detach or release
// the drive. The message boxes are recorded by the workspace as well, and a test that checks the
// whole list clears it just before the step in question.
struct FennNodes : ::testing::Test {
    // The product type is set before Init, so that it already stands when the drive is
    // initialised; the name follows afterwards. The caller owns the result and must keep it alive
    // while a node shows it.
    std::unique_ptr<TzDrive> OffLineDrive(int type, int productType)
    {
        auto drive = std::make_unique<TzDrive>(type);
        drive->SetProductType(productType);
        drive->Init();
        drive->GetName()->SetValue("Axis", TzValueOrigin::Given);
        return drive;
    }
    // Looks at the direct sub-groups only and returns the first match, or null. A nested group
    // takes one call per level, as "Mode Configuration" and then "Preset" below. The pointer
    // belongs to the parent and must not be kept beyond it.
    static const TzPropertyGroup* Group(const TzPropertyGroup& parent, const std::string& name)
    {
        for (const auto& group : parent.GetGroups())
            if (group->GetName() == name)
                return group.get();
        return nullptr;
    }
    // A separator becomes "-", so one expected list fixes the order and the grouping together. A
    // sub-menu contributes just its title; its entries need a second call with that action's own
    // menu.
    static std::vector<std::string> MenuTexts(QMenu* menu)
    {
        std::vector<std::string> texts;
        for (QAction* action : menu->actions())
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return texts;
    }

    // Made anew for each test. As a fixture member it is destroyed after the locals of the test
    // body, so the tree is still there when the drives go.
    LegacyWorkspace workspace;
};

TEST_F(FennNodes, TheDriveNodeShowsItsPagesByDriveTypeAndOption)
{
    auto indexing = OffLineDrive(TzDrive::kIndexingClassId, 0x0000001D);
    auto plain = OffLineDrive(TzDrive::kClassId, 0x0000000E);
    auto* indexingNode = workspace.Show<TzDriveNodeMgr>(indexing.get());
    auto* plainNode = workspace.Show<TzDriveNodeMgr>(plain.get());
    EXPECT_EQ(LegacyWorkspace::Children(*indexingNode),
              (std::vector<std::string>{"Mode Configuration", "Motor", "Tuning", "Encoders", "Digital Inputs",
                                        "Digital Outputs", "Analog Outputs", "Monitor", "Oscilloscope", "Faults",
                                        "DeviceNet", "Service Info"}));
    // Eleven is the list of twelve above less "DeviceNet".
    EXPECT_EQ(LegacyWorkspace::Children(*plainNode).size(), 11u) << "no DeviceNet node without the option";

    // The drive without indexing has no indexing panel, nor its property group.
    EXPECT_EQ(LegacyWorkspace::RowTexts(*indexingNode),
              (std::vector<std::string>{"Velocity Control Panel...", "Current Control Panel...",
                                        "Indexing Control Panel...", "Clear Faults", "Reset Drive",
                                        "Reset EEPROM to Factory Settings"}));
    // Only the absence of the one row is checked here, not the order of the others.
    const std::vector<std::string> plainRows = LegacyWorkspace::RowTexts(*plainNode);
    EXPECT_EQ(std::count(plainRows.begin(), plainRows.end(), "Indexing Control Panel..."), 0);
    // Both drives are off line, yet the panel is enabled for the indexing one. The refusal for the
    // plain drive therefore comes from its type, while the refused reset comes from being off
    // line.
    EXPECT_TRUE(indexingNode->IsCommandEnabled(TzDriveNodeMgr::kIndexingPanel));
    EXPECT_FALSE(plainNode->IsCommandEnabled(TzDriveNodeMgr::kIndexingPanel));
    EXPECT_FALSE(plainNode->IsCommandEnabled(TzDriveNodeMgr::kResetDrive)) << "off line";
    EXPECT_NE(Group(*indexingNode->GetProperties(), "Position Limits"), nullptr);
    EXPECT_EQ(Group(*plainNode->GetProperties(), "Position Limits"), nullptr);
    EXPECT_EQ(indexingNode->GetStatuses()->GetProperties().size(), 10u);

    // Its menu is the table's: the "Commands" sub-menu last.
    QMenu* owner = nullptr;
    // Two pointers are in play: the texts are read from the returned menu, while the delete at the
    // end goes to owner. Deleting a null owner would do nothing.
    QMenu* menu = indexingNode->CreateContextMenu(owner);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTexts(menu),
              (std::vector<std::string>{"Cut", "Copy", "Paste", "Delete", "-", "Drive Report", "Export",
                                        "Copy to Offline and Save", "-", "Upgrade Firmware...", "-", "Properties...",
                                        "Commands"}));
    // The sub-menu has as many entries as the indexing node has command rows, six.
    EXPECT_EQ(MenuTexts(menu->actions().back()->menu()).size(), 6u);
    TzCmdUI state;
    // With a TzCmdUI the call asks for the command's state. The returned true says that the node
    // knows the command, and state.enabled says whether it can be used, so a known command may
    // still be disabled.
    ASSERT_TRUE(indexingNode->OnCmdMsg(TzDriveNodeMgr::kUpgradeFirmware, &state));
    EXPECT_FALSE(state.enabled) << "the firmware upgrade is not part of the program yet";
    // The menu goes before the nodes, while the node that made it still exists.
    delete owner;
    LegacyWorkspace::Drop(indexingNode);
    LegacyWorkspace::Drop(plainNode);
}

TEST_F(FennNodes, TheCurrentSignalsListFifteenInEngineeringModeEightOtherwise)
{
    auto drive = OffLineDrive(TzDrive::kIndexingClassId, 0x0D);
    // Two flags times two tables make four fills, and the count must depend on the flag alone. The
    // counts are unsigned to match size() in the comparison.
    for (const auto& [engineering, count] : {std::pair{true, 15u}, std::pair{false, 8u}}) {
        for (const fenn_node::Group* table : {&fenn_node::DriveMonitorTree(), &fenn_node::SercosMonitorTree()}) {
            // A new tree for each fill, so that a count can't include groups from an earlier
            // round.
            TzPropertyGroup tree;
            fenn_node::Fill(tree, *table, *drive, engineering);
            const TzPropertyGroup* current = Group(tree, "Current Signals");
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->GetProperties().size(), count) << engineering;
        }
    }
    // The drive without indexing has neither the indexing nor the homing group.
    auto plain = OffLineDrive(TzDrive::kClassId, 0x0E);
    TzPropertyGroup tree;
    fenn_node::Fill(tree, fenn_node::DriveMonitorTree(), *plain, false);
    // Group searches one level, so the parent is fetched first. It is asserted because the next
    // lines dereference it.
    const TzPropertyGroup* modes = Group(tree, "Mode Configuration");
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(Group(*modes, "Indexing"), nullptr);
    // The preset group shows the preset page's six select lines and "Define Position".
    const TzPropertyGroup* presets = Group(*modes, "Preset");
    ASSERT_NE(presets, nullptr);
    TzPreset* page = plain->GetOperMode()->GetPreset();
    // Pointers are compared, not names: the group has to show the page's own attribute objects, in
    // the order of the select lines with "Define Position" last. Equal copies would fail.
    std::vector<TzAttribute*> expected;
    for (int n = 0; n < TzPreset::kSelectLines; ++n)
        expected.push_back(&page->GetSelectLine(n));
    expected.push_back(&page->GetDefinePosition());
    EXPECT_EQ(presets->GetProperties(), expected);
}

TEST_F(FennNodes, ADriveFoundInCurrentControlModeShowsItsPanelAndDisablesItWhenClosed)
{
    // The mode is set on the line before the drive is attached and shown, because the node has to
    // find it there. No command is given: the panel must already be open when Show returns.
    FennLine line;
    line.Set(0x610200, 2); // "Host Control Mode": Current Control Panel
    // The second argument is the off-line flag; false makes this a connected device.
    TzKestDevice device(&line, false);
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->Init();
    drive->Attach(&device, 1, 0);
    auto* node = workspace.Show<TzDriveNodeMgr>(drive.get());
    EXPECT_EQ(node->GetPanelMode(), 2);
    ASSERT_NE(node->GetPanelFrame(), nullptr);
    // No name is given to this drive, and the title starts right at the separator.
    EXPECT_EQ(node->GetPanelFrame()->windowTitle().toStdString(), " - Current Control Panel");
    ASSERT_NE(node->GetPanelView()->GetServicesGrid(), nullptr);

    // Boxes and requests from attaching and opening are thrown away, so that what follows comes
    // from the close alone.
    workspace.boxes.Clear();
    line.requests.clear();
    node->GetPanelFrame()->close();
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{"The drive will be software disabled. Click the "
                                                                "enable button on the toolbar to reenable."});
    ASSERT_FALSE(line.requests.empty());
    // The disable has to be the first request of the close. Whatever is sent after it is checked
    // only by its outcome, the mode read back below.
    EXPECT_EQ(line.requests.front().id, fenn::kEnableService);
    // The data are two characters '0', the bytes 0x30 0x30, not a numeric zero.
    EXPECT_EQ(line.requests.front().data, (std::vector<std::uint8_t>{'0', '0'}));
    // Starts at -1 so that a read which leaves the variable untouched can't pass for mode 0. The
    // value is read from the line itself, not from the node.
    std::int32_t mode = -1;
    line.ReadLong(0, 0, 0x610200, mode, 1);
    EXPECT_EQ(mode, 0) << "back in host control mode Normal";
    EXPECT_EQ(node->GetPanelMode(), 0);
    LegacyWorkspace::Drop(node);
    drive->Detach();
}

TEST_F(FennNodes, TheSercosBitGivesTheReducedNodeWithSixPages)
{
    FennLine line;
    // 0x2D is 0x0D with bit 0x20 added, and 0x0D gives the full node elsewhere in these tests. The
    // bit has to be on the line before Attach.
    line.Set(fenn::kProductType, 0x0000002D);
    TzKestDevice device(&line, false);
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->Init();
    drive->Attach(&device, 1, 0);
    // The class id is that of an ordinary indexing drive. The node class is left to make, which
    // sees the drive, whereas Show would name the class itself.
    const TzOnLineNodeMgr::Kind* kind = TzOnLineNodeMgr::KindOf(TzDrive::kIndexingClassId);
    ASSERT_NE(kind, nullptr);
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Axis")});
    TzNodeMgr* node = kind->make(drive.get(), item, &workspace.tree);
    // The manager is tied to its item first and set up afterwards; the children are read only
    // after SetupNode.
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    ASSERT_NE(dynamic_cast<TzSercosDriveNodeMgr*>(node), nullptr);
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 46);
    EXPECT_EQ(LegacyWorkspace::Children(*node),
              (std::vector<std::string>{"Motor", "Digital Inputs", "Monitor", "Oscilloscope", "Faults",
                                        "Service Info"}));
    EXPECT_EQ(LegacyWorkspace::RowTexts(*node),
              (std::vector<std::string>{"Clear Faults", "Reset Drive", "Reset EEPROM to Factory Settings"}));
    // The same menu number as the motor node under a SERCOS drive has in the test of the page
    // nodes.
    EXPECT_EQ(node->GetMenuID(), 301u);
    LegacyWorkspace::Drop(node);
    drive->Detach();
}

TEST_F(FennNodes, OnlyADriveOfTheSameKindSizeAndTypeMayBePasted)
{
    FennLine line;
    line.Set(fenn::kProductType, 0x0200000D);
    line.Set(0x97FFFF, 2); // "Drive Size"
    TzKestDevice device(&line, false);
    auto target = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    target->Init();
    target->Attach(&device, 1, 0);
    auto* node = workspace.Show<TzDriveNodeMgr>(target.get());

    // Each refused drive differs from the accepted one in a single respect, the size code (3
    // against 2) or the class id, so each refusal has one possible cause. The product type is
    // equal in all three.
    auto same = OffLineDrive(TzDrive::kIndexingClassId, 0x0200000D);
    same->GetServiceInfo()->SetDriveSizeCode(2);
    auto otherSize = OffLineDrive(TzDrive::kIndexingClassId, 0x0200000D);
    otherSize->GetServiceInfo()->SetDriveSizeCode(3);
    auto otherType = OffLineDrive(TzDrive::kClassId, 0x0200000D);
    otherType->GetServiceInfo()->SetDriveSizeCode(2);
    EXPECT_TRUE(node->CanAcceptDrive(same.get()));
    EXPECT_FALSE(node->CanAcceptDrive(otherSize.get()));
    EXPECT_FALSE(node->CanAcceptDrive(otherType.get()));
    // Overwrite makes the check itself and does not rely on the caller having asked
    // CanAcceptDrive. The enable input is not set yet, so the size is what refuses.
    EXPECT_FALSE(node->Overwrite(otherSize.get()));

    // While the enable input is active nothing is pasted, and the user is told.
    line.Set(fenn::kInputStatus, static_cast<std::int32_t>(0x80000000u));
    // CanAcceptDrive took this same source above, so the input bit alone makes the difference. The
    // bit is the top one of 32, hence the cast to the line's signed value.
    EXPECT_FALSE(node->Overwrite(same.get()));
    EXPECT_EQ(workspace.boxes.Texts().back(), "Can't perform paste operation while Enable input active.");
    LegacyWorkspace::Drop(node);
    target->Detach();
}

TEST_F(FennNodes, MotorAndEncoderPageNodes)
{
    // One row per kind of drive node: the product type read from the line, and the motor node's
    // rows and menu number that must follow from it.
    struct Case {
        int productType;
        std::vector<std::string> motorRows;
        unsigned motorMenu;
    };
    const Case cases[] = {
        {0x0D, {"Commutation Diagnostics...", "Motor Feedback Diagnostics...", "Motor Marker Diagnostics...",
                "Refresh Data"}, 251},
        {0x2D, {"Refresh Data"}, 301}, // the SERCOS node
    };
    for (const Case& c : cases) {
        // Line, device and drive are made anew in each round. The drive is detached at the end of
        // the round, before the device and the line go out of scope.
        FennLine line;
        line.Set(fenn::kProductType, c.productType);
        TzKestDevice device(&line, false);
        auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
        drive->Init();
        drive->Attach(&device, 1, 0);
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Axis")});
        TzNodeMgr* node = TzOnLineNodeMgr::KindOf(TzDrive::kIndexingClassId)->make(drive.get(), item, &workspace.tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        // Stays null both when no child is called "Motor" and when that child has another manager
        // class, so the single assertion below covers both.
        TzMotorNodeMgrFenn* motor = nullptr;
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->text(0) == QStringLiteral("Motor"))
                motor = dynamic_cast<TzMotorNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(item->child(i)));
        ASSERT_NE(motor, nullptr);
        EXPECT_EQ(LegacyWorkspace::RowTexts(*motor), c.motorRows);
        EXPECT_EQ(motor->GetMenuID(), c.motorMenu);
        std::vector<std::string> groups;
        for (const auto& group : motor->GetStatuses()->GetGroups())
            groups.push_back(group->GetName());
        // The status groups are the same for both product types; only the rows and the menu
        // differ.
        EXPECT_EQ(groups, (std::vector<std::string>{"General", "Electrical", "Ratings", "Feedback", "Thermal"}));
        EXPECT_EQ(Group(*motor->GetStatuses(), "Electrical")->GetProperties().size(), 11u);

        // Identification on: "Refresh Data" only says why not.
        workspace.boxes.Clear();
        motor->OnRefreshData();
        EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{legacy_motor::kRefreshNotValid});
        LegacyWorkspace::Drop(node);
        drive->Detach();
    }
}

}  // namespace
}  // namespace tz_drive_node_mgr_test
