// The rules of the scale and units objects: what a drive value shows as, with which unit
// text and decimals, for each family row, and how the gear ratio text is checked.

#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/UnitObjectSet.h"
#include "drives/units/UnitRules.h"
#include "drives/units/VexaADUnitObjects.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace unit_rules_test {
namespace {

using namespace tztest;
using namespace vexaa_units;

// Data values of "Displayed Units" as the attribute stores them. The enums are unscoped, so they
// pass as int to SetValue and into the case tables.
enum Units { Metric = 0, English = 1, User = 2 };
// The stored motor types. Induction has neither a rotary nor a linear rule: factors fall back to 1
// and texts are empty.
enum Motor { Rotary = 0, Linear = 1, Induction = 2 };

// A whole VexaA drive with short ways to set units and motor type and to read what an attribute
// shows. The table tests build a new one for each row, so user factors and labels don't carry
// over. The factory scope is declared first because the drive is made through it.
struct VexaATree {
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive{factory.Make()};

    void Set(int units, int motor)
    {
        ASSERT_TRUE(static_cast<TzIndexSelection&>(drive->Attr("Displayed Units")).SetValue(units, TzValueOrigin::Given));
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(motor, TzValueOrigin::Given));
    }
    // The text of a drive attribute holding that internal value, with its unit text.
    std::pair<std::string, std::string> Shown(const char* name, std::uint32_t internal)
    {
        // The cast is not checked, so the name must belong to an unsigned attribute. The internal
        // value is written directly, and the text then comes back through the scale, with the unit
        // text beside it, or an empty one when the attribute has no units object.
        auto& attribute = static_cast<TzUlongAttribute&>(drive->Attr(name));
        EXPECT_TRUE(attribute.SetInternalValue(internal));
        return {attribute.GetAsString(), attribute.GetUnitsObject() ? attribute.GetUnitsObject()->GetUnits() : ""};
    }
    // Enters the factor as text, the way a user value comes in, so its limits and format apply.
    void UserFactor(const char* name, const char* value) { ASSERT_TRUE(drive->Attr(name).SetAsString(value, TzValueOrigin::Given)); }
};

double FactorOf(TzScale& scale)
{
    // Starts at 0 and expects success. Scales that should fail are asked directly, since this
    // helper would report them.
    double factor = 0;
    EXPECT_TRUE(scale.GetScaleFactor(factor));
    return factor;
}

TEST(UnitRulesTest, VelocitiesShowInTheChosenUnits)
{
    // One stored value, 1500, in each state. Linear divides by 1000 to 1.500 m/s; English
    // multiplies that by 39.37 to 59.055 in/s but leaves a rotary motor in RPM. The user factor
    // divides directly, 1500 / 2.5 = 600.00, on either motor, and the user text is the label, so
    // it reads RPM even for a linear one.
    struct Case {
        int units;
        int motor;
        const char* userFactor;
        std::uint32_t internal;
        const char* shown;
        const char* unitText;
    };
    const Case cases[] = {
        {Metric, Rotary, nullptr, 1500, "1500", "RPM"},
        {Metric, Linear, nullptr, 1500, "1.500", "m/s"},
        {English, Linear, nullptr, 1500, "59.055", "in/s"},
        {English, Rotary, nullptr, 1500, "1500", "RPM"},
        {User, Rotary, "2.5", 1500, "600.00", "RPM"},
        {User, Linear, "2.5", 1500, "600.00", "RPM"},
        {Metric, Induction, nullptr, 1500, "1500", ""},
    };
    for (const Case& c : cases) {
        VexaATree tree;
        tree.Set(c.units, c.motor);
        // A null factor leaves the drive's own default in place.
        if (c.userFactor)
            tree.UserFactor("Velocity Scaling Data", c.userFactor);
        const auto [shown, text] = tree.Shown("Manual Velocity Limit", c.internal);
        EXPECT_EQ(shown, c.shown) << c.units << "/" << c.motor;
        EXPECT_EQ(text, c.unitText) << c.units << "/" << c.motor;
    }
}

