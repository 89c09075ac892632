// The "Faults" node of the Vexa drives over an off-line drive: the command rows and groups
// each family shows, the Enable command's state, the ids each node takes, and the report
// block.

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tztest;

namespace {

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
        if (test.detailSetup)
            EXPECT_EQ(on.node->GetProperties()->GetGroups().front()->GetProperties().size(), 5u);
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
        if (test.network)
            EXPECT_FALSE(ui.checked);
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

} // namespace
