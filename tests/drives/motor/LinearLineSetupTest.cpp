// The linear and rotary set-up objects of the Quen and Ostrel axes (the set-up object
// engine with their records) and the Quen axis's set-up pages: the composites a new object
// writes, the writes that ask for the reset question, the ranges in drive units, the copies
// by source class (onto a drive, the flash mark sent once, cleared), and the page commands
// (checksum, BiSS searches, direction set-up, the refused converter initialisation, the
// rotary pages' protection row).

#include "comm/QuenComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/OstrelLinear.h"
#include "drives/motor/OstrelRotary.h"
#include "drives/motor/QuenLinear.h"
#include "drives/motor/QuenRotary.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/service/QuenFaults.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace linear_line_setup_test {
namespace {

using namespace tztest;

// The answer a test queues for the question boxes when the command should go ahead. The tests
// write No as 7 at the place of use. Both are the Windows message box return values.
constexpr int kYes = 6;
constexpr unsigned char kRefused = 0x1D; // the drive is enabled

// A Quen axis on the simulated drive whose unset values all read "0".
struct QuenAxis : NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> {
    // The order matters: the simulated drive gets its answers first, because attaching may already
    // read from it. The frames and boxes recorded up to then are cleared at the end, so a test
    // sees just the traffic and messages that it causes itself.
    QuenAxis() : NetworkOnLine(QuenComm::Instance(), "400", 260)
    {
        link.drive.AnswerEveryRead("0");
        // The command words that the simulated drive acknowledges. Tests that need a refusal leave
        // this list alone and put a responder in front of the drive, which answers before the
        // drive is asked.
        for (const char* command : {"ETC22", "ETC23", "ETC24", "LPS", "BAS", "BVF", "CPD", "MEP", "MLF", "SF2"})
            link.drive.AddAcknowledged(command);
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    QuenLinear& Linear() { return dynamic_cast<QuenLinear&>(*drive->GetLinear()); }
    QuenRotary& Rotary() { return dynamic_cast<QuenRotary&>(*drive->GetPage(VexaNetworkDrive::Page::Rotary)); }
    // Gives the recorded frames that start with the prefix, in the order sent. The search is tied
    // to position 0, so a word further inside a frame does not match. A write is "CHP", the
    // parameter number and the value run together: "CHP225" finds "CHP2255000", and plain "CHP"
    // finds a write of any parameter.
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : link.Commands())
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    // Every frame but the status reads of the drive's idle work.
    std::vector<std::string> Commands() const { return link.Commands(); }
};

// Replaces the pause that the page commands make with one that returns at once, so a test does not
// spend real seconds waiting. The destructor hands over an empty function, which also drops a
// waiter set inside a test, whose lambda may hold references to that test's locals.
struct LinearLineSetup : ::testing::Test {
    LinearLineSetup() { feedback::SetWaiter([](int) {}); }
    ~LinearLineSetup() override { feedback::SetWaiter({}); }
};

// Makes a drive through the scope's factory and takes ownership of it. Declare the result after
// the scope, as the tests do: locals are destroyed in reverse order, so the drive then goes before
// the scope that made it.
template <class DriveT>
std::unique_ptr<DriveT> NewDrive(VexaAFactoryScope& scope)
{
    return std::unique_ptr<DriveT>(scope.Make<DriveT>());
}

// The cast is to a reference, so a page of another type throws std::bad_cast and fails the test
// there, instead of handing on a null pointer that would fail somewhere less clear.
TzSetupObject& LinearOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzSetupObject&>(*drive.GetLinear());
}
TzSetupObject& RotaryOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzSetupObject&>(*drive.GetPage(VexaNetworkDrive::Page::Rotary));
}

std::string Text(TzSetupObject& object, const char* name)
{
    return object.Attr(name).GetAsString();
}