TEST(UnitRulesTest, HundredthsAndAnalogVelocityScales)
{
    VexaAFactoryScope factory;
    // Made by hand here, so that the version is already set when Init builds the drive.
    auto drive = std::make_unique<VexaADrive>();
    drive->SetVersion(517);
    drive->Init();
    auto& zeroClamp = static_cast<TzUlongAttribute&>(drive->Attr("Zero Clamp"));
    // Hundredths: 150 is 1.50 RPM. After the change to linear the same 150 is divided by 100 and
    // by 1000, with five decimals, 0.00150 m/s.
    ASSERT_TRUE(zeroClamp.SetInternalValue(150));
    EXPECT_EQ(zeroClamp.GetAsString(), "1.50");
    EXPECT_EQ(zeroClamp.GetUnitsObject()->GetUnits(), "RPM");
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(Linear, TzValueOrigin::Given));
    EXPECT_EQ(zeroClamp.GetAsString(), "0.00150");
    EXPECT_EQ(zeroClamp.GetUnitsObject()->GetUnits(), "m/s");

    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(Rotary, TzValueOrigin::Given));
    TzScale& analog = *drive->GetAnalogVelocityScale();
    // The analog scale divides by 10 on a rotary motor, 500 to 50.0, with one decimal.
    double value = 500;
    ASSERT_TRUE(analog.ScaleValue(value));
    EXPECT_DOUBLE_EQ(value, 50.0);
    EXPECT_EQ(analog.GetPrecision(), 1);
    EXPECT_EQ(drive->GetAnalogVelocityUnits()->GetUnits(), "RPM/Volt");

    // A scope channel divides its samples by the same factor.
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(Linear, TzValueOrigin::Given));
    // A negative sample is included because channel data is signed: -250 must become -0.25. The
    // comparison is in float precision.
    const std::int32_t raw[] = {1500, -250};
    double samples[2] = {};
    drive->GetVelocityScale()->ScaleChannelData(raw, 2, samples);
    EXPECT_FLOAT_EQ(samples[0], 1.5f);
    EXPECT_FLOAT_EQ(samples[1], -0.25f);

    // Induction is a valid state and not an error: the factor 1 is given with success, only the
    // texts are empty.
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(Induction, TzValueOrigin::Given));
    EXPECT_DOUBLE_EQ(FactorOf(*drive->GetVelocityScale()), 1.0);
    EXPECT_EQ(drive->GetVelocityUnits()->GetUnits(), "");
    EXPECT_EQ(drive->GetVelocityUserUnits()->GetUnits(), "");
}

TEST(UnitRulesTest, AccelerationsFollowUnitsAndMotorType)
{
    // Linear divides 41667 by 1000 and rotary by 100, and English changes the linear rows only.
    // The English value is 41.667 / 0.0254 = 1640.433; the rounded 39.37 used for velocities would
    // end in .430. The user text names the drive's own unit per user unit, so it follows the motor
    // type and stays metric in English.
    struct Case {
        int units;
        int motor;
        const char* shown;
        const char* unitText;
        const char* userText;
    };
    const Case cases[] = {
        {Metric, Linear, "41.667", "m/s^2", "m/s^2 per User Units"},
        {English, Linear, "1640.433", "in/s^2", "m/s^2 per User Units"},
        {Metric, Rotary, "416.67", "Revs/s^2", "Revs/s^2 per User Units"},
        {English, Rotary, "416.67", "Revs/s^2", "Revs/s^2 per User Units"},
    };
    for (const Case& c : cases) {
        VexaATree tree;
        tree.Set(c.units, c.motor);
        const auto [shown, text] = tree.Shown("Acceleration", 41667);
        EXPECT_EQ(shown, c.shown) << c.units << "/" << c.motor;
        EXPECT_EQ(text, c.unitText);
        EXPECT_EQ(tree.drive->GetAccelUserUnits()->GetUnits(), c.userText);
    }

    VexaATree user;
    user.Set(User, Linear);
    user.UserFactor("Acceleration Scaling Data", "2.5");
    // The user factor works the other way round than for velocities: 1000 / 2.5 = 400, so 50000
    // shows as 125.000.
    EXPECT_DOUBLE_EQ(FactorOf(*user.drive->GetAccelScale()), 400.0);
    EXPECT_EQ(user.Shown("Acceleration", 50000).first, "125.000");
    // Rotary starts from 100 instead of 1000: 100 / 0.5 = 200, and 50000 shows as 250.00 with two
    // decimals.
    ASSERT_TRUE(user.drive->GetMotor()->GetMotorType().SetValue(Rotary, TzValueOrigin::Given));
    user.UserFactor("Acceleration Scaling Data", "0.5");
    EXPECT_EQ(user.Shown("Acceleration", 50000).first, "250.00");
}

