// The Solt drive object: its definitions and pages, the status text, the coupled
// acceleration rates and times, the override input, the reset with its refusals and the
// deferred question, the copy, and its device; on line against a simulated Solt drive.
#include "app/factory/DriveCommand.h"
#include "drives/io/SoltDigIn.h"
#include "drives/motor/SoltMotor.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/SoltFixture.h"

#include <gtest/gtest.h>

namespace solt_drive_test {
namespace {

using Commands = std::vector<std::string>;
using tztest::SoltOnLine;

TzUlongAttribute& Ulong(SoltDrive& drive, const char* name)
{
    // The cast is unchecked, so the name must be that of an unsigned long attribute. The tests use
    // it for the rates and for "Acceleration Time".
    return static_cast<TzUlongAttribute&>(drive.Attr(name));
}

// Two attributes share the name "Up to Speed": the parameter with id 0x1F7 and a status flag. A
// call without an id must find the flag, since the cast to a bool attribute is not checked.
bool BoolOf(SoltDrive& drive, const char* name, int id = -1)
{
    return static_cast<TzBoolAttribute*>(drive.Find(name, id))->GetValue();
}

// GoogleTest builds this fixture anew for each test, so the drive, the device, the simulated link
// and the recorded boxes of SoltOnLine carry nothing over from one test to the next.
struct SoltDriveOnLine : ::testing::Test, SoltOnLine {};

TEST(SoltDrive, ANewDriveHasItsPagesDefaultsAndCommands)
{
    // Declared before the drive so that it outlives it: locals are destroyed in reverse order.
    tztest::VexaAFactoryScope factory;
    SoltDrive drive;
    drive.Init();
    std::vector<int> pages;
    for (TzObject* child : drive.GetChildren())
        pages.push_back(child->GetClass());
    // The comparison covers order as well as content, so a page added, dropped or moved in the
    // list fails here.
    EXPECT_EQ(pages, (std::vector<int>{-150, -146, -145, -144, -143, -142, -141, -140, -139, -138}));
    EXPECT_EQ(drive.GetChild(-143), drive.GetMotor());
    EXPECT_EQ(drive.GetChild(-149), nullptr); // the preset page belongs to the mode configuration
    EXPECT_EQ(drive.GetChild(-151), nullptr);
    EXPECT_EQ(drive.GetVersion(), 77u);

    EXPECT_EQ(drive.Attr("Operation Mode").GetAsString(), "Analog Velocity Input/None");
    EXPECT_EQ(drive.Attr("Velocity Limit Mode").GetAsString(), "Disabled");
    EXPECT_EQ(drive.Attr("Acceleration Limits").GetAsString(), "Inactive");
    for (const char* hidden : {"Acceleration", "Deceleration", "S-Curve Time"})
        EXPECT_TRUE(drive.Attr(hidden).IsHidden()) << hidden;
    EXPECT_EQ(drive.Attr("Fault and Disable Braking").GetAsString(), "Brake and release");
    EXPECT_EQ(drive.Attr("Pr-0.02").GetAsString(), "0001"); // one digit per field, braking last
    static_cast<TzBoolAttribute&>(drive.Attr("Command Polarity")).SetValue(true, TzValueOrigin::Given);
    // Only the second digit changes, from 0001 to 0101. The braking digit keeps its 1, so the
    // fields do not disturb each other in the combined text.
    EXPECT_EQ(drive.Attr("Pr-0.02").GetAsString(), "0101");
    EXPECT_EQ(drive.Attr("Command Polarity").GetAsString(), "Inverted");
    EXPECT_EQ(drive.Attr("Fault/Warning").GetAsString(), "No Error");
    EXPECT_EQ(drive.Attr("Current Operating Mode").GetAsString(), "Analog Velocity Input");
    // The id is needed here: the name alone would not tell the parameter from the status flag.
    EXPECT_EQ(drive.Find("Up to Speed", 0x1F7)->GetInternalAsString(), "20");

    const auto& properties = drive.GetProperties();
    // An ASSERT, because the indexes below, up to 16, must not be used on a shorter list.
    ASSERT_EQ(properties.size(), 32u);
    EXPECT_EQ(properties[0], drive.GetName());
    EXPECT_EQ(drive.GetName()->GetAttribute(), 951); // stored with the drive
    EXPECT_EQ(properties[1]->GetName(), "Operation Mode");
    EXPECT_EQ(properties[16]->GetAttribute(), 0x1F7); // "Up to Speed" the parameter, not the status flag
    EXPECT_EQ(properties.back()->GetName(), "Acceleration Scale");
    EXPECT_EQ(drive.GetStatus().size(), 13u);

    EXPECT_EQ(drive.Command("ETC").GetArgument(), "0C");
    EXPECT_EQ(drive.Command("ETC").GetKind(), 1);
    EXPECT_EQ(drive.Command("HWR").GetKind(), 0);

    // The drive address is one byte and never 0.
    for (const auto& [text, valid] : {std::pair{"0", false}, std::pair{"256", false}, std::pair{"1", true},
                                      std::pair{"255", true}}) {
        tztest::MessageRecorder boxes;
        // The four texts are the two ends of the range, 1 and 255, and the numbers just outside
        // it.
        EXPECT_EQ(drive.Attr("Drive Address").Validate(text), valid) << text;
    }
}

TEST_F(SoltDriveOnLine, TheStatusTextGivesModeFlagsAndFault)
{
    // How the expectations line up with the eleven characters of a text: two for the mode pair,
    // two for the speed flags, three for enabled and the overtravels, three for the fault, and the
    // last for the soft enable. In "PS11000E220" the speed flags are 1 and 1, the next three are
    // 0, E22 is the fault and the final 0 is the soft enable off. RDY stands in the fault's place
    // when there is none, and W04 gives a warning.
    struct Case {
        const char* text;
        const char* mode;
        bool window, upToSpeed, enabled, positive, negative, soft;
        const char* fault;
    };
    const Case cases[] = {
        {"PS11000E220", "Preset Velocity/Analog Velocity Input", true, true, false, false, false, false,
         "Motor Overtemperature Fault"},
        {" D00111RDY1", "Dual Current Control/None", false, false, true, true, true, true, "No Error"},
        {"CF00000W040", "Analog Current Input/Follower", false, false, false, false, false, false,
         "Warning: Power Up Overspeed"},
    };
    for (const Case& c : cases) {
        // The simulated answer has to be in place before the refresh, which is what brings it into
        // the flags checked below.
        link.drive.SetValue("STS", c.text);
        drive.Attr("Statuses").Refresh(false);
        EXPECT_EQ(drive.Attr("Control Mode").GetAsString(), c.mode) << c.text;
        EXPECT_EQ(BoolOf(drive, "In Speed Window"), c.window) << c.text;
        EXPECT_EQ(BoolOf(drive, "Up to Speed"), c.upToSpeed) << c.text;
        EXPECT_EQ(BoolOf(drive, "Enabled"), c.enabled) << c.text;
        EXPECT_EQ(BoolOf(drive, "Positive Overtravel"), c.positive) << c.text;
        EXPECT_EQ(BoolOf(drive, "Negative Overtravel"), c.negative) << c.text;
        EXPECT_EQ(BoolOf(drive, "Soft Enabled"), c.soft) << c.text;
        EXPECT_EQ(drive.Attr("Fault/Warning").GetAsString(), c.fault) << c.text;
        // The device's enabled state is held against the last character of the text, the soft
        // enable.
        EXPECT_EQ(device.IsEnabled(), c.soft) << c.text;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// Switched on by the user (his pick on the drive's page), the times the program keeps go
// to the drive once each, never read from it: they are what the switch gives.
TEST_F(SoltDriveOnLine, TheUsersSwitchPutsTheKeptTimesBack)
{
    auto& limits = static_cast<TzBoolAttribute&>(drive.Attr("Acceleration Limits"));
    // The switch must start inactive, or setting it to true below would be no change.
    ASSERT_FALSE(limits.GetValue());
    // Sent() hands over the commands logged since its last call and empties the log. Called for
    // nothing, as here, it drops earlier traffic so that the next check sees only its own step.
    Sent();
    {
        // While this object lives, a change counts as the user's own. The braces end that before
        // the check; the next test makes the same change without it and expects no command.
        const TzDerivedWrite::UserStep pick;
        limits.SetValue(true, TzValueOrigin::Given);
    }
    // A write is CHP, the parameter number and eight hex digits. 0CA is the acceleration time, 0CB
    // the deceleration time, and FA0 is 4000.
    EXPECT_EQ(Sent(), (Commands{"CHP0CA00000FA0", "CHP0CB00000FA0"}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SoltDriveOnLine, AccelerationLimitsCoupleRatesAndTimes)
{
    auto& limits = static_cast<TzBoolAttribute&>(drive.Attr("Acceleration Limits"));
    // Times never read from this drive: the times the program keeps are not put back.
    limits.SetValue(true, TzValueOrigin::Given);
    // Unlike the user's pick in the test above, this change is made without a UserStep, so nothing
    // is sent.
    EXPECT_EQ(Sent(), Commands{});
    // Read as the drive's page reads them when its window opens (4000 and 4000): switched
    // off and on, the drive's times go back.
    limits.Refresh(false);
    EXPECT_EQ(limits.GetAsString(), "Active");
    Sent();
    limits.SetValue(false, TzValueOrigin::Given);
    // Switching off is written as a time of 0 for both parameters. The kept times must survive
    // this, since the next switch on sends them again.
    EXPECT_EQ(Sent(), (Commands{"CHP0CA00000000", "CHP0CB00000000"}));
    limits.SetValue(true, TzValueOrigin::Given);
    EXPECT_EQ(Sent(), (Commands{"CHP0CA00000FA0", "CHP0CB00000FA0"})); // the saved 4000 and 4000
    for (const char* shown : {"Acceleration", "Deceleration", "S-Curve Time"})
        EXPECT_FALSE(drive.Attr(shown).IsHidden()) << shown;

    limits.SetValue(false, TzValueOrigin::Given);
    EXPECT_EQ(Sent(), (Commands{"CHP0CA00000000", "CHP0CB00000000"}));
    EXPECT_TRUE(drive.Attr("Acceleration").IsHidden());

    // Active again: the times come back; a rate then sets its time (600000 / rate).
    limits.SetValue(true, TzValueOrigin::Given);
    Sent();
    // 600000 / 300 = 2000, which is 7D0 in hex. Only the acceleration time is written; the
    // deceleration time stays as it is.
    Ulong(drive, "Acceleration").SetInternalValue(300);
    EXPECT_EQ(Sent(), Commands{"CHP0CA000007D0"});
    // The kept time follows the rate.
    EXPECT_EQ(drive.GetSavedAccelerationTime(), 2000u);
    // Half the rate gives twice the time: 600000 / 150 = 4000, or FA0. The attribute checked below
    // must hold the same number that was sent.
    Ulong(drive, "Acceleration").SetInternalValue(150);
    EXPECT_EQ(Sent(), Commands{"CHP0CA00000FA0"});
    EXPECT_EQ(Ulong(drive, "Acceleration Time").GetInternalValue(), 4000u);
    // Inactive, a rate changes no time.
    limits.SetValue(false, TzValueOrigin::Given);
    Sent();
    // With the limits active, 600 would give a time of 1000. Inactive, even that single write must
    // not appear.
    Ulong(drive, "Deceleration").SetInternalValue(600);
    EXPECT_TRUE(Sent().empty());
}

// The shown rates announce a change of their scale (the units, the user scale) with their
// values unchanged: no time is written then; a rate the user types still writes its time.
TEST_F(SoltDriveOnLine, AScaleChangeWritesNoTime)
{
    static_cast<TzBoolAttribute&>(drive.Attr("Acceleration Limits")).SetValue(true, TzValueOrigin::Given);
    Sent();
    // Keeps only writes to the two times, so that other commands a change of units or scale may
    // send do not fail the check. It also empties the log, which makes each call cover just the
    // step before it.
    const auto timeWrites = [&] {
        Commands writes;
        for (const std::string& command : Sent())
            if (command.rfind("CHP0CA", 0) == 0 || command.rfind("CHP0CB", 0) == 0)
                writes.push_back(command);
        return writes;
    };
    for (const auto& [name, value] : {std::pair{"Displayed Units", "English"}, std::pair{"Displayed Units", "User"},
                                      std::pair{"Acceleration Scale", "2.5"}}) {
        // An ASSERT, because a refused value would send nothing either and the empty list below
        // would then prove nothing.
        ASSERT_TRUE(drive.Attr(name).SetAsString(value, TzValueOrigin::Given)) << name;
        EXPECT_EQ(timeWrites(), Commands{}) << name << " " << value;
    }
    // The internal value does not depend on the units shown: 300 still gives 2000, although user
    // units and a scale of 2.5 are now set.
    Ulong(drive, "Acceleration").SetInternalValue(300);
    EXPECT_EQ(timeWrites(), Commands{"CHP0CA000007D0"});
}

TEST_F(SoltDriveOnLine, TimesReadFromTheDriveSetTheLimitsAndRates)
{
    struct Case {
        const char* accel;
        const char* decel;
        bool active;
        std::uint32_t accelRate, decelRate; // 0: the rate as it was
    };
    // The times are hex and the rates follow from 600000 / time: BB8 is 3000 and gives 200, 7D0 is
    // 2000 and gives 300, 1770 is 6000 and gives 100. The limits count as active when at least one
    // time is not 0.
    const Case cases[] = {
        {"00000BB8", "000007D0", true, 200, 300},
        {"00000000", "00000000", false, 0, 0},
        // One time of 0: no rate for it, the other is coupled.
        {"00000000", "00001770", true, 0, 100},
    };
    for (const Case& c : cases) {
        // Taken before the refresh, because a 0 in the table means that the rate must stay what it
        // was. A time of 0 must not be divided by.
        const std::uint32_t accelBefore = Ulong(drive, "Acceleration").GetInternalValue();
        link.drive.SetValue("SET0CA", c.accel);
        link.drive.SetValue("SET0CB", c.decel);
        drive.Attr("Acceleration Time").Refresh(false);
        drive.Attr("Deceleration Time").Refresh(false);
        EXPECT_EQ(BoolOf(drive, "Acceleration Limits"), c.active) << c.accel;
        EXPECT_EQ(drive.Attr("Acceleration").IsHidden(), !c.active) << c.accel;
        EXPECT_EQ(Ulong(drive, "Acceleration").GetInternalValue(), c.accelRate ? c.accelRate : accelBefore);
        if (c.decelRate) {
            EXPECT_EQ(Ulong(drive, "Deceleration").GetInternalValue(), c.decelRate);
        }
    }
    // Nothing is written back while the drive's values are taken.
    const Commands sent = Sent();
    // Reads are expected in the log; a CHP would mean that a rate derived from a time had been
    // turned back into a write.
    for (const std::string& command : sent)
        EXPECT_EQ(command.rfind("CHP", 0), std::string::npos) << command;
}

TEST_F(SoltDriveOnLine, TheOverrideInputChoosesTheModeOfThePair)
{
    link.drive.SetValue("STS", "PS00000RDY0");
    drive.GetDigIn()->GetAllocation(1).SetAsString("3000", TzValueOrigin::Given); // Operation Mode Override on input 3
    Sent();
    struct Case {
        const char* io;
        const char* mode;
    };
    // The answer is a hex bit mask with input 1 in the lowest bit, so input 3 is the value 4. With
    // "4" the second mode of the pair applies; "3" sets inputs 1 and 2 only and leaves the first.
    // Leading zeros change nothing. "zz" is no number and counts as input off; it follows a case
    // with the input on, so a state merely kept from before would fail.
    for (const Case& c : {Case{"4", "Analog Velocity Input"}, Case{"3", "Preset Velocity"},
                          Case{"000000000004", "Analog Velocity Input"}, Case{"zz", "Preset Velocity"}}) {
        link.drive.SetValue("MDM0F", c.io);
        drive.Attr("IO Status").Refresh(false);
        drive.Attr("Statuses").Refresh(true);
        EXPECT_EQ(drive.Attr("Current Operating Mode").GetAsString(), c.mode) << c.io;
    }
    drive.GetDigIn()->GetAllocation(1).SetAsString("0000", TzValueOrigin::Given); // no override input
    // FF turns on inputs 1 to 8, input 3 among them, yet with no override assigned the first mode
    // of the pair stays.
    link.drive.SetValue("MDM0F", "FF");
    drive.Attr("IO Status").Refresh(false);
    EXPECT_EQ(drive.Attr("Current Operating Mode").GetAsString(), "Preset Velocity");
}

TEST_F(SoltDriveOnLine, AResetIsRefusedWhileTheEnableInputIsOn)
{
    // The rest of the test relies on this assignment: it makes the lowest bit of the MDM0F answer
    // the enable input.
    ASSERT_EQ(drive.GetDigIn()->GetAllocation(0).GetAsString(), "0881"); // Drive Enable on input 1
    link.drive.SetValue("MDM0F", "1");
    drive.Reset(true);
    EXPECT_EQ(boxes.Texts(), Commands{"Can't reset drive while Enable input active "});
    EXPECT_EQ(boxes.Boxes()[0].type & platform::MsgType::kIconMask, platform::MsgType::kIconWarning);
    // The input is read from the drive at the time of the call, and the refusal comes before
    // anything is written.
    EXPECT_EQ(Sent(), Commands{"MDM0F"});

    // Input 1 off: asked (No the default), then saved, reset and the motor read again.
    link.drive.SetValue("MDM0F", "2");
    boxes.Clear();
    // The answer is queued before the call, because Reset asks its question and goes on with the
    // answer inside the same call.
    boxes.Answer(platform::MsgAnswer::kNo);
    drive.Reset(true);
    EXPECT_EQ(boxes.Texts(), Commands{"Are you sure you want to RESET the Drive?"});
    EXPECT_EQ(boxes.Boxes()[0].type & platform::MsgType::kDefButtonMask, platform::MsgType::kDefButton2);
    // After No, the input read is again the only command.
    EXPECT_EQ(Sent(), Commands{"MDM0F"});
    boxes.Answer(platform::MsgAnswer::kYes);
    drive.Reset(true);
    // The input is checked anew on this second call. STR has to come before HWR, or the reset
    // would run before the values are stored.
    EXPECT_EQ(Sent(), (Commands{"MDM0F", "SET00D", "STR00D00000001", "STR", "HWR", "SET3B6", "SET385", "SET389",
                                "SET396", "SET391"}));
}

TEST_F(SoltDriveOnLine, OnlyASwitchIntoOrOutOfDualCurrentControlAsksForAReset)
{
    TzAttribute& mode = drive.Attr("Operation Mode");
    mode.SetAsString("Analog Velocity Input/Follower", TzValueOrigin::Given);
    EXPECT_FALSE(drive.IsResetPromptPending());
    mode.SetAsString("Dual Current Control/None", TzValueOrigin::Given);
    EXPECT_TRUE(drive.IsResetPromptPending());
    // Leaving Dual Current Control also calls for a reset, and the repeated value after it changes
    // nothing. The question is still waiting from the switch into that mode, so these steps must
    // add up to one box, not several.
    mode.SetAsString("Analog Velocity Input/None", TzValueOrigin::Given);
    mode.SetAsString("Analog Velocity Input/None", TzValueOrigin::Given);
    boxes.Answer(platform::MsgAnswer::kNo);
    // The question appears only when the program is idle. The second pass shows that it is asked
    // once and that a No is not followed by asking again.
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(),
              Commands{"The drive must be reset to make your change take effect. Reset drive now?"});
    EXPECT_FALSE(drive.IsResetPromptPending());
    // With the question answered, setting the mode already held must not raise it again.
    mode.SetAsString("Analog Velocity Input/None", TzValueOrigin::Given);
    EXPECT_FALSE(drive.IsResetPromptPending());
}

TEST_F(SoltDriveOnLine, TheDeviceRoutesToThePairedDrive)
{
    EXPECT_EQ(device.GetDrive(), &drive);
    device.ClearFaults();
    EXPECT_TRUE(Sent().empty());
    link.drive.SetValue("STS", " P00000RDY0");
    // The toggle reads STS first and acts on the fresh answer: a final 0 sends SVRON, a final 1
    // sends SVROF.
    device.ToggleEnable();
    EXPECT_EQ(Sent(), (Commands{"STS", "SVRON"}));
    link.drive.SetValue("STS", " P00100RDY1");
    device.ToggleEnable();
    EXPECT_EQ(Sent(), (Commands{"STS", "SVROF"}));

    // Off line the enable toggle only says so.
    device.SetOffLine(true);
    link.drive.SetValue("STS", " P00000RDY0");
    // The status is given to the attribute directly, so it shows a disabled drive without a read
    // over the link.
    drive.Attr("Statuses").SetAsString(" P00000RDY0", TzValueOrigin::Given);
    device.ToggleEnable();
    EXPECT_EQ(boxes.Texts(), Commands{"The Drive is Offline."});
    drive.Reset(true);
    EXPECT_EQ(boxes.Texts().back(), "The Drive is Offline.");
    // Saving off line still reports success, unlike the reset above, which ends in a message.
    EXPECT_TRUE(drive.SaveParameters());
    device.SetOffLine(false);
}

TEST(SoltDrive, ACopyTakesOnlyASoltDrive)
{
    tztest::VexaAFactoryScope factory;
    SoltDrive from;
    from.Init();
    SoltDrive to;
    to.Init();
    from.Attr("Velocity Label").SetAsString("mm/s", TzValueOrigin::Given);
    from.GetDigIn()->GetAllocation(2).SetAsString("7654", TzValueOrigin::Given);
    // A plain object of another class. Copying from it must leave the destination's default label,
    // RPM, in place.
    TzObject other;
    other.Init();
    to.Copy(&other, true);
    EXPECT_EQ(to.Attr("Velocity Label").GetAsString(), "RPM");
    to.Copy(&from, true);
    EXPECT_EQ(to.Attr("Velocity Label").GetAsString(), "mm/s");
    // The copy reaches the pages below the drive too, not just its own attributes.
    EXPECT_EQ(to.GetDigIn()->GetAllocation(2).GetAsString(), "7654");
}

TEST(SoltDrive, AnEmptyNameBecomesDriveOnLine)
{
    SoltOnLine line;
    // The empty answer is set before this test's own drive is attached, so an empty name is what
    // that drive finds. The drive inside the fixture is not used for the check, hence the second
    // device and drive on the same storage.
    line.link.drive.SetValue("SET3B7", "");
    SoltDevice device;
    device.SetStorage(&line.storage);
    device.SetOffLine(false);
    SoltDrive drive;
    drive.Init();
    drive.Attach(&device, 1, 0);
    EXPECT_EQ(drive.GetName()->GetValue(), "Drive");
}

}  // namespace
}  // namespace solt_drive_test
