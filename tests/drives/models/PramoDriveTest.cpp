// The Pramo drive object: its definitions and composites, the ramps and acceleration limits,
// the override input, the reset with its enable-input check and its deferred question, the
// stored drive's attach, the copy between Pramo drives and into a Brenn drive. On line it
// runs on a recording storage.
#include "app/factory/DriveCommand.h"
#include "drives/io/PramoDigIn.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoMotorModels.h"
#include "drives/params/PresetVelocities.h"
#include "drives/motor/PramoMotor.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/RecordingStorage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace pramo_drive_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr int kStatuses = 0x10000;
constexpr int kIoStatus = 0x4000F;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

struct PramoTest : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    PramoTest() { pramo::Catalogue().Set({{0x30101, "Orm-A100"}, {0x40201, "Pel-B200"}}); }
    ~PramoTest() override
    {
        pramo::Catalogue().Set({});
        TzIdleController::DestroyInstance();
    }
    std::unique_ptr<PramoDrive> Make() { return std::unique_ptr<PramoDrive>(factory.Make<PramoDrive>()); }
};

TzUlongAttribute& Ulong(PramoDrive& drive, const char* name)
{
    return static_cast<TzUlongAttribute&>(drive.Attr(name));
}

// A Pramo drive connected through a recording storage, its inputs off.
struct Connected {
    RecordingStorage storage;
    PramoDevice device;
    std::unique_ptr<PramoDrive> drive;
    // `name`: what the drive answers to the read of its name; null: the read fails.
    explicit Connected(VexaAFactoryScope& factory, const char* name = "")
    {
        if (name)
            storage.values[951] = name;
        storage.values[kStatuses] = " P00000RDY0";
        storage.values[kIoStatus] = "0";
        storage.values[10] = "4BB1";
        storage.values[11] = "0765";
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<PramoDrive>());
        drive->SetResetWait([this](int ms) { storage.log.push_back("wait " + std::to_string(ms)); });
        drive->Attach(&device, 1, 0);
        attach = storage.TakeLog();
    }
    Texts attach; // what the attach sent
};

TEST_F(PramoTest, ANewDriveHasItsDefinitionsPagesAndLists)
{
    auto drive = Make();
    EXPECT_EQ(drive->GetClass(), -136);
    EXPECT_EQ(drive->GetVersion(), 256u);
    EXPECT_EQ(drive->GetProperties().size(), 37u); // "Name" and 36
    EXPECT_EQ(drive->GetStatus().size(), 11u);
    EXPECT_EQ(drive->GetCommands().size(), 10u);
    EXPECT_EQ(drive->GetChildren().size(), 10u);
    for (int id : {-135, -130, -129, -128, -127, -126, -125, -124, -123, -122})
        EXPECT_NE(drive->GetChild(id), nullptr) << id;
    EXPECT_EQ(drive->GetChild(-136), nullptr);
    EXPECT_EQ(&drive->GetDisableCommand(), &drive->Command("SVROF"));
    EXPECT_THROW(drive->GetCurrentFeedbackAttribute(), std::logic_error);
    EXPECT_EQ(drive->Attr("Motor Model").GetAsString(), "Orm-A100") << "the first model of the catalogue";
    EXPECT_EQ(drive->GetMotor()->GetCatalogueModel().GetAsString(), "Orm-A100");

    drive->Attr("Serial Port Cfg").SetAsString("0000", TzValueOrigin::Given);
    drive->Attr("Protocol").SetAsString("MODBUS-RTU", TzValueOrigin::Given);
    EXPECT_EQ(drive->Attr("Serial Port Cfg").GetAsString(), "1000");
    drive->Attr("Serial Port Cfg").SetAsString("1225", TzValueOrigin::Given);
    EXPECT_EQ(drive->Attr("Frame Format").GetAsString(), "8 Data, Odd Parity, 1 Stop bit");
    EXPECT_EQ(drive->Attr("RS-485 Port Baudrate").GetAsString(), "19200 bps");
    EXPECT_EQ(drive->Attr("RS-232C Port Baudrate").GetAsString(), "57600 bps");

    drive->Attr("Statuses").SetAsString("PF11101E511", TzValueOrigin::Given);
    EXPECT_EQ(drive->Attr("Control Mode").GetAsString(), "Preset Velocity/Follower");
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "Excess Position Error Fault");
    for (const auto& [name, set] : {std::pair{"In Speed Window", true}, std::pair{"Up to Speed", true},
                                    std::pair{"Enabled", true}, std::pair{"Positive Overtravel", false},
                                    std::pair{"Negative Overtravel", true}, std::pair{"Soft Enabled", true}})
        EXPECT_EQ(static_cast<TzBoolAttribute*>(drive->Find(name, -1))->GetValue(), set) << name;
    drive->Attr("Statuses").SetAsString("PF11101X991", TzValueOrigin::Given);
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "Unexpected Value");

    for (const auto& [name, text, accepted] :
         {std::tuple{"Drive Address", "1", true}, std::tuple{"Drive Address", "247", true},
          std::tuple{"Drive Address", "0", false}, std::tuple{"Drive Address", "248", false},
          std::tuple{"Manual Velocity Limit", "5000", true}, std::tuple{"Manual Velocity Limit", "5001", false},
          std::tuple{"Manual Velocity Limit", "0", false}, std::tuple{"Velocity Scale", "0", false},
          std::tuple{"Velocity Scale", "10000000001", false}})
        EXPECT_EQ(drive->Attr(name).Validate(text), accepted) << name << " " << text;
}

