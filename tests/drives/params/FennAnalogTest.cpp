// The analog input page of a Fenn drive: what a new page holds, the offset commands, the
// copy that takes nothing when a scale does not fit, and the conversion of a legacy
// parameter file's analog settings, with a motor that lacks a value to divide by.

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzOperMode.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fenn_analog_test {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own fixture, so recorded message boxes and conversion warnings cannot leak
// from one test to the next. The drives are built inside the tests, which lets one test hold two
// of them or change a motor value before the import.
struct FennAnalogInput : ::testing::Test {
    // A drive rated 30 A with a 30 A motor of 3000 RPM and 1000 lines.
    std::unique_ptr<TzDrive> NewDrive()
    {
        auto drive = std::make_unique<TzDrive>(TzDrive::kClassId);
        drive->Init();
        drive->GetServiceInfo()->SetDriveSizeCode(2);
        // The raw value counts 1/128 A, so 30 A is stored as 3840.
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current")).SetInternalValue(30 * 128);
        static_cast<TzValAttribute&>(*drive->GetMotor()->Find("Maximum Speed", 0x38FFFF)).SetValue(3000, TzValueOrigin::Given);
        static_cast<TzValAttribute&>(*drive->GetMotor()->Find("Lines/Revolution", 0x37FFFF)).SetValue(1000, TzValueOrigin::Given);
        return drive;
    }
    static FennAnalog& Page(TzDrive& drive) { return *drive.GetOperMode()->GetAnalog(); }
    // The signed type is tried first so that negative offsets keep their sign. Whatever fails that
    // cast is taken as a TzUlongAttribute without a check, so callers may pass only these two
    // kinds of attribute.
    static long Raw(TzAttribute& attribute)
    {
        if (auto* value = dynamic_cast<TzLongAttribute*>(&attribute))
            return value->GetInternalValue();
        return static_cast<long>(static_cast<TzUlongAttribute&>(attribute).GetInternalValue());
    }
    // Splits the converter's text into one entry per line. A final newline adds no empty entry,
    // and an empty text gives an empty list, so a comparison with the result also proves that no
    // further warning was written.
    Strings Lines() const
    {
        Strings lines;
        std::istringstream in(converter.GetResultText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    tztest::MessageRecorder boxes;
    TzIvoConverter converter;
};

// Keeps the order of the list, so the comparisons below fail on a changed order as well as on a
// missing or added attribute.
Strings Names(const TzObject::AttributeList& list)
{
    Strings names;
    for (TzAttribute* attribute : list)
        names.push_back(attribute->GetName());
    return names;
}

TEST_F(FennAnalogInput, ANewPageHoldsItsScalesOffsetsAndLimits)
{
    auto drive = NewDrive();
    FennAnalog& page = Page(*drive);
    EXPECT_EQ(page.GetClass(), -176);
    EXPECT_EQ(Names(page.GetProperties()),
              (Strings{"Name", "Velocity Scale", "Velocity Offset", "Current Scale", "Current Offset", "Position Scale",
                       "Position Offset", "Accel/Decel Limits", "Accel Limit", "Decel Limit"}));
    EXPECT_EQ(Names(page.GetStatus()), Strings{"Analog Command In"});
    // These are internal values, read through Raw, not the texts a user would see.
    const std::pair<const char*, long> values[] = {{"Velocity Scale", 100}, {"Current Scale", 100},
                                                   {"Position Scale", 1000}, {"Velocity Offset", 0},
                                                   {"Accel Limit", 100000}};
    for (const auto& [name, value] : values)
        EXPECT_EQ(Raw(page.Attr(name)), value) << name;
    EXPECT_EQ(page.Attr("Accel/Decel Limits").GetAsString(), "Inactive");
    EXPECT_EQ(page.Attr("Current Offset").GetUnits(), "millivolts");
}

// The offset becomes the negated command reading, so that the two add up to zero: a reading of 12
// gives -12.
TEST_F(FennAnalogInput, RemovingAnOffsetTakesMinusTheCommandVoltage)
{
    auto drive = NewDrive();
    FennAnalog& page = Page(*drive);
    static_cast<TzLongAttribute&>(page.Attr("Analog Command In")).SetInternalValue(12);
    const std::pair<unsigned, const char*> commands[] = {{FennAnalog::kRemoveVelocityOffset, "Velocity Offset"},
                                                         {FennAnalog::kRemoveCurrentOffset, "Current Offset"},
                                                         {FennAnalog::kRemovePositionOffset, "Position Offset"}};
    for (const auto& [command, offset] : commands) {
        ASSERT_TRUE(page.RemoveOffset(command));
        EXPECT_EQ(Raw(page.Attr(offset)), -12) << offset;
    }
    // A command that names none of the three offsets is refused with false.
    EXPECT_FALSE(page.RemoveOffset(FennAnalog::kDefineHome));
}

// The first copy fits and brings over 55, which proves that copying works and sets the value to
// compare with. The second copy offers 66 beside a bad scale, so a page still holding 55 shows
// that even the valid offset was not taken.
TEST_F(FennAnalogInput, ACopyWhoseScalesDoNotFitTakesNothing)
{
    auto target = NewDrive();
    auto source = NewDrive();
    FennAnalog& theirs = Page(*source);
    static_cast<TzLongAttribute&>(theirs.Attr("Velocity Offset")).SetInternalValue(55);
    Page(*target).Copy(&theirs, true);
    EXPECT_EQ(Raw(Page(*target).Attr("Velocity Offset")), 55);

    // A scale beyond this page's range (as another drive's page may hold one): nothing, silently.
    static_cast<TzLongAttribute&>(theirs.Attr("Velocity Offset")).SetInternalValue(66);
    // 401 is one above 400, the limit to which the legacy import cuts this scale.
    static_cast<TzLongAttribute&>(theirs.Attr("Current Scale")).SetInternalValue(401);
    Page(*target).Copy(&theirs, true);
    EXPECT_EQ(Raw(Page(*target).Attr("Velocity Offset")), 55);
    // Covers both copies: neither the accepted nor the refused one may open a message box.
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// The expected velocity scale is 1000 x entry 15 / maximum speed: 300 gives 1000 x 300 / 3000 =
// 100, and 750 gives 250, which is cut to 200. With a maximum speed of 0 there is no divisor, so
// the scale must stay as it was and a warning must say so.
TEST_F(FennAnalogInput, ALegacyFileConvertsItsScalesAndClampsThem)
{
    struct Case {
        const char* what;
        double maxSpeed;
        std::int32_t velocity; // entry 15
        long velocityScale;
        Strings warnings;
    } cases[] = {
        {"in range", 3000, 300, 100, {}},
        {"250 is cut to 200", 3000, 750, 200,
         {"Warning: Analog Velocity Command Scale value is out of range. Setting to max allowed."}},
        {"-250 is cut to -200", 3000, -750, -200,
         {"Warning: Analog Velocity Command Scale value is out of range. Setting to min allowed."}},
        {"no maximum speed", 0, 300, 100,
         {"Warning: Analog Velocity Command Scale cannot be converted without a motor Maximum Speed. Left as it was."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new converter drops the entries and the warnings of the case before. Otherwise Lines()
        // would return old warnings too.
        converter = TzIvoConverter();
        converter.SetParameter(14, -7);
        converter.SetParameter(15, c.velocity);
        converter.SetParameter(16, 9);
        converter.SetParameter(17, 3840); // 1000 x 3840 / (30 x 256) = 500: cut to 400
        converter.SetParameter(49, 1);
        converter.SetParameter(50, 120);
        auto drive = NewDrive();
        // Replaces the 3000 RPM set by NewDrive. This has to happen before the import, which
        // divides by it.
        static_cast<TzValAttribute&>(*drive->GetMotor()->Find("Maximum Speed", 0x38FFFF)).SetValue(c.maxSpeed, TzValueOrigin::Given);
        FennAnalog& page = Page(*drive);
        page.ImportIvoParameters(converter);
        // In the last case 100 is the untouched default, the same number the first case
        // calculates. Only the warning tells the two apart.
        EXPECT_EQ(Raw(page.Attr("Velocity Scale")), c.velocityScale);
        EXPECT_EQ(Raw(page.Attr("Velocity Offset")), -7);
        EXPECT_EQ(Raw(page.Attr("Current Offset")), 9);
        EXPECT_EQ(Raw(page.Attr("Current Scale")), 400);
        EXPECT_EQ(Raw(page.Attr("Accel Limit")), 8000); // 120 x 4 x 1000 / 60
        EXPECT_EQ(page.Attr("Accel/Decel Limits").GetAsString(), "Active");
        // Entry 17 is too large in every case, so the torque warning is always expected, and it
        // follows the velocity warning if there is one.
        Strings expected = c.warnings;
        expected.push_back("Warning: Analog Torque Command Scale value is out of range. Setting to max allowed.");
        EXPECT_EQ(Lines(), expected);
    }
}

// Leaves the import without its two other divisors. Each value that depends on one must keep its
// default and add one warning, and the entries that are not set here must add none.
TEST_F(FennAnalogInput, WithoutACurrentRatingOrLinesTheirValuesStayAndSaySo)
{
    auto drive = NewDrive();
    // The drive size code from NewDrive stays in place, yet a motor current of zero is enough to
    // stop the conversion of entry 17.
    static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current")).SetInternalValue(0);
    static_cast<TzValAttribute&>(*drive->GetMotor()->Find("Lines/Revolution", 0x37FFFF)).SetValue(0, TzValueOrigin::Given);
    converter.SetParameter(17, 3840);
    converter.SetParameter(50, 120);
    converter.SetParameter(51, 120);
    FennAnalog& page = Page(*drive);
    page.ImportIvoParameters(converter);
    // 100 and 100000 are the values a new page starts with.
    EXPECT_EQ(Raw(page.Attr("Current Scale")), 100);
    EXPECT_EQ(Raw(page.Attr("Accel Limit")), 100000);
    EXPECT_EQ(Raw(page.Attr("Decel Limit")), 100000);
    EXPECT_EQ(Lines(),
              (Strings{"Warning: Analog Torque Command Scale cannot be converted without a current rating. Left as it was.",
                       "Warning: Analog Acceleration limit cannot be converted without the motor Lines/Revolution. Left "
                       "as it was.",
                       "Warning: Analog Deceleration limit cannot be converted without the motor Lines/Revolution. Left "
                       "as it was."}));
}

}  // namespace
}  // namespace fenn_analog_test
