// The "Group Mode Configuration" folder node of a VexaA drive and its six group pages:
// the tree items, what a page lists by firmware version and where, the report lines with
// their value columns, a page's report block, and the group-0 Modbus lines.

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "framework/model/TzBoolAttribute.h"
#include "drives/params/GroupMode.h"
#include "drives/params/PresetVelocities.h"
#include "drives/params/VexaAGroupMode.h"
#include "drives/params/VexaAMotorCodes.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"

#include <QTreeWidgetItem>

#include <memory>
#include <string>
#include <vector>

namespace group_mode_node_test {
namespace {

using namespace tztest;
using namespace group_mode;

struct GroupModeNodes : RootNodeFixture {
    // A VexaA drive of that firmware under its root node; the folder node of its "Group" child.
    FolderNodeMgr* FolderOf(std::uint32_t firmware)
    {
        VexaADrive& drive = Keep(factory.Make());
        drive.Attr("VexaA Current Firmware Version").SetInternalAsString(std::to_string(firmware));
        m_drive = &drive;
        VexaANodeMgr* root = NodeOf<VexaANodeMgr>(drive);
        for (int i = 0; i < root->GetNode()->childCount(); ++i)
            if (auto* folder = dynamic_cast<FolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(root->GetNode()->child(i))))
                return folder;
        ADD_FAILURE() << "no folder node";
        return nullptr;
    }
    static GroupNodeMgr* GroupOf(FolderNodeMgr& folder, int k)
    {
        return dynamic_cast<GroupNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder.GetNode()->child(k)));
    }
    VexaADrive* m_drive = nullptr;
};

// A page as FT numbers in grid order: the main group's entries, then "[name]" and the
// entries of each sub-group.
std::vector<std::string> PageOf(TzNodeMgr& node)
{
    std::vector<std::string> page;
    const auto trimmed = [](std::string ft) {
        while (!ft.empty() && ft.back() == ' ')
            ft.pop_back();
        return ft;
    };
    TzPropertyGroup* main = node.GetProperties();
    for (TzAttribute* attribute : main->GetProperties())
        page.push_back(trimmed(attribute->GetFTNumber()));
    for (const auto& sub : main->GetGroups()) {
        page.push_back("[" + sub->GetName() + "]");
        for (TzAttribute* attribute : sub->GetProperties())
            page.push_back(trimmed(attribute->GetFTNumber()));
    }
    return page;
}

TzObject* PageById(TzObject* object, int classId)
{
    for (TzObject* child : object ? object->GetChildren() : std::vector<TzObject*>{}) {
        if (child->GetClass() == classId)
            return child;
        if (TzObject* found = PageById(child, classId))
            return found;
    }
    return nullptr;
}

std::string ReportOf(TzNodeMgr& node)
{
    std::string text;
    node.Report(text);
    return text;
}

TEST_F(GroupModeNodes, TheFolderHoldsSixGroupPagesWithTheirImagesTitlesAndMenu)
{
    FolderNodeMgr* folder = FolderOf(526);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(ChildItems(*folder), (std::vector<std::pair<std::string, int>>{{"Group 0 : Basic", 53},
                                                                            {"Group 1 : Gain", 54},
                                                                            {"Group 2 : Velocity", 55},
                                                                            {"Group 3 : Position", 56},
                                                                            {"Group 4 : Current", 57},
                                                                            {"Group 5 : Auxiliary", 58}}));
    EXPECT_EQ(folder->GetTitleFormat(), "%s - Group");
    EXPECT_EQ(folder->GetHelpTopic(), 1320u);
    EXPECT_EQ(ReportOf(*folder), "Group Mode Configuration\r\n");
    const char* titles[] = {"%s - Group 0 : Basic",    "%s - Group 1 : Gain",    "%s - Group 2 : Velocity",
                            "%s - Group 3 : Position", "%s - Group 4 : Current", "%s - Group 5 : Auxiliary"};
    for (int k = 0; k < 6; ++k) {
        GroupNodeMgr* group = GroupOf(*folder, k);
        ASSERT_NE(group, nullptr) << k;
        EXPECT_EQ(group->GetTitleFormat(), titles[k]);
        EXPECT_EQ(group->GetTitleName(), m_drive->GetName());
        EXPECT_EQ(group->GetIconID(), 19739 + k);
        EXPECT_EQ(group->GetHelpTopic(), 1321u);
        EXPECT_EQ(group->GetObject()->GetClass(), -578 + k);
    }
    EXPECT_NE(dynamic_cast<VexaAGroup0NodeMgr*>(GroupOf(*folder, 0)), nullptr);
    EXPECT_NE(dynamic_cast<VexaAGroup5NodeMgr*>(GroupOf(*folder, 5)), nullptr);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(GroupOf(*folder, k)->GetMenuID(), 370u);
        EXPECT_EQ(GroupOf(*folder, k)->GetMenuSubIndex(), 18u);
    }

    // One command row, "Save Parameters", sending 42530.
    TzNodeMgr::RowList rows;
    GroupOf(*folder, 3)->BuildCommandRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    auto* save = dynamic_cast<TzCommandRow*>(rows[0]);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetText(), "Save Parameters");
    EXPECT_EQ(save->GetCommand(), 42530u);
    for (TzGridRow* row : rows)
        delete row;
}

