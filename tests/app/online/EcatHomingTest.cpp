// The EtherCAT homing pages of the network drives and of Ostrel, and their "ECAT Homing"
// nodes: names, start values, status tables and rows by firmware and edition, the
// engineering-mode number lists, the copy rules, the node's menu and save command; the
// Ostrel axis's control panel folder.

#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/MotionMenus.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/firmware/BootModeFixture.h"
#include "tests/app/online/RootNodeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tztest;
using motion::EcatHoming;
using Texts = std::vector<std::string>;

namespace {

struct EcatHomingPages : RootNodeFixture {
    template <class DriveClass>
    DriveClass& Drive(std::uint32_t firmware)
    {
        return DriveAt<DriveClass>(firmware);
    }
    static EcatHoming& HomingOf(VexaNetworkDrive& drive)
    {
        return dynamic_cast<EcatHoming&>(*drive.GetPage(VexaNetworkDrive::Page::Homing));
    }
};

Texts Names(const std::vector<TzAttribute*>& rows)
{
    Texts names;
    for (TzAttribute* a : rows)
        names.push_back(a->GetName());
    return names;
}

std::string StateText(EcatHoming& homing, const char* name, int value)
{
    auto& choice = static_cast<TzIndexSelection&>(homing.Attr(name));
    choice.SetValue(value); // as a value read from the drive
    return choice.GetAsString();
}

const Texts kSeven = {"ECAT Abs Orgin Offset", "ECAT Homing Method", "ECAT Homing TimeOut", "ECAT Homing Offset",
                      "ECAT Homing Velocity 1", "ECAT Homing Velocity 2", "ECAT Homing Acceleration"};

Texts With(Texts rows, const Texts& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace

// VexaN: what Init picks by firmware (and edition), the rows the node shows.
TEST_F(EcatHomingPages, AVexaNPageChoosesNamesStartValuesStatusTableAndRowsByFirmwareAndEdition)
{
    const Texts caption = {"Parameter", "Home Current", "Home Current Time"};
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        const char* velocity1;
        Texts starts; // method, velocity 1, velocity 2, acceleration
        int doneAt;
        Texts rows;
    } cases[] = {
        {300, false, "ECAT Homing Velocity 1", {"0", "0", "0", "0"}, 24, With(kSeven, caption)},
        {517, false, "ECAT Homing Velocity 1", {"35", "200000", "200000", "2000000"}, 40,
         With(kSeven, With({"Absolute Homing Completed"}, caption))},
        {270, false, "ECAT Homing Speed 1", {"0", "0", "0", "0"}, 24, {}},
        {517, true, "ECAT Homing Speed 1", {"0", "0", "0", "0"}, 40, {}},
    };
    for (const Case& c : cases) {
        app.m_bHbr = c.hbr;
        auto& drive = Drive<VexaNDrive>(c.firmware);
        EcatHoming& homing = HomingOf(drive);
        const std::string label = std::to_string(c.firmware) + (c.hbr ? " HBR" : "");
        EXPECT_EQ(homing.GetClass(), -553) << label;
        EXPECT_EQ(homing.GetVersion(), 527u) << label;
        const auto& properties = homing.GetProperties();
        EXPECT_EQ(properties[5]->GetName(), c.velocity1) << label;
        EXPECT_EQ((Texts{properties[2]->GetInternalAsString(), properties[5]->GetInternalAsString(),
                         properties[6]->GetInternalAsString(), properties[7]->GetInternalAsString()}),
                  c.starts)
            << label;
        EXPECT_EQ(StateText(homing, "ECAT Homing Status", c.doneAt), std::to_string(c.doneAt) + ":HOMING DONE")
            << label;
        EXPECT_EQ(StateText(homing, "ECAT Homing Status", c.doneAt + 1), std::to_string(c.doneAt + 1) + ":TEST")
            << label;
        EXPECT_EQ(StateText(homing, "ECAT Homing Status", 60), "60:Reserved") << label;
        EXPECT_EQ(StateText(homing, "ECAT Homing Error", 6), "Not Support Homing Method") << label;
        if (c.hbr) {
            Texts seven = kSeven;
            seven[4] = "ECAT Homing Speed 1";
            seven[5] = "ECAT Homing Speed 2";
            EXPECT_EQ(Names(homing.Rows()), seven) << label;
        } else if (!c.rows.empty()) {
            EXPECT_EQ(Names(homing.Rows()), c.rows) << label;
        }
        // The property list is the same in every case: eleven values after the name.
        EXPECT_EQ(properties.size(), 12u) << label;
        EXPECT_EQ(properties.back(), &homing.Caption()) << label;
    }
    app.m_bHbr = false;

    // The caption row repeats the grid's column captions in bold.
    EcatHoming& homing = HomingOf(Drive<VexaNDrive>(300));
    EXPECT_TRUE(homing.Caption().IsBold());
    EXPECT_EQ(homing.Caption().GetFTNumber(), "In Number");
    EXPECT_EQ(homing.Caption().GetAsString(), "Value");
    EXPECT_EQ(homing.Caption().GetUnits(), "Units");
    EXPECT_EQ(homing.Caption().GetDefaultValue(), "Default");
    // Home current is an extended parameter of the network line.
    EXPECT_EQ(homing.Attr("Home Current").GetAttribute(), 0x903F1);
    EXPECT_EQ(homing.Attr("Home Current").GetFirstVersion(), 276u);
    EXPECT_EQ(homing.Attr("ECAT Homing Method").GetFirstVersion(), 262u);
}

TEST_F(EcatHomingPages, EngineeringModeListsNumbersExceptTheVexaNBStates)
{
    EngineeringMode engineering(true);
    EcatHoming& n = HomingOf(Drive<VexaNDrive>(517));
    EcatHoming& nb = HomingOf(Drive<VexaNBDrive>(300));
    EcatHoming& ostrel = HomingOf(Drive<OstrelDrive>(300));
    for (EcatHoming* homing : {&n, &ostrel}) {
        EXPECT_EQ(StateText(*homing, "ECAT Homing Status", 40), "40");
        EXPECT_EQ(StateText(*homing, "ECAT Homing Status", 60), "60");
        EXPECT_EQ(StateText(*homing, "ECAT Homing Status", 61), "Unexpected Value");
    }
    EXPECT_EQ(StateText(nb, "ECAT Homing Status", 40), "40:HOMING DONE");
    for (EcatHoming* homing : {&n, &nb, &ostrel}) {
        EXPECT_EQ(StateText(*homing, "ECAT Homing Error", 10), "10");
        EXPECT_EQ(StateText(*homing, "ECAT Homing Error", 11), "Unexpected Value");
    }
    // Without it, a status above 60 or an error without a text as the drive reports it.
    boot_mode::SetEngineeringMode(0);
    EcatHoming& plain = HomingOf(Drive<VexaNDDrive>(300));
    EXPECT_EQ(StateText(plain, "ECAT Homing Error", 9), "Unexpected Value");
    EXPECT_EQ(StateText(plain, "ECAT Homing Status", 61), "Unexpected Value");
    EXPECT_EQ(StateText(plain, "ECAT Homing Status", 52), "52:HOMING MODE FINISH");
}

TEST_F(EcatHomingPages, TheOtherVariantsHaveNoFirmwareGatesAndOstrelItsOwnRows)
{
    EcatHoming& nv = HomingOf(Drive<VexaNVDrive>(200));
    EXPECT_EQ(nv.Attr("ECAT Homing Method").GetInternalAsString(), "35");
    EXPECT_EQ(nv.Attr("ECAT Homing Method").GetFirstVersion(), 0u);
    EXPECT_EQ(StateText(nv, "ECAT Homing Status", 40), "40:HOMING DONE");
    app.m_bHbr = true;
    const Texts all = With(kSeven, {"Absolute Homing Completed", "Parameter", "Home Current", "Home Current Time"});
    EXPECT_EQ(Names(nv.Rows()), all);
    EXPECT_EQ(Names(HomingOf(Drive<VexaNDDrive>(300)).Rows()), kSeven);

    EcatHoming& ostrel = HomingOf(Drive<OstrelDrive>(256));
    const Texts ostrelRows =
        With(kSeven, {"Absolute Homing Completed", "Home Current", "Home Current Time",
                      "ECAT Abs Origin 64bit Offset (High DWORD)", "ECAT Abs Origin 64bit Offset (Low DWORD)"});
    EXPECT_EQ(Names(ostrel.Rows()), ostrelRows);
    app.m_bHbr = false;
    EXPECT_EQ(Names(ostrel.Rows()), ostrelRows);
    EXPECT_EQ(ostrel.GetClass(), -1194);
    EXPECT_EQ(ostrel.Attr("Home Current").GetAttribute(), 549);
    EXPECT_EQ(ostrel.Attr("Home Current Time").GetAttribute(), 550);
    // Ostrel lists no caption row.
    Texts properties = Names(ostrel.GetProperties());
    EXPECT_EQ(std::count(properties.begin(), properties.end(), "Parameter"), 0);
    EXPECT_EQ(properties.size(), 13u);
}

TEST_F(EcatHomingPages, VexaNCopiesByTheFirmwareOfBothDrives)
{
    struct Case {
        std::uint32_t from, to;
        Texts seven;   // the target's first seven values after the copy
        Texts current; // its home current and time
    } cases[] = {
        {280, 290, {"11", "12", "13", "14", "15", "16", "17"}, {"55", "66"}},
        {270, 280, {"11", "12", "13", "14", "15", "16", "17"}, {"100", "0"}},
        {280, 270, {"11", "12", "13", "14", "15", "16", "17"}, {"7", "8"}},
        {250, 300, {"0", "0", "0", "0", "0", "0", "0"}, {"100", "0"}},
    };
    for (const Case& c : cases) {
        EcatHoming& source = HomingOf(Drive<VexaNDrive>(c.from));
        EcatHoming& target = HomingOf(Drive<VexaNDrive>(c.to));
        for (int k = 1; k <= 7; ++k) {
            ASSERT_TRUE(source.GetProperties()[k]->SetInternalAsString(std::to_string(10 + k)));
            ASSERT_TRUE(target.GetProperties()[k]->SetInternalAsString("3"));
        }
        ASSERT_TRUE(source.Attr("Home Current").SetInternalAsString("55"));
        ASSERT_TRUE(source.Attr("Home Current Time").SetInternalAsString("66"));
        ASSERT_TRUE(target.Attr("Home Current").SetInternalAsString("7"));
        ASSERT_TRUE(target.Attr("Home Current Time").SetInternalAsString("8"));
        target.Copy(&source, false);
        Texts seven;
        for (int k = 1; k <= 7; ++k)
            seven.push_back(target.GetProperties()[k]->GetInternalAsString());
        const std::string label = std::to_string(c.from) + " to " + std::to_string(c.to);
        EXPECT_EQ(seven, c.seven) << label;
        EXPECT_EQ((Texts{target.Attr("Home Current").GetInternalAsString(),
                         target.Attr("Home Current Time").GetInternalAsString()}),
                  c.current)
            << label;
    }
}

// VexaND and Ostrel keep their own absolute origin offset; a source of another class (or
// none) is not read at all.
TEST_F(EcatHomingPages, VexaNDAndOstrelKeepTheirOffsetAndIgnoreOtherSources)
{
    for (bool ostrel : {false, true}) {
        EcatHoming& source = ostrel ? HomingOf(Drive<OstrelDrive>(256)) : HomingOf(Drive<VexaNDDrive>(300));
        EcatHoming& target = ostrel ? HomingOf(Drive<OstrelDrive>(256)) : HomingOf(Drive<VexaNDDrive>(300));
        ASSERT_TRUE(source.Attr("ECAT Abs Orgin Offset").SetInternalAsString("1234"));
        ASSERT_TRUE(source.Attr("ECAT Homing Offset").SetInternalAsString("-77"));
        ASSERT_TRUE(target.Attr("ECAT Abs Orgin Offset").SetInternalAsString("99"));
        target.Copy(&source, false);
        EXPECT_EQ(target.Attr("ECAT Abs Orgin Offset").GetInternalAsString(), "99") << ostrel;
        EXPECT_EQ(target.Attr("ECAT Homing Offset").GetInternalAsString(), "-77") << ostrel;

        EcatHoming& vexaN = HomingOf(Drive<VexaNDrive>(300));
        target.Copy(&vexaN, false);
        target.Copy(nullptr, false);
        target.Copy(&Drive<VexaNDrive>(300), false);
        EXPECT_EQ(target.Attr("ECAT Homing Offset").GetInternalAsString(), "-77") << ostrel;
    }
}

TEST_F(EcatHomingPages, TheNodesShowTheRowsTheStatusGroupAndTheirSaveCommand)
{
    RegisterMotionMenus();
    auto& drive = Drive<OstrelDrive>(256);
    auto* root = NodeOf<OstrelNodeMgr>(drive);
    motion::HomingNodeMgr* node = nullptr;
    for (int i = 0; i < root->GetNode()->childCount(); ++i)
        if (root->GetNode()->child(i)->text(0) == QStringLiteral("ECAT Homing"))
            node = dynamic_cast<motion::HomingNodeMgr*>(TzWorkspaceView::NodeMgrOf(root->GetNode()->child(i)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ContextMenuOf(*node), Texts{"Properties..."});
    const auto& groups = node->GetProperties()->GetGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GetName(), "Homing");
    EXPECT_EQ(Names(groups[0]->GetProperties()), Names(HomingOf(drive).Rows()));
    ASSERT_EQ(node->GetStatuses()->GetGroups().size(), 1u);
    EXPECT_EQ(node->GetStatuses()->GetGroups()[0]->GetName(), "ECAT Homing Status");
    EXPECT_TRUE(node->GetStatuses()->GetGroups()[0]->GetProperties().empty());
    EXPECT_EQ(Names(node->GetStatuses()->GetProperties()), (Texts{"ECAT Homing Status", "ECAT Homing Error"}));
    EXPECT_EQ(node->Record().saveCommand, 42552u);

    // The axis's "Control Panel" is the network folder with its velocity control panel.
    QTreeWidgetItem* folder = nullptr;
    for (int i = 0; i < root->GetNode()->childCount(); ++i)
        if (root->GetNode()->child(i)->text(0) == QStringLiteral("Control Panel"))
            folder = root->GetNode()->child(i);
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(dynamic_cast<motion::ControlPanelFolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder)), nullptr);
    ASSERT_EQ(folder->childCount(), 1);
    EXPECT_EQ(folder->child(0)->text(0).toStdString(), "Velocity Control");
    EXPECT_NE(dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder->child(0))),
              nullptr);
}