// Checks both families in one loop, then the points where they differ. In "0530" the second digit
// is the moving count, 5, and the third the slope, where 3 reads as "Slope Level 1 ". The outer
// digits are the two enables, both off. The rotary object has no count to write, so its composite
// starts as "0030".
TEST_F(LinearLineSetup, ANewDriveWritesItsFieldsIntoTheComposites)
{
    VexaAFactoryScope scope;
    auto quen = NewDrive<QuenDrive>(scope);
    auto ostrel = NewDrive<OstrelDrive>(scope);
    // The casts give both list entries the same pointer type, which the braced list needs. The
    // trace below adds the family's word to a failure, since the checks are the same for both.
    for (VexaNetworkDrive* drive : {static_cast<VexaNetworkDrive*>(quen.get()), static_cast<VexaNetworkDrive*>(ostrel.get())}) {
        SCOPED_TRACE(drive->Family().word);
        TzSetupObject& linear = LinearOf(*drive);
        EXPECT_EQ(Text(linear, "Converter EEPROM"), "0530");
        EXPECT_EQ(Text(linear, "Encoder Direction"), "0000");
        EXPECT_EQ(Text(linear, "Short Angle Search Function"), "0000");
        std::vector<std::string> fields;
        for (const char* name : {"Converter EEPROM Write Enable", "Angle Search Current Command Slope",
                                 "Angle Search Moving Count", "BiSS Commutation Angle Search Enable",
                                 "Encoder Feedback Forward Direction", "U-V-W Phase Sequence of Rotor Direction",
                                 "Short Angle Search Method", "Encoder Direction Setup Enable",
                                 "Encoder Direction Setup Finish"})
            fields.push_back(Text(linear, name));
        // The values stand in the order of the names above, so a field added to one list needs its
        // partner at the same place in the other. The blank at the end of "Slope Level 1 " is part
        // of the text, and a comparison without it fails.
        EXPECT_EQ(fields, (std::vector<std::string>{"Disable", "Slope Level 1 ", "5", "Disable", "A Leads B",
                                                    "A Leads B", "Method1(Normal)", "Disable", "Not Finish"}));
        TzSetupObject& rotary = RotaryOf(*drive);
        EXPECT_EQ(Text(rotary, "Converter EEPROM"), "0030");
        EXPECT_EQ(Text(rotary, "Encoder Direction"), "0000");
        EXPECT_EQ(Text(rotary, "Angle Search Current Command Slope"), "Slope Level 1 ");
        // The converter image is memory only: empty, and not among what is stored.
        EXPECT_TRUE(linear.Image().Byte(0).GetAsString().empty());
        // The search compares addresses, not names, so it shows that this very object is absent
        // from the list, whatever other attributes are called.
        const auto& properties = linear.GetProperties();
        EXPECT_EQ(std::find(properties.begin(), properties.end(), &linear.Image().Byte(0)), properties.end());
        // The index is the place in the image, not the number the byte carries: place 22 carries
        // number 118.
        EXPECT_EQ(linear.Image().Byte(22).GetFTNumber(), "118");
        // The finish commands of the direction set-up are sent but not listed.
        EXPECT_EQ(linear.GetCommands().size(), 13u);
        // The lookup by word must still find these two although the list leaves them out, because
        // the direction set-up pages send them.
        EXPECT_NE(linear.Command("MEP"), nullptr);
        EXPECT_NE(linear.Command("MLF"), nullptr);
    }
    EXPECT_EQ(LinearOf(*ostrel).GetProperties().size(), 41u) << "the name and 40";
    // The Ostrel levels follow the drive's motor type: a rotary motor by default.
    EXPECT_EQ(LinearOf(*ostrel).Attr("Motor Overspeed Level").GetDefaultValue(), "0");
    EXPECT_EQ(LinearOf(*ostrel).Attr("Short Angle Search Velocity Stable Level").GetDefaultValue(), "0.002");
    // The same attribute name has a different scale on each object: the rotary one counts in RPM
    // and starts at 2, the linear one in m/s and starts at 0.002. A default moved from one to the
    // other would be wrong by a factor of 1000.
    EXPECT_EQ(Text(RotaryOf(*quen), "Short Angle Search Velocity Stable Level"), "2");
    EXPECT_EQ(Text(LinearOf(*quen), "Short Angle Search Velocity Stable Level"), "0.002");
    // Find gives null for a name the object does not have, so it is the call to use when absence
    // is what is being tested.
    EXPECT_EQ(LinearOf(*ostrel).Find("Hall Value"), nullptr);
    EXPECT_EQ(RotaryOf(*ostrel).Find("Short Angle Search Velocity Stable Level"), nullptr);

    // The factory makes the linear objects of both families and no rotary one.
    TzObject* made = scope.factory.CreateObject(QuenLinear::kClassId);
    // The caller owns what the factory returns, hence the delete after each check. The cast gives
    // null both for a null object and for one of the wrong class, so one check covers both.
    EXPECT_NE(dynamic_cast<QuenLinear*>(made), nullptr);
    delete made;
    made = scope.factory.CreateObject(OstrelLinear::kClassId);
    EXPECT_NE(dynamic_cast<OstrelLinear*>(made), nullptr);
    delete made;
    EXPECT_EQ(scope.factory.CreateObject(QuenRotary::kClassId), nullptr);
    EXPECT_EQ(scope.factory.CreateObject(OstrelRotary::kClassId), nullptr);
}

