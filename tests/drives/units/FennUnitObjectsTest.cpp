// The Fenn drive's scale and units objects: factors from line counts, interpolation and
// motor type, the user sets of the motor and auxiliary encoders, currents and current
// limits, the gear box, the analog output signal, the notifications and the states before
// the objects observe and after a factor cannot be given.

#include "app/factory/TzMasterFactory.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/units/FennUnitObjects.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fenn_unit_objects_test {
namespace {

using namespace tztest;

// Data values of "Displayed Units", not positions in its list: the list shows English first
// although its value is 1.
constexpr int kMetric = 0;
constexpr int kEnglish = 1;
constexpr int kUser = 2;

// Owns the factory and one indexing drive for each test. The helpers find attributes, write raw
// drive values and read back the scale and units objects, so a test can change one input and see
// the shown text, the factor and the notifications.
struct FennUnits : ::testing::Test {
    FennUnits()
    {
        // The factory pointer is shared by the whole class TzObject, so it is set before the drive
        // is created.
        TzObject::SetFactory(&factory);
        drive.reset(dynamic_cast<TzDrive*>(factory.CreateObject(TzDrive::kIndexingClassId)));
        drive->Init();
    }
    ~FennUnits() override
    {
        // The drive goes while its factory is still installed; the shared pointer is then cleared
        // before the factory member itself is destroyed.
        drive.reset();
        TzObject::SetFactory(nullptr);
    }

