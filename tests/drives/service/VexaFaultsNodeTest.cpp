// The "Faults" node of the fault page engine's drives (Vexa, linear and serial lines) over
// an off-line drive: the command rows and groups each family shows, its registered menu,
// the Enable and Disable All commands' state, the ids each node takes, and the report
// block with the serial line's channel lines.

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "framework/views/TzMenuTable.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_faults_node_test {
namespace {

using namespace tztest;

struct FaultNode {
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive;
    VexaAFaults* faults = nullptr;
    TzWorkspaceView tree;
    QTreeWidgetItem* item = nullptr;
    VexaFaultsNodeMgr* node = nullptr;
    std::unique_ptr<TzNodeMgr> owned; // the tree leaves its node managers to their owner

    FaultNode(int classId, std::uint32_t firmware)
    {
        drive.reset(factory.factory.CreateObject(classId));
        drive->SetVersion(firmware);
        drive->Init();
        for (TzObject* child : drive->GetChildren())
            if (auto* page = dynamic_cast<VexaAFaults*>(child))
                faults = page;
        auto* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
        item = new QTreeWidgetItem(driveItem, {QStringLiteral("Faults")});
        owned.reset(fault_node::MakeNode(faults, item, &tree));
        node = dynamic_cast<VexaFaultsNodeMgr*>(owned.get());
        if (node) {
            TzWorkspaceView::SetNodeMgr(item, node);
            node->SetupNode();
        }
    }
    std::vector<unsigned> Rows()
    {
        TzNodeMgr::RowList rows;
        node->BuildCommandRows(rows);
        std::vector<unsigned> ids;
        for (TzGridRow* row : rows) {
            if (auto* command = dynamic_cast<TzCommandRow*>(row))
                ids.push_back(command->GetCommand());
            delete row;
        }
        return ids;
    }
};

TEST(VexaFaultsNode, EachFamilyHasItsRowsGroupsAndEnableState)
{
    const struct {
        int drive;
        std::uint32_t firmware;
        std::vector<unsigned> rows;
        unsigned menu;
        bool network;
        std::size_t settings;
        bool detailSetup;
    } cases[] = {
        {VexaADrive::kClassId, 522, {32837, 32855, 42530}, 370, false, 2, false},
        {VexaABDrive::kClassId, 0, {32837, 32855, 42800}, 500, false, 2, false},
        {VexaADDrive::kClassId, 0, {32837, 32855, 61539, 61529}, 61500, false, 2, true},
        {VexaTDrive::kClassId, 0, {32837, 32855, 42701}, 450, false, 4, false},
        {VexaNDrive::kClassId, 522, {32837, 32855, 42550}, 390, true, 2, false},
        {VexaNBDrive::kClassId, 522, {32837, 32855, 42836}, 513, true, 2, false},
        {VexaNVDrive::kClassId, 256, {32837, 32855, 6003}, 515, true, 2, false},
        {VexaNDDrive::kClassId, 90, {32837, 32855, 61605, 61595}, 61564, true, 2, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.drive);
        FaultNode on(test.drive, test.firmware);
        ASSERT_NE(on.node, nullptr);
        EXPECT_EQ(on.Rows(), test.rows);
        EXPECT_EQ(on.node->GetMenuID(), test.menu);
        EXPECT_EQ(on.node->GetMenuSubIndex(), 13u);
        EXPECT_EQ(on.node->GetProperties()->GetProperties().size(), test.settings);
        EXPECT_EQ(on.node->GetProperties()->GetGroups().size(), test.detailSetup ? 1u : 0u);
        if (test.detailSetup) {
            EXPECT_EQ(on.node->GetProperties()->GetGroups().front()->GetProperties().size(), 5u);
        }
        EXPECT_EQ(on.node->GetCurrentFaultsGroup().GetProperties().size(), 15u);
        EXPECT_EQ(on.node->GetFaultStateGroup().GetProperties().size(), on.faults->GetFaultFlags().size());
        EXPECT_EQ(on.node->GetCurrentFaultsGroup().GetName(), "Current Faults");
        EXPECT_EQ(on.node->GetFaultStateGroup().GetName(), "Fault State");
        // The Enable command: greyed and unchecked on the network line; the framework's
        // (the drive is off line here, so also greyed) on the analog one.
        TzCmdUI ui;
        ui.enabled = true;
        ui.checked = true;
        EXPECT_TRUE(on.node->OnCmdMsg(VexaFaultsNodeMgr::kEnableDrive, &ui));
        EXPECT_FALSE(ui.enabled);
        if (test.network) {
            EXPECT_FALSE(ui.checked);
        }
    }
}

TEST(VexaFaultsNode, TheNodeTakesItsFamilysIdsOnly)
{
    MessageRecorder boxes;
    // VexaNV also takes the id its menu carries for the fault detail window.
    const struct {
        int drive;
        std::uint32_t firmware;
        unsigned id;
        bool taken;
    } cases[] = {
        {VexaNVDrive::kClassId, 256, 6005, true},  {VexaNVDrive::kClassId, 256, 42560, true},
        {VexaNVDrive::kClassId, 256, 42540, false}, {VexaADrive::kClassId, 522, 42540, true},
        {VexaADrive::kClassId, 522, 61539, false},  {VexaADrive::kClassId, 522, 12345, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + ": " + std::to_string(test.id));
        FaultNode on(test.drive, test.firmware);
        TzCmdUI ui;
        EXPECT_EQ(on.node->OnCmdMsg(test.id, &ui), test.taken);
        // An id the node does not take changes nothing.
        if (!test.taken) {
            on.node->DoCommand(test.id);
            EXPECT_EQ(on.node->GetDetailView(), nullptr);
            EXPECT_TRUE(boxes.Texts().empty());
        }
    }
}

TEST(VexaFaultsNode, OffLineTheHistoryOpensNoWindow)
{
    MessageRecorder boxes;
    FaultNode on(VexaADrive::kClassId, 522);
    on.node->DoCommand(VexaFaultsNodeMgr::kFaultHistory);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"No fault history available for off-line drive."});
}

