// The analog output page of a Fenn drive: which scale a signal shows by the firmware, the
// copy of a 32-bit scale into a drive that only has the 16-bit one, an exchange file
// without the 32-bit scale, and the conversion of a legacy parameter file's output.

#include "drives/io/FennAnalogOut.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fenn_analog_out_test {
namespace {

using Strings = std::vector<std::string>;

// Reads the stored number and not the displayed text. The cast is unchecked, so the attribute must
// be a TzLongAttribute, as the scales and the offset are here.
long Raw(TzAttribute& attribute)
{
    return static_cast<TzLongAttribute&>(attribute).GetInternalValue();
}

// ASSERT_TRUE needs a void function and on failure leaves only this helper. The calling test goes
// on.
void SetRaw(TzAttribute& attribute, long value)
{
    ASSERT_TRUE(static_cast<TzLongAttribute&>(attribute).SetInternalValue(value));
}

void Choose(FennAnalogOut& page, int code)
{
    ASSERT_TRUE(legacy::SelectValue(&page.Attr("Signal"), code));
}

// A page attached to a drive of that firmware (its values held by the line).
struct Attached {
    // The device keeps a pointer to line, and page is attached to the device, so the three are
    // declared in that order and destroyed in reverse.
    tztest::FennLine line;
    std::unique_ptr<TzKestDevice> device;
    FennAnalogOut page;

