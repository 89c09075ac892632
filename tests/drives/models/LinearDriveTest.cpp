// The drives of the linear line (Ostrel, Quen, Travex): the storage's frames and lost link
// through the Ostrel comm, the drive objects' names, pages and lists, the off-line attach
// from a ".tdb", the status decoding, acceleration limits, reset with its deferred question,
// the device's new-default routine, and the gear and I/O update managers.

#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/TravexComm.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelGearUpdateMgr.h"
#include "drives/models/OstrelIOUpdateMgr.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/TravexIOUpdateMgr.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace linear_drive_test {
namespace {

using namespace tztest;
using Commands = std::vector<std::string>;
using Page = VexaNetworkDrive::Page;
using drive_param::Id;

constexpr const char* kLostPrompt = "Communications have been lost with the drive, Retry?";
constexpr const char* kLostNode1 = "Communications have been lost with node 1";
constexpr const char* kDeferredQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
// The blank at the end belongs to the text; the tests compare whole strings, so trimming it would
// break them.
constexpr const char* kEnabledWarning = "Can't reset drive while drive Enable active ";

// The two replies differ in one digit, the third after the P, which carries the enable state the
// drive code looks at before a reset or an enable toggle.
std::string Statuses(bool enabled)
{
    return enabled ? " P00100READY0" : " P00000READY0";
}

// Whether the commands hold these, in this order (others may come between).
bool InOrder(const Commands& sent, const Commands& expected)
{
    // One pass over the sent commands, resuming after the last match. With A, C, B sent, the
    // expectation A, B holds and B, A does not. Commands are compared whole, so "STR" does not
    // match "STR0071".
    auto at = sent.begin();
    for (const std::string& command : expected) {
        at = std::find(at, sent.end(), command);
        if (at == sent.end())
            return false;
        // Steps past the match, so that one sent command cannot stand for two expected ones.
        ++at;
    }
    return true;
}

// Keeps the order of the children, which makes the order of the pages part of what the tests
// compare.
std::vector<int> ChildClasses(const TzObject& drive)
{
    std::vector<int> classes;
    for (const TzObject* child : drive.GetChildren())
        classes.push_back(child->GetClass());
    return classes;
}

// An Ostrel axis at node 1 of the simulated drive, attached on line.
struct OstrelOnLine : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    // Declared before the storage, which takes the link's comm in its initializer; swapping the
    // two would read an unbuilt member.
    SimDriveLink link{OstrelComm::Instance(), "600"};
    OstrelStorage storage{link.comm, 1};
    OstrelDevice device;
    std::unique_ptr<OstrelDrive> drive;
    // Receives the durations the drive would have waited, in milliseconds, so tests can check them
    // without sleeping.
    std::vector<int> waits;

    OstrelOnLine()
    {
        // The replies the simulated drive gives while the axis attaches. The fixture starts from a
        // disabled drive without a fault, and tests change single entries afterwards.
        const std::pair<const char*, const char*> values[] = {
            {"STE", " P00000READY0"}, {"SET206", "41667"}, {"SET207", "41667"}, {"SET007", "1"},
            {"MDM78", "62"},          {"SET426", "0400"},  {"SET950", "Orm-A1-0100"}, {"SET005", "0000"},
            {"VER", "1.18"},
        };
        for (const auto& [command, value] : values)
            link.drive.SetValue(command, value);
        // The motor page reads its data after every reset.
        SetMotorValues(link.drive);
        for (const char* command : {"ETC16", "SVRON", "SVROF", "RST", "SF1", "SF2"})
            link.drive.AddAcknowledged(command);
        // The device needs its storage and its on-line state before the drive attaches to it,
        // since the attach reads through them.
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<OstrelDrive*>(factory.factory.CreateObject(OstrelDrive::kClassId)));
        drive->SetNodeNum(1);
        // The version is given on both sides of Init, so that both the set-up inside Init and the
        // attach afterwards work with 274, whatever Init leaves in it.
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        // Installed before Attach, so that waits during the attach are recorded too instead of
        // holding up the test.
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        // Forgets the traffic, messages and waits of the attach, so that a test sees just what it
        // causes itself.
        link.Clear();
        boxes.Clear();
        waits.clear();
    }
    ~OstrelOnLine() override
    {
        // The drive goes first, while the device, storage and link it uses are still alive;
        // `waits`, which its wait function writes to, is also still there. The shared idle
        // controller is then destroyed so that a pending question cannot reach the next test.
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    TzAttribute& Attr(const char* name) { return drive->Attr(name); }
};

