// The root nodes of the network drives: their page nodes by family, firmware and edition,
// their context menu from the menu table, and the commands that need a connected drive.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "drives/models/VexaNetworkMenus.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"

#include <algorithm>
#include <memory>
#include <set>

namespace vexa_network_node_test {
namespace {

using namespace tztest;

// Adds only a shorter name for making a drive; the application object, the node lookup and the
// menu reader used below come from RootNodeFixture.
struct NetworkTree : RootNodeFixture {
    template <class DriveClass>
    DriveClass& Drive(std::uint32_t firmware)
    {
        return DriveAt<DriveClass>(firmware);
    }
};

// Keeps the tree order and drops the image numbers, so callers may test the first and last page
// with front() and back(). The result is a copy that stays as it was when switches change later.
std::vector<std::string> Captions(TzNodeMgr& node)
{
    std::vector<std::string> captions;
    for (const auto& [caption, image] : ChildItems(node))
        captions.push_back(caption);
    return captions;
}

// Matches the whole caption, case included: "Tuning" is not found through "Tuningless".
bool Has(const std::vector<std::string>& captions, const std::string& caption)
{
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

TEST_F(NetworkTree, AVexaNBNodeShowsItsPagesInTreeOrder)
{
    auto& drive = Drive<VexaNBDrive>(522);
    VexaNBNodeMgr* node = NodeOf<VexaNBNodeMgr>(drive);
    // Pairs of caption and image number. The vectors are compared whole, so a page that is added,
    // missing, moved or given another image fails the test.
    const std::vector<std::pair<std::string, int>> expected = {
        {"ECAT Homing", 34}, {"Motor", 35}, {"Tuning", 7}, {"Tuningless", 66}, {"Resonant Suppression", 63},
        {"Vibration Suppression", 67}, {"Bode Plot", 64}, {"Encoders", 11}, {"Digital Inputs", 3},
        {"Digital Outputs", 4}, {"Monitor", 36}, {"Oscilloscope", 37}, {"Faults", 38}, {"Linear Motor Setup", 65},
        {"3rd Party Rotary Motor Setup", 84}, {"ServiceInfo", 40}, {"Control Panel", 41}, {"Group", 52},
        {"ECAT Objects", 68}, {"ECAT OP Mode", 2},
    };
    EXPECT_EQ(ChildItems(*node), expected);
    // Each page node works on the drive's page of that kind.
    QTreeWidgetItem* ecat = node->GetNode()->child(node->GetNode()->childCount() - 2);
    // With the twenty pages expected above, childCount() - 2 is index 18, "ECAT Objects"; a page
    // appended to the tree shifts this index.
    EXPECT_EQ(TzWorkspaceView::NodeMgrOf(ecat)->GetObject(), drive.GetPage(VexaNetworkDrive::Page::EcatObjects));
    // Compares the attribute object itself, not its text: the first property row must be the
    // drive's own name attribute.
    EXPECT_EQ(node->GetProperties()->GetProperties().front(), drive.GetName());
}

TEST_F(NetworkTree, VexaNPagesFollowTheFirmwareTheEditionAndTheLinearOption)
{
    // One drive setup and the captions to look for, true for present and false for absent. A
    // caption that is not listed is not checked. The neighbours 275 and 276 pin the firmware at
    // which "Vibration Suppression" and "Linear Motor Setup" appear; "ECAT Homing" is only
    // bracketed, absent at 261 and there at 275.
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        bool linear;
        std::vector<std::pair<std::string, bool>> shown;
    } cases[] = {
        {261, false, false, {{"ECAT Homing", false}, {"Vibration Suppression", false}, {"Linear Motor Setup", false}}},
        {275, false, false, {{"ECAT Homing", true}, {"Vibration Suppression", false}, {"Linear Motor Setup", false}}},
        {276, false, false, {{"Vibration Suppression", true}, {"Linear Motor Setup", true}, {"Fully Closed System", false}}},
        {522, false, false, {{"Linear Motor Setup", true}, {"Fully Closed System", true}}},
        {522, true, false, {{"ECAT Homing", false}, {"Linear Motor Setup", false}, {"Fully Closed System", false},
                            {"Vibration Suppression", true}}},
        {522, false, true, {{"Vibration Suppression", false}, {"Tuningless", true}}},
    };
    for (const Case& c : cases) {
        // Both switches are set on every pass, before the node is fetched, since the page list
        // depends on them; no case inherits the values of the one before.
        app.m_bHbr = c.hbr;
        app.m_bLinear = c.linear;
        auto& drive = Drive<VexaNDrive>(c.firmware);
        const std::vector<std::string> captions = Captions(*NodeOf<VexaNNodeMgr>(drive));
        for (const auto& [caption, shown] : c.shown)
            EXPECT_EQ(Has(captions, caption), shown) << c.firmware << (c.hbr ? " HBR " : " ") << caption;
        // Holds for every case, also for the HBR one, where "ECAT Homing" is gone.
        EXPECT_EQ(captions.back(), "ECAT OP Mode");
    }
    // The expectations above don't leave the test when they fail, so these resets are still
    // reached.
    app.m_bHbr = false;
    app.m_bLinear = false;
}

TEST_F(NetworkTree, TheVexaNDNodeShowsItsModuleOnlyInTheHbrEdition)
{
    auto& drive = Drive<VexaNDDrive>(267);
    std::vector<std::string> captions = Captions(*NodeOf<VexaNDNodeMgr>(drive));
    EXPECT_FALSE(Has(captions, "Travex"));
    EXPECT_TRUE(Has(captions, "Analog Outputs"));
    EXPECT_TRUE(Has(captions, "Fully Closed System"));
    app.m_bHbr = true;
    // The drive is the one made before the switch changed; asking for its node again is enough to
    // get the HBR page list.
    captions = Captions(*NodeOf<VexaNDNodeMgr>(drive));
    app.m_bHbr = false;
    EXPECT_EQ(captions.front(), "Travex");
}

TEST_F(NetworkTree, TheContextMenuComesFromTheTableWithTheMissingFeaturesDisabled)
{
    // Must come before the table lookups and the context menu below, which rely on the registered
    // menus.
    RegisterVexaNetworkMenus();
    auto& drive = Drive<VexaNBDrive>(522);
    VexaNBNodeMgr* node = NodeOf<VexaNBNodeMgr>(drive);
    EXPECT_EQ(node->GetMenuID(), 513u);
    // Ends the test here when the menu is missing, as the entries compared below come from it.
    ASSERT_TRUE(TzMenuTable::Has(513));
    for (unsigned menu : {390u, 515u, 61564u})
        EXPECT_TRUE(TzMenuTable::Has(menu)) << menu;

    // An off-line drive: its editing commands, none that needs the drive.
    EXPECT_EQ(ContextMenuOf(*node),
              (std::vector<std::string>{"Cut", "Copy", "(Paste)", "Delete", "-", "(Drive Report)", "Export",
                                        "(Copy to Offline and Save)", "-", "(Upgrade Firmware...)",
                                        "(Batch Download...)", "-", "Properties...",
                                        "Commands>(Velocity Control Panel...)", "Commands>(Reset Drive)",
                                        "Commands>(Reset to Factory Settings)", "Commands>(Save Parameters)",
                                        "Commands>(Setup Wizard...)"}));
}

// The texts a choice or flag can show; empty for any other attribute.
std::vector<std::string> ShownTexts(TzAttribute& attribute)
{
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(&attribute)) {
        // Reading both texts means switching the flag, so its value is kept and put back: the
        // caller reads what the same attribute shows afterwards.
        const bool was = flag->GetValue();
        std::vector<std::string> texts;
        for (bool value : {false, true}) {
            flag->SetValue(value, TzValueOrigin::Given);
            texts.push_back(flag->GetAsString());
        }
        flag->SetValue(was, TzValueOrigin::Given);
        return texts;
    }
    // A choice without options falls through to the empty list, just like an attribute of another
    // kind.
    if (auto* choice = dynamic_cast<TzIndexSelection*>(&attribute))
        if (choice->GetOptions())
            return choice->GetOptions()->GetStrings();
    return {};
}

// Every choice row of a network root page that the analog drive has as a choice too
// ("AC Line Loss Check", "Command Polarity", ...) shows one of the analog drive's texts
// for it, never a bare digit.
TEST_F(NetworkTree, TheRootPagesShowTheOptionTextsOfEveryChoice)
{
    auto& analog = Drive<VexaADrive>(600);
    struct Family {
        const char* name;
        TzNodeMgr* node;
    } families[] = {
        {"VexaN", NodeOf<VexaNNodeMgr>(Drive<VexaNDrive>(522))},
        {"VexaNB", NodeOf<VexaNBNodeMgr>(Drive<VexaNBDrive>(522))},
        {"VexaNV", NodeOf<VexaNVNodeMgr>(Drive<VexaNVDrive>(522))},
        {"VexaND", NodeOf<VexaNDNodeMgr>(Drive<VexaNDDrive>(522))},
    };
    for (const Family& family : families) {
        // Counts the rows really compared, so that a family whose rows were all skipped fails
        // instead of passing unnoticed.
        int compared = 0;
        std::set<std::string> names;
        for (TzAttribute* attribute : family.node->GetProperties()->GetProperties()) {
            TzAttribute* same = analog.Find(attribute->GetName());
            const std::vector<std::string> texts = same ? ShownTexts(*same) : std::vector<std::string>{};
            // Skips a row unless both drives have it as a flag or a choice with texts.
            if (texts.empty() || ShownTexts(*attribute).empty())
                continue;
            names.insert(attribute->GetName());
            ++compared;
            // For example, a row showing "1" fails unless "1" is itself one of the analog drive's
            // texts.
            const std::string shown = attribute->GetAsString();
            EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end())
                << family.name << ": " << attribute->GetName() << " shows " << shown;
        }
        EXPECT_GT(compared, 0) << family.name;
        // A choice that has no option texts is skipped above and never reaches the names, so
        // asking for these two rows by name makes that fail for these families.
        if (std::string(family.name) == "VexaNV" || std::string(family.name) == "VexaND") {
            for (const char* name : {"AC Line Loss Check", "Command Polarity"})
                EXPECT_TRUE(names.count(name)) << family.name << " " << name;
        }
    }
}

}  // namespace
}  // namespace vexa_network_node_test
