/*
 * Checks attributes that share one stored text, the composite, where each member owns a range of
 * characters through a field. A member's write is turned into characters, put into the composite's
 * text and stored with it; a refresh goes the other way, rereading the composite and updating the
 * members bound to it. The fixture stores a hex composite of four characters, so ranges must fit
 * positions 0 to 3 and a two-character member holds at most 0xFF. The last tests cover bit fields,
 * which translate between checklist positions and code values and check values against a byte
 * size.
 */
#include "AttributeFixture.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzUlongAttribute.h"

#include <functional>

namespace tz_composite_attribute_test {
namespace {

using tztest::AttributeFixture;

constexpr int kComposite = 700;

struct CompositeFixture : AttributeFixture {
    CompositeFixture()
    {
        composite.SetObject(&object);
        composite.Define(kComposite);
        // Stored before any member is bound, since a field replaces characters within an existing
        // text and does not lengthen it.
        composite.SetAsString("0A13", TzValueOrigin::Given);
    }
    // A member bound to the composite the way page objects build them.
    template <typename Member>
    TzAttributeField* Bind(Member& member, int start, int length)
    {
        member.SetObject(&object);
        auto* field = new TzAttributeField(&member, &composite, start, length);
        member.AddRefreshAttribute(&composite);
        // Attaching comes last because it writes the member's current value into the composite at
        // once, so binding a new member sets its characters to 0.
        member.SetField(field);
        return field;
    }