// ---- storage -------------------------------------------------------------------------------

TEST(OstrelStorage, ValuesTravelAsTheirDataClassSaysAndBadInputSendsNothing)
{
    SimDriveLink link{OstrelComm::Instance(), "600"};
    MessageRecorder boxes;
    OstrelStorage storage{link.comm, 1};

    // A long travels as decimal text after a three-digit number: "CHP" + "216" + "4000" to write
    // and "SET216" to read. The float at 12 has its number padded to "012" and its value sent as
    // the IEEE bits "3F800000".
    EXPECT_TRUE(storage.WriteLong(0, 0, 216, 4000, 4));
    std::int32_t value = 0;
    EXPECT_TRUE(storage.ReadLong(0, 0, 216, value, 4));
    EXPECT_EQ(value, 4000);
    EXPECT_TRUE(storage.WriteFloat(0, 0, 12, 1.0f));
    // "Save Powerup": the drive answers "BSY" twice before "TOK".
    link.drive.SetBusyPolls(2);
    // Id(6, 7) goes out as "STR007" followed by the value 1, and then "STR" alone asks whether the
    // drive has finished. Two busy answers and the final one make three polls.
    EXPECT_TRUE(storage.WriteUlong(0, 0, Id(6, 7), 1, 4));
    EXPECT_EQ(link.Commands(), (Commands{"CHP2164000", "SET216", "CHP0123F800000", "STR0071", "STR", "STR", "STR"}));

    link.Clear();
    // 128 is one above what a signed byte holds, and 3 is no size a long can have. Both are
    // refused before a frame is built, which the empty command list below confirms.
    EXPECT_EQ(ErrorOf([&] { storage.WriteLong(0, 0, 216, 128, 1); }).GetComboMessage(), "Invalid data value");
    EXPECT_EQ(ErrorOf([&] { storage.WriteLong(0, 0, 216, 1, 3); }).GetComboMessage(), "Invalid Data Size");
    EXPECT_TRUE(link.Commands().empty());

    // Refused four times while the drive is enabled.
    link.drive.Refuse({0x1D, 0x1D, 0x1D, 0x1D});
    EXPECT_EQ(ErrorOf([&] { storage.WriteLong(0, 0, 216, 4000, 4); }).GetComboMessage(), "Command disabled when drive is enabled.");
    EXPECT_EQ(link.Commands().size(), 4u);
    // A refusal reaches the caller as an exception; the message boxes are kept for a lost link.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(OstrelStorage, ALostLinkIsOfferedOnceThenTheStorageStaysSilent)
{
    SimDriveLink link{OstrelComm::Instance(), "600"};
    MessageRecorder boxes;
    {
        // Kept in its own block so that the broken state ends with this storage. The second part
        // needs a fresh one on the same link.
        OstrelStorage storage{link.comm, 1};
        link.drive.SetSilent(-1);
        boxes.Answer(platform::MsgAnswer::kCancel);
        std::int32_t value = 0;
        EXPECT_FALSE(storage.ReadLong(0, 0, 216, value, 4));
        EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
        // The drive answers again from here, so the failures below come from the storage's own
        // state and not from the line.
        link.drive.SetSilent(0);
        link.Clear();
        boxes.Clear();
        EXPECT_FALSE(storage.ReadLong(0, 0, 216, value, 4));
        EXPECT_FALSE(storage.WriteLong(0, 0, 216, 1, 4));
        // Looks at the raw frames rather than the commands, so even a bare node check would be
        // noticed.
        EXPECT_TRUE(link.sim.Received().empty());
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // A good retry, then the drive goes silent again: no second question.
    link.comm->RefreshNode(1);
    boxes.Clear();
    int count = 0;
    // Frames 1 to 3 get no answer, which leads to the question. Frames 4 and 5 are answered, so
    // the retry finds the drive, and from frame 6 on it is silent again. The same read must then
    // fail without asking twice.
    link.sim.SetResponder([&](const std::string& frame) {
        ++count;
        return count > 3 && count <= 5 ? link.drive.Respond(frame) : std::string();
    });
    OstrelStorage storage{link.comm, 1};
    // Just one answer is queued, matching the single question the test allows.
    boxes.Answer(platform::MsgAnswer::kRetry);
    std::int32_t value = 0;
    EXPECT_FALSE(storage.ReadLong(0, 0, 216, value, 4));
    EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
    EXPECT_TRUE(storage.IsBroken());
}

// ---- drive objects ---------------------------------------------------------------------------

TEST(LinearDrive, EachAxisIsNamedByItsNodeAndHoldsItsFamilysPagesAndLists)
{
    VexaAFactoryScope factory;
    // Any other node gives a blank name, which reads empty (names are kept without their
    // leading and trailing blanks).
    for (int classId : {OstrelDrive::kClassId, QuenDrive::kClassId}) {
        for (const auto& [node, name] : {std::pair{1, "Drive-A"}, std::pair{2, "Drive-B"}, std::pair{3, "Drive-C"},
                                         std::pair{5, ""}}) {
            std::unique_ptr<TzObject> made(factory.factory.CreateObject(classId));
            ASSERT_NE(made, nullptr) << classId;
            made->SetNodeNum(node);
            made->Init();
            EXPECT_EQ(made->GetName()->GetValue(), name) << classId << " node " << node;
        }
    }
    // Ostrel's index table is the placeholder of class 0; Quen's keeps its class.
    const std::vector<int> ostrelPages = {-1170, 0,     -1194, -1193, -1192, -1191, -1190, -1169,
                                          -1164, -1189, -1188, -1166, -1171, -1167, -1168, -1187,
                                          -1186, -1165, -1185, -1182, -1184, -1163, -1149};
    // Quen's ids are Ostrel's moved up by 200, so -1170 becomes -970. The index table is the
    // exception: 0 in Ostrel's list stands for -995 here.
    std::vector<int> quenPages;
    for (int id : ostrelPages)
        quenPages.push_back(id == 0 ? -995 : id + 200);
    struct Case {
        int classId;
        const char* firmware;
        std::vector<int> pages;
        std::size_t properties;  // registered after the name
        std::size_t status;
        bool copyCommands;  // "SF1" and "SF2", unlisted
    } cases[] = {
        {OstrelDrive::kClassId, "Ostrel Current Firmware Version", ostrelPages, 71, 17, true},
        {QuenDrive::kClassId, "Quen Current Firmware Version", quenPages, 73, 17, true},
        {TravexDrive::kClassId, "Travex Current Firmware Version",
         {-767, -792, -791, -790, -789, -788, -787, -786, -785, -768, -765, -766, -783, -782, -779, -781}, 62, 18,
         false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(c.classId));
        auto* drive = dynamic_cast<VexaNetworkDrive*>(made.get());
        ASSERT_NE(drive, nullptr) << c.classId;
        drive->Init();
        EXPECT_EQ(ChildClasses(*drive), c.pages) << c.classId;
        // The name is registered as a property too, hence one more than the count in the table.
        EXPECT_EQ(drive->GetProperties().size(), c.properties + 1) << c.classId;
        EXPECT_EQ(drive->GetStatus().size(), c.status) << c.classId;
        EXPECT_EQ(drive->GetCommands().size(), 13u) << c.classId;
        // The copy commands can be found by name although the list of 13 leaves them out, so a
        // caller walking the list will not meet them.
        EXPECT_EQ(drive->FindCommand("SF1") != nullptr, c.copyCommands) << c.classId;
        EXPECT_EQ(drive->FindCommand("SF2") != nullptr, c.copyCommands) << c.classId;
        EXPECT_EQ(static_cast<TzUlongAttribute&>(drive->Attr(c.firmware)).GetInternalValue(), drive->GetVersion());
        EXPECT_EQ(drive->Attr("CPLD Version").GetAsString(), "256");
        // The index table is a child the drive does not hand out.
        EXPECT_EQ(drive->GetChild(c.pages[1]), nullptr) << c.classId;
        EXPECT_EQ(drive->GetChild(c.pages[0]), drive->GetChildren().front());
        // An id that is in none of the three lists, so null is the right answer for each family.
        EXPECT_EQ(drive->GetChild(-1183), nullptr);
    }
    // The gear counts are listed twice, the second time after the ratio.
    std::unique_ptr<OstrelDrive> ostrel(factory.Make<OstrelDrive>());
    const auto& properties = ostrel->GetProperties();
    // Counts pointers, so it proves that the same attribute object is listed twice and not a
    // second one of the same name. Code that walks the properties meets it twice.
    EXPECT_EQ(std::count(properties.begin(), properties.end(), &ostrel->Attr("1st Gear Ratio, Master Counts")), 2);
    EXPECT_EQ(ostrel->Attr("Operation Modes (Main/Override)").GetAsString(), "Follower/None");
    // The Travex drive offers no pages to the shared tuning tools.
    std::unique_ptr<TravexDrive> travex(factory.Make<TravexDrive>());
    EXPECT_EQ(travex->GetName()->GetValue(), "Drive");
    // Callers of the shared tools have to check for null, since these getters give no page for a
    // Travex drive while the Ostrel drive does have a tuning page.
    EXPECT_EQ(travex->GetTuning(), nullptr);
    EXPECT_EQ(travex->GetScope(), nullptr);
    EXPECT_NE(ostrel->GetTuning(), nullptr);
}

// Version 276 is the one where both sets are supported. Below it there are just the old digits,
// above it just the newer attributes, so the two limits are one version apart and must not be
// merged into one test.
TEST(LinearDrive, TravexGatesItsAttributesAtFirmware120)
{
    VexaAFactoryScope factory;
    struct Case {
        std::uint32_t version;
        bool old;  // the touch probe digits and the display digits
        bool current;  // the touch probe choices, "Monitor Variable", the shunt and gear values
    } cases[] = {{275, true, false}, {276, true, true}, {277, false, true}};
    for (const Case& c : cases) {
        TravexDrive drive;
        drive.SetVersion(c.version);
        drive.Init();
        drive.SetVersion(c.version);
        for (const char* name : {"Touch Probe Edge", "Display Number Select_1st Digit"}) {
            // The support state is worked out again here for the version now set; IsSupported just
            // reports the last result.
            drive.Attr(name).CheckSupported();
            EXPECT_EQ(drive.Attr(name).IsSupported(), c.old) << name << " " << c.version;
        }
        for (const char* name : {"Touch Probe 2 Enable", "Monitor Variable", "External Shunt Resistance",
                                 "1st Gear Ratio", "STO Circuit Verification Mode", "Alias ID at EEPROM"}) {
            drive.Attr(name).CheckSupported();
            EXPECT_EQ(drive.Attr(name).IsSupported(), c.current) << name << " " << c.version;
        }
    }
}

// ---- off line --------------------------------------------------------------------------------

TEST(LinearDriveOffLine, AnOlderStoredVersionIsMendedAndABrokenChildLinkDropped)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const std::string file = (dir.Path() / "axes.tdb").string();
    // Kept outside the block for the value it gets there, an object number for which the file
    // holds no object.
    int badObject = 0;
    {
        DBStorage db(tmp);
        db.OpenDB();
        OstrelDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<OstrelDrive> drive(factory.Make<OstrelDrive>());
        drive->Create(&device);
        // Stores the version in its combined form, 274 * 256 + 0 = 70144. Both loads below must
        // give 274 again.
        ASSERT_TRUE(db.WriteUlong(-1200, 1, -997, 70144, 4));
        std::vector<std::int32_t> links;
        db.GetChildren(-1200, 1, links);
        ASSERT_EQ(links.size(), 23u) << "every page once, the index table too";
        // 101 above the highest linked object, so the added child link points at nothing.
        badObject = 1 + *std::max_element(links.begin(), links.end()) + 100;
        ASSERT_TRUE(db.AddChild(-1200, 1, badObject));
        db.SaveDBAs(file);
    }
    // The first pass meets the broken link, reports it and saves the mended project over the same
    // file; the second proves that the repair was stored. The storage and device are made anew
    // each time, so nothing is carried over in memory.
    for (int load = 0; load < 2; ++load) {
        boxes.Clear();
        DBStorage db(tmp);
        db.OpenDB(file);
        OstrelDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<OstrelDrive> drive(factory.Make<OstrelDrive>());
        drive->Attach(&device, 1, 0);
        EXPECT_EQ(drive->GetVersion(), 274u);
        EXPECT_EQ(drive->FirmwareVersion(), 274u);
        // Said once: the broken row is gone from the file the second time.
        EXPECT_EQ(boxes.Texts().size(), load == 0 ? 1u : 0u);
        if (load == 0) {
            EXPECT_EQ(boxes.Texts().front(), "Corrupted project database. Data may have been lost.");
        }
        std::vector<std::int32_t> links;
        db.GetChildren(-1200, 1, links);
        EXPECT_EQ(links.size(), 23u);
        // An instance above 0 shows that the page found its stored object, so dropping the broken
        // link did not cost a good one.
        for (TzObject* page : drive->GetChildren())
            EXPECT_GT(page->GetInstance(), 0) << page->GetClass();
        db.SaveDBAs(file);
    }
}

// ---- Travex: the line loss choice of the large drive models ------------------------------------

// The choices offered (a list keeps an entry for a value it does not know after them).
std::vector<std::string> LineLossChoices(TravexDrive& drive)
{
    // Takes a copy of the option texts, so that the erase below does not touch the attribute's own
    // list.
    std::vector<std::string> texts = static_cast<TzIndexSelection&>(drive.Attr("AC Line Loss Check")).GetOptions()->GetStrings();
    std::erase(texts, "Unexpected Value");
    return texts;
}
// Searches the service page by attribute name and returns a reference, so there is no null to give
// back; a missing attribute throws and fails the test at once.
TzIndexSelection& DriveModel(TravexDrive& drive)
{
    for (TzAttribute* attribute : drive.GetPage(VexaNetworkPage::ServiceInfo)->GetProperties())
        if (attribute->GetName() == "Drive Model")
            return static_cast<TzIndexSelection&>(*attribute);
    throw std::out_of_range("Drive Model");
}

// The three largest models (position 7 of the model list and after) offer no single-phase
// input, on line as the drive reports its model and off line as the file holds it.
TEST(TravexLineLoss, TheLargestModelsOfferOnlyEnableAndDisable)
{
    const std::vector<std::string> all = {"Enable", "Disable", "Single Phase Input"};
    const std::vector<std::string> two = {"Enable", "Disable"};
    // The limit lies between positions 6 and 7, so the rows cover both sides of it, the first
    // position and one further on. The code and the position are separate things: code "2500" is
    // position 7.
    const struct {
        const char* model; // the stored code of "Drive Model"
        int position;
        bool limited;
    } cases[] = {{"1500", 6, false}, {"2500", 7, true}, {"5000", 9, true}, {"0", 0, false}};
    for (const auto& c : cases) {
        NetworkOnLine<TravexDrive, TravexStorage, TravexDevice> on{TravexComm::Instance(), "306", 276};
        // The model has to be in the simulated drive before Attach, which reads it and then cuts
        // the list. A new link and drive are made for each row, so a shortened list cannot carry
        // over.
        on.link.drive.SetValue("SET700", c.model);
        on.drive->Attach(&on.device, 1, 0);
        EXPECT_EQ(DriveModel(*on.drive).GetValue(), c.position) << c.model;
        EXPECT_EQ(LineLossChoices(*on.drive), c.limited ? two : all) << "on line " << c.model;
    }

    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TempDir dir;
    const std::string file = (dir.Path() / "travex.tdb").string();
    for (const auto& c : cases) {
        {
            DBStorage db((dir.Path() / "made").string());
            db.OpenDB();
            TravexDevice device;
            device.SetStorage(&db);
            device.SetOffLine(true);
            std::unique_ptr<TravexDrive> drive(factory.Make<TravexDrive>());
            drive->Create(&device);
            // Sets the position directly, as a user's choice would. The list stays whole at this
            // point because cutting it belongs to the attach, not to the change of model.
            ASSERT_TRUE(DriveModel(*drive).SetValue(c.position, TzValueOrigin::Given));
            EXPECT_EQ(LineLossChoices(*drive), all) << "a new drive keeps its list until attached";
            db.SaveDBAs(file);
        }
        // Opens the saved file in a different working folder, so that what is read comes from the
        // file and not from data left over in "made".
        DBStorage db((dir.Path() / "opened").string());
        db.OpenDB(file);
        TravexDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<TravexDrive> drive(factory.Make<TravexDrive>());
        drive->Attach(&device, 1, 0);
        EXPECT_EQ(LineLossChoices(*drive), c.limited ? two : all) << "off line " << c.model;
    }
}

// ---- status and limits ------------------------------------------------------------------------

TEST_F(OstrelOnLine, StatusesGiveTheFaultOrWarningTextsAndTheWarningWord)
{
    // The letter after the digits picks the decoding. E is followed by one fault code, looked up
    // as a whole. W is followed by hex bits that may combine: 0003 has bits 0 and 1 set, giving
    // two joined texts and a word ending in 11, while 4000 is bit 14. With E or READY the warning
    // word is zero.
    struct Case {
        const char* reply;
        const char* text;
        const char* word;
    } cases[] = {
        {" P00000E0022", "Motor Overtemperature Fault", "0000000000000000"},
        {" P00000W0003", "Warning : Single-Turn Counting Error,  Warning : Absolute Encoder Battery",
         "0000000000000011"},
        {" P00000W4000", "", "0100000000000000"},
        {" P00000E00FF", "Unrecognized Fault : E00FF", "0000000000000000"},
        {" P00000READY0", "No Error", "0000000000000000"},
    };
    for (const Case& c : cases) {
        link.drive.SetValue("STE", c.reply);
        // The status attributes are derived from this one reply, so forcing it to be read again
        // brings them up to date.
        ASSERT_TRUE(Attr("Statuses").Refresh(true));
        EXPECT_EQ(Attr("Fault/Warning").GetAsString(), c.text) << c.reply;
        EXPECT_EQ(Attr("Warning Status").GetAsString(), c.word) << c.reply;
    }
    // The override input's bit in "IO Status" picks the half of the control mode in force.
    TzStringAttribute& allocation = dynamic_cast<TzDigitalIOPage&>(*drive->GetPage(Page::DigIn)).GetOverrideAllocation();
    // The allocation's first digit, 3, puts the override on the third input, bit 2 of "IO Status".
    // The value 4 is binary 100, so the second half of the mode applies; 3 is binary 011, which
    // leaves the first half in force.
    allocation.SetValue("3000", TzValueOrigin::Given);
    link.drive.SetValue("STE", "PF00000READY0");
    for (const auto& [io, mode] : {std::pair{"4", "Follower"}, std::pair{"3", "Preset Velocity"}}) {
        link.drive.SetValue("MDM15", io);
        // The inputs are read before the statuses, so that the override bit is current when the
        // operating mode is worked out.
        ASSERT_TRUE(Attr("IO Status").Refresh(true));
        ASSERT_TRUE(Attr("Statuses").Refresh(true));
        EXPECT_EQ(Attr("Control Mode").GetAsString(), "Preset Velocity/Follower");
        EXPECT_EQ(Attr("Current Operating Mode").GetAsString(), mode) << io;
    }
    // "Within Velocity/Position Window" is named by the mode.
    EXPECT_EQ(drive->Find("Within Velocity/Position Window")->GetName(), "Within Speed Window");
}

TEST_F(OstrelOnLine, InactiveLimitsWriteTheNoLimitTimesAndHideTheRates)
{
    ASSERT_TRUE(Attr("Acceleration Limits").SetAsString("Inactive", TzValueOrigin::Given));
    const Commands sent = link.Commands();
    // 2147483647 is the largest signed 32-bit value and stands for no limit. It goes to both
    // times, 206 and 207, since a limit left in one of them would make the choice active again, as
    // the next step shows.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP2062147483647"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP2072147483647"), sent.end());
    for (const char* name : {"Acceleration", "Deceleration", "Acceleration Time to Max Speed",
                             "Deceleration Time to Max Speed", "S-Curve Time"})
        EXPECT_TRUE(Attr(name).IsHidden()) << name;

    // A drive that holds one limit makes them active again.
    link.drive.SetValue("SET207", "500");
    ASSERT_TRUE(Attr("Deceleration Time").Refresh(true));
    EXPECT_EQ(Attr("Acceleration Limits").GetAsString(), "Active");
    EXPECT_FALSE(Attr("Acceleration").IsHidden());

    // 3000 RPM rotary, metric: 100000 / 1000 / (60 / 3000).
    TzMotorValues& motor = *drive->GetMotor();
    // The type is set before the speed because the calculation uses the rotary speed for a rotary
    // motor. Worked through: 100000 / 1000 is 100, 60 / 3000 is 0.02, and 100 / 0.02 gives 5000.
    motor.GetMotorType().SetAsString("Rotary", TzValueOrigin::Given);
    motor.GetMaxRotarySpeed().SetValue(3000, TzValueOrigin::Given);
    EXPECT_EQ(drive->CalcTimeToMaxSpeed(1000), 5000);
    // A zero first argument gives a ramp time of 0 and not a division by zero.
    EXPECT_EQ(drive->CalcIndexRampTime(0, 100), 0);
}

TEST_F(OstrelOnLine, ResetNeedingWritesAskOnceAndYesResets)
{
    // Changed and then changed back: the second write does not withdraw the pending question, and
    // it does not add another one either.
    ASSERT_TRUE(Attr("Auxiliary Function Selection 1").SetAsString("0001", TzValueOrigin::Given));
    ASSERT_TRUE(Attr("Auxiliary Function Selection 1").SetAsString("0000", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    // Drops the two writes, so that the order checked below starts with the reset itself.
    link.Clear();
    boxes.Answer(platform::MsgAnswer::kYes);
    // The question waits for idle time, so nothing is shown until DoIdle runs. The second call
    // proves that it is not asked again once answered.
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Commands{kDeferredQuestion});
    // The enable state, the save, the reset and the check that the drive answers again.
    EXPECT_TRUE(InOrder(link.Commands(), {"STE", "SET007", "STR0071", "STR", "ETC16", "LIV"}))
        << ::testing::PrintToString(link.Commands());
    // The drive waits 100 ms and then 3000 ms in this sequence. Both are recorded by the fixture's
    // wait function, so the test does not take that long.
    EXPECT_EQ(waits, (std::vector<int>{100, 3000}));

    // An enabled drive is only warned.
    boxes.Clear();
    // The reset reads the enable state afresh. If the drive is enabled, the warning replaces the
    // reset, and no question is put.
    link.drive.SetValue("STE", Statuses(true));
    drive->ResetDrive(false);
    EXPECT_EQ(boxes.Texts(), Commands{kEnabledWarning});
}

// A stored amplitude of "0000" is replaced by "0400" and followed by a reset; "0500" is left alone
// and no reset is sent. The two go together, so a drive with a usable value is not restarted after
// a download.
TEST_F(OstrelOnLine, AfterADownloadAZeroExcitationAmplitudeBecomesFourAndTheDriveResets)
{
    for (const auto& [stored, resets] : {std::pair{"0000", true}, std::pair{"0500", false}}) {
        link.drive.SetValue("SET426", stored);
        link.Clear();
        device.SetNewDefaultValue();
        const Commands sent = link.Commands();
        const bool reset = std::find(sent.begin(), sent.end(), "ETC16") != sent.end();
        EXPECT_EQ(reset, resets) << stored;
        // The written command is "CHP" + "426" + "0400": the value keeps its four digits, unlike
        // the plain decimal numbers of the long parameters.
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "CHP4260400") != sent.end(), resets) << stored;
        EXPECT_EQ(sent.front(), "VER");
        EXPECT_TRUE(boxes.Texts().empty()) << "no question";
    }
}

