// The EtherCAT homing pages of the network drives and of Ostrel, and their "ECAT Homing"
// nodes: names, start values, status tables and rows by firmware and edition, the
// engineering-mode number lists, the copy rules, the node's menu and save command; the
// Ostrel axis's control panel folder; the Travex and Quen pages and the Quen node.

#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/TravexDrive.h"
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

namespace ecat_homing_test {
namespace {

using namespace tztest;
using motion::EcatHoming;
using Texts = std::vector<std::string>;

// Drives come from the inherited DriveAt, pages from HomingOf. The tests hold references to
// several drives and pages at once, such as a source and a target of one class, so a drive handed
// out earlier has to stay alive while later ones are made.
struct EcatHomingPages : RootNodeFixture {
    template <class DriveClass>
    DriveClass& Drive(std::uint32_t firmware)
    {
        return DriveAt<DriveClass>(firmware);
    }
    // Takes the common base, so one helper serves the VexaN variants, Ostrel, Travex and Quen. The
    // cast is to a reference: a page of another type throws std::bad_cast, which fails the test at
    // this call instead of handing back a null.
    static EcatHoming& HomingOf(VexaNetworkDrive& drive)
    {
        return dynamic_cast<EcatHoming&>(*drive.GetPage(VexaNetworkDrive::Page::Homing));
    }
};

// Keeps the order of the rows, so a comparison with an expected list fails on a row out of place
// as well as on a missing or extra one.
Texts Names(const std::vector<TzAttribute*>& rows)
{
    Texts names;
    for (TzAttribute* a : rows)
        names.push_back(a->GetName());
    return names;
}

// Puts the value into the page and returns the text shown for it. The value stays there
// afterwards, so a later read of the same attribute sees the last one set.
std::string StateText(EcatHoming& homing, const char* name, int value)
{
    // The cast is unchecked: the name must be that of an index selection, as the status and error
    // values are. Another kind of attribute would be undefined behaviour, not a failed
    // expectation.
    auto& choice = static_cast<TzIndexSelection&>(homing.Attr(name));
    choice.SetValue(value, TzValueOrigin::Given); // as a value read from the drive
    return choice.GetAsString();
}

// Names are compared letter for letter and also serve as keys for Attr, so the spelling here must
// match the pages. The order is that of properties 1 to 7; property 0 is the page's name, which
// puts the method at 2 and the two velocities at 5 and 6 in GetProperties, but at 4 and 5 here.
const Texts kSeven = {"ECAT Abs Orgin Offset", "ECAT Homing Method", "ECAT Homing TimeOut", "ECAT Homing Offset",
                      "ECAT Homing Velocity 1", "ECAT Homing Velocity 2", "ECAT Homing Acceleration"};

// The first list is taken by value, so constants such as kSeven stay unchanged. Calls can be
// nested: With(kSeven, With({"Absolute Homing Completed"}, caption)) gives the seven rows, the
// completion row and then the three of the caption block.
Texts With(Texts rows, const Texts& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// VexaN: what Init picks by firmware (and edition), the rows the node shows.
TEST_F(EcatHomingPages, AVexaNPageChoosesNamesStartValuesStatusTableAndRowsByFirmwareAndEdition)
{
    const Texts caption = {"Parameter", "Home Current", "Home Current Time"};
    // 517 appears twice, without and with the HBR flag, to show that the flag alone takes the
    // names and start values back to those of firmware 270, while the status table stays the one
    // of 517.
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        const char* velocity1;
        Texts starts; // method, velocity 1, velocity 2, acceleration
        // The status value that reads as done; the value after it must read as a test state. With
        // 24 the page has to show "24:HOMING DONE" and "25:TEST", with 40 the same two texts at 40
        // and 41.
        int doneAt;
        // An empty list means that no rows are given here: 270 leaves them unchecked, and the HBR
        // case builds its expected rows from kSeven in the loop.
        Texts rows;
    } cases[] = {
        {300, false, "ECAT Homing Velocity 1", {"0", "0", "0", "0"}, 24, With(kSeven, caption)},
        {517, false, "ECAT Homing Velocity 1", {"35", "200000", "200000", "2000000"}, 40,
         With(kSeven, With({"Absolute Homing Completed"}, caption))},
        {270, false, "ECAT Homing Speed 1", {"0", "0", "0", "0"}, 24, {}},
        {517, true, "ECAT Homing Speed 1", {"0", "0", "0", "0"}, 40, {}},
    };
    for (const Case& c : cases) {
        // Set before the drive is made, because the names and start values on the page are
        // expected to follow it: at 517 the method starts at 35 without the flag and at 0 with it.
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
        // 60 is looked up in each case because both tables, the one done at 24 and the one done at
        // 40, must still have an entry there.
        EXPECT_EQ(StateText(homing, "ECAT Homing Status", 60), "60:Reserved") << label;
        EXPECT_EQ(StateText(homing, "ECAT Homing Error", 6), "Not Support Homing Method") << label;
        // With the flag the node shows just seven rows, without the completion flag or the home
        // current even at 517. Rows() has no name row, so the two speeds are at 4 and 5 here, one
        // lower than in GetProperties.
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
        // The caption row is the last of the twelve: the name, the seven homing values, home
        // current and its time, the completion flag, then the caption. It stays in the list even
        // where Rows() leaves it out.
        EXPECT_EQ(properties.back(), &homing.Caption()) << label;
    }
    // The last case left the flag set; the checks below are for a page without it.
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
    // These two first versions are the limits behind the copy cases further down: a drive at 270
    // has the method but no home current yet, and one at 250 has neither.
    EXPECT_EQ(homing.Attr("Home Current").GetFirstVersion(), 276u);
    EXPECT_EQ(homing.Attr("ECAT Homing Method").GetFirstVersion(), 262u);
}

// The two lists are separate: the VexaNB page keeps its worded states in engineering mode, yet its
// errors turn into numbers like those of the other two pages.
TEST_F(EcatHomingPages, EngineeringModeListsNumbersExceptTheVexaNBStates)
{
    // In force before the three pages are made. The worded texts further down are read from a new
    // page made after the mode is switched off, so each page is read in the mode it was made
    // under.
    EngineeringMode engineering(true);
    EcatHoming& n = HomingOf(Drive<VexaNDrive>(517));
    EcatHoming& nb = HomingOf(Drive<VexaNBDrive>(300));
    EcatHoming& ostrel = HomingOf(Drive<OstrelDrive>(300));
    // In number form the status list ends at 60, so 61 is the first value without an entry. The
    // error list checked below ends at 10 in the same way.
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
    // The worded error list is shorter than the numbered one: 9 is already outside it here, while
    // 10 still had an entry on the pages above.
    EcatHoming& plain = HomingOf(Drive<VexaNDDrive>(300));
    EXPECT_EQ(StateText(plain, "ECAT Homing Error", 9), "Unexpected Value");
    EXPECT_EQ(StateText(plain, "ECAT Homing Status", 61), "Unexpected Value");
    EXPECT_EQ(StateText(plain, "ECAT Homing Status", 52), "52:HOMING MODE FINISH");
}

// The flag is switched on and off between the checks to show that the rows of these variants,
// unlike those of VexaN, do not shrink or grow with it.
TEST_F(EcatHomingPages, TheOtherVariantsHaveNoFirmwareGatesAndOstrelItsOwnRows)
{
    // 200 lies below 262, the first version of the method on a VexaN page, so the start value 35
    // and the first version 0 show that no such limit applies here.
    EcatHoming& nv = HomingOf(Drive<VexaNVDrive>(200));
    EXPECT_EQ(nv.Attr("ECAT Homing Method").GetInternalAsString(), "35");
    EXPECT_EQ(nv.Attr("ECAT Homing Method").GetFirstVersion(), 0u);
    EXPECT_EQ(StateText(nv, "ECAT Homing Status", 40), "40:HOMING DONE");
    // With this flag a VexaN page drops to seven rows. The VexaNV page must still list all eleven,
    // and the VexaND page has just the seven of its own.
    app.m_bHbr = true;
    const Texts all = With(kSeven, {"Absolute Homing Completed", "Parameter", "Home Current", "Home Current Time"});
    EXPECT_EQ(Names(nv.Rows()), all);
    EXPECT_EQ(Names(HomingOf(Drive<VexaNDDrive>(300)).Rows()), kSeven);

    EcatHoming& ostrel = HomingOf(Drive<OstrelDrive>(256));
    const Texts ostrelRows =
        With(kSeven, {"Absolute Homing Completed", "Home Current", "Home Current Time",
                      "ECAT Abs Origin 64bit Offset (High DWORD)", "ECAT Abs Origin 64bit Offset (Low DWORD)"});
    EXPECT_EQ(Names(ostrel.Rows()), ostrelRows);
    // Same page, flag now off: the rows are asked for again and must not have changed.
    app.m_bHbr = false;
    EXPECT_EQ(Names(ostrel.Rows()), ostrelRows);
    EXPECT_EQ(ostrel.GetClass(), -1194);
    // 549 is below 0x10000, so its data class is 0, an ordinary parameter, where VexaN has the
    // home current as an extended one.
    EXPECT_EQ(ostrel.Attr("Home Current").GetAttribute(), 549);
    EXPECT_EQ(ostrel.Attr("Home Current Time").GetAttribute(), 550);
    // Ostrel lists no caption row.
    Texts properties = Names(ostrel.GetProperties());
    EXPECT_EQ(std::count(properties.begin(), properties.end(), "Parameter"), 0);
    // Thirteen is the name plus twelve values: the seven, the completion flag, home current and
    // its time, and the two halves of the 64-bit offset.
    EXPECT_EQ(properties.size(), 13u);
}

// The seven values need 262 in the source, the home current pair 276. A source too old for a group
// sets that group in the target back to its start values, and a target too old for the pair keeps
// what it had.
TEST_F(EcatHomingPages, VexaNCopiesByTheFirmwareOfBothDrives)
{
    // From 280 to 290 everything is copied. From 270 to 280 the seven arrive but the pair goes to
    // 100 and 0, as the source lacks it. From 280 to 270 the pair stays at the target's own 7 and
    // 8. From 250 to 300 the source has neither group, so both start over.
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
        // The source gets 11 to 17 and the target 3 throughout. As the start values are 0, the
        // result tells the three outcomes apart: 11 and up is copied, 3 is kept, 0 is started
        // over. Property 0, the name, is left alone.
        for (int k = 1; k <= 7; ++k) {
            ASSERT_TRUE(source.GetProperties()[k]->SetInternalAsString(std::to_string(10 + k)));
            ASSERT_TRUE(target.GetProperties()[k]->SetInternalAsString("3"));
        }
        ASSERT_TRUE(source.Attr("Home Current").SetInternalAsString("55"));
        ASSERT_TRUE(source.Attr("Home Current Time").SetInternalAsString("66"));
        // 7 and 8 differ from the source's 55 and 66 and from the start values 100 and 0, so a
        // kept pair cannot be mistaken for a copied or a reset one.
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
        // Source and target get different offsets, 1234 and 99, so that 99 after the copy proves
        // the target's own was kept. The homing offset next to it must change to -77, which shows
        // that the copy did take place.
        ASSERT_TRUE(source.Attr("ECAT Abs Orgin Offset").SetInternalAsString("1234"));
        ASSERT_TRUE(source.Attr("ECAT Homing Offset").SetInternalAsString("-77"));
        ASSERT_TRUE(target.Attr("ECAT Abs Orgin Offset").SetInternalAsString("99"));
        target.Copy(&source, false);
        EXPECT_EQ(target.Attr("ECAT Abs Orgin Offset").GetInternalAsString(), "99") << ostrel;
        EXPECT_EQ(target.Attr("ECAT Homing Offset").GetInternalAsString(), "-77") << ostrel;

        // The -77 from the copy above has to survive all three calls: a page of another class, a
        // null, and a drive object that is no homing page. A refused source therefore does not
        // start the values over, as a too old VexaN source does.
        EcatHoming& vexaN = HomingOf(Drive<VexaNDrive>(300));
        target.Copy(&vexaN, false);
        target.Copy(nullptr, false);
        target.Copy(&Drive<VexaNDrive>(300), false);
        EXPECT_EQ(target.Attr("ECAT Homing Offset").GetInternalAsString(), "-77") << ostrel;
    }
}

// The Ostrel and Quen axes' "ECAT Homing" nodes: "Properties..." alone, the page's rows,
// the empty status sub-group with the two values below it, their save command. A Travex
// drive's page has no node.
TEST_F(EcatHomingPages, TheNodesShowTheRowsTheStatusGroupAndTheirSaveCommand)
{
    // Done before the nodes are asked for their context menus further down.
    RegisterMotionMenus();
    auto& drive = Drive<OstrelDrive>(256);
    auto* root = NodeOf<OstrelNodeMgr>(drive);
    // The second entry starts with nulls and is filled in below, because its node can be looked up
    // only once the Quen drive exists.
    struct Case {
        TzNodeMgr* root;
        VexaNetworkDrive* drive;
        unsigned save, help, propsHelp;
    } cases[] = {{root, &drive, 42552, 2130, 2164}, {nullptr, nullptr, 46031, 1824, 1864}};
    cases[1].drive = &Drive<QuenDrive>(260);
    cases[1].root = NodeOf<QuenNodeMgr>(*cases[1].drive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        // Stays null both when no child has the title and when the child with it is not a homing
        // node, so the one check after the loop covers both. That check ends the whole test, as
        // the lines after it use the node.
        motion::HomingNodeMgr* node = nullptr;
        for (int i = 0; i < c.root->GetNode()->childCount(); ++i)
            if (c.root->GetNode()->child(i)->text(0) == QStringLiteral("ECAT Homing"))
                node = dynamic_cast<motion::HomingNodeMgr*>(TzWorkspaceView::NodeMgrOf(c.root->GetNode()->child(i)));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(ContextMenuOf(*node), Texts{"Properties..."});
        EXPECT_EQ(node->GetTitleFormat(), "%s - ECAT Homing");
        EXPECT_EQ(node->GetHelpTopic(), c.help);
        EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
        const auto& groups = node->GetProperties()->GetGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]->GetName(), "Homing");
        EXPECT_EQ(Names(groups[0]->GetProperties()),
                  With(kSeven, {"Absolute Homing Completed", "Home Current", "Home Current Time",
                                "ECAT Abs Origin 64bit Offset (High DWORD)",
                                "ECAT Abs Origin 64bit Offset (Low DWORD)"}));
        ASSERT_EQ(node->GetStatuses()->GetGroups().size(), 1u);
        EXPECT_EQ(node->GetStatuses()->GetGroups()[0]->GetName(), "ECAT Homing Status");
        EXPECT_TRUE(node->GetStatuses()->GetGroups()[0]->GetProperties().empty());
        EXPECT_EQ(Names(node->GetStatuses()->GetProperties()), (Texts{"ECAT Homing Status", "ECAT Homing Error"}));
        EXPECT_EQ(node->Record().saveCommand, c.save);
    }
    // The page passed in is a real one, so the null result comes from its kind. Code that builds a
    // node for a page has to allow for getting none.
    EXPECT_EQ(motion::MakeHomingNode(&HomingOf(Drive<TravexDrive>(276)), nullptr, nullptr), nullptr);

    // The axis's "Control Panel" is the network folder with its velocity control panel.
    QTreeWidgetItem* folder = nullptr;
    // Searched under the Ostrel root, not the Quen one that the loop ended with.
    for (int i = 0; i < root->GetNode()->childCount(); ++i)
        if (root->GetNode()->child(i)->text(0) == QStringLiteral("Control Panel"))
            folder = root->GetNode()->child(i);
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(dynamic_cast<motion::ControlPanelFolderNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder)), nullptr);
    // Has to stop the test when it fails, since child(0) is used right after it.
    ASSERT_EQ(folder->childCount(), 1);
    EXPECT_EQ(folder->child(0)->text(0).toStdString(), "Velocity Control");
    EXPECT_NE(dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(folder->child(0))),
              nullptr);
}