TEST(UnitRulesTest, PositionsChangeOnlyInUserUnits)
{
    VexaATree tree;
    tree.Set(Metric, Rotary);
    // Factor and label are entered while Metric is active; they are kept but must not show until
    // User is chosen.
    tree.UserFactor("Position Scaling Data", "10.0");
    ASSERT_TRUE(tree.drive->Attr("Position Scaling Label").SetAsString("mm", TzValueOrigin::Given));
    EXPECT_EQ(tree.Shown("In Position Size", 12345), (std::pair<std::string, std::string>{"12345", "Counts"}));

    tree.Set(User, Rotary);
    EXPECT_EQ(tree.Shown("In Position Size", 12345), (std::pair<std::string, std::string>{"1234.50", "mm"}));
    auto& size = static_cast<TzUlongAttribute&>(tree.drive->Attr("In Position Size"));
    // The way back from text to drive value: 2.5 mm times the factor 10 is stored as 25.
    ASSERT_TRUE(size.SetAsString("2.5", TzValueOrigin::Given));
    EXPECT_EQ(size.GetInternalValue(), 25u);

    // Leaving User brings back plain counts although factor and label are still set.
    tree.Set(English, Rotary);
    EXPECT_EQ(tree.Shown("In Position Size", 12345), (std::pair<std::string, std::string>{"12345", "Counts"}));
}

TEST(UnitRulesTest, AZeroUserFactorIsRefused)
{
    MessageRecorder boxes;
    VexaATree tree;
    TzAttribute& data = tree.drive->Attr("Position Scaling Data");
    // Kept to show that a refused entry leaves the value untouched.
    const std::string before = data.GetAsString();
    EXPECT_FALSE(data.Validate("0"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind with position 0 tests the start of the text only, so the limit that follows in the
    // message may change.
    EXPECT_EQ(boxes.Texts()[0].rfind("Position Scaling Data: Value cannot be less than", 0), 0u)
        << boxes.Texts()[0];
    EXPECT_EQ(data.GetAsString(), before);
}

TEST(UnitRulesTest, MeterCurrentFrictionAndInPositionObjects)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADDrive> drive(factory.Make<VexaADDrive>());
    TzMotorValues& motor = *drive->GetMotor();
    motor.GetEncoderLines().SetValue(2048, TzValueOrigin::Given);
    // 2048 lines make 8192 counts, divided by 1000 the factor 8.192.
    EXPECT_NEAR(FactorOf(*drive->GetPositionMeterScale()), 8.192, 1e-12);
    EXPECT_EQ(drive->GetPositionMeterScale()->GetPrecision(), 3);

    motor.GetContinuousCurrent().SetValue(2.0, TzValueOrigin::Given);
    // At a continuous current of 2.0 the scale divides by 20, so 1500 becomes 75.0.
    double current = 1500;
    ASSERT_TRUE(drive->GetCurrentScale()->ScaleValue(current));
    EXPECT_DOUBLE_EQ(current, 75.0);
    EXPECT_EQ(drive->GetCurrentScale()->GetPrecision(), 3);

    EXPECT_EQ(drive->GetViscousFrictionCoefficientUnits()->GetUnits(), "mNms/rad");
    EXPECT_EQ(drive->GetTuningInPositionSizeUnits()->GetUnits(), "uRev");
    // The change must reach objects that already exist: the same two units objects are asked again
    // and give the linear texts.
    ASSERT_TRUE(motor.GetMotorType().SetValue(Linear, TzValueOrigin::Given));
    EXPECT_EQ(drive->GetViscousFrictionCoefficientUnits()->GetUnits(), "Ns/m");
    EXPECT_EQ(drive->GetTuningInPositionSizeUnits()->GetUnits(), "um");
    ASSERT_TRUE(motor.GetMotorType().SetValue(Induction, TzValueOrigin::Given));
    EXPECT_EQ(drive->GetTuningInPositionSizeUnits()->GetUnits(), "");
}

// A failed call still writes 1.0, so a caller that goes on without looking at the result does not
// divide by zero.
TEST(UnitRulesTest, ZeroDivisorsGiveTheBaseFactorAndAScalingError)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    double factor = 0;
    // A motor with neither continuous current nor encoder lines.
    drive->GetMotor()->GetContinuousCurrent().SetValue(0, TzValueOrigin::Given);
    drive->GetMotor()->GetEncoderLines().SetValue(0, TzValueOrigin::Given);
    EXPECT_FALSE(drive->GetCurrentScale()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 1.0);
    EXPECT_FALSE(drive->GetPositionMeterScale()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 1.0);
}