TEST_F(OstrelOnLine, DefaultsFollowTheMotorAndTheEnableToggleSendsTheServoCommands)
{
    // The same default object is asked after each change of motor type, so its text is worked out
    // on demand. Holding on to the object is fine; holding on to the text would leave a stale
    // default.
    TzDefault* velocityDefault = Attr("Manual Velocity Limit").GetDefaultObject();
    ASSERT_NE(velocityDefault, nullptr);
    TzMotorValues& motor = *drive->GetMotor();
    motor.GetMotorType().SetAsString("Rotary", TzValueOrigin::Given);
    EXPECT_EQ(velocityDefault->GetDefault(), "5000");
    motor.GetMotorType().SetAsString("Linear", TzValueOrigin::Given);
    EXPECT_EQ(velocityDefault->GetDefault(), "5.000");

    link.drive.SetValue("STE", Statuses(true));
    link.Clear();
    // The toggle first asks the drive for its state with "STE" and then sends the opposite
    // command, so it follows the drive even when the state was changed elsewhere.
    device.ToggleEnable();
    EXPECT_EQ(link.Commands(), (Commands{"STE", "SVROF"}));
    link.drive.SetValue("STE", Statuses(false));
    link.Clear();
    device.ToggleEnable();
    EXPECT_EQ(link.Commands(), (Commands{"STE", "SVRON"}));
}