// Travex and Quen: their names, start values, ids and first versions, and the texts of
// their state and error values with and without the "eng" option.
TEST_F(EcatHomingPages, TravexAndQuenHaveTheirOwnNamesValuesAndStateTexts)
{
    EcatHoming& travex = HomingOf(Drive<TravexDrive>(276));
    EcatHoming& quen = HomingOf(Drive<QuenDrive>(260));
    EXPECT_EQ(travex.GetClass(), -791);
    EXPECT_EQ(travex.GetVersion(), 276u);
    EXPECT_EQ(quen.GetClass(), -994);
    EXPECT_EQ(quen.GetVersion(), 260u);
    // Method, speed 1, speed 2, acceleration as they start.
    const auto starts = [](EcatHoming& homing) {
        const auto& p = homing.GetProperties();
        return Texts{p[2]->GetInternalAsString(), p[5]->GetInternalAsString(), p[6]->GetInternalAsString(),
                     p[7]->GetInternalAsString()};
    };
    EXPECT_EQ(starts(travex), (Texts{"0", "0", "0", "0"}));
    EXPECT_EQ(starts(quen), (Texts{"35", "200000", "200000", "2000000"}));
    EXPECT_EQ(travex.GetProperties()[5]->GetName(), "ECAT Homing Speed 1");
    EXPECT_EQ(quen.GetProperties()[5]->GetName(), "ECAT Homing Velocity 1");
    // Travex: every row from 276 on, the home current as extended parameters, the caption
    // row last; Quen: the ordinary parameters, the two offset halves, no firmware gate.
    const Texts travexNames = Names(travex.GetProperties());
    // Starts at the second entry because the first is the page's name, which is not part of the
    // list compared.
    EXPECT_EQ(Texts(travexNames.begin() + 1, travexNames.end()),
              (Texts{"ECAT Abs Orgin Offset", "ECAT Homing Method", "ECAT Homing TimeOut", "ECAT Homing Offset",
                     "ECAT Homing Speed 1", "ECAT Homing Speed 2", "ECAT Homing Acceleration", "Home Current",
                     "Home Current Time", "Absolute Homing Completed", "Parameter"}));
    EXPECT_EQ(travex.GetProperties().back(), &travex.Caption());
    for (std::size_t k = 1; k < travex.GetProperties().size(); ++k)
        EXPECT_EQ(travex.GetProperties()[k]->GetFirstVersion(), 276u) << travexNames[k];
    // The upper half of the id is the data class and the lower half the number, as ReadCommandOf
    // splits them: 0x903F1 is class 9, number 1009, and 0x903F2 is number 1010. Quen's 549 and 553
    // are class 0, ordinary parameters.
    EXPECT_EQ(travex.Attr("Home Current").GetAttribute(), 0x903F1);
    EXPECT_EQ(travex.Attr("Home Current Time").GetAttribute(), 0x903F2);
    EXPECT_EQ(quen.Attr("Home Current").GetAttribute(), 549);
    EXPECT_EQ(quen.Attr("ECAT Abs Origin 64bit Offset (Low DWORD)").GetAttribute(), 553);
    EXPECT_EQ(quen.Attr("ECAT Homing Method").GetFirstVersion(), 0u);
    EXPECT_EQ(Names(travex.GetStatus()), (Texts{"Plx Homing Status", "Plx Homing Error"}));
    EXPECT_EQ(Names(quen.GetStatus()), (Texts{"ECAT Homing Status", "ECAT Homing Error"}));
    // The offsets: Quen reaches -2147483648, Travex stops one short.
    EXPECT_TRUE(quen.Attr("ECAT Abs Orgin Offset").Validate("-2147483648"));
    EXPECT_TRUE(quen.Attr("ECAT Homing Offset").Validate("-2147483648"));
    EXPECT_FALSE(travex.Attr("ECAT Abs Orgin Offset").Validate("-2147483648"));
    EXPECT_TRUE(travex.Attr("ECAT Abs Orgin Offset").Validate("-2147483647"));

    // The same number means different things on the two pages: 24 is done on Travex but reserved
    // on Quen, 41 is a test state on Quen but reserved on Travex, and the mode finishes at 31 on
    // one and 52 on the other.
    struct Case {
        bool engineering;
        bool onTravex;
        bool error;
        int value;
        const char* text;
    } cases[] = {
        {true, true, false, 24, "24"},          {true, false, false, 24, "24"},
        {true, false, true, 10, "10"},          {false, true, false, 24, "24:HOMING DONE"},
        {false, false, false, 24, "24:Reserved"}, {false, false, false, 40, "40:HOMING DONE"},
        {false, false, false, 41, "41:TEST"},     {false, true, false, 41, "41:Reserved"},
        {false, true, false, 31, "31:HOMING MODE FINISH"}, {false, false, false, 52, "52:HOMING MODE FINISH"},
        {false, true, true, 8, "Servo Error"},   {false, true, true, 9, "Unexpected Value"},
        {false, false, true, 9, "Unexpected Value"},
    };
    for (const Case& c : cases) {
        // Set for each case before its page is made, so that the page's lists are those of the
        // mode under test.
        EngineeringMode engineering(c.engineering);
        EcatHoming& homing = c.onTravex ? HomingOf(Drive<TravexDrive>(276)) : HomingOf(Drive<QuenDrive>(260));
        // The values are reached through the page's own accessors, not by name as in StateText,
        // because Travex names them "Plx Homing Status" and "Plx Homing Error".
        auto& value = static_cast<TzIndexSelection&>(c.error ? homing.HomingError() : homing.HomingStatus());
        value.SetValue(c.value, TzValueOrigin::Given);
        EXPECT_EQ(value.GetAsString(), c.text) << (c.onTravex ? "Travex " : "Quen ") << c.value
                                               << (c.engineering ? " eng" : "");
    }
}

