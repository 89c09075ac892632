// The "Group" folders of the VexaN, VexaT, Ostrel, Travex and Quen drives under their root
// nodes: the folder table (ids, versions, names, icons, help, Enable Drive), the report
// block, the lists each family's pages show by firmware and special firmware, the VexaT
// Modbus lines and the Quen SORN records by axis.

#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexNodeMgr.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTNodeMgr.h"
#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/params/GroupModeOwners.h"
#include "drives/params/QuenGroupMode.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/params/VexaAMotorCodes.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"
#include "tests/support/ModelDoubles.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace group_mode_families_test {
namespace {

using namespace tztest;
using namespace group_mode;

// A connected drive that is enabled.
class EnabledDevice : public TestDevice {
public:
    EnabledDevice() : TestDevice(nullptr, false) {}
    bool IsEnabled() override { return true; }
};

struct GroupFamilies : RootNodeFixture {
    // The drive under its root node, `prepare` run first; the folder node of its "Group" child.
    template <class DriveClass, class Node>
    FolderNodeMgr* FolderOf(const std::function<void(DriveClass&)>& prepare = {})
    {
        DriveClass& drive = Keep(factory.Make<DriveClass>());
        if (prepare)
            prepare(drive);
        m_drive = &drive;
        Node* root = NodeOf<Node>(drive);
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
    TzObject* m_drive = nullptr;
};

// A page as FT numbers in grid order: the main group's entries, then "[name]" and the
// entries of each sub-group.
std::vector<std::string> PageOf(TzNodeMgr& node)
{
    std::vector<std::string> page;
    TzPropertyGroup* main = node.GetProperties();
    for (TzAttribute* attribute : main->GetProperties())
        page.push_back(NumberOf(*attribute));
    for (const auto& sub : main->GetGroups()) {
        page.push_back("[" + sub->GetName() + "]");
        for (TzAttribute* attribute : sub->GetProperties())
            page.push_back(NumberOf(*attribute));
    }
    return page;
}

std::vector<std::string> NamesOf(const std::vector<TzAttribute*>& attributes)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

long At(const std::vector<std::string>& page, const std::string& entry)
{
    return std::find(page.begin(), page.end(), entry) - page.begin();
}

TzCmdUI EnableDriveState(TzNodeMgr& node)
{
    TzCmdUI ui;
    EXPECT_TRUE(node.OnCmdMsg(TzCommandId::kEnableDrive, &ui));
    return ui;
}

TEST_F(GroupFamilies, EachFamilysFolderFollowsItsTableAndGreysEnableDriveWhereItSays)
{
    struct Case {
        const char* family;
        std::function<FolderNodeMgr*()> make;
        int folderClass;
        std::uint32_t version;
        const char* folderName;
        unsigned icon;
        unsigned help;
        bool greyedFolder;
        bool greyedGroups;
    } cases[] = {
        {"VexaN", [this] { return FolderOf<VexaNDrive, VexaNNodeMgr>(); }, -541, 527, "Group Mode Configuration",
         19730, 1420, true, false},
        {"VexaT", [this] { return FolderOf<VexaTDrive, VexaTNodeMgr>(); }, -679, 516, "Group", 19731, 1520, false,
         false},
        {"Ostrel", [this] { return FolderOf<OstrelDrive, OstrelNodeMgr>(); }, -1182, 256, "Group Mode Configuration",
         19730, 2121, true, true},
        {"Travex", [this] { return FolderOf<TravexDrive, TravexNodeMgr>(); }, -779, 276, "Group Mode Configuration",
         19730, 2044, true, true},
        {"Quen", [this] { return FolderOf<QuenDrive, QuenNodeMgr>(); }, -982, 260, "Group Mode Configuration", 19730,
         1820, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        FolderNodeMgr* folder = c.make();
        ASSERT_NE(folder, nullptr);
        TzObject* object = folder->GetObject();
        EXPECT_EQ(object->GetClass(), c.folderClass);
        EXPECT_EQ(object->GetVersion(), c.version);
        EXPECT_EQ(object->GetName()->GetValue(), c.folderName);
        EXPECT_EQ(folder->GetIconID(), c.icon);
        EXPECT_EQ(folder->GetHelpTopic(), c.help);
        EXPECT_EQ(ChildItems(*folder), (std::vector<std::pair<std::string, int>>{{"Group 0 : Basic", 53},
                                                                                {"Group 1 : Gain", 54},
                                                                                {"Group 2 : Velocity", 55},
                                                                                {"Group 3 : Position", 56},
                                                                                {"Group 4 : Current", 57},
                                                                                {"Group 5 : Auxiliary", 58}}));
        for (int k = 0; k < 6; ++k) {
            ASSERT_NE(GroupOf(*folder, k), nullptr) << k;
            EXPECT_EQ(GroupOf(*folder, k)->GetObject()->GetClass(), c.folderClass + 1 + k);
            EXPECT_EQ(GroupOf(*folder, k)->GetObject()->GetVersion(), c.version);
        }
        // The title names the drive and follows a renaming.
        EXPECT_EQ(folder->GetTitleFormat(), "%s - Group");
        ASSERT_EQ(folder->GetTitleName(), m_drive->GetName());
        m_drive->GetName()->SetValue("Renamed", TzValueOrigin::Given);
        EXPECT_EQ(folder->GetTitleName()->GetValue(), "Renamed");

        // Connected and enabled: greyed and unchecked where the table says so, else the
        // drive's state.
        EnabledDevice device;
        object->DoSetDevice(&device);
        const TzCmdUI atFolder = EnableDriveState(*folder);
        EXPECT_EQ(atFolder.enabled, !c.greyedFolder);
        EXPECT_EQ(atFolder.checked, !c.greyedFolder);
        const TzCmdUI atGroup = EnableDriveState(*GroupOf(*folder, 2));
        EXPECT_EQ(atGroup.enabled, !c.greyedGroups);
        EXPECT_EQ(atGroup.checked, !c.greyedGroups);
        object->DoSetDevice(nullptr);

        // The report: the fixed heading at the folder's indent, the blocks three further in.
        const short indent = TzNodeMgr::s_Indent;
        TzNodeMgr::s_Indent = 3;
        std::string report;
        folder->DoReport(report);
        TzNodeMgr::s_Indent = indent;
        EXPECT_EQ(report.rfind("   Group Mode Configuration\r\n      Group 0", 0), 0u) << report.substr(0, 80);
        EXPECT_NE(report.find("\r\n      Group 5 : "), std::string::npos);
    }
}

TEST_F(GroupFamilies, VexaTPagesFollowTheFirmwareVersion)
{
    const auto at = [this](std::uint32_t firmware) {
        return FolderOf<VexaTDrive, VexaTNodeMgr>([firmware](VexaTDrive& drive) {
            drive.Attr("VexaT Current Firmware Version").SetInternalAsString(std::to_string(firmware));
        });
    };
    FolderNodeMgr* at515 = at(515);
    ASSERT_NE(at515, nullptr);
    GroupNodeMgr* group0 = GroupOf(*at515, 0);
    EXPECT_EQ(group0->GetCountProperties(), 115);
    const std::vector<std::string> names = NamesOf(group0->GetProperties()->GetProperties());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Real Time Inertia(Mass) Estimation"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Reserved"), 0);
    const long first = At(names, "Drive Enable(/SV-ON)");
    ASSERT_LT(first, static_cast<long>(names.size()));
    EXPECT_EQ(names.at(static_cast<std::size_t>(first + 43)), "Touch Probe 2") << "44 input functions";
    EXPECT_EQ(GroupOf(*at(516), 0)->GetCountProperties(), 116);