    // Id 0 means a search by name alone. Some names occur more than once on the page, such as
    // "Maximum Speed" with 0x38FFFF for the rotary and 0xE6FFFF for the linear motor, and there
    // the id picks the one meant.
    TzAttribute& Motor(const std::string& name, int id = 0) const
    {
        return *(id ? drive->GetMotor()->Find(name, id) : drive->GetMotor()->Find(name));
    }
    TzAttribute& Encoders(const std::string& name, int id = 0) const
    {
        return *(id ? drive->GetEncoders()->Find(name, id) : drive->GetEncoders()->Find(name));
    }
    void Choose(TzAttribute& choice, int data) const { ASSERT_TRUE(legacy::SelectValue(&choice, data)); }
    void Units(int data) const { Choose(drive->Attr("Displayed Units"), data); }
    // Writes the unscaled drive value, past the units. Unsigned attributes are tried first; the
    // second cast is to a reference, so an attribute that is neither kind throws instead of being
    // skipped. The value is narrowed to 32 bits.
    void SetInternal(TzAttribute& attribute, std::int64_t value) const
    {
        if (auto* ulong = dynamic_cast<TzUlongAttribute*>(&attribute))
            ASSERT_TRUE(ulong->SetInternalValue(static_cast<std::uint32_t>(value)));
        else
            ASSERT_TRUE(dynamic_cast<TzLongAttribute&>(attribute).SetInternalValue(static_cast<std::int32_t>(value)));
    }
    // The value and unit text an attribute shows for a drive value.
    std::pair<std::string, std::string> Shown(TzAttribute& attribute, std::int64_t value) const
    {
        // The value stays in the attribute after the call, so later reads of the same attribute
        // start from it.
        SetInternal(attribute, value);
        return {attribute.GetAsString(), attribute.GetUnits()};
    }
    TzScale& Scale(const char* name) const { return *drive->GetUnitObjects().ScaleOf(name); }
    TzUnits& UnitsOf(const char* name) const { return *drive->GetUnitObjects().UnitsOf(name); }
    // Also expects that the factor can be given. Tests of a broken scale must call GetScaleFactor
    // themselves.
    static double FactorOf(TzScale& scale)
    {
        double factor = 0;
        EXPECT_TRUE(scale.GetScaleFactor(factor));
        return factor;
    }
    // Sets the type first and then the line count of the linear encoder. With 4 counts per line,
    // 1000000 lines make 4000000 counts per metre.
    void LinearMotor(std::uint32_t linesPerMetre) const
    {
        ASSERT_TRUE(Motor("Motor Type").SetAsString("Linear", TzValueOrigin::Given));
        SetInternal(Motor("Lines/Meter", 0xE1FFFF), linesPerMetre);
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
    std::unique_ptr<TzDrive> drive;
};

TEST_F(FennUnits, ANewDriveStartsInMetricAndListsEnglishFirst)
{
    auto& units = static_cast<TzIndexSelection&>(drive->Attr("Displayed Units"));
    std::vector<std::string> texts = units.GetOptions()->GetStrings();
    // GetStrings returns one entry more than the three choices; it is removed before the
    // comparison.
    texts.pop_back();
    EXPECT_EQ(texts, (std::vector<std::string>{"English", "Metric", "User"}));
    EXPECT_EQ(units.GetAsString(), "Metric");
    // One object is expected for each row of the table, so a row that makes no object shows up
    // here.
    EXPECT_EQ(drive->GetUnitObjects().Count(), fenn::UnitObjectRows().size());
}

TEST_F(FennUnits, VelocitiesAndAccelerationsConvertWithTheMotorEncoder)
{
    // Rotary 2000 lines: 8000 counts/s is 60 RPM and 16000 counts/s^2 2 Revs/s^2, in
    // Metric and English alike; a non-incremental encoder multiplies by its interpolation.
    struct Case {
        // With 2000 lines a turn is 8000 counts. The incremental rows set interpolation choice 6
        // and still convert with 8000, so the choice is ignored there. With Sine/Cosine, choice 3
        // makes a turn 64000 counts, a multiplier of 8, hence 64000 counts/s for 60 RPM and 128000
        // counts/s^2 for 2 Revs/s^2.
        int units;
        const char* encoder;
        int interpolation;
        std::int64_t velocity;
        std::pair<std::string, std::string> velocityShown;
        std::int64_t accel;
        std::pair<std::string, std::string> accelShown;
    } cases[] = {
        {kMetric, "Incremental", 6, 8000, {"60", "RPM"}, 16000, {"2", "Revs/s^2"}},
        {kEnglish, "Incremental", 6, 8000, {"60", "RPM"}, 16000, {"2", "Revs/s^2"}},
        {kMetric, "Sine/Cosine", 3, 64000, {"60", "RPM"}, 128000, {"2", "Revs/s^2"}},
    };
    for (const Case& c : cases) {
        // The drive is shared by the rows, so each row sets units, encoder and interpolation anew
        // and nothing is left over from the row before.
        Units(c.units);
        ASSERT_TRUE(Motor("Encoder").SetAsString(c.encoder, TzValueOrigin::Given));
        Choose(Encoders("Motor Encoder Interpolation"), c.interpolation);
        EXPECT_EQ(Shown(drive->Attr("Velocity Command"), c.velocity), c.velocityShown) << c.encoder;
        EXPECT_EQ(Shown(drive->Attr("Acceleration"), c.accel), c.accelShown) << c.encoder;
    }
}

TEST_F(FennUnits, ALinearMotorConvertsWithItsLinesPerMetre)
{
    LinearMotor(1000000);
    struct Case {
        // Metric uses the counts per metre as they are. In English the velocity is divided by
        // 39.37 and the acceleration multiplied by the reciprocal of it, so both factors come to
        // about 101600.2 counts per inch.
        int units;
        double velocity;
        const char* velocityText;
        double accel;
        const char* accelText;
    } cases[] = {
        {kMetric, 4000000, "m/s", 4000000, "m/s^2"},
        {kEnglish, 4000000 / 39.37, "in/s", 4000000 * 0.025400050800101603, "in/s^2"},
    };
    for (const Case& c : cases) {
        Units(c.units);
        EXPECT_NEAR(FactorOf(Scale("TzVelocityScale")), c.velocity, 1e-6);
        EXPECT_EQ(UnitsOf("TzVelocityUnits").GetUnits(), c.velocityText);
        EXPECT_NEAR(FactorOf(Scale("FennAccelScale")), c.accel, 1e-6);
        EXPECT_EQ(UnitsOf("FennAccelUnits").GetUnits(), c.accelText);
    }
    // The loop ends in English, so this reads the English factor once more as a plain number.
    EXPECT_NEAR(FactorOf(Scale("FennAccelScale")), 101600.2, 0.01);
}

TEST_F(FennUnits, UserUnitsTakeTheSetOfTheFeedbackEncoder)
{
    Units(kUser);
    // Two user sets exist: 0x7FFFF and 0x8FFFF are scale and label of the motor encoder, 0x17AFFFF
    // and 0x17BFFFF those of the auxiliary encoder. Different scales and labels make it visible
    // which set an attribute uses.
    ASSERT_TRUE(drive->Attr("Position Scale", 0x7FFFF).SetAsString("10", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Position Label", 0x8FFFF).SetAsString("mm", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Position Scale", 0x17AFFFF).SetAsString("4", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Position Label", 0x17BFFFF).SetAsString("deg", TzValueOrigin::Given));
    // There is one precision for both sets, which is why the values below have one decimal with
    // either encoder.
    ASSERT_TRUE(drive->Attr("Position Precision").SetAsString("1", TzValueOrigin::Given));

    TzAttribute& inPosition = drive->Attr("In Position Size");
    // 200 counts divided by the motor set's 10 are 20.0 mm.
    EXPECT_EQ(Shown(inPosition, 200), (std::pair<std::string, std::string>{"20.0", "mm"}));
    ReasonLog fbScale(&Scale("TzFBPositionScale"));
    ReasonLog fbUnits(&UnitsOf("TzFBVelocityUnits"));
    // Source 1 is the auxiliary encoder. Its scale of 4 turns the same 200 counts into 50.0 deg,
    // and each feedback object must announce the switch exactly once.
    Choose(Encoders("Position Feedback Source"), 1);
    EXPECT_EQ(fbScale.Count(TzUpdate::ValueChanged), 1);
    EXPECT_EQ(fbUnits.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_EQ(Shown(inPosition, 200), (std::pair<std::string, std::string>{"50.0", "deg"}));
    // The motor-encoder kinds keep the motor set.
    EXPECT_DOUBLE_EQ(FactorOf(Scale("TzPositionScale")), 10.0);
    EXPECT_EQ(UnitsOf("TzPositionUnits").GetUnits(), "mm");
    // This attribute belongs to the auxiliary encoder, so it takes that set by itself and not
    // through the feedback source.
    EXPECT_EQ(Shown(drive->Attr("Position - Auxiliary Encoder"), 200),
              (std::pair<std::string, std::string>{"50.0", "deg"}));

    // In Metric a position is shown in counts, unscaled.
    Units(kMetric);
    // The user precision still applies in Metric, hence the decimal on a plain count.
    EXPECT_EQ(Shown(inPosition, 200), (std::pair<std::string, std::string>{"200.0", "Counts"}));
}

TEST_F(FennUnits, ALinearAuxiliaryEncoderInEnglishIgnoresTheMotorInterpolation)
{
    ASSERT_TRUE(Motor("Encoder").SetAsString("Sine/Cosine", TzValueOrigin::Given));
    // Choice 3 would multiply the motor's counts by 8. The feedback factor below must stay at
    // 500000 * 4 / 39.37, about 50800.1, without that multiplier.
    Choose(Encoders("Motor Encoder Interpolation"), 3);
    Choose(Encoders("Position Feedback Source"), 1);
    // Type 1 makes the auxiliary encoder linear, so its line count is per metre. The motor itself
    // remains rotary, which the last check confirms.
    Choose(Encoders("Type"), 1);
    SetInternal(Encoders("Lines/Meter", 0xFFFFFF), 500000);
    Units(kEnglish);
    EXPECT_NEAR(FactorOf(Scale("TzFBVelocityScale")), 500000 * 4 / 39.37, 1e-6);
    EXPECT_EQ(UnitsOf("TzFBVelocityUnits").GetUnits(), "in/s");
    // The feedback kinds follow the chosen source and the auxiliary kind follows its own encoder;
    // here both lead to the linear auxiliary encoder.
    EXPECT_EQ(UnitsOf("TzFBAccelUnits").GetUnits(), "in/s^2");
    EXPECT_EQ(UnitsOf("FennAuxAccelUnits").GetUnits(), "in/s^2");
    // The motor's own velocity stays rotary.
    EXPECT_EQ(UnitsOf("TzVelocityUnits").GetUnits(), "RPM");
}

TEST_F(FennUnits, CurrentsAndCurrentLimits)
{
    // Currents are 128 counts per ampere in every unit choice; User changes the text only.
    TzAttribute& command = drive->Attr("Current Command");
    EXPECT_EQ(Shown(command, 256).second, "Amps");
    Units(kUser);
    ASSERT_TRUE(drive->Attr("Current Label").SetAsString("A rms", TzValueOrigin::Given));
    // The factor must still be 128 after the switch to User, so 256 counts remain 2 amperes under
    // the new label.
    EXPECT_DOUBLE_EQ(FactorOf(Scale("TzCurrentScale")), 128.0);
    EXPECT_EQ(UnitsOf("TzCurrentUnits").GetUnits(), "A rms");

    // A limit in percent shows in amperes of the lower of drive rating and motor current.
    struct Case {
        int size;
        double motorAmps;
        double factor;
    } cases[] = {{2, 20, 5.0}, {2, 40, 100.0 / 30}, {0, 40, 100.0 / 7.5}, {5, 2.5, 40.0}};
    auto& motorCurrent = dynamic_cast<TzValAttribute&>(Motor("Intermittent Current"));
    for (const Case& c : cases) {
        ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(c.size));
        ASSERT_TRUE(motorCurrent.SetValue(c.motorAmps, TzValueOrigin::Given));
        EXPECT_NEAR(FactorOf(Scale("TzCurrentLimitScale")), c.factor, 1e-9) << c.size << "/" << c.motorAmps;
        // The analog current scale is built on the limit scale, ten times its factor, so it must
        // follow both inputs as well.
        EXPECT_NEAR(FactorOf(Scale("FennAnalogCurrentScale")), 10 * c.factor, 1e-9);
    }
    // The loop leaves size 5 and 2.5 A behind. Back at 20 A the factor is 5, and a limit of 100
    // percent shows as 20.0 Amps.
    ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(2));
    ASSERT_TRUE(motorCurrent.SetValue(20, TzValueOrigin::Given));
    EXPECT_EQ(Shown(drive->Attr("Positive"), 100).first, "20.0");
    EXPECT_EQ(drive->Attr("Positive").GetUnits(), "Amps");
}

TEST_F(FennUnits, TheGearBoxScalesTheMaximumSpeedAndTheLines)
{
    TzAttribute& speed = Motor("Maximum Speed", 0x38FFFF);
    TzAttribute& lines = Motor("Lines/Revolution", 0x37FFFF);
    // Both logs start before the gear box is touched and are cleared further down, so the counts
    // there cover the switching off alone.
    ReasonLog gear(&Scale("TzGearScale"));
    ReasonLog inverse(&Scale("TzInverseGearScale"));
    // The numerator is set before the gear box is on and takes effect with it. A ratio of 10
    // multiplies the shown speed, 3000 to 30000, and divides the shown lines, 2000 to 200.
    SetInternal(Motor("Gear Ratio Numerator"), 10);
    ASSERT_TRUE(dynamic_cast<TzBoolAttribute&>(Motor("Gear Box")).SetValue(true, TzValueOrigin::Given));
    EXPECT_EQ(Shown(speed, 3000).first, "30000");
    EXPECT_EQ(Shown(lines, 2000).first, "200");
    // Velocities read the lines as shown: 200 lines, 800 counts/s is 60 RPM.
    EXPECT_EQ(Shown(drive->Attr("Velocity Command"), 800).first, "60");

    gear.reasons.clear();
    inverse.reasons.clear();
    // Without the gear box both factors go back to one. The stored 3000 and 2000 were never
    // converted, so they show as they are.
    ASSERT_TRUE(dynamic_cast<TzBoolAttribute&>(Motor("Gear Box")).SetValue(false, TzValueOrigin::Given));
    EXPECT_EQ(gear.Count(TzUpdate::ValueChanged), 1);
    EXPECT_EQ(inverse.Count(TzUpdate::ValueChanged), 1);
    EXPECT_EQ(speed.GetAsString(), "3000");
    EXPECT_EQ(lines.GetAsString(), "2000");
}

TEST_F(FennUnits, TheAnalogOutputFollowsItsSignal)
{
    TzAttribute& signal = drive->GetAnalogOut()->Attr("Signal");
    // Two attributes share the name "Scale"; the ids pick the 16-bit and the 32-bit one. One of
    // them is hidden, depending on the signal.
    TzAttribute& scale = *drive->GetAnalogOut()->Find("Scale", FennAnalogOut::kScale16Id);
    TzAttribute& wide = *drive->GetAnalogOut()->Find("Scale", FennAnalogOut::kScale32Id);
    TzScale& outScale = Scale("FennAnalogOutScale");
    ASSERT_TRUE(dynamic_cast<TzValAttribute&>(Motor("Maximum Speed", 0x38FFFF)).SetValue(3000, TzValueOrigin::Given));
    // Velocity gets two decimals and current one, so the precision of the output scale shows which
    // signal it follows.
    ASSERT_TRUE(drive->Attr("Velocity Precision").SetAsString("2", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Current Precision").SetAsString("1", TzValueOrigin::Given));

    Choose(signal, 22); // Velocity Feedback
    // Full scale 16383 stands for the maximum speed: 16383 / 3000 is 5.461, and a stored 16383
    // shows as 3000.00 again.
    EXPECT_NEAR(FactorOf(outScale), 16383.0 / 3000, 1e-9);
    EXPECT_EQ(scale.GetUnits(), "RPM/Volt");
    EXPECT_EQ(outScale.GetPrecision(), 2);
    EXPECT_EQ(Shown(scale, 16383).first, "3000.00");

    // Attached after the first signal, so each count is the result of the single change to Current
    // Command.
    ReasonLog units(drive->GetUnitObjects().UnitsOf("FennAnalogOutUnits"));
    ReasonLog scales(&outScale);
    Choose(signal, 16); // Current Command
    EXPECT_EQ(units.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_EQ(scales.Count(TzUpdate::ValueChanged), 1);
    EXPECT_EQ(scale.GetUnits(), "Amps/Volt");
    EXPECT_EQ(outScale.GetPrecision(), 1);
    // Drive size 1 (1920), motor 1000/128 A: the usable current is floor(1920 * 44118 / 65536).
    ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(1));
    // Written as a raw value, 1000 in steps of 1/128 A. The product in the comment above is 1292.5
    // and is cut to 1292; the factor 8191 * 128 / 1292 is about 811.5, and the tolerance of 1e-9
    // does not hold without that cut.
    SetInternal(Motor("Intermittent Current"), 1000);
    EXPECT_NEAR(FactorOf(outScale), 8191.0 * 128 / 1292, 1e-9);

    // Signal 0 has no quantity behind it: the scale answers its base factor and precision, and the
    // text is empty.
    Choose(signal, 0);
    EXPECT_DOUBLE_EQ(FactorOf(outScale), 1.0);
    EXPECT_EQ(outScale.GetPrecision(), 1);
    EXPECT_EQ(scale.GetUnits(), "");

    // A position signal is carried by the 32-bit scale, in counts or the user label.
    EXPECT_FALSE(scale.IsHidden());
    EXPECT_TRUE(wide.IsHidden());
    // Signal 7 is a position. The two attributes swap their visibility, so exactly one stays
    // visible.
    Choose(signal, 7);
    EXPECT_TRUE(scale.IsHidden());
    EXPECT_FALSE(wide.IsHidden());
    EXPECT_EQ(wide.GetUnits(), "Counts/Volt");
    Units(kUser);
    ASSERT_TRUE(drive->Attr("Position Label", 0x8FFFF).SetAsString("mm", TzValueOrigin::Given));
    EXPECT_EQ(wide.GetUnits(), "mm/Volt");
}

TEST_F(FennUnits, TheAnalogInputObjects)
{
    ASSERT_TRUE(dynamic_cast<TzValAttribute&>(Motor("Maximum Speed", 0x38FFFF)).SetValue(2000, TzValueOrigin::Given));
    // The factor is 1000 divided by the maximum speed in the shown units, 1000 / 2000 here.
    EXPECT_DOUBLE_EQ(FactorOf(Scale("FennAnalogVelocityScale")), 0.5);
    EXPECT_EQ(UnitsOf("FennAnalogVelocityUnits").GetUnits(), "RPM/Volt");
    EXPECT_EQ(UnitsOf("FennAnalogPositionUnits").GetUnits(), "Counts/Volt");
    EXPECT_EQ(Scale("FennAnalogPositionScale").GetPrecision(), 1);
    LinearMotor(1000000);
    // The linear motor has its own maximum speed under another id; the rotary 2000 set above no
    // longer counts. In English, 2.0 m/s are 78.74 in/s and the factor is about 12.7.
    ASSERT_TRUE(dynamic_cast<TzValAttribute&>(Motor("Maximum Speed", 0xE6FFFF)).SetValue(2.0, TzValueOrigin::Given));
    Units(kEnglish);
    EXPECT_NEAR(FactorOf(Scale("FennAnalogVelocityScale")), 1000 / (2.0 * 39.37), 1e-9);
    EXPECT_EQ(UnitsOf("FennAnalogVelocityUnits").GetUnits(), "in/s/Volt");
    // In User the text is the label with "/Volt" added, and the motor type has no say in it.
    Units(kUser);
    ASSERT_TRUE(drive->Attr("Velocity Label", 0xAFFFF).SetAsString("mm/s", TzValueOrigin::Given));
    EXPECT_EQ(UnitsOf("FennAnalogVelocityUnits").GetUnits(), "mm/s/Volt");
}

TEST_F(FennUnits, NoZeroOrUnknownDivisorBecomesAFactor)
{
    // Each breaks one scale: it answers 1.0 and false, and its attribute "Scaling Error".
    auto broken = [this](const char* name) {
        double factor = 0;
        const bool given = Scale(name).GetScaleFactor(factor);
        return !given && factor == 1.0;
    };
    SetInternal(Motor("Lines/Revolution", 0x37FFFF), 0);
    EXPECT_TRUE(broken("TzVelocityScale"));
    EXPECT_TRUE(broken("FennAccelScale"));
    EXPECT_EQ(drive->Attr("Velocity Command").GetAsString(), "Scaling Error");
    // Puts the lines back, so that the failures below come from their own divisor and not from
    // this one.
    SetInternal(Motor("Lines/Revolution", 0x37FFFF), 2000);

    // Zero is the lower of the two currents whatever the drive size, and the analog current scale
    // fails with the limit scale it is built on.
    SetInternal(Motor("Intermittent Current"), 0);
    EXPECT_TRUE(broken("TzCurrentLimitScale"));
    EXPECT_TRUE(broken("FennAnalogCurrentScale"));

    SetInternal(Motor("Maximum Speed", 0x38FFFF), 0);
    EXPECT_TRUE(broken("FennAnalogVelocityScale"));
    // Signal 22 is a velocity, so the output scale divides by the maximum speed that was just set
    // to 0.
    Choose(drive->GetAnalogOut()->Attr("Signal"), 22);
    EXPECT_TRUE(broken("FennAnalogOutScale"));

    // The ratio matters only while the gear box is on. A denominator of 0 must break both
    // directions, also the one where it would merely stand on top.
    ASSERT_TRUE(dynamic_cast<TzBoolAttribute&>(Motor("Gear Box")).SetValue(true, TzValueOrigin::Given));
    SetInternal(Motor("Gear Ratio Denominator"), 0);
    EXPECT_TRUE(broken("TzInverseGearScale"));
    EXPECT_TRUE(broken("TzGearScale"));
}

TEST(FennUnitObjects, BeforeObservingEachKindAnswersItsBase)
{
    TzMasterFactory factory;
    TzObject::SetFactory(&factory);
    {
        std::unique_ptr<TzDrive> drive(dynamic_cast<TzDrive*>(factory.CreateObject(TzDrive::kIndexingClassId)));
        drive->Init();
        // A second set on the same drive, separate from the one the drive owns. It has not
        // observed anything yet, so it must answer its base values even though the drive has real
        // ones.
        fenn::UnitObjects fresh(drive.get());
        // Base factors are given with success, unlike those of a zero divisor. Some bases are not
        // 1: currents keep 128, analog current 10 and analog velocity 1000.
        struct Case {
            const char* name;
            double factor;
            int precision;
        } cases[] = {{"TzVelocityScale", 1.0, 0},         {"TzPositionScale", 1.0, 0},
                     {"TzCurrentScale", 128.0, 1},        {"TzCurrentLimitScale", 1.0, 1},
                     {"FennAnalogCurrentScale", 10.0, 2}, {"FennAnalogVelocityScale", 1000.0, 1},
                     {"FennAnalogOutScale", 1.0, 1},      {"TzGearScale", 1.0, 0}};
        for (const Case& c : cases) {
            double factor = 0;
            EXPECT_TRUE(fresh.ScaleOf(c.name)->GetScaleFactor(factor)) << c.name;
            EXPECT_DOUBLE_EQ(factor, c.factor) << c.name;
            EXPECT_EQ(fresh.ScaleOf(c.name)->GetPrecision(), c.precision) << c.name;
        }
        EXPECT_EQ(fresh.UnitsOf("TzVelocityUnits")->GetUnits(), "");
        EXPECT_EQ(fresh.UnitsOf("FennAnalogOutUnits")->GetUnits(), "");
        // The suffix is added to an empty position text, while the analog output has no signal and
        // gives nothing at all.
        EXPECT_EQ(fresh.UnitsOf("FennAnalogPositionUnits")->GetUnits(), "/Volt");

        // Observing makes them follow; a source that goes detaches them.
        fresh.ObserveAttributes();
        EXPECT_EQ(fresh.UnitsOf("TzVelocityUnits")->GetUnits(), "RPM");
        ReasonLog log(fresh.UnitsOf("TzVelocityUnits"));
        ASSERT_TRUE(legacy::SelectValue(&drive->Attr("Displayed Units"), kEnglish));
        EXPECT_EQ(log.Count(TzUpdate::UnitsChanged), 1);
        // The drive goes before the set that watches it. The objects must drop their sources on
        // the notice, so the next read gives the empty base text and does not touch a deleted
        // attribute.
        drive.reset();
        EXPECT_EQ(fresh.UnitsOf("TzVelocityUnits")->GetUnits(), "");
    }
    // Cleared after the inner block, when the drive and the set are gone, and before the local
    // factory ends.
    TzObject::SetFactory(nullptr);
}

}  // namespace
}  // namespace fenn_unit_objects_test
