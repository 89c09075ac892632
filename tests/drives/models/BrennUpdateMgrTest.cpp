// The update managers of the Brenn and Pramo drives on their digital pages and on bare
// attributes: Brenn pins carry one function each and give it up to the pattern (asking
// before a function becomes always on), Pramo inputs carry several functions each with
// hexadecimal digits, Pramo outputs one function each; the gear ratio texts follow their
// counts, Brenn's rewritten as whole numbers, Pramo's kept as entered.
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"
#include "drives/models/BrennGearUpdateMgr.h"
#include "drives/models/BrennIOUpdateMgr.h"
#include "drives/models/PramoGearUpdateMgr.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/StoredPage.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenn_update_mgr_test {
namespace {

using Texts = std::vector<std::string>;
using tztest::Stored;

// A Pramo input's value is a set of bits, one for each function. The bit number is the function's
// position in the allocation texts, counted from the left of the first: Drive Enable, 8, is bit 3
// and so the fourth character of "4BB1".
constexpr std::int32_t kIntegratorInhibit = 1;
constexpr std::int32_t kOvertravelNegative = 2;
constexpr std::int32_t kDriveEnable = 8;
constexpr std::int32_t kFaultReset = 128;

// Builds the whole question for one function, whose name appears in it twice. The comparison is
// exact, so the space after the line break counts.
std::string AlwaysOn(const std::string& name)
{
    return "Removing \"" + name + "\" from selections. This will cause the " + name +
           " to ALWAYS be ON.\n Are you sure you want to do this?";
}

// Works for input and output pages alike through GetPin. Pins count from 1, while the allocation
// texts count from 0.
template <class Page>
Texts Shown(Page& page, int pins)
{
    Texts shown;
    for (int n = 1; n <= pins; ++n)
        shown.push_back(page.GetPin(n).GetAsString());
    return shown;
}

TEST(BrennIOUpdateMgr, TheFactoryAssignmentIsShownPerPin)
{
    Stored<BrennDigIn> in;
    // A character's place selects the function and its value the pin. In "4BB1" the first place
    // gives Integrator Inhibit to pin 4 and the last gives Drive Enable to pin 1; "0765" puts
    // Fault Reset, its last place, on pin 5.
    EXPECT_EQ(Shown(in.page, 10),
              (Texts{"Drive Enable", "Unassigned", "Unassigned", "Integrator Inhibit", "Fault Reset",
                     "Current Limit - Negative", "Current Limit - Positive", "Unassigned", "Unassigned",
                     "Unassigned"}));
    EXPECT_EQ(in.Allocations(3), (Texts{"4BB1", "0765", "0000"}));
    Stored<BrennDigOut> out;
    // Read the same way, "0321" has Brake in its second place on output 3, Up to Speed on output 2
    // and Within Position Window on output 1.
    EXPECT_EQ(Shown(out.page, 3), (Texts{"Within Position Window", "Up to Speed", "Brake"}));
    EXPECT_EQ(out.page.GetAllocation(0).GetValue(), "0321");
}

TEST(BrennIOUpdateMgr, AFunctionMovesToThePinThatTakesIt)
{
    Stored<BrennDigIn> in;
    // Opening the page may already have written, so later checks use the difference from this
    // count.
    const int writes = in.storage.writes;
    in.page.GetInput(2).SetAsString("Fault Reset", TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetInput(5).GetAsString(), "Unassigned");
    // Fault Reset is the last place of "0765", so moving it from pin 5 to pin 2 changes that 5 to
    // 2.
    EXPECT_EQ(in.page.GetAllocation(1).GetValue(), "0762");
    EXPECT_EQ(in.storage.writes - writes, 9) << "every allocation string, changed or not";
    EXPECT_TRUE(in.boxes.Texts().empty());

    // Giving up an always-on function for another is not asked: its place becomes "B".
    in.page.GetInput(1).SetAsString("Position Strobe", TzValueOrigin::Given);
    EXPECT_TRUE(in.boxes.Texts().empty());
    // The 1 in the last place was Drive Enable on pin 1. It turns into "B" and not "0", as this
    // function is on when no pin carries it.
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "4BBB");
    EXPECT_EQ(in.page.GetAllocation(4).GetValue(), "0001");

    // Outputs: Brake taken by output 1 from output 3.
    Stored<BrennDigOut> out;
    out.page.GetOutput(1).SetAsString("Brake", TzValueOrigin::Given);
    EXPECT_EQ(out.page.GetOutput(3).GetAsString(), "Unassigned");
    // Brake's place changes from 3 to 1, and Within Position Window, which output 1 gave up, falls
    // to "0": "0321" becomes "0120".
    EXPECT_EQ(out.page.GetAllocation(0).GetValue(), "0120");
}

