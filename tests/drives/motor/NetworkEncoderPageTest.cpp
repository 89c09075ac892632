// The encoder pages of the VexaNV, VexaNB and VexaND drives and the Ostrel and Quen axes:
// each family's first options and its fields on the drive's composites, the ratio text's
// help page, the property list of the HBR edition, the copies (own class only; a VexaA
// drive's counts into VexaND), the "Encoders" nodes with
// the drive's touch probe and gear groups, their command rows and greyed drive commands,
// the absolute encoder reset, and Program Encoder through the node on a simulated drive.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/TravexComm.h"
#include "comm/VexaNBComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace network_encoder_page_test {
namespace {

using namespace tztest;

// Network drives hand out the page through GetPage and a VexaA drive through GetEncoder, so the
// network cast is tried first and the rest falls through to VexaADrive. The reference casts throw
// std::bad_cast for an object of another class, which fails the test on the spot. The page belongs
// to the drive, so the reference is good only while the drive lives.
TzEncoderPage& EncoderOf(TzObject& drive)
{
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(&drive))
        return dynamic_cast<TzEncoderPage&>(*network->GetPage(VexaNetworkDrive::Page::Encoder));
    return *dynamic_cast<VexaADrive&>(drive).GetEncoder();
}

// The drive is initialised but not attached to a device, so its values are the ones Init gives.
// The caller's factory scope is declared before the drives it makes and so outlives them.
std::unique_ptr<TzObject> Made(VexaAFactoryScope& factory, int driveClass)
{
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(driveClass));
    drive->Init();
    return drive;
}

// Keeps the order of the list and any repeated name, so comparing the result with a literal vector
// also catches a moved or doubled property.
std::vector<std::string> PropertyNames(TzObject& page)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : page.GetProperties())
        names.push_back(attribute->GetName());
    return names;
}

// Reads the rows held by the group itself; the nested groups are reached through GetGroups and
// have to be asked separately.
std::vector<std::string> RowNames(TzPropertyGroup& group)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : group.GetProperties())
        names.push_back(attribute->GetName());
    return names;
}