// "Absolute Homing Completed" is the third digit of the drive's parameter 6.
TEST_F(EcatHomingPages, TheCompletionFlagIsTheThirdDigitOfAuxiliaryFunctionSelection2)
{
    for (bool onTravex : {true, false}) {
        // Both branches are cast to the common base so that the conditional expression has a
        // single type.
        VexaNetworkDrive& drive = onTravex ? static_cast<VexaNetworkDrive&>(Drive<TravexDrive>(276))
                                           : static_cast<VexaNetworkDrive&>(Drive<QuenDrive>(260));
        TzAttribute& completed = HomingOf(drive).Attr("Absolute Homing Completed");
        EXPECT_FALSE(completed.IsWritable());
        // Digits count from the left. "0010" has only the third one set and reads as completed;
        // "1101" has every other digit set and must not, so a test for any nonzero digit would
        // fail here.
        for (const auto& [digits, text] : {std::pair{"0010", "Completed"}, std::pair{"0000", "Not Completed"},
                                           std::pair{"1101", "Not Completed"}}) {
            // The attribute was fetched before this line, so its text has to follow the drive's
            // parameter at the time it is read. The flag itself cannot be written.
            ASSERT_TRUE(drive.Attr("Auxiliary Function Selection 2").SetAsString(digits, TzValueOrigin::Given));
            EXPECT_EQ(completed.GetAsString(), text) << digits << (onTravex ? " Travex" : " Quen");
        }
    }
}