TEST(BrennIOUpdateMgr, UnassigningAnAlwaysOnFunctionIsAsked)
{
    Stored<BrennDigIn> in;
    const int writes = in.storage.writes;
    // The answer has to be queued before SetValue, which opens the question while it runs.
    in.boxes.Answer(platform::MsgAnswer::kCancel);
    in.page.GetInput(1).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(in.boxes.Texts(), Texts{AlwaysOn("Drive Enable")});
    EXPECT_EQ(in.boxes.Boxes()[0].type & platform::MsgType::kButtonMask, platform::MsgType::kOkCancel);
    // Cancel must leave the drive untouched, so not even an unchanged text may be written again.
    EXPECT_EQ(in.storage.writes, writes);
    EXPECT_EQ(in.page.GetInput(1).GetAsString(), "Drive Enable") << "shown again as the drive holds it";

    // The same change once more, now confirmed, which also shows that the cancelled try left the
    // pin able to change.
    in.boxes.Answer(platform::MsgAnswer::kOk);
    in.page.GetInput(1).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "4BBB");
    EXPECT_EQ(in.page.GetInput(1).GetAsString(), "Unassigned");

    // A text read back: "A" is input 10.
    in.page.GetAllocation(0).SetValue("ABB1", TzValueOrigin::Given);
    EXPECT_EQ(in.page.GetInput(10).GetAsString(), "Integrator Inhibit");
    // The pin was not set directly: the 1 back in the last place of the text is enough to show the
    // function on it again.
    EXPECT_EQ(in.page.GetInput(1).GetAsString(), "Drive Enable");
}

TEST(PramoInputUpdateMgr, InputsTakeFunctionsFromEachOther)
{
    Stored<PramoDigIn> in;
    // Compared as a whole value, so the input carries this one function and no other bit.
    EXPECT_EQ(in.page.GetInput(1).GetValue(), kDriveEnable);
    EXPECT_EQ(in.page.GetInput(5).GetValue(), kFaultReset);

    in.page.GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
    // Just the last place changes, from 1 to 3. Input 1 loses the bit without a question, because
    // the function still has an input.
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "4BB3");
    EXPECT_EQ(in.page.GetInput(1).GetValue(), 0);

    in.page.GetInput(10).SetValue(kFaultReset, TzValueOrigin::Given);
    // Input 10 is written as the hexadecimal digit "A", which keeps every pin number to one
    // character.
    EXPECT_EQ(in.page.GetAllocation(1).GetValue(), "076A");
    EXPECT_EQ(in.page.GetInput(5).GetValue(), 0);
    EXPECT_TRUE(in.boxes.Texts().empty());

    // The last text's top position is the top bit; position 28 carries no function.
    in.page.GetAllocation(7).SetValue("4123", TzValueOrigin::Given);
    // The eighth text covers positions 28 to 31. In "4123" the 1 is at position 29, and 2 to the
    // power 29 is 536870912; the 2 at position 30 gives 1073741824.
    EXPECT_EQ(in.page.GetInput(1).GetValue(), 536870912);
    EXPECT_EQ(in.page.GetInput(2).GetValue(), 1073741824);
    // Bit 31 makes the signed value negative, hence the cast. The new bit joins Drive Enable,
    // which input 3 took earlier, and does not replace it.
    EXPECT_EQ(static_cast<std::uint32_t>(in.page.GetInput(3).GetValue()), 0x80000000u | kDriveEnable);
    // The 4 at position 28 adds no bit, so input 4 still has just the function from the first
    // text.
    EXPECT_EQ(in.page.GetInput(4).GetValue(), kIntegratorInhibit);
}

TEST(PramoInputUpdateMgr, ReleasingAnOvertravelToAlwaysOnIsAsked)
{
    Stored<PramoDigIn> in;
    in.page.GetInput(2).SetValue(kOvertravelNegative, TzValueOrigin::Given);
    // Taking a function that was always on needs no answer. The rest of the test relies on this
    // state, so it stops here if the text is wrong.
    ASSERT_EQ(in.page.GetAllocation(0).GetValue(), "42B1");
    const int writes = in.storage.writes;

    in.boxes.Answer(platform::MsgAnswer::kCancel);
    in.page.GetInput(2).SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(in.boxes.Texts(), Texts{AlwaysOn("Overtravel - Negative")});
    EXPECT_EQ(in.storage.writes, writes);
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "42B1");
    // After Cancel the input has its bit again, so the page and the text agree.
    EXPECT_EQ(in.page.GetInput(2).GetValue(), kOvertravelNegative);

    in.boxes.Answer(platform::MsgAnswer::kOk);
    in.page.GetInput(2).SetValue(0, TzValueOrigin::Given);
    // The 2 goes back to "B", the always-on mark, and not to "0".
    EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "4BB1");
}

TEST(PramoIOUpdateMgr, AnOutputTakesItsFunctionFromAnother)
{
    Stored<PramoDigOut> out;
    EXPECT_EQ(out.page.GetAllocation(0).GetValue(), "0321");
    out.page.GetOutput(4).SetAsString("In Motion", TzValueOrigin::Given);
    // In Motion is the last place of the fourth text, which now names output 4.
    EXPECT_EQ(out.page.GetAllocation(3).GetValue(), "0004");

    out.page.GetOutput(4).SetAsString("Brake", TzValueOrigin::Given); // position 1, driven by output 3
    EXPECT_EQ(out.page.GetOutput(3).GetAsString(), "Unassigned");
    // An output carries one function, so taking Brake clears In Motion from the fourth text, while
    // Brake's place in the first changes from 3 to 4.
    EXPECT_EQ(out.Allocations(4), (Texts{"0421", "0000", "0000", "0000"}));
}