// Each family gets a drive of its own, so the options set in one pass cannot reach the initial
// texts checked in the next.
TEST(NetworkEncoderPages, EachFamilyStartsWithItsOptionsAndItsFieldsAreTheDrivesDigits)
{
    VexaAFactoryScope factory;
    struct Case {
        int driveClass;
        int pageClass;
        std::uint32_t version;
        const char* battery;
        const char* singleTurnReset;
    };
    // VexaNV is the odd one out: it starts with the battery installed and the single turn reset
    // disabled, the other four families the other way round.
    for (const Case& c : {Case{VexaNVDrive::kClassId, -1489, 256, "Installed", "Disable"},
                          Case{VexaNBDrive::kClassId, -848, 286, "Not Installed", "Enable"},
                          Case{VexaNDDrive::kClassId, -1248, 267, "Not Installed", "Enable"},
                          Case{OstrelDrive::kClassId, -1189, 256, "Not Installed", "Enable"},
                          Case{QuenDrive::kClassId, -989, 260, "Not Installed", "Enable"}}) {
        std::unique_ptr<TzObject> made = Made(factory, c.driveClass);
        // The cast is part of the test: a family whose drive is not a VexaNetworkDrive throws
        // here, before any page is looked up.
        auto& drive = dynamic_cast<VexaNetworkDrive&>(*made);
        TzEncoderPage& encoder = EncoderOf(drive);
        EXPECT_EQ(encoder.GetClass(), c.pageClass);
        EXPECT_EQ(encoder.GetVersion(), c.version) << c.pageClass;
        EXPECT_EQ(encoder.GetName()->GetAsString(), "Encoder");
        EXPECT_EQ(encoder.Attr("Encoder Backup Battery").GetAsString(), c.battery) << c.pageClass;
        EXPECT_EQ(encoder.Attr("Absolute Single Turn Reset").GetAsString(), c.singleTurnReset) << c.pageClass;
        EXPECT_EQ(encoder.Attr("Encoder Output Ratio").GetAsString(), "1:1");
        // The ratio is listed as its two counts; the combined "Encoder Output Ratio" text read
        // above is an attribute of the page but not an entry of this list.
        EXPECT_EQ(PropertyNames(encoder),
                  (std::vector<std::string>{"Name", "Encoder Output Ratio, Output Counts",
                                            "Encoder Output Ratio, Motor Counts", "Encoder Backup Battery",
                                            "Absolute Single Turn Reset"}))
            << c.pageClass;

        // Each option is one digit of the drive's own composite.
        struct Field {
            const char* name;
            const char* text;
            const char* composite;
            // Counted from 0 at the left end of the composite's text.
            std::size_t position;
            char digit;
        };
        // Setting "B Leads A" must put '1' at index 1 of "Follower". Two options may share a
        // composite: the last two rows write indexes 2 and 3 of "Auxiliary Function Selection 1".
        // The digits don't follow a yes or no sense: "Disable" is '1' and "Installed" is '0'. For
        // VexaNV these last two rows set what the page already holds, so there they show the place
        // of the digit and not a change.
        for (const Field& f : {Field{"Encoder Output Forward Direction", "B Leads A", "Follower", 1, '1'},
                               Field{"Absolute Feedback Transfer Type", "Always CW", "Auxiliary Function Selection 2",
                                     0, '2'},
                               Field{"Incremental Feedback Loss", "Ignored", "Auxiliary Function Selection 2", 2, '1'},
                               Field{"Absolute Single Turn Reset", "Disable", "Auxiliary Function Selection 1", 2, '1'},
                               Field{"Encoder Backup Battery", "Installed", "Auxiliary Function Selection 1", 3, '0'}}) {
            // Fatal on failure, because the digit read from the composite afterwards would say
            // nothing about a text that was not taken.
            ASSERT_TRUE(encoder.Attr(f.name).SetAsString(f.text, TzValueOrigin::Given)) << c.pageClass << " " << f.name;
            const std::string composite = drive.Attr(f.composite).GetAsString();
            // Has to stop the test before the index below, which would otherwise read past the end
            // of a composite that is too short.
            ASSERT_GT(composite.size(), f.position) << f.composite;
            EXPECT_EQ(composite[f.position], f.digit) << c.pageClass << " " << f.name << " " << composite;
        }
        // The factory makes the page alone from its class id.
        std::unique_ptr<TzObject> alone(factory.factory.CreateObject(c.pageClass));
        // The pointer form of the cast gives null for a missing or foreign object, so the failure
        // is reported with the class id instead of thrown.
        EXPECT_NE(dynamic_cast<TzEncoderPage*>(alone.get()), nullptr) << c.pageClass;
    }
}

TEST(NetworkEncoderPages, TheRatioTextHasTheHelpPageOfItsGroupExceptOnTravex)
{
    // The text is kept in the page alone, so its help page is given, not found from an id.
    VexaAFactoryScope factory;
    struct Case {
        int driveClass;
        const char* tipsPage;
    } cases[] = {
        {VexaADrive::kClassId, "Parameters\\Group3\\FT3.11_12.htm"},
        {VexaNDDrive::kClassId, "Parameters\\Group3\\FT3.11_12.htm"},
        {OstrelDrive::kClassId, "Parameters\\Group3\\FT3.11_12.htm"},
        {QuenDrive::kClassId, "Parameters\\Group3\\FT3.11_12.htm"},
        {TravexDrive::kClassId, ""},
    };
    // The FT number is the same for every row while the help page is not: Travex has "3.11:3.12"
    // and still no page. That tells a help page given to the attribute apart from one worked out
    // from its number.
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive = Made(factory, c.driveClass);
        // The reference points into the page of this pass's drive and ends with it at the closing
        // brace.
        TzAttribute& ratio = EncoderOf(*drive).Attr("Encoder Output Ratio");
        EXPECT_EQ(ratio.GetFTNumberAsString(), "3.11:3.12") << c.driveClass;
        EXPECT_EQ(ratio.GetTipsFileName(), c.tipsPage) << c.driveClass;
    }
}