TEST(VexaFaultsNode, TheReportHoldsTheFaultSettings)
{
    const auto line = [](TzAttribute* attribute) {
        std::string text = std::string(static_cast<std::size_t>(TzNodeMgr::s_Indent + 3), ' ') + attribute->GetName();
        text += std::string(60 - text.size(), ' ') + attribute->GetShownString() + " " + attribute->GetUnits() + "\r\n";
        return text;
    };
    FaultNode a(VexaADrive::kClassId, 522);
    std::string text;
    a.node->Report(text);
    EXPECT_EQ(text, "   Faults:\r\n" + line(a.faults->Find("AC Line Loss Fault Delay")) +
                        line(&a.faults->GetFollowingErrorLimit()) + "\r\n");
    // VexaT: the block of its four settings.
    FaultNode t(VexaTDrive::kClassId, 0);
    std::string block;
    t.node->Report(block);
    for (const char* name : {"Following Error Limit", "AC Line Loss Fault Delay",
                             "Undervoltage Fault Trip Level Negative Offset", "Undervoltage Fault Trip Delay"})
        EXPECT_NE(block.find(name), std::string::npos) << name;
    EXPECT_EQ(block.substr(block.size() - 4), "\r\n\r\n");
}

TEST(VexaFaultsNode, TheLinearAndSerialNodesShowTheirFamilysRowsGroupsAndMenu)
{
    fault_node::RegisterMenus();
    const struct {
        int drive;
        std::vector<unsigned> rows;
        unsigned menu;
        unsigned subMenu;
        unsigned detailId;
        bool serial;
    } cases[] = {
        {OstrelDrive::kClassId, {32837, 32855, 42552}, 514, 13, 42560, false},
        {TravexDrive::kClassId, {32837, 32855, 61704}, 61674, 13, 61714, false},
        {QuenDrive::kClassId, {32837, 32855, 46031}, 46000, 13, 46041, false},
        {SoltDrive::kClassId, {32837, 32855, 311, 42502}, 307, 10, 311, true},
        {BrennDrive::kClassId, {32837, 32855, 33119, 42510}, 306, 12, 33119, true},
        {PramoDrive::kClassId, {32837, 32855, 33132, 33133}, 342, 12, 33132, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.drive);
        FaultNode on(test.drive, 0);
        ASSERT_NE(on.node, nullptr);
        EXPECT_EQ(on.Rows(), test.rows);
        EXPECT_EQ(on.node->GetMenuID(), test.menu);
        EXPECT_EQ(on.node->GetMenuSubIndex(), test.subMenu);
        EXPECT_EQ(on.node->HasTooltips(), !test.serial);
        std::unique_ptr<QMenu> menu(TzMenuTable::Build(test.menu));
        ASSERT_NE(menu, nullptr);
        ASSERT_GT(menu->actions().size(), static_cast<qsizetype>(test.subMenu));
        EXPECT_EQ(Lines(menu->actions()[static_cast<qsizetype>(test.subMenu)]->menu()),
                  (std::vector<std::string>{"Properties...", "Commands>Fault History...", "Commands>Clear Faults",
                                            "Commands>Fault Detail ..."}));
        TzCmdUI ui;
        EXPECT_TRUE(on.node->OnCmdMsg(test.detailId, &ui));
        EXPECT_TRUE(ui.enabled);
        // Off line the history and the clear are greyed.
        for (unsigned id : {32837u, 32855u}) {
            TzCmdUI state;
            EXPECT_TRUE(on.node->OnCmdMsg(id, &state));
            EXPECT_FALSE(state.enabled) << id;
        }
        // The two settings; the undervoltage ones are the page's only.
        const std::vector<TzAttribute*>& settings = on.node->GetProperties()->GetProperties();
        ASSERT_EQ(settings.size(), 2u);
        EXPECT_EQ(settings[0]->GetName(), "Following Error Limit");
        EXPECT_EQ(settings[1]->GetName(), "AC Line Loss Fault Delay");
        TzPropertyGroup* status = on.node->GetStatuses();
        if (test.serial) {
            ASSERT_EQ(on.node->GetProperties()->GetGroups().size(), 1u);
            const TzPropertyGroup& setup = *on.node->GetProperties()->GetGroups().front();
            EXPECT_EQ(setup.GetName(), "Fault Detail Setup");
            std::vector<std::string> names;
            for (TzAttribute* attribute : setup.GetProperties())
                names.push_back(attribute->GetName());
            EXPECT_EQ(names, (std::vector<std::string>{"Sample Period", "Channel A", "Channel B", "Channel C",
                                                       "Channel D"}));
            EXPECT_TRUE(status->GetGroups().empty());
            EXPECT_EQ(status->GetProperties().size(), on.faults->GetFaultFlags().size());
        } else {
            EXPECT_TRUE(on.node->GetProperties()->GetGroups().empty());
            EXPECT_EQ(on.node->GetCurrentFaultsGroup().GetProperties().size(), 15u);
            EXPECT_EQ(on.node->GetFaultStateGroup().GetProperties().size(), on.faults->GetFaultFlags().size());
            // Enable and Disable All: greyed and unchecked.
            for (unsigned id : {VexaFaultsNodeMgr::kEnableDrive, VexaFaultsNodeMgr::kDisableAll}) {
                TzCmdUI state;
                state.enabled = true;
                state.checked = true;
                EXPECT_TRUE(on.node->OnCmdMsg(id, &state));
                EXPECT_FALSE(state.enabled || state.checked) << id;
            }
        }
    }
}

