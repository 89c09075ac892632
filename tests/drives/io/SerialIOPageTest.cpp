// The digital pages of the Solt, Pramo and Brenn drives: the pins follow the texts as the
// drive holds them (a text of another length moves nothing, a refused write leaves the pins
// where the drive keeps them), the Brenn input list by firmware and the output list by
// edition, the brake delays' range and scale, and the Brenn copies from Brenn and Pramo
// drives.

#include "app/shell/TzMorvaneApp.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/StoredPage.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace serial_io_page_test {
namespace {

using Texts = std::vector<std::string>;
using tztest::Stored;

constexpr std::int32_t kDriveEnable = 8;
constexpr std::int32_t kFaultReset = 128;

template <class Page>
Texts Pins(Page& page)
{
    Texts shown;
    for (int n = 1; n <= page.GetPinCount(); ++n)
        shown.push_back(page.GetPinAttribute(n).GetAsString());
    return shown;
}

template <class Page>
Texts Allocations(Page& page)
{
    Texts texts;
    for (int k = 0; k < page.GetAllocationCount(); ++k)
        texts.push_back(page.GetAllocation(k).GetValue());
    return texts;
}

Texts Options(TzIndexSelection& selection)
{
    Texts texts;
    for (int i = 0; i < selection.GetOptions()->GetCount(); ++i)
        texts.push_back(selection.GetOptions()->GetAsString(i));
    return texts;
}

// A text of another length than four characters, read or entered, moves no pin and leaves
// the next write to the texts the manager holds.
TEST(SerialIOPages, ATextOfAnotherLengthMovesNoPin)
{
    const auto check = [](auto& page, int text, const char* pinChange) {
        const Texts pins = Pins(page);
        for (const char* odd : {"", "08", "08812", "0"}) {
            SCOPED_TRACE(odd);
            page.GetAllocation(text).SetValue(odd, TzValueOrigin::Given);
            EXPECT_EQ(Pins(page), pins);
        }
        // The next choice writes every text from the manager's four characters.
        page.GetPinAttribute(2).SetAsString(pinChange, TzValueOrigin::Given);
        EXPECT_EQ(static_cast<int>(page.GetAllocation(text).GetValue().size()), 4);
    };
    {
        SCOPED_TRACE("Solt inputs");
        Stored<SoltDigIn> in;
        check(in.page, 0, "128"); // Fault Reset
    }
    {
        SCOPED_TRACE("Pramo inputs");
        Stored<PramoDigIn> in;
        check(in.page, 1, "1024"); // Preset Select 1
    }
    {
        SCOPED_TRACE("Brenn inputs");
        Stored<BrennDigIn> in;
        check(in.page, 0, "Pause Follower");
    }
    {
        SCOPED_TRACE("Solt outputs");
        Stored<SoltDigOut> out;
        out.page.GetAllocation(0).SetValue("0100", TzValueOrigin::Given);
        check(out.page, 0, "Warning");
    }
}

// The drive refuses the writes: the pins show what the texts still hold, on the check-list
// inputs as on the one-choice pins.
TEST(SerialIOPages, ARefusedWriteLeavesThePinsAsTheDriveHoldsThem)
{
    {
        SCOPED_TRACE("Solt inputs");
        Stored<SoltDigIn> in;
        in.storage.failWrites = true;
        in.page.GetInput(3).SetValue(kDriveEnable, TzValueOrigin::Given);
        EXPECT_EQ(in.page.GetAllocation(0).GetValue(), "0881");
        EXPECT_EQ(in.page.GetInput(1).GetValue(), kDriveEnable);
        EXPECT_EQ(in.page.GetInput(3).GetValue(), 0);
    }
    {
        SCOPED_TRACE("Pramo inputs");
        Stored<PramoDigIn> in;
        in.storage.failWrites = true;
        in.page.GetInput(10).SetValue(kFaultReset, TzValueOrigin::Given);
        EXPECT_EQ(in.page.GetAllocation(1).GetValue(), "0765");
        EXPECT_EQ(in.page.GetInput(5).GetValue(), kFaultReset);
        EXPECT_EQ(in.page.GetInput(10).GetValue(), 0);
    }
    {
        SCOPED_TRACE("Brenn outputs");
        Stored<BrennDigOut> out;
        out.storage.failWrites = true;
        out.page.GetOutput(1).SetAsString("Brake", TzValueOrigin::Given);
        EXPECT_EQ(Pins(out.page),
                  (Texts{"Within Position Window", "Up to Speed", "Brake", "Unassigned", "Unassigned", "Unassigned"}));
    }
}

// A new Pramo drive's texts, and a digit of a position without a function.
TEST(SerialIOPages, PramoInputsReadTheirHexadecimalDigits)
{
    Stored<PramoDigIn> in;
    Stored<PramoDigOut> out;
    EXPECT_EQ(Allocations(in.page), (Texts{"4BB1", "0765", "0000", "0000", "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(out.page.GetAllocation(0).GetValue(), "0321");

    in.page.GetAllocation(7).SetValue("4123", TzValueOrigin::Given);
    const auto carries = [&](int input, const char* name) {
        TzLongBitField& field = in.page.GetInput(input);
        const int index = std::find(field.GetStrings().begin(), field.GetStrings().end(), name) -
                          field.GetStrings().begin();
        return (field.GetValue() & field.GetDataCode(index)) != 0;
    };
    EXPECT_TRUE(carries(1, "Indexing Select 2 Input"));
    EXPECT_TRUE(carries(2, "Indexing Select 1 Input"));
    EXPECT_TRUE(carries(3, "Indexing Select 0 Input"));
    EXPECT_EQ(in.page.GetInput(4).GetValue(), 1) << "Integrator Inhibit alone: position 28 carries no function";

    out.page.GetOutput(4).SetAsString("In Motion", TzValueOrigin::Given);
    EXPECT_EQ(out.page.GetAllocation(3).GetValue(), "0004");
}

// Older Brenn firmware has no "Absolute Position Transfer Mode": no input lists it, and a
// digit at its place leaves the input without a valid choice.
TEST(SerialIOPages, BrennInputsFollowTheDrivesFirmware)
{
    tztest::VexaAFactoryScope factory;
    tztest::MessageRecorder boxes;
    std::unique_ptr<BrennDrive> drive{factory.Make<BrennDrive>()};
    auto& firmware = static_cast<TzUlongAttribute&>(drive->Attr("Brenn Current Firmware Version"));
    BrennDigIn& in = *drive->GetDigIn();
    const std::string transfer = "Absolute Position Transfer Mode";
    for (const auto& [version, listed] : {std::pair{70655u, false}, std::pair{70656u, true}, std::pair{70000u, false}}) {
        SCOPED_TRACE(version);
        firmware.SetInternalValue(version);
        in.ApplyFirmwareGate();
        for (int n = 1; n <= BrennDigIn::kInputs; ++n) {
            const Texts options = Options(in.GetInput(n));
            EXPECT_EQ(std::count(options.begin(), options.end(), transfer), listed ? 1 : 0) << n;
        }
        in.GetAllocation(5).SetValue("2000", TzValueOrigin::Given);
        EXPECT_EQ(in.GetInput(2).IsValid(), listed);
        if (listed) {
            EXPECT_EQ(in.GetInput(2).GetAsString(), transfer);
        }
        EXPECT_EQ(in.GetInput(1).GetAsString(), "Drive Enable");
        in.GetAllocation(5).SetValue("0000", TzValueOrigin::Given);
    }
}

// The Tarsk edition lists "In Homing" right after "Ready", and its choice writes place 10.
TEST(SerialIOPages, BrennOutputsListInHomingInTheTarskEdition)
{
    tztest::ScopedConfigHome home;
    TzMorvaneApp app;
    for (const bool tarsk : {false, true}) {
        SCOPED_TRACE(tarsk);
        app.SetTarsk(tarsk);
        Stored<BrennDigOut> out;
        const Texts options = Options(out.page.GetOutput(1));
        const auto ready = std::find(options.begin(), options.end(), "Ready");
        ASSERT_NE(ready, options.end());
        EXPECT_EQ(ready[1], tarsk ? "In Homing" : "In Motion");
        if (tarsk) {
            out.page.GetOutput(4).SetAsString("In Homing", TzValueOrigin::Given);
            EXPECT_EQ(out.page.GetAllocation(2).GetValue(), "0400");
        }
    }
    app.SetTarsk(false);
}

// The brake delays: Solt's in drive units of 10 ms shown in ms, Brenn's and Pramo's in ms;
// both up to 10000 ms, a value past it refused with the limit shown.
TEST(SerialIOPages, TheBrakeDelaysKeepTheirRangeInMilliseconds)
{
    struct Row {
        const char* entered;
        std::uint32_t soltValue; // drive units; 0: refused
        std::uint32_t brennValue;
    };
    const Row rows[] = {{"14", 1, 14}, {"15", 2, 15}, {"10000", 1000, 10000}, {"10001", 0, 0}};
    Stored<SoltDigOut> solt;
    Stored<BrennDigOut> brenn;
    tztest::MessageRecorder boxes; // over the pages' own
    EXPECT_EQ(solt.page.GetBrakeActiveDelay().GetAsString(), "500");
    EXPECT_EQ(solt.page.GetBrakeActiveDelay().GetInternalValue(), 50u);
    EXPECT_EQ(solt.page.GetBrakeInactiveDelay().GetAsString(), "0");
    EXPECT_EQ(brenn.page.GetBrakeActiveDelay().GetInternalValue(), 500u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entered);
        boxes.Clear();
        const std::uint32_t soltBefore = solt.page.GetBrakeActiveDelay().GetInternalValue();
        const std::uint32_t brennBefore = brenn.page.GetBrakeActiveDelay().GetInternalValue();
        // As the grid enters a value: checked, then set.
        for (TzUlongAttribute* delay : {&solt.page.GetBrakeActiveDelay(), &brenn.page.GetBrakeActiveDelay()})
            if (delay->Validate(row.entered))
                delay->SetAsString(row.entered, TzValueOrigin::Given);
        if (row.soltValue == 0) {
            EXPECT_EQ(solt.page.GetBrakeActiveDelay().GetInternalValue(), soltBefore);
            EXPECT_EQ(brenn.page.GetBrakeActiveDelay().GetInternalValue(), brennBefore);
            const std::string refused = "Brake Active Delay: Value cannot be more than 10000";
            EXPECT_EQ(boxes.Texts(), (Texts{refused, refused})) << "both pages";
        } else {
            EXPECT_EQ(solt.page.GetBrakeActiveDelay().GetInternalValue(), row.soltValue);
            EXPECT_EQ(brenn.page.GetBrakeActiveDelay().GetInternalValue(), row.brennValue);
        }
    }
}

// A Brenn drive takes its digital pages from another Brenn drive whole, and from a Pramo
// drive the eight input strings (the ninth cleared), the six output strings and the brake
// delays; a Solt drive gives it nothing.
TEST(SerialIOPages, BrennPagesCopyFromBrennAndPramoDrives)
{
    tztest::VexaAFactoryScope factory;
    tztest::MessageRecorder boxes;
    std::unique_ptr<PramoDrive> pramo{factory.Make<PramoDrive>()};
    pramo->GetDigIn()->GetAllocation(2).SetValue("0123", TzValueOrigin::Given);
    pramo->GetDigIn()->GetAllocation(7).SetValue("4000", TzValueOrigin::Given);
    pramo->GetDigOut()->GetAllocation(3).SetValue("0004", TzValueOrigin::Given);
    pramo->GetDigOut()->GetBrakeActiveDelay().SetAsString("120", TzValueOrigin::Given);
    pramo->GetDigOut()->GetBrakeInactiveDelay().SetAsString("30", TzValueOrigin::Given);

    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    brenn->GetDigIn()->GetAllocation(8).SetValue("0009", TzValueOrigin::Given);
    brenn->Copy(pramo.get(), true);
    EXPECT_EQ(Allocations(*brenn->GetDigIn()),
              (Texts{"4BB1", "0765", "0123", "0000", "0000", "0000", "0000", "4000", "0000"}));
    // The Brenn places: 11 is Velocity Direction, 29 Index Select 3 Input (the last wins).
    EXPECT_EQ(brenn->GetDigIn()->GetInput(3).GetAsString(), "Velocity Direction");
    EXPECT_EQ(brenn->GetDigIn()->GetInput(4).GetAsString(), "Index Select 3 Input");
    EXPECT_EQ(brenn->GetDigOut()->GetAllocation(3).GetValue(), "0004");
    EXPECT_EQ(brenn->GetDigOut()->GetOutput(4).GetAsString(), "In Motion");
    EXPECT_EQ(brenn->GetDigOut()->GetBrakeActiveDelay().GetAsString(), "120");
    EXPECT_EQ(brenn->GetDigOut()->GetBrakeInactiveDelay().GetAsString(), "30");

    std::unique_ptr<BrennDrive> other{factory.Make<BrennDrive>()};
    other->Copy(brenn.get(), true);
    EXPECT_EQ(Allocations(*other->GetDigIn()), Allocations(*brenn->GetDigIn()));
    EXPECT_EQ(Allocations(*other->GetDigOut()), Allocations(*brenn->GetDigOut()));
    EXPECT_EQ(other->GetDigOut()->GetBrakeActiveDelay().GetAsString(), "120");

    std::unique_ptr<SoltDrive> solt{factory.Make<SoltDrive>()};
    const Texts before = Allocations(*other->GetDigIn());
    other->GetDigIn()->Copy(solt.get(), true);
    other->GetDigOut()->Copy(solt.get(), true);
    EXPECT_EQ(Allocations(*other->GetDigIn()), before);
    EXPECT_EQ(other->GetDigOut()->GetBrakeActiveDelay().GetAsString(), "120");
}

}  // namespace
}  // namespace serial_io_page_test
