/*
 * Checks a boolean attribute that stands for one bit, or for a whole word, of a stored value.
 * Writing a bit is a read, merge and write: the stored word is fetched, the bit is changed and the
 * word goes back, so neighbouring bits survive and a failed read must stop the write. The word may
 * be stored as an integer or as hex text. The remaining tests cover how the value is turned into
 * display and internal texts, and how keys and help page names are formed from id and bit.
 */
#include "AttributeFixture.h"

#include "framework/model/TzBoolAttribute.h"

namespace tz_bool_attribute_test {
namespace {

using tztest::AttributeFixture;

struct BoolFixture : AttributeFixture {
    // A bit of -1 makes the attribute stand for the whole word instead of a single bit.
    std::unique_ptr<TzBoolAttribute> Make(int id, int size, int bit)
    {
        auto flag = std::make_unique<TzBoolAttribute>(object.GetDevice(), size, bit);
        flag->SetObject(&object);
        flag->Define(id);
        return flag;
    }
};

TEST_F(BoolFixture, OneBitIsMergedIntoTheStoredWord)
{
    auto flag = Make(40, 2, 3);
    // The word is stored after the attribute was made, so the merge has to use what storage holds
    // now. Bit 3 is 0x08, which turns 0x00F0 into 0x00F8 and back.
    Store<std::int32_t>(40, 0x00F0);
    ASSERT_TRUE(flag->SetValue(true, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(40), 0x00F8);
    ASSERT_TRUE(flag->SetValue(false, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(40), 0x00F0);

    // Off line a word not stored yet starts from 0.
    auto fresh = Make(42, 2, 1);
    ASSERT_TRUE(fresh->SetValue(true, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::int32_t>(42), 0x0002);

    auto hexFlag = Make(41, 4, 3);
    hexFlag->SetHexaTypeValue(true);
    Store<std::string>(41, "00F0");
    ASSERT_TRUE(hexFlag->SetValue(true, TzValueOrigin::Given));
    // The merged word goes back as text with its four digits, leading zeros included.
    EXPECT_EQ(Stored<std::string>(41), "00F8");
}

TEST_F(BoolFixture, AWordThatCannotBeReadIsNotOverwritten)
{
    auto flag = Make(40, 4, 3);
    flag->SetName("Brake");
    flag->SetHexaTypeValue(true);
    device.SetOffLine(false);
    // Neither character is a hex digit, so there is no word to merge into. Writing anyway would
    // replace the other bits with invented ones.
    Store<std::string>(40, "zz"); // the word read fails
    EXPECT_FALSE(flag->SetValue(true, TzValueOrigin::Given));
    EXPECT_EQ(Stored<std::string>(40), "zz");
    EXPECT_FALSE(flag->GetValue());

    storage.failReads = true;
    storage.failText = "Time out";
    EXPECT_FALSE(flag->SetValue(true, TzValueOrigin::Given));
    EXPECT_FALSE(flag->Save());
    // Placing a word with Store does not count as a write, so 0 proves that no attempt got
    // through.
    EXPECT_EQ(storage.writes, 0);
    // The two entries come from the SetValue and the Save made while reads fail; the unreadable
    // "zz" added none.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Brake: Time out", "Brake: Time out"}));
}

TEST_F(BoolFixture, RefreshReadsTheBitOrTheWholeWord)
{
    // A single bit ignores its neighbours, so 0x0007 is false for bit 3, while with -1 a word
    // other than 0 is true. INT32_MIN has just the sign bit set and checks that bit 31 is reached.
    struct Case { int bit; std::int32_t word; bool value; } cases[] = {
        {3, 0x0008, true}, {3, 0x0007, false}, {-1, 0x0100, true}, {-1, 0, false}, {31, INT32_MIN, true},
    };
    for (const Case& c : cases) {
        auto flag = Make(50, 4, c.bit);
        Store<std::int32_t>(50, c.word);
        ASSERT_TRUE(flag->Refresh(false));
        EXPECT_EQ(flag->GetValue(), c.value) << c.bit << " " << c.word;
    }
}

TEST_F(BoolFixture, TextsKeysAndInternalForms)
{
    auto flag = Make(0x5000D, 2, 2);
    flag->SetStrings("Disable", "Enable");
    // Display texts are matched without regard to case, and the value is shown in the spelling
    // given to SetStrings.
    flag->SetAsString("ENABLE", TzValueOrigin::Given);
    EXPECT_TRUE(flag->GetValue());
    EXPECT_EQ(flag->GetAsString(), "Enable");
    // A text that is not the true text sets false and raises no error here.
    flag->SetAsString("Yes", TzValueOrigin::Given);
    EXPECT_FALSE(flag->GetValue());
    EXPECT_EQ(flag->GetInternalAsString(), "false");
    flag->SetInternalAsString("False");
    EXPECT_TRUE(flag->GetValue());
    EXPECT_EQ(flag->GetInternalAsUINT(), 1u);
    // The text is compared, not its number: "00" sets true and "0" sets false.
    flag->SetInternalAsFormattedString("00", 0);
    EXPECT_TRUE(flag->GetValue());
    flag->SetInternalAsFormattedString("0", 0);
    EXPECT_FALSE(flag->GetValue());
    flag->SetDulanOhtMode(true);
    EXPECT_EQ(flag->GetInternalAsString(), "0");
    // The key joins the type, the id in decimal and the bit: 0x5000D is 327693.
    EXPECT_EQ(flag->GetKey(), "Bool.327693.2");
}

TEST_F(BoolFixture, HelpPageNames)
{
    // A bit adds a suffix such as _B4 and -1 leaves it off; class 7 appends the bare bit after a
    // blank instead. An id without a page gives a single blank, and an attribute without an id
    // gives an empty text.
    struct Case { int id; int bit; const char* name; } cases[] = {
        {123, 4, "Parameters\\Group1\\1.23_B4"},
        {123, -1, "Parameters\\Group1\\1.23"},
        {(4 << 16) | 12, -1, "Monitors\\M012.htm"},
        {(5 << 16) | 7, 1, "Monitors\\M007_B1.htm"},
        {(7 << 16) | 1203, 0, "12.03 0"},
        {(9 << 16) | 1234, -1, "01.234"},
        {(3 << 16) | 1, -1, " "},
        {0xA0000, -1, " "},
        {-1, 2, ""},
    };
    for (const Case& c : cases) {
        auto flag = Make(c.id, 2, c.bit);
        EXPECT_EQ(flag->GetTipsFileName(), c.name) << c.id;
    }
    auto kept = Make(123, 2, 4);
    kept->GetTipsFileName();
    // The first call stored the derived name, so a new id does not change it.
    kept->Define(124);
    EXPECT_EQ(kept->GetTipsFileName(), "Parameters\\Group1\\1.23_B4");
}

}  // namespace
}  // namespace tz_bool_attribute_test
