// The PDO mapping object of the network drives: its texts and their entry editors, the
// texts as they come from and go to a simulated drive (completed, checked against their
// layout), the EtherCAT states in which a copy writes them, and the firmware gate of the
// VexaN monitor values.

#include "drives/pdo/TzPdoMapText.h"
#include "drives/pdo/VexaNBPDOMap0.h"
#include "drives/pdo/VexaNPDOMap0.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "platform/CText.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

namespace tz_pdo_mapping_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
constexpr const char* kCopyRefused = "Error : Invaild Operation Mode!\nCannot write PDO Mappings";

// The members are built in the order they stand in. Both link and mapping are references into what
// on holds, so on has to be declared first and has to live as long as they are used.
struct VexaNBMapping : ::testing::Test {
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    SimDriveLink& link = on.link;
    TzPdoMapping& mapping = *FolderOf(*on.drive).GetMapping();

    // The pointer from FindText is used without a check, so index has to be that of one of the 22
    // texts, such as 0x1600 or 0x1C12.
    TzCompositeAttribute& Text(int index) { return *mapping.FindText(index)->text; }
    // A text has one editor for each field: k = 0 is the count, k = 1 onwards are the entries. The
    // call to at() throws for a k past the last field, and for a negative one too, since the cast
    // makes it a huge number.
    TzIndexSelection& Editor(int index, int k)
    {
        return *mapping.FindText(index)->editors.at(static_cast<std::size_t>(k));
    }
};

// Keeps the order of the option list, because the tests look at the first, the second and the last
// option by position.
std::vector<std::string> OptionTexts(TzIndexSelection& editor)
{
    std::vector<std::string> texts;
    for (int i = 0; i < editor.GetOptions()->GetCount(); ++i)
        texts.push_back(editor.GetOptions()->GetAsString(i));
    return texts;
}