TEST(VexaFaultsNode, TheSerialReportNamesEachChannelsSignal)
{
    FaultNode solt(SoltDrive::kClassId, 0);
    ASSERT_TRUE(solt.faults->GetChannelSignal(3)->SetInternalAsString("9999"));
    const int indent = TzNodeMgr::s_Indent + 3;
    const auto channel = [&](const std::string& name, const std::string& signal) {
        return "      " + name + std::string(static_cast<std::size_t>(40 - indent - static_cast<int>(name.size())), ' ') +
               signal + "\r\n";
    };
    std::string text;
    solt.node->Report(text);
    const std::string expected = channel("Channel A", solt.faults->GetTraceSignalName(0)) +
                                 channel("Channel B", solt.faults->GetTraceSignalName(1)) +
                                 channel("Channel C", solt.faults->GetTraceSignalName(2)) +
                                 channel("Channel D", "Unassigned") + "\r\n";
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
    EXPECT_NE(solt.faults->GetTraceSignalName(0), "Unassigned");
    EXPECT_EQ(text.rfind("   Faults:\r\n", 0), 0u);
    // The linear report has no channel lines.
    FaultNode ostrel(OstrelDrive::kClassId, 0);
    std::string linear;
    ostrel.node->Report(linear);
    EXPECT_EQ(linear.find("Channel A"), std::string::npos);
}

}  // namespace
}  // namespace vexa_faults_node_test
