// The Brenn drive object: its definitions, the firmware gating of a stored or connected
// drive, the acceleration limits, status text and override input, the reset and its
// deferred question, the ramp times, and the copy from a Brenn or a Pramo drive. On line
// it runs on a recording storage. Besides, the motor catalogue files of the Brenn and Pramo
// drives and of the analog drives' motor codes as each file's user reads them.
#include "app/factory/DriveCommand.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoMotorModels.h"
#include "drives/io/BrennDigIn.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoMotor.h"
#include "drives/params/VexaAMotorCodes.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/BrennOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/RecordingStorage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

namespace brenn_drive_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The trailing space belongs to the text, because the copy test compares the whole string.
constexpr const char* kMismatch =
    "Source drive and destination drive does not match hardware spec. Please check digital filters ";

// The motor catalogue, the hardware notice and the idle controller are shared by the whole
// process, so the fixture sets the catalogue before a test makes a drive and puts all three back
// afterwards. The destructor body runs before the members go, so the factory and the message
// recorder still exist while that happens.
struct BrennTest : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    BrennTest() { brenn::SetMotorModels({{0x30101, "Orm-A100"}, {0x40201, "Pel-B200"}}); }
    ~BrennTest() override
    {
        brenn::SetMotorModels({});
        // A test may install a callback that captures its own local vector by reference. That
        // vector is gone once the test body ends, so the callback must not stay installed.
        BrennDrive::SetHardwareNotice({});
        // A pending reset question is asked from the idle controller. Dropping the instance lets
        // the next test begin with its own.
        TzIdleController::DestroyInstance();
    }
    // The factory returns a plain pointer, and the caller owns the drive from here on.
    std::unique_ptr<BrennDrive> Make() { return std::unique_ptr<BrennDrive>(factory.Make<BrennDrive>()); }
};

// The id matters because two attributes share a name: "Acceleration" is the drive parameter under
// 202 and the shown rate under -1. The name and id must belong to an existing unsigned attribute,
// since neither the lookup nor the cast is checked.
TzUlongAttribute& Ulong(BrennDrive& drive, const char* name, int id)
{
    return static_cast<TzUlongAttribute&>(*drive.Find(name, id));
}

bool HasOption(BrennDrive& drive, const char* name, const char* text)
{
    // GetIndex needs somewhere to put the position it finds. Here its result alone counts, and the
    // position is dropped.
    int index = 0;
    return static_cast<TzIndexSelection&>(drive.Attr(name)).GetOptions()->GetIndex(text, index);
}

// A Brenn drive connected through a recording storage.
struct Connected {
    // The order of these members matters: they are destroyed in reverse, so the drive goes first,
    // while the device and the storage it is attached to are still alive.
    RecordingStorage storage;
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;
    Connected(VexaAFactoryScope& factory, std::uint32_t version, const char* cpld)
    {
        // The firmware version and the reply to MDM31, which becomes the CPLD version, must be in
        // place before Attach, because the drive takes both from the storage at that point.
        storage.version = version;
        storage.replies["MDM31"] = cpld;
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        // The wait of a reset becomes a log entry instead of real time, so a test can check both
        // its length and its place among the commands.
        drive->SetResetWait([this](int ms) { storage.log.push_back("wait " + std::to_string(ms)); });
        drive->Attach(&device, 1, 0);
        // Empties the log of what the attach sent, so a test sees just the traffic it causes
        // itself. A test about the attach's own writes can't use this helper.
        storage.TakeLog();
    }
};