// A new axis of the family stored in a ".tdb" with one value of each object edited, then
// read back: the linear object through the factory, the rotary one as the drive's own child.
template <class DriveT, class DeviceT>
void ExpectSavedAndReadBack()
{
    SCOPED_TRACE(DriveT::kClassId);
    MessageRecorder boxes;
    VexaAFactoryScope scope;
    TempDir dir;
    // Two paths are needed: the working store that is open while editing, and the file it is saved
    // to. Both lie in the temporary directory, so each run starts with nothing left from another.
    const std::string tmp = (dir.Path() / "tmp").string();
    const std::string file = (dir.Path() / "axis.tdb").string();
    {
        // The first store, device and drive live in their own block and are gone before the second
        // store opens on the same working path. What is read afterwards can therefore come from
        // the saved file alone and not from objects still in memory. Within the block the drive is
        // destroyed first, then the device, then the store it uses.
        DBStorage db(tmp);
        db.OpenDB();
        DeviceT device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<DriveT> drive(scope.Make<DriveT>());
        drive->Create(&device);
        // One value is edited on each object, and each differs from its default, 5 and "Slope
        // Level 1 ". If the read back failed and left the defaults standing, the checks below
        // would show it.
        ASSERT_TRUE(LinearOf(*drive).Attr("Angle Search Moving Count").SetAsString("3", TzValueOrigin::Given));
        ASSERT_TRUE(RotaryOf(*drive).Attr("Angle Search Current Command Slope").SetAsString("Slope Level 2 ", TzValueOrigin::Given));
        db.SaveDBAs(file);
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    DeviceT device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<DriveT> drive(scope.Make<DriveT>());
    // Attaching, where the first half called Create, takes up the axis already in the store.
    // Creating here would write a new one with default values and hide a loss.
    drive->Attach(&device, 1, 0);
    // Reading the file back must not raise a message. The recorder was set up before both halves,
    // so a box shown while the axis was created or saved counts too.
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    TzSetupObject& linear = LinearOf(*drive);
    TzSetupObject& rotary = RotaryOf(*drive);
    EXPECT_GT(linear.GetInstance(), 0);
    EXPECT_GT(rotary.GetInstance(), 0);
    // The stored rows, as an open view reads them.
    for (TzSetupObject* object : {&linear, &rotary})
        for (TzAttribute* attribute : object->GetProperties())
            attribute->Refresh(false);
    std::vector<std::string> linearTexts;
    for (const char* name : {"Converter EEPROM", "Encoder Direction", "Short Angle Search Function",
                             "Converter EEPROM Write Enable", "Angle Search Current Command Slope",
                             "Angle Search Moving Count", "BiSS Commutation Angle Search Enable",
                             "Encoder Feedback Forward Direction", "U-V-W Phase Sequence of Rotor Direction",
                             "Short Angle Search Method", "Encoder Direction Setup Enable",
                             "Encoder Direction Setup Finish"})
        linearTexts.push_back(Text(linear, name));
    // The edited fields are digits of the composites: "0530" became "0330", "0030" "0020".
    EXPECT_EQ(linearTexts, (std::vector<std::string>{"0330", "0000", "0000", "Disable", "Slope Level 1 ", "3",
                                                     "Disable", "A Leads B", "A Leads B", "Method1(Normal)",
                                                     "Disable", "Not Finish"}));
    // Slope level 2 is the digit 2 in third place, so "0030" turns into "0020" and the other three
    // digits stay as they were.
    EXPECT_EQ(Text(rotary, "Converter EEPROM"), "0020");
    EXPECT_EQ(Text(rotary, "Encoder Direction"), "0000");
    EXPECT_EQ(Text(rotary, "Angle Search Current Command Slope"), "Slope Level 2 ");
}

TEST_F(LinearLineSetup, ANewAxisSavedAndReadBackKeepsItsSetupValues)
{
    // Each call has its own temporary directory, so the two families never share a store. A failed
    // ASSERT inside the helper leaves just that helper, and the second family is still tested.
    ExpectSavedAndReadBack<OstrelDrive, OstrelDevice>();
    ExpectSavedAndReadBack<QuenDrive, QuenDevice>();
}

// Each case writes one value and looks at the drive's pending mark before and after the idle call.
// The mark is set by the write itself, while the question is put later, from idle. Changes to
// directions and to the master clock set the mark; slopes, ratios and the search method do not.
TEST_F(LinearLineSetup, DirectionAndClockWritesAskForTheResetQuestionOthersDoNot)
{
    QuenAxis axis;
    struct Case {
        bool rotary;
        const char* name;
        const char* text;
        bool asks;
    };
    // The linear and rotary objects share attribute names but not texts: the encoder's forward
    // direction is "B Leads A" on the linear object and "CCW" on the rotary one. Each row must use
    // the wording of its own object.
    for (const Case& c : {Case{false, "Encoder Feedback Forward Direction", "B Leads A", true},
                          Case{false, "U-V-W Phase Sequence of Rotor Direction", "B Leads A", true},
                          Case{false, "BiSS Master Clock Frequency", "2.5MHz", true},
                          Case{false, "Angle Search Current Command Slope", "Slope Level 2 ", false},
                          Case{false, "Angle Search Current Command Ratio", "80", false},
                          Case{false, "Short Angle Search Method", "Method2(Short)", false},
                          Case{false, "Short Angle Search Command Ratio", "60", false},
                          Case{true, "Encoder Feedback Forward Direction", "CCW", true},
                          Case{true, "Angle Search Current Command Slope", "Slope Level 2 ", false},
                          Case{true, "Angle Search Current Command Ratio", "80", false}}) {
        SCOPED_TRACE(std::string(c.rotary ? "rotary " : "linear ") + c.name);
        // One branch is cast to the common base because the two classes are different types, and
        // the conditional needs a single one to give a reference to.
        TzSetupObject& object = c.rotary ? static_cast<TzSetupObject&>(axis.Rotary()) : axis.Linear();
        axis.link.Clear();
        ASSERT_TRUE(object.Attr(c.name).SetAsString(c.text, TzValueOrigin::Given));
        EXPECT_FALSE(axis.Sent("CHP").empty()) << "written";
        // This must be looked at before the idle call, which clears the mark. For a case that does
        // not ask, the same line proves that no question is waiting.
        EXPECT_EQ(axis.drive->IsResetPromptPending(), c.asks);
        axis.boxes.Answer(7); // No
        // The answer No must be queued before this call, because the question is shown inside it.
        // The mark has to be gone afterwards even though no reset was made, or the question would
        // come back at every idle.
        TzIdleController::Instance()->DoIdle();
        EXPECT_FALSE(axis.drive->IsResetPromptPending());
    }
}

// Limits are tried one step over and exactly at the top, so the checks show both that the limit
// holds and that the limit value itself is allowed. Validate is tried first on its own; the write
// to the drive is tested after it.
TEST_F(LinearLineSetup, RangesAreCheckedInDriveUnits)
{
    QuenAxis axis;
    QuenLinear& linear = axis.Linear();
    TzAttribute& overspeed = linear.Attr("Motor Overspeed Level");
    EXPECT_FALSE(overspeed.Validate("5.001"));
    EXPECT_EQ(axis.boxes.Texts(), std::vector<std::string>{"Motor Overspeed Level: Value cannot be more than 5"});
    EXPECT_TRUE(overspeed.Validate("5.000"));
    axis.link.Clear();
    ASSERT_TRUE(overspeed.SetAsString("5.000", TzValueOrigin::Given));
    // The frame is parameter 225 followed directly by the value in drive units: 5.000 times 1000
    // is 5000, so "CHP" + "225" + "5000". Exactly one frame is expected, so a repeated write would
    // fail here too.
    EXPECT_EQ(axis.Sent("CHP225"), std::vector<std::string>{"CHP2255000"});

    TzAttribute& stable = linear.Attr("Short Angle Search Velocity Stable Level");
    EXPECT_EQ(stable.GetDefaultValue(), "0.002");
    EXPECT_EQ(stable.GetUnits(), "m/s");
    TzAttribute& rotaryStable = axis.Rotary().Attr("Short Angle Search Velocity Stable Level");
    EXPECT_EQ(rotaryStable.GetUnits(), "RPM");

    struct Case {
        TzSetupObject* object;
        const char* over;
        const char* top;
    };
    // The same attribute name has a top of 200 on the linear object and 100 on the rotary one, so
    // a shared record for both would break one of the two rows.
    for (const Case& c : {Case{&linear, "201", "200"}, Case{&axis.Rotary(), "101", "100"}}) {
        TzAttribute& ratio = c.object->Attr("Angle Search Current Command Ratio");
        EXPECT_FALSE(ratio.Validate(c.over)) << c.over;
        EXPECT_TRUE(ratio.Validate(c.top)) << c.top;
    }
    // Only the digits 0 to 6 are offered as moving counts.
    auto& count = static_cast<TzIndexSelection&>(linear.Attr("Angle Search Moving Count"));
    // The count is one digit of the composite, so the refusal has to come when the text is set.
    // The limits checked below are given as texts, like the other values of an attribute.
    EXPECT_FALSE(count.SetAsString("7", TzValueOrigin::Given));
    EXPECT_EQ(count.GetMinValue(), "0");
    EXPECT_EQ(count.GetMaxValue(), "6");
}

// The source object read "0" for everything when it was attached. The simulated drive is changed
// after that, so the expected values can reach the copy only if the source is read again while
// copying.
TEST_F(LinearLineSetup, ACopyTakesTheSourcesFreshFieldsAndClearsTheFlashFlag)
{
    QuenAxis source;
    // The source drive holds other values than its object last read.
    source.link.drive.SetValue("SET521", "1641");
    source.link.drive.SetValue("SET611", "1");
    source.link.drive.SetValue("SET523", "90");
    // The flash mark alone is refreshed here, so that the source plainly shows "Finish". Without
    // that, "Not Finish" on the copy could just be the old value and would not prove that the mark
    // was cleared.
    ASSERT_TRUE(source.Linear().Attr("Writing BiSS Commutation Angle to Flash").Refresh(true));
    ASSERT_EQ(Text(source.Linear(), "Writing BiSS Commutation Angle to Flash"), "Finish");

    VexaAFactoryScope scope;
    auto target = NewDrive<QuenDrive>(scope);
    TzSetupObject& linear = LinearOf(*target);
    linear.Copy(&source.Linear(), true);
    // "1641" taken apart: the second digit 6 is the moving count, the third digit 4 is slope level
    // 0, and the outer ones set both enables. The four field checks below confirm that the fields
    // follow the composite instead of being copied apart from it.
    EXPECT_EQ(Text(linear, "Converter EEPROM"), "1641");
    EXPECT_EQ(Text(linear, "Converter EEPROM Write Enable"), "Enable");
    EXPECT_EQ(Text(linear, "Angle Search Moving Count"), "6");
    EXPECT_EQ(Text(linear, "Angle Search Current Command Slope"), "Slope Level 0(Gentle)");
    EXPECT_EQ(Text(linear, "BiSS Commutation Angle Search Enable"), "Enable");
    EXPECT_EQ(Text(linear, "Angle Search Current Command Ratio"), "90");
    // The mark tells what the source drive has in its own flash, which a copy of the settings does
    // not bring along. It is therefore reset although the source says "Finish", while the ratio
    // beside it is copied unchanged.
    EXPECT_EQ(Text(linear, "Writing BiSS Commutation Angle to Flash"), "Not Finish");

    // The rotary object keeps the source's slope, read fresh.
    source.link.drive.SetValue("SET522", "0010");
    TzSetupObject& rotary = RotaryOf(*target);
    rotary.Copy(&source.Rotary(), false);
    EXPECT_EQ(Text(rotary, "Angle Search Current Command Slope"), "Slope Level 0(Gentle)");
    // The rotary object reads the same parameter as the linear one, so it too arrives at "1641",
    // and with it at slope level 0.
    EXPECT_EQ(Text(rotary, "Converter EEPROM"), "1641");
    EXPECT_EQ(Text(rotary, "U-V-W Phase Sequence of Rotor Direction"), "CCW");
}

// A copy onto an axis on line sends the flash mark once, cleared: the drive is never told,
// even for a moment, that an angle it did not store is in its flash.
TEST_F(LinearLineSetup, ACopyOntoAnAxisSendsTheFlashMarkOnceCleared)
{
    QuenAxis target;
    VexaAFactoryScope scope;
    auto source = NewDrive<QuenDrive>(scope);
    TzSetupObject& from = LinearOf(*source);
    // The source is a drive in memory, set to the value that must not get through. If the copy
    // sent it first and cleared it afterwards, the target would record "CHP6111" before "CHP6110",
    // and the comparison with a single frame would fail.
    ASSERT_TRUE(from.Attr("Writing BiSS Commutation Angle to Flash").SetAsString("Finish", TzValueOrigin::Given));
    ASSERT_TRUE(from.Attr("Angle Search Current Command Ratio").SetAsString("90", TzValueOrigin::Given));
    target.Linear().Copy(&from, false);
    EXPECT_EQ(target.Sent("CHP611"), std::vector<std::string>{"CHP6110"});
    // An ordinary value goes out once and unchanged, which shows that the cleared mark is an
    // exception and not a copy that writes nothing but zeros.
    EXPECT_EQ(target.Sent("CHP523"), std::vector<std::string>{"CHP52390"});
}

// The targets take turns: with the Quen drive as target the other source is the Ostrel one, and
// then the reverse. Sources of another set-up class must leave the target alone. The VexaA drive
// passes on its converter composite and nothing more.
TEST_F(LinearLineSetup, FromOtherClassesOnlyAVexaADrivesCompositeIsTaken)
{
    VexaAFactoryScope scope;
    auto quen = NewDrive<QuenDrive>(scope);
    auto ostrel = NewDrive<OstrelDrive>(scope);
    auto vexaA = NewDrive<VexaADrive>(scope);
    // The VexaA drive's linear page and its converter composite, given any text.
    auto& composite = static_cast<TzStringAttribute&>(vexaA->GetLinear()->Attr("Converter EEPROM"));

    // The Ostrel object is moved away from its defaults so that a wrong copy can be seen: in the
    // first round the Quen target holds "0530" against "1111". In the second round the Quen object
    // already holds "1220" from the first, so the two still differ.
    ASSERT_TRUE(LinearOf(*ostrel).Attr("Angle Search Current Command Ratio").SetAsString("90", TzValueOrigin::Given));
    ASSERT_TRUE(LinearOf(*ostrel).Attr("Converter EEPROM").SetAsString("1111", TzValueOrigin::Given));
    for (VexaNetworkDrive* target : {static_cast<VexaNetworkDrive*>(quen.get()), static_cast<VexaNetworkDrive*>(ostrel.get())}) {
        SCOPED_TRACE(target->Family().word);
        TzSetupObject& linear = LinearOf(*target);
        TzSetupObject& other = LinearOf(target == quen.get() ? static_cast<VexaNetworkDrive&>(*ostrel) : *quen);
        // Taken afresh for each target, since the starting text is "0530" for the Quen object and
        // "1111" for the Ostrel one.
        const std::string before = Text(linear, "Converter EEPROM");
        linear.Copy(&other, false);
        linear.Copy(&RotaryOf(*target), false);
        EXPECT_EQ(Text(linear, "Converter EEPROM"), before) << "another class copies nothing";

        // One text is too long, one has the right length but a letter G in it, and one is empty.
        // Each must leave the whole composite as it was and not replace part of it.
        for (const char* bad : {"12345", "12G4", ""}) {
            composite.SetValue(bad, TzValueOrigin::Given);
            linear.Copy(vexaA.get(), false);
            EXPECT_EQ(Text(linear, "Converter EEPROM"), before) << "'" << bad << "' is not a composite";
        }
        const std::string ratio = Text(linear, "Angle Search Current Command Ratio");
        composite.SetValue("1220", TzValueOrigin::Given);
        // The source handed over is the drive itself, not its linear page, so the copy has to find
        // the composite through the drive.
        linear.Copy(vexaA.get(), false);
        EXPECT_EQ(Text(linear, "Converter EEPROM"), "1220");
        // The third digit of "1220" is 2, which reads as slope level 2. The fields must follow the
        // composite that was taken, not keep their earlier texts.
        EXPECT_EQ(Text(linear, "Angle Search Current Command Slope"), "Slope Level 2 ");
        EXPECT_EQ(Text(linear, "Angle Search Current Command Ratio"), ratio) << "nothing else";
        // The rotary object copies only from its own class.
        TzSetupObject& rotary = RotaryOf(*target);
        // Both calls offer a source whose composite is "1220" by now, so the unchanged "0030"
        // shows that neither was taken.
        rotary.Copy(vexaA.get(), false);
        rotary.Copy(&linear, false);
        EXPECT_EQ(Text(rotary, "Converter EEPROM"), "0030");
    }
    vexaA->GetLinear()->GetProperties().pop_back();
}

// ---- the Quen pages

// The record of a node class; every class of these pages has one.
const feedback_node::Record& RecordOf(const char* nodeClass)
{
    // The qualified name is needed: this function hides the one of the same name in tztest, and an
    // unqualified call with two arguments would not compile.
    return tztest::RecordOf(nodeClass, feedback_node::kQuenLinearRoot);
}

// The pages are described by records, so a slip in a record shows up as a missing, extra or
// misplaced row. The first part compares names for five pages; the rest compares addresses,
// because the same name can belong to more than one object.
TEST_F(LinearLineSetup, ThePagesGroupTheirRowsAndFaultFlagsAndShowTheNotes)
{
    QuenAxis axis;
    QuenLinear& linear = axis.Linear();
    struct Layout {
        // A row gives the record to use, the object the page is opened on, the expected property
        // groups, the rows inside "Faults", and the groups on the status side. The order within
        // each list counts. The short angle page has no "Faults" group, so an empty list is
        // expected for it.
        const char* nodeClass;
        bool onRotary;
        std::vector<std::string> groups;
        std::vector<std::string> faults;
        std::vector<std::string> labelGroups;
    };
    for (const Layout& layout : {
             Layout{"QuenLinear1NodeMgr", false,
                    {"Protection", "Deviation Monitor", "Converter Monitor", "Faults", "Converter Inner Alarm",
                     "Converter Communication Alarm", "Version", "Linear Motor Type", "Hall Sensorless Monitor",
                     "Hall Sensorless Angle Search Setting"},
                    {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "39: Converter Pulse Fault",
                     "41: Serial Converter Resolution Mismatch Fault", "42: Hall Sector Count Range Mismatch",
                     "43: Hall Signal Fault", "118: Excess Velocity Error Fault", "120: Converter Hall Fault",
                     "121: Converter Inner Data Fault"},
                    // No raw bytes without the "eng" option.
                    {"EEPROM Data", "* Protection", "* Notice"}},
             Layout{"QuenLinear2NodeMgr", false,
                    {"Protection", "BiSS Data Monitor", "Faults", "Detail BiSS Fault Status",
                     "Hall Sensorless Monitor", "BiSS Commutation Angle Value Setting", "Confirmation Status",
                     "Hall Sensorless Angle Search Setting", "BiSS MA Clock Setting"},
                    {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "40: Commutation Angle Unknown Fault",
                     "106: Encoder Communication Fault", "118: Excess Velocity Error Fault"},
                    {"* Notice", "* Motor UVW Phase Direction Description"}},
             Layout{"QuenLinearShortAngleNodeMgr", false,
                    {"Angle Search Method Set", "Encoder Direction Set", "Short Angle Search Set", "Protection",
                     "Hall Sensorless Monitor"},
                    {},
                    {}},
             Layout{"QuenRotary1NodeMgr", true,
                    {"Motor Feedback Monitor", "Faults", "Converter Inner Alarm"},
                    {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "39: Converter Pulse Fault",
                     "41: Serial Converter Resolution Mismatch Fault", "42: Hall Sector Count Range Mismatch",
                     "43: Hall Signal Fault", "118: Excess Velocity Error Fault", "120: Converter Hall Fault",
                     "121: Converter Inner Data Fault"},
                    {"EEPROM Data", "* Notice", "* Setup", "* Protection"}},
             Layout{"QuenRotary2NodeMgr", true,
                    {"Serial Encoder Monitor", "Motor Feedback Monitor", "Faults"},
                    {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "106: Encoder Communication Fault",
                     "118: Excess Velocity Error Fault"},
                    {"* Notice", "* Setup", "* Protection"}},
         }) {
        SCOPED_TRACE(layout.nodeClass);
        TzObject* page = layout.onRotary ? static_cast<TzObject*>(&axis.Rotary()) : &linear;
        TzFeedbackNodeMgr node(page, nullptr, nullptr, RecordOf(layout.nodeClass));
        // Builds the groups from the record and so must come before they are asked for. The tests
        // of single commands further down call DoCommand without it.
        node.SetupNode();
        EXPECT_EQ(GroupNames(*node.GetProperties()), layout.groups);
        EXPECT_EQ(RowNames(SubGroup(*node.GetProperties(), "Faults")), layout.faults);
        EXPECT_EQ(GroupNames(*node.GetStatuses()), layout.labelGroups);
    }

    // The AqB page shows the second objects of parameters 225 and 226, the others the first.
    const auto protection = [&](const char* nodeClass) {
        // The node lives only inside this lambda, so the list of rows is returned by value. The
        // pointers in it stay good, because the attributes belong to the axis's set-up objects and
        // not to the node.
        TzFeedbackNodeMgr node(&linear, nullptr, nullptr, RecordOf(nodeClass));
        node.SetupNode();
        const TzPropertyGroup* group = SubGroup(*node.GetProperties(), "Protection");
        return group ? group->GetProperties() : std::vector<TzAttribute*>{};
    };
    // Parameter 225 has two attributes with the same name on this object, so names cannot tell
    // which of them a page shows. The pointers are compared instead.
    const std::vector<TzAttribute*> overspeed = linear.All("Motor Overspeed Level");
    ASSERT_EQ(overspeed.size(), 2u);
    ASSERT_EQ(protection("QuenLinear1NodeMgr").size(), 3u);
    EXPECT_EQ(protection("QuenLinear1NodeMgr")[2], overspeed[1]);
    EXPECT_EQ(protection("QuenLinearShortAngleNodeMgr")[2], overspeed[0]);
    EXPECT_EQ(protection("QuenLinear2NodeMgr")[2], overspeed[0]);
    EXPECT_EQ(protection("QuenLinear1NodeMgr")[0]->GetName(), "Following Error Limit");

    // The rotary AqB page: the linear object's write enable and composed EEPROM data, the
    // rotary object's directions; its notes as they are written.
    TzFeedbackNodeMgr rotary1(&axis.Rotary(), nullptr, nullptr, RecordOf("QuenRotary1NodeMgr"));
    rotary1.SetupNode();
    const auto& top = rotary1.GetProperties()->GetProperties();
    ASSERT_EQ(top.size(), 3u);
    // The page is opened on the rotary object, yet this row must be the linear object's own
    // attribute and not a rotary one of the same name. The next row is the rotary object's.
    EXPECT_EQ(top[0], linear.Find("Converter EEPROM Write Enable"));
    EXPECT_EQ(top[1], axis.Rotary().Find("Encoder Feedback Forward Direction"));
    const TzPropertyGroup* eeprom = SubGroup(*rotary1.GetStatuses(), "EEPROM Data");
    ASSERT_NE(eeprom, nullptr);
    ASSERT_EQ(eeprom->GetProperties().size(), 8u);
    // The order of the rows is not the order of the composed values: the one with index 5 stands
    // in second place.
    EXPECT_EQ(eeprom->GetProperties()[1], &linear.Image().Composed(5)) << "Phase State5 Middle Data second";
    const TzPropertyGroup* notice = SubGroup(*rotary1.GetStatuses(), "* Notice");
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->GetLabeles().size(), 3u);
    EXPECT_EQ(notice->GetLabeles()[0]->GetHeaderName(), " - This window shows 3rd Party Rotary setup information.");
    EXPECT_EQ(notice->GetLabeles()[2]->GetHeaderName(),
              "   Example : TAMAGAWA rotary motor : CCW direction is  BEMF Phase forward direction.");
    const TzPropertyGroup* monitor = SubGroup(*rotary1.GetProperties(), "Motor Feedback Monitor");
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(RowNames(monitor),
              (std::vector<std::string>{"Motor Feedback Position", "ABSS Data", "ABSA Data", "Hall Value"}));

    // The rotary "Hall Sensorless Type" page: on the linear object, with the rotary object's
    // directions, stable level (in RPM) and protection levels.
    TzFeedbackNodeMgr sensorless(&linear, nullptr, nullptr, RecordOf("QuenRotaryShortAngleNodeMgr"));
    sensorless.SetupNode();
    const TzPropertyGroup* set = SubGroup(*sensorless.GetProperties(), "Short Angle Search Set");
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetProperties().size(), 9u);
    EXPECT_EQ(set->GetProperties()[7], axis.Rotary().Find("Short Angle Search Velocity Stable Level"));
    EXPECT_EQ(set->GetProperties()[7]->GetUnits(), "RPM");
    const TzPropertyGroup* rotaryProtection = SubGroup(*sensorless.GetProperties(), "Protection");
    ASSERT_NE(rotaryProtection, nullptr);
    ASSERT_EQ(rotaryProtection->GetProperties().size(), 3u);
    EXPECT_EQ(rotaryProtection->GetProperties()[2], axis.Rotary().Find("Motor Overspeed Level"));
}