TEST(BrennIOUpdateMgr, ADestroyedTextOrPinIsForgotten)
{
    TzDevice* none = nullptr;
    auto text = std::make_unique<TzStringAttribute>(none, 0, TzStringAttribute::NoPadding, ' ');
    auto pin = std::make_unique<TzIndexSelection>(none);
    TzIndexSelection other(none);
    for (TzIndexSelection* selection : {pin.get(), &other}) {
        // Each selection gets a list of its own, so the end of one pin cannot affect the options
        // of the other.
        auto* options = new TzLongOptions(nullptr, 2);
        options->Add(0, "Unassigned");
        options->Add(1, "First");
        selection->SetOptions(options);
    }
    {
        BrennIOUpdateMgr manager;
        manager.AddAllocationString(text.get(), "0000");
        manager.AddFunctionAttribute(pin.get());
        manager.AddFunctionAttribute(&other);
        // Both are destroyed while the manager still knows them, the case where a kept pointer
        // would be left dangling.
        text.reset();
        pin.reset();
        // The manager works on without them and never reaches them again.
        other.SetValue(1, TzValueOrigin::Given);
        // The other pin was added second and keeps the number 2 although the first is gone. Its
        // option 1 is the first place of the text.
        EXPECT_EQ(manager.GetAllocation().substr(0, 1), "2");
    }
    // Reached after the manager's destructor has also run with the text and the pin already gone.
    SUCCEED();
}

TEST(BrennGearUpdateMgr, TheRatioIsRewrittenAsWholeCounts)
{
    TzDevice* none = nullptr;
    TzUlongAttribute first(none, 4);
    TzUlongAttribute second(none, 4);
    TzStringAttribute ratio(none, 0, TzStringAttribute::NoPadding, ' ');
    tztest::MessageRecorder boxes;
    // Declared after the attributes it is given, so it is destroyed while they still exist.
    BrennGearUpdateMgr manager(&first, &second, &ratio);

    second.SetInternalValue(2);
    first.SetInternalValue(5);
    EXPECT_EQ(ratio.GetValue(), "5:2");
    // The fraction is cut off, not rounded: 2.9 becomes 2, and the text is then written again from
    // the counts.
    ratio.SetValue("2.9:4", TzValueOrigin::Given);
    EXPECT_EQ(first.GetInternalValue(), 2u);
    EXPECT_EQ(second.GetInternalValue(), 4u);
    EXPECT_EQ(ratio.GetValue(), "2:4");
    for (const char* bad : {"3-7", ""}) {
        // Emptied for each bad text, so the check below demands exactly one message from each.
        boxes.Clear();
        ratio.SetValue(bad, TzValueOrigin::Given);
        EXPECT_EQ(boxes.Texts(), Texts{"Invalid Ratio Format"}) << bad;
        EXPECT_EQ(first.GetInternalValue(), 2u) << bad;
        EXPECT_EQ(second.GetInternalValue(), 4u) << bad;
    }
}

TEST(PramoGearUpdateMgr, TheRatioIsKeptAsEnteredUnlessACountRefusesIt)
{
    TzDevice* none = nullptr;
    TzUlongAttribute first(none, 4);
    TzUlongAttribute second(none, 1); // one byte: it refuses a count past 255
    TzStringAttribute ratio(none, 0, TzStringAttribute::NoPadding, ' ');
    tztest::MessageRecorder boxes;
    PramoGearUpdateMgr manager(&first, &second, &ratio);

    ratio.SetValue("03:7", TzValueOrigin::Given);
    EXPECT_EQ(first.GetInternalValue(), 3u);
    EXPECT_EQ(second.GetInternalValue(), 7u);
    // The leading zero stays, where the Brenn manager would write the text again from its counts.
    EXPECT_EQ(ratio.GetValue(), "03:7");

    ratio.SetValue("3-7", TzValueOrigin::Given);
    EXPECT_EQ(boxes.Texts(), Texts{"Invalid Ratio Format"});
    EXPECT_EQ(ratio.GetValue(), "3-7") << "the text keeps what was entered";
    EXPECT_EQ(first.GetInternalValue(), 3u);
    EXPECT_EQ(second.GetInternalValue(), 7u);

    // The second count refuses 300: the first keeps its new value, the text shows the counts.
    ratio.SetValue("4:300", TzValueOrigin::Given);
    EXPECT_EQ(first.GetInternalValue(), 4u);
    EXPECT_EQ(second.GetInternalValue(), 7u);
    // A refused count puts the text back in step with the counts, unlike the format error above,
    // which leaves the entered text standing.
    EXPECT_EQ(ratio.GetValue(), "4:7");
}

}  // namespace
}  // namespace brenn_update_mgr_test
