// The VexaAB vibration suppression page (the vibration engine over the VexaAB record): the
// manual calculation of the damping frequency and ratio with the decimals it keeps, the
// node's copies into the Tuning page's damping sets and the clearing of the measurements,
// and the copy of the vibration setting from a Brenn drive.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABVibration.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_ab_vibration_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The tests type measurements into the calculation page of a freshly made drive, read the results
// back as text, and run node commands that carry them into the tuning page of the same drive. Both
// pages are references into that drive, so a copy made by the node shows up in tuning with no
// further wiring. Member order matters: factory comes before the drive it makes, and drive before
// the two references taken from it. Message texts gather in boxes, where a refused copy leaves its
// trace.
struct Vibration : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> drive{factory.Make<VexaABDrive>()};
    VexaABVibration& page = *dynamic_cast<VexaABVibration*>(FindChild(-823));
    VexaABTuning& tuning = *dynamic_cast<VexaABTuning*>(drive->GetTuning());

    // Takes the first child whose class id matches and gives null when none does. It reads drive,
    // so it can be called from the page initializer only because drive is declared earlier.
    TzObject* FindChild(int classId)
    {
        for (TzObject* child : drive->GetChildren())
            if (child->GetClass() == classId)
                return child;
        return nullptr;
    }
    // ASSERT_TRUE leaves only this helper, not the calling test, so a refused text is reported by
    // attribute name and the test goes on with the old value.
    void Enter(const char* name, const char* text) { ASSERT_TRUE(page.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name; }
};

// The frequency is 1000 divided by the time difference: 30.00 less 10.00 is 20, giving 50, and
// 1000 / 3 is cut to 333.33. Swapped times give the same positive difference, and equal times give
// 0 instead of a division by zero.
TEST_F(Vibration, TheCalculationKeepsTheDecimalsOfItsTruncatedDigits)
{
    struct Case {
        const char* t1;
        const char* t2;
        const char* difference;
        const char* frequency;
    };
    const Case times[] = {
        {"10.00", "30.00", "20", "50"},
        {"0", "3.00", "3", "333.33"},
        {"0", "2.50", "2.5", "400"},
        {"30.00", "10.00", "20", "50"},
        {"5.00", "5.00", "0", "0"},
        {"0", "0", "0", "0"},
    };
    for (const Case& c : times) {
        Enter("Time1(T1)", c.t1);
        Enter("Time2(T2)", c.t2);
        EXPECT_EQ(page.Attr("Time Difference").GetAsString(), c.difference) << c.t1 << " " << c.t2;
        EXPECT_EQ(page.Attr("Damping Frequency").GetAsString(), c.frequency) << c.t1 << " " << c.t2;
    }
    // An empty ratio text means that there is no number at all, which is a different result from a
    // ratio of 0.
    struct Ratio {
        const char* a1;
        const char* a2;
        const char* ratio;
    };
    // For 2.000 and 1.000, ln(2) / 2π is 0.1103, which cut to three decimals is the expected
    // 0.110. Equal amplitudes give ln(1) = 0, and a second amplitude of 0 also ends at 0.
    const Ratio ratios[] = {
        {"2.000", "1.000", "0.110"}, {"1.000", "1.000", "0"}, {"5.000", "0", "0"}, {"0", "1.000", ""},
    };
    for (const Ratio& c : ratios) {
        Enter("Amplitude1(A1)", c.a1);
        Enter("Amplitude2(A2)", c.a2);
        EXPECT_EQ(page.Attr("Damping Ratio").GetAsString(), c.ratio) << c.a1 << " " << c.a2;
    }
    // Relies on the row with a first amplitude of 0 being the last in the table, as the page still
    // holds that row's values.
    EXPECT_FALSE(page.DampingRatio().IsDefined()) << "A1 of 0 gives no number";
}

TEST_F(Vibration, TheCopiesKeepToTheDampingLimitsAndClearingEndsAtZero)
{
    VexaABVibrationNodeMgr node(&page, nullptr, nullptr);
    Enter("Time1(T1)", "0");
    Enter("Time2(T2)", "3.00");
    Enter("Amplitude1(A1)", "2.000");
    Enter("Amplitude2(A2)", "1.000");
    // This command fills the first damping set with both results at once. 333.33 lies under the
    // 500.00 limit and the ratio is defined, so no message appears.
    node.DoCommand(42803);
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(tuning.Attr("1st Damping Frequency").GetAsString(), "333.33");
    EXPECT_EQ(tuning.Attr("1st Damping Ratio").GetAsString(), "0.110");

    // 1000 Hz is past the 500.00 limit; a ratio without a number is never copied.
    Enter("Time2(T2)", "1.00");
    Enter("Amplitude1(A1)", "0");
    // This command aims at the second damping set. Frequency and ratio are judged separately: the
    // refused frequency does not stop the ratio check, so both messages come, in that order.
    node.DoCommand(42806);
    EXPECT_EQ(boxes.Texts(), (Texts{"Please Check the 'Damping Frequency' in Calculation!",
                                    "Please Check the 'Damping Ratio' in Calculation!"}));
    EXPECT_EQ(tuning.Attr("2nd Damping Frequency").GetAsString(), "0.00");
    EXPECT_EQ(tuning.Attr("2nd Damping Ratio").GetAsString(), "0.000");

    // Run while the ratio is still undefined, so the clearing has to bring back a number as well
    // as zero the inputs.
    node.DoCommand(42807);
    // Accepts zero with whatever decimals a field keeps, such as 0, 0.00 or 0.000. An empty text
    // would pass too, which is why the ratio is also checked for being defined.
    for (const char* name : {"Time1(T1)", "Time2(T2)", "Time Difference", "Damping Frequency", "Amplitude1(A1)",
                             "Amplitude2(A2)", "Damping Ratio"})
        EXPECT_EQ(page.Attr(name).GetAsString().find_first_not_of("0."), std::string::npos)
            << name << " " << page.Attr(name).GetAsString();
    EXPECT_TRUE(page.DampingRatio().IsDefined());
}

TEST_F(Vibration, ABrennSourceResetsTheVibrationSetting)
{
    EXPECT_EQ(page.Attr("Vibration Filter Type").GetAsString(), "Disable");
    // Moves the setting from its start to 0020 first, so that the 0010 seen after the copy can be
    // neither the start value nor a leftover.
    ASSERT_TRUE(page.Attr("Vibration Filter Type").SetAsString("Advanced Vibration Filter", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Vibration Setting").GetAsString(), "0020");
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    page.Copy(brenn.get(), true);
    EXPECT_EQ(page.Attr("Vibration Setting").GetAsString(), "0010");
    EXPECT_EQ(page.Attr("Vibration Filter Type").GetAsString(), "Vibration Filter");
    EXPECT_EQ(page.GetProperties().size(), 4u) << "the name and the three settings";
}

}  // namespace
}  // namespace vexa_ab_vibration_test