// Two things can fail here, the check command and the status read, and both must end in the same
// refused message. When both are answered, the status decides between right and wrong: the two
// sample texts differ just where one has READY and the other E0031.
TEST_F(LinearLineSetup, CheckChecksumReadsTheCableFaultOfAFreshStatus)
{
    QuenAxis axis;
    constexpr unsigned kCheckChecksum = 46050;
    struct Case {
        const char* status;
        bool statusRead;
        bool checkRefused;
        // The first entry is the question and the last is the result. Just these two are compared
        // with what was shown.
        std::vector<std::string> boxes;
    };
    const std::string ask = "Caution!\n\nDo you want to Calculate checksum?";
    for (const Case& c : {Case{" P00000READY0", true, false, {ask, feedback_node::kChecksumRight}},
                          Case{" P00000E00310", true, false, {ask, feedback_node::kChecksumWrong}},
                          Case{" P00000READY0", false, false, {ask, feedback_node::kChecksumRefused}},
                          Case{" P00000READY0", true, true, {ask, feedback_node::kChecksumRefused}}}) {
        SCOPED_TRACE(std::string(c.status) + (c.statusRead ? "" : ", status refused") +
                     (c.checkRefused ? ", check refused" : ""));
        // The rotary AqB page sends the linear object's check, like the linear one.
        for (const char* page : {"QuenLinear1NodeMgr", "QuenRotary1NodeMgr"}) {
            TzObject* object = std::string(page) == "QuenLinear1NodeMgr" ? static_cast<TzObject*>(&axis.Linear())
                                                                         : static_cast<TzObject*>(&axis.Rotary());
            TzFeedbackNodeMgr node(object, nullptr, nullptr, RecordOf(page));
            axis.link.drive.SetValue("STE", c.status);
            // Stands in front of the simulated drive and refuses the status read or the check, as
            // the case asks; all other frames go on to the drive. The case is captured by value
            // and the axis by reference, so the axis must outlive the responder.
            axis.link.sim.SetResponder([&axis, c](const std::string& frame) {
                const bool status = frame.find("STE") != std::string::npos;
                const bool check = frame.find("ETC23") != std::string::npos;
                if ((status && !c.statusRead) || (check && c.checkRefused))
                    return Ctl(kRefused);
                return axis.link.drive.Respond(frame);
            });
            axis.boxes.Clear();
            axis.link.Clear();
            axis.boxes.Answer(kYes);
            node.DoCommand(kCheckChecksum);
            // A refused command may show the storage's own message between the two.
            const std::vector<std::string> texts = axis.boxes.Texts();
            ASSERT_GE(texts.size(), 2u) << page;
            EXPECT_EQ(texts.front(), c.boxes.front()) << page;
            EXPECT_EQ(texts.back(), c.boxes.back()) << page;
            // The command goes out in each of the four cases, including the two that end as
            // refused, so the result message never stands for a check that was not tried.
            EXPECT_FALSE(axis.Sent("ETC23").empty()) << page;
            // Puts the drive's own responder back, so that a refusal does not carry over into the
            // next page or case.
            axis.link.sim.SetResponder(axis.link.drive.Responder());
        }
    }
}

