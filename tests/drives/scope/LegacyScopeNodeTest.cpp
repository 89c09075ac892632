// The scope nodes of the Fenn and Galt drives: the Fenn window's rows by firmware, the
// samples per division a drive reads as 0, the gains beside the settings, the commands off
// line, and the Galt window's power-up save when it closes on line.

#include "comm/PCCC.h"
#include "drives/models/FennStorage.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/scope/TzKestScope.h"
#include "drives/scope/TzScopeGalt.h"
#include "drives/scope/TzScopeNodeMgr.h"
#include "drives/scope/TzScopeNodeMgrGalt.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/SimGaltObjects.h"
#include "tests/support/SimLegacyLink.h"

#include <QApplication>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace legacy_scope_node_test {
namespace {

using namespace tztest;

// Scope is deduced, while Node has to be named by the caller. The tree owns the item; the node is
// registered on it before SetupNode runs, so the set-up already finds the two tied together.
// Callers end with LegacyWorkspace::Drop.
template <class Node, class Scope>
Node* ShowNode(LegacyWorkspace& space, Scope* scope)
{
    auto* item = new QTreeWidgetItem(&space.tree, {QStringLiteral("Oscilloscope")});
    auto* node = new Node(scope, item, &space.tree);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    return node;
}

// The names of the rows of a group of the open window, collapsed ones included.
std::vector<std::string> GroupRows(TzScopeView& view, const std::string& header)
{
    // Stays empty when no group has that header, so a missing group shows up as a difference in
    // the comparison. Two groups with the same header would have their rows joined.
    std::vector<std::string> names;
    for (TzGridRow* row : view.GetGrid()->GetRows()) {
        auto* group = dynamic_cast<TzGroupRow*>(row);
        if (!group || !group->GetStaticHeader() || group->GetStaticHeader()->GetHeaderName() != header)
            continue;
        for (TzGridRow* member : group->GetRows())
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(member))
                names.push_back(attributeRow->GetAttribute()->GetName());
    }
    return names;
}

TEST(FennScopeNode, TheWindowShowsTheSettingsTheFirmwareHas)
{
    struct Case {
        std::uint32_t version;
        std::vector<std::string> channel;
        std::vector<std::string> sweep;
    };
    // Each step down in firmware loses settings: 0x12006 has no trigger position, 0x11CFF also
    // lacks the scale type and the samples per division, and 0x10C17 the scale and offset as well.
    const Case cases[] = {
        {0x13301,
         {"Input Signal", "Scale Type", "Scale", "Offset"},
         {"Sample Period", "Samples per division", "Trigger Source", "Trigger Mode", "Trigger Threshold",
          "Trigger Position", "Trigger Status"}},
        {0x12006,
         {"Input Signal", "Scale Type", "Scale", "Offset"},
         {"Sample Period", "Samples per division", "Trigger Source", "Trigger Mode", "Trigger Threshold",
          "Trigger Status"}},
        {0x11CFF,
         {"Input Signal", "Scale", "Offset"},
         {"Sample Period", "Trigger Source", "Trigger Mode", "Trigger Threshold", "Trigger Status"}},
        {0x10C17,
         {"Input Signal"},
         {"Sample Period", "Trigger Source", "Trigger Mode", "Trigger Threshold", "Trigger Status"}},
    };
    for (const Case& c : cases) {
        LegacyWorkspace space;
        // Declared in order of use: link, storage, device, drive. They are destroyed in reverse,
        // so the drive goes before the device and the link it was attached to.
        SimKestLink link;
        link.drive.SetValue("1C20", "00"); // the drive reads 0 samples per division
        FennStorage storage{link.kest, 1};
        TzKestDevice device{&storage, false};
        std::unique_ptr<TzDrive> drive(dynamic_cast<TzDrive*>(space.factory.CreateObject(TzDrive::kIndexingClassId)));
        drive->Init();
        // The version goes in before the window is opened, as the rows and the write of 32 checked
        // below both depend on it.
        drive->GetScope()->Attach(&device, 1, c.version);
        auto* node = ShowNode<TzScopeNodeMgr>(space, drive->GetScope());
        // Empties the record of sent commands, so that the list read further down holds just what
        // came after this point.
        link.Sent();
        node->DefaultAction();
        ASSERT_NE(node->GetScopeView(), nullptr);
        TzScopeView& view = *node->GetScopeView();
        EXPECT_EQ(GroupRows(view, "Channel A"), c.channel) << std::hex << c.version;
        EXPECT_EQ(GroupRows(view, "Channel D"), c.channel) << std::hex << c.version;
        EXPECT_EQ(GroupRows(view, "Sweep Parameters"), c.sweep) << std::hex << c.version;
        EXPECT_EQ(GroupRows(view, "Velocity Regulator Gains"), (std::vector<std::string>{"P", "I", "D"}));
        EXPECT_EQ(GroupRows(view, "Low Pass Filter"), (std::vector<std::string>{"Enable", "Bandwidth"}));
        const std::vector<std::string> sent = link.Sent();
        // From 0x11D00 on, the 0 that the drive reads is replaced by 32, which is the hexadecimal
        // 20 at the end of this command. Version 0x11CFF lies one below that limit and must not
        // send it.
        const bool wrote32 = std::find(sent.begin(), sent.end(), "1C2320") != sent.end();
        EXPECT_EQ(wrote32, c.version >= 0x11D00) << std::hex << c.version;
        EXPECT_TRUE(view.GetGrid()->isColumnHidden(5));

        // Opening again brings the same window forward.
        CSizableChildFrame* frame = node->GetFrame();
        node->DefaultAction();
        EXPECT_EQ(node->GetFrame(), frame);
        // The node was built on the scope, so it is dropped while the scope is still attached and
        // alive.
        LegacyWorkspace::Drop(node);
        drive->GetScope()->Detach();
    }
}