// The drive keeps velocities in RPM or mm/s and accelerations relative to the motor's
// maximum speed (3000 RPM, 2.00 m/s here); the motor page's type chooses which. Each case:
// what a velocity of 1500 and an acceleration of 10000 show, with their unit texts, the
// user factors' unit texts, and what a preset velocity typed in that form stores.
TEST_F(PramoTest, VelocitiesAndAccelerationsFollowTheMotorPagesTypeAndTheDisplayedUnits)
{
    auto drive = Make();
    PramoMotor& motor = *drive->GetMotor();
    ASSERT_TRUE(motor.GetMaxRotarySpeed().SetInternalValue(3000));
    ASSERT_TRUE(motor.GetMaxLinearSpeed().SetInternalValue(512)); // 2.00 m/s
    ASSERT_TRUE(drive->Attr("Velocity Scale").SetAsString("2.5", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Acceleration Scale").SetAsString("2", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Velocity Label").SetAsString("Vu", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Acceleration Label").SetAsString("Au", TzValueOrigin::Given));
    auto& limit = Ulong(*drive, "Manual Velocity Limit");
    auto& ramp = Ulong(*drive, "Acceleration");
    ASSERT_TRUE(limit.SetInternalValue(1500));
    ASSERT_TRUE(ramp.SetInternalValue(10000));
    auto* mode = drive->GetChild(-135);
    auto* presets = mode ? dynamic_cast<mode_config::PresetVelocities*>(mode->GetChild(-134)) : nullptr;
    ASSERT_NE(presets, nullptr);
    TzAttribute& preset = presets->Velocity(1);

    struct Case {
        const char* motor;
        const char* units;
        const char* velocity;
        const char* velocityUnits;
        const char* accel;
        const char* accelUnits;
        const char* typed; // into Preset Velocity 1
        std::int32_t stored;
    };
    const Case cases[] = {
        {"Rotary", "Metric", "1500", "RPM", "5000.00", "Revs/s^2", "1500", 1500},
        {"Rotary", "English", "1500", "RPM", "5000.00", "Revs/s^2", "1200", 1200},
        {"Rotary", "User", "600.00", "Vu", "2500.00", "Au", "600.00", 1500},
        {"Linear", "Metric", "1.500", "m/s", "200.000", "m/s^2", "0.500", 500},
        {"Linear", "English", "59.055", "in/s", "7874.016", "in/s^2", "19.685", 500},
        {"Linear", "User", "0.60", "Vu", "100.000", "Au", "0.50", 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.motor) + " " + c.units);
        ASSERT_TRUE(motor.GetMotorType().SetAsString(c.motor, TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Displayed Units").SetAsString(c.units, TzValueOrigin::Given));
        EXPECT_EQ(limit.GetAsString(), c.velocity);
        EXPECT_EQ(limit.GetUnits(), c.velocityUnits);
        EXPECT_EQ(ramp.GetAsString(), c.accel);
        EXPECT_EQ(ramp.GetUnits(), c.accelUnits);
        const bool linear = std::string(c.motor) == "Linear";
        EXPECT_EQ(drive->Attr("Velocity Scale").GetUnits(), linear ? "m/s per User Units" : "RPM per User Units");
        EXPECT_EQ(drive->Attr("Acceleration Scale").GetUnits(),
                  linear ? "m/s^2 per User Units" : "Revs/s^2 per User Units");
        ASSERT_TRUE(preset.SetAsString(c.typed, TzValueOrigin::Given));
        EXPECT_EQ(preset.GetInternalAsString(), std::to_string(c.stored));
        EXPECT_EQ(preset.GetUnits(), c.velocityUnits);
    }
    // A motor type neither rotary nor linear names no unit.
    ASSERT_TRUE(motor.GetMotorType().SetAsString("Induction", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Displayed Units").SetAsString("Metric", TzValueOrigin::Given));
    EXPECT_EQ(limit.GetUnits(), "");
    EXPECT_EQ(ramp.GetUnits(), "");
}

// The motor page's type and speed are observed: a change re-shows every value and unit.
TEST_F(PramoTest, AChangeOfTheMotorTypeOrSpeedReShowsTheValuesAndUnits)
{
    auto drive = Make();
    PramoMotor& motor = *drive->GetMotor();
    auto& limit = Ulong(*drive, "Manual Velocity Limit");
    auto& ramp = Ulong(*drive, "Acceleration");
    ASSERT_TRUE(limit.SetInternalValue(1500));
    ASSERT_TRUE(ramp.SetInternalValue(10000));
    ReasonLog velocityUnits(drive->UnitsObjectOf("VelocityUnits"));
    ReasonLog accelScale(drive->ScaleObjectOf("AccelScale"));
    ASSERT_TRUE(motor.GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(velocityUnits.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_EQ(accelScale.Count(TzUpdate::ValueChanged), 1);
    EXPECT_EQ(limit.GetAsString(), "1.500");
    ASSERT_TRUE(motor.GetMaxLinearSpeed().SetInternalValue(256)); // 1.00 m/s
    EXPECT_EQ(accelScale.Count(TzUpdate::ValueChanged), 2);
    EXPECT_EQ(ramp.GetAsString(), "100.000");
}

TEST_F(PramoTest, WithoutACatalogueAStoredModelIsUnexpected)
{
    pramo::Catalogue().Set({});
    auto drive = Make();
    auto& model = static_cast<TzIndexSelection&>(drive->Attr("Motor Model"));
    int index = 0;
    EXPECT_FALSE(model.GetOptions()->GetIndex("Orm-A100", index));
    EXPECT_EQ(model.GetAsString(), "Unexpected Value");
}

TEST_F(PramoTest, RampTimesGiveTheRatesAndInactiveLimitsZeroThem)
{
    Connected line(factory);
    PramoDrive& drive = *line.drive;
    drive.Attr("Acceleration Time").SetAsString("250", TzValueOrigin::Given);
    EXPECT_EQ(Ulong(drive, "Acceleration").GetInternalValue(), 400u);
    drive.Attr("Deceleration Time").SetAsString("0", TzValueOrigin::Given);
    EXPECT_EQ(Ulong(drive, "Deceleration").GetInternalValue(), 0u);
    drive.Attr("Deceleration Time").SetAsString("300", TzValueOrigin::Given);
    EXPECT_EQ(Ulong(drive, "Deceleration").GetInternalValue(), 333u) << "truncated";
    line.storage.TakeLog();

    auto& limits = static_cast<TzBoolAttribute&>(drive.Attr("Acceleration Limits"));
    limits.SetValue(false, TzValueOrigin::Given);
    EXPECT_EQ(line.storage.TakeLog(), (Texts{"W202=0", "W203=0"}));
    for (const char* name : {"Acceleration Time", "Acceleration", "Deceleration Time", "Deceleration", "S-Curve Time"})
        EXPECT_TRUE(drive.Attr(name).IsHidden()) << name;
    EXPECT_EQ(Ulong(drive, "Acceleration").GetInternalValue(), 0u);
    limits.SetValue(true, TzValueOrigin::Given);
    EXPECT_TRUE(line.storage.TakeLog().empty()) << "switching back changes no value";
    EXPECT_FALSE(drive.Attr("S-Curve Time").IsHidden());
    EXPECT_EQ(AccelTimeToRate(250), 400);
}

TEST_F(PramoTest, TheOverrideInputChoosesTheModeOfThePair)
{
    auto drive = Make();
    drive->Attr("Statuses").SetAsString("PF00000RDY0", TzValueOrigin::Given);
    TzStringAttribute& allocation = drive->GetDigIn()->GetAllocation(1);
    struct Case {
        const char* allocation;
        const char* io;
        const char* mode;
    };
    for (const Case& c : {Case{"3765", "4", "Follower"}, Case{"3765", "0", "Preset Velocity"},
                          Case{"3765", "3", "Preset Velocity"}, Case{"0765", "4", "Preset Velocity"},
                          Case{"A765", "1023", "Preset Velocity"}, Case{"3765", "x", "Preset Velocity"}}) {
        allocation.SetAsString(c.allocation, TzValueOrigin::Given);
        drive->Attr("IO Status").SetAsString(c.io, TzValueOrigin::Given);
        EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), c.mode) << c.allocation << " " << c.io;
    }
    drive->Attr("Statuses").SetAsString(" I00000RDY0", TzValueOrigin::Given);
    EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), "Indexing Input");
    EXPECT_EQ(drive->Find("In Speed Window", -1)->GetName(), "In Position") << "named after the mode";
}

TEST_F(PramoTest, AResetSavesRestartsAndWaitsUnlessTheEnableInputIsOn)
{
    Connected line(factory);
    boxes.Answer(platform::MsgAnswer::kNo);
    line.device.Reset(false); // the device always asks
    EXPECT_EQ(boxes.Texts(), Texts{"Are you sure you want to RESET the Drive?"});

    // The save writes back the drive's own "Save Powerup", read first.
    line.storage.values[0x50007] = "3";
    boxes.Answer(platform::MsgAnswer::kYes);
    line.drive->ResetDrive(true);
    Texts log = line.storage.TakeLog();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(Texts(log.begin(), log.begin() + 4), (Texts{"W327687=3", "ETC16", "wait 3000", "LIV 500/10"}));

    // Drive Enable sits on input 1 ("4BB1"); the input is on.
    line.storage.values[kIoStatus] = "1";
    boxes.Clear();
    line.drive->ResetDrive(true);
    EXPECT_EQ(boxes.Texts(), Texts{"Can't reset drive while Enable input active "});
    log = line.storage.TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ETC16"), 0);

    // Off line: said so.
    TestDevice offLine(nullptr, true);
    auto drive = Make();
    drive->SetDevice(&offLine);
    boxes.Clear();
    drive->ResetDrive(true);
    EXPECT_EQ(boxes.Texts(), Texts{"The Drive is Offline."});
    drive->SetDevice(nullptr);
}

TEST_F(PramoTest, AChangedModePairAsksOnceAtTheNextIdle)
{
    Connected line(factory);
    PramoDrive& drive = *line.drive;
    drive.Attr("Operation Modes (Main/Override)").SetAsString("Follower/None", TzValueOrigin::Given); // unchanged
    EXPECT_FALSE(drive.IsResetPromptPending());
    drive.Attr("Operation Modes (Main/Override)").SetAsString("Preset Velocity/Follower", TzValueOrigin::Given);
    drive.Attr("Operation Modes (Main/Override)").SetAsString("Analog Velocity Input/None", TzValueOrigin::Given);
    drive.Attr("S-Curve Time").SetAsString("20", TzValueOrigin::Given);
    EXPECT_TRUE(drive.IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty()) << "not while the edit goes on";
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{kResetQuestion});
}

TEST_F(PramoTest, NoResetIsAskedOfADriveWhoseLinkWasLost)
{
    Connected line(factory);
    line.drive->Attr("Operation Modes (Main/Override)").SetAsString("Preset Velocity/Follower", TzValueOrigin::Given);
    ASSERT_TRUE(line.drive->IsResetPromptPending());
    line.storage.SetBroken(true);
    line.storage.TakeLog();
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{});
    EXPECT_EQ(line.storage.TakeLog(), Texts{});
    line.storage.SetBroken(false);
}

TEST_F(PramoTest, AnAttachedDriveIsNamedAndItsEnableStateIsTheSoftEnable)
{
    // A name read empty, or one that could not be read, is the drive's own: the drive is
    // shown as "Drive", held in the program alone and never written.
    {
        Connected unread(factory, nullptr);
        EXPECT_EQ(unread.drive->GetName()->GetValue(), "Drive");
        EXPECT_FALSE(unread.drive->GetName()->IsDriveValue());
        EXPECT_EQ(std::count(unread.attach.begin(), unread.attach.end(), "W951=Drive"), 0);
    }
    Connected line(factory);
    EXPECT_EQ(line.drive->GetName()->GetValue(), "Drive");
    EXPECT_EQ(std::count(line.attach.begin(), line.attach.end(), "W951=Drive"), 0);
    EXPECT_FALSE(line.device.IsEnabled());
    line.storage.values[kStatuses] = " P00100RDY0"; // "Enabled" but not "Soft Enabled"
    EXPECT_FALSE(line.device.IsEnabled());
    line.storage.values[kStatuses] = " P00000RDY1";
    EXPECT_TRUE(line.device.IsEnabled());
    line.storage.TakeLog();
    line.device.ToggleEnable();
    EXPECT_EQ(line.storage.TakeLog().back(), "SVROF");
    line.storage.values[kStatuses] = " P00000RDY0";
    line.device.ToggleEnable();
    EXPECT_EQ(line.storage.TakeLog().back(), "SVRON");
}

TEST_F(PramoTest, AStoredDriveComesBackWithItsPages)
{
    TempDir dir;
    const std::string file = dir.File("pramo.tdb");
    {
        DBStorage db(dir.File("tmp"));
        db.OpenDB();
        TestDevice device(&db, true);
        auto drive = Make();
        drive->Create(&device);
        drive->Attr("Initial Current Bias").SetAsString("-7", TzValueOrigin::Given);
        drive->GetDigIn()->GetAllocation(1).SetAsString("076A", TzValueOrigin::Given);
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
        ASSERT_TRUE(drive->GetMotor()->GetMaxLinearSpeed().SetInternalValue(256)); // 1.00 m/s
        ASSERT_TRUE(Ulong(*drive, "Manual Velocity Limit").SetInternalValue(1500));
        db.SaveDBAs(file);
        drive->Detach();
    }
    DBStorage db(dir.File("tmp2"));
    db.OpenDB(file);
    TestDevice device(&db, true);
    auto drive = Make();
    drive->Attach(&device, 1, 0);
    drive->Refresh();
    drive->GetDigIn()->Refresh();
    EXPECT_EQ(drive->Attr("Initial Current Bias").GetAsString(), "-7");
    EXPECT_EQ(drive->GetDigIn()->GetAllocation(1).GetAsString(), "076A");
    EXPECT_EQ(drive->GetDigIn()->GetInput(10).GetValue(), 128) << "Fault Reset on input 10";
    // The drive's values in the stored motor's units, its motor page not opened.
    EXPECT_EQ(drive->Attr("Manual Velocity Limit").GetAsString(), "1.500");
    EXPECT_EQ(drive->Attr("Manual Velocity Limit").GetUnits(), "m/s");
    ASSERT_TRUE(Ulong(*drive, "Acceleration").SetInternalValue(10000));
    EXPECT_EQ(drive->Attr("Acceleration").GetAsString(), "100.000");
    EXPECT_TRUE(boxes.Texts().empty());
    drive->Detach();
}

TEST_F(PramoTest, ACopyTakesAnotherPramoDriveAndNothingElse)
{
    auto from = Make();
    from->Attr("Initial Current Bias").SetAsString("12", TzValueOrigin::Given);
    from->GetDigIn()->GetAllocation(2).SetAsString("0123", TzValueOrigin::Given);
    auto to = Make();
    to->Copy(from.get(), true);
    EXPECT_EQ(to->Attr("Initial Current Bias").GetAsString(), "12");
    EXPECT_EQ(to->GetDigIn()->GetAllocation(2).GetAsString(), "0123");

    BrennDrive brenn;
    brenn.Init();
    brenn.Attr("Initial Current Bias").SetAsString("33", TzValueOrigin::Given);
    to->Copy(&brenn, true);
    EXPECT_EQ(to->Attr("Initial Current Bias").GetAsString(), "12");
}

TEST_F(PramoTest, ABrennDriveTakesThePramoConfiguration)
{
    brenn::SetMotorModels({{0x30101, "Orm-A100"}, {0x40201, "Pel-B200"}});
    auto pramo = Make();
    pramo->Attr("Acceleration Time").SetAsString("400", TzValueOrigin::Given); // a rate of 250
    pramo->GetMotor()->GetCatalogueModel().SetAsString("Pel-B200", TzValueOrigin::Given);
    static_cast<TzIndexSelection&>(pramo->Attr("Fault and Disable Braking")).SetValue(0, TzValueOrigin::Given); // "Free Stop"
    BrennDrive brenn;
    brenn.Init();
    brenn.Copy(pramo.get(), true);
    EXPECT_EQ(static_cast<TzUlongAttribute*>(brenn.Find("Acceleration", 202))->GetInternalValue(), 25000u);
    EXPECT_EQ(static_cast<TzUlongAttribute*>(brenn.Find("Deceleration", 203))->GetInternalValue(), 41667u)
        << "a rate of 0";
    EXPECT_EQ(static_cast<TzIndexSelection&>(brenn.Attr("Fault and Disable Braking")).GetValue(), 2);
    EXPECT_EQ(brenn.Attr("QXK Motor Model").GetAsString(), "Pel-B200");
    brenn::SetMotorModels({});
}

}  // namespace
}  // namespace pramo_drive_test