    TzCompositeAttribute composite{object.GetDevice(), true};
};

TEST_F(CompositeFixture, NumericFieldReadsAndWritesItsCharacters)
{
    TzUlongAttribute number(object.GetDevice(), 1);
    // The field is used directly and never attached to the number, so the composite's text is not
    // touched until SetULong is called.
    TzAttributeField field(&number, &composite, 2, 2);
    std::uint32_t value = 0;
    ASSERT_TRUE(field.GetULong(value));
    // Positions 2 and 3 of "0A13" are "13", read as hex.
    EXPECT_EQ(value, 0x13u);

    ASSERT_TRUE(field.SetULong(0x2F));
    EXPECT_EQ(composite.GetAsString(), "0A2F");
    EXPECT_EQ(Stored<std::string>(kComposite), "0A2F");
    // A value wider than the characters is refused, never cut to its leading digits.
    EXPECT_FALSE(field.SetULong(0x123));
    EXPECT_EQ(composite.GetAsString(), "0A2F");
    EXPECT_FALSE(composite.SetFieldAsString("123", 2, 2));
    EXPECT_EQ(Stored<std::string>(kComposite), "0A2F");

    // A range beyond the text is refused rather than written past its end.
    TzAttributeField beyond(&number, &composite, 3, 2);
    // Two characters from position 3 would need a position 4, which a text of four does not have.
    EXPECT_FALSE(beyond.SetULong(1));
    EXPECT_EQ(composite.GetAsString(), "0A2F");
}

// A member holds what its characters hold: a wider value, by whatever way it comes, is
// refused with the limit its characters give, and the drive's text is left as it is.
TEST_F(CompositeFixture, AMemberTakesNoValueItsCharactersCannotHold)
{
    TzUlongAttribute perDivision(object.GetDevice(), 4);
    perDivision.Define(-1);
    perDivision.SetName("Samples per division");
    Bind(perDivision, 2, 2);
    ASSERT_TRUE(perDivision.SetInternalValue(0x13));
    // The limit comes from the width: two hex characters hold up to 0xFF, although the attribute's
    // own size of 4 would allow far more.
    EXPECT_DOUBLE_EQ(perDivision.GetMax(), 255.0);
    std::string message;
    EXPECT_FALSE(perDivision.Check("300", message));
    EXPECT_EQ(message, "Value cannot be more than 255");
    EXPECT_TRUE(perDivision.Check("255", message));

    const std::string held = Stored<std::string>(kComposite);
    // Both values used here need three hex digits: 300 is 0x12C and 256 is 0x100, the first value
    // past the limit. Each way in must refuse by itself, as none may rely on the caller having
    // checked.
    struct Case {
        const char* way;
        std::function<bool()> set;
    } cases[] = {
        {"SetAsString", [&] { return perDivision.SetAsString("300", TzValueOrigin::Given); }},
        {"SetValue", [&] { return perDivision.SetValue(256, TzValueOrigin::Given); }},
        {"SetInternalValue", [&] { return perDivision.SetInternalValue(0x12C); }},
        {"SetInternalAsString", [&] { return perDivision.SetInternalAsString("300"); }},
    };
    for (const Case& c : cases) {
        // Emptied for each way, so that the count of one shows every refusal is reported exactly
        // once.
        boxes.Clear();
        EXPECT_FALSE(c.set()) << c.way;
        EXPECT_EQ(perDivision.GetInternalValue(), 0x13u) << c.way;
        EXPECT_EQ(Stored<std::string>(kComposite), held) << c.way;
        EXPECT_EQ(boxes.Texts().size(), 1u) << c.way;
    }
    ASSERT_TRUE(perDivision.SetAsString("255", TzValueOrigin::Given));
    // 255 becomes "FF" in the last two positions, and the first two characters are those held
    // before.
    EXPECT_EQ(Stored<std::string>(kComposite), held.substr(0, 2) + "FF");
}

TEST_F(CompositeFixture, MembersFollowTheCompositeButNotTheirOwnWrites)
{
    TzUlongAttribute low(object.GetDevice(), 1);
    TzUlongAttribute high(object.GetDevice(), 1);
    low.Define(-1);
    high.Define(-1);
    // Binding writes each member's value (0) into its characters at once.
    Bind(low, 2, 2);
    Bind(high, 0, 2);
    EXPECT_EQ(composite.GetAsString(), "0000");

    Store<std::string>(kComposite, "1C2B");
    // Only low is refreshed, but its refresh list makes the composite reread its text, and high
    // takes its new characters from that: "1C2B" gives 0x2B and 0x1C.
    ASSERT_TRUE(low.Refresh(false));
    EXPECT_EQ(low.GetInternalValue(), 0x2Bu);
    EXPECT_EQ(high.GetInternalValue(), 0x1Cu);

    tztest::ReasonLog lowLog;
    low.AddObserver(&lowLog);
    high.AddObserver(&log);
    // The write changes positions 2 and 3 alone. Low must not react to the composite's change as
    // if it were news from outside, or its observers would be told twice.
    ASSERT_TRUE(low.SetInternalValue(0x3D));
    EXPECT_EQ(Stored<std::string>(kComposite), "1C3D");
    // The writer got its own reasons once; the other member heard of the composite's change.
    EXPECT_EQ(lowLog.reasons, std::vector<int>{TzUpdate::ValueChanged});
    EXPECT_EQ(high.GetInternalValue(), 0x1Cu);
    EXPECT_TRUE(low.Exists());
}

TEST_F(CompositeFixture, BooleanMemberStoresItsTrueAndFalseTexts)
{
    composite.SetAsString("0000", TzValueOrigin::Given);
    TzBoolAttribute flag(object.GetDevice(), 1, -1);
    flag.Define(-1);
    flag.SetObject(&object);
    auto* field = new TzAttributeField(&flag, &composite, 1, 1);
    // The two texts are set before the field is attached, because attaching already writes one of
    // them into the composite.
    field->SetTrueString("1");
    field->SetFalseString("0");
    flag.SetField(field);
    flag.AddRefreshAttribute(&composite);

    const int writes = storage.writes;
    ASSERT_TRUE(field->SetLong(5));
    EXPECT_EQ(composite.GetAsString(), "0100");
    // 5 and 7 both mean true and give the same character, so the second call finds nothing to
    // change and the store is written once for the two.
    ASSERT_TRUE(field->SetLong(7));
    EXPECT_EQ(storage.writes, writes + 1);

    Store<std::string>(kComposite, "0000");
    ASSERT_TRUE(flag.Refresh(false));
    EXPECT_FALSE(flag.GetValue());
    Store<std::string>(kComposite, "0100");
    ASSERT_TRUE(flag.Refresh(false));
    EXPECT_TRUE(flag.GetValue());
    // The character "A" is neither the true nor the false text, and reads as false.
    Store<std::string>(kComposite, "0A00");
    ASSERT_TRUE(flag.Refresh(false));
    EXPECT_FALSE(flag.GetValue());

    ASSERT_TRUE(flag.SetValue(true, TzValueOrigin::Given));
    // Setting true replaces the odd character with the true text, so "0A00" becomes "0100".
    EXPECT_EQ(Stored<std::string>(kComposite), "0100");
}

TEST_F(CompositeFixture, BooleanBitInsideAWiderField)
{
    composite.SetAsString("0000", TzValueOrigin::Given);
    TzBoolAttribute flag(object.GetDevice(), 1, 2);
    flag.Define(-1);
    flag.SetObject(&object);
    // The value is set before there is a field, so the attaching below has to carry it over. Bit 2
    // is worth 4 and the field covers two characters, hence "04" at the end.
    flag.SetValue(true, TzValueOrigin::Given);
    flag.SetField(new TzAttributeField(&flag, &composite, 2, 2));
    EXPECT_EQ(composite.GetAsString(), "0004");
}

TEST_F(CompositeFixture, TheCompositeGoingFirstLeavesNoDanglingField)
{
    TzUlongAttribute number(object.GetDevice(), 1);
    auto early = std::make_unique<TzCompositeAttribute>(object.GetDevice(), false);
    early->SetAsString("00", TzValueOrigin::Given);
    auto* field = new TzAttributeField(&number, early.get(), 0, 1);
    number.SetField(field);
    // The composite dies while the field still exists, so the field has to let go of its pointer.
    // Afterwards it refuses writes and reports -1 as the composite's id instead of reaching into
    // freed memory.
    early.reset();
    EXPECT_FALSE(field->SetULong(3));
    EXPECT_EQ(field->GetFieldAttribute(), -1);
}

TEST(TzLongBitField, CheckListTranslation)
{
    TzDevice* device = nullptr;
    TzLongBitField bits(device, 3, 4);
    ASSERT_TRUE(bits.Add(0, "None"));
    ASSERT_TRUE(bits.Add(0x4, "Limit"));
    ASSERT_TRUE(bits.Add(0x10, "Home"));
    // The bit field was made for three entries and "None" takes one of them, so a fourth is
    // refused.
    EXPECT_FALSE(bits.Add(0x20, "Over"));
    // Each checklist bit stands for one entry after "None": bit 0 is 0x4 and bit 1 is 0x10. So "3"
    // gives 4 + 16 = 20 and "2" gives 16, and decoding goes back the same way.
    EXPECT_EQ(bits.EncodeCheckListBox("3"), "20");
    EXPECT_EQ(bits.EncodeCheckListBox("2"), "16");
    EXPECT_EQ(bits.DecodeCheckListBox("20"), "3");
    EXPECT_EQ(bits.DecodeCheckListBox("4"), "1");
    EXPECT_EQ(bits.DecodeCheckListBox("0"), "0");

    EXPECT_EQ(TzLongBitField::GetBitPosition(0x10), 4);
    EXPECT_EQ(TzLongBitField::GetBitPosition(0), -1);
    EXPECT_EQ(bits.GetIndex(0x10), 2);
    EXPECT_EQ(bits.GetIndex(0x8), -1);
    EXPECT_TRUE(bits.Modify(0x4, "Limit switch"));
    EXPECT_EQ(bits.GetIndexedString(1), "Limit switch");
    EXPECT_FALSE(bits.Modify(0x8, "x"));
    // Valid indexes are 0 to 2 after three entries. An index outside them throws, whereas looking
    // up an unknown code answers -1.
    EXPECT_THROW(bits.GetIndexedString(3), std::invalid_argument);
    EXPECT_THROW(bits.GetDataCode(-1), std::invalid_argument);
}

TEST_F(CompositeFixture, BitFieldValueIsCheckedAgainstItsSizeWhenWritten)
{
    TzLongBitField bits(object.GetDevice(), 4, 2);
    bits.SetObject(&object);
    bits.Define(710);
    bits.SetName("Input 1");
    // Two bytes hold at most 32767 as a signed number, so 40000 is refused and the value stays 0.
    EXPECT_FALSE(bits.SetValue(40000, TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Input 1: Invalid Entry"});
    EXPECT_EQ(bits.GetValue(), 0);

    // Leading digits are enough, so "7abc" gives 7, and an empty text counts as 0. "x7" is refused
    // and its expected 7 is what the row before left, so the order of these rows matters.
    struct Case { const char* text; bool ok; std::int32_t value; } cases[] = {
        {"12", true, 12}, {"", true, 0}, {"7abc", true, 7}, {"x7", false, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bits.SetAsString(c.text, TzValueOrigin::Given), c.ok) << c.text;
        EXPECT_EQ(bits.GetValue(), c.value) << c.text;
    }
    EXPECT_EQ(Stored<std::int32_t>(710), 7);

    TzLongBitField loose(object.GetDevice(), 4, 2);
    ASSERT_TRUE(loose.SetValue(40000, TzValueOrigin::Given)); // not stored yet: taken as it is
    EXPECT_EQ(loose.GetAsString(), "40000");
}

}  // namespace
}  // namespace tz_composite_attribute_test
