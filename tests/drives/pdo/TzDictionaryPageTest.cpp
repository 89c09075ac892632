// The object dictionary pages: the rows of a page as attributes (ids, index texts, display
// base and defaults, the pools they come from), how they reach a simulated drive, and what
// a copy writes into a connected drive and leaves writable afterwards.

#include "drives/pdo/VexaNBPDOMap1.h"
#include "drives/pdo/VexaNPDOMap1.h"
#include "tests/drives/pdo/DictionaryTestTable.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tz_dictionary_page_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;

// A page of the few rows attached to a connected drive.
struct VexaNBDictionary : ::testing::Test {
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    SimDriveLink& link = on.link;
    CommunicationPage page;

    VexaNBDictionary()
    {
        page.Init();
        page.Attach(&on.device, 1, 522);
        link.Clear();
    }

    TzAttribute& Entry(const std::string& index)
    {
        for (int row = 0; row < page.GetEntryCount(); ++row)
            if (page.GetEntryIndex(row) == index)
                return *page.GetEntryAttribute(row);
        throw std::out_of_range(index);
    }
};

TEST(TzDictionaryPage, RowsBecomeAttributesOfTheirPoolWidthAndBase)
{
    CommunicationPage page;
    page.Init();
    EXPECT_EQ(page.GetClass(), -817);
    EXPECT_EQ(page.GetName()->GetValue(), "0x1000");
    ASSERT_EQ(page.GetProperties().size(), static_cast<std::size_t>(page.GetEntryCount()) + 1);
    EXPECT_EQ(page.GetProperties().front()->GetName(), "Name");

    struct Case {
        int row;
        const char* index;
        int id;
        const char* type;
        const char* size;
        const char* shows;
        const char* defaultText;
    } cases[] = {
        {0, "1000", 0x291000, "UDINT", "32", "0", "0"},
        {2, "1008", 0x4A1008, "STRING", "160", "", ""},
        {3, "1018:00", 0x1E1018, "USINT", "8", "4", "4"},
        {4, "1018:01", 0x2A1018, "UDINT", "32", "0", "0"},
        {5, "1018:02", 0x2B1018, "UDINT", "32", "0x0", "0x0"},
        {9, "10F0:01", 0x2A10F0, "UDINT", "32", "0xffffffff", "0xffffffff"},
        {12, "1C32:20", 0x1D1C32, "BOOL", "1", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page.GetEntryIndex(c.row), c.index);
        TzAttribute* entry = page.GetEntryAttribute(c.row);
        ASSERT_NE(entry, nullptr) << c.index;
        EXPECT_EQ(entry->GetAttribute(), c.id) << c.index;
        EXPECT_EQ(entry->GetFTNumberAsString(), c.index);
        EXPECT_EQ(entry->GetTypeValue(), c.type) << c.index;
        EXPECT_EQ(entry->GetSizeValue(), c.size) << c.index;
        EXPECT_EQ(entry->GetAsString(), c.shows) << c.index;
        EXPECT_EQ(entry->GetDefaultValue(), c.defaultText) << c.index;
    }
    EXPECT_EQ(page.GetEntryName(4), "Vendor ID");
    EXPECT_EQ(page.GetEntryIndex(page.GetEntryCount()), "");
    EXPECT_EQ(page.GetEntryName(page.GetEntryCount()), "");
    EXPECT_THROW(page.GetEntryIndex(-1), std::invalid_argument);
    EXPECT_EQ(page.FindEntry(0x2A10F0), page.GetEntryAttribute(9));
    EXPECT_EQ(page.FindEntry(0x2A1234), nullptr);

    // A hexadecimal entry reads typed text as hexadecimal.
    ASSERT_TRUE(page.GetEntryAttribute(5)->SetAsString("0x6040", TzValueOrigin::Given));
    EXPECT_EQ(page.GetEntryAttribute(5)->GetAsString(), "0x6040");
}

TEST_F(VexaNBDictionary, EntriesTravelAsObjectCommandsOfTheirWidth)
{
    WarningLog warnings;
    link.drive.SetValue("PDR0010180120", "0010180000ABCD");
    link.drive.SetValue("PDR0010080008", "001008Line NB");
    ASSERT_TRUE(Entry("1018:01").Refresh(true));
    ASSERT_TRUE(Entry("1008").Refresh(true));
    EXPECT_EQ(Entry("1018:01").GetAsString(), "43981");
    EXPECT_EQ(Entry("1008").GetAsString(), "Line NB");

    TzAttribute& changed = Entry("10F0:02");
    EXPECT_TRUE(changed.IsWritable());
    EXPECT_FALSE(Entry("10F0:01").IsWritable()) << "on line an \"ro\" entry is never written";
    link.Clear();
    EXPECT_TRUE(changed.SetAsString("1", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW0010F00208&01"});

    // Neither a text that is no number nor a value past the entry's eight bits is sent.
    link.Clear();
    on.boxes.Clear();
    EXPECT_FALSE(changed.SetAsString("zz", TzValueOrigin::Given));
    EXPECT_FALSE(changed.SetAsString("511", TzValueOrigin::Given));
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());
    EXPECT_EQ(changed.GetAsString(), "1");
    // The eight bits' range refuses the value before any write is tried.
    EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{"Backup Parameter Changed: Invalid Entry",
                                                          "Backup Parameter Changed: Value cannot be more than 255"}));
    EXPECT_EQ(warnings.texts, std::vector<std::string>{});
}

TEST_F(VexaNBDictionary, ACopyIntoTheDriveWritesNoMaskedEntryAndKeepsReadOnlyEntriesSo)
{
    CommunicationPage from;
    from.Init();
    from.GetEntryAttribute(10)->SetAsString("0", TzValueOrigin::Given);  // 10F0:02

    // 0x1000 masks every entry: the page takes the values, the drive gets nothing.
    link.Clear();
    page.Copy(&from, true);
    EXPECT_TRUE(Sent(link, "PDW").empty()) << ::testing::PrintToString(link.Commands());
    EXPECT_EQ(Entry("10F0:02").GetAsString(), "0");
    EXPECT_TRUE(Entry("10F0:02").IsWritable());
    EXPECT_FALSE(Entry("10F0:01").IsWritable());

    // Off line every value is taken.
    CommunicationPage offLine;
    offLine.Init();
    offLine.Copy(&from, true);
    EXPECT_EQ(offLine.GetEntryAttribute(10)->GetAsString(), "0");
}

TEST(TzDictionaryPage, EachFamilyHasItsPagesWhichCopyFromTheirOwnClassOnly)
{
    VexaNBPDOMap1 vexaNB;
    VexaNPDOMap1 vexaN;
    vexaNB.Init();
    vexaN.Init();
    EXPECT_EQ(vexaNB.GetClass(), -817);
    EXPECT_EQ(vexaN.GetClass(), -517);
    EXPECT_EQ(vexaN.GetName()->GetValue(), "0x1000");
    const std::string name = vexaN.GetName()->GetValue();
    vexaNB.GetName()->SetValue("Renamed", TzValueOrigin::Given);
    vexaN.Copy(&vexaNB, true);
    EXPECT_EQ(vexaN.GetName()->GetValue(), name);
    CommunicationPage rows;  // of class -817
    rows.Init();
    vexaNB.Copy(&rows, true);
    EXPECT_EQ(vexaNB.GetName()->GetValue(), "0x1000");
}

}  // namespace
}  // namespace tz_dictionary_page_test
