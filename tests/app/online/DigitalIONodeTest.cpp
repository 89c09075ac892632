// The tree nodes of the digital assignment pages under the drives' root nodes: the rows by
// family, firmware and edition (also of a drive stored in a ".tdb" and opened again), the
// states, the VexaT Modbus lines, and the monitor tree's digital groups.

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/io/DigitalIOMenus.h"
#include "drives/io/DigitalIONodes.h"
#include "framework/views/TzCommandTarget.h"
#include "drives/io/OstrelDigIn.h"
#include "drives/io/QuenDigOut.h"
#include "drives/io/TravexDigOut.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/io/VexaABDigIn.h"
#include "drives/io/VexaABDigOut.h"
#include "drives/io/VexaADDigIn.h"
#include "drives/io/VexaADDigOut.h"
#include "drives/io/VexaADigIn.h"
#include "drives/io/VexaADigOut.h"
#include "drives/io/VexaNBDigIn.h"
#include "drives/io/VexaNDDigIn.h"
#include "drives/io/VexaNDDigOut.h"
#include "drives/io/VexaNDigIn.h"
#include "drives/io/VexaNDigOut.h"
#include "drives/io/VexaNVDigIn.h"
#include "drives/io/VexaNVDigOut.h"
#include "drives/io/VexaTDigIn.h"
#include "drives/io/VexaTDigOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/io/TzDigOutNodeMgrFenn.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/FennMenus.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzLongBitField.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace digital_io_node_test {
namespace {

using namespace tztest;

using Names = std::vector<std::string>;

// The order of the list and repeated names are kept, so a comparison with a literal Names also
// checks the order in which a node shows its rows.
Names NamesOf(const std::vector<TzAttribute*>& attributes)
{
    Names names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

// Every function row of the node (a digit of parameters 0.10 to 0.28), sub-groups included.
Names FunctionRows(TzNodeMgr& node)
{
    // Rows that sit directly in the properties come first, then those of each group in turn. One
    // level of groups is searched, so a group inside a group would add nothing to the count.
    Names rows;
    const auto add = [&rows](const std::vector<TzAttribute*>& attributes) {
        // A row counts when its number begins with "0." and is exactly eight characters long. A
        // bare "0.10" has four characters and is left out, which keeps whole parameters and other
        // rows, such as the polarities, from being counted as functions.
        for (TzAttribute* attribute : attributes)
            if (attribute->GetFTNumber().rfind("0.", 0) == 0 && attribute->GetFTNumber().size() == 8)
                rows.push_back(attribute->GetName());
    };
    add(node.GetProperties()->GetProperties());
    for (const auto& group : node.GetProperties()->GetGroups())
        add(group->GetProperties());
    return rows;
}

// Searches depth first and returns the first match: a group's own name is tested before its
// sub-groups, and its sub-groups before its next sibling. The name of the root passed in is not
// tested. The result points into the tree, so it is valid no longer than the tree is; nullptr
// means no group has the name.
const TzPropertyGroup* GroupNamed(const TzPropertyGroup& root, const std::string& name)
{
    for (const auto& group : root.GetGroups()) {
        if (group->GetName() == name)
            return group.get();
        if (const TzPropertyGroup* found = GroupNamed(*group, name))
            return found;
    }
    return nullptr;
}

// Adds to the root node fixture a way to make a drive of a given firmware and to find its page
// nodes. The destructor clears m_bHbr even when a test ends early, for example through the
// exception from PageNode, so the flag does not reach the next test.
struct DigitalIONodes : RootNodeFixture {
    ~DigitalIONodes() override { app.m_bHbr = false; }

    template <class D>
    D& Made(std::uint32_t firmware)
    {
        // The cast is unchecked, so kClassId must be the id under which the factory creates
        // exactly a D. The version is set before Init, so whatever Init builds can already depend
        // on the firmware.
        auto* drive = static_cast<D*>(factory.factory.CreateObject(D::kClassId));
        drive->SetVersion(firmware);
        drive->Init();
        return Keep(drive);
    }
    // The page node under the root node's item of that caption.
    static TzDigitalIONodeMgr& PageNode(TzNodeMgr& root, const char* caption)
    {
        // A matching caption is not enough: the item's manager must also be a TzDigitalIONodeMgr,
        // otherwise the search goes on with the next child. Direct children alone are looked at. A
        // miss throws instead of returning null, so callers can use the reference at once and
        // GoogleTest reports the exception as a failure of that test.
        for (int i = 0; i < root.GetNode()->childCount(); ++i)
            if (root.GetNode()->child(i)->text(0).toStdString() == caption)
                if (auto* node = dynamic_cast<TzDigitalIONodeMgr*>(TzWorkspaceView::NodeMgrOf(root.GetNode()->child(i))))
                    return *node;
        throw std::logic_error(std::string("no page node ") + caption);
    }
};

// Saves a drive in one storage and reads it through a second storage, device and drive, so the
// expectations on the texts and rows are met from the file and not from objects still in memory.
TEST_F(DigitalIONodes, AStoredVexaNKeepsItsTextsAndItsNodeFollowsTheFirmware)
{
    TempDir dir;
    const std::string file = (dir.Path() / "vexan.tdb").string();
    // The two versions lie on either side of 512, where the input page grows from 10 texts to 12.
    // Both passes use the same file name and temporary folder.
    for (std::uint32_t firmware : {512u, 275u}) {
        SCOPED_TRACE(firmware);
        {
            // The inner block ends the life of the first device and then of its storage before the
            // same temporary folder is opened again below. The device is declared after the
            // storage, so it is destroyed first, while the storage it points to still exists.
            DBStorage db((dir.Path() / "tmp").string());
            db.OpenDB();
            VexaNDevice device;
            device.SetStorage(&db);
            device.SetOffLine(true);
            auto& drive = Made<VexaNDrive>(firmware);
            drive.Create(&device);
            auto& in = dynamic_cast<TzDigitalIOPage&>(*drive.GetPage(VexaNetworkDrive::Page::DigIn));
            EXPECT_EQ(in.GetTextCount(), firmware >= 512 ? 12 : 10);
            db.SaveDBAs(file);
        }
        DBStorage db((dir.Path() / "tmp").string());
        db.OpenDB(file);
        VexaNDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        // No firmware is given to this drive, unlike the one made by Made above. The version that
        // decides between 12 and 10 texts has to come back from the stored file when the drive is
        // attached.
        auto& drive = Keep(factory.Make<VexaNDrive>());
        drive.Attach(&device, 1, 0);
        drive.GetPage(VexaNetworkDrive::Page::DigIn)->Refresh(); // read when shown
        drive.GetPage(VexaNetworkDrive::Page::DigOut)->Refresh();
        auto& in = dynamic_cast<TzDigitalIOPage&>(*drive.GetPage(VexaNetworkDrive::Page::DigIn));
        auto& out = dynamic_cast<TzDigitalIOPage&>(*drive.GetPage(VexaNetworkDrive::Page::DigOut));
        if (firmware >= 512) {
            ASSERT_EQ(in.GetTextCount(), 12);
            // The test sets none of these texts itself, so they are the values the new drive had
            // when it was saved. Each text has four digits, and each digit stands for one
            // function.
            EXPECT_EQ(in.GetText(0).GetValue(), "032B");
            EXPECT_EQ(in.GetText(6).GetValue(), "0004");
            EXPECT_EQ(in.GetText(11).GetValue(), "00A9");
            EXPECT_EQ(out.GetText(0).GetValue(), "0300");
        } else {
            EXPECT_EQ(in.GetTextCount(), 10);
            // Ten texts of four digits make 40 functions.
            EXPECT_EQ(in.GetFunctionCount(), 40);
        }
        auto* root = NodeOf<VexaNNodeMgr>(drive);
        TzDigitalIONodeMgr& node = PageNode(*root, "Digital Inputs");
        const Names rows = FunctionRows(node);
        // Twelve texts hold 12 x 4 = 48 digits, but at 512 the node shows 44 of them; at 275 all
        // 10 x 4 = 40 are shown. This is an ASSERT because the next check reads the first four
        // rows and needs them to exist.
        ASSERT_EQ(rows.size(), firmware >= 512 ? 44u : 40u) << "the node shows 48 only from 514" << ::testing::PrintToString(rows);
        EXPECT_EQ(Names(rows.begin(), rows.begin() + 4),
                  (Names{"Drive Enable(/SV-ON)", "Overtravel - Positive(P-OT)", "Overtravel - Negative(N-OT)",
                         "Integrator Inhibit(/P-CON)"}));
        // Inputs 5 to 8 are absent from the states here, where the test does not set m_bHbr. The
        // next test sets it and expects ten input states for the same family.
        EXPECT_EQ(NamesOf(node.GetStatuses()->GetProperties()),
                  (Names{"Input 1 State", "Input 2 State", "Input 3 State", "Input 4 State", "Input 9 State",
                         "Input 10 State"}));
        EXPECT_EQ(node.GetProperties()->GetGroups().size(), 2u) << "polarities and assignment";
    }
}

TEST_F(DigitalIONodes, TheStatesShownFollowFamilyAndEdition)
{
    // Set before the first drive and node are made, so the flag is in force when the nodes choose
    // their states.
    app.m_bHbr = true;
    auto* vexaN = NodeOf<VexaNNodeMgr>(Made<VexaNDrive>(300));
    EXPECT_EQ(PageNode(*vexaN, "Digital Outputs").GetStatuses()->GetProperties().size(), 6u);
    EXPECT_EQ(PageNode(*vexaN, "Digital Inputs").GetStatuses()->GetProperties().size(), 10u);
    auto* vexaNV = NodeOf<VexaNVNodeMgr>(Made<VexaNVDrive>(300));
    EXPECT_EQ(NamesOf(PageNode(*vexaNV, "Digital Outputs").GetStatuses()->GetProperties()),
              (Names{"Output 1 State", "Output 2 State", "Output 3 State"}));
    auto* vexaND = NodeOf<VexaNDNodeMgr>(Made<VexaNDDrive>(300));
    EXPECT_EQ(PageNode(*vexaND, "Digital Outputs").GetStatuses()->GetProperties().size(), 3u);
    // The VexaN input node has two groups, polarities and assignment; the VexaND input node has
    // none.
    EXPECT_TRUE(PageNode(*vexaND, "Digital Inputs").GetProperties()->GetGroups().empty());
    app.m_bHbr = false;
}

TEST_F(DigitalIONodes, TheVexaTNodesShowFunction42AndReportTheirTextsToModbus)
{
    auto* root = NodeOf<VexaTNodeMgr>(Made<VexaTDrive>(600));
    TzDigitalIONodeMgr& in = PageNode(*root, "Digital Inputs");
    const Names rows = FunctionRows(in);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Compliance Control Enable(/I-CPLNC)"), rows.end());
    EXPECT_EQ(rows.size(), 44u);
    // Splits a node's Modbus report into its lines and drops the blank ones. The text is cut at
    // the line feed, so a line ending in a carriage return keeps it, and a line of nothing but
    // spaces and a carriage return counts as blank.
    const auto lines = [](TzNodeMgr& node) {
        std::string text;
        node.ModbusReport(text);
        std::vector<std::string> split;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            if (line.find_first_not_of(" \r") != std::string::npos)
                split.push_back(line);
        return split;
    };
    const auto inLines = lines(in);
    ASSERT_EQ(inLines.size(), 12u) << ::testing::PrintToString(inLines);
    // The register is printed in decimal, right-aligned in five places and followed by a colon:
    // 0x000B is 11, which gives three spaces, "11" and ":", six characters in all.
    EXPECT_EQ(inLines.front().substr(0, 6), "   11:") << "register 0x000B, the drive's line format";
    const auto outLines = lines(PageNode(*root, "Digital Outputs"));
    ASSERT_EQ(outLines.size(), 7u) << ::testing::PrintToString(outLines);
    // Twelve input lines starting at 11 and seven output lines ending at 29 fit one unbroken run,
    // 11 to 22 and 23 to 29. The test checks the two counts and the two ends, not the registers
    // between them.
    EXPECT_EQ(outLines.back().substr(0, 6), "   29:") << "register 0x001D";

    // The analog families' nodes add nothing to the Modbus report.
    auto* vexaA = NodeOf<VexaANodeMgr>(Made<VexaADrive>(600));
    EXPECT_TRUE(lines(PageNode(*vexaA, "Digital Inputs")).empty());
}

// No digital page has a "Fault State": the monitor tree's digital groups list the pin
// states and no fault row.
TEST_F(DigitalIONodes, TheMonitorTreeShowsThePinStatesAndNoFaultState)
{
    auto* root = NodeOf<VexaANodeMgr>(Made<VexaADrive>(600));
    const TzPropertyGroup* tree = root->GetMonitorTree();
    ASSERT_NE(tree, nullptr);
    const TzPropertyGroup* inputs = GroupNamed(*tree, "Digital Inputs");
    const TzPropertyGroup* outputs = GroupNamed(*tree, "Digital Outputs");
    ASSERT_TRUE(inputs && outputs);
    // The inputs are checked by number and the outputs by their full list of names; an added fault
    // row would break either check.
    EXPECT_EQ(inputs->GetProperties().size(), 11u);
    EXPECT_EQ(NamesOf(outputs->GetProperties()),
              (Names{"Output 1 State", "Output 2 State", "Output 3 State", "Output 4 State", "Output 5 State",
                     "Output 6 State"}));
}

TEST_F(DigitalIONodes, TheNetworkNodesOfferPropertiesAndGreyEnableAndDisableAll)
{
    // Comes first because ContextMenuOf below reads the node's menu, which has to be registered by
    // then.
    digital_io::RegisterMenus();
    auto* root = NodeOf<VexaNBNodeMgr>(Made<VexaNBDrive>(300));
    TzDigitalIONodeMgr& node = PageNode(*root, "Digital Inputs");
    EXPECT_EQ(ContextMenuOf(node), (std::vector<std::string>{"Properties..."}));
    // A TzCmdUI passed to OnCmdMsg asks for the command's state instead of running it. The check
    // mark is set beforehand, so finding it cleared shows that the node answered and did not just
    // leave the structure as it was. The true result means the node handles the command even
    // though it is grey.
    for (unsigned command : {TzCommandId::kEnableDrive, 32850u}) {
        TzCmdUI state;
        state.checked = true;
        EXPECT_TRUE(node.OnCmdMsg(command, &state));
        EXPECT_FALSE(state.enabled) << command;
        EXPECT_FALSE(state.checked) << command;
    }
    TzCmdUI save;
    EXPECT_TRUE(node.OnCmdMsg(42836, &save)) << "its own Save Parameters";
    EXPECT_TRUE(save.enabled);
}

// Gives every page class a maker of the same function type, so that the table below can hold them
// side by side. The page is initialised as its own class before it is handed out as a TzObject.
template <class P>
std::unique_ptr<TzObject> NewPage()
{
    auto page = std::make_unique<P>();
    page->Init();
    return page;
}

// A double-click (or Enter) on a page node: most open the properties view with the
// application's language, the VexaA and VexaAB input nodes open it leaving the node's
// language as it was, and the VexaAD input, VexaNV, VexaND and Quen nodes only open or
// close their tree item.
TEST_F(DigitalIONodes, ADoubleClickOpensThePropertiesViewAsTheFamilyDoes)
{
    enum Opens { WithLanguage, KeepingLanguage, Nothing };
    // The table holds makers and not pages, so each page is created in its own pass of the loop
    // and no case sees what another one left behind.
    struct Case {
        const char* page;
        std::unique_ptr<TzObject> (*make)();
        Opens opens;
    } cases[] = {
        {"VexaADigIn", &NewPage<VexaADigIn>, KeepingLanguage},
        {"VexaADigOut", &NewPage<VexaADigOut>, WithLanguage},
        {"VexaABDigIn", &NewPage<VexaABDigIn>, KeepingLanguage},
        {"VexaABDigOut", &NewPage<VexaABDigOut>, WithLanguage},
        {"VexaADDigIn", &NewPage<VexaADDigIn>, Nothing},
        {"VexaADDigOut", &NewPage<VexaADDigOut>, WithLanguage},
        {"VexaTDigIn", &NewPage<VexaTDigIn>, WithLanguage},
        {"VexaTDigOut", &NewPage<VexaTDigOut>, WithLanguage},
        {"VexaNDigIn", &NewPage<VexaNDigIn>, WithLanguage},
        {"VexaNDigOut", &NewPage<VexaNDigOut>, WithLanguage},
        {"VexaNBDigIn", &NewPage<VexaNBDigIn>, WithLanguage},
        {"VexaNVDigIn", &NewPage<VexaNVDigIn>, Nothing},
        {"VexaNVDigOut", &NewPage<VexaNVDigOut>, Nothing},
        {"VexaNDDigIn", &NewPage<VexaNDDigIn>, Nothing},
        {"VexaNDDigOut", &NewPage<VexaNDDigOut>, Nothing},
        {"QuenDigOut", &NewPage<QuenDigOut>, Nothing},
        {"OstrelDigIn", &NewPage<OstrelDigIn>, WithLanguage},
        {"TravexDigOut", &NewPage<TravexDigOut>, WithLanguage},
    };
    // The application's language is made different from the 0 that a node starts with. A node that
    // takes it over then reports 1, and one that keeps its own, or opens nothing, still reports 0;
    // with language 0 the cases could not be told apart.
    app.SetLanguage(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Declared before the node is made and released at the end of the pass, so the page
        // outlives the node that was built on it.
        std::unique_ptr<TzObject> page = c.make();
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Digital")});
        TzNodeMgr* node = digital_io::MakeNode(page.get(), item, &workspace.tree);
        ASSERT_NE(node, nullptr);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        node->DefaultAction();
        // A node of the "Nothing" kind must still have no view at this point; the command sent
        // further down then opens one on it as well.
        EXPECT_EQ(node->GetPropsView() != nullptr, c.opens != Nothing);
        EXPECT_EQ(node->GetLanguage(), c.opens == WithLanguage ? 1 : 0);
        // The "Properties..." command opens the view on every node.
        node->OnCmdMsg(32782, nullptr);
        EXPECT_NE(node->GetPropsView(), nullptr);
        // The order matters: the node cleans up while its page and item still exist, the item then
        // lets go of the node so that it does not keep a pointer to a deleted object, and the item
        // goes last. Deleting a QTreeWidgetItem also takes it out of its tree, which leaves the
        // tree empty for the next case.
        node->Cleanup();
        TzWorkspaceView::SetNodeMgr(item, nullptr);
        delete node;
        delete item;
    }
    app.SetLanguage(0);
}

// The digital nodes of the Solt, Brenn and Pramo drives: one row per pin, the brake delays
// after the outputs, the states, and menu, help, title and "Save Parameters" from their
// records.
TEST_F(DigitalIONodes, TheSerialNodesShowOneRowPerPin)
{
    digital_io::RegisterMenus();
    // Builds numbered names starting at 1: pins("Input", 3) gives "Input 1", "Input 2" and "Input
    // 3", and states adds " State" to each.
    const auto pins = [](const char* word, int count) {
        Names names;
        for (int n = 1; n <= count; ++n)
            names.push_back(std::string(word) + " " + std::to_string(n));
        return names;
    };
    const auto states = [&](const char* word, int count) {
        Names names = pins(word, count);
        for (std::string& name : names)
            name += " State";
        return names;
    };
    // Takes its list by value, so the caller's names stay as they were. The inactive delay stands
    // before the active one here; the Fenn output node further down has them the other way round.
    const auto withDelays = [](Names names) {
        names.push_back("Brake Inactive Delay");
        names.push_back("Brake Active Delay");
        return names;
    };
    // One record holds everything expected of one node. The input and output nodes of a drive
    // share the menu and the save command, and in every record the properties help topic is the
    // node's help topic plus 50, as in 1608 and 1658.
    struct Case {
        const char* name;
        TzNodeMgr* root;
        const char* caption;
        Names rows;
        Names statuses;
        unsigned menu, help, propsHelp, save;
    };
    auto* solt = NodeOf<SoltNodeMgr>(Made<SoltDrive>(0));
    auto* brenn = NodeOf<BrennNodeMgr>(Made<BrennDrive>(0));
    auto* pramo = NodeOf<PramoNodeMgr>(Made<PramoDrive>(0));
    const Case cases[] = {
        {"Solt inputs", solt, "Digital Inputs", pins("Input", 7), states("Input", 7), 306, 1608, 1658, 42502},
        {"Solt outputs", solt, "Digital Outputs", withDelays(pins("Output", 3)), states("Output", 3), 306, 1609, 1659,
         42502},
        {"Brenn inputs", brenn, "Digital Inputs", pins("Input", 10), states("Input", 10), 306, 1210, 1260, 42510},
        {"Brenn outputs", brenn, "Digital Outputs", withDelays(pins("Output", 6)), states("Output", 6), 306, 1211,
         1261, 42510},
        {"Pramo inputs", pramo, "Digital Inputs", pins("Input", 10), states("Input", 10), 342, 1510, 1560, 33133},
        {"Pramo outputs", pramo, "Digital Outputs", withDelays(pins("Output", 6)), states("Output", 6), 342, 1511,
         1561, 33133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzDigitalIONodeMgr& node = PageNode(*c.root, c.caption);
        const bool inputs = std::string(c.caption) == "Digital Inputs";
        EXPECT_EQ(node.GetProperties()->GetName(), c.caption);
        EXPECT_EQ(NamesOf(node.GetProperties()->GetProperties()), c.rows);
        EXPECT_TRUE(node.GetProperties()->GetGroups().empty());
        EXPECT_EQ(node.GetStatuses()->GetName(), c.caption);
        EXPECT_EQ(NamesOf(node.GetStatuses()->GetProperties()), c.statuses);
        EXPECT_EQ(node.GetMenuID(), c.menu);
        // Inputs and outputs use the same menu resource, so the sub-menu index is what tells them
        // apart.
        EXPECT_EQ(node.GetMenuSubIndex(), inputs ? 9u : 10u);
        EXPECT_EQ(ContextMenuOf(node), (Names{"Properties..."}));
        EXPECT_EQ(node.GetHelpTopic(), c.help);
        EXPECT_EQ(node.GetPropsHelpTopic(), c.propsHelp);
        EXPECT_EQ(node.GetIconID(), inputs ? 19721 : 19713);
        EXPECT_EQ(node.GetTitleFormat(), inputs ? "%s - Digital Inputs" : "%s - Digital Outputs");
        TzNodeMgr::RowList rows;
        // The node fills the list with new rows that belong to the caller, which is why they are
        // deleted below.
        node.BuildCommandRows(rows);
        ASSERT_EQ(rows.size(), 1u);
        auto* row = dynamic_cast<TzCommandRow*>(rows[0]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(), "Save Parameters");
        // The row must carry the same command that the node accepts in OnCmdMsg below, or the
        // button would send something the node does not handle.
        EXPECT_EQ(row->GetCommand(), c.save);
        for (TzGridRow* row : rows)
            delete row;
        TzCmdUI save;
        EXPECT_TRUE(node.OnCmdMsg(c.save, &save));
        EXPECT_TRUE(save.enabled);
    }
}

// The report of a check-list input node: each input with the functions it carries, in the
// list's order, or "Unassigned".
TEST_F(DigitalIONodes, TheSoltInputReportListsEveryInputsFunctions)
{
    auto& drive = Made<SoltDrive>(0);
    auto* root = NodeOf<SoltNodeMgr>(drive);
    // GetInput counts from 1, so this is the row "Input 2". The value is a set of bits, one for
    // each function: 8 | 1 = 9 sets two of them, and the report must print two lines under that
    // input.
    drive.GetDigIn()->GetInput(2).SetValue(8 | 1, TzValueOrigin::Given); // Drive Enable and Integrator Inhibit
    std::string report;
    PageNode(*root, "Digital Inputs").Report(report);
    // The whole text is compared, so spacing counts: three spaces before the title, six before an
    // input, nine before a function, with "\r\n" after each line and an empty line at the end.
    std::string expected = "   Digital Inputs:\r\n      Input 1:\r\n         Unassigned\r\n"
                           "      Input 2:\r\n         Drive Enable\r\n         Integrator Inhibit\r\n";
    for (int n = 3; n <= 7; ++n)
        expected += "      Input " + std::to_string(n) + ":\r\n         Unassigned\r\n";
    EXPECT_EQ(report, expected + "\r\n");
}

// A Fenn drive's output node: its rows and report; the override window opens once, its
// mode rows start the forced level at the output's state, its buttons toggle and switch
// the forced levels, and closing it returns every output to "Normal".
TEST_F(DigitalIONodes, TheFennOverrideWindowForcesOutputsUntilItCloses)
{
    RegisterFennMenus();
    auto& drive = Made<TzDrive>(0);
    auto* root = NodeOf<TzDriveNodeMgr>(drive);
    TzNodeMgr* found = nullptr;
    // PageNode returns a TzDigitalIONodeMgr, while this test needs the Fenn class, so the item is
    // looked up by hand.
    for (int i = 0; i < root->GetNode()->childCount(); ++i)
        if (root->GetNode()->child(i)->text(0) == "Digital Outputs")
            found = TzWorkspaceView::NodeMgrOf(root->GetNode()->child(i));
    // The cast of a null pointer is null too, so the one check below covers both a missing item
    // and a manager of another class.
    auto* node = dynamic_cast<TzDigOutNodeMgrFenn*>(found);
    ASSERT_NE(node, nullptr);
    TzDigOutFenn& page = *drive.GetDigOut();
    EXPECT_EQ(NamesOf(node->GetProperties()->GetProperties()),
              (Names{"Output 1", "Output 2", "Output 3", "Output 4", "Relay", "Brake Active Delay",
                     "Brake Inactive Delay"}));
    EXPECT_EQ(NamesOf(node->GetStatuses()->GetProperties()),
              (Names{"Output 1 State", "Output 2 State", "Output 3 State", "Output 4 State", "Relay State"}));
    // The expected tail of the page's attributes: the two delays, then for each output its
    // function, mode and override state together, which makes 2 + 5 x 3 = 17 names.
    Names stored = {"Brake Active Delay", "Brake Inactive Delay"};
    for (const char* output : {"Output 1", "Output 2", "Output 3", "Output 4", "Relay"})
        for (const char* suffix : {"", " Mode", " Override State"})
            stored.push_back(std::string(output) + suffix);
    const Names properties = NamesOf(page.GetProperties());
    // Guards the next line, which steps back 17 places from the end. Attributes that come before
    // those 17 are not compared.
    ASSERT_GE(properties.size(), stored.size());
    EXPECT_EQ(Names(properties.end() - static_cast<long>(stored.size()), properties.end()), stored);
    // The page counts its outputs from 0, so 0 to 3 are "Output 1" to "Output 4" and 4 is the
    // relay.
    EXPECT_EQ(page.GetOverrideMode(4).GetName(), "Relay Mode");
    EXPECT_EQ(page.GetOverrideState(4).GetName(), "Relay Override State");
    EXPECT_EQ(ContextMenuOf(*node), (Names{"Properties...", "Commands>Override Outputs ..."}));

    // The function is the top bit, 31, of a signed 32-bit value, hence the cast. Index 1 is
    // "Output 2", where the report must show it, while the untouched relay reads "Unassigned".
    page.GetFunction(1).SetValue(static_cast<std::int32_t>(0x80000000u), TzValueOrigin::Given); // Ready
    std::string report;
    node->Report(report);
    EXPECT_NE(report.find("      Output 2:\r\n         Ready\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("      Relay:\r\n         Unassigned\r\n"), std::string::npos) << report;

    // Before start-up has finished, the window of an off-line drive has its mode rows alone.
    int index = 0;
    TzGlobalDataMgr::Instance()->m_bShowPanes = 0;
    node->DoCommand(TzDigOutNodeMgrFenn::kOverrideOutputs);
    TzPropertiesView* view = node->GetOverrideView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParamGrid()->GetRows().size(), 5u);
    EXPECT_EQ(view->GetServicesGrid(), nullptr);
    EXPECT_EQ(view->GetStatusGrid(), nullptr);
    // FindIcon also writes the position of the window into index, which GetPropsFrame needs on the
    // next line.
    ASSERT_TRUE(node->FindIcon(TzDigOutNodeMgrFenn::kOverrideIcon, index));
    node->GetPropsFrame(index)->close();
    // Qt puts off the deletion of a closed window until events are processed, and no event loop
    // runs in this test. Sending the deferred deletions by hand lets the node drop the window
    // before the check that it has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(node->FindIcon(TzDigOutNodeMgrFenn::kOverrideIcon, index)) << "the window went";
    // These flags are static and so shared by all properties views. The window above opened
    // without its panes, and the flags must be true again afterwards or later views would lack
    // theirs as well.
    EXPECT_TRUE(TzPropertiesView::s_bCreateStatusPane && TzPropertiesView::s_bCreateServicesPane)
        << "the next view gets its panes";

    // With the panes allowed, the same command now gives the window its services and status grids
    // too.
    TzGlobalDataMgr::Instance()->m_bShowPanes = 1;
    node->DoCommand(TzDigOutNodeMgrFenn::kOverrideOutputs);
    view = node->GetOverrideView();
    ASSERT_NE(view, nullptr);
    node->DoCommand(TzDigOutNodeMgrFenn::kOverrideOutputs);
    EXPECT_EQ(node->GetOverrideView(), view) << "one window";
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    // Seven buttons: one toggle for each of the five outputs, and the two that turn all on and all
    // off.
    EXPECT_EQ(view->GetServicesGrid()->GetRows().size(), 7u);
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    EXPECT_EQ(view->GetStatusGrid()->GetRows().size(), 5u);

    // The state is set before the mode, because switching to override copies the output's state at
    // that moment. In the other order the forced level would start from the earlier state.
    page.GetState(0).SetValue(true, TzValueOrigin::Given);
    page.GetModeControl(0).SetValue(true, TzValueOrigin::Given);
    EXPECT_TRUE(page.GetOverrideMode(0).GetValue());
    EXPECT_EQ(page.GetOverrideState(0).GetAsString(), "On") << "the forced level starts at the output's state";
    node->DoCommand(TzDigOutNodeMgrFenn::ToggleCommand(0));
    EXPECT_EQ(page.GetOverrideState(0).GetAsString(), "Off");
    node->DoCommand(TzDigOutNodeMgrFenn::kTurnAllOn);
    // Output 1 is the one put into override so far, yet the command must set the forced level of
    // all five.
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        EXPECT_TRUE(page.GetOverrideState(k).GetValue()) << k;
    node->DoCommand(TzDigOutNodeMgrFenn::kTurnAllOff);
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        EXPECT_FALSE(page.GetOverrideState(k).GetValue()) << k;

    // A second output is put into override, so that closing has more than one mode to return to
    // "Normal".
    page.GetModeControl(3).SetValue(true, TzValueOrigin::Given);
    // The position is looked up again, since the index found earlier belonged to the window that
    // was closed.
    ASSERT_TRUE(node->FindIcon(TzDigOutNodeMgrFenn::kOverrideIcon, index));
    // CanClose does more than answer a question: once it has agreed, the node has let go of its
    // override view and the modes are back to "Normal", without the frame itself being closed
    // here.
    ASSERT_TRUE(node->CanClose(node->GetPropsFrame(index)));
    EXPECT_EQ(node->GetOverrideView(), nullptr);
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        EXPECT_EQ(page.GetOverrideMode(k).GetAsString(), "Normal") << k;
}

}  // namespace
}  // namespace digital_io_node_test