TEST_F(BrennTest, ANewDriveHasItsDefinitionsAndCoupledRates)
{
    auto drive = Make();
    EXPECT_EQ(drive->GetClass(), -119);
    EXPECT_EQ(drive->GetVersion(), 75525u);
    EXPECT_EQ(drive->GetProperties().size(), 45u); // "Name" and 44
    // Checks the order of the properties too: parameter 202 has to stand at index 17.
    EXPECT_EQ(drive->GetProperties()[17]->GetAttribute(), 202);
    EXPECT_EQ(drive->GetStatus().size(), 14u);
    EXPECT_EQ(drive->GetCommands().size(), 10u);
    EXPECT_EQ(drive->GetChildren().size(), 10u);
    EXPECT_EQ(drive->GetChild(-110), drive->GetMotor());
    // These class ids have no child page in a Brenn drive, and the lookup answers null for them
    // instead of failing.
    for (int id : {-119, -104, -117})
        EXPECT_EQ(drive->GetChild(id), nullptr) << id;
    EXPECT_EQ(drive->Attr("QXK Motor Model").GetAsString(), "Orm-A100") << "the first catalogue model";
    for (const char* model : {"Standard Motor", "Orm-A100", "Pel-B200"})
        EXPECT_TRUE(HasOption(*drive, "QXK Motor Model", model)) << model;

    EXPECT_EQ(drive->Attr("Acceleration Limits").GetAsString(), "Active");
    // The shown rates (-1) and the drive parameters (202, 203) must start out equal, so all four
    // are compared with the same number.
    for (const auto& [name, id] : {std::pair{"Acceleration", -1}, std::pair{"Acceleration", 202},
                                   std::pair{"Deceleration", -1}, std::pair{"Deceleration", 203}})
        EXPECT_EQ(Ulong(*drive, name, id).GetInternalValue(), 41667u) << name << id;
    EXPECT_EQ(drive->Attr("Acceleration Time to Max Speed").GetAsString(), "200");
    EXPECT_EQ(drive->Attr("Deceleration Time to Max Speed").GetAsString(), "200");
    EXPECT_THROW(drive->GetCurrentFeedbackAttribute(), std::logic_error);

    // Composite settings read their one-digit fields.
    drive->Attr("Serial Port Cfg").SetAsString("1055", TzValueOrigin::Given);
    // One text of four digits was entered, and the four settings below are read from it. None of
    // them is set directly.
    EXPECT_EQ(drive->Attr("Communication Method").GetAsString(), "RS485");
    EXPECT_EQ(drive->Attr("Protocol").GetAsString(), "ASCII");
    EXPECT_EQ(drive->Attr("Frame Format").GetAsString(), "8 Data, Odd Parity, 2 Stop bit");
    EXPECT_EQ(drive->Attr("Baudrate").GetAsString(), "57600 bps");
    drive->Attr("Statuses").SetAsString("PF10110E510", TzValueOrigin::Given);
    // The eleven characters divide as PF, 1 0 1 1 0, E51 and 0: two letters for the pair of modes,
    // five flags, a three-character fault code and a last flag. The loop below names the flags in
    // that order, with "Soft Enabled" last.
    EXPECT_EQ(drive->Attr("Control Mode").GetAsString(), "Preset Velocity/Follower");
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "Excess Position Error Fault");
    for (const auto& [name, set] : {std::pair{"Within Speed Window", true}, std::pair{"Up to Speed", false},
                                    std::pair{"Enabled", true}, std::pair{"Positive Overtravel", true},
                                    std::pair{"Negative Overtravel", false}, std::pair{"Soft Enabled", false}})
        EXPECT_EQ(static_cast<TzBoolAttribute*>(drive->Find(name, -1))->GetValue(), set) << name;
    drive->Attr("Statuses").SetAsString("PF10110X990", TzValueOrigin::Given);
    // Just the three characters of the code differ from the text before. A code that is not in the
    // list shows this text instead of keeping the previous fault.
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "Unexpected Value");

    struct Range {
        const char* name;
        // The value -2 stands for a lookup by name alone. It can't be -1, because that is the real
        // id of the shown rates.
        int id;
        const char* text;
        bool accepted;
    };
    // Zero is allowed for parameter 202 but refused for 203 and for the shown acceleration. A
    // scale must be above zero: 2^-23, the float epsilon, is still accepted.
    for (const Range& r : {Range{"Acceleration", 202, "0", true}, Range{"Deceleration", 203, "0", false},
                           Range{"Acceleration", -1, "0", false}, Range{"Velocity Scale", -2, "0", false},
                           Range{"Velocity Scale", -2, "1.1920928955078125e-07", true},
                           Range{"Drive Address", -2, "248", false}}) {
        TzAttribute* attribute = r.id == -2 ? drive->Find(r.name) : drive->Find(r.name, r.id);
        EXPECT_EQ(attribute->Validate(r.text), r.accepted) << r.name << " " << r.text;
    }
}