// Goes through three states in turn: search disabled, search enabled on line, and off line. Each
// command must stop, or go on, at the right step, and the boxes and frames recorded show which
// step that was.
TEST_F(LinearLineSetup, BissCommandsNeedTheirEnableAndOffLineCommandsStopFirst)
{
    QuenAxis axis;
    QuenLinear& linear = axis.Linear();
    TzFeedbackNodeMgr biss(&linear, nullptr, nullptr, RecordOf("QuenLinear2NodeMgr"));
    // The rows with nothing running, kept so that they can be compared again once the command has
    // ended.
    const std::vector<std::string> idle = RowTexts(biss);
    EXPECT_EQ(idle, (std::vector<std::string>{"Set Protection Parameters", "Check Encoder Feedback Forward Direction",
                                              "Search BiSS Commutation Angle",
                                              "Write BiSS Communication Angle to Finish", "Save Parameters",
                                              "View Tooltips"}));
    ASSERT_TRUE(linear.Attr("BiSS Commutation Angle Search Enable").SetAsString("Disable", TzValueOrigin::Given));
    for (unsigned command : {46088u, 46089u, 46090u}) {
        axis.boxes.Clear();
        axis.link.Clear();
        biss.DoCommand(command);
        EXPECT_EQ(axis.boxes.Texts(), std::vector<std::string>{feedback_node::kSearchDisabled}) << command;
        // The drive's flag is read; nothing else is sent.
        EXPECT_EQ(axis.link.Commands(), std::vector<std::string>{"SET521"}) << command;
    }

    // "BVF", its second, then the drive's reset routine; only the tips row meanwhile.
    ASSERT_TRUE(linear.Attr("BiSS Commutation Angle Search Enable").SetAsString("Enable", TzValueOrigin::Given));
    std::vector<int> waits;
    std::vector<std::string> during;
    // Takes the place of the fixture's waiter for the rest of this test. It notes each length and,
    // at the first wait alone, the rows the page then offers, which is the one moment when a test
    // can look at the page in the middle of a command.
    feedback::SetWaiter([&](int ms) {
        waits.push_back(ms);
        if (during.empty())
            during = RowTexts(biss);
    });
    axis.boxes.Clear();
    axis.link.Clear();
    axis.boxes.Answer(kYes);
    // Answers are used up in the order they were queued, so this one belongs to the reset question
    // that comes after the question about saving.
    axis.boxes.Answer(7); // no reset now
    biss.DoCommand(46089);
    EXPECT_EQ(axis.Sent("BVF"), std::vector<std::string>{"BVF"});
    ASSERT_GE(waits.size(), 2u);
    EXPECT_EQ(waits.front(), 1000);
    // While the command is waiting, no row that would start another one may be offered. The
    // comparison with the idle rows at the end shows that they come back afterwards.
    EXPECT_EQ(during, std::vector<std::string>{"View Tooltips"});
    ASSERT_EQ(axis.boxes.Texts().size(), 2u);
    EXPECT_EQ(axis.boxes.Texts()[0], "Caution!\n\nDo you want to Save the BiSS commutation angle for linear motor?");
    EXPECT_EQ(axis.boxes.Texts()[1], "The drive must be reset to make your change take effect. Reset drive now?");
    EXPECT_EQ(RowTexts(biss), idle);

    // Off line the AqB and BiSS commands stop before their question.
    VexaAFactoryScope scope;
    auto offLine = NewDrive<QuenDrive>(scope);
    TzFeedbackNodeMgr offBiss(offLine->GetLinear(), nullptr, nullptr, RecordOf("QuenLinear2NodeMgr"));
    TzFeedbackNodeMgr offAqB(offLine->GetLinear(), nullptr, nullptr, RecordOf("QuenLinear1NodeMgr"));
    // The search is enabled first. Otherwise the message about the disabled search could be what
    // stops the BiSS command, and the off-line check would not be tested.
    ASSERT_TRUE(LinearOf(*offLine).Attr("BiSS Commutation Angle Search Enable").SetAsString("Enable", TzValueOrigin::Given));
    for (auto [node, command] : {std::pair{&offBiss, 46088u}, std::pair{&offAqB, 46047u}, std::pair{&offAqB, 46050u}}) {
        axis.boxes.Clear();
        node->DoCommand(command);
        EXPECT_EQ(axis.boxes.Texts(), std::vector<std::string>{feedback_node::kOffLine}) << command;
    }
}

