// The Solt update managers on the digital pages and on bare count attributes: inputs carry
// several functions each and release them to their patterns (asking before a function
// becomes always on), outputs show one function each, and the gear ratio text follows its
// counts as entered.
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/models/SoltGearUpdateMgr.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/drives/models/StoredPage.h"

#include <gtest/gtest.h>

namespace solt_update_mgr_test {
namespace {

using Texts = std::vector<std::string>;

using tztest::Stored;

constexpr std::int32_t kOvertravelNegative = 2;
constexpr std::int32_t kDriveEnable = 8;
constexpr std::int32_t kIntegratorInhibit = 1;

constexpr const char* kAlwaysOnOvertravel =
    "Removing \"Overtravel - Negative\" from selections. This will cause the Overtravel - Negative to ALWAYS be ON.\n"
    " Are you sure you want to do this?";

TEST(SoltInputUpdateMgr, AFunctionMovesToTheInputThatTakesIt)
{
    Stored<SoltDigIn> in;
    EXPECT_EQ(in.page.GetInput(1).GetValue(), kDriveEnable);
    in.page.GetInput(2).SetValue(kDriveEnable, TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetInput(1).GetValue(), 0);
    EXPECT_EQ(in.Allocations(5), (Texts{"0882", "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(in.storage.writes, 5); // every allocation string, changed or not
    EXPECT_TRUE(in.boxes.Texts().empty());

    // A function already on the input stays; a second one joins it.
    in.page.GetInput(2).SetValue(kDriveEnable | kIntegratorInhibit, TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "2882");
    EXPECT_EQ(in.page.GetInput(2).GetValue(), kDriveEnable | kIntegratorInhibit);
}

TEST(SoltInputUpdateMgr, ReleasingAFunctionToAlwaysOnIsAsked)
{
    Stored<SoltDigIn> in;
    in.page.GetInput(3).SetValue(kOvertravelNegative, TzValueOrigin::Given);
    ASSERT_EQ(in.page.GetAllocation(0).GetValue(), "0381");
    ASSERT_TRUE(in.boxes.Texts().empty()); // taking a function off "always on" asks nothing
    const int writes = in.storage.writes;

    in.boxes.Answer(platform::MsgAnswer::kCancel);
    in.page.GetInput(3).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(in.boxes.Texts(), Texts{kAlwaysOnOvertravel});
    const unsigned type = in.boxes.Boxes()[0].type;
    EXPECT_EQ(type & platform::MsgType::kButtonMask, platform::MsgType::kOkCancel);
    EXPECT_EQ(type & platform::MsgType::kIconMask, platform::MsgType::kIconWarning);
    EXPECT_EQ(in.storage.writes, writes);
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "0381");
    EXPECT_EQ(in.page.GetInput(3).GetValue(), kOvertravelNegative); // shown again as the drive holds it

    in.boxes.Answer(platform::MsgAnswer::kOk);
    in.page.GetInput(3).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "0881");

    // Integrator Inhibit has the pattern '0': released without a question.
    in.boxes.Clear();
    in.page.GetInput(4).SetValue(kIntegratorInhibit, TzValueOrigin::Given);
    in.page.GetInput(4).SetValue(0, TzValueOrigin::Given);
    EXPECT_TRUE(in.boxes.Texts().empty());
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "0881");
}

TEST(SoltInputUpdateMgr, AllocationTextsSetTheInputs)
{
    Stored<SoltDigIn> in;
    in.page.GetAllocation(0).SetValue("0123", TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetInput(1).GetValue(), kOvertravelNegative);
    EXPECT_EQ(in.page.GetInput(2).GetValue(), 4);
    EXPECT_EQ(in.page.GetInput(3).GetValue(), kDriveEnable);
    // Positions 16 to 18 carry no function; '9' names no input of the page.
    in.page.GetAllocation(4).SetValue("4449", TzValueOrigin::Given);
    for (int n = 4; n <= 7; ++n)
        EXPECT_EQ(in.page.GetInput(n).GetValue(), 0) << n;
    in.page.GetAllocation(4).SetValue("0005", TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetInput(5).GetValue(), 524288); // Position Strobe
}

TEST(SoltIOUpdateMgr, AnOutputShowsOneFunctionAndTakesItFromAnother)
{
    Stored<SoltDigOut> out;
    out.page.GetAllocation(0).SetValue("0100", TzValueOrigin::Given); // Brake on output 1
    EXPECT_EQ(out.page.GetOutput(1).GetAsString(), "Brake");

    out.page.GetOutput(2).SetAsString("Brake", TzValueOrigin::Given);
    EXPECT_EQ(out.page.GetOutput(1).GetValue(), 0);
    EXPECT_EQ(out.Allocations(3), (Texts{"0200", "0000", "0000"}));

    out.page.GetOutput(2).SetAsString("Ready", TzValueOrigin::Given);
    EXPECT_EQ(out.Allocations(3), (Texts{"0000", "0000", "0020"}));

    // Chosen again for its own output, or unassigned without a digit: nothing changes.
    const int writes = out.storage.writes;
    out.page.GetOutput(2).SetAsString("Ready", TzValueOrigin::Given);
    EXPECT_EQ(out.page.GetOutput(2).GetAsString(), "Ready");
    EXPECT_EQ(out.storage.writes, writes);
    out.page.GetOutput(3).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(out.Allocations(3), (Texts{"0000", "0000", "0020"}));
}

TEST(SoltGearUpdateMgr, TheRatioTextFollowsItsCountsAsEntered)
{
    TzDevice* none = nullptr;
    TzUlongAttribute first(none, 4);
    TzUlongAttribute second(none, 4);
    TzStringAttribute ratio(none, 0, TzStringAttribute::NoPadding, ' ');
    tztest::MessageRecorder boxes;
    SoltGearUpdateMgr manager(&first, &second, &ratio);

    first.SetInternalValue(2048);
    second.SetInternalValue(1024);
    EXPECT_EQ(ratio.GetValue(), "2048:1024");

    struct Case {
        const char* text;
        std::uint32_t first, second; // the counts afterwards
        bool refused;
    };
    const Case cases[] = {
        {"4:3", 4, 3, false},
        {"03:7", 3, 7, false},
        {"4/3", 3, 7, true},
        {"4:", 3, 7, true},
        {"-4:3", 3, 7, true},
        {"4294967296:1", 3, 7, true},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        ratio.SetValue(c.text, TzValueOrigin::Given);
        EXPECT_EQ(first.GetInternalValue(), c.first) << c.text;
        EXPECT_EQ(second.GetInternalValue(), c.second) << c.text;
        EXPECT_EQ(ratio.GetValue(), c.text); // kept as entered
        EXPECT_EQ(boxes.Texts(), c.refused ? Texts{"Invalid Ratio Format"} : Texts{}) << c.text;
    }
}

}  // namespace
}  // namespace solt_update_mgr_test