TEST_F(BrennTest, AStoredDriveIsGatedByItsFirmwareVersion)
{
    TempDir dir;
    const std::string tmp = dir.File("tmp");
    // A stored version in the old form moves up by one byte: 275 is 0x0113 and becomes 0x11300 =
    // 70400, and 276 becomes 0x11400 = 70656. 75525 is 0x12705 and is taken as it is. With nothing
    // stored, the drive counts as 0x10000 = 65536.
    struct Case {
        const char* stored; // null: never stored
        std::uint32_t version;
        bool specialFunction; // the third "MODBUS Input Function Control" option
        bool idenHidden;
    };
    const Case cases[] = {
        {"275", 70400, false, false},  // 0x0113 in the old form: 1.19
        {"276", 70656, true, false},   // 0x0114: 1.20
        {"75525", 75525, true, true},  // 1.39.5
        {nullptr, 65536, false, false},
    };
    for (const Case& c : cases) {
        const std::string file = dir.File(std::string("brenn") + (c.stored ? c.stored : "none") + ".tdb");
        {
            // The first half writes a database file and closes it at the end of this block. The
            // second half opens the file with a new drive, so what is checked comes from the file
            // and not from the drive that wrote it.
            DBStorage db(tmp);
            db.OpenDB();
            TestDevice device(&db, true);
            auto drive = Make();
            // An attribute that is not writable is left out when the drive is created in the
            // database. That is how the null case gets a file without the two versions.
            for (const char* name : {"Brenn Current Firmware Version", "CPLD Version"})
                drive->Attr(name).SetWritable(c.stored != nullptr);
            drive->Create(&device);
            // The version is set after Create, so that it replaces the value the new drive stored
            // for itself, and before the file is saved.
            if (c.stored)
                drive->Attr("Brenn Current Firmware Version").SetInternalAsString(c.stored);
            db.SaveDBAs(file);
            drive->Detach();
        }
        DBStorage db(tmp);
        db.OpenDB(file);
        TestDevice device(&db, true);
        auto drive = Make();
        drive->Attach(&device, 1, 0);
        EXPECT_EQ(drive->FirmwareVersion(), c.version) << c.version;
        // The third option appears from 70656 on: 70400 does not offer it. "Enable" is checked as
        // well, to show that the gate takes away one option and not the list.
        EXPECT_EQ(HasOption(*drive, "MODBUS Input Function Control", "Disable + Special Function"),
                  c.specialFunction)
            << c.version;
        EXPECT_TRUE(HasOption(*drive, "MODBUS Input Function Control", "Enable")) << c.version;
        EXPECT_EQ(drive->GetMotor()->GetAutoMotorIden().IsHidden(), c.idenHidden) << c.version;
        // With no CPLD version in the file, the drive falls back to 100.
        if (!c.stored) {
            EXPECT_EQ(drive->CpldVersion(), 100u);
        }
        drive->Detach();
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(BrennTest, OldFirmwareInNewHardwareIsNoticedOnLine)
{
    // The callback runs at each of the three attaches, with false when there is nothing to notice.
    // The vector therefore holds three answers in the order of connection.
    std::vector<bool> notices;
    BrennDrive::SetHardwareNotice([&](bool show) { notices.push_back(show); });
    {
        Connected oldInNew(factory, 73216, "200"); // 1.30.0
        EXPECT_EQ(oldInNew.drive->CpldVersion(), 200u);
    }
    Connected newer(factory, 73217, "200");
    Connected oldHardware(factory, 73216, "199");
    // The notice needs both conditions: firmware up to 73216 (0x11E00) and CPLD from 200. One step
    // past either limit, 73217 or 199, gives false.
    EXPECT_EQ(notices, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(oldHardware.storage.values.count(-996) == 0) << "the CPLD version is not written to the drive";
}

TEST_F(BrennTest, AccelerationLimitsSwitchTheRateParameters)
{
    Connected line(factory, 75525, "200");
    BrennDrive& drive = *line.drive;
    // The drive's rates, read as the drive's page reads them when its window opens: the
    // shown rates are the drive's, and switching the limits on writes them.
    line.storage.values[202] = "41667";
    // Setting the storage's values does not tell the drive anything. The Refresh calls below make
    // it read them.
    line.storage.values[203] = "41667";
    for (const auto& [name, id] : {std::pair{"Acceleration", 202}, std::pair{"Deceleration", 203}})
        drive.Find(name, id)->Refresh(false);
    auto& limits = static_cast<TzBoolAttribute&>(drive.Attr("Acceleration Limits"));
    limits.SetValue(false, TzValueOrigin::Given);
    // Switching the limits off writes 2147483647, the largest signed 32-bit value, to both
    // parameters. The shown times then become 0 and the shown rate is hidden.
    EXPECT_EQ(line.storage.TakeLog(), (Texts{"W202=2147483647", "W203=2147483647"}));
    EXPECT_EQ(drive.Attr("Acceleration Time to Max Speed").GetAsString(), "0");
    EXPECT_TRUE(drive.Find("Acceleration", -1)->IsHidden());
    limits.SetValue(true, TzValueOrigin::Given);
    // The shown rates kept 41667 while the parameters held the no-limit value, and switching on
    // writes them back. If the shown rates had followed the parameters, the old limits would be
    // lost.
    EXPECT_EQ(line.storage.TakeLog(), (Texts{"W202=41667", "W203=41667"}));
    EXPECT_EQ(drive.Attr("Deceleration Time to Max Speed").GetAsString(), "200");

    // Read from the drive: both at the no-limit value switch the limits off, one rate on.
    line.storage.values[202] = "2147483647";
    // Acceleration alone at the no-limit value leaves the limits active, and the shown
    // deceleration takes the 5000 read from the drive. The limits go off once 203 holds the
    // no-limit value too.
    line.storage.values[203] = "5000";
    drive.Find("Acceleration", 202)->Refresh(false);
    EXPECT_EQ(limits.GetAsString(), "Active");
    EXPECT_EQ(Ulong(drive, "Deceleration", -1).GetInternalValue(), 5000u);
    line.storage.values[203] = "2147483647";
    drive.Find("Deceleration", 203)->Refresh(false);
    EXPECT_EQ(limits.GetAsString(), "Inactive");
}

// The shown rates announce a change of their scale (the units, the user scale) with their
// values unchanged: the rate parameters they stand for are not written then, nor at the
// attach, which comes before the drive's rates were read; a rate the user types is written.
TEST_F(BrennTest, AScaleChangeWritesNoRateParameterAndATypedRateDoes)
{
    // The connection is built by hand here because Connected empties the log at the end of its
    // constructor, which would hide any rate written during the attach.
    RecordingStorage storage;
    storage.version = 75525;
    storage.replies["MDM31"] = "200";
    BrennDevice device;
    device.SetStorage(&storage);
    device.SetOffLine(false);
    std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
    // Returns the writes to 202 and 203 in order and drops everything else. It takes the whole
    // log, so each check covers just what happened since the one before.
    const auto rateWrites = [&] {
        Texts writes;
        for (const std::string& entry : storage.TakeLog())
            if (entry.rfind("W202=", 0) == 0 || entry.rfind("W203=", 0) == 0)
                writes.push_back(entry);
        return writes;
    };
    drive->Attach(&device, 1, 0);
    EXPECT_EQ(rateWrites(), Texts{}) << "the attach";

    // "User" units are chosen before the user scale changes, so that the new scale applies to the
    // rates being shown at that moment.
    for (const auto& [name, value] : {std::pair{"Displayed Units", "English"}, std::pair{"Displayed Units", "User"},
                                      std::pair{"Acceleration Scale", "2.5"}}) {
        ASSERT_TRUE(drive->Attr(name).SetAsString(value, TzValueOrigin::Given)) << name;
        EXPECT_EQ(rateWrites(), Texts{}) << name << " " << value;
    }
    // The internal value bypasses the scale now in force, so the same 23456 arrives at the
    // parameter.
    Ulong(*drive, "Deceleration", -1).SetInternalValue(23456);
    EXPECT_EQ(rateWrites(), Texts{"W203=23456"});
}

TEST_F(BrennTest, TheOverrideInputChoosesTheModeOfThePair)
{
    auto drive = Make();
    // The first two letters are the pair: P gives "Preset Velocity" and F gives "Follower". The
    // override input chooses between them.
    drive->Attr("Statuses").SetAsString("PF00000RDY0", TzValueOrigin::Given);
    struct Case {
        const char* allocation;
        const char* io;
        const char* mode;
    };
    // The first digit of the allocation names the input. For 5 the bit is 1 << 4 = 16, so a status
    // of 16 chooses the second mode, while 15 has just the four lower bits set and leaves the
    // first. 0 names no input, A chooses nothing even with ten bits set, and a status that is not
    // a number counts as no input active.
    for (const Case& c : {Case{"5765", "16", "Follower"}, Case{"5765", "15", "Preset Velocity"},
                          Case{"0765", "16", "Preset Velocity"}, Case{"A765", "1023", "Preset Velocity"},
                          Case{"5765", "x", "Preset Velocity"}}) {
        drive->GetDigIn()->GetOverrideAllocation().SetAsString(c.allocation, TzValueOrigin::Given);
        drive->Attr("IO Status").SetAsString(c.io, TzValueOrigin::Given);
        EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), c.mode) << c.allocation << " " << c.io;
    }
}

TEST_F(BrennTest, AResetSavesRestartsAndWaitsForTheDrive)
{
    Connected line(factory, 75525, "200");
    // This is the status text the drive reads back: a mode pair, five flags, a code and a last
    // flag. The third flag is the drive enable, which is off here.
    line.storage.values[0x10000] = " P00000RDY0";
    boxes.Answer(platform::MsgAnswer::kNo);
    line.device.Reset(false); // the device always asks
    EXPECT_EQ(boxes.Texts(), Texts{"Are you sure you want to RESET the Drive?"});
    // After the answer No nothing at all may reach the drive, not even the save.
    EXPECT_TRUE(line.storage.TakeLog().empty());

    // The save writes back the drive's own "Save Powerup", read first.
    line.storage.values[0x50007] = "3";
    // The true argument is used with the question answered Yes in advance, so the test runs
    // through whether or not it is asked.
    boxes.Answer(platform::MsgAnswer::kYes);
    line.drive->ResetDrive(true);
    const Texts log = line.storage.TakeLog();
    // The first four entries are fixed and later ones are left open. The size is asserted first,
    // because the range below would otherwise run past the end of the log.
    ASSERT_GE(log.size(), 4u);
    // 327687 is 0x50007, the "Save Powerup" value set above. The save has to come before the
    // restart, then the wait, and after that the first check whether the drive answers again.
    EXPECT_EQ(Texts(log.begin(), log.begin() + 4), (Texts{"W327687=3", "ETC16", "wait 3000", "LIV 500/10"}));

    // Now the third flag is 1, so the drive is enabled. The reset ends with this one message, and
    // the usual question is not asked.
    line.storage.values[0x10000] = " P00100RDY0";
    boxes.Clear();
    line.drive->ResetDrive(true);
    EXPECT_EQ(boxes.Texts(), Texts{"Can't reset drive while drive Enable active "});
}

TEST_F(BrennTest, ChangedModesAskOnceForAReset)
{
    Connected line(factory, 75525, "200");
    line.storage.values[0x10000] = " P00000RDY0";
    BrennDrive& drive = *line.drive;
    drive.Attr("Operation Modes (Main/Override)").SetAsString("Follower/None", TzValueOrigin::Given); // unchanged
    // Choosing the value the drive already has is not a change and must not ask for a reset.
    EXPECT_FALSE(drive.IsResetPromptPending());
    // Three settings in a row, one of them a repeat, leave a single pending question and not one
    // for each.
    for (const char* text : {"0000", "0000", "1000"})
        drive.Attr("Auxiliary Function Selection 1").SetAsString(text, TzValueOrigin::Given);
    EXPECT_TRUE(drive.IsResetPromptPending());
    boxes.Answer(platform::MsgAnswer::kNo);
    // The question waits for idle time. The second pass shows that it is gone once answered, even
    // when the answer was No.
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{"The drive must be reset to make your change take effect. Reset drive now?"});
}