// Unlike a disabled search, a disabled direction set-up does not stop the command: the warning
// comes first, then the question, and after Yes the command is sent. Both pages are opened on the
// linear object, the rotary one as well.
TEST_F(LinearLineSetup, DirectionSetUpWarnsAtDisableAndStillAsks)
{
    QuenAxis axis;
    // The warning goes by the drive's own flag (character 2 of 539), read before each command.
    axis.link.drive.SetValue("SET539", "0000");
    struct Case {
        unsigned command;
        const char* question;
        const char* sent;
    };
    for (const char* page : {"QuenLinearShortAngleNodeMgr", "QuenRotaryShortAngleNodeMgr"})
        for (const Case& c : {Case{46119, "Caution!\n\nDo you want to Clear Encoder Direction Setup Finish?", "MEP"},
                              Case{46120, "Caution!\n\nDo you want to check encoder feedback forward direction?", "CPD"},
                              Case{46121, "Caution!\n\nDo you want to Finish Encoder Direction Setup?", "MLF"}}) {
            SCOPED_TRACE(std::string(page) + " " + c.sent);
            TzFeedbackNodeMgr node(&axis.Linear(), nullptr, nullptr, RecordOf(page));
            axis.boxes.Clear();
            axis.link.Clear();
            // The warning uses up an answer too. Without this one, the Yes would go to the warning
            // and the question would be left without it.
            axis.boxes.Answer(0); // the warning's OK
            axis.boxes.Answer(kYes);
            node.DoCommand(c.command);
            // The whole list is compared, so a missing warning, a reversed order or a third
            // message fails. The next check shows that the command went out exactly once.
            EXPECT_EQ(axis.boxes.Texts(), (std::vector<std::string>{feedback_node::kDirectionDisabled, c.question}));
            EXPECT_EQ(axis.Sent(c.sent), std::vector<std::string>{c.sent});
        }
}