TEST_F(GroupModeNodes, BelowFirmware517TheGroup5ReportIsHeadedSequence)
{
    for (const auto& [firmware, heading] : {std::pair{516u, "Group 5 : Sequence"}, std::pair{517u, "Group 5 : Auxiliary"}}) {
        FolderNodeMgr* folder = FolderOf(firmware);
        ASSERT_NE(folder, nullptr);
        // The page's own group keeps the tree text; the report heads it with the object's name.
        EXPECT_EQ(GroupOf(*folder, 5)->GetProperties()->GetName(), "Group 5 : Auxiliary");
        EXPECT_EQ(GroupOf(*folder, 0)->GetProperties()->GetName(), "Group 0");
        const std::string report = ReportOf(*GroupOf(*folder, 5));
        EXPECT_EQ(report.substr(0, report.find("\r\n")), heading) << firmware;
        EXPECT_EQ(GroupOf(*folder, 5)->GetObject()->GetName()->GetValue(), heading);
        // The tree label follows the object's name, as every node's label does.
        EXPECT_EQ(folder->GetNode()->child(5)->text(0).toStdString(), heading) << firmware;
    }
}

TEST_F(GroupModeNodes, APageListsTheOwnersAttributesByFirmwareInGridOrder)
{
    FolderNodeMgr* old = FolderOf(275);
    ASSERT_NE(old, nullptr);
    const std::vector<std::string> group3Old = PageOf(*GroupOf(*old, 3));
    FolderNodeMgr* current = FolderOf(276); // the threshold itself satisfies "from 276"
    ASSERT_NE(current, nullptr);
    const std::vector<std::string> group3 = PageOf(*GroupOf(*current, 3));
    // Below 276 the position windows are main-group entries shown above the sub-groups;
    // from 276 on they are the "Position Functions" sub-group.
    const auto at = [](const std::vector<std::string>& page, const std::string& entry) {
        return std::find(page.begin(), page.end(), entry) - page.begin();
    };
    EXPECT_LT(at(group3Old, "3.18"), at(group3Old, "[Digital Filter]"));
    EXPECT_EQ(at(group3Old, "[Position Functions]"), static_cast<long>(group3Old.size()));
    ASSERT_LT(at(group3, "[Position Functions]"), static_cast<long>(group3.size()));
    EXPECT_EQ(at(group3, "3.18"), at(group3, "[Position Functions]") + 1);
    EXPECT_EQ(at(group3, "3.19"), at(group3, "[Position Functions]") + 2);

    // Group 2 holds the presets' own attributes, after the drive's ramps.
    GroupNodeMgr* group2 = GroupOf(*current, 2);
    const std::vector<std::string> page = PageOf(*group2);
    ASSERT_LT(at(page, "2.09"), static_cast<long>(page.size()));
    EXPECT_EQ(at(page, "2.08") + 1, at(page, "2.09"));
    TzObject* presets = PageById(m_drive, -598);
    ASSERT_NE(presets, nullptr);
    auto& preset = dynamic_cast<mode_config::PresetVelocities&>(*presets);
    EXPECT_EQ(group2->GetProperties()->GetProperties().at(static_cast<std::size_t>(at(page, "2.11"))), &preset.Velocity(3));
}