TEST(NetworkEncoderPages, InTheHbrEditionThePropertyListAndItsExportHoldOnlyTheCounts)
{
    // Declared ahead of the loop, so it is in place before the first app is made and outlives both
    // of them.
    ScopedConfigHome home;
    VexaAFactoryScope factory;
    for (bool hbr : {false, true}) {
        TzMorvaneApp app;
        // The edition is set before the drive is made, so the drive, its page, the export and the
        // node all see the same edition throughout the pass.
        app.m_bHbr = hbr;
        std::unique_ptr<TzObject> drive = Made(factory, VexaNVDrive::kClassId);
        TzEncoderPage& encoder = EncoderOf(*drive);
        const std::vector<std::string> names = PropertyNames(encoder);
        const std::vector<std::string> counts{"Name", "Encoder Output Ratio, Output Counts",
                                              "Encoder Output Ratio, Motor Counts"};
        // The ordinary edition is the short list with the two options appended, so the order of
        // the first three names is checked in both passes.
        std::vector<std::string> expected = counts;
        if (!hbr)
            expected.insert(expected.end(), {"Encoder Backup Battery", "Absolute Single Turn Reset"});
        EXPECT_EQ(names, expected) << hbr;
        std::ostringstream out;
        TzExchangeFile::Export(out, encoder);
        const std::string text = out.str();
        const std::size_t begin = text.find("BeginAttributes:\n");
        const std::size_t end = text.find("EndAttributes:");
        // Both markers must be found before the slice: substr throws when its start is npos, and a
        // missing end would make the length meaningless.
        ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << text;
        // The slice runs from the opening marker up to, but without, the closing one. The expected
        // text doesn't depend on the edition: even when the property list holds the battery and
        // the reset, only the two counts of the initial "1:1" are written, as 311:1 and 312:1.
        EXPECT_EQ(text.substr(begin, end - begin), "BeginAttributes:\n311:1\n312:1\n") << hbr;

        // The page shows both options in either edition.
        TzFeedbackNodeMgr node(&encoder, nullptr, nullptr, *feedback_node::RecordOf("VexaNVEncoderNodeMgr"));
        // The rows are read from the node only after SetupNode, which every test here calls before
        // it looks at the groups.
        node.SetupNode();
        const std::vector<std::string> rows = RowNames(*node.GetProperties());
        // Counting to exactly 1 catches an option shown twice as well as one left out.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "Encoder Backup Battery"), 1) << hbr;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "Absolute Single Turn Reset"), 1) << hbr;
    }
}

TEST(NetworkEncoderPages, ACopyTakesItsOwnClassAndOnlyTheCountsOfAVexaADrive)
{
    // Declared before the drives, so a box raised while they are made, set, copied or destroyed
    // still falls within the recorder's life.
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> vexaA = Made(factory, VexaADrive::kClassId);
    TzEncoderPage& source = EncoderOf(*vexaA);
    // The three sources get ratios that differ from each other and from the initial "1:1", so the
    // ratio found in a target names the source it came from. All three also get the battery
    // "Installed": in a target that starts with "Not Installed", a new ratio beside an unchanged
    // battery shows that the counts alone were copied.
    ASSERT_TRUE(source.Attr("Encoder Output Ratio").SetAsString("7:3", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));
    std::unique_ptr<TzObject> vexaNB = Made(factory, VexaNBDrive::kClassId);
    ASSERT_TRUE(EncoderOf(*vexaNB).Attr("Encoder Output Ratio").SetAsString("5:2", TzValueOrigin::Given));
    ASSERT_TRUE(EncoderOf(*vexaNB).Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));
    std::unique_ptr<TzObject> travex = Made(factory, TravexDrive::kClassId);
    ASSERT_TRUE(EncoderOf(*travex).Attr("Encoder Output Ratio").SetAsString("9:4", TzValueOrigin::Given));
    ASSERT_TRUE(EncoderOf(*travex).Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));

    struct Case {
        const char* what;
        int target;
        TzObject* source;  // a drive or a page
        // True copies through the target drive, false calls Copy on its encoder page directly. The
        // same VexaA drive gives different results by the two ways: into Ostrel the drive's copy
        // leaves 1:1, while the page's copy takes 7:3.
        bool drive;
        const char* ratio;
        const char* battery;
    };
    // For VexaNV the battery column proves little, as "Installed" is also its initial text; there
    // the ratio staying at 1:1 shows the refusal.
    for (const Case& c : {
             Case{"VexaA drive into VexaND", VexaNDDrive::kClassId, vexaA.get(), true, "7:3", "Not Installed"},
             Case{"VexaA drive into VexaNV", VexaNVDrive::kClassId, vexaA.get(), true, "1:1", "Installed"},
             Case{"VexaNB page into VexaNV", VexaNVDrive::kClassId, &EncoderOf(*vexaNB), false, "1:1", "Installed"},
             Case{"VexaNB page into VexaNB", VexaNBDrive::kClassId, &EncoderOf(*vexaNB), false, "5:2", "Installed"},
             // The linear drives copy only their own family; their encoder pages take a VexaA
             // drive's counts when given it.
             Case{"VexaA drive into Ostrel", OstrelDrive::kClassId, vexaA.get(), true, "1:1", "Not Installed"},
             Case{"VexaA drive into an Ostrel page", OstrelDrive::kClassId, vexaA.get(), false, "7:3",
                  "Not Installed"},
             Case{"VexaA drive into a Quen page", QuenDrive::kClassId, vexaA.get(), false, "7:3", "Not Installed"},
             Case{"VexaNB page into Ostrel", OstrelDrive::kClassId, &EncoderOf(*vexaNB), false, "1:1",
                  "Not Installed"},
             // A Travex page gives its two counts only.
             Case{"VexaA drive into a Travex page", TravexDrive::kClassId, vexaA.get(), false, "7:3", "Not Installed"},
             Case{"Travex page into Travex", TravexDrive::kClassId, &EncoderOf(*travex), false, "9:4",
                  "Not Installed"},
             Case{"VexaNB page into Travex", TravexDrive::kClassId, &EncoderOf(*vexaNB), false, "1:1",
                  "Not Installed"},
         }) {
        // A new target for each row, so "1:1" can only mean that nothing was copied.
        std::unique_ptr<TzObject> target = Made(factory, c.target);
        if (c.drive)
            target->Copy(c.source, true);
        else
            EncoderOf(*target).Copy(c.source, true);
        // Looked up after the copy, so the check reads the page the drive holds now.
        TzEncoderPage& encoder = EncoderOf(*target);
        EXPECT_EQ(encoder.Attr("Encoder Output Ratio").GetAsString(), c.ratio) << c.what;
        EXPECT_EQ(encoder.Attr("Encoder Backup Battery").GetAsString(), c.battery) << c.what;
    }
}

