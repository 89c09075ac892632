/*
 * Checks the signed and unsigned integer attributes, which hold a raw number of a given byte size
 * and show it divided by a scale. An entered text is multiplied by the scale, rounded to a raw
 * number and stored if size and range allow; showing it runs the other way and adds decimals,
 * hexadecimal digits or a format. Limits come in two sorts, raw and shown, depending on the
 * validation class, so the same number can mean different things. The origin given with a value
 * decides whether the range refuses it or merely notes it.
 */
#include "AttributeFixture.h"

#include "framework/model/TzFormat.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/model/TzValueNotes.h"

#include <functional>

namespace tz_integer_attribute_test {
namespace {

using tztest::AttributeFixture;

// A scale under the test's control: the raw value is divided by factor for display, and clearing
// ok makes the conversion fail. While it is attached, its precision sets the number of decimals
// shown.
class FactorScale : public TzScale {
public:
    explicit FactorScale(double factor) : factor(factor) {}
    int GetPrecision() override { return precision; }
    // f is filled in even when the answer is false, so a caller has to go by the return value.
    bool GetScaleFactor(double& f) override
    {
        f = factor;
        return ok;
    }
    double factor;
    int precision = 2;
    bool ok = true;
};

// Attributes made without an id share 123 in the store. Each still keeps its own value in memory,
// so the sharing matters just for checks that look at the store.
struct IntegerFixture : AttributeFixture {
    template <typename Kind>
    std::unique_ptr<Kind> Make(int size, int id = 123)
    {
        auto attribute = std::make_unique<Kind>(object.GetDevice(), size);
        attribute->SetObject(&object);
        attribute->Define(id);
        return attribute;
    }
};

TEST_F(IntegerFixture, DataSizeBoundsTheRawValue)
{
    // The raw column is a double so that one table can hold both -2147483648 and 4294967295. A row
    // must stay within the 32-bit type it is cast to, since converting a double outside that
    // type's range is undefined.
    struct Case { bool isSigned; int size; double raw; bool accepted; } cases[] = {
        {true, 1, 127, true}, {true, 1, 128, false}, {true, 1, -129, false}, {true, 1, -128, true},
        {true, 2, 32767, true}, {true, 2, -32769, false}, {true, 3, 0, false}, {true, 4, -2147483648.0, true},
        {false, 1, 255, true}, {false, 1, 256, false}, {false, 3, 16777215, true}, {false, 3, 16777216, false},
        {false, 4, 4294967295.0, true},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        bool accepted = false;
        // Size 3 works for the unsigned kind, up to 2^24 - 1 = 16777215, while the signed kind
        // refuses even 0.
        if (c.isSigned)
            accepted = Make<TzLongAttribute>(c.size)->SetInternalValue(static_cast<std::int32_t>(c.raw));
        else
            accepted = Make<TzUlongAttribute>(c.size)->SetInternalValue(static_cast<std::uint32_t>(c.raw));
        EXPECT_EQ(accepted, c.accepted) << c.isSigned << " size " << c.size << " raw " << c.raw;
        EXPECT_EQ(boxes.Texts(), accepted ? std::vector<std::string>{} : std::vector<std::string>{"Invalid Entry"});
    }
}

TEST_F(IntegerFixture, ScaleAndPrecisionRoundHalvesUp)
{
    auto gain = Make<TzLongAttribute>(2);
    gain->SetScale(10);
    gain->SetPrecision(1);
    gain->SetInternalValue(123);
    EXPECT_EQ(gain->GetAsString(), "12.3");
    // The text is multiplied by 10 and rounded: 12.34 gives 123.4 and so 123, 12.36 gives 123.6
    // and so 124. Below zero, -0.04 gives -0.4 and so 0, and -0.06 gives -0.6 and so -1.
    struct Case { const char* text; std::int32_t raw; } cases[] = {
        {"12.34", 123}, {"12.36", 124}, {"-0.04", 0}, {"-0.06", -1}, {"7", 70},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gain->SetAsString(c.text, TzValueOrigin::Given)) << c.text;
        EXPECT_EQ(gain->GetInternalValue(), c.raw) << c.text;
        EXPECT_EQ(Stored<std::int32_t>(123), c.raw);
    }
    // A scale of 0 could not be divided by; it is ignored and the 10 stays. A negative precision
    // is raised to 0.
    gain->SetScale(0);
    EXPECT_EQ(gain->GetScale(), 10.0);
    gain->SetPrecision(-2);
    EXPECT_EQ(gain->GetPrecision(), 0);