    const std::vector<std::string> group4 = PageOf(*GroupOf(*at515, 4));
    const long interlocking = At(group4, "[Current Command LPF Bandwidth Interlocking]");
    ASSERT_LT(interlocking, static_cast<long>(group4.size()));
    EXPECT_EQ(std::vector<std::string>(group4.begin() + interlocking, group4.end()),
              (std::vector<std::string>{"[Current Command LPF Bandwidth Interlocking]", "4.28 D0", "4.28 D1",
                                        "4.28 D2", "[]", "4.35"}));
    EXPECT_EQ(PageOf(*GroupOf(*at515, 5)).back(), "5.30");

    FolderNodeMgr* at514 = at(514);
    ASSERT_NE(at514, nullptr);
    const std::vector<std::string> old4 = PageOf(*GroupOf(*at514, 4));
    EXPECT_EQ(std::vector<std::string>(old4.end() - 3, old4.end()),
              (std::vector<std::string>{"[Current Command LPF Bandwidth Interlocking]", "4.28 D0", "4.28 D1"}));
    EXPECT_EQ(PageOf(*GroupOf(*at514, 5)).back(), "5.29");

    // Group 3: the seven rows added last stand above the sub-groups, two of which are named
    // "Vibration Suppression".
    GroupNodeMgr* group3 = GroupOf(*at515, 3);
    const std::vector<std::string> main3 = NamesOf(group3->GetProperties()->GetProperties());
    ASSERT_GE(main3.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(main3.end() - 7, main3.end()),
              (std::vector<std::string>{"1st Gear Ratio, Master Counts", "2nd Gear Ratio, Master Counts",
                                        "3rd Gear Ratio Master Counts", "1st Gear Ratio, Follower Counts",
                                        "2nd Gear Ratio, Follower Counts", "3rd Gear Ratio Follower Counts",
                                        "Digital Filter"}));
    std::vector<std::string> subGroups;
    for (const auto& sub : group3->GetProperties()->GetGroups())
        subGroups.push_back(sub->GetName());
    EXPECT_EQ(subGroups, (std::vector<std::string>{"Digital Filter", "Vibration Suppression", "Position Functions",
                                                   "Faults", "Vibration Suppression"}));
}

TEST_F(GroupFamilies, VexaTGroup0WritesTheModeCodeAndTheMotorCode)
{
    FolderNodeMgr* folder = FolderOf<VexaTDrive, VexaTNodeMgr>();
    ASSERT_NE(folder, nullptr);
    GroupNodeMgr* group0 = GroupOf(*folder, 0);
    auto& drive = static_cast<VexaTDrive&>(*m_drive);
    TzAttribute& mode = drive.Attr("Operation Modes (Main/Override)");
    ASSERT_EQ(mode.GetModbusAddress(), 0u);
    for (const auto& [text, line] : {std::pair{"Follower/None", "    0:0001\r\n"},
                                     std::pair{"Indexing/None", "    0:000C\r\n"},
                                     std::pair{"Analog Current Input/None", "    0:0003\r\n"}}) {
        ASSERT_TRUE(mode.SetAsString(text, TzValueOrigin::Given)) << text;
        EXPECT_EQ(group0->BuildModbusReportLine(&mode, 0, 60, ""), line) << text;
    }
    ASSERT_EQ(drive.Attr("ZYN Motor Model").GetModbusAddress(), 1u);
    // The motor model's register with texts the drive's choice does not offer.
    TzDevice* none = nullptr;
    TzStringAttribute motor(none, 0, TzStringAttribute::Raw, ' ');
    motor.SetModbusAddress(1);
    MotorCodes().Set({}); // no catalogue rows
    for (const auto& [text, line] : {std::pair{"STD-00000", "    1:00090000\r\n"},
                                     std::pair{"Orm-A1-0100", "    1:00000000\r\n"}}) {
        motor.SetValue(text, TzValueOrigin::Given);
        EXPECT_EQ(group0->BuildModbusReportLine(&motor, 0, 60, ""), line) << text;
    }
}

TEST_F(GroupFamilies, OstrelAndTravexPagesListTheirRowsAndHeadTheirBlocksByPage)
{
    FolderNodeMgr* ostrel = FolderOf<OstrelDrive, OstrelNodeMgr>();
    ASSERT_NE(ostrel, nullptr);
    EXPECT_EQ(GroupOf(*ostrel, 0)->GetCountProperties(), 94);
    const std::vector<std::string> velocity = PageOf(*GroupOf(*ostrel, 2));
    EXPECT_EQ(At(velocity, "2.33") + 1, At(velocity, "2.32"));
    std::string report;
    GroupOf(*ostrel, 0)->Report(report);
    EXPECT_EQ(report.substr(0, report.find("\r\n")), "Group 0");

    const auto travex = [this](std::uint32_t firmware) {
        return FolderOf<TravexDrive, TravexNodeMgr>([firmware](TravexDrive& drive) {
            drive.Attr("Travex Current Firmware Version").SetInternalAsString(std::to_string(firmware));
        });
    };
    FolderNodeMgr* at275 = travex(275);
    FolderNodeMgr* at276 = travex(276);
    ASSERT_TRUE(at275 && at276);
    EXPECT_EQ(GroupOf(*at275, 0)->GetCountProperties(), 76);
    EXPECT_EQ(GroupOf(*at276, 0)->GetCountProperties(), 88);
    const std::vector<std::string> old5 = PageOf(*GroupOf(*at275, 5));
    EXPECT_EQ(At(old5, "5.10 D0") + 1, At(old5, "5.10 D1"));
    EXPECT_LT(At(old5, "5.10 D1"), static_cast<long>(old5.size()));
    const std::vector<std::string> new5 = PageOf(*GroupOf(*at276, 5));
    EXPECT_EQ(new5.size(), 10u);
    EXPECT_EQ(At(new5, "5.10 D0"), static_cast<long>(new5.size()));
    // The block reads "Sequence", the tree item keeps its caption.
    report.clear();
    GroupOf(*at276, 5)->Report(report);
    EXPECT_EQ(report.substr(0, report.find("\r\n")), "Group 5 : Sequence");
    EXPECT_EQ(at276->GetNode()->child(5)->text(0).toStdString(), "Group 5 : Auxiliary");
    // Group 3: the rows added after the first sub-group stand above it.
    const std::vector<std::string> position = PageOf(*GroupOf(*at276, 3));
    EXPECT_LT(At(position, "3.22 D1"), At(position, "[Vibration Suppression]"));
}

TEST_F(GroupFamilies, QuenGroup0AddsTheCollisionRowsWithItsSpecialFirmware)
{
    FolderNodeMgr* plain = FolderOf<QuenDrive, QuenNodeMgr>();
    FolderNodeMgr* collision =
        FolderOf<QuenDrive, QuenNodeMgr>([](QuenDrive& drive) { drive.SetOsSpecialFW_NZYN_CollisionDetection(true); });
    FolderNodeMgr* oht = FolderOf<QuenDrive, QuenNodeMgr>([](QuenDrive& drive) { drive.SetDulanOhtV82SpecialFW(true); });
    ASSERT_TRUE(plain && collision && oht);
    EXPECT_EQ(GroupOf(*plain, 0)->GetCountProperties(), 94);
    const std::vector<std::string> withCollision = PageOf(*GroupOf(*collision, 0));
    ASSERT_EQ(withCollision.size(), 96u);
    EXPECT_EQ(std::vector<std::string>(withCollision.end() - 2, withCollision.end()),
              (std::vector<std::string>{"0.36 D0", "0.36 D1"}));
    // The OHT rows: group 2 ends with the observer rows, group 4 gains the 6th filter.
    EXPECT_EQ(PageOf(*GroupOf(*plain, 2)).back(), "2.39");
    EXPECT_EQ(PageOf(*GroupOf(*oht, 2)).back(), "2.41");
    const std::vector<std::string> current = PageOf(*GroupOf(*oht, 4));
    EXPECT_EQ(At(current, "4.44") + 3, At(current, "4.47")) << "before the collision rows";
    EXPECT_EQ(At(PageOf(*GroupOf(*plain, 4)), "4.44"), static_cast<long>(PageOf(*GroupOf(*plain, 4)).size()));
    // The root node reads the folder's total for its report's progress.
    EXPECT_GT(plain->TotalProperties(), 50);
}

TEST_F(GroupFamilies, WithSornQuenRecordsCarryTheAxisIndexAndType)
{
    app.m_bSorn = true;
    const auto axis = [this](int node) {
        return FolderOf<QuenDrive, QuenNodeMgr>([node](QuenDrive& drive) { drive.SetNodeNum(node); });
    };
    FolderNodeMgr* first = axis(1);
    QuenDrive& axis1 = static_cast<QuenDrive&>(*m_drive);
    FolderNodeMgr* third = axis(3);
    QuenDrive& axis3 = static_cast<QuenDrive&>(*m_drive);
    FolderNodeMgr* second = axis(2);
    ASSERT_TRUE(first && second && third);

    // Acceleration of axis 3: its fixed index, the type the page gives it.
    TzAttribute* acceleration = nullptr;
    for (TzAttribute* attribute : GroupOf(*third, 2)->GetProperties()->GetProperties())
        if (attribute->GetName() == "Acceleration")
            acceleration = attribute;
    ASSERT_NE(acceleration, nullptr);
    const std::string record = GroupOf(*third, 2)->BuildReportLine(acceleration, 3, 60, "");
    EXPECT_EQ(record.rfind("Acceleration,2.06,0x4206,-,DINT,", 0), 0u) << record;
    EXPECT_EQ(record.substr(record.size() - 2), "\r\n");

    // "Alias ID": the type the axis's own dictionary page lists (0x2000 on axis 1, 0x4000 on
    // axis 3), UNKNOWN while no page lists it.
    TzAttribute& alias1 = axis1.Attr("Alias ID");
    EXPECT_EQ(GroupOf(*first, 0)->BuildReportLine(&alias1, 3, 60, "").rfind("Alias ID,0.33,0x2021,-,UINT,", 0), 0u);
    TzObject* objects = axis1.GetPage(VexaNetworkDrive::Page::EcatObjects);
    ASSERT_NE(objects, nullptr);
    TzDictionaryPage* own = nullptr;
    for (TzObject* page : objects->GetChildren())
        if (auto* found = dynamic_cast<TzDictionaryPage*>(page); found && std::string(found->Range().name) == "0x2000")
            own = found;
    ASSERT_NE(own, nullptr);
    objects->RemoveChild(own);
    EXPECT_EQ(GroupOf(*first, 0)->BuildReportLine(&alias1, 3, 60, "").rfind("Alias ID,0.33,0x2021,-,UNKNOWN,", 0),
              0u);
    objects->AddChild(own, false);
    TzAttribute& alias3 = axis3.Attr("Alias ID");
    EXPECT_EQ(GroupOf(*third, 0)->BuildReportLine(&alias3, 3, 60, "").rfind("Alias ID,0.33,0x4021,-,UINT,", 0), 0u);

    // "Encoder Output Ratio": a record for each of the encoder page's counts, none of its own.
    auto* encoder = dynamic_cast<TzEncoderPage*>(static_cast<QuenDrive&>(*m_drive).GetPage(VexaNetworkDrive::Page::Encoder));
    ASSERT_NE(encoder, nullptr);
    static_cast<TzUlongAttribute&>(encoder->Attr("Encoder Output Ratio, Output Counts")).SetValue(1000, TzValueOrigin::Given);
    static_cast<TzUlongAttribute&>(encoder->Attr("Encoder Output Ratio, Motor Counts")).SetValue(4000, TzValueOrigin::Given);
    const std::string records =
        GroupOf(*second, 3)->BuildReportLine(&encoder->Attr("Encoder Output Ratio"), 3, 60, "");
    // The index writes the number's last two digits in hexadecimal; axis 2's 0x3000 page
    // gives the type.
    EXPECT_EQ(records, "EncoderOutputRatio-OutputCounts,3.11,0x330B,-,UDINT,1000\r\n"
                       "EncoderOutputRatio-MotorCounts,3.12,0x330C,-,UDINT,4000\r\n");

    // Without the option: the indented form.
    app.m_bSorn = false;
    TzAttribute& jog = axis3.Attr("Jog Velocity Command");
    const std::string plain = GroupOf(*third, 2)->BuildReportLine(&jog, 3, 60, "");
    EXPECT_EQ(plain.rfind("   2.05: Jog Velocity Command ", 0), 0u) << plain;
}

}  // namespace
}  // namespace group_mode_families_test
