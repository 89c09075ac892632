// The motion nodes of an off-line analog Vexa drive: the "Indexing" node's groups and rows,
// and the Modbus report line of the VexaT gain bank.

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/VexaAIndex.h"
#include "drives/motion/VexaTControlPanel.h"
#include "drives/motion/MotionNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace motion_nodes_test {
namespace {

using namespace tztest;

struct MotionNodes : RootNodeFixture {};

motion::IndexTable& TableOf(TzObject& drive)
{
    motion::IndexTable* table = motion::MotionNodeMgr::IndexOf(&drive);
    if (!table)
        throw std::logic_error("no index table");
    return *table;
}

TEST_F(MotionNodes, TheIndexingNodeShowsTheOptionsAndOneCollapsedGroupPerEntry)
{
    VexaADrive& drive = Keep(factory.Make());
    auto* node = NodeOf<VexaAIndexNodeMgr>(TableOf(drive));
    TzPropertyGroup* group = node->GetProperties();
    EXPECT_EQ(group->GetProperties().size(), 10u);
    ASSERT_EQ(group->GetGroups().size(), 128u);
    EXPECT_EQ(group->GetGroups().front()->GetName(), "Index 0 Setup");
    EXPECT_EQ(group->GetGroups().back()->GetName(), "Index 127 Setup");
    EXPECT_TRUE(group->GetGroups().front()->IsCollapsed());
    EXPECT_TRUE(group->GetGroups().front()->IsDynamicLoad());
    EXPECT_EQ(group->GetGroups()[5]->GetProperties().size(), 10u);
    EXPECT_EQ(group->GetGroups()[5]->GetProperties().front()->GetName(), "Mode");
    EXPECT_EQ(group->GetGroups()[5]->GetProperties().back()->GetName(), "Action When Complete");
    ASSERT_EQ(node->GetStatuses()->GetGroups().size(), 1u);
    EXPECT_EQ(node->GetStatuses()->GetGroups().front()->GetProperties().size(), 3u);
}

// The VexaT gain bank's register is reported as the selection's position plus one (so the
// bank's number, not the position); every other attribute goes the common way.
TEST_F(MotionNodes, TheVexaTGainBankReportsItsValuePlusOne)
{
    VexaADrive& drive = Keep(factory.Make<VexaTDrive>());
    motion::IndexTable& table = TableOf(drive);
    auto* node = NodeOf<VexaTIndexNodeMgr>(table);
    EXPECT_EQ(node->GetProperties()->GetProperties().size(), 14u);
    TzAttribute& bank = table.Attr("Gain Bank Select");
    EXPECT_EQ(node->BuildModbusReportLine(&bank, 0, 60, ""), " 5017:0001\r\n");
    for (auto [text, line] : {std::pair{"2nd", " 5017:0002\r\n"}, std::pair{"4th", " 5017:0004\r\n"}}) {
        ASSERT_TRUE(bank.SetAsString(text, TzValueOrigin::Given));
        EXPECT_EQ(node->BuildModbusReportLine(&bank, 0, 60, ""), line) << text;
    }
    TzAttribute& other = table.Attr("Compliance Current Limit");
    EXPECT_EQ(node->BuildModbusReportLine(&other, 0, 60, ""),
              static_cast<TzNodeMgr*>(node)->TzNodeMgr::BuildModbusReportLine(&other, 0, 60, ""));
}

}  // namespace
}  // namespace motion_nodes_test