TEST(NetworkEncoderNodes, EachFamilyShowsTheDrivesTouchProbeAndGearGroupsAndGreysTheDriveCommands)
{
    ScopedConfigHome home;
    TzMorvaneApp app;
    VexaAFactoryScope factory;
    struct Group {
        const char* name;
        bool collapsed;
        std::size_t rows;
    };
    // The reset and save ids differ from family to family, while the checks below are shared; the
    // empty-handed cases of a group list would still be compared by size.
    struct Case {
        int driveClass;
        const char* nodeClass;
        const char* lastRow; // of the page's own group
        std::vector<Group> groups;
        unsigned reset;
        unsigned save;
    };
    const Case cases[] = {
        {VexaNVDrive::kClassId, "VexaNVEncoderNodeMgr", "Touch Probe Function",
         {{"Touch Probe 1", false, 5}, {"Touch Probe 2", false, 5}, {"Gear Ratio", false, 2}}, 6004, 6003},
        {VexaNBDrive::kClassId, "VexaNBEncoderNodeMgr", "Absolute Feedback Transfer Type",
         {{"Touch Probe 1", true, 5}, {"Touch Probe 2", true, 5}, {"Gear Ratio", false, 2}}, 42837, 42836},
        {VexaNDDrive::kClassId, "VexaNDEncoderNodeMgr", "Absolute Feedback Transfer Type",
         {{"Touch Probe", false, 4}, {"Gear Ratio", false, 2}}, 61596, 61595},
        {OstrelDrive::kClassId, "OstrelEncoderNodeMgr", "Absolute Feedback Transfer Type",
         {{"Touch Probe", false, 4}, {"Gear Ratio", false, 2}}, 42559, 42552},
        {QuenDrive::kClassId, "QuenEncoderNodeMgr", "Absolute Feedback Transfer Type",
         {{"Touch Probe", false, 4}, {"Gear Ratio", false, 2}}, 46032, 46031},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive = Made(factory, c.driveClass);
        TzEncoderPage& encoder = EncoderOf(*drive);
        // MakeNode is given only the page and must choose the family's record itself, unlike the
        // tests that construct a node with a named record. The raw pointer is checked first and
        // then handed to the unique_ptr, which owns the node from there on.
        auto* made = dynamic_cast<TzFeedbackNodeMgr*>(feedback_node::MakeNode(&encoder, nullptr, nullptr));
        ASSERT_NE(made, nullptr) << c.nodeClass;
        std::unique_ptr<TzFeedbackNodeMgr> node(made);
        // Compares addresses: the node has to use the registered record itself, not one with equal
        // contents.
        EXPECT_EQ(&node->FeedbackRecord(), feedback_node::RecordOf(c.nodeClass));
        node->SetupNode();
        TzPropertyGroup& root = *node->GetProperties();
        EXPECT_EQ(root.GetName(), "Encoder");
        const std::vector<std::string> own = RowNames(root);
        // front and back of an empty vector are undefined, so an empty group ends the test here.
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(own.front(), "Encoder Output Forward Direction") << c.nodeClass;
        EXPECT_EQ(own.back(), c.lastRow) << c.nodeClass;
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(root.GetGroups().size(), c.groups.size()) << c.nodeClass;
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            TzPropertyGroup& group = *root.GetGroups()[i];
            EXPECT_EQ(group.GetName(), c.groups[i].name) << c.nodeClass;
            EXPECT_EQ(group.IsCollapsed(), c.groups[i].collapsed) << c.nodeClass << " " << group.GetName();
            EXPECT_EQ(group.GetProperties().size(), c.groups[i].rows) << c.nodeClass << " " << group.GetName();
        }
        // The gear ratio row is the drive's own.
        EXPECT_EQ(RowNames(*root.GetGroups().back()).back(), "1st Gear Ratio");
        // A pointer comparison: a separate attribute with the same name would pass the name check
        // above and fail here.
        EXPECT_EQ(root.GetGroups().back()->GetProperties().back(),
                  dynamic_cast<VexaNetworkDrive&>(*drive).Find("1st Gear Ratio"));

        // "Program Encoder..." only with the "Blob" option, between the other two rows.
        for (bool blob : {false, true}) {
            // The option is switched on the living app after SetupNode, so the command rows must
            // follow it without the node being set up again. The loop ends with the option on, and
            // the checks after it run in that state.
            app.SetBlobMode(blob);
            EXPECT_EQ(RowCommands(*node), EncoderNodeRows(c.reset, c.save, blob)) << c.nodeClass << " blob " << blob;
        }
        for (unsigned command : {TzCommandId::kEnableDrive, 32850u}) {
            TzCmdUI state;
            // Preset to true so that the handler has to clear it; a handler that leaves the state
            // untouched is caught.
            state.checked = true;
            // With a state object OnCmdMsg only answers how the command is to be shown. The later
            // tests pass null instead, which carries the command out.
            EXPECT_TRUE(node->OnCmdMsg(command, &state));
            EXPECT_FALSE(state.enabled) << c.nodeClass << " " << command;
            EXPECT_FALSE(state.checked) << c.nodeClass << " " << command;
        }
        // Off line the reset is greyed on the menu and refused from the row.
        TzCmdUI reset;
        node->OnCmdMsg(c.reset, &reset);
        EXPECT_FALSE(reset.enabled) << c.nodeClass;
    }
}

