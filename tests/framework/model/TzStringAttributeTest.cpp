/*
 * Follows a text attribute from the entered string to the bytes in storage and back, on line and
 * off line. An attribute needs its object and an id from Define before it can reach the storage.
 * The text it keeps and the text it stores may differ, because padding and cutting apply to the
 * stored one. On line, a refused read can ask the user a question, which the tests answer in
 * advance.
 */
#include "AttributeFixture.h"

#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValStringLength.h"

namespace tz_string_attribute_test {
namespace {

using tztest::AttributeFixture;
using Pad = TzStringAttribute::StringPaddingType;

// A string attribute that holds bit fields, as a composite attribute does.
class BitFieldText : public TzStringAttribute {
public:
    // Raw with length 0 neither trims nor pads, so the bit text comes through exactly as stored.
    explicit BitFieldText(TzDevice*& device) : TzStringAttribute(device, 0, Raw, ' ') { SetBitField(true); }
};

TEST_F(AttributeFixture, PaddingTrimmingAndCuttingOnTheWayToTheStorage)
{
    // Trimming changes the kept text, while padding and cutting show in the stored one. The 20
    // letters are kept whole, and the first 16 are stored.
    struct Case { Pad pad; int length; std::string entered; std::string kept; std::string stored; } cases[] = {
        {Pad::PadRight, 8, "ab", "ab", "ab******"},
        {Pad::PadLeft, 4, "7", "7", "***7"},
        {Pad::NoPadding, 16, "  two blanks  ", "two blanks", "two blanks"},
        {Pad::NoPadding, 16, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst", "abcdefghijklmnop"},
        {Pad::Raw, 0, "  raw  ", "  raw  ", "  raw  "},
    };
    for (const Case& c : cases) {
        TzStringAttribute text(object.GetDevice(), c.length, c.pad, '*');
        text.SetObject(&object);
        text.Define(9);
        ASSERT_TRUE(text.SetAsString(c.entered, TzValueOrigin::Given));
        EXPECT_EQ(text.GetAsString(), c.kept);
        // Setting the value already writes it. The Save that follows must leave the same bytes,
        // without padding a second time.
        EXPECT_EQ(Stored<std::string>(9), c.stored);
        ASSERT_TRUE(text.Save());
        EXPECT_EQ(Stored<std::string>(9), c.stored);
    }
}

TEST_F(AttributeFixture, TextAsHexDigitsAndLengthLimits)
{
    TzStringAttribute text(object.GetDevice(), 16, Pad::NoPadding, ' ');
    // A character that is no hex digit adds nothing: "G1" is 1. Nine digits overflow 32 bits, so
    // the leading 1 of "100000000" is lost and 0 remains.
    struct Hex { const char* text; std::uint32_t value; } hexes[] = {{"1A", 26}, {"G1", 1}, {"ff", 255}, {"100000000", 0}};
    for (const Hex& h : hexes) {
        text.SetAsString(h.text, TzValueOrigin::Given);
        EXPECT_EQ(text.GetInternalAsUINT(), h.value) << h.text;
    }

    // The smaller of the padded length and the validation's maximum counts, but a padded length of
    // 0 sets no limit: 0 and 10 give 10.
    struct Limit { int padded; int max; int expected; } limits[] = {{16, 10, 10}, {0, 10, 10}, {8, 10, 8}};
    for (const Limit& l : limits) {
        TzStringAttribute limited(object.GetDevice(), l.padded, Pad::NoPadding, ' ');
        limited.SetLengthValidation(new TzValStringLength(l.max, 1));
        EXPECT_EQ(limited.GetMaxLength(), l.expected);
        EXPECT_EQ(limited.GetMinLength(), 1);
    }
    TzStringAttribute limited(object.GetDevice(), 0, Pad::NoPadding, ' ');
    limited.SetLengthValidation(new TzValStringLength(10, 2));
    limited.DeleteAllValidation();
    EXPECT_EQ(limited.GetMaxLength(), 0);
    EXPECT_EQ(limited.GetMinLength(), 0);
}

TEST_F(AttributeFixture, ShortBitFieldTextIsRefusedOnLineOnly)
{
    BitFieldText bits(object.GetDevice());
    bits.SetObject(&object);
    bits.Define(12);
    bits.SetName("Inputs");
    Store<std::string>(12, "01");
    EXPECT_TRUE(bits.Refresh(false));
    EXPECT_EQ(bits.GetAsString(), "01");

    device.SetOffLine(false);
    Store<std::string>(12, "10");
    // The answer must be queued before Refresh, which asks the question itself. No makes the
    // attribute unreadable.
    boxes.Answer(platform::MsgAnswer::kNo);
    EXPECT_FALSE(bits.Refresh(false));
    // The stored text was changed to "10" so that the old "01" here proves the refused read left
    // the value alone.
    EXPECT_EQ(bits.GetAsString(), "01");
    EXPECT_FALSE(bits.IsReadable());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
        "Inputs: Bit Field data is invalid.\nDo you want to access this parameter in the future?"});
}

TEST_F(AttributeFixture, ExistenceOffLineIsAProbeReadOnLineTheSupportedFlag)
{
    TzStringAttribute text(object.GetDevice(), 0, Pad::NoPadding, ' ');
    text.SetObject(&object);
    EXPECT_FALSE(text.Exists()); // id -1
    text.Define(3);
    EXPECT_FALSE(text.Exists());
    Store<std::string>(3, "x");
    EXPECT_TRUE(text.Exists());
    device.SetOffLine(false);
    storage.objects.clear();
    // The storage is empty by now, so this answer can come only from the supported flag.
    EXPECT_TRUE(text.Exists());
    text.SetSupported(false);
    EXPECT_FALSE(text.Exists());
}

}  // namespace
}  // namespace tz_string_attribute_test