    gain->SetName("Gain");
    EXPECT_FALSE(gain->SetAsString("abc", TzValueOrigin::Given));
    // 1e12 is a number, but times the scale it is far past two bytes, so it is refused with the
    // same text as "abc". The 70 from the last row stays.
    EXPECT_FALSE(gain->SetAsString("1e12", TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Gain: Invalid Entry", "Gain: Invalid Entry"}));
    EXPECT_EQ(gain->GetInternalValue(), 70);
}

TEST_F(IntegerFixture, TheShownTextAgainWritesOnceMoreWithoutAChange)
{
    auto gain = Make<TzLongAttribute>(2);
    gain->SetInternalValue(5);
    // Attached after the first value, so the log holds just what the second, equal entry sends.
    gain->AddObserver(&log);
    const int writes = storage.writes;
    EXPECT_TRUE(gain->SetAsString("5", TzValueOrigin::Given));
    EXPECT_EQ(storage.writes, writes + 1);
    // The write is announced but no change, because the raw value is still 5.
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueWritten});
}

TEST_F(IntegerFixture, ATextHoldsTheValueWhenItComesToTheSameStoredValue)
{
    // Raw 8 at scale 8 shows as 1.000. A text is compared after rounding to raw: 1.06 * 8 = 8.48
    // gives 8 and holds, 1.07 * 8 = 8.56 gives 9 and does not.
    auto period = Make<TzUlongAttribute>(4);
    period->SetScale(8);
    period->SetPrecision(3);
    period->SetInternalValue(8);
    auto word = Make<TzUlongAttribute>(4);
    word->SetHex(true);
    word->SetInternalValue(0x1F);
    const int writes = storage.writes;
    struct Case {
        TzUlongAttribute* attribute;
        const char* text;
        bool holds;
    } cases[] = {
        {period.get(), "1.000", true}, {period.get(), "1", true},   {period.get(), "1.06", true},
        {period.get(), "1.07", false}, {period.get(), "0.875", false}, {period.get(), "abc", false},
        {word.get(), "1F", true},      {word.get(), "1f", true},    {word.get(), "20", false},
    };
    // A text that is no number just does not hold. Asking neither writes nor opens a box, whereas
    // SetAsString does both in its turn.
    for (const Case& c : cases)
        EXPECT_EQ(c.attribute->Holds(c.text), c.holds) << c.text;
    EXPECT_EQ(storage.writes, writes);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(IntegerFixture, IncrementsNeverFinerThanTheLastDecimal)
{
    auto speed = Make<TzLongAttribute>(4);
    speed->SetPrecision(2);
    // With two decimals the last one is worth 0.01, so increments of 0 and 0.005 are raised to
    // that, while 0.5 stays as set.
    struct Case { double increment; double expected; } cases[] = {{0, 0.01}, {0.005, 0.01}, {0.5, 0.5}};
    for (const Case& c : cases) {
        speed->SetIncrement(c.increment);
        EXPECT_DOUBLE_EQ(speed->GetIncrement(), c.expected) << c.increment;
    }
    speed->SetIncrement(0);
    EXPECT_EQ(speed->GetIncrAsString(), "0.01");
    // The lower bound follows the precision at the time of asking: the increment still set to 0
    // now gives 1.
    speed->SetPrecision(0);
    EXPECT_EQ(speed->GetIncrAsString(), "1");
}

TEST_F(IntegerFixture, HexadecimalAndBinaryForms)
{
    auto mask = Make<TzUlongAttribute>(2);
    mask->SetHex(true);
    mask->SetInternalValue(255);
    EXPECT_EQ(mask->GetAsString(), "0xff");
    // Digits are taken in either case, with or without the prefix. The value goes back to 0 before
    // each text, or the 255 left by the one before would hide an entry that did nothing.
    for (const char* text : {"ff", "FF", "0xFF"}) {
        mask->SetInternalValue(0);
        ASSERT_TRUE(mask->SetAsString(text, TzValueOrigin::Given)) << text;
        EXPECT_EQ(mask->GetInternalValue(), 255u) << text;
    }
    // Form 2 is hexadecimal with capitals, padded to two digits for each byte, unlike the "0xff"
    // of GetAsString. Form 1 is binary with eight digits for each byte, form 0 the decimal text,
    // and a form it does not know, such as 7, gives an empty text.
    EXPECT_EQ(mask->GetFormattedString(2), "0x00FF");
    EXPECT_FALSE(mask->SetAsString("zz", TzValueOrigin::Given));

    auto bits = Make<TzUlongAttribute>(1);
    bits->SetInternalValue(5);
    EXPECT_EQ(bits->GetFormattedString(1), "00000101");
    EXPECT_EQ(bits->GetFormattedString(0), "5");
    EXPECT_EQ(bits->GetFormattedString(7), "");
    // Once there is a scale and a decimal, form 1 gives the scaled number instead of bits: 5 / 10
    // = 0.5.
    bits->SetScale(10);
    bits->SetPrecision(1);
    EXPECT_EQ(bits->GetFormattedString(1), "0.5");

    auto wide = Make<TzUlongAttribute>(4);
    wide->SetInternalValue(0xFFFFFFFF);
    EXPECT_EQ(wide->GetFormattedString(1), std::string(32, '1'));
    // Form 2 has the text read as hexadecimal, 0x1A = 26, although SetHex was not called on this
    // attribute. The internal text stays decimal.
    EXPECT_TRUE(wide->SetInternalAsFormattedString("1A", 2));
    EXPECT_EQ(wide->GetInternalAsString(), "26");

    auto negative = Make<TzLongAttribute>(1);
    negative->SetInternalValue(-2);
    // Two's complement cut to the one byte of the data size: -2 is 0xFE.
    EXPECT_EQ(negative->GetFormattedString(1), "11111110");
    EXPECT_EQ(negative->GetInternalAsString(), "-2");
    EXPECT_TRUE(negative->SetInternalAsString("17"));
    EXPECT_EQ(negative->GetInternalValue(), 17);
    EXPECT_FALSE(negative->SetInternalAsString("seventeen"));
    EXPECT_EQ(negative->GetInternalValue(), 17);
}

TEST_F(IntegerFixture, ValidateChecksTheDataSizeInDisplayedUnits)
{
    auto gain = Make<TzLongAttribute>(1);
    gain->SetName("Gain");
    gain->SetScale(10);
    gain->SetPrecision(1);
    // One signed byte holds -128 to 127, which at scale 10 is -12.8 to 12.7. The messages name
    // these shown limits, not the raw ones.
    struct Case { const char* text; bool ok; std::string box; } cases[] = {
        {"12.7", true, ""},
        {"12.75", false, "Gain: Value cannot be more than 12.7"},
        {"-12.85", false, "Gain: Value cannot be less than -12.8"},
        {"x5", false, "Gain: Invalid Entry"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(gain->Validate(c.text), c.ok) << c.text;
        EXPECT_EQ(boxes.Texts(), c.ok ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.text;
    }

    auto counts = Make<TzUlongAttribute>(2);
    counts->SetScale(1000);
    EXPECT_FALSE(counts->Validate("-1"));
    // Two bytes hold up to 65535, shown at scale 1000 as 65.535, so this text is one raw step too
    // far.
    EXPECT_FALSE(counts->Validate("65.536"));
    // The boxes are not cleared between the two calls, so the newest text belongs to 65.536 and
    // the one before it to -1.
    EXPECT_EQ(boxes.Texts().back(), "Value cannot be more than 65.535");
    EXPECT_EQ(boxes.Texts()[boxes.Texts().size() - 2], "Value cannot be less than 0");

    // A signed size of 3 takes nothing: the refusal has no message after the name.
    auto odd = Make<TzLongAttribute>(3);
    odd->SetName("Odd");
    boxes.Clear();
    EXPECT_FALSE(odd->Validate("1"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Odd: "});
}

// A value set from outside the grid (a file, a script) meets the range a typed one meets:
// refused with the range's message, nothing written. Whole limits are shown whole.
TEST_F(IntegerFixture, ASetValueMeetsTheRangeAndItsMessageShowsWholeLimitsWhole)
{
    // A scale of 0.1 makes the shown number ten times the raw one. The limits of a
    // TzValRangeValidation are raw, so 1 to 9 below means 10 to 90 on display.
    auto pretrigger = Make<TzUlongAttribute>(4);
    pretrigger->SetName("Pretrigger");
    pretrigger->SetScale(0.1);
    auto* stored = new TzValRangeValidation;
    stored->SetMin(1);
    stored->SetMax(9);
    pretrigger->SetRangeValidation(stored);
    ASSERT_TRUE(pretrigger->SetInternalValue(5));
    auto position = Make<TzLongAttribute>(4, 124);
    position->SetName("Position");
    // The limits of a TzRangeValidation are compared with the shown number. No scale is set here,
    // so shown and raw are the same.
    auto* shown = new TzRangeValidation;
    shown->SetMin(-8388608);
    shown->SetMax(8388607);
    position->SetRangeValidation(shown);
    // It has no name, so its message comes without a prefix, and its limit is not whole, so the
    // message keeps the decimal.
    auto half = Make<TzLongAttribute>(4, 125);
    auto* halves = new TzRangeValidation;
    halves->SetMax(12.5);
    half->SetRangeValidation(halves);

    struct Case {
        TzAttribute* attribute;
        std::function<bool()> set;
        std::string box; // empty: taken
    } cases[] = {
        {pretrigger.get(), [&] { return pretrigger->SetAsString("100", TzValueOrigin::Given); }, "Pretrigger: Value cannot be more than 90"},
        {pretrigger.get(), [&] { return pretrigger->SetValue(5, TzValueOrigin::Given); }, "Pretrigger: Value cannot be less than 10"},
        {pretrigger.get(), [&] { return pretrigger->SetAsString("90", TzValueOrigin::Given); }, ""},
        {position.get(), [&] { return position->SetValue(8388608, TzValueOrigin::Given); }, "Position: Value cannot be more than 8388607"},
        {position.get(), [&] { return position->SetAsString("-8388609", TzValueOrigin::Given); },
         "Position: Value cannot be less than -8388608"},
        {position.get(), [&] { return position->SetValue(8388607, TzValueOrigin::Given); }, ""},
        {half.get(), [&] { return half->SetValue(13, TzValueOrigin::Given); }, "Value cannot be more than 12.5"},
    };
    // Rows run in order on shared attributes: the accepted 90 leaves a raw 90 * 0.1 = 9, which is
    // checked after the loop. A refused row must leave the raw value it found.
    for (const Case& c : cases) {
        boxes.Clear();
        const std::uint32_t before = c.attribute->GetInternalAsUINT();
        EXPECT_EQ(c.set(), c.box.empty()) << c.box;
        if (!c.box.empty()) {
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.box});
            EXPECT_EQ(c.attribute->GetInternalAsUINT(), before) << c.box;
        }
    }
    EXPECT_EQ(pretrigger->GetInternalValue(), 9u);

    // The typed check says the same, whole.
    std::string message;
    // Check hands its reason back through message, without the attribute's name in front.
    EXPECT_FALSE(position->Check("8388608", message));
    EXPECT_EQ(message, "Value cannot be more than 8388607");
}

// Where a value comes from is given with the call: one a drive holds (or the program's own
// rule gives) is kept past the range, without a box, and named where a step collects its
// notes; a given one set beside it, in the same step, still meets the range. Only what the
// data size holds refuses a held value, as a line of the step's notes, not a box. A copy
// between attributes of one kind keeps and names the source's value too.
TEST_F(IntegerFixture, AHeldValueIsKeptPastTheRangeAndNamedAGivenOneBesideItIsRefused)
{
    auto gain = Make<TzLongAttribute>(2);
    gain->SetName("Gain");
    gain->SetScale(10);
    // These limits are raw: 2000 at scale 10 is 200 on display.
    auto* range = new TzValRangeValidation;
    range->SetMin(-2000);
    range->SetMax(2000);
    gain->SetRangeValidation(range);
    auto source = Make<TzLongAttribute>(2, 124);
    source->SetName("Gain");
    source->SetScale(10);
    // The source has no range, so it can hold raw -3000, shown as -300, which is past the limits
    // set for gain.
    ASSERT_TRUE(source->SetInternalValue(-3000));
    // Outside a step that collects notes a box says what the size cannot hold.
    EXPECT_FALSE(gain->SetAsString("4000", TzValueOrigin::Held));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Gain: Invalid Entry"});

    // While this object exists, a held value too large for the data size becomes a line in the
    // notes and opens no box.
    TzValueNotes notes;
    // Rows build on one another, so their order matters: a refused row expects the value the row
    // before it left. Held 250 gives raw 2500, past the limit of 2000, and that 2500 is still
    // there after the given 260 and 270 are refused.
    struct Case {
        std::function<bool()> set;
        std::int32_t held;  // after the case
        std::string box;    // empty: none
        bool refused = false;  // not taken, without a box
    } cases[] = {
        {[&] { return gain->SetValue(250, TzValueOrigin::Held); }, 2500, ""},
        {[&] { return gain->SetValue(260, TzValueOrigin::Given); }, 2500, "Gain: Value cannot be more than 200"},
        {[&] { return gain->SetAsString("270", TzValueOrigin::Given); }, 2500, "Gain: Value cannot be more than 200"},
        {[&] { return gain->SetAsString("280", TzValueOrigin::Own); }, 2800, ""},
        {[&] { return gain->SetAsString("-210", TzValueOrigin::Held); }, -2100, ""},
        {[&] { return gain->SetAsString("4000", TzValueOrigin::Held); }, -2100, "", true},
        {[&] { return gain->TakeValueOf(*source); }, -3000, ""},
        {[&] { return gain->SetValue(150, TzValueOrigin::Given); }, 1500, ""},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(c.set(), c.box.empty() && !c.refused) << c.held;
        EXPECT_EQ(gain->GetInternalValue(), c.held);
        EXPECT_EQ(boxes.Texts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    }
    // The last note of the value stands: the value it holds past the range last.
    EXPECT_EQ(notes.Lines(TzValueNotes::Kind::PastRange), std::vector<std::string>{"Gain: -300 (Value cannot be less than -200)"});
    // The limit named is that of the data size, 32767 / 10 = 3276.7, not the 200 of the range.
    EXPECT_EQ(notes.Lines(TzValueNotes::Kind::NotTaken),
              std::vector<std::string>{"Gain: 4000 (Value cannot be more than 3276.7)"});
    notes.Discard();
}

TEST_F(IntegerFixture, LimitsFollowTheSizeTheRangeAndTheScale)
{
    auto gain = Make<TzLongAttribute>(2);
    gain->SetScale(10);
    gain->SetPrecision(1);
    // Without a range the data size sets the limit: 32767 / 10.
    EXPECT_DOUBLE_EQ(gain->GetMax(), 3276.7);
    auto* range = new TzValRangeValidation;
    // Raw 100 is 10.0 on display. The range is given no minimum, so GetMin stays at what the size
    // allows, -32768 / 10.
    range->SetMax(100);
    gain->SetRangeValidation(range);
    EXPECT_DOUBLE_EQ(gain->GetMax(), 10.0);
    EXPECT_EQ(gain->GetMaxAsString(), "10.0");
    EXPECT_EQ(gain->GetMaxValue(), "10.0");
    EXPECT_DOUBLE_EQ(gain->GetMin(), -3276.8);

    auto counts = Make<TzUlongAttribute>(3);
    EXPECT_DOUBLE_EQ(counts->GetMax(), 16777215.0);
    EXPECT_DOUBLE_EQ(counts->GetMin(), 0.0);
    auto* floor = new TzValRangeValidation;
    // Raw 20 at scale 10 is a shown minimum of 2.0, which takes the place of the size's 0.
    floor->SetMin(20);
    counts->SetScale(10);
    counts->SetRangeValidation(floor);
    EXPECT_DOUBLE_EQ(counts->GetMin(), 2.0);
}

// A plain range check compares the typed number as it stands: its limits are shown ones,
// narrowed by what the data size holds in shown units.
TEST_F(IntegerFixture, AShownRangeGivesTheLimitsItsCheckAccepts)
{
    // The limits in this table are not divided by the scale, and the narrower of range and size
    // wins. One unsigned byte at scale 10 reaches 255 / 10 = 25.5, so a maximum of 6000 comes out
    // as 25.5.
    struct Case {
        const char* what;
        bool isSigned;
        int size;
        double scale;
        int precision;
        double min, max;
        const char* minText;
        const char* maxText;
        const char* above; // a text just past the maximum
    } cases[] = {
        {"ratio", false, 4, 100, 2, 0, 6000, "0.00", "6000.00", "6000.01"},
        {"unsigned floor", false, 2, 10, 1, 5, 100, "5.0", "100.0", "100.1"},
        {"size narrower", false, 1, 10, 1, 0, 6000, "0.0", "25.5", "25.6"},
        {"signed", true, 4, 10, 1, -100, 100, "-100.0", "100.0", "100.1"},
        {"signed size narrower", true, 2, 10, 1, -5000, 5000, "-3276.8", "3276.7", "3276.8"},
        {"unscaled", true, 2, 1, 0, -1000, 1000, "-1000", "1000", "1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held through the common base, so the rest of the loop serves both the signed and the
        // unsigned kind.
        std::unique_ptr<TzValAttribute> value;
        if (c.isSigned)
            value = Make<TzLongAttribute>(c.size);
        else
            value = Make<TzUlongAttribute>(c.size);
        value->SetScale(c.scale);
        value->SetPrecision(c.precision);
        auto* range = new TzRangeValidation;
        range->SetMin(c.min);
        range->SetMax(c.max);
        value->SetRangeValidation(range);
        EXPECT_EQ(value->GetMinValue(), c.minText);
        EXPECT_EQ(value->GetMaxValue(), c.maxText);
        boxes.Clear();
        // The limits as shown must pass the very check they describe, and the text just past the
        // maximum must fail it.
        EXPECT_TRUE(value->Validate(c.minText));
        EXPECT_TRUE(value->Validate(c.maxText));
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
        EXPECT_FALSE(value->Validate(c.above));
    }

    // A scale object that cannot convert leaves the range's own limits.
    FactorScale units(0);
    // With the conversion failing, the size cannot be turned into shown units to narrow the range,
    // so -10 and 10 come back as they were set.
    units.ok = false;
    auto position = Make<TzLongAttribute>(4);
    position->SetScaleObject(&units);
    auto* range = new TzRangeValidation;
    range->SetMin(-10);
    range->SetMax(10);
    position->SetRangeValidation(range);
    EXPECT_DOUBLE_EQ(position->GetMin(), -10);
    EXPECT_DOUBLE_EQ(position->GetMax(), 10);
    position->SetScaleObject(nullptr);
}

TEST_F(IntegerFixture, ScaleObjectAndFormatObjectAreFollowed)
{
    auto current = Make<TzLongAttribute>(4);
    current->SetInternalValue(100);
    current->AddObserver(&log);
    {
        // The inner block ends the scale's life while the attribute lives on, which is the case
        // the checks after it look at.
        FactorScale amps(4);
        current->SetScaleObject(&amps);
        // 100 / 4 = 25, with the two decimals of the scale object. Entering 30 goes the other way:
        // 30 * 4 = 120.
        EXPECT_EQ(current->GetAsString(), "25.00");
        ASSERT_TRUE(current->SetAsString("30", TzValueOrigin::Given));
        EXPECT_EQ(current->GetInternalValue(), 120);
        log.reasons.clear();
        amps.UpdateAllObservers(TzUpdate::ValueChanged);
        // One notice from the scale reaches the attribute's observers as two, ScaleChanged first
        // and ValueChanged after it, because the shown text depends on the factor.
        EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ScaleChanged, TzUpdate::ValueChanged}));
        // While the conversion fails, an error text stands in for the number and entries are
        // refused. The raw 120 is untouched and shows again later.
        amps.ok = false;
        EXPECT_EQ(current->GetAsString(), "Scaling Error");
        EXPECT_EQ(current->GetFormattedString(0), "Scaling Error");
        EXPECT_FALSE(current->SetAsString("1", TzValueOrigin::Given));
        amps.ok = true;
        log.reasons.clear();
        // FactorScale does not send this by itself. Without the call the attribute would go on
        // referring to a scale that is destroyed at the end of the block.
        amps.UpdateAllObservers(TzUpdate::Destroying); // as the family scale classes do
    }
    // The scale object went: only the attribute's own factor applies now.
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});
    EXPECT_EQ(current->GetAsString(), "120");

    // The attribute owns the format once it is set, so the test must not delete it, nor use this
    // pointer after SetFormat(nullptr).
    auto* seconds = new TzFormat;
    seconds->SetFormatString("%.3f");
    current->SetFormat(seconds);
    EXPECT_EQ(current->GetAsString(), "120.000");
    // The format affects the display alone: 2.5 is still rounded to a whole raw number, 3.
    ASSERT_TRUE(current->SetAsString("2.5", TzValueOrigin::Given));
    EXPECT_EQ(current->GetInternalValue(), 3);
    log.reasons.clear();
    seconds->SetFormatString("%.1f");
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});
    EXPECT_EQ(current->GetAsString(), "3.0");
    // A format takes precedence over the requested form: form 1 gives the formatted number and no
    // bits.
    EXPECT_EQ(current->GetFormattedString(1), "3.0");
    current->SetFormat(nullptr); // deletes the format
    EXPECT_EQ(current->GetAsString(), "3");
}

TEST_F(IntegerFixture, RefreshAndSaveGoThroughTheStorageWithTheSize)
{
    auto gain = Make<TzUlongAttribute>(2);
    Store<std::int32_t>(123, 77);
    ASSERT_TRUE(gain->Refresh(false));
    EXPECT_EQ(gain->GetInternalValue(), 77u);
    EXPECT_TRUE(gain->Exists());
    // The 0 is put in the store past the attribute, so the 9 found next can only come from
    // SetInternalValue, which writes at once.
    Store<std::int32_t>(123, 0);
    gain->SetInternalValue(9);
    EXPECT_EQ(Stored<std::int32_t>(123), 9);
    // Removing the id makes Exists answer false, but the attribute still holds 9 and Save puts it
    // back. Using begin() relies on the fixture's object being the first entry in the storage.
    storage.objects.begin()->second.erase(123);
    EXPECT_FALSE(gain->Exists());
    ASSERT_TRUE(gain->Save());
    EXPECT_EQ(Stored<std::int32_t>(123), 9);
}

}  // namespace
}  // namespace tz_integer_attribute_test