    explicit Attached(std::int32_t version)
    {
        // The version must be on the line before the device is made and the page attached, because
        // the page chooses its scale by it.
        line.objects[{0, 0}][1] = version;
        device = std::make_unique<TzKestDevice>(&line, false);
        page.Init();
        page.Attach(device.get(), 1, 0);
    }
    // Detaches while the device and the line still exist, before the members are destroyed.
    ~Attached() { page.Detach(); }
};

// Exactly one of the two scales is visible at a time. The wide one needs both firmware 72960 or
// later and a fitting signal: 7 shows it at 72960 but not at 72959, and 22 does not show it at
// either.
TEST(FennAnalogOutput, APositionSignalShowsThe32BitScaleWhereTheFirmwareHasIt)
{
    struct Case {
        std::int32_t version;
        int signal;
        bool wide;
    } cases[] = {{72960, 7, true}, {72960, 2, true}, {72960, 22, false}, {72959, 7, false}, {72959, 22, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " signal " + std::to_string(c.signal));
        Attached on(c.version);
        Choose(on.page, c.signal);
        EXPECT_EQ(on.page.Scale32().IsHidden(), !c.wide);
        EXPECT_EQ(on.page.Scale16().IsHidden(), c.wide);
    }
}

// The limits are those of a signed 16-bit number. 40000 becomes 32767 and -40000 becomes -32768,
// each with one box, while 1234 fits and goes over silently.
TEST(FennAnalogOutput, ACopiedWideScaleIsCutToTheNarrowRangeWithAMessage)
{
    tztest::MessageRecorder boxes;
    struct Case {
        long wide;
        long narrow;
        const char* message;
    } cases[] = {
        {40000, 32767, "Analog Output Scale is out of range for target device.\nSetting it to 32767"},
        {-40000, -32768, "Analog Output Scale is out of range for target device.\nSetting it to -32768"},
        {1234, 1234, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wide);
        boxes.Clear();
        Attached source(72960);
        // One version below the source, so this drive has only the 16-bit scale to receive the
        // value.
        Attached target(72959);
        Choose(source.page, 1);
        SetRaw(source.page.Scale32(), c.wide);
        target.page.Copy(&source.page, true);
        EXPECT_EQ(Raw(target.page.Scale16()), c.narrow);
        // Compares the whole list, so a second box or one for the fitting value would fail as
        // well.
        EXPECT_EQ(boxes.Texts(), c.message ? Strings{c.message} : Strings{});
    }
    // Into a drive with the wide scale the value goes as it is.
    Attached source(72960);
    Attached target(72960);
    Choose(source.page, 1);
    SetRaw(source.page.Scale32(), 40000);
    target.page.Copy(&source.page, true);
    EXPECT_EQ(Raw(target.page.Scale32()), 40000);
}

TEST(FennAnalogOutput, AnExchangeFileGivesThe32BitScaleTheNarrowOneUnlessThatIsZero)
{
    // Both rounds expect the 32-bit scale to equal the narrow one after the import, for 0 as for
    // 321.
    for (long narrow : {0L, 321L}) {
        SCOPED_TRACE(narrow);
        FennAnalogOut source;
        source.Init();
        SetRaw(source.Scale16(), narrow);
        std::stringstream file;
        source.Export(file);
        FennAnalogOut target;
        target.Init();
        // A marker that neither round exports. Finding it again would mean that the import left
        // the wide scale alone.
        SetRaw(target.Scale32(), 999);
        ASSERT_TRUE(target.Import(file));
        EXPECT_EQ(Raw(target.Scale32()), narrow);
    }
}

TEST(FennAnalogOutput, ALegacyFileChoosesTheSignalAndConvertsItsScale)
{
    // One legacy file per row, with raw scale 1000 and offset -15 throughout. The signal decides
    // the conversion: velocity gives 1875, a position keeps 1000 and fills both scales, and an
    // unknown signal falls back to "Unassigned" with the 1000 unconverted. The rows with model 0
    // also expect the warning about output 2.
    struct Case {
        const char* what;
        int model;
        std::int32_t signal; // entry 18
        double lines;
        const char* chosen;
        long narrow, wide;
        Strings lines_;
    } cases[] = {
        {"velocity, Jorn", 0, 6, 1000, "Velocity Feedback", 1875, 0, // 1000 x 1000 x 60 / 32000
         {"Warning: Cannot configure analog output 2, since it does not exist on the Fenn"}},
        {"current, Jorn", 0, 0, 1000, "Current Command", 8, 0,
         {"Warning: Cannot configure analog output 2, since it does not exist on the Fenn"}},
        {"position, Ivo: as it is, both scales", 1, 9, 1000, "Position Feedback", 1000, 1000, {}},
        {"an unknown signal", 1, 99, 1000, "Unassigned", 1000, 0,
         {"Warning: Cannot configure analog output, signal is not supported in Fenn; using default"}},
        {"velocity without lines", 0, 7, 0, "Velocity Command", 0, 0,
         {"Warning: Analog Output Scale cannot be converted without the motor Lines/Revolution. Left as it was.",
          "Warning: Cannot configure analog output 2, since it does not exist on the Fenn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TzDrive drive(TzDrive::kClassId);
        drive.Init();
        // Set before the import, since the velocity conversion reads the motor's lines. With 0
        // lines the scale stays at its initial 0 and a warning says so.
        static_cast<TzValAttribute&>(*drive.GetMotor()->Find("Lines/Revolution", 0x37FFFF)).SetValue(c.lines, TzValueOrigin::Given);
        TzIvoConverter converter;
        converter.GetValues().modelCode = c.model;
        converter.SetParameter(18, c.signal);
        // Entry 20 is the offset, which arrives unconverted, and entry 22 is the scale.
        converter.SetParameter(20, -15);
        converter.SetParameter(22, 1000);
        FennAnalogOut& page = *drive.GetAnalogOut();
        page.ImportIvoParameters(converter);
        EXPECT_EQ(page.Attr("Signal").GetAsString(), c.chosen);
        EXPECT_EQ(Raw(page.Attr("Offset")), -15);
        EXPECT_EQ(Raw(page.Scale16()), c.narrow);
        EXPECT_EQ(Raw(page.Scale32()), c.wide);
        Strings lines;
        // Splits the report into lines so that their order and number count too. An empty report
        // yields no line and matches the empty list of the position row.
        std::istringstream in(converter.GetResultText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines_);
    }
}

}  // namespace
}  // namespace fenn_analog_out_test
