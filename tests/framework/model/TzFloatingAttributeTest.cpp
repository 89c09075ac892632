/*
 * Drives the fixed-point, float and double attributes through text entry, direct setting and
 * refresh against the fixture's storage. Each test binds attributes to the fixture's object, acts
 * on them and then compares results such as the text shown, the stored value, the boxes, the
 * warnings and the observer log. Storage failures come from the fixture's flags or from swapping
 * the device's storage, which has to be put back before the swapped one goes. The kinds differ in
 * what they report after a refusal, so their expectations are not interchangeable.
 */
#include "AttributeFixture.h"

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzRangeValidation.h"

namespace tz_floating_attribute_test {
namespace {

using tztest::AttributeFixture;
using Bytes = TzStorage::Bytes;

// The result is a bare pointer that the callers pass straight to SetRangeValidation and do not
// delete themselves.
TzRangeValidation* Range(double min, double max)
{
    auto* range = new TzRangeValidation;
    range->SetMin(min);
    range->SetMax(max);
    return range;
}

struct FloatingFixture : AttributeFixture {
    template <typename Kind>
    std::unique_ptr<Kind> Make(int id = 300)
    {
        auto attribute = std::make_unique<Kind>(object.GetDevice());
        attribute->SetObject(&object);
        attribute->Define(id);
        return attribute;
    }
};

TEST_F(FloatingFixture, FixedPointTextsAndStoredBytes)
{
    auto fixed = Make<Tz3232Attribute>();
    // Nothing has been written yet: the text is what an integer part of -9999 and a fraction of
    // 9999 come to, as 9999 / 2^32 is about 0.000002328.
    EXPECT_EQ(fixed->GetAsString(), "-9998.999997671926");

    // The integer part is rounded down and the fraction counts upwards from it in units of 1 /
    // 2^32. So -1.25 is -2 plus 0.75, and 0.75 * 2^32 is 0xC0000000. For 0.1 the product
    // 429496729.6 is cut to 0x19999999, which is why it shows as slightly less than 0.1. An empty
    // text counts as zero.
    struct Case { const char* text; std::int32_t integer; std::uint32_t fraction; const char* shown; } cases[] = {
        {"1.5", 1, 0x80000000u, "1.5"},
        {"-1.25", -2, 0xC0000000u, "-1.25"},
        {"0.1", 0, 0x19999999u, "0.09999999986030161"},
        {"", 0, 0, "0"},
        {"-2147483648", INT32_MIN, 0, "-2147483648"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fixed->SetAsString(c.text, TzValueOrigin::Given)) << c.text;
        EXPECT_EQ(fixed->GetIntegerPart(), c.integer) << c.text;
        EXPECT_EQ(fixed->GetFraction(), c.fraction) << c.text;
        EXPECT_EQ(fixed->GetAsString(), c.shown) << c.text;
        EXPECT_EQ(Stored<Bytes>(300), Tz3232Attribute::Pack(c.fraction, c.integer)) << c.text;
    }
    ASSERT_TRUE(fixed->SetAsString("1.5", TzValueOrigin::Given));
    // The fraction comes first, then the integer part, both with the low byte first: 0x80000000 is
    // the half, 1 the whole.
    EXPECT_EQ(Stored<Bytes>(300), (Bytes{0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(FloatingFixture, FixedPointRefusalsKeepTheValue)
{
    auto fixed = Make<Tz3232Attribute>();
    ASSERT_TRUE(fixed->SetAsString("1.5", TzValueOrigin::Given));
    // Attached after the first write, so the log holds nothing but what the refusals send.
    fixed->AddObserver(&log);
    // The limits are those of a signed 32-bit integer part. A trailing space makes the entry
    // invalid, while "nan" parses as a number and then counts as out of range.
    struct Case { const char* text; const char* message; } cases[] = {
        {"2147483648", "Value out of range"}, {"-2147483649", "Value out of range"},
        {"nan", "Value out of range"}, {"1.5x", "Invalid Entry"}, {"1.5 ", "Invalid Entry"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        log.reasons.clear();
        EXPECT_FALSE(fixed->SetAsString(c.text, TzValueOrigin::Given)) << c.text;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.text;
        // Observers are told ValueChanged although the value is still the old one, which lets a
        // display drop the refused text.
        EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged}) << c.text;
        EXPECT_EQ(fixed->GetAsString(), "1.5");
    }
}

TEST_F(FloatingFixture, FixedPointWriteFailuresRestoreTheOldValue)
{
    auto fixed = Make<Tz3232Attribute>();
    fixed->SetName("Gain");
    ASSERT_TRUE(fixed->SetAsString("1.5", TzValueOrigin::Given));
    fixed->AddObserver(&log);

    storage.failWrites = true;
    EXPECT_FALSE(fixed->SetAsString("2.25", TzValueOrigin::Given));
    EXPECT_EQ(fixed->GetAsString(), "1.5");
    EXPECT_EQ(warnings, std::vector<std::string>{"Gain: storage refused"});

    // A storage that declines without an error keeps the stored value too.
    struct Declining : tztest::MemoryStorage {
        bool WriteBinary(int, int, int, const Bytes&) override { return false; }
    } declining;
    // The copy carries over what the first storage holds, the 1.5 included, so the attribute meets
    // the same data after the swap.
    declining.objects = storage.objects;
    device.SetStorage(&declining);
    EXPECT_FALSE(fixed->SetAsString("3", TzValueOrigin::Given));
    EXPECT_EQ(fixed->GetAsString(), "1.5");
    // Neither failed write told the observer anything, unlike a refused text.
    EXPECT_TRUE(log.reasons.empty());
    // The declining storage is a local and the device belongs to the fixture, so its pointer must
    // not stay behind.
    device.SetStorage(&storage);
}

TEST_F(FloatingFixture, FixedPointRefreshReadsEightBytes)
{
    auto fixed = Make<Tz3232Attribute>();
    fixed->AddObserver(&log);
    // Fraction 0xC0000000 and integer part 0xFFFFFFFE, low bytes first: -2 + 0.75 = -1.25.
    Store<Bytes>(300, Bytes{0x00, 0x00, 0x00, 0xC0, 0xFE, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(fixed->Refresh(false));
    EXPECT_EQ(fixed->GetAsString(), "-1.25");
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});

    // A short block is a failed read and nothing beyond it is looked at.
    Store<Bytes>(300, Bytes{0x01, 0x02, 0x03});
    EXPECT_FALSE(fixed->Refresh(true));
    EXPECT_EQ(fixed->GetAsString(), "-1.25");

    // Not readable yet: nothing happens, even when forced.
    log.reasons.clear();
    // Neither SetObject nor Define is called on it, so there is nothing to read from; the refresh
    // still answers true.
    auto unattached = std::make_unique<Tz3232Attribute>(object.GetDevice());
    unattached->AddObserver(&log);
    EXPECT_TRUE(unattached->Refresh(true));
    EXPECT_TRUE(log.reasons.empty());

    // Off line a value the file holds none of reads as the current one; nothing is stored.
    auto missing = Make<Tz3232Attribute>(301);
    const std::string held = missing->GetAsString();
    EXPECT_TRUE(missing->Refresh(false));
    EXPECT_EQ(missing->GetAsString(), held);
    EXPECT_FALSE(missing->Exists());
}

TEST_F(FloatingFixture, FloatingTextsAndLimits)
{
    auto single = Make<TzFloatAttribute>();
    ASSERT_TRUE(single->SetValue(1234567.0f, TzValueOrigin::Given));
    // Six significant digits are shown, so the text is rounded while the unsigned form keeps
    // 1234567 whole.
    EXPECT_EQ(single->GetAsString(), "1.23457E+06");
    EXPECT_EQ(single->GetInternalAsString(), "1.23457E+06");
    EXPECT_EQ(single->GetInternalAsUINT(), 1234567u);
    single->SetRangeValidation(Range(0, 10));
    EXPECT_EQ(single->GetMinAsString(), "0.000000");
    EXPECT_EQ(single->GetMaxAsString(), "10.000000");

    auto twin = Make<TzDoubleAttribute>(301);
    ASSERT_TRUE(twin->SetAsString("1.5", TzValueOrigin::Given));
    EXPECT_EQ(twin->GetAsString(), "1.500000");
    EXPECT_DOUBLE_EQ(Stored<double>(301), 1.5);
    // The double kind reports no limits from its range: with 0 to 10 installed the limit texts
    // stay empty, GetMax gives 0, and the -1.0 set below is still taken. As an unsigned number
    // that -1 wraps to 0xFFFFFFFF.
    twin->SetRangeValidation(Range(0, 10));
    EXPECT_EQ(twin->GetMinAsString(), "");
    EXPECT_EQ(twin->GetMaxAsString(), "");
    EXPECT_EQ(twin->GetMax(), 0.0);
    double value = 2;
    EXPECT_FALSE(twin->ScaleValue(value));
    ASSERT_TRUE(twin->SetValue(-1.0, TzValueOrigin::Given));
    EXPECT_EQ(twin->GetInternalAsUINT(), 0xFFFFFFFFu);
}

TEST_F(FloatingFixture, FloatingEntriesAndFailures)
{
    auto twin = Make<TzDoubleAttribute>();
    twin->SetName("Speed");
    twin->AddObserver(&log);
    EXPECT_FALSE(twin->SetAsString("fast", TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Speed: Invalid Entry"});
    // A refused text sends no notice here, where the fixed-point kind sends ValueChanged.
    EXPECT_TRUE(log.reasons.empty());

    ASSERT_TRUE(twin->SetValue(2.0, TzValueOrigin::Given));
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ValueWritten, TzUpdate::ValueChanged}));

    storage.failWrites = true;
    EXPECT_FALSE(twin->SetValue(3.0, TzValueOrigin::Given));
    EXPECT_EQ(twin->GetValue(), 2.0);
    EXPECT_EQ(warnings, std::vector<std::string>{"Speed: storage refused"});
    // Writes must work again before the next attribute sets its value through the same storage.
    storage.failWrites = false;

    // Off line a value missing from the store is kept, and nothing is stored.
    auto single = Make<TzFloatAttribute>(302);
    ASSERT_TRUE(single->SetValue(4.5f, TzValueOrigin::Given));
    storage.objects[{object.GetClass(), object.GetInstance()}].erase(302);
    EXPECT_TRUE(single->Refresh(false));
    EXPECT_FLOAT_EQ(single->GetValue(), 4.5f);
    EXPECT_FALSE(single->Exists());

    // On line a failed read asks the floating kinds' own question.
    device.SetOffLine(false);
    storage.failReads = true;
    boxes.Clear();
    EXPECT_FALSE(twin->Refresh(false));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Speed: storage refused\nDo you want to save this parameter?"});
}

}  // namespace
}  // namespace tz_floating_attribute_test
