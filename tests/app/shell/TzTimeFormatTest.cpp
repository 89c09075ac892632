// The time and hexadecimal value format: raw drive numbers shown by kind, never read back.
#include "app/shell/TzTimeFormat.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace tz_time_format_test {
namespace {

// The text starts as a marker, so a kind for which Format writes nothing comes back as
// "unchanged", as kind 8 does in the table.
std::string Shown(int kind, double value)
{
    TzTimeFormat format(kind);
    std::string text = "unchanged";
    format.Format(text, value);
    return text;
}

TEST(TzTimeFormat, EachKindShowsTheRawValue)
{
    // Kind 2 splits the value into fields: 0x12340B0C gives 0x1234 = 4660, 0x0B = 11 and 0x0C =
    // 12. Kind 6 shows four times the leading field, so 0x0A becomes 40. Kind 7 divides by 100 and
    // cuts after one decimal: 105 gives 1.0, where rounding 1.05 up would give 1.1.
    const struct {
        int kind;
        double value;
        const char* text;
    } cases[] = {
        {0, 125, "2:05"},
        {0, 59.9, "0:59"}, // truncated, not rounded
        {1, 3725, "1:02:05"},
        {1, 90000, "25:00:00"},
        {2, 0x0A0B0C, "10:11:12"},
        {2, 0x12340B0C, "4660:11:12"},
        {6, 0x0A0B0C, "40:11:12"},
        {3, 255, "000000FF (h)"},
        {4, 0xAB, "00AB (h)"},
        {4, 0x12345, "12345 (h)"},
        {5, 300, "12C (h)"},
        {5, 7, "07 (h)"},
        {3, -1, "FFFFFFFF (h)"}, // the low 32 bits of the value
        {7, 1234, "12.3"},
        {7, 105, "1.0"},
        {8, 125, "unchanged"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(TzTimeFormat, TypedTextIsRefused)
{
    tztest::MessageRecorder boxes;
    TzObject owner;
    TzLongAttribute counter(owner.GetDevice(), 4);
    counter.SetObject(&owner);
    counter.SetName("Time in Service");
    counter.SetValue(125, TzValueOrigin::Given);
    counter.SetFormat(new TzTimeFormat(0));
    EXPECT_EQ(counter.GetAsString(), "2:05");
    // Neither the form the format itself shows nor the plain number 180 is taken, and the value
    // stays 125.
    EXPECT_FALSE(counter.SetAsString("3:00", TzValueOrigin::Given));
    EXPECT_FALSE(counter.SetAsString("180", TzValueOrigin::Given));
    EXPECT_EQ(counter.GetAsString(), "2:05");

    // The 7 is a marker: a refused Unformat must leave the caller's variable untouched.
    double value = 7;
    EXPECT_FALSE(TzTimeFormat(3).Unformat("000000FF (h)", value));
    EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace tz_time_format_test