// ---- update managers ---------------------------------------------------------------------------

TEST(LinearUpdateMgr, TheGearRatioTextAndItsCountsStayInStep)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> drive(factory.Make<OstrelDrive>());
    TzAttribute& ratio = drive->Attr("1st Gear Ratio");
    TzAttribute& master = drive->Attr("1st Gear Ratio, Master Counts");
    TzAttribute& follower = drive->Attr("1st Gear Ratio, Follower Counts");
    // The rows build on each other. The refused "3 :2" shows "3:2" because the row before it set
    // the counts to 3 and 2. In "4:5x" the numbers are taken and the rest is dropped, and the text
    // is rewritten as "4:5".
    struct Case {
        const char* typed;
        const char* shown;
        const char* master;
        const char* follower;
        bool refused;
    } cases[] = {
        {"3:2", "3:2", "3", "2", false},
        // Refused: the text shows the counts again, which keep their values.
        {"3 :2", "3:2", "3", "2", true},
        {"4:5x", "4:5", "4", "5", false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        ratio.SetAsString(c.typed, TzValueOrigin::Given);
        EXPECT_EQ(ratio.GetAsString(), c.shown) << c.typed;
        EXPECT_EQ(master.GetAsString(), c.master) << c.typed;
        EXPECT_EQ(follower.GetAsString(), c.follower) << c.typed;
        EXPECT_EQ(boxes.Texts(), c.refused ? Commands{"Invalid Ratio Format"} : Commands{}) << c.typed;
    }
    // The other direction: a changed count rewrites the text. The 5 is the follower count left by
    // the last row.
    master.SetAsString("7", TzValueOrigin::Given);
    EXPECT_EQ(ratio.GetAsString(), "7:5");
}