// A change that asks for a reset, then the drive's link lost (a copy stopped, the drive to be
// removed): the question is not asked at the next idle, and nothing is sent.
TEST_F(BrennTest, NoResetIsAskedOfADriveWhoseLinkWasLost)
{
    Connected line(factory, 75525, "200");
    line.storage.values[0x10000] = " P00000RDY0";
    line.drive->Attr("Auxiliary Function Selection 1").SetAsString("1000", TzValueOrigin::Given);
    ASSERT_TRUE(line.drive->IsResetPromptPending());
    // The link breaks after the question became pending, so the check for it has to happen at idle
    // time and not when the setting changes.
    line.storage.SetBroken(true);
    // Drops the traffic of the change itself, so that the empty log at the end speaks for the idle
    // passes alone.
    line.storage.TakeLog();
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{});
    EXPECT_EQ(line.storage.TakeLog(), Texts{});
    line.storage.SetBroken(false);
}

TEST_F(BrennTest, RampTimesNeverDivideByZero)
{
    auto drive = Make();
    // A zero rate, speed or scale gives a time of 0, as with switched-off limits. With a rate of
    // 41667 and a speed of 5000 the result is 200.
    EXPECT_EQ(drive->CalcRampTime(0), 0);
    EXPECT_EQ(drive->CalcRampTime(41667), 200);
    EXPECT_EQ(drive->CalcIndexRampTime(41667, 5000), 200);
    EXPECT_EQ(drive->CalcIndexRampTime(41667, 0), 0);
    drive->GetMotor()->GetMaxRotarySpeed().SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(drive->CalcRampTime(41667), 0);
    // The speed is put back before the scale goes to zero. Otherwise the next zeros could still
    // come from the speed and would prove nothing about the scale.
    drive->GetMotor()->GetMaxRotarySpeed().SetValue(5000, TzValueOrigin::Given);
    static_cast<TzIndexSelection&>(drive->Attr("Displayed Units")).SetValue(2, TzValueOrigin::Given);
    static_cast<TzFloatAttribute&>(drive->Attr("Acceleration Scale")).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(drive->CalcRampTime(41667), 0);
    EXPECT_EQ(drive->CalcIndexRampTime(41667, 5000), 0);
}