TEST(GaltScopeNode, CommandsNeedTheLineAndClosingSavesThePowerUpValues)
{
    LegacyWorkspace space;
    SimGaltLink link;
    SimGaltObjects objects;
    link.drive.SetHandler(objects.Handler());
    PCCC pccc{link.master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    TzLumeq root;
    root.Init();

    // Off line the commands send nothing and say nothing.
    auto* offLine = ShowNode<TzScopeNodeMgrGalt>(space, root.GetScope());
    // The root has no device yet. An empty list of boxes and a flag that is still false show that
    // the commands were turned away quietly instead of failing on the missing line.
    offLine->DoCommand(TzScopeNodeMgrGalt::kArmTrigger);
    offLine->DoCommand(TzScopeNodeMgrGalt::kRunContinuous);
    EXPECT_TRUE(space.boxes.Texts().empty());
    EXPECT_FALSE(root.GetScope()->GetRunContinuous());
    LegacyWorkspace::Drop(offLine);

    root.AttachDevice(&device, 1);
    // With this variable set to a path, the test also shows the main window and saves a picture of
    // it there; unset, both blocks are skipped and the checks are the same.
    const char* shot = std::getenv("TAVRIN_GALT_SCOPE_SHOT");
    if (shot) {
        space.main.resize(1280, 800);
        space.main.show();
        QApplication::processEvents();
    }
    auto* node = ShowNode<TzScopeNodeMgrGalt>(space, root.GetScope());
    node->DefaultAction();
    ASSERT_NE(node->GetScopeView(), nullptr);
    EXPECT_EQ(GroupRows(*node->GetScopeView(), "Velocity Regulator Gains").size(), 6u);
    EXPECT_EQ(GroupRows(*node->GetScopeView(), "Position Regulator Gains").size(), 6u);
    EXPECT_EQ(GroupRows(*node->GetScopeView(), "Sweep Parameters"),
              (std::vector<std::string>{"Sample Period", "Samples per division", "Trigger Source", "Trigger Mode",
                                        "Trigger Threshold", "Trigger Status"}));
    if (shot) {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        space.main.grab().save(QString::fromUtf8(shot));
    }
    // Whatever attaching and opening logged is removed, so the comparison below counts only what
    // closing causes.
    objects.ClearLog();
    node->GetFrame()->close();
    // The frame may go later than close() returns. Qt holds deferred deletes back from
    // processEvents at this loop level, so they are sent by hand, and the node's frame pointer
    // turning null ends the wait. The limit of 100 rounds keeps the test from hanging if it does
    // not.
    for (int i = 0; i < 100 && node->GetFrame(); ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(node->GetFrame(), nullptr);
    // Equality with a one-element list also fails on a second save, not just on a missing one.
    EXPECT_EQ(objects.Log({TzLumeq::kClassId}), std::vector<std::string>{"service 16/1/128"});
    LegacyWorkspace::Drop(node);
    root.Detach();
}

}  // namespace
}  // namespace legacy_scope_node_test