// Only a whole option text matches, number and name together, so an object that keeps its number
// but changes its name is no longer found.
bool Offers(TzIndexSelection& editor, const std::string& text)
{
    const std::vector<std::string> texts = OptionTexts(editor);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(TzPdoMapText, TextsAreMadeCompletedAndCheckedByTheirLayout)
{
    using Kind = TzPdoMapText::Kind;
    // A map text is a six-character header, the count as two hexadecimal digits and ten entries of
    // eight digits. Two entries are given here, so eight empty ones follow.
    EXPECT_EQ(TzPdoMapText::Make(Kind::Map, 2, {0x60400010, 0x607A0020}),
              "00TTTT&02&60400010&607A0020" + EmptyEntries(8));
    // An assignment has four entries of four digits: one is given and three are filled with zeros.
    EXPECT_EQ(TzPdoMapText::Make(Kind::Assignment, 1, {0x1601}), "00TTTT&01&1601&0000&0000&0000");
    // Completing adds only the fields that are lacking; the header and the fields already there
    // stay as they are.
    EXPECT_EQ(TzPdoMapText::Completed(Kind::Assignment, "ABCDEF&01&1A01"), "ABCDEF&01&1A01&0000&0000&0000");

    // The base text of the cases says two entries but fills one, and it still fits: the count is
    // not compared with the entries in use. It is 6 + 3 + 10 * 9 = 99 characters long, so
    // substr(0, 98) lacks just the last digit, and substr(18) is what follows the first entry.
    const std::string map = TzPdoMapText::Make(Kind::Map, 2, {0x60400010});
    struct Case {
        Kind kind;
        std::string text;
        bool fits;
    } cases[] = {
        {Kind::Map, map, true},
        {Kind::Map, "ABCDEF" + map.substr(6), true},  // the header is the drive's
        {Kind::Map, map + "&00000000", false},        // eleven entries
        {Kind::Map, map.substr(0, 98), false},
        {Kind::Map, "00TTTT&02&6040G010" + map.substr(18), false},
        {Kind::Map, "00TTTT&02&6040a010" + map.substr(18), false},
        {Kind::Map, "00TTTT&02-60400010" + map.substr(18), false},
        {Kind::Map, TzPdoMapText::Completed(Kind::Map, "ABC"), false},
        {Kind::Assignment, "00TTTT&01&1601&0000&0000&0000", true},
        {Kind::Assignment, "00TTTT&01&1601&0000&0000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TzPdoMapText::Fits(c.kind, c.text), c.fits) << c.text;
}

TEST_F(VexaNBMapping, TheTwentyTwoTextsComeWithTheirDefaultsAndEditors)
{
    const auto& properties = mapping.GetProperties();
    // The name comes first, then four groups of five maps and the two assignments: 1 + 4 * 5 + 2 =
    // 23. The positions 1, 6, 11, 21 and 22 checked below follow from this order.
    ASSERT_EQ(properties.size(), 23u);
    EXPECT_EQ(properties.front()->GetName(), "Name");
    EXPECT_EQ(properties[1]->GetName(), "1st Receive PDO Mapping");
    EXPECT_EQ(properties[6]->GetName(), "1st User Receive PDO Mapping");
    EXPECT_EQ(properties[11]->GetName(), "1st Transmit PDO Mapping");
    EXPECT_EQ(properties[21]->GetName(), "Sync Manager 2 PDO Assignment");
    // The lower four hexadecimal digits of these ids are the object's index. An assignment has 0xD
    // in front of them and a map has 0xE.
    EXPECT_EQ(properties[22]->GetAttribute(), 0xD1C13);
    EXPECT_EQ(Text(0x1600).GetAttribute(), 0xE1600);
    EXPECT_EQ(Text(0x1600).GetValue(), "00TTTT&07&60400010&607A0020&60FF0020&60710010&60600008&00000008&60B80010" +
                                           EmptyEntries(3));
    EXPECT_EQ(Text(0x1C12).GetValue(), "00TTTT&01&1601&0000&0000&0000");

    // Each field has its editor, showing the default and not writable.
    struct Case {
        // The same field number appears in two notations: the name gives it in decimal and the
        // object number in hexadecimal, so field 10 is "SubIndex 0010" and "1600:0A".
        int index;
        int k;
        const char* name;
        const char* ft;
        const char* flag;
        const char* shows;
    } cases[] = {
        {0x1600, 0, "SubIndex 0000", "1600:00", "ro", "7"},
        {0x1600, 1, "SubIndex 0001", "1600:01", "ro", "0x60400010 - Control Word"},
        {0x1600, 6, "SubIndex 0006", "1600:06", "ro", "0x00000008 - Padding"},
        {0x1600, 10, "SubIndex 0010", "1600:0A", "ro", "----------"},
        {0x1A00, 0, "SubIndex 0000", "1A00:00", "ro", "10"},
        {0x1700, 3, "SubIndex 0003", "1700:03", "rw", "----------"},
        {0x1C12, 0, "SubIndex 0000", "1C12:00", "ro", "1"},
        {0x1C12, 1, "SubIndex 0001", "1C12:01", "rw", "0x1601 - 2nd Receive PDO Mapping"},
        {0x1C13, 1, "SubIndex 0001", "1C13:01", "rw", "0x1A01 - 2nd Transmit PDO Mapping"},
    };
    for (const Case& c : cases) {
        TzIndexSelection& editor = Editor(c.index, c.k);
        EXPECT_EQ(editor.GetName(), c.name);
        EXPECT_EQ(editor.GetFTNumberAsString(), c.ft);
        EXPECT_EQ(editor.GetFlagValue(), c.flag) << c.ft;
        EXPECT_EQ(editor.GetAsString(), c.shows) << c.ft;
        EXPECT_EQ(editor.GetDefaultValue(), c.shows) << c.ft;
        EXPECT_EQ(editor.GetAttribute(), -1);
        // The flag column and IsWritable() are separate answers: an editor that shows "rw" is
        // still not writable here.
        EXPECT_FALSE(editor.IsWritable());
    }
    EXPECT_EQ(Editor(0x1A00, 1).GetAsString(), "0x60410010 - Status Word");
    EXPECT_EQ(mapping.GetStatus().size(), 32u);
    EXPECT_EQ(mapping.GetStatus().front()->GetAsString(), "0x01 : INIT");
    EXPECT_EQ(mapping.GetStatus()[3]->GetName(), "PP Cmd Position");
    EXPECT_EQ(mapping.GetStatus()[22]->GetAsString(), "00 (h)");  // "PP Control Word"
}

TEST_F(VexaNBMapping, EntryListsOfferTheObjectsOfTheirDirection)
{
    TzIndexSelection& receive = Editor(0x1700, 1);
    TzIndexSelection& transmit = Editor(0x1B00, 1);
    EXPECT_TRUE(Offers(receive, "0x60400010 - Control Word"));
    EXPECT_FALSE(Offers(receive, "0x60410010 - Status Word"));
    EXPECT_TRUE(Offers(transmit, "0x60410010 - Status Word"));
    EXPECT_FALSE(Offers(transmit, "0x60400010 - Control Word"));
    // Both directions frame their objects alike: the empty entry and the padding come first, the
    // text for a value outside the list comes last. That makes 2 + 27 + 1 options for receive and
    // 2 + 29 + 1 for transmit.
    for (TzIndexSelection* editor : {&receive, &transmit}) {
        EXPECT_EQ(OptionTexts(*editor).front(), "----------");
        EXPECT_EQ(OptionTexts(*editor)[1], "0x00000008 - Padding");
        EXPECT_EQ(OptionTexts(*editor).back(), TzOptions::kInvalidText);
    }
    EXPECT_EQ(OptionTexts(receive).size(), 2u + 27u + 1u);
    EXPECT_EQ(OptionTexts(transmit).size(), 2u + 29u + 1u);
    EXPECT_EQ(OptionTexts(Editor(0x1C13, 0)), (std::vector<std::string>{"0", "1", "Unexpected Value"}));
    const std::vector<std::string> assignable = OptionTexts(Editor(0x1C12, 1));
    // Ten maps can be assigned, five fixed and five of the user, at positions 1 to 10, with one
    // option before and one after them. So the first user map of the transmit list is at position
    // 6.
    ASSERT_EQ(assignable.size(), 12u);
    EXPECT_EQ(assignable[1], "0x1600 - 1st Receive PDO Mapping");
    EXPECT_EQ(assignable[10], "0x1704 - User 5th Receive PDO Mapping");
    EXPECT_EQ(OptionTexts(Editor(0x1C13, 1))[6], "0x1B00 - User 1st Transmit PDO Mapping");

    // A count "0A" is "10" and back.
    TzIndexSelection& count = Editor(0x1700, 0);
    ASSERT_TRUE(count.SetAsString("10", TzValueOrigin::Given));
    // The count stands behind the six header characters and the "&", hence position 7. The editor
    // works in decimal and the text in hexadecimal.
    EXPECT_EQ(Text(0x1700).GetValue().substr(7, 2), "0A");
}

TEST_F(VexaNBMapping, ADrivesMapIsCompletedKeptAndWrittenBackWhole)
{
    link.drive.SetValue("PDR001600*", "ABCDEF&02&60400010&607A0020");
    link.drive.SetValue("PDR001C13*", "ABCDEF&01&1A01");
    ASSERT_TRUE(Text(0x1600).Refresh(true));
    ASSERT_TRUE(Text(0x1C13).Refresh(true));
    EXPECT_EQ(Text(0x1600).GetValue(), "ABCDEF&02&60400010&607A0020" + EmptyEntries(8));
    EXPECT_EQ(Text(0x1C13).GetValue(), "ABCDEF&01&1A01&0000&0000&0000");
    EXPECT_EQ(Editor(0x1600, 0).GetAsString(), "2");
    EXPECT_EQ(Editor(0x1600, 2).GetAsString(), "0x607A0020 - Target Position");
    EXPECT_EQ(Editor(0x1600, 3).GetAsString(), "----------");

    // Drops the two reads, so that the comparison below sees the write alone.
    link.Clear();
    ASSERT_TRUE(Text(0x1600).SetAsString(Text(0x1600).GetValue(), TzValueOrigin::Given));
    // The header the drive sent does not go back: after "PDW", the index and "*", the command
    // carries the text from its count onwards, with all ten entries.
    EXPECT_EQ(link.Commands(), (Commands{"PDW001600*&02&60400010&607A0020" + EmptyEntries(8)}));

    // Fields that no option of their list has.
    link.drive.SetValue("PDR001700*", "001700&01&606C0020");
    // 0x0B is eleven, one more than a map has entries. The layout is still right, so the refresh
    // succeeds and only the editor of that field shows the value as unexpected; the entry beside
    // it is read as usual.
    link.drive.SetValue("PDR001701*", "001701&0B&60400010");
    ASSERT_TRUE(Text(0x1700).Refresh(true));
    ASSERT_TRUE(Text(0x1701).Refresh(true));
    EXPECT_EQ(Editor(0x1700, 1).GetAsString(), "Unexpected Value");
    EXPECT_EQ(Editor(0x1701, 0).GetAsString(), "Unexpected Value");
    EXPECT_EQ(Editor(0x1701, 1).GetAsString(), "0x60400010 - Control Word");
}

TEST_F(VexaNBMapping, TextsOffTheirLayoutAreNeitherTakenNorSent)
{
    // Has to exist before the first refusal, since the last check expects exactly one warning. The
    // bad reply of the drive is told in a message box and must not show up in this log.
    WarningLog warnings;
    const std::string before = Text(0x1601).GetValue();
    // Three characters do not even fill the header, so completing the text cannot bring it into
    // the layout.
    link.drive.SetValue("PDR001601*", "ABC");
    EXPECT_FALSE(Text(0x1601).Refresh(true));
    EXPECT_EQ(Text(0x1601).GetValue(), before);
    ASSERT_EQ(on.boxes.Texts().size(), 1u);
    EXPECT_EQ(on.boxes.Texts().front(),
              "2nd Receive PDO Mapping: Drive returned bad data\nDo you want to access this parameter in the future?");

    // A text stored with a letter that is no digit, as a damaged file may hold it.
    link.Clear();
    const std::string damaged = "00TTTT&01&6040G010" + EmptyEntries(9);
    EXPECT_FALSE(Text(0x1701).SetAsString(damaged, TzValueOrigin::Given));
    EXPECT_TRUE(Sent(link, "PDW").empty()) << ::testing::PrintToString(link.Commands());
    EXPECT_NE(Text(0x1701).GetValue(), damaged);
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"2nd User Receive PDO Mapping: Invalid data value"});
}

TEST_F(VexaNBMapping, ACopyWritesTheTextsOnlyInStatesWithoutProcessData)
{
    VexaAFactoryScope& factory = on.factory;
    std::unique_ptr<VexaNBDrive> source(factory.Make<VexaNBDrive>());
    TzPdoMapping& from = *FolderOf(*source).GetMapping();
    from.FindText(0x1700)->text->SetValue(TzPdoMapText::Make(TzPdoMapText::Kind::Map, 1, {0x60400010}), TzValueOrigin::Given);

    // The states are no simple threshold: 18 lets the copy through, while 4, 8 and 20 stop it.
    struct Case {
        const char* state;
        bool written;
    } cases[] = {{"4", false}, {"8", false}, {"20", false}, {"0", true}, {"2", true}, {"18", true}};
    for (const Case& c : cases) {
        link.drive.SetValue("MDM90", c.state);
        // The link and the boxes collect over the whole test, so both are emptied before each
        // state.
        link.Clear();
        on.boxes.Clear();
        mapping.Copy(&from, true);
        const std::vector<std::string> written = Sent(link, "PDW");
        if (!c.written) {
            EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{kCopyRefused}) << c.state;
            // The state is decided before the first write, so a refused copy leaves no text half
            // sent.
            EXPECT_TRUE(written.empty()) << c.state;
            continue;
        }
        EXPECT_TRUE(on.boxes.Texts().empty()) << c.state;
        // All 22 texts are written, also those in which source and target agree.
        ASSERT_EQ(written.size(), 22u) << c.state;
        // The writes follow the order of the source's texts. The index is padded to six digits, so
        // 0x1600 gives "PDW001600*", the ten characters compared here.
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(written[i].substr(0, 10),
                      "PDW" + platform::FormatC("%06X", from.Texts()[i].def->index) + "*") << i;
        EXPECT_EQ(written[5], "PDW001700*&01&60400010" + EmptyEntries(9));
    }

    // A VexaN mapping object is no source for a VexaNB one.
    std::unique_ptr<VexaNDrive> other(factory.Make<VexaNDrive>());
    // The last state of the loop, 18, allows a copy. That nothing is sent now is therefore due to
    // the type of the source, and not even the state is asked for.
    link.Clear();
    on.boxes.Clear();
    mapping.Copy(FolderOf(*other).GetMapping(), true);
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_TRUE(on.boxes.Texts().empty());
}

