/*
 * Checks scaling, number formatting and base texts of the model helpers without a device. The
 * scale double supplies a constant factor, so scaling divides by it and unscaling multiplies. A
 * reason log attached as observer shows which changes are announced and in what order.
 */
#include "framework/model/TzDefault.h"
#include "framework/model/TzFormat.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzUnits.h"

#include "AttributeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tz_units_scale_test {
namespace {

class FixedScale : public TzScale {
public:
    int GetPrecision() override { return 3; }
    bool GetScaleFactor(double& factor) override
    {
        // The factor is written even when the answer is false, so a caller has to go by the
        // answer: with available false, 100 stays 100 and does not become 25.
        factor = 4;
        return available;
    }
    bool available = true;
};

TEST(TzScale, ConvertsBothWaysOrLeavesTheValue)
{
    FixedScale scale;
    double value = 100;
    EXPECT_TRUE(scale.ScaleValue(value));
    EXPECT_EQ(value, 25);
    EXPECT_TRUE(scale.UnscaleValue(value));
    EXPECT_EQ(value, 100);
    scale.available = false;
    EXPECT_FALSE(scale.ScaleValue(value));
    EXPECT_FALSE(scale.UnscaleValue(value));
    EXPECT_EQ(value, 100);
}

TEST(TzFormat, FormatsReadsAndAlwaysAnnouncesANewFormat)
{
    tztest::ReasonLog log;
    {
        TzFormat format;
        format.AddObserver(&log);
        format.SetFormatString("%.3f");
        format.SetFormatString("%.3f");
        std::string text;
        format.Format(text, 2);
        EXPECT_EQ(text, "2.000");
        double value = 0;
        EXPECT_TRUE(format.Unformat("2.5", value));
        EXPECT_EQ(value, 2.5);
        EXPECT_FALSE(format.Unformat("abc", value));
    }
    // Read after the inner block, so the format's own end is in the log. The log is declared
    // outside because it has to outlive the object that notifies it.
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ValueChanged, TzUpdate::ValueChanged, TzUpdate::Destroying}));
}

TEST(TzUnits, BaseTextsChangeSilently)
{
    tztest::ReasonLog log;
    TzUnits units;
    units.AddObserver(&log);
    units.SetBaseUnits("rpm");
    EXPECT_EQ(units.GetUnits(), "rpm");

    TzDefault rotaryLinear;
    rotaryLinear.AddObserver(&log);
    rotaryLinear.SetBaseDefault("1000");
    rotaryLinear.SetLinearDefault("2");
    EXPECT_EQ(rotaryLinear.GetDefault(), "1000");
    // Both objects are still alive and share the log, so a single reason from one of the setters
    // above fails here.
    EXPECT_TRUE(log.reasons.empty());
}

}  // namespace
}  // namespace tz_units_scale_test
