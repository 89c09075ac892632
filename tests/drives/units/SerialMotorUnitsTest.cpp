// The Solt drive's unit objects read its motor page: the motor type for the velocity and
// acceleration texts, the maximum speed for the accelerations, the continuous current for
// the currents. A stored Solt, Brenn or Pramo drive reads those motor values at its attach.

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SoltMotor.h"
#include "framework/model/DBStorage.h"
#include "drives/units/SoltUnitObjects.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace serial_motor_units_test {
namespace {

using namespace tztest;

struct SoltMotorUnits : ::testing::Test {
    VexaAFactoryScope factory;
    SoltDrive drive;
    SoltMotorUnits() { drive.Init(); }

    void Set(int units, const char* motor)
    {
        ASSERT_TRUE(static_cast<TzIndexSelection&>(drive.Attr("Displayed Units")).SetValue(units, TzValueOrigin::Given));
        ASSERT_TRUE(drive.GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
    }
    static double FactorOf(TzScale& scale, bool expected = true)
    {
        double factor = 0;
        EXPECT_EQ(scale.GetScaleFactor(factor), expected);
        return factor;
    }
};

TEST_F(SoltMotorUnits, TheMotorPageHoldsTheValuesTheUnitsFollow)
{
    SoltMotor& motor = *drive.GetMotor();
    EXPECT_EQ(motor.GetMotorType().GetAsString(), "Rotary");
    EXPECT_EQ(motor.GetMaxRotarySpeed().GetAsString(), "5000");
    EXPECT_EQ(motor.GetMaxLinearSpeed().GetAsString(), "2.00");
    EXPECT_TRUE(motor.GetMaxLinearSpeed().IsHidden());
    EXPECT_EQ(motor.GetContinuousCurrent().GetAsString(), "2.41");
    EXPECT_EQ(motor.GetContinuousCurrent().GetUnits(), "Amps");
}

TEST_F(SoltMotorUnits, VelocityAndAccelerationTextsReadTheMotorType)
{
    struct Case {
        int units;
        const char* motor;
        const char* velocity;
        const char* accel;
    } cases[] = {
        {0, "Rotary", "RPM", "Revs/s^2"}, {0, "Linear", "m/s", "m/s^2"},
        {1, "Linear", "in/s", "in/s^2"},  {0, "Induction", "", ""},
    };
    for (const Case& c : cases) {
        Set(c.units, c.motor);
        EXPECT_EQ(drive.Attr("Speed Window").GetUnits(), c.velocity) << c.units << " " << c.motor;
        EXPECT_EQ(drive.GetAccelUnits()->GetUnits(), c.accel) << c.units << " " << c.motor;
    }
    // English linear: 1000 internal units are 39.370 in/s.
    Set(1, "Linear");
    auto& window = static_cast<TzUlongAttribute&>(drive.Attr("Speed Window"));
    ASSERT_TRUE(window.SetInternalValue(1000));
    EXPECT_EQ(window.GetAsString(), "39.370");

    // A change of motor type tells the velocity units.
    ReasonLog log(drive.GetVelocityUnits());
    ASSERT_TRUE(drive.GetMotor()->GetMotorType().SetAsString("Rotary", TzValueOrigin::Given));
    EXPECT_EQ(log.Count(TzUpdate::UnitsChanged), 1);
}

TEST_F(SoltMotorUnits, AccelerationsAndCurrentsReadTheMotorRatings)
{
    // Linear, maximum speed 2.0 m/s: the acceleration factor is 1 / 2.0 in Metric units.
    Set(0, "Linear");
    EXPECT_DOUBLE_EQ(FactorOf(*drive.GetAccelScale()), 0.5);
    ASSERT_TRUE(drive.GetMotor()->GetMaxLinearSpeed().SetInternalValue(0));
    FactorOf(*drive.GetAccelScale(), false); // maximum speed 0: "Scaling Error"

    // Currents in tenths of a percent of the continuous current: 4.0 A, 500 shows 2.00.
    ASSERT_TRUE(drive.GetMotor()->GetContinuousCurrent().SetValue(4.0, TzValueOrigin::Given));
    double value = 500;
    ASSERT_TRUE(drive.GetCurrentScale()->ScaleValue(value));
    EXPECT_NEAR(value, 2.0, 1e-12);
    ASSERT_TRUE(drive.GetMotor()->GetContinuousCurrent().SetInternalValue(0));
    FactorOf(*drive.GetCurrentScale(), false);
}

// A drive stored with a linear motor, opened again: its values show in the motor's units
// before anything reads its motor page.
template <typename Drive>
void ExpectStoredMotorUnits(VexaAFactoryScope& factory, const char* family)
{
    SCOPED_TRACE(family);
    TempDir dir;
    const std::string file = dir.File("drive.tdb");
    {
        DBStorage db(dir.File("tmp"));
        db.OpenDB();
        TestDevice device(&db, true);
        std::unique_ptr<Drive> drive(factory.Make<Drive>());
        drive->Create(&device);
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
        ASSERT_TRUE(static_cast<TzUlongAttribute&>(drive->Attr("Speed Window")).SetInternalValue(1500));
        db.SaveDBAs(file);
        drive->Detach();
    }
    DBStorage db(dir.File("tmp2"));
    db.OpenDB(file);
    TestDevice device(&db, true);
    std::unique_ptr<Drive> drive(factory.Make<Drive>());
    drive->Attach(&device, 1, 0);
    drive->Refresh();
    EXPECT_EQ(drive->GetMotor()->GetMotorType().GetAsString(), "Linear");
    EXPECT_EQ(drive->Attr("Speed Window").GetAsString(), "1.500");
    EXPECT_EQ(drive->Attr("Speed Window").GetUnits(), "m/s");
    drive->Detach();
}

TEST(StoredSerialMotorUnits, AStoredDriveShowsItsValuesInItsMotorsUnits)
{
    VexaAFactoryScope factory;
    ExpectStoredMotorUnits<SoltDrive>(factory, "Solt");
    ExpectStoredMotorUnits<BrennDrive>(factory, "Brenn");
    ExpectStoredMotorUnits<PramoDrive>(factory, "Pramo");
}

}  // namespace
}  // namespace serial_motor_units_test
