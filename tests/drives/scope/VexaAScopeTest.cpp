// The sample period of the VexaA scope follows the drive's base sample interval.

#include "drives/models/VexaADrive.h"
#include "drives/scope/VexaAScope.h"
#include "tests/drives/models/VexaAFactoryScope.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tztest;

TEST(VexaAScope, TheSamplePeriodFollowsTheBaseInterval)
{
    struct Case {
        int sampleTime;
        double scale;
        double increment;
        const char* defaultText;
    };
    const Case cases[] = {
        {0, 8, 0.125, "1.000"},    // 0 counts as 125
        {62, 16, 0.062, "0.496"},  // 1000 / 62 in integers
        {125, 8, 0.125, "1.000"},
        {2000, 8, 2.0, "16.000"},  // a quotient of 0 keeps the previous factor
    };
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    VexaAScope& scope = *drive->GetScopePage();
    for (const Case& c : cases) {
        scope.GetSampleTime().SetInternalValue(c.sampleTime);
        scope.UpdateSampleTimeBase();
        EXPECT_DOUBLE_EQ(scope.GetSamplePeriod().GetScale(), c.scale) << c.sampleTime;
        EXPECT_NEAR(scope.GetSamplePeriod().GetIncrement(), c.increment, 1e-12) << c.sampleTime;
        EXPECT_EQ(scope.GetSamplePeriod().GetDefaultValue(), c.defaultText) << c.sampleTime;
    }
}

TEST(VexaAScope, AFixedSamplePeriodIsLeftAlone)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    VexaAScope& scope = *drive->GetScopePage();
    scope.GetSampleTime().SetInternalValue(62);
    VexaAScope::SetFixedSamplePeriod(true);
    scope.UpdateSampleTimeBase();
    VexaAScope::SetFixedSamplePeriod(false);
    // The scale of Init (raw steps of 0.125 ms), not the 16 a base of 62 would give.
    EXPECT_DOUBLE_EQ(scope.GetSamplePeriod().GetScale(), 8.0);
}