// A small drive tree for the serial families' rules: the drive's units and scaling
// attributes and the motor values the rules read, found by name.
struct SerialTree : TzObject {
    // GetDevice can be used in these initialisers because the TzObject base is built before the
    // members.
    TzIndexSelection units{GetDevice()};
    TzIndexSelection motorType{GetDevice()};
    TzFloatAttribute velocityScale{GetDevice()};
    TzFloatAttribute accelScale{GetDevice()};
    TzStringAttribute velocityLabel{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzDoubleAttribute maxLinear{GetDevice()};
    TzDoubleAttribute maxRotary{GetDevice()};
    TzDoubleAttribute current{GetDevice()};

    SerialTree()
    {
        auto* unitOptions = new TzLongOptions(this, 1);
        unitOptions->Add(0, "Metric");
        unitOptions->Add(1, "English");
        unitOptions->Add(2, "User");
        units.SetOptions(unitOptions);
        units.SetValue(0, TzValueOrigin::Given);
        // Rotary and Linear are the only choices here, so tests on this tree cannot set Induction.
        auto* types = new TzLongOptions(this, 1);
        types->Add(0, "Rotary");
        types->Add(1, "Linear");
        motorType.SetOptions(types);
        motorType.SetValue(0, TzValueOrigin::Given);
        // User factors start at 1, so they change nothing until a test sets them.
        velocityScale.SetValue(1.0f, TzValueOrigin::Given);
        accelScale.SetValue(1.0f, TzValueOrigin::Given);
        velocityLabel.SetValue("RPM", TzValueOrigin::Given);
        // The list type is written out because the addresses have different types and must all be
        // taken as TzAttribute pointers.
        for (TzAttribute* a : std::initializer_list<TzAttribute*>{&units, &motorType, &velocityScale, &accelScale,
                                                                 &velocityLabel, &maxLinear, &maxRotary, &current})
            a->SetObject(this);
    }
    // Stands in for the lookup of a drive. An unknown name gives null, so a rule that asks for an
    // attribute the tree lacks finds no source.
    TzAttribute* Find(const char* name)
    {
        // The keys are std::string, so names are compared by their characters and not by the
        // address of the literal.
        const std::map<std::string, TzAttribute*> byName = {
            {"Displayed Units", &units},   {kMotorType, &motorType},           {"Velocity Scale", &velocityScale},
            {"Velocity Label", &velocityLabel}, {"Acceleration Scale", &accelScale}, {kMaxLinearSpeed, &maxLinear},
            {kMaxRotarySpeed, &maxRotary}, {kContinuousCurrent, &current}};
        const auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    }
};

// Joins a rule scale to the small tree. The lookup keeps a reference to the tree, so the tree must
// be declared before the scale and outlive it. The scale reads nothing from the tree until
// ObserveSources is called.
struct TreeScale : RuleScale {
    TreeScale(SerialTree& tree, const FamilyUnits& family, Quantity quantity)
        : RuleScale(&tree, [&tree](const char* name) { return tree.Find(name); }, family, quantity)
    {
    }
};

TEST(UnitRulesTest, SerialFamilyRows)
{
    SerialTree tree;
    TreeScale velocity(tree, kSoltUnits, Quantity::Velocity);
    TreeScale accel(tree, kSoltUnits, Quantity::Accel);
    TreeScale current(tree, kSoltUnits, Quantity::Current);
    for (RuleScale* scale : {static_cast<RuleScale*>(&velocity), static_cast<RuleScale*>(&accel),
                             static_cast<RuleScale*>(&current)})
        scale->ObserveSources();

    // English linear velocities use 0.03937 in/s per mm/s.
    tree.motorType.SetValue(Linear, TzValueOrigin::Given);
    tree.units.SetValue(English, TzValueOrigin::Given);
    double value = 1000;
    ASSERT_TRUE(velocity.ScaleValue(value));
    EXPECT_NEAR(value, 39.37, 1e-9);
    // User units on a linear motor count per m/s.
    tree.units.SetValue(User, TzValueOrigin::Given);
    tree.velocityScale.SetValue(2.5f, TzValueOrigin::Given);
    // Internal velocities are in mm/s and the user factor counts per m/s, so it is multiplied by
    // 1000: 2.5 gives 2500. 2.5 is exact in float, which the exact comparison needs.
    EXPECT_DOUBLE_EQ(FactorOf(velocity), 2500.0);

    // Accelerations relative to the maximum speed.
    tree.maxLinear.SetValue(2.0, TzValueOrigin::Given);
    tree.units.SetValue(Metric, TzValueOrigin::Given);
    // The reciprocal of the maximum speed, 1 / 2.0. In English it is multiplied by 0.0254 to
    // 0.0127.
    EXPECT_DOUBLE_EQ(FactorOf(accel), 0.5);
    tree.units.SetValue(English, TzValueOrigin::Given);
    EXPECT_DOUBLE_EQ(FactorOf(accel), 0.0127);
    tree.maxLinear.SetValue(0.0, TzValueOrigin::Given);
    double factor = 0;
    EXPECT_FALSE(accel.GetScaleFactor(factor)) << "a maximum speed of 0 is no factor";
    EXPECT_DOUBLE_EQ(factor, 1.0);
    // A rotary motor reads the other speed, so the linear 0 above no longer matters: 60 / 3000 =
    // 0.02, with the units still in English.
    tree.motorType.SetValue(Rotary, TzValueOrigin::Given);
    tree.maxRotary.SetValue(3000.0, TzValueOrigin::Given);
    EXPECT_DOUBLE_EQ(FactorOf(accel), 0.02);

    // Currents in tenths of a percent of the continuous current, shown in amperes.
    tree.current.SetValue(4.0, TzValueOrigin::Given);
    // 500 tenths of a percent are half of 4.0 A, so the factor is 1000 / 4 = 250 and the result
    // 2.0.
    value = 500;
    ASSERT_TRUE(current.ScaleValue(value));
    EXPECT_DOUBLE_EQ(value, 2.0);
    EXPECT_EQ(current.GetPrecision(), 2);
    tree.current.SetValue(0.0, TzValueOrigin::Given);
    EXPECT_FALSE(current.GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 1.0);
}

TEST(UnitRulesTest, ThePramoRowIsTheSoltRowWithCurrentsInMilliamps)
{
    SerialTree tree;
    // None of the sources may be 0, since the helper expects every factor in the loop to be given.
    tree.maxLinear.SetValue(2.0, TzValueOrigin::Given);
    tree.maxRotary.SetValue(3000.0, TzValueOrigin::Given);
    tree.velocityScale.SetValue(2.5f, TzValueOrigin::Given);
    tree.accelScale.SetValue(4.0f, TzValueOrigin::Given);
    tree.current.SetValue(4.0, TzValueOrigin::Given);
    std::vector<std::unique_ptr<TreeScale>> solt;
    std::vector<std::unique_ptr<TreeScale>> pramo;
    // Both vectors are filled in the same order, so one index means the same quantity in each.
    for (Quantity quantity : {Quantity::Velocity, Quantity::Accel, Quantity::AnalogVelocity}) {
        solt.push_back(std::make_unique<TreeScale>(tree, kSoltUnits, quantity));
        pramo.push_back(std::make_unique<TreeScale>(tree, kPramoUnits, quantity));
    }
    TreeScale current(tree, kPramoUnits, Quantity::Current);
    for (auto* scales : {&solt, &pramo})
        for (auto& scale : *scales)
            scale->ObserveSources();
    current.ObserveSources();

    // Velocities, accelerations and analog velocities convert and round alike in every state.
    for (int motor : {Rotary, Linear})
        for (int units : {Metric, English, User}) {
            // Names the motor and units in a failure message, since the index alone doesn't tell
            // the state.
            SCOPED_TRACE(::testing::Message() << "motor " << motor << ", units " << units);
            tree.motorType.SetValue(motor, TzValueOrigin::Given);
            tree.units.SetValue(units, TzValueOrigin::Given);
            for (std::size_t i = 0; i < solt.size(); ++i) {
                EXPECT_DOUBLE_EQ(FactorOf(*pramo[i]), FactorOf(*solt[i])) << i;
                EXPECT_EQ(pramo[i]->GetPrecision(), solt[i]->GetPrecision()) << i;
            }
        }

    // Currents travel in milliamps: shown in amperes with three decimals, whatever the
    // motor's continuous current (even none).
    double value = 1500;
    ASSERT_TRUE(current.ScaleValue(value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_EQ(current.GetPrecision(), 3);
    tree.current.SetValue(0.0, TzValueOrigin::Given);
    // A Solt scale fails at a current of 0. The Pramo row divides by a fixed 1000 and must not
    // look at the motor's current.
    EXPECT_DOUBLE_EQ(FactorOf(current), 1000.0);
}

TEST(UnitRulesTest, OneChangeOfUnitsNotifiesOncePerObject)
{
    VexaATree tree;
    // Linear, because a rotary motor shows the same texts in Metric and English.
    tree.Set(Metric, Linear);
    // Attached after Set, so the logs hold only what the one change below sends.
    ReasonLog velocityScale(tree.drive->GetVelocityScale());
    ReasonLog velocityUnits(tree.drive->GetVelocityUnits());
    ReasonLog accelUnits(tree.drive->GetAccelUnits());
    ReasonLog limit(&tree.drive->Attr("Manual Velocity Limit"));

    ASSERT_TRUE(static_cast<TzIndexSelection&>(tree.drive->Attr("Displayed Units")).SetValue(English, TzValueOrigin::Given));
    // The whole list is compared and not a count, so a repeated notice or one of another kind
    // fails too.
    EXPECT_EQ(velocityScale.reasons, std::vector<int>{TzUpdate::ValueChanged});
    EXPECT_EQ(velocityUnits.reasons, std::vector<int>{TzUpdate::UnitsChanged});
    EXPECT_EQ(accelUnits.reasons, std::vector<int>{TzUpdate::UnitsChanged});
    // The row learns of the new units once and redraws its value once, the scale change
    // telling it just before.
    std::vector<int> sorted = limit.reasons;
    // The place of the units notice among the three is left open, so the list is sorted for the
    // comparison. The expected reasons therefore stand in the ascending order of their constants.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{TzUpdate::ValueChanged, TzUpdate::ScaleChanged, TzUpdate::UnitsChanged}));
    const auto scale = std::find(limit.reasons.begin(), limit.reasons.end(), TzUpdate::ScaleChanged);
    ASSERT_NE(scale + 1, limit.reasons.end());
    // This order is fixed: the value notice must come directly after the scale notice, so that the
    // redraw already uses the new scale.
    EXPECT_EQ(*(scale + 1), TzUpdate::ValueChanged);
}

TEST(UnitRulesTest, ALostSourceDetachesTheObject)
{
    VexaATree tree;
    tree.Set(Metric, Linear);
    ASSERT_EQ(tree.drive->GetVelocityUnits()->GetUnits(), "m/s");
    // Sends the notice of destruction without deleting the attribute, which is enough to make the
    // observers let go of it.
    tree.drive->GetMotor()->GetMotorType().UpdateAllObservers(TzUpdate::Destroying);
    EXPECT_EQ(tree.drive->GetVelocityUnits()->GetUnits(), "");
    // Unlike a zero divisor, a detached scale answers 1.0 with success; IsReady tells the two
    // states apart.
    EXPECT_DOUBLE_EQ(FactorOf(*tree.drive->GetVelocityScale()), 1.0);
    EXPECT_FALSE(tree.drive->GetVelocityScale()->IsReady());
}

TEST(UnitRulesTest, TheGearRatioIsCheckedAndWrittenAsTwoCounts)
{
    // The counts start at 1:1, so a refused entry must show 1:1 again. An empty box list on a
    // refused row means the format was fine and a count was not, as with -2:3.
    struct Case {
        const char* entered;
        bool accepted;
        std::uint32_t master;
        std::uint32_t follower;
        const char* text;
        std::vector<std::string> boxes;
    };
    // Leading zeros are dropped, 0010 becomes 10. A fraction, a blank before the colon, a third
    // part and an empty first part are refused as a format.
    const Case cases[] = {
        {"0010:3", true, 10, 3, "10:3", {}},
        {"10:3.5", false, 1, 1, "1:1", {"1st Gear Ratio: Invalid Ratio Format"}},
        {"3 :4", false, 1, 1, "1:1", {"1st Gear Ratio: Invalid Ratio Format"}},
        {"3:4:5", false, 1, 1, "1:1", {"1st Gear Ratio: Invalid Ratio Format"}},
        {":4", false, 1, 1, "1:1", {"1st Gear Ratio: Invalid Ratio Format"}},
        {"-2:3", false, 1, 1, "1:1", {}},
    };
    for (const Case& c : cases) {
        MessageRecorder boxes;
        VexaNDrive drive;
        drive.Init();
        auto& master = static_cast<TzUlongAttribute&>(drive.Attr("1st Gear Ratio, Master Counts"));
        auto& follower = static_cast<TzUlongAttribute&>(drive.Attr("1st Gear Ratio, Follower Counts"));
        TzAttribute& ratio = drive.Attr("1st Gear Ratio");
        // Validate does more than check: on success it has already written both counts, which the
        // next lines read without any further set.
        EXPECT_EQ(ratio.Validate(c.entered), c.accepted) << c.entered;
        EXPECT_EQ(master.GetInternalValue(), c.master) << c.entered;
        EXPECT_EQ(follower.GetInternalValue(), c.follower) << c.entered;
        EXPECT_EQ(ratio.GetAsString(), c.text) << c.entered;
        if (!c.boxes.empty())
            EXPECT_EQ(boxes.Texts(), c.boxes) << c.entered;
        else if (!c.accepted) {
            // The count's own message, then the request to enter it again.
            ASSERT_EQ(boxes.Texts().size(), 2u) << c.entered;
            // Only the closing request is compared; the count's own message comes first.
            EXPECT_EQ(boxes.Texts()[1], "1st Gear Ratio: Please re-enter.");
        }
    }
}

TEST(UnitRulesTest, AFollowerCountBelowItsMinimumIsRefused)
{
    MessageRecorder boxes;
    VexaNDrive drive;
    drive.Init();
    auto& follower = static_cast<TzUlongAttribute&>(drive.Attr("1st Gear Ratio, Follower Counts"));
    TzAttribute& ratio = drive.Attr("1st Gear Ratio");
    // The entry 3:0 is a test of the minimum only if 0 lies below it, so this is asserted first.
    ASSERT_GE(follower.GetMin(), 1.0);
    EXPECT_FALSE(ratio.Validate("3:0"));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0].rfind("1st Gear Ratio, Follower Counts: Value", 0), 0u) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Texts()[1], "1st Gear Ratio: Please re-enter.");
    // The master count 3 was valid by itself but must not stay behind when the follower is
    // refused, otherwise the text would read 3:1.
    EXPECT_EQ(ratio.GetAsString(), "1:1");
}