TEST_F(BrennTest, ACopyBetweenHardwareGenerationsWarnsAndCopies)
{
    struct Case {
        const char* from;
        const char* to;
        bool attached;
        bool warned;
        std::uint32_t cpldAfter;
    };
    // The generations divide at CPLD 200. 200 onto 199 crosses that line and warns, while 200 onto
    // 250 stays on one side and is silent. An attached drive keeps its own version in both cases.
    const Case cases[] = {
        {"200", "199", true, true, 199},
        {"200", "250", true, false, 250},
        // A copy of no device (the clipboard's, a new drive's) has no hardware of its own: it
        // takes the source's versions without a word.
        {"100", "200", false, false, 100},
        {"0", "200", false, false, 0},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        auto from = Make();
        from->Attr("CPLD Version").SetAsString(c.from, TzValueOrigin::Given);
        from->Attr("Velocity Label").SetAsString("mm/s", TzValueOrigin::Given);
        auto to = Make();
        TestDevice device(nullptr, true);
        // The device has to be set before the copy, because having one is what makes the drive
        // keep its CPLD version and compare it with the source's.
        if (c.attached)
            to->SetDevice(&device);
        to->Attr("CPLD Version").SetAsString(c.to, TzValueOrigin::Given);
        to->Copy(from.get(), true);
        EXPECT_EQ(boxes.Texts(), c.warned ? Texts{kMismatch} : Texts{}) << c.from << " " << c.to;
        EXPECT_EQ(to->CpldVersion(), c.cpldAfter) << c.from << " " << c.to;
        // The label goes over in all four cases, so the warning informs the user and does not stop
        // the copy.
        EXPECT_EQ(to->Attr("Velocity Label").GetAsString(), "mm/s");
        // The device is declared after the drive and so is destroyed before it. The drive must let
        // go of it first, or it would hold a pointer to a dead object.
        to->SetDevice(nullptr);
    }
}

