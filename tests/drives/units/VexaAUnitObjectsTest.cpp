// The VexaA drive's scale and units objects: which attributes take them, what they follow
// and how they go with the drive.

#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vexa_a_unit_objects_test {
namespace {

using namespace tztest;

TzScale* ScaleOf(VexaADrive& drive, const char* name)
{
    // The downcast is unchecked, so `name` must belong to a TzValAttribute. A null result means
    // that the attribute has no scale object.
    return static_cast<TzValAttribute&>(drive.Attr(name)).GetScaleObject();
}

TEST(VexaAUnitObjectsTest, AttributesTakeTheObjectsOfTheirQuantity)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());

    for (const char* name : {"Jog Velocity Command", "Manual Velocity Limit", "Velocity Window", "Up to Velocity",
                             "Braking Application Velocity"}) {
        EXPECT_EQ(ScaleOf(*drive, name), drive->GetVelocityScale()) << name;
        EXPECT_EQ(drive->Attr(name).GetUnitsObject(), drive->GetVelocityUnits()) << name;
    }
    for (const char* name : {"Acceleration", "Deceleration"}) {
        EXPECT_EQ(ScaleOf(*drive, name), drive->GetAccelScale()) << name;
        EXPECT_EQ(drive->Attr(name).GetUnitsObject(), drive->GetAccelUnits()) << name;
    }
    for (const char* name : {"In Position Size", "Near Position Size", "Absolute Single Turn"}) {
        EXPECT_EQ(ScaleOf(*drive, name), drive->GetPositionScale()) << name;
        EXPECT_EQ(drive->Attr(name).GetUnitsObject(), drive->GetPositionUnits()) << name;
    }
    EXPECT_EQ(drive->Attr("Velocity Scaling Data").GetUnitsObject(), drive->GetVelocityUserUnits());
    EXPECT_EQ(drive->Attr("Acceleration Scaling Data").GetUnitsObject(), drive->GetAccelUserUnits());
    // Only the units are checked here, because the scale of this attribute depends on the
    // firmware, which the next test covers.
    EXPECT_EQ(drive->Attr("Zero Clamp").GetUnitsObject(), drive->GetVelocityUnits());
    EXPECT_EQ(ScaleOf(*drive, "S-Curve Time"), nullptr);
}

TEST(VexaAUnitObjectsTest, FirmwareChoosesTheZeroClampVelocityScale)
{
    VexaAFactoryScope factory;
    // The two versions lie on either side of the limit: 516 expects the plain velocity scale, 517
    // the scale whose base factor is 0.01.
    for (std::uint32_t firmware : {516u, 517u}) {
        auto drive = std::make_unique<VexaADrive>();
        // The version is set before Init, so the scale read afterwards is the one of a drive
        // initialised with that firmware.
        drive->SetVersion(firmware);
        drive->Init();
        // The casts give both branches the common base type, which the conditional and the pointer
        // comparison need.
        TzScale* expected = firmware >= 517 ? static_cast<TzScale*>(drive->GetVelocityScale100())
                                            : static_cast<TzScale*>(drive->GetVelocityScale());
        EXPECT_EQ(ScaleOf(*drive, "Zero Clamp"), expected) << firmware;
    }
}

TEST(VexaAUnitObjectsTest, BaseFactorsBeforeAndAfterInit)
{
    // Made without the factory scope and not yet initialised, so the first checks see the state
    // the constructor leaves.
    VexaADrive drive;
    double factor = 0;
    EXPECT_EQ(drive.GetVelocityUnits()->GetUnits(), "");
    // A factor is available before the scale is ready: the call returns true with 1.0, and 0.01
    // for the other scale, while IsReady is still false.
    EXPECT_TRUE(drive.GetVelocityScale()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 1.0);
    EXPECT_TRUE(drive.GetVelocityScale100()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 0.01);
    EXPECT_FALSE(drive.GetVelocityScale()->IsReady());

    VexaAFactoryScope factory;
    drive.Init();
    EXPECT_TRUE(drive.GetVelocityScale()->IsReady());
    EXPECT_TRUE(drive.GetViscousFrictionCoefficientUnits()->IsReady());
    EXPECT_EQ(drive.GetVelocityUnits()->GetUnits(), "RPM");
}

TEST(VexaAUnitObjectsTest, ChangesOfTheSourcesAreForwarded)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    ReasonLog velocityScale(drive->GetVelocityScale());
    ReasonLog velocityUnits(drive->GetVelocityUnits());
    ReasonLog positionUnits(drive->GetPositionUnits());
    ReasonLog userUnits(drive->GetVelocityUserUnits());
    ReasonLog jog(&drive->Attr("Jog Velocity Command"));

    // A refused value would leave nothing to forward, so the test stops here if SetValue fails.
    ASSERT_TRUE(static_cast<TzIndexSelection&>(drive->Attr("Displayed Units")).SetValue(1, TzValueOrigin::Given));
    // Lower bounds, since one change may reach an observer more than once.
    EXPECT_GE(velocityScale.Count(TzUpdate::ValueChanged), 1);
    EXPECT_GE(velocityUnits.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_GE(positionUnits.Count(TzUpdate::UnitsChanged), 1);
    // This must come before the motor type is set below, which does send this log a reason.
    EXPECT_EQ(userUnits.reasons.size(), 0u) << "it follows the motor type alone";
    // The attribute passes on its sources' changes under its own reasons: the scale's ValueChanged
    // arrives here as ScaleChanged.
    EXPECT_GE(jog.Count(TzUpdate::ScaleChanged), 1);
    EXPECT_GE(jog.Count(TzUpdate::UnitsChanged), 1);

    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(1, TzValueOrigin::Given));
    EXPECT_GE(userUnits.Count(TzUpdate::UnitsChanged), 1);
}

TEST(VexaAUnitObjectsTest, DeletingTheDriveTellsTheObservers)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    ReasonLog scale(drive->GetPositionScale());
    ReasonLog units(drive->GetAnalogOut2Units());
    // The logs are still alive when the drive goes, so they can record its end. The counts are
    // exact: each object must announce its destruction once, neither skipping nor repeating it.
    drive.reset();
    EXPECT_EQ(scale.Count(TzUpdate::Destroying), 1);
    EXPECT_EQ(units.Count(TzUpdate::Destroying), 1);
}

}  // namespace
}  // namespace vexa_a_unit_objects_test