TEST_F(LinearLineSetup, ARefusedInitialisationKeepsTheImageAndTheRotaryPagesOfferProtection)
{
    QuenAxis axis;
    QuenLinear& linear = axis.Linear();
    TzFeedbackNodeMgr aqb(&linear, nullptr, nullptr, RecordOf("QuenLinear1NodeMgr"));
    // A refused initialisation: its message, and the image keeps its texts.
    linear.Image().Byte(0).SetUnits("0x12");
    // Refuses the initialisation command alone. Reads and other commands still reach the simulated
    // drive, so the refusal is the one thing that differs from a normal run.
    axis.link.sim.SetResponder([&axis](const std::string& frame) {
        return frame.find("ETC22") != std::string::npos ? Ctl(kRefused) : axis.link.drive.Respond(frame);
    });
    axis.boxes.Answer(kYes);
    aqb.DoCommand(46047);
    const std::vector<std::string> texts = axis.boxes.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Please Check a flag of 'Converter EEPROM Write Enable' or Driver Enabled status");
    EXPECT_EQ(linear.Image().Byte(0).GetUnits(), "0x12");
    // From here on the drive answers for itself again, which the successful initialisation below
    // depends on.
    axis.link.sim.SetResponder(axis.link.drive.Responder());

    // The rotary AqB page initialises the linear object's image; its protection row sends
    // the rotary object's "LPS".
    TzFeedbackNodeMgr rotary1(&axis.Rotary(), nullptr, nullptr, RecordOf("QuenRotary1NodeMgr"));
    axis.boxes.Clear();
    axis.boxes.Answer(kYes);
    rotary1.DoCommand(46047);
    // The planted text is gone from the linear object although the command came from a page on the
    // rotary one, so both pages work on the same image. The cleared text is one blank, not an
    // empty string.
    EXPECT_EQ(linear.Image().Byte(0).GetUnits(), " ");
    for (const char* page : {"QuenRotary1NodeMgr", "QuenRotary2NodeMgr"}) {
        TzFeedbackNodeMgr node(&axis.Rotary(), nullptr, nullptr, RecordOf(page));
        const std::vector<std::string> rows = RowTexts(node);
        EXPECT_NE(std::find(rows.begin(), rows.end(), "Set Protection Parameters"), rows.end()) << page;
        axis.boxes.Clear();
        axis.link.Clear();
        axis.boxes.Answer(kYes);
        node.DoCommand(46055);
        // The question is the only box expected. An added message, such as one about a refused
        // command, would make the list longer and fail the check.
        EXPECT_EQ(axis.boxes.Texts(), std::vector<std::string>{feedback_node::kProtectionQuestion}) << page;
        EXPECT_EQ(axis.Sent("LPS"), std::vector<std::string>{"LPS"}) << page;
    }
}

}  // namespace
}  // namespace linear_line_setup_test
