// The import of an older drive's parameter file into a new Fenn drive: the values it
// converts, the ones it clamps with their warning lines, and the model it refuses.

#include "drives/io/TzDeviceNetFenn.h"
#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzPreset.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace fenn_import_test {
namespace {

using Strings = std::vector<std::string>;

// Feeds made-up legacy parameter files to new drives and checks the converted values together with
// the lines the import writes. The fixture's converter plays the file: a test fills its values or
// numbered parameters, has a drive import them, then reads the drive's attributes and the
// converter's result text. Most tests run the whole import, while the homing and indexing tests
// call the conversion of their page directly. The result text grows with each import, so Reset has
// to come between two files in one test, and the model code has to be set before a drive is made
// from it.
constexpr const char* kAddressWarning = "Warning: Drive address is out of range. Setting to max allowed.";
constexpr const char* kForwardWarning = "Warning: Forward current limit value is out of range. Setting to max allowed.";

// Besides the converter it offers the ways to read a result: Raw for stored numbers, Lines, Count
// and Says for the text. Warnings are compared as whole lines, so a change of wording in the
// import shows up here.
struct FennImport : ::testing::Test {
    // The file names a catalogue motor (one the motor database does not hold: the copy
    // changes nothing).
    FennImport() { Reset(); }
    void Reset()
    {
        // A new converter drops the values and the result lines of the file before. Parameter 0
        // and the code added below must agree, as they name the motor; a file without one is
        // refused with "There is no motor selected".
        converter = TzIvoConverter();
        converter.SetParameter(0, 0x12);
        converter.AddMotorCode(0x12, "FX-12");
    }
    // A new drive of the file's type, rated 30 A (size 2) with a 30 A motor.
    std::unique_ptr<TzDrive> NewDrive()
    {
        // The class follows the model code held by the converter at this moment, so a test that
        // needs a certain class fills in the model first.
        auto drive = std::make_unique<TzDrive>(converter.GetModelBit1() ? TzDrive::kIndexingClassId : TzDrive::kClassId);
        drive->Init();
        drive->GetServiceInfo()->SetDriveSizeCode(2);
        // Currents are stored in 1/128 A, so 30 A is 3840.
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current")).SetInternalValue(30 * 128);
        return drive;
    }
    std::unique_ptr<TzDrive> Import()
    {
        // For tests that need nothing changed on the drive beforehand. The others call NewDrive,
        // adjust the motor and then import.
        auto drive = NewDrive();
        drive->ImportIvoParameters(converter);
        return drive;
    }
    std::vector<std::string> Lines() const
    {
        // Each line loses its newline, and the newline that ends the text adds no empty entry, so
        // back() is the last line written.
        std::vector<std::string> lines;
        std::istringstream in(converter.GetResultText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    long Count(const std::string& line) const
    {
        // The copy is kept in a local because Lines returns a new vector on each call, and begin
        // and end must come from the same one.
        const std::vector<std::string> lines = Lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool Says(const std::string& line) const { return Count(line) > 0; }
    TzIvoConverter::Values& File() { return converter.GetValues(); }
    static std::uint32_t Raw(TzAttribute& attribute)
    {
        // Reads the stored number and not the text shown to the user. The cast is unchecked, so
        // the attribute passed in has to be a TzUlongAttribute.
        return static_cast<TzUlongAttribute&>(attribute).GetInternalValue();
    }

    tztest::MessageRecorder boxes;
    TzIvoConverter converter;
};

// 300 is above the limit and becomes 253 with a warning; 253 is the limit itself and passes
// without one. The first file also shows that a clamped value does not stop the import, since the
// name still arrives.
TEST_F(FennImport, TheAddressIsClampedTo253WithOneWarning)
{
    File().modelCode = 1;
    File().address = 300;
    File().driveName = "Old Axis";
    auto drive = Import();
    EXPECT_EQ(Raw(drive->Attr("Drive Address")), 253u);
    EXPECT_EQ(Count(kAddressWarning), 1);
    EXPECT_EQ(drive->GetName()->GetValue(), "Old Axis");

    // Without this the warning of the first file would still be in the text and the last check
    // would fail.
    Reset();
    File().address = 253;
    drive = Import();
    EXPECT_EQ(Raw(drive->Attr("Drive Address")), 253u);
    EXPECT_FALSE(Says(kAddressWarning));
}

TEST_F(FennImport, CurrentLimitsArePercentOfTheLowerRating)
{
    struct Case {
        std::uint32_t forward; // 1/128 A
        std::uint32_t percent;
        bool warned;
    };
    // Against 30 A, or 3840 units: 25600 is 200 A and is cut to 100 percent, 1920 is 15 A and
    // gives 50, 3840 is exactly 100 and draws no warning, and 3841 is one unit over and does.
    const Case cases[] = {{25600, 100, true}, {15 * 128, 50, false}, {30 * 128, 100, false}, {3841, 100, true}};
    for (const Case& c : cases) {
        Reset();
        File().modelCode = 1;
        converter.SetParameter(186, 2); // the file's size code: 2 kW, the 30 A drive
        File().forwardCurrentLimit = c.forward;
        // The reverse limit stays at 15 A throughout and must come out as 50 percent, whatever
        // happens to the forward one.
        File().reverseCurrentLimit = 15 * 128;
        auto drive = Import();
        EXPECT_EQ(Raw(drive->Attr("Positive")), c.percent) << c.forward;
        EXPECT_EQ(Raw(drive->Attr("Negative")), 50u);
        EXPECT_EQ(Says(kForwardWarning), c.warned) << c.forward;
    }
}

// Two values that would lead to a division by zero, a motor without a rated current and a position
// factor of 0. Both leave the default in place and write a line, and the import goes on.
TEST_F(FennImport, WithoutACurrentRatingTheLimitsKeepTheirDefaultsAndSaySo)
{
    File().modelCode = 1;
    File().forwardCurrentLimit = 1000;
    File().positionFactor = 0;
    auto drive = NewDrive();
    // Cleared after NewDrive, which gives the motor its 30 A, and before the import reads it.
    static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current")).SetInternalValue(0);
    drive->ImportIvoParameters(converter);
    EXPECT_EQ(Raw(drive->Attr("Positive")), 100u) << "the default";
    EXPECT_TRUE(Says("Warning: Forward current limit cannot be converted without a current rating. Left at its "
                     "default."));
    // Two attributes are named Position Scale, so the id picks the one meant; both must keep the
    // 1.0 and neither may become infinite.
    for (int id : {0x7FFFF, 0x17AFFFF}) {
        const float scale = static_cast<TzFloatAttribute&>(drive->Attr("Position Scale", id)).GetValue();
        EXPECT_TRUE(std::isfinite(scale));
        EXPECT_EQ(scale, 1.0f);
    }
    EXPECT_TRUE(Says("Warning: Position scale factor is zero. Position Scale left at its default."));
}

TEST_F(FennImport, AJornSercosFileIsRefusedAndLeavesTheDriveAsItWas)
{
    // The name and the address are filled in so that the checks after the refusal mean something:
    // had the conversion started, the drive would hold "Jorn" and 12 in place of its empty name
    // and 0.
    File().modelCode = 4; // Jorn (bit 0 clear), SERCOS
    File().driveName = "Jorn";
    File().address = 12;
    auto drive = NewDrive();
    EXPECT_THROW(drive->ImportIvoParameters(converter), TzError);
    // The refusal is reported twice, by the exception and by a line in the result text. It is the
    // only line, so nothing else was converted or warned about.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Error: Jorn Sercos is not supported."});
    EXPECT_EQ(drive->GetName()->GetValue(), "");
    EXPECT_EQ(Raw(drive->Attr("Drive Address")), 0u);
}

// The same file is read under three format versions. Version 5 ignores the second command pair and
// keeps the analog mode, while 7 uses it; the broadcast address of 9 counts from version 8, and
// below that the drive has 255.
TEST_F(FennImport, FormatVersionsDecideTheOverrideModeAndTheBroadcastAddress)
{
    struct Case {
        int version;
        const char* override;
        std::uint32_t broadcast;
    };
    const Case cases[] = {{5, "Analog Velocity Input", 255}, {7, "Preset Current", 255}, {8, "Preset Current", 9}};
    for (const Case& c : cases) {
        Reset();
        File().modelCode = 3;
        File().formatVersion = c.version;
        // Index 1 holds the source and type of the override mode; index 0, used in the next test,
        // holds those of the operation mode.
        File().commandSource[1] = 1;
        File().commandType[1] = 1;
        File().broadcastAddress = 9;
        auto drive = Import();
        EXPECT_EQ(drive->Attr("Oper Mode Override").GetAsString(), c.override) << c.version;
        EXPECT_EQ(Raw(drive->Attr("Broadcast Address")), c.broadcast) << c.version;
    }
}

// Source and type are read as a pair: type 1 means a current mode under sources 0 and 1, analog
// under the first and preset under the second. The pair 0 and 2 ends in Preset Velocity, the same
// as 1 and 0.
TEST_F(FennImport, CommandSourceAndTypeChooseTheOperationMode)
{
    struct Case {
        std::uint32_t source;
        std::uint32_t type;
        const char* mode;
    };
    const Case cases[] = {{0, 0, "Analog Velocity Input"}, {0, 1, "Analog Current Input"},
                          {1, 1, "Preset Current"},        {1, 0, "Preset Velocity"},
                          {3, 7, "Follower: Step/Direction"}, {0, 2, "Preset Velocity"}};
    for (const Case& c : cases) {
        Reset();
        File().modelCode = 3;
        File().commandSource[0] = c.source;
        File().commandType[0] = c.type;
        // Import returns a temporary drive that lives until the end of this statement, so the mode
        // is read and compared while it still exists.
        EXPECT_EQ(Import()->Attr("Operation Mode").GetAsString(), c.mode) << c.source << "/" << c.type;
    }
}

TEST_F(FennImport, SpeedsScaleWithTheEncoderLines)
{
    File().modelCode = 1;
    // 2000 lines are 8000 counts per revolution. The window is 1966080 * 8000 / 3932160 = 4000,
    // and the acceleration is 60 * 8000 / 60 = 8000.
    File().speedWindow = 3932160 / 2;
    File().acceleration = 60;
    auto drive = NewDrive(); // 2000 lines
    drive->ImportIvoParameters(converter);
    EXPECT_EQ(Raw(drive->Attr("Speed Window")), 4000u);
    EXPECT_EQ(Raw(drive->Attr("Acceleration")), 8000u);
    // The file sets no zero speed, so this stays 0: the half added for rounding must not turn an
    // empty value into 1.
    EXPECT_EQ(Raw(drive->Attr("Zero Speed", 0x22FFFF)), 0u);

    Reset();
    File().modelCode = 1;
    // The largest unsigned 32-bit value; multiplied by 8000 / 60 it is far past the signed range,
    // so it must stop at 2147483647 with a warning and not wrap.
    File().acceleration = 0xFFFFFFFF;
    drive = Import();
    EXPECT_EQ(Raw(drive->Attr("Acceleration")), 2147483647u);
    EXPECT_TRUE(Says("Warning: Acceleration value is out of range. Setting to max allowed."));
}

TEST_F(FennImport, TheModelGivesTheProductTypeAndTheUnsupportedList)
{
    struct Case {
        int model;
        std::uint32_t productType;
        bool deviceNet;
        bool jornLines;
    };
    // The models with an even code, 8 and 0, get the lines about settings that are not supported;
    // the odd ones do not. DeviceNet goes with 8 and 11 in this table, so the two properties vary
    // independently.
    const Case cases[] = {{8, 0x1E, true, true},  {11, 0x1D, true, false}, {0, 0x0E, false, true},
                          {3, 0x0D, false, false}, {5, 0x2E, false, false}};
    for (const Case& c : cases) {
        Reset();
        File().modelCode = c.model;
        auto drive = Import();
        EXPECT_EQ(Raw(drive->Attr("Product Type")), c.productType) << c.model;
        EXPECT_EQ(drive->IsDeviceNetAttached(), c.deviceNet) << c.model;
        EXPECT_EQ(Says("- Velocity Update Rate"), c.jornLines) << c.model;
        EXPECT_EQ(Says("- Repair History"), c.jornLines) << c.model;
        EXPECT_TRUE(Says("Warning: Using Fenn default communication settings."));
        // This line closes the import for all the models, so finding it last shows that the import
        // ran to its end.
        EXPECT_EQ(Lines().back(), "Warning: Using Fenn default communication settings.");
    }
}

TEST_F(FennImport, PresetsAreScaledRoundedAndClampedWithOneWarningEach)
{
    // 49152 lines per revolution: a legacy velocity v becomes v * 0.05 + 0.5, cut toward 0.
    auto drive = NewDrive();
    // The factor is 4 * 49152 / 3932160 = 0.05. The line count is changed before the import, which
    // reads it from the motor.
    static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(49152);
    // The values test the rounding and both ends of the range. -28 gives -0.9, cut to 0; 52 gives
    // 3.1, so 3; 100 gives 5.5, so 5. 42949672950 gives 2147483648, one more than fits, and
    // -42949672960 gives -2147483647.5, just below the smallest value allowed.
    const std::int64_t velocities[TzPreset::kEntries] = {0, -28, 52, 42949672950, -42949672960, 100, 7, -7};
    for (int k = 0; k < TzPreset::kEntries; ++k) {
        File().presetVelocity[k] = velocities[k];
        // Negative currents on purpose: they are taken over unchanged, without the velocity factor
        // or a lower limit of 0.
        File().presetCurrent[k] = -300 + k;
    }
    File().presetAccelerationLimit = -5;
    File().presetDecelerationLimit = 2147483647;
    // The page starts out as "Active", as the next test shows, so "Inactive" at the end can only
    // come from the file.
    File().presetLimitsActive = 0;
    drive->ImportIvoParameters(converter);

    TzPreset* presets = drive->GetOperMode()->GetPreset();
    const char* expected[TzPreset::kEntries] = {"0", "0", "3", "2147483647", "-2147483647", "5", "0", "0"};
    for (int k = 0; k < TzPreset::kEntries; ++k) {
        EXPECT_EQ(presets->GetEntry(k).velocity->GetInternalAsString(), expected[k]) << k;
        EXPECT_EQ(presets->GetEntry(k).current->GetInternalAsString(), std::to_string(-300 + k)) << k;
    }
    // Presets are numbered from 0 in the warnings, so #3 is velocities[3].
    EXPECT_EQ(Count("Warning: Preset #3 Velocity value is out of range. Setting to max allowed."), 1);
    EXPECT_EQ(Count("Warning: Preset #4 Velocity value is out of range. Setting to min allowed."), 1);
    // A negative limit is 0, not a wrapped unsigned value; a huge one the largest.
    EXPECT_EQ(Raw(presets->GetAcceleration()), 0u);
    EXPECT_EQ(Count("Warning: Preset Acceleration limit value is out of range. Setting to min allowed."), 1);
    EXPECT_EQ(Raw(presets->GetDeceleration()), 2147483647u);
    EXPECT_EQ(Count("Warning: Preset deceleration limit value is out of range. Setting to max allowed."), 1);
    EXPECT_EQ(presets->GetAccelDecelLimits().GetAsString(), "Inactive");
    const std::vector<std::string> lines = Lines();
    // Counts the lines that begin with the prefix. The four are the two velocities and the two
    // limits named above, so no other preset was warned about.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("Warning: Preset", 0) == 0; }),
              4);
}

TEST_F(FennImport, APresetPageWithoutIndexingKeepsItsPositionValuesOffTheDrive)
{
    // Both classes have the same page of 1 + 48 + 3 = 52 properties. What differs is the attribute
    // number: without indexing the four position values of an entry have -1, while velocity and
    // current keep real numbers.
    for (int type : {TzDrive::kIndexingClassId, TzDrive::kClassId}) {
        TzDrive drive(type);
        drive.Init();
        TzPreset* presets = drive.GetOperMode()->GetPreset();
        ASSERT_NE(presets, nullptr);
        EXPECT_EQ(presets->GetAccelDecelLimits().GetAsString(), "Active");
        EXPECT_EQ(presets->GetProperties().size(), 1u + 8u * 6u + 3u) << "the name, six per entry, the limits";
        for (int k = 0; k < TzPreset::kEntries; ++k) {
            const TzPreset::Entry& entry = presets->GetEntry(k);
            // The low part of the number is the entry, so preset 3 has its velocity at 0x5B0003.
            EXPECT_EQ(entry.velocity->GetAttribute(), 0x5B0000 | k);
            EXPECT_EQ(entry.current->GetAttribute(), 0x5C0000 | k);
            // Compares two truth values, so it fails both when a position value has no number on
            // the indexing class and when it has one on the other.
            for (TzAttribute* position : {entry.position, entry.moveVelocity, entry.acceleration, entry.deceleration})
                EXPECT_EQ(position->GetAttribute() == -1, type == TzDrive::kClassId) << type << " " << k;
        }
        EXPECT_EQ(presets->GetDefinePosition().GetAttribute(), 0xBAFFFF);
    }
}

// The digital pages from the file: inputs 2 to 6 in the high half of their words (the
// preset codes mapped to the page's, Drive Mode Select dropped with a warning), the relay
// as the brake, the outputs' Fault Disable codes, and "Ready" on the first free output or
// a warning when the file leaves none.
TEST_F(FennImport, TheDigitalPagesTakeTheFilesInputsAndOutputs)
{
    File().modelCode = 0; // Jorn
    File().formatVersion = 6;
    // Parameters 2 to 4 feed inputs 3 to 5, 228 and 229 the first two outputs, and 12 and 13 the
    // brake delays. The input codes count from the high half: 0x40 moved up sixteen bits is
    // 0x400000, and 0x100 is 0x1000000.
    for (auto [number, value] : {std::pair{2, 0x40}, {3, 0x1}, {4, 0x100}, {228, 0x4000000}, {229, 0x80}, {12, 40}, {13, 25}})
        converter.SetParameter(number, value);
    auto drive = Import();
    TzDigInFenn& in = *drive->GetDigIn();
    EXPECT_EQ(static_cast<std::uint32_t>(in.GetInput(1).GetValue()), TzDigInFenn::kDriveEnable) << "kept";
    // No parameter above sets this input; the value comes from the format version being 6.
    EXPECT_EQ(in.GetInput(2).GetValue(), 0x40000000) << "below version 7: Fault Reset";
    EXPECT_EQ(in.GetInput(3).GetValue(), 0x100) << "0x400000 is Preset Select 0";
    // Parameter 3 asked for a mode select, which the page does not have, so the input is left at 0
    // and the warning names it.
    EXPECT_EQ(in.GetInput(4).GetValue(), 0);
    EXPECT_TRUE(Says("Warning: Digital input #4: Drive Mode Select setting is not supported, using default."));
    EXPECT_EQ(in.GetInput(5).GetValue(), 0x400) << "0x1000000 is Preset Select 2";
    TzDigOutFenn& out = *drive->GetDigOut();
    EXPECT_EQ(out.GetFunction(4).GetValue(), 0x40000000) << "the relay is the brake";
    // The file had 0x4000000 here, and the changed code is reported. GetFunction counts outputs
    // from 0 but the warning from 1, so function 0 is Output #1.
    EXPECT_EQ(out.GetFunction(0).GetValue(), 0x2000000);
    EXPECT_TRUE(Says("Warning: Output #1 assignment has been changed to Fault Disable."));
    EXPECT_EQ(out.GetFunction(1).GetValue(), 0x80);
    // Outputs 0 and 1 are taken by the file, which makes 2 the first that can carry Ready.
    EXPECT_EQ(static_cast<std::uint32_t>(out.GetFunction(2).GetValue()), 0x80000000u) << "Ready on the first free";
    EXPECT_EQ(out.GetBrakeActiveDelay().GetValue(), 40);
    EXPECT_EQ(out.GetBrakeInactiveDelay().GetValue(), 25);
    EXPECT_EQ(Lines().back(), "Warning: Using Fenn default communication settings.");

    Reset();
    File().formatVersion = 6;
    // All four outputs get a function this time. Ready must not push one of them out, so it is
    // assigned nowhere and a warning says so.
    for (auto [number, value] : {std::pair{228, 1}, {229, 2}, {230, 4}, {231, 8}})
        converter.SetParameter(number, value);
    drive = Import();
    for (int k = 0; k < 4; ++k)
        EXPECT_NE(static_cast<std::uint32_t>(drive->GetDigOut()->GetFunction(k).GetValue()), 0x80000000u) << k;
    EXPECT_TRUE(Says("Warning: Failed to assign Ready to an output; Jorn has more outputs assigned than are "
                     "available on an Fenn"));
}

// The drive's import hands the motor to its motor page, which may refuse it and end the
// import, and the encoder output code to its encoder set.
TEST_F(FennImport, TheMotorAndTheEncoderOutputOfTheFile)
{
    File().modelCode = 1;
    // One code from the file sets three attributes of the encoder set: the signal, its divider and
    // the top frequency.
    File().encoderOutput = 2;
    auto drive = Import();
    EXPECT_EQ(drive->GetMotor()->Attr("Motor Flag").GetAsString(), "Standard");
    EXPECT_EQ(drive->GetMotor()->Attr("Auto Motor Iden").GetAsString(), "Disabled");
    TzEncodersFenn& encoders = *drive->GetEncoders();
    EXPECT_EQ(encoders.Attr("Output Signal").GetAsString(), "Divided");
    EXPECT_EQ(encoders.Attr("Divider").GetAsString(), "4");
    EXPECT_EQ(encoders.Attr("Maximum Output Frequency").GetAsString(), "4 MHz");

    // A converter without the motor code that Reset adds. The drive is still built from the
    // fixture's own converter, and only the import reads this one.
    TzIvoConverter none;
    none.GetValues().modelCode = 1;
    none.GetValues().driveName = "Axis";
    auto refused = NewDrive();
    EXPECT_THROW(refused->ImportIvoParameters(none), TzError);
    // Compares the whole text, so the error must be the only line; the closing line about
    // communication settings is missing because the import stopped early.
    EXPECT_EQ(none.GetResultText(), "Error: There is no motor selected.\n") << "nothing past the motor converted";
}

// The ratio is written as master and then follower, so 3 over 2 reads "2:3". The slew limit is
// scaled like an acceleration, by counts per revolution over 60.
TEST_F(FennImport, TheFollowerTakesTheRatioInEveryPresetAndTheSlewLimitInEncoderCounts)
{
    struct Case {
        const char* name;
        std::int16_t follower;
        std::uint16_t master;
        std::uint32_t direction;
        std::int64_t slew;
        std::int32_t enable;
        const char* preset;
        std::uint32_t stored;
        const char* enabled;
        int warnings;
    };
    // Slew limits at 8000 counts: 600 gives 80000, 1 gives 133.3 and is stored as 133, and
    // 400000000 passes the signed range and is clamped with one warning. Direction 1 turns 3 into
    // -3, while direction 2 leaves -5 negative and does not turn it positive. An enable value
    // other than 0, such as 9, counts as active.
    const Case cases[] = {
        {"turned round", 3, 2, 1, 600, 1, "2:-3", 80000u, "Active", 0},
        {"as it is", 3, 2, 0, 0, 0, "2:3", 0u, "Inactive", 0},
        {"other flag: always negative", -5, 7, 2, 1, 9, "7:-5", 133u, "Active", 0},
        {"overflow", 1, 1, 0, 400000000, 0, "1:1", 2147483647u, "Inactive", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        File().followerCount = c.follower;
        File().masterCount = c.master;
        File().directionFlag = c.direction;
        File().slewLimit = c.slew;
        File().slewLimitEnable = c.enable;
        auto drive = NewDrive();
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(2000);
        drive->ImportIvoParameters(converter);
        motion::FollowerPage& follower = *drive->GetOperMode()->GetFollower();
        // The file has a single ratio, and it must be found in all eight presets.
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(follower.Attr("Preset " + std::to_string(n)).GetAsString(), c.preset) << n;
        EXPECT_EQ(Raw(follower.Attr("Slew Limit")), c.stored);
        EXPECT_EQ(follower.Attr("Slew Limit Enable").GetAsString(), c.enabled);
        EXPECT_EQ(Count("Warning: Slew limit value out of range. Setting to max allowed."), c.warnings);
    }
}

TEST_F(FennImport, HomingTakesItsValuesFromModelSevenOnScaledAndClamped)
{
    constexpr const char* kVelocityMax = "Warning: Homing velocity value out of range. Setting to max allowed.";
    constexpr const char* kVelocityMin = "Warning: Homing velocity value out of range. Setting to min allowed.";
    constexpr const char* kAccelMax = "Warning: Homing acceleration value out of range. Setting to max allowed.";
    struct Case {
        const char* name;
        int model;
        // 64 bits wide, as the values that go too far would not fit in 32 bits even before they
        // are scaled.
        std::int64_t velocity, acceleration, homeType, autoStart;
        const char* velocityOut;
        const char* accelerationOut;
        const char* typeOut;
        const char* autoStartOut;
        Strings lines;
    };
    // 2000 lines: a velocity v becomes v * 8000 / 3932160 + 0.5, an acceleration a * 8000 / 60 + 0.5.
    const Case cases[] = {
        {"model 6 converts nothing", 6, 3932160, 600, 2, 1, "100000", "100000", "To Sensor/Fwd to Marker", "Inactive",
         {}},
        {"scaled", 7, 3932160, 600, 2, 1, "8000", "80000", "Home Sensor", "Active After Reset Only", {}},
        {"too fast", 7, 1000000000000000, 600, 9, 0, "2147483647", "80000", "To Sensor/Fwd to Marker", "Inactive",
         {kVelocityMax}},
        {"too fast backwards", 8, -1000000000000000, 100000000000, 4, 2, "-2147483647", "2147483647",
         "Home to Current Value", "Active", {kVelocityMin, kAccelMax}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        File().modelCode = c.model;
        converter.SetParameter(253, c.velocity);
        converter.SetParameter(254, c.acceleration);
        converter.SetParameter(255, -12);
        converter.SetParameter(256, 34);
        converter.SetParameter(257, c.homeType);
        converter.SetParameter(258, c.autoStart);
        converter.SetParameter(259, 5);
        // Always the indexing class, whatever the model, so that the model number decides only
        // whether the values are converted.
        auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
        drive->Init();
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(2000);
        TzHoming& homing = *drive->GetOperMode()->GetHoming();
        // Calls the page itself and not the whole import, so the text holds the homing lines alone
        // and can be compared as a complete list.
        homing.ConvertLegacyParameters(&converter);
        EXPECT_EQ(homing.Attr("Homing Velocity").GetInternalAsString(), c.velocityOut);
        EXPECT_EQ(homing.Attr("Homing Acceleration/Deceleration").GetInternalAsString(), c.accelerationOut);
        EXPECT_EQ(homing.Attr("Home Type").GetAsString(), c.typeOut);
        EXPECT_EQ(homing.Attr("Auto Start Homing on Enable").GetAsString(), c.autoStartOut);
        const bool converts = c.model >= 7;
        // The offset and the home position are taken over as they are, -12 and 34, without the
        // factor used for speeds.
        EXPECT_EQ(homing.Attr("Offset Move Distance").GetInternalAsString(), converts ? "-12" : "0");
        EXPECT_EQ(homing.Attr("Home Position").GetInternalAsString(), converts ? "34" : "0");
        EXPECT_EQ(homing.Attr("Home Sensor Back-off").GetAsString(), converts ? "Active" : "Inactive");
        EXPECT_EQ(Lines(), c.lines);
    }
}

// One call fills all the fields of entries 0 to 7. Most values depend on k, so a field read from
// the wrong entry shows up, and three entries hold a value out of range to draw one warning each.
TEST_F(FennImport, IndexingFillsTheFirstEightEntriesOnlyWithItsWarnings)
{
    File().modelCode = 7;
    converter.SetParameter(150, 1);
    for (int k = 0; k < 8; ++k) {
        // Each field has its own run of numbers, starting 9 apart, and entry k is at start + k:
        // the distance of entry 4 is parameter 166, with the value 400. The eight entries use the
        // first eight numbers of a run.
        converter.SetParameter(153 + k, k == 2 ? 2 : 1);     // entry 2 a registration move
        converter.SetParameter(162 + k, 100 * k);
        converter.SetParameter(171 + k, k + 1);
        converter.SetParameter(180 + k, 10 * k);
        // Entry 5 alone has a negative registration distance, which becomes 0 with a warning about
        // the minimum.
        converter.SetParameter(189 + k, k == 5 ? -1 : 50);
        converter.SetParameter(198 + k, 3932160);
        converter.SetParameter(207 + k, 600);
        converter.SetParameter(216 + k, 60);
        converter.SetParameter(234 + k, 0);
        converter.SetParameter(243 + k, k + 1);
    }
    // Set after the loop, which would otherwise write over them. 4000000000 is too large for a
    // signed 32-bit distance as it stands, while the deceleration of entry 6 goes past the range
    // once it is scaled.
    converter.SetParameter(162 + 3, 4000000000);
    converter.SetParameter(216 + 6, 100000000000);
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->Init();
    static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(2000);
    TzIndexing& indexing = *drive->GetOperMode()->GetIndexing();
    indexing.ConvertLegacyParameters(&converter);

    using F = TzIndexing;
    EXPECT_EQ(indexing.Attr("Auto Start Indexing").GetAsString(), "On");
    EXPECT_EQ(indexing.Entry(2, F::kMode).GetAsString(), "Registration");
    EXPECT_EQ(indexing.Entry(1, F::kMode).GetAsString(), "Absolute");
    EXPECT_EQ(indexing.Entry(3, F::kDistance).GetInternalAsString(), "2147483647");
    EXPECT_EQ(indexing.Entry(4, F::kDistance).GetInternalAsString(), "400");
    EXPECT_EQ(indexing.Entry(5, F::kRegistrationDistance).GetInternalAsString(), "0");
    // The speeds at 2000 lines: 3932160 gives 8000, an acceleration of 600 gives 80000, and a
    // deceleration of 60 gives 8000.
    EXPECT_EQ(indexing.Entry(7, F::kVelocity).GetInternalAsString(), "8000");
    EXPECT_EQ(indexing.Entry(7, F::kAcceleration).GetInternalAsString(), "80000");
    EXPECT_EQ(indexing.Entry(7, F::kDeceleration).GetInternalAsString(), "8000");
    EXPECT_EQ(indexing.Entry(6, F::kDeceleration).GetInternalAsString(), "2147483647");
    EXPECT_EQ(indexing.Entry(7, F::kBatchCount).GetInternalAsString(), "8");
    EXPECT_EQ(indexing.Entry(7, F::kDwell).GetInternalAsString(), "70");
    EXPECT_EQ(indexing.Entry(7, F::kNextIndex).GetInternalAsString(), "8");
    EXPECT_EQ(indexing.Entry(7, F::kActionWhenComplete).GetAsString(), "Stop");
    // Entries 8 to 63 keep their values.
    EXPECT_EQ(indexing.Entry(8, F::kDistance).GetInternalAsString(), "1000");
    EXPECT_EQ(indexing.Entry(8, F::kMode).GetAsString(), "Incremental");
    // The whole list is compared, so the other values must have passed without a line. Entries are
    // numbered from 0 here too: Index #3 is the one given 4000000000 above.
    EXPECT_EQ(Lines(), (Strings{"Warning: Index #3 distance value out of range. Setting to max allowed.",
                                "Warning: Index #5 Registration Distance value out of range. Setting to min allowed.",
                                "Warning: Index #6 Deceleration value out of range. Setting to max allowed."}));
}

}  // namespace
}  // namespace fenn_import_test