// Twelve function choices of `choices` options on three allocation texts, kept by a
// manager of one family in the page's mode (1 inputs, 0 outputs).
template <class Family>
class IOPage : public TzObject {
public:
    // Three texts of four digits make twelve places, one per function: function f is digit f % 4
    // of text f / 4. Function 5, for example, is the second digit of the second text.
    std::vector<std::unique_ptr<TzStringAttribute>> texts;
    std::vector<std::unique_ptr<TzIndexSelection>> functions;
    Family manager;

    IOPage(int mode, int choices)
    {
        // The mode is given before the texts and functions are added, so that the manager already
        // knows which table applies when it first sees them.
        manager.SetMode(mode);
        for (int t = 0; t < 3; ++t) {
            auto text = std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
            text->SetObject(this);
            text->Define(-1);
            text->SetValue("0000", TzValueOrigin::Given);
            manager.AddAllocationString(text.get(), "0000");
            texts.push_back(std::move(text));
        }
        for (int f = 0; f < 12; ++f) {
            auto* options = new TzLongOptions(this, 2);
            // The option's value equals its position, so the numbers in the tests below are both
            // the choice and its index.
            for (int i = 0; i < choices; ++i)
                options->Add(i, "Choice " + std::to_string(i));
            auto selection = std::make_unique<TzIndexSelection>(GetDevice());
            selection->SetObject(this);
            selection->Define(-1);
            selection->SetOptions(options);
            manager.AddFunctionAttribute(selection.get());
            functions.push_back(std::move(selection));
        }
    }
    ~IOPage() override
    {
        // The texts and choices go before the manager, which drops each on its notice
        // that it is being destroyed (a use after free otherwise).
        functions.clear();
        texts.clear();
    }
};