TEST(UnitRulesTest, TheNetworkAndLinearDrivesHandTheirRowsOut)
{
    VexaAFactoryScope factory;
    VexaNDrive drive;
    drive.Init();
    vexaa_units::UnitObjectSet& objects = drive.GetUnitObjects();
    auto& limit = static_cast<TzUlongAttribute&>(drive.Attr("Manual Velocity Limit"));
    // The attribute must use the very object of the set, so that a later change of motor or units
    // reaches it.
    EXPECT_EQ(limit.GetScaleObject(), objects.ScaleOf("VelocityScale"));
    // This one stored value is kept to the end of the velocity checks: 1500 RPM, 1.500 m/s, 59.055
    // in/s and, divided by the user factor 2.5, 600.00.
    ASSERT_TRUE(limit.SetInternalValue(1500));
    EXPECT_EQ(limit.GetAsString(), "1500");
    EXPECT_EQ(limit.GetUnits(), "RPM");
    ASSERT_TRUE(drive.GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(limit.GetAsString(), "1.500");
    EXPECT_EQ(limit.GetUnits(), "m/s");
    ASSERT_TRUE(drive.Attr("Displayed Units").SetAsString("English", TzValueOrigin::Given));
    EXPECT_EQ(limit.GetAsString(), "59.055");
    EXPECT_EQ(limit.GetUnits(), "in/s");
    ASSERT_TRUE(drive.Attr("Displayed Units").SetAsString("User", TzValueOrigin::Given));
    ASSERT_TRUE(drive.Attr("Velocity Scaling Data").SetAsString("2.5", TzValueOrigin::Given));
    EXPECT_EQ(limit.GetAsString(), "600.00");

    drive.GetMotor()->GetContinuousCurrent().SetValue(2.0, TzValueOrigin::Given);
    double current = 1500;
    ASSERT_TRUE(objects.ScaleOf("CurrentScale")->ScaleValue(current));
    EXPECT_DOUBLE_EQ(current, 75.0);
    // A kind the family lacks gives null, so callers must test the pointer before use.
    EXPECT_EQ(objects.ScaleOf("VelocityScale100"), nullptr) << "VexaN keeps no hundredths";
    EXPECT_EQ(objects.UnitsOf("TuningInPositionSizeUnits"), nullptr);
    EXPECT_NE(objects.UnitsOf("ViscousFrictionCoefficientUnits"), nullptr);
}

TEST(UnitRulesTest, DeletingANetworkDriveTellsTheObservers)
{
    VexaAFactoryScope factory;
    auto drive = std::make_unique<VexaNDrive>();
    drive->Init();
    // The logs live longer than the objects they watch. The Destroying notice clears their
    // subject, so their destructors do not reach into the deleted drive.
    ReasonLog scale(drive->GetUnitObjects().ScaleOf("VelocityScale"));
    ReasonLog units(drive->GetUnitObjects().UnitsOf("AccelUnits"));
    drive.reset();
    EXPECT_EQ(scale.Count(TzUpdate::Destroying), 1);
    EXPECT_EQ(units.Count(TzUpdate::Destroying), 1);
}

TEST(UnitRulesTest, EachNetworkFamilyHasItsRows)
{
    // The family word picks the rows; the flags tell which optional objects it brings: hundredths
    // scale, friction units, in-position units and the two analog output units.
    struct Case {
        const char* word;
        bool hundredths;
        bool friction;
        bool inPosition;
        bool analogOutputs;
    };
    const Case cases[] = {
        {"VexaN", false, true, false, false},  {"VexaNV", false, true, false, false},
        {"VexaNB", true, true, false, false},  {"VexaND", false, true, true, true},
        {"Ostrel", false, true, true, true},   {"Quen", false, true, true, true},
        {"Travex", false, false, false, false},
    };
    for (const Case& c : cases) {
        TzObject owner;
        // The lookup finds nothing, so the result depends on the word alone, and the set must be
        // buildable without a single source attribute.
        vexaa_units::UnitObjectSet set(&owner, [](const char*) -> TzAttribute* { return nullptr; }, c.word);
        EXPECT_EQ(set.ScaleOf("VelocityScale100") != nullptr, c.hundredths) << c.word;
        EXPECT_EQ(set.UnitsOf("ViscousFrictionCoefficientUnits") != nullptr, c.friction) << c.word;
        EXPECT_EQ(set.UnitsOf("TuningInPositionSizeUnits") != nullptr, c.inPosition) << c.word;
        for (const char* kind : {"AnalogOut1Units", "AnalogOut2Units"}) {
            EXPECT_EQ(set.UnitsOf(kind) != nullptr, c.analogOutputs) << c.word << " " << kind;
            // The pages hold no signal list yet: no signal is found, the text is empty.
            if (TzUnits* units = set.UnitsOf(kind)) {
                EXPECT_EQ(units->GetUnits(), "") << c.word;
            }
        }
        // These four scales are common to the families in the table, Travex included, which has
        // none of the optional ones.
        for (const char* kind : {"VelocityScale", "PositionScale", "AccelScale", "CurrentScale"})
            EXPECT_NE(set.ScaleOf(kind), nullptr) << c.word << " " << kind;
    }
    TzObject owner;
    // A word this set has no rows for gives an empty set and not an error, here even with an empty
    // lookup.
    EXPECT_EQ(vexaa_units::UnitObjectSet(&owner, {}, "Fenn").Count(), 0u);
}

}  // namespace
}  // namespace unit_rules_test