// Travex copies a page of its class only when both drives run 276 or later; otherwise it
// starts its homing values over. Quen keeps its own absolute origin offset. Neither takes
// a page of another class.
TEST_F(EcatHomingPages, TravexCopiesByFirmwareAndQuenKeepsItsOffset)
{
    // Fills the nine values with base + 1 to base + 9, so a base of 10 gives 11 to 19. A failed
    // ASSERT in here leaves just the lambda: the failure is reported, but the test goes on.
    const auto fill = [](EcatHoming& homing, int base) {
        for (int k = 1; k <= 7; ++k)
            ASSERT_TRUE(homing.GetProperties()[k]->SetInternalAsString(std::to_string(base + k)));
        ASSERT_TRUE(homing.Attr("Home Current").SetInternalAsString(std::to_string(base + 8)));
        ASSERT_TRUE(homing.Attr("Home Current Time").SetInternalAsString(std::to_string(base + 9)));
    };
    // Reads the nine values in the order in which fill sets them, so the lists can be compared
    // directly.
    const auto values = [](EcatHoming& homing) {
        Texts texts;
        for (int k = 1; k <= 7; ++k)
            texts.push_back(homing.GetProperties()[k]->GetInternalAsString());
        texts.push_back(homing.Attr("Home Current").GetInternalAsString());
        texts.push_back(homing.Attr("Home Current Time").GetInternalAsString());
        return texts;
    };
    const Texts copied = {"11", "12", "13", "14", "15", "16", "17", "18", "19"};
    // What a Travex page goes back to: zeros, with 100 for the home current. The target held 31 to
    // 39 before, so neither kept nor copied values could pass for these.
    const Texts reset = {"0", "0", "0", "0", "0", "0", "0", "100", "0"};
    struct Case {
        std::uint32_t from, to;
        const Texts& expected;
    } cases[] = {{276, 290, copied}, {275, 290, reset}, {290, 275, reset}};
    // One old drive on either side is enough for a reset. From 290 to 275 the target starts over,
    // where a VexaN target at 270 takes the seven values and keeps its home current pair.
    for (const Case& c : cases) {
        EcatHoming& source = HomingOf(Drive<TravexDrive>(c.from));
        EcatHoming& target = HomingOf(Drive<TravexDrive>(c.to));
        fill(source, 10);
        fill(target, 30);
        target.Copy(&source, false);
        EXPECT_EQ(values(target), c.expected) << c.from << " to " << c.to;
    }

    EcatHoming& source = HomingOf(Drive<QuenDrive>(260));
    EcatHoming& target = HomingOf(Drive<QuenDrive>(260));
    fill(source, 10);
    fill(target, 30);
    target.Copy(&source, false);
    Texts expected = copied;
    // The target was filled from 30, so its own offset is 31; the other eight values come from the
    // source, the home current pair included.
    expected[0] = "31";
    EXPECT_EQ(values(target), expected);

    // Another class: nothing, either way.
    EcatHoming& ostrel = HomingOf(Drive<OstrelDrive>(256));
    // 280 is past the 276 limit, so firmware cannot be the reason when this page refuses a source.
    // The pages hold values from different bases, so any value taken over would show.
    EcatHoming& travex = HomingOf(Drive<TravexDrive>(280));
    fill(ostrel, 50);
    fill(travex, 70);
    // Taken after the copy above, so the Quen page must still hold 31 and 12 to 19 at the end.
    // Equal lists also rule out a reset: a refused class leaves the values alone, while a Travex
    // source that is too old starts them over.
    const Texts quenBefore = values(target);
    const Texts travexBefore = values(travex);
    target.Copy(&ostrel, false);
    target.Copy(&travex, false);
    target.Copy(&Drive<QuenDrive>(260), false);
    travex.Copy(&target, false);
    travex.Copy(&ostrel, false);
    EXPECT_EQ(values(target), quenBefore);
    EXPECT_EQ(values(travex), travexBefore);
}

}  // namespace
}  // namespace ecat_homing_test