TEST(VexaNMapping, MonitorsAndStatusWordsAreReadFromFirmware522)
{
    // The last firmware below the gate and the first one at it.
    for (std::uint32_t firmware : {521u, 522u}) {
        VexaNOnLineDrive on(VexaNComm::Instance(), "305", firmware);
        // Gives each read an answer, so the counts at the end depend on what is asked and not on
        // replies that fail.
        on.link.drive.AnswerEveryRead("0");
        TzPdoFolder& folder = FolderOf(*on.drive);
        TzPdoMapping& mapping = *folder.GetMapping();
        const bool reads = firmware >= 522;
        EXPECT_EQ(mapping.GetStatus()[3]->IsReadable(), reads) << firmware;
        EXPECT_EQ(mapping.GetStatus().back()->IsReadable(), reads) << firmware;
        EXPECT_TRUE(mapping.SlaveStatus().IsReadable()) << "the EtherCAT state is always read";
        EXPECT_EQ(folder.GetTestPanel()->Get(TzPdoTestPanel::kProfiles).IsReadable(), reads) << firmware;
        EXPECT_EQ(folder.GetTestPanel()->Get(TzPdoTestPanel::kErrCode).IsReadable(), reads) << firmware;

        mapping.Refresh();
        folder.GetTestPanel()->Refresh();
        // Refreshing the whole object must leave out the monitors that are not readable: firmware
        // 521 gets no "MDE" command at all, 522 gets 29.
        EXPECT_EQ(Sent(on.link, "MDE").size(), reads ? 29u : 0u) << firmware;
        EXPECT_EQ(Sent(on.link, "PPE").empty(), !reads) << firmware;
    }
}

}  // namespace
}  // namespace tz_pdo_mapping_test