TEST(NetworkEncoderNodes, TheLinearAxesResetsSendTheResetAndPollUntilDone)
{
    // The parameter is auto because the three on-line fixtures are different types that share only
    // the members used here.
    const auto check = [](auto& on, const char* nodeClass, unsigned reset) {
        on.link.drive.AddUntilDone("ETC");
        TzFeedbackNodeMgr node(&EncoderOf(*on.drive), nullptr, nullptr, *feedback_node::RecordOf(nodeClass));
        node.SetupNode();
        // Drops the frames sent while the node was built, so what remains comes from the command.
        on.link.Clear();
        EXPECT_TRUE(node.OnCmdMsg(reset, nullptr)) << nodeClass;
        std::vector<std::string> frames;
        // Other frames are let through unjudged; the rule is one "ETC10" that starts the reset and
        // then the bare "ETC" poll, in that order.
        for (const std::string& command : on.link.Commands())
            if (command.rfind("ETC", 0) == 0)
                frames.push_back(command);
        EXPECT_EQ(frames, (std::vector<std::string>{"ETC10", "ETC"})) << nodeClass;
        EXPECT_TRUE(on.boxes.Texts().empty()) << ::testing::PrintToString(on.boxes.Texts());
    };
    {
        // Each axis lives in a block of its own, so its drive and link are taken down before the
        // next ones are set up.
        NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice> on{OstrelComm::Instance(), "600", 256};
        check(on, "OstrelEncoderNodeMgr", 42559);
    }
    {
        NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
        check(on, "QuenEncoderNodeMgr", 46032);
    }
    {
        NetworkOnLine<TravexDrive, TravexStorage, TravexDevice> on{TravexComm::Instance(), "306", 276};
        check(on, "TravexEncoderNodeMgr", 61705);
    }
}