TEST(GroupModeReportLines, ValuesStandAtTheKindsColumnsOrOneBlankPastALongLabel)
{
    TzDevice* device = nullptr;
    TzUlongAttribute value(device, 4);
    value.SetValue(42, TzValueOrigin::Given);
    value.SetUnits("ms");
    struct Case {
        ReportLine kind;
        short indent;
        std::string text; // the replacement label
        std::size_t valueAt;
    } cases[] = {
        {ReportLine::Group0, 3, std::string(55, 'x'), 60}, // 58 used: still at 60
        {ReportLine::Group0, 3, std::string(56, 'x'), 75}, // 59 used: at 75
        {ReportLine::Group0, 3, std::string(80, 'x'), 84}, // past 75: one blank
        {ReportLine::Common, 3, std::string(55, 'x'), 60},
        {ReportLine::Common, 3, std::string(56, 'x'), 60}, // exactly one blank
        {ReportLine::Common, 3, std::string(70, 'x'), 74},
        {ReportLine::Group4, 3, std::string(65, 'x'), 70}, // 68 used: at 70
        {ReportLine::Group4, 3, std::string(66, 'x'), 85}, // 69 used: at 85
        {ReportLine::Group4, 0, std::string(90, 'x'), 91},
    };
    for (const Case& c : cases) {
        const std::string line = BuildLine(c.kind, &value, c.indent, 60, c.text);
        EXPECT_EQ(line, std::string(static_cast<std::size_t>(c.indent), ' ') + c.text +
                            std::string(c.valueAt - c.indent - c.text.size(), ' ') + "42 ms\r\n")
            << static_cast<int>(c.kind) << " " << c.text.size();
    }
}

TEST(GroupModeReportLines, TheLabelIsTheFTNumberAndNameAndAHiddenOrMissingAttributeWritesNothing)
{
    TzDevice* device = nullptr;
    TzUlongAttribute value(device, 4);
    value.SetValue(7, TzValueOrigin::Given);
    value.SetName("Drive Address");
    value.SetFTNumber("0.07");
    EXPECT_EQ(BuildLine(ReportLine::Common, &value, 2, 20, ""), "  0.07: Drive Address" + std::string(1, ' ') + "7 \r\n");
    value.SetFTNumber("0.02 D1 "); // a digit keeps the blank that ends its number
    EXPECT_EQ(BuildLine(ReportLine::Common, &value, 0, 30, "").substr(0, 24), "0.02 D1 : Drive Address ");
    value.SetFTNumber("");
    EXPECT_EQ(BuildLine(ReportLine::Common, &value, 0, 30, "").substr(0, 15), ": Drive Address");
    EXPECT_EQ(BuildLine(ReportLine::Common, nullptr, 4, 60, "Heading"), "    Heading\r\n");
    EXPECT_EQ(BuildLine(ReportLine::Common, nullptr, 4, 60, ""), "");
    value.SetHidden(true);
    EXPECT_EQ(BuildLine(ReportLine::Group0, &value, 0, 60, ""), "");
}

TEST_F(GroupModeNodes, APageReportsMainEntriesAboveTheSubGroupsAndSkipsUnsupportedOnes)
{
    constexpr Row kRows[] = {
        Entry(Owner::Drive, "5.00", "Brake Inactive Delay"),
        Heading("Brakes"),
        Entry(Owner::Drive, "5.01", "Disable Delay"),
        Heading(""),
        Entry(Owner::Drive, "5.02", "Brake Active Delay"),
        Entry(Owner::Drive, "0.09", "Serial Port Cfg"), // hidden by the drive
        Entry(Owner::Drive, "2.16", "Manual Velocity Limit"), // made unsupported below
        Heading("Nothing"),
        Entry(Owner::Drive, "9.99", "No Such Parameter"),
        Main(Owner::Drive, "2.08", "S-Curve Time"),
    };
    group_mode::Family family = VexaA();
    family.sequenceBelow517 = false;
    family.groups = {kRows, kRows, kRows, kRows, kRows, kRows};
    VexaADrive& drive = Keep(factory.Make());
    drive.Attr("Manual Velocity Limit").SetSupported(false);
    Folder folder(family, &Make<Group>);
    folder.Init();
    folder.SetParent(&drive);
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Group")});
    GroupNodeMgr node(folder.GroupAt(5), item, &workspace.tree, 5);
    node.SetupNode();
    EXPECT_EQ(PageOf(node), (std::vector<std::string>{"5.00", "2.08", "[Brakes]", "5.01", "[]", "5.02", "0.09",
                                                       "2.16", "[Nothing]"}));
    const auto line = [](const std::string& indent, const std::string& label, const std::string& value) {
        return indent + label + std::string(60 - indent.size() - label.size(), ' ') + value + "\r\n";
    };
    EXPECT_EQ(ReportOf(node), "Group 5 : Auxiliary\r\n" + line("   ", "5.00: Brake Inactive Delay", "0 ms") +
                                  line("   ", "2.08: S-Curve Time", "0 ms") + "   Brakes\r\n" +
                                  line("      ", "5.01: Disable Delay", "0 ms") +
                                  line("   ", "5.02: Brake Active Delay", "500 ms") + "\r\n");
}

