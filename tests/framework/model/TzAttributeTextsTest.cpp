/*
 * Derives the parameter number, help page name and report index that an attribute shows, from its
 * id or from the characters it occupies in a composite. The fixture builds either a stand-alone
 * attribute with its own id, or a member with id -1 whose texts come from the composite's id plus
 * its field's start and length. The upper half of an id picks the class and with it the text
 * format. The tests are mostly tables, and each row gets a fresh attribute because a derived text
 * is kept once it has been asked for.
 */
#include "AttributeFixture.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzLongAttribute.h"

namespace tz_attribute_texts_test {
namespace {

using tztest::AttributeFixture;

// Attributes made here are locals of a test body and are destroyed before the fixture, so the
// composite outlives the members whose fields point to it.
struct TextsFixture : AttributeFixture {
    std::unique_ptr<TzLongAttribute> Make(int id)
    {
        auto attribute = std::make_unique<TzLongAttribute>(object.GetDevice(), 2);
        attribute->SetObject(&object);
        attribute->Define(id);
        return attribute;
    }
    // A member of a stored composite with the given id, over the characters start to
    // start + length - 1.
    std::unique_ptr<TzLongAttribute> Member(int compositeId, int start, int length)
    {
        composite.SetObject(&object);
        composite.Define(compositeId);
        // The composite is filled with 64 characters first, so that the member ranges used in
        // these tests lie inside its text.
        composite.SetAsString(std::string(64, '0'), TzValueOrigin::Given);
        auto member = Make(-1);
        member->SetField(new TzAttributeField(member.get(), &composite, start, length));
        return member;
    }
    TzCompositeAttribute composite{object.GetDevice(), false};
};

// The class goes into the upper 16 bits and the number into the lower: Id(7, 12) is 7 * 65536 + 12
// = 458764. Class 0 leaves the plain number.
constexpr int Id(int dataClass, int number)
{
    return (dataClass << 16) | number;
}

TEST_F(TextsFixture, FTNumbers)
{
    // The last two digits follow the point, so 123 reads "1.23", but class 9 puts three there and
    // 1234 reads "01.234". A single blank means that the id has no number, while an attribute
    // without an id gives an empty text.
    struct Case { int id; const char* text; } cases[] = {
        {123, "1.23"}, {Id(7, 12), "00.12"}, {Id(9, 1234), "01.234"}, {600, " "}, {Id(3, 5), " "}, {-2, " "},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.id)->GetFTNumber(), c.text) << c.id;

    // Digits are named from the right, so the label falls as start grows: three digits from start
    // 2 run from D28 down to D26 here, while start 1 under the class 0 id is D2. The 64 characters
    // stored do not set this numbering.
    EXPECT_EQ(Member(Id(6, 958), 2, 3)->GetFTNumber(), "09.58 D28-D26 ");
    EXPECT_EQ(Member(Id(0, 123), 1, 1)->GetFTNumber(), "1.23 D2 ");
    EXPECT_EQ(Member(Id(0, 959), 0, 2)->GetFTNumber(), " ");

    // A derived number is kept; nothing is kept for an attribute without one.
    auto kept = Make(123);
    kept->GetFTNumber();
    kept->Define(124);
    EXPECT_EQ(kept->GetFTNumber(), "1.23");
    auto none = Make(-1);
    none->GetFTNumber();
    EXPECT_EQ(none->GetFTNumberAsString(), "");
}

TEST_F(TextsFixture, HelpPages)
{
    // The tooltip type picks the folder, 0 for Group1 and 10 for VexaA, and -1 means no page. In
    // class 9 the page is not always the exact number: 1234 has its own, but 2345 leads to
    // I02.000.
    struct Case { int id; int tooltipType; const char* page; } cases[] = {
        {123, 0, "Parameters\\Group1\\Ft1.23.htm"},
        {123, 10, "Parameters\\VexaA\\Ft1.23.htm"},
        {Id(4, 12), 0, "Monitors\\M012.htm"},
        {Id(9, 2345), 0, "Parameters\\Index\\I02.000.htm"},
        {Id(9, 1234), 0, "Parameters\\Index\\I01.234.htm"},
        {Id(7, 123), 0, "01.23 "},
        {Id(3, 1), 0, ""},
        {123, -1, ""},
    };
    for (const Case& c : cases) {
        auto attribute = Make(c.id);
        attribute->SetTooltipsType(c.tooltipType);
        EXPECT_EQ(attribute->GetTipsFileName(), c.page) << c.id;
    }
    EXPECT_EQ(Member(Id(0, 123), 1, 2)->GetTipsFileName(), "Parameters\\Group1\\FT1.23_D2-D1.htm");

    // A boolean member counts three characters whatever the composite.
    struct BoolCase { int compositeId; int start; int length; const char* page; } boolCases[] = {
        {Id(0, 145), 1, 2, "Parameters\\Group1\\FT1.45_D2-D1.htm"},
        {Id(6, 412), 0, 1, "04.12 D3 "},
        {Id(8, 1234), 2, 1, "Index\\I01.234_D1.htm"},
        {Id(0, 600), 0, 1, " "},
    };
    // The label is 3 - start in each row with a page: start 1 with length 2 gives D2-D1, start 0
    // gives D3 and start 2 gives D1.
    for (const BoolCase& c : boolCases) {
        composite.SetObject(&object);
        composite.Define(c.compositeId);
        composite.SetAsString("0000", TzValueOrigin::Given);
        TzBoolAttribute flag(object.GetDevice(), 1, -1);
        flag.SetObject(&object);
        flag.SetField(new TzAttributeField(&flag, &composite, c.start, c.length));
        EXPECT_EQ(flag.GetTipsFileName(), c.page) << c.compositeId;
    }

    auto cleared = Make(123);
    cleared->SetTipsFileName("Own.htm");
    // Type -1 also drops a page name that was set by hand.
    cleared->SetTooltipsType(-1);
    EXPECT_EQ(cleared->GetTipsFileName(), "");
    EXPECT_EQ(cleared->GetTipsFileNameAsString(), "");
}

TEST_F(TextsFixture, ReportIndices)
{
    auto parameter = Make(123);
    // Number 1.23 becomes 0x2117: group 1 is the hundreds digit and 23 is 0x17. The argument moves
    // the result by 0x1000 for each step above 1, and 0 counts as 1. The dash stands where a
    // member would have its subindex.
    EXPECT_EQ(parameter->GetReportString_Index(1), "0x2117,-");
    EXPECT_EQ(parameter->GetReportString_Index(0), "0x2117,-");
    EXPECT_EQ(parameter->GetReportString_Index(2), "0x3117,-");
    EXPECT_EQ(parameter->GetReportString_ObjectIndex(1), "2117");
    EXPECT_EQ(Make(Id(4, 12))->GetReportString_Index(1), "");

    auto member = Member(Id(0, 123), 1, 1);
    // The subindex is the digit label plus one, so D2 gives 3.
    EXPECT_EQ(member->GetReportString_Index(1), "0x2117,3");
    EXPECT_EQ(member->GetReportString_ObjectIndex(1), "2117:03");

    auto numbered = Make(-1);
    // An attribute without an id is reported from the number set on it: 5.10 with argument 3 is
    // 0x4000 + 0x500 + 0x0A, and D2 gives subindex 3.
    numbered->SetFTNumber("5.10 D2 ");
    EXPECT_EQ(numbered->GetReportString_Index(3), "0x450A,3");
    EXPECT_EQ(Make(-1)->GetReportString_Index(1), "");
}

}  // namespace
}  // namespace tz_attribute_texts_test