// A drive of a firmware that identifies its motor, copied onto a connected drive of one that
// does not: "Auto Motor Iden" goes by the code of the source's model; the connected drive's
// parameter 6, which holds it, is written once, with its final text, and the source keeps
// what it holds. Between two firmwares that both identify, the source's text goes over as it
// is.
TEST_F(BrennTest, ACopyOntoADriveThatDoesNotIdentifyItsMotorWritesParameterSixOnce)
{
    // Replaces the fixture's catalogue before any drive is made. The two models differ in their
    // codes, 0x30101 and 0x30106, and that difference decides the identification below.
    brenn::SetMotorModels({{0x30101, "Orm-A100"}, {0x30106, "Orm-A106"}});
    struct Case {
        const char* connected;
        const char* model;
        const char* held;
        const char* written;
        const char* iden;
    };
    // In the first two rows the held last digit disagrees with the one the model's code asks for,
    // so copying the text unchanged would fail. 1111 becomes 1110 for Orm-A100, and 1110 becomes
    // 1111 for Orm-A106. The third row keeps 1111 although the same model gave 0 in the first.
    const Case cases[] = {
        {"1.19.0", "Orm-A100", "1111", "1110", "Disabled"},
        {"1.19.0", "Orm-A106", "1110", "1111", "Enabled"},
        {"1.39.5", "Orm-A100", "1111", "1111", "Enabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.connected) + " " + c.model);
        // The drive a copy holds (no device), at 1.39.5.
        auto source = Make();
        // 0x12705 is 1.39.5, passed as the decimal text "75525".
        source->Attr("Brenn Current Firmware Version").SetInternalAsString(std::to_string(0x12705));
        ASSERT_TRUE(source->Attr("Auxiliary Function Selection 2").SetAsString(c.held, TzValueOrigin::Given));
        ASSERT_TRUE(source->GetMotor()->Attr("QXK Motor Model").SetAsString(c.model, TzValueOrigin::Given));
        BrennOnLine line;
        line.Connect(factory, c.connected);
        line.drive->Copy(source.get(), true);
        // Collects each write of parameter 6, not just the last one. A first write of the source's
        // text followed by a correction would leave the right value but fail here.
        Texts written;
        for (const std::string& command : line.link.Commands())
            if (command.rfind("CHP006", 0) == 0)
                written.push_back(command);
        EXPECT_EQ(written, Texts{std::string("CHP006") + c.written});
        EXPECT_EQ(line.link.drive.Value("SET006"), c.written);
        EXPECT_EQ(line.drive->GetMotor()->GetAutoMotorIden().GetAsString(), c.iden);
        EXPECT_EQ(source->Attr("Auxiliary Function Selection 2").GetAsString(), c.held) << "the source as it was";
        // The fourth character of the text is the "Auto Motor Iden" field: 1 is Enabled and 0 is
        // Disabled.
        EXPECT_EQ(source->GetMotor()->GetAutoMotorIden().GetAsString(), c.held[3] == '1' ? "Enabled" : "Disabled");
    }
}

// The parts of a Pramo drive the Brenn copy reads: its own attributes by name and its motor
// page's model (attribute 1).
struct PramoSource : TzObject {
    // A named null pointer for the attributes' constructors. It has to stand before them, because
    // members are initialised in the order of their declaration.
    TzDevice* none = nullptr;
    TzObject motor;
    TzStringAttribute model{none, 0, TzStringAttribute::NoPadding, ' '};
    TzUlongAttribute acceleration{none, 4};
    TzUlongAttribute deceleration{none, 4};
    TzIndexSelection braking{none};
    TzStringAttribute label{none, 0, TzStringAttribute::NoPadding, ' '};

    PramoSource(const char* motorModel, std::uint32_t accel, int brakingIndex)
    {
        Init();
        // The class id is what the copy has to go by, since this object is not a PramoDrive.
        SetClass(BrennDrive::kPramoClassId);
        motor.Init();
        motor.SetClass(-127);
        model.SetObject(&motor);
        model.Define(1);
        model.SetName("Motor Model");
        model.SetValue(motorModel, TzValueOrigin::Given);
        motor.AddProperty(&model);
        AddChild(&motor, false);
        // The rates have the ids 206 and 207 here but 202 and 203 in a Brenn drive, so a copy that
        // matched ids would not find them.
        acceleration.Define(206);
        acceleration.SetName("Acceleration");
        acceleration.SetInternalValue(accel);
        deceleration.Define(207);
        deceleration.SetName("Deceleration");
        deceleration.SetInternalValue(250);
        auto* options = new TzLongOptions(this, 2);
        // The number of options so far serves as each one's value, so the values are 0 to 3 and
        // equal the positions. The braking index given to the constructor is therefore the
        // position in this list.
        for (const char* text : {"Free Stop", "Free Stop and Hold", "Brake and Hold", "Brake and Release"})
            options->Add(options->GetCount(), text);
        braking.SetName("Fault and Disable Braking");
        braking.SetOptions(options);
        braking.SetValue(brakingIndex, TzValueOrigin::Given);
        label.SetName("Velocity Label");
        label.SetValue("in/s", TzValueOrigin::Given);
        for (TzAttribute* attribute : std::initializer_list<TzAttribute*>{&acceleration, &deceleration, &braking, &label})
            AddProperty(attribute);
    }
    // The motor page is a member and is destroyed before the base class, so it is taken out of the
    // children first. The base would otherwise still list a dead child.
    ~PramoSource() override { RemoveChild(&motor); }
};

TEST_F(BrennTest, ACopyFromAPramoDriveTakesItsConfiguration)
{
    struct Case {
        const char* pramoModel;
        std::uint32_t accel;
        int braking;
        const char* qxk;
        std::uint32_t accelAfter;
        const char* brakingAfter;
    };
    const Case cases[] = {
        {"Pel-B200", 250, 0, "Pel-B200", 25000, "Free Stop"},
        {"Orm-Z999", 0, 2, "Orm-A100", 41667, "Brake and Hold"}, // a series model not in the catalogue
        {"ORM-Z999", 0, 2, "Standard Motor", 41667, "Brake and Hold"}, // the series' letters are exact
        {"Acme 5", 1, 3, "Standard Motor", 100, "Brake and Release"},
    };
    for (const Case& c : cases) {
        PramoSource pramo(c.pramoModel, c.accel, c.braking);
        auto to = Make();
        to->Copy(&pramo, true);
        EXPECT_EQ(to->Attr("QXK Motor Model").GetAsString(), c.qxk) << c.pramoModel;
        // The motor page, asked after the drive's own values, takes the Pramo page's model text.
        EXPECT_EQ(to->GetMotor()->GetModelAttribute().GetAsString(), c.pramoModel) << c.pramoModel;
        // The rate is multiplied by 100 on the way: 250 becomes 25000 and 1 becomes 100. A rate of
        // 0 is not taken, and the drive keeps its 41667.
        EXPECT_EQ(Ulong(*to, "Acceleration", 202).GetInternalValue(), c.accelAfter) << c.pramoModel;
        EXPECT_EQ(Ulong(*to, "Deceleration", 203).GetInternalValue(), 25000u);
        EXPECT_EQ(to->Attr("Fault and Disable Braking").GetAsString(), c.brakingAfter) << c.pramoModel;
        EXPECT_EQ(to->Attr("Velocity Label").GetAsString(), "in/s");
        // The source has neither of these attributes, so the values come from the Brenn side.
        EXPECT_EQ(to->Attr("MODBUS Input Function Control").GetAsString(), "Disable");
        EXPECT_EQ(to->Attr("Positive Software Limit").GetInternalAsString(), "2147483647");
    }

    // A new Pramo drive as the program makes it: no model table is installed, so its model
    // selection holds only the entry of an unknown value. The connected drive takes the
    // standard entry and its motor page keeps its model; the unknown entry is never written.
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    ASSERT_NE(pramo, nullptr);
    Connected line(factory, 75525, "100");
    BrennMotor& motor = *line.drive->GetMotor();
    // Read before the copy, so that the motor page can be compared with its own earlier text
    // afterwards.
    const std::string model = motor.GetModelAttribute().GetAsString();
    line.drive->Copy(pramo.get(), true);
    EXPECT_EQ(line.drive->Attr("QXK Motor Model").GetAsString(), "Standard Motor");
    EXPECT_EQ(motor.GetModelAttribute().GetAsString(), model);
    // The model's writes: the drive-level step's standard entry, and nothing after it.
    Texts modelWrites;
    for (const std::string& entry : line.storage.TakeLog()) {
        if (entry.rfind("W1=", 0) == 0 || entry.rfind("W950=", 0) == 0)
            modelWrites.push_back(entry);
        // Looks at each entry of the log, not just the model writes, so the text of the unknown
        // entry can't slip out through another parameter.
        EXPECT_EQ(entry.find("Unexpected Value"), std::string::npos) << entry;
    }
    EXPECT_EQ(modelWrites, Texts{"W1=" + std::to_string(0x90000)});
}

// Catalogue rows as comparable pairs (code, name).
std::vector<std::pair<std::uint32_t, std::string>> Rows(const std::vector<MotorModel>& models)
{
    // Standard pairs can be compared and printed by the test library. Order and repeated codes are
    // kept, so both are part of each comparison.
    std::vector<std::pair<std::uint32_t, std::string>> rows;
    for (const MotorModel& model : models)
        rows.emplace_back(model.code, model.name);
    return rows;
}

// Every catalogue file goes through the same reader; each file's own user sees every code
// the format admits, and the first row of a file saved with a byte-order mark leads.
TEST(MotorCatalogueFiles, EveryCodeOfTheFormatIsReadAndTheFirstRowLeads)
{
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    TempDir dir;
    const std::string text = "\xEF\xBB\xBF"
                             "0xA0B0 Orm-A0B0\r\n0XFF\tPel-FF\n# code, name\n0x30101 Orm-A100\n196865\tPel B200  \r\n"
                             "no code here\n0x1\n0x2 \r\n-5 Minus\n0100 Leading Zero\n0x-5 Hex Minus\n0x+5 Hex Plus\n"
                             "+5 Plus\n0x Bare Prefix\n12ab Not Decimal\n0xFFFFFFFF Top\n4294967296 Too Big\n";
    // Six rows survive. "0100" is decimal 100 and not octal, 0XFF may have a capital X, and blanks
    // after a name are cut. 196865 equals 0x30101, and both rows stay. Lines without a name, with
    // a sign, with bare 0x, with 12ab or with a number past 32 bits are dropped, as is the # line.
    const std::vector<MotorModel> fileRows{{0xA0B0, "Orm-A0B0"}, {0xFF, "Pel-FF"},        {0x30101, "Orm-A100"},
                                           {196865, "Pel B200"}, {100, "Leading Zero"}, {0xFFFFFFFF, "Top"}};
    struct Case {
        const char* file;
        // A reference to the shared catalogue itself, so that loading it here is seen by the
        // drives made afterwards.
        MotorCatalogue& catalogue;
        std::vector<MotorModel> shipped;
        std::function<void()> userSeesTheRows;
    };
    // The first member of each row names a file, the third lists the entries that are there
    // without one, and the last looks at the rows through the code that uses them.
    const Case cases[] = {
        {brenn::kCatalogueFile, brenn::Catalogue(), {{brenn::kStandardMotorCode, brenn::kStandardMotorName}},
         [&] {
             std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
             ASSERT_NE(drive, nullptr);
             EXPECT_EQ(drive->Attr("QXK Motor Model").GetAsString(), "Orm-A0B0");
             EXPECT_TRUE(HasOption(*drive, "QXK Motor Model", "Pel-FF"));
         }},
        {pramo::kCatalogueFile, pramo::Catalogue(), {},
         [&] {
             std::unique_ptr<PramoDrive> drive(factory.Make<PramoDrive>());
             ASSERT_NE(drive, nullptr);
             EXPECT_EQ(drive->Attr("Motor Model").GetAsString(), "Orm-A0B0");
             ASSERT_NE(drive->GetMotor(), nullptr);
             EXPECT_EQ(drive->GetMotor()->GetCatalogueModel().GetAsString(), "Orm-A0B0");
             int index = 0;
             EXPECT_TRUE(drive->GetMotor()->GetCatalogueModel().GetOptions()->GetIndex("Pel-FF", index));
         }},
        {group_mode::kMotorCodesFile, group_mode::MotorCodes(), {},
         [] {
             EXPECT_EQ(group_mode::MotorCodeOf("Orm-A0B0"), 0xA0B0u);
             EXPECT_EQ(group_mode::MotorCodeOf("Pel-FF"), 0xFFu);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = dir.File(c.file);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load opens the file.
        std::ofstream(file) << text;
        c.catalogue.Load(file);
        std::vector<MotorModel> expected = c.shipped;
        expected.insert(expected.end(), fileRows.begin(), fileRows.end());
        EXPECT_EQ(Rows(c.catalogue.Models()), Rows(expected));
        // The default is the first row of the file, even for the Brenn catalogue, where the
        // shipped standard entry stands ahead of it.
        EXPECT_STREQ(c.catalogue.DefaultModel(), "Orm-A0B0");
        // Runs while the file is still loaded, because the drives made inside take their lists
        // from the catalogue as it is then.
        c.userSeesTheRows();
        // Without the file: the shipped entry alone.
        c.catalogue.Load(dir.File("missing.txt"));
        EXPECT_EQ(c.catalogue.Models().size(), c.shipped.size());
    }
    // With no file rows left, the Brenn default is the shipped entry. Pramo ships none, so its
    // default is null, and a name not in the code list gives 0.
    EXPECT_STREQ(brenn::DefaultMotorModel(), "Standard Motor");
    EXPECT_EQ(pramo::Catalogue().DefaultModel(), nullptr);
    EXPECT_EQ(group_mode::MotorCodeOf("Orm-A0B0"), 0u);
    for (const Case& c : cases)
        c.catalogue.Set({});
    // The catalogues are empty by now, so the series is told from the name alone. Case counts, and
    // "Pe" is too short to match.
    EXPECT_TRUE(brenn::IsMakerSeries("Pel B200"));
    for (const char* other : {"PEL B200", "ORM-A0B0", "orm-A0B0", "Pe"})
        EXPECT_FALSE(brenn::IsMakerSeries(other)) << other << ": the series' letters are exact";
    TzIdleController::DestroyInstance();
}

// CR, LF and CR LF each end a line, the last line needs none; every 32-bit code is kept
// exactly, the top bit set or not, and reaches the drives' lists as it is, but for the one
// code that each list keeps for a value no row has: that row is left out.
TEST(MotorCatalogueFiles, EveryLineEndEndsALineAndEachCodeIsOfferedExactly)
{
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    TempDir dir;
    const std::vector<std::string> lines{
        "0 Zero",         "2147483647 Top Signed", "2147483648 Top Bit",       "4294967295 All Bits",
        "0xFFFFFFFF Hex", "0X80000000 Hex Top",    "4294867297 Orm Minus",   "99999 Invalid Unsigned",
        "0x1869f Hex 99999", "4294967296 Too Big", "0x100000000 Hex Too Big", "00000000004294967295 Long Zeros",
    };
    // Ten of the twelve lines stay. 4294967296 and 0x100000000 need a 33rd bit and are dropped,
    // while the long zeros before 4294967295 do no harm. 0x1869f is 99999 again, and 4294867297 is
    // 2^32 - 99999, the bit pattern of -99999.
    const std::vector<MotorModel> read{
        {0, "Zero"},
        {2147483647u, "Top Signed"},
        {2147483648u, "Top Bit"},
        {4294967295u, "All Bits"},
        {0xFFFFFFFFu, "Hex"},
        {0x80000000u, "Hex Top"},
        {4294867297u, "Orm Minus"},
        {99999u, "Invalid Unsigned"},
        {99999u, "Hex 99999"},
        {4294967295u, "Long Zeros"},
    };
    // Builds the expected list after a code is refused: all rows with that code go, so 99999
    // removes two rows and 4294867297 removes one.
    const auto without = [&read](std::uint32_t code) {
        std::vector<MotorModel> rows;
        for (const MotorModel& row : read)
            if (row.code != code)
                rows.push_back(row);
        return rows;
    };
    // The expected lists rest on these two codes. If either were different the rest of the test
    // would compare the wrong rows, so it stops here.
    ASSERT_EQ(MotorCatalogue::RefusedCode(drive_param::Options::Ulong), 99999u);
    ASSERT_EQ(MotorCatalogue::RefusedCode(drive_param::Options::Long), 4294867297u);
    for (const char* end : {"\n", "\r", "\r\n"}) {
        // Printed in escaped form, since a bare CR or LF would be unreadable in the failure
        // message.
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        std::string text;
        // The line end goes between lines and not after the last one. The two checks below cover
        // the text both without and with a final line end.
        for (const std::string& line : lines)
            text += (text.empty() ? "" : end) + line;
        EXPECT_EQ(Rows(ParseMotorModels(text)), Rows(read));
        EXPECT_EQ(Rows(ParseMotorModels(text + end)), Rows(read));

        const std::string file = dir.File("catalogue.txt");
        // Binary mode keeps the line ends exactly as built. Text mode would turn LF into CR LF on
        // Windows, and the three cases would no longer be distinct.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // Brenn and Pramo: unsigned lists, without the rows of code 99999.
        brenn::LoadMotorModels(file);
        pramo::Catalogue().Load(file);
        std::vector<MotorModel> brennRows{{brenn::kStandardMotorCode, brenn::kStandardMotorName}};
        for (const MotorModel& row : without(99999u))
            brennRows.push_back(row);
        EXPECT_EQ(Rows(brenn::MotorModels()), Rows(brennRows));
        EXPECT_EQ(Rows(pramo::Catalogue().Models()), Rows(without(99999u)));
        // The drives are made after both loads, so their lists hold the rows just read.
        std::unique_ptr<BrennDrive> brennDrive(factory.Make<BrennDrive>());
        std::unique_ptr<PramoDrive> pramoDrive(factory.Make<PramoDrive>());
        ASSERT_TRUE(brennDrive && pramoDrive && pramoDrive->GetMotor());
        // The motor page has its own selection from the same Pramo catalogue, so it is checked
        // besides the drive's.
        const std::pair<TzAttribute*, const std::vector<MotorModel>*> lists[] = {
            {&brennDrive->Attr("QXK Motor Model"), &brennRows},
            {&pramoDrive->Attr("Motor Model"), &pramo::Catalogue().Models()},
            {&pramoDrive->GetMotor()->GetCatalogueModel(), &pramo::Catalogue().Models()},
        };
        for (const auto& [attribute, rows] : lists) {
            SCOPED_TRACE(attribute->GetName());
            auto* options = dynamic_cast<TzUlongOptions*>(static_cast<TzIndexSelection*>(attribute)->GetOptions());
            ASSERT_NE(options, nullptr);
            // The list has one entry more than the catalogue, for a value no row has. Brenn has 9
            // rows and so 10 options, Pramo has 8 rows and 9 options.
            ASSERT_EQ(options->GetCount(), static_cast<int>(rows->size()) + 1);
            for (std::size_t i = 0; i < rows->size(); ++i) {
                EXPECT_EQ(options->GetData(static_cast<int>(i)), (*rows)[i].code) << (*rows)[i].name;
                EXPECT_EQ(options->GetAsString(static_cast<int>(i)), (*rows)[i].name);
            }
            EXPECT_EQ(options->GetData(options->GetCount() - 1), TzUlongOptions::kInvalidValue);
            // Starts at -1 so that a position left unset can't pass for a found one. If a row with
            // code 99999 were listed, the lookup could stop at that row instead of the last entry.
            int index = -1;
            ASSERT_TRUE(options->GetIndex(TzUlongOptions::kInvalidValue, index));
            EXPECT_EQ(index, options->GetCount() - 1) << "no row has the invalid entry's value";
        }
        // The Modbus report's codes: the signed list's invalid value is the row left out.
        group_mode::MotorCodes().Load(file);
        // This catalogue refuses the other code, so both 99999 rows stay and "Orm Minus" is left
        // out. Its name then gives 0, as any name not in the list does.
        EXPECT_EQ(Rows(group_mode::MotorCodes().Models()), Rows(without(4294867297u)));
        EXPECT_EQ(group_mode::MotorCodeOf("Orm Minus"), 0u);
    }
    // A plain TEST has no fixture to clean up after it, so the three shared catalogues and the
    // idle controller are put back by hand.
    brenn::SetMotorModels({});
    pramo::Catalogue().Set({});
    group_mode::MotorCodes().Set({});
    TzIdleController::DestroyInstance();
}

}  // namespace
}  // namespace brenn_drive_test