TEST_F(GroupModeNodes, TheGroup0ModbusLineMapsTheModeAndLooksTheMotorCodeUp)
{
    FolderNodeMgr* folder = FolderOf(526);
    ASSERT_NE(folder, nullptr);
    GroupNodeMgr* group0 = GroupOf(*folder, 0);
    MotorCodes().Set({{0x90000, "STD-00000"}, {0x90101, "Orm-A1-0100"}, {0x90201, "Pel-B2-0400"}});
    TzDevice* device = nullptr;
    TzUlongAttribute mode(device, 2);
    mode.SetModbusAddress(0);
    for (const auto& [value, line] : {std::pair{0u, "    0:0003\r\n"}, std::pair{3u, "    0:0007\r\n"},
                                      std::pair{10u, "    0:000C\r\n"}, std::pair{11u, "    0:000B\r\n"}}) {
        mode.SetValue(value, TzValueOrigin::Given);
        EXPECT_EQ(group0->BuildModbusReportLine(&mode, 0, 20, ""), line) << value;
    }
    TzStringAttribute model(device, 0, TzStringAttribute::Raw, ' ');
    model.SetModbusAddress(1);
    // The series' letters are exact: in capitals the model is another maker's.
    for (const auto& [text, line] : {std::pair{"Orm-A1-0100", "    1:00090101\r\n"},
                                     std::pair{"Pel-B2-0400", "    1:00090201\r\n"},
                                     std::pair{"Orm-A1-9999", "    1:00000000\r\n"},
                                     std::pair{"ORM-A1-0100", "    1:00090000\r\n"},
                                     std::pair{"XYZ-100", "    1:00090000\r\n"}}) {
        model.SetValue(text, TzValueOrigin::Given);
        EXPECT_EQ(group0->BuildModbusReportLine(&model, 0, 20, ""), line) << text;
    }
    MotorCodes().Set({});
    // Other groups and other registers: the framework's line.
    mode.SetModbusAddress(7);
    mode.SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(group0->BuildModbusReportLine(&mode, 0, 20, ""), "    7:0000\r\n");
    mode.SetModbusAddress(0);
    EXPECT_EQ(GroupOf(*folder, 1)->BuildModbusReportLine(&mode, 0, 20, ""), "    0:0000\r\n");
}

TEST_F(GroupModeNodes, WithSornTheVexaNDPagesWriteCommaSeparatedRecords)
{
    VexaNDDrive& drive = Keep(factory.Make<VexaNDDrive>());
    app.m_bSorn = true; // the pages set their report data types
    VexaNDNodeMgr* root = NodeOf<VexaNDNodeMgr>(drive);
    FolderNodeMgr* folder = nullptr;
    for (int i = 0; i < root->GetNode()->childCount() && !folder; ++i)
        folder = dynamic_cast<FolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(root->GetNode()->child(i)));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetNode()->childCount(), 6);
    GroupNodeMgr* group2 = GroupOf(*folder, 2);
    GroupNodeMgr* group3 = GroupOf(*folder, 3);
    ASSERT_TRUE(group2 && group3);

    TzDevice* device = nullptr;
    TzUlongAttribute acceleration(device, 4);
    acceleration.SetName("Acceleration");
    acceleration.SetFTNumber("2.06 ");
    acceleration.SetReportDataType("DINT");
    acceleration.SetValue(41667, TzValueOrigin::Given);
    TzBoolAttribute flag(device, 1, -1);
    flag.Define(240);
    flag.SetName("Some Switch");
    flag.SetReportDataType("BOOL");
    flag.SetStrings("Off", "On");
    flag.SetValue(true, TzValueOrigin::Given);

    // Without the option every group writes the indented form.
    app.m_bSorn = false;
    const std::string plain = group2->BuildReportLine(&acceleration, 3, 60, "");
    EXPECT_EQ(plain.substr(0, 22), "   2.06 : Acceleration");
    EXPECT_EQ(plain.find("41667"), 60u);

    app.m_bSorn = true;
    EXPECT_EQ(group2->BuildReportLine(&acceleration, 3, 60, ""), "Acceleration,2.06,0x2206,-,DINT,41667\r\n");
    EXPECT_EQ(group3->BuildReportLine(&flag, 3, 60, ""), "Some Switch,2.40,0x2228,-,BOOL,1\r\n") << "a bool as 1 or 0";
    TzAttribute* ratio = drive.Find("1st Gear Ratio");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(group3->BuildReportLine(ratio, 3, 60, ""),
              "1stGearRatio-FollowerCounts,3.05,0x2305,-,UDINT,1\r\n"
              "1stGearRatio-MasterCounts,3.06,0x2306,-,UDINT,1\r\n");
    acceleration.SetHidden(true);
    EXPECT_EQ(group2->BuildReportLine(&acceleration, 3, 60, ""), "");
    app.m_bSorn = false;
}

}  // namespace
}  // namespace group_mode_node_test