TEST(LinearUpdateMgr, AllocationTextsAndFunctionChoicesTranslateByFamilyAndPage)
{
    {
        IOPage<OstrelIOUpdateMgr> page(1, 7);
        // Digit and choice are not the same number: "1" shows choice 1, but "B" shows choice 6.
        page.texts[0]->SetValue("1B00", TzValueOrigin::Given);
        EXPECT_EQ(page.functions[0]->GetValue(), 1) << "Input 1";
        EXPECT_EQ(page.functions[1]->GetValue(), 6) << "Always on";
        // "Input 1" for function 5 takes it from function 0; "Always on" is shared.
        page.functions[5]->SetValue(1, TzValueOrigin::Given);
        // With function 1 already on "B", function 2 now takes it as well, giving "0BB0". The
        // leading 0 is the place function 0 lost when function 5 took input 1, which now stands in
        // the second text as "0100".
        page.functions[2]->SetValue(6, TzValueOrigin::Given);
        EXPECT_EQ(page.texts[0]->GetValue(), "0BB0");
        EXPECT_EQ(page.texts[1]->GetValue(), "0100");
        EXPECT_EQ(page.functions[0]->GetValue(), 0);
        // A digit the input table does not know shows "Unassigned".
        page.texts[2]->SetValue("7000", TzValueOrigin::Given);
        // Function 8 is the first digit of the third text.
        EXPECT_EQ(page.functions[8]->GetValue(), 0);
    }
    {
        // Ostrel outputs: only "Output 1".
        IOPage<OstrelIOUpdateMgr> page(0, 2);
        // Function 2 is the third digit of the first text, hence "0010".
        page.functions[2]->SetValue(1, TzValueOrigin::Given);
        EXPECT_EQ(page.texts[0]->GetValue(), "0010");
    }
    {
        // Travex outputs: choices 0 to 6 are their pins, a digit read back is its value.
        IOPage<TravexIOUpdateMgr> page(0, 12);
        // Function 3 is the last digit of the first text. Writing and reading are not mirror
        // images here: a choice above 6 is written as 0, while a digit "A" found in the text is
        // shown as choice 10.
        page.functions[3]->SetValue(6, TzValueOrigin::Given);
        EXPECT_EQ(page.texts[0]->GetValue(), "0006");
        page.functions[3]->SetValue(9, TzValueOrigin::Given);
        EXPECT_EQ(page.texts[0]->GetValue(), "0000") << "no pin beyond 6";
        page.texts[0]->SetValue("A000", TzValueOrigin::Given);
        EXPECT_EQ(page.functions[0]->GetValue(), 10);
    }
}

}  // namespace
}  // namespace linear_drive_test