TEST(NetworkEncoderNodes, TheResetFromMenuAndRowAndProgramEncoderReachTheDrive)
{
    // Declared first and so removed last, after the drive and node that use the image file in it.
    TempDir dir;
    NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice> on{VexaNBComm::Instance(), "1305", 522};
    on.link.drive.AddUntilDone("ETC");
    // The simulated drive must know each write the sequence can make, since the byte values are
    // the image's and one of them is changed on the way.
    AcknowledgeEncoderWrites(on.link.drive);
    TzEncoderPage& encoder = EncoderOf(*on.drive);
    TzFeedbackNodeMgr node(&encoder, nullptr, nullptr, *feedback_node::RecordOf("VexaNBEncoderNodeMgr"));
    node.SetupNode();

    // The menu item and the command row send the same reset.
    const auto sent = [&on](const char* prefix) {
        // The link's log is read at each call, so the same lambda serves after every Clear and
        // sees just the frames since then.
        std::vector<std::string> frames;
        for (const std::string& command : on.link.Commands())
            if (command.rfind(prefix, 0) == 0)
                frames.push_back(command);
        return frames;
    };
    for (bool menu : {true, false}) {
        // Without this the second pass would also find the two frames of the first.
        on.link.Clear();
        if (menu)
            EXPECT_TRUE(node.OnCmdMsg(42837, nullptr));
        else
            node.DoCommand(42837);
        // "ETC10", then the polls until the drive answers "TOK".
        EXPECT_EQ(sent("ETC"), (std::vector<std::string>{"ETC10", "ETC"})) << menu;
        EXPECT_TRUE(on.boxes.Texts().empty()) << ::testing::PrintToString(on.boxes.Texts());
    }

    // Start: Cancel sends nothing; OK disables the drive and writes the image a byte a frame.
    WriteImage(dir.File("motor.tef"));
    // The path is written straight into the attribute, so no file has to be chosen in a dialog.
    encoder.Attr("Tef File").SetAsString(dir.File("motor.tef"), TzValueOrigin::Given);
    on.link.Clear();
    // The answer must be waiting before the command, because the question comes up inside
    // DoCommand.
    on.boxes.Answer(platform::MsgAnswer::kCancel);
    node.DoCommand(feedback_node::kStartProgram);
    EXPECT_TRUE(on.link.Commands().empty()) << ::testing::PrintToString(on.link.Commands());
    on.boxes.Clear();
    on.boxes.Answer(platform::MsgAnswer::kOk);
    node.DoCommand(feedback_node::kStartProgram);
    const std::vector<std::string> all = on.link.Commands();
    ASSERT_FALSE(all.empty());
    // The order matters: the servo is switched off before the first byte is written.
    EXPECT_EQ(all.front(), "SVROF");
    const std::vector<std::string> frames = sent("SED");
    // One frame for each of the 80 bytes of the image. Fatal, as the checks below index up to 79.
    ASSERT_EQ(frames.size(), 80u) << ::testing::PrintToString(all);
    EXPECT_EQ(frames[0], "SED00000000");
    // A frame is "SED", the offset and the byte, each as four hexadecimal digits: 22 is 0016. The
    // image holds a blank, 0x20, at this offset, yet '0', 0x30, is sent; the next blank at 23 goes
    // out unchanged.
    EXPECT_EQ(frames[22], "SED00160030");
    EXPECT_EQ(frames[23], "SED00170020");
    // The checksum follows that change. The first 79 bytes of the image add up to 3136, or 0xC40,
    // whose low byte is the stored 0x40. Sending 0x30 in place of 0x20 adds 0x10, giving 0xC50, so
    // 0x50 goes out at offset 79, which is 004F.
    EXPECT_EQ(frames[79], "SED004F0050");
    EXPECT_EQ(encoder.Attr("Status").GetAsString(), encoder_page::kStatusComplete);

    // Off line: one box, nothing sent.
    on.device.SetOffLine(true);
    on.link.Clear();
    on.boxes.Clear();
    node.DoCommand(feedback_node::kStartProgram);
    EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{"The drive is off-line."}));
    EXPECT_TRUE(on.link.Commands().empty());
}

}  // namespace
}  // namespace network_encoder_page_test
