/*
 * Checks how a click on a spin arrow turns the current text into the next one, and how the result
 * is written as text. A click reads the text, steps it by the increment and then applies the
 * limits or the wrap.
 */
#include "framework/model/TzValSpinStep.h"

#include <gtest/gtest.h>

namespace tz_val_spin_step_test {
namespace {

TEST(TzValSpinStep, ArrowsStepClampAndWrapAtTheLimits)
{
    TzValSpinStep spin;
    spin.minimum = 0;
    spin.maximum = 10;
    spin.increment = 2;
    struct Case { const char* text; bool up; bool wrap; const char* result; } cases[] = {
        {"9", true, false, "10"},  // 11 clamped
        {"10", true, false, "10"},
        {"10", true, true, "0"},
        {"0", false, true, "10"},
        {"0", false, false, "0"},
        {"1", false, false, "0"},  // -1 clamped
        {"15", false, false, "10"}, // outside the limits: stepped, then clamped
        {"abc", true, false, "2"},
        {"", true, false, "2"},
    };
    // Text that is no number steps from 0, so "abc" up by 2 gives "2".
    for (const Case& c : cases) {
        spin.wrap = c.wrap;
        EXPECT_EQ(spin.Click(c.text, c.up), c.result) << c.text << (c.up ? " up" : " down") << (c.wrap ? " wrap" : "");
    }

    TzValSpinStep open;
    open.emptyValue = 5;
    open.increment = 0.25;
    EXPECT_EQ(open.Click("", true), "5.25");
    // The step is taken but vanishes in the short form: -1000000000.25 is written as -1e+09.
    EXPECT_EQ(open.Click("-1e9", false), "-1e+09");
    open.wrap = true; // no limits to wrap to
    EXPECT_EQ(open.Click("3", false), "2.75");
}

TEST(TzValSpinStep, PrecisionOrTheShortestForm)
{
    TzValSpinStep spin;
    spin.precision = 2;
    EXPECT_EQ(spin.Format(1.5), "1.50");
    spin.precision = -1;
    EXPECT_EQ(spin.Format(1.5), "1.5");
    spin.precision = 0;
    // 2.5 is an exact half in binary, and with no decimals it goes to the even neighbour, 2 and
    // not 3.
    EXPECT_EQ(spin.Format(2.5), "2");
}

}  // namespace
}  // namespace tz_val_spin_step_test
