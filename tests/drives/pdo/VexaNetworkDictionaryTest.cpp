// The object dictionary pages of the VexaNB and VexaN drives on their real tables: what
// each page holds (rows, pools, ids, records and their count entries, names as written),
// the VexaN manufacturer table against the VexaNB one, the values of a fresh page, the
// frames that reach a simulated drive, what a copy into a connected drive writes, and the
// VexaN firmware gate of the manufacturer objects.

#include "comm/ByteSource.h"
#include "drives/pdo/VexaNBPDOMap1.h"
#include "drives/pdo/VexaNBPDOMap2.h"
#include "drives/pdo/VexaNBPDOMap3.h"
#include "drives/pdo/VexaNBPDOMap5.h"
#include "drives/pdo/VexaNBPDOMap6.h"
#include "drives/pdo/VexaNPDOMap1.h"
#include "drives/pdo/VexaNPDOMap2.h"
#include "drives/pdo/VexaNPDOMap6.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/CText.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace vexa_network_dictionary_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;

// The access width in bits (0: a text) and the subindex an attribute id says, read back
// from its data class.
std::pair<int, int> Decoded(int id)
{
    const int dataClass = id >> 16;
    if (dataClass >= 16 && dataClass <= 28)
        return {16, dataClass - 16};
    if (dataClass == 29)
        return {16, 0x20};
    if (dataClass >= 30 && dataClass <= 40)
        return {8, dataClass - 30};
    if (dataClass >= 41 && dataClass <= 72)
        return {32, dataClass - 41};
    if (dataClass == 73)
        return {32, 0x20};
    if (dataClass >= 74 && dataClass <= 105)
        return {0, dataClass - 74};
    return {-1, -1};
}

int WidthOf(const TzDictionaryEntry& entry)
{
    const std::string type = entry.type;
    if (type == "UDINT" || type == "DINT")
        return 32;
    if (type == "UINT" || type == "INT")
        return 16;
    if (type == "USINT" || type == "SINT")
        return 8;
    if (type == "BOOL")
        return entry.bits;
    return 0;
}

struct PageCounts {
    const char* what;
    std::unique_ptr<TzDictionaryPage> (*make)();
    int rows;
    int readWrite;
    int unsignedUsed;
    int signedUsed;
    int texts;
    int plain;
    int records;
    int recordRows;
};

template <class Page>
std::unique_ptr<TzDictionaryPage> Made()
{
    auto page = std::make_unique<Page>();
    page->Init();
    return page;
}

TEST(VexaNetworkDictionary, EachPageHoldsItsTableWithIdsByWidthAndSubindex)
{
    const PageCounts pages[] = {
        {"VexaNB 0x1000", &Made<VexaNBPDOMap1>, 66, 15, 63, 0, 3, 5, 10, 61},
        {"VexaN 0x1000", &Made<VexaNPDOMap1>, 66, 15, 63, 0, 3, 5, 10, 61},
        {"VexaNB 0x3000", &Made<VexaNBPDOMap3>, 15, 15, 15, 0, 0, 15, 0, 0},
        {"VexaNB 0x5000", &Made<VexaNBPDOMap5>, 24, 14, 17, 7, 0, 24, 0, 0},
        {"VexaNB 0x6000", &Made<VexaNBPDOMap6>, 86, 44, 44, 42, 0, 62, 8, 24},
        {"VexaN 0x6000", &Made<VexaNPDOMap6>, 86, 44, 44, 42, 0, 62, 8, 24},
        {"VexaNB 0x2000", &Made<VexaNBPDOMap2>, 456, -1, 389, 39, 28, 191, 45, 265},
        {"VexaN 0x2000", &Made<VexaNPDOMap2>, 457, -1, 390, 39, 28, 192, 45, 265},
    };
    for (const PageCounts& c : pages) {
        SCOPED_TRACE(c.what);
        const auto page = c.make();
        const std::span<const TzDictionaryEntry> table = page->Range().entries;
        ASSERT_EQ(page->GetEntryCount(), c.rows);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(c.rows));
        ASSERT_EQ(page->GetProperties().size(), static_cast<std::size_t>(c.rows) + 1) << "Name, then every row";

        int readWrite = 0, unsignedUsed = 0, signedUsed = 0, texts = 0, plain = 0, records = 0, recordRows = 0;
        std::set<int> ids;
        for (int row = 0; row < c.rows; ++row) {
            const TzDictionaryEntry& entry = table[static_cast<std::size_t>(row)];
            TzAttribute* attribute = page->GetEntryAttribute(row);
            ASSERT_NE(attribute, nullptr) << page->GetEntryIndex(row);
            EXPECT_EQ(page->GetProperties()[static_cast<std::size_t>(row) + 1], attribute);
            EXPECT_EQ(attribute->GetName(), entry.name);
            EXPECT_EQ(attribute->GetFlagValue(), entry.access);
            readWrite += attribute->GetFlagValue() == "rw";
            unsignedUsed += dynamic_cast<TzUlongAttribute*>(attribute) != nullptr;
            signedUsed += dynamic_cast<TzLongAttribute*>(attribute) != nullptr;
            texts += dynamic_cast<TzStringAttribute*>(attribute) != nullptr;
            plain += entry.subindex < 0;
            records += entry.subindex == 0;
            recordRows += entry.subindex >= 0;

            const int id = attribute->GetAttribute();
            EXPECT_TRUE(ids.insert(id).second) << "a second row of id " << std::hex << id;
            EXPECT_EQ(id & 0xFFFF, entry.index);
            const auto [width, subindex] = Decoded(id);
            const bool travelsWide = entry.index == 0x2416 && entry.subindex == 4;
            EXPECT_EQ(width, travelsWide ? 16 : WidthOf(entry)) << page->GetEntryIndex(row);
            EXPECT_EQ(subindex, entry.subindex < 0 ? 0 : entry.subindex) << page->GetEntryIndex(row);
        }
        if (c.readWrite >= 0) {
            EXPECT_EQ(readWrite, c.readWrite);
        }
        EXPECT_EQ(unsignedUsed, c.unsignedUsed);
        EXPECT_EQ(signedUsed, c.signedUsed);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(recordRows, c.recordRows);
    }
}

TEST(VexaNetworkDictionary, IdsAndIndexTextsOfTheGivenExamples)
{
    VexaNBPDOMap1 communication;
    VexaNBPDOMap2 manufacturer;
    VexaNBPDOMap6 profile;
    for (TzDictionaryPage* page : std::initializer_list<TzDictionaryPage*>{&communication, &manufacturer, &profile})
        page->Init();
    const std::pair<const char*, int> cases[] = {
        {"1000", 0x291000},    {"1010:00", 0x1E1010}, {"1018:01", 0x2A1018}, {"10E0:01", 0x1110E0},
        {"10F3:04", 0x2210F3}, {"1C32:20", 0x1D1C32}, {"1008", 0x4A1008},    {"6040", 0x106040},
        {"6060", 0x1E6060},    {"6064", 0x296064},    {"607B:01", 0x2A607B}, {"60C2:02", 0x2060C2},
        {"2416:04", 0x142416}, {"2416:03", 0x212416}, {"2F0A:1F", 0x482F0A}, {"2F09:10", 0x5A2F09},
    };
    for (const auto& [index, id] : cases) {
        const TzDictionaryPage& page = index[0] == '1' ? static_cast<TzDictionaryPage&>(communication)
                                       : index[0] == '6' ? static_cast<TzDictionaryPage&>(profile)
                                                         : manufacturer;
        EXPECT_EQ(EntryOf(page, index).GetAttribute(), id) << index;
        EXPECT_EQ(EntryOf(page, index).GetFTNumberAsString(), index);
    }
}

TEST(VexaNetworkDictionary, ManufacturerRecordsCountTheirEntriesAndNamesAreKeptAsWritten)
{
    for (const auto& rows : {vexan_pdo::VexaNBManufacturer(), vexan_pdo::VexaNManufacturer()}) {
        for (const TzDictionaryEntry& row : rows) {
            if (row.subindex != 0)
                continue;
            SCOPED_TRACE(platform::FormatC("%X", row.index));
            EXPECT_STREQ(row.type, "USINT");
            EXPECT_STREQ(row.access, "ro");
            EXPECT_FALSE(row.hex);
            EXPECT_STREQ(row.value, row.index == 0x2F09 ? "16" : row.index == 0x2F0A ? "32" : "4");
        }
    }
    VexaNBPDOMap2 page;
    page.Init();
    const std::pair<const char*, const char*> names[] = {
        {"2002:00", "Selection of 4 Basic Mode"},
        {"2117:01", "Tuning Mode "},
        {"2F0A:0E", " "},
        {"2F0A:16", " "},
        {"221F:00", "Persistent Oscillation Compensator Interlocking"},
        {"221F:01", "Persistent Oscillation Compensator Interlocking"},
        {"2300:03", "Encoder Output Forward Directioin"},
    };
    for (const auto& [index, name] : names)
        EXPECT_EQ(EntryOf(page, index).GetName(), name) << index;
    EXPECT_NE(&EntryOf(page, "221F:00"), &EntryOf(page, "221F:01"));
}

TEST(VexaNetworkDictionary, TheVexaNManufacturerTableDiffersOnlyWhereItShould)
{
    const auto vexaNB = vexan_pdo::VexaNBManufacturer();
    const auto vexaN = vexan_pdo::VexaNManufacturer();
    ASSERT_EQ(vexaN.size(), vexaNB.size() + 1);
    const std::map<int, const char*> defaults = {
        {0x2118, "5"}, {0x221B, "386"}, {0x221C, "37"}, {0x221D, "3"}, {0x231F, "39"}, {0x2322, "202"}, {0x2424, "10"},
    };
    std::size_t b = 0;
    for (const TzDictionaryEntry& row : vexaN) {
        if (row.index == 0x2022) {
            EXPECT_STREQ(row.name, "Load Side BiSS Protocol");
            EXPECT_EQ(vexaNB[b - 1].index, 0x2021) << "right after Alias ID";
            continue;
        }
        const TzDictionaryEntry& base = vexaNB[b++];
        SCOPED_TRACE(platform::FormatC("%X:%d", row.index, row.subindex));
        EXPECT_EQ(row.index, base.index);
        EXPECT_EQ(row.subindex, base.subindex);
        EXPECT_STREQ(row.name, base.name);
        EXPECT_STREQ(row.type, base.type);
        EXPECT_STREQ(row.access, base.access);
        EXPECT_EQ(row.hex, base.hex);
        const auto changed = defaults.find(row.index);
        EXPECT_STREQ(row.value, changed != defaults.end() && row.subindex < 0 ? changed->second : base.value);
    }

    // First versions: VexaNB 256 but record 2526 (260); VexaN 517, 522 or 526 by row.
    for (const TzDictionaryEntry& row : vexaNB)
        EXPECT_EQ(row.firstVersion, row.index == 0x2526 ? 260u : 256u) << std::hex << row.index;
    std::map<std::string, std::uint32_t> versions;
    for (const TzDictionaryEntry& row : vexaN)
        versions[row.subindex < 0 ? platform::FormatC("%X", row.index)
                                  : platform::FormatC("%X:%02X", row.index, row.subindex)] = row.firstVersion;
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"2001", 517},    {"2021", 517},    {"2022", 522},    {"211A", 517},    {"211B:00", 522}, {"2121", 522},
        {"221A", 517},    {"221B", 522},    {"2223", 522},    {"2316:04", 517}, {"2317", 522},    {"2329:04", 522},
        {"2402", 517},    {"2423", 517},    {"2424", 522},    {"2429", 522},    {"2516:00", 517}, {"2516:01", 522},
        {"2516:04", 522}, {"2517", 517},    {"2520", 517},    {"2521", 522},    {"2525", 522},    {"2526:00", 526},
        {"2526:04", 526}, {"2600", 517},    {"2F08", 517},    {"2F09:00", 522}, {"2F0A:20", 522},
    };
    for (const auto& [index, version] : cases)
        EXPECT_EQ(versions.at(index), version) << index;
}

TEST(VexaNetworkDictionary, AFreshPageHoldsTheDefaults)
{
    VexaNBPDOMap1 communication;
    VexaNBPDOMap2 manufacturer;
    VexaNBPDOMap6 profile;
    VexaNBPDOMap5 diagnostics;
    for (TzDictionaryPage* page :
         std::initializer_list<TzDictionaryPage*>{&communication, &manufacturer, &profile, &diagnostics})
        page->Init();
    struct Case {
        const TzDictionaryPage& page;
        const char* index;
        const char* shows;
        const char* defaultText;
    } cases[] = {
        {profile, "605A", "0x2", "0x2"},
        {profile, "6065", "41943040", "41943040"},
        {profile, "607B:01", "-2147483648", "-2147483648"},
        {profile, "607D:01", "0", "0"},
        {profile, "60C2:02", "-3", "-3"},
        {profile, "6502", "0x43a1", "0x43a1"},
        {profile, "60FE:02", "0xffffffff", "0xffffffff"},
        {profile, "6040", "0x0", "0x0"},
        {communication, "10F0:01", "0xffffffff", "0xffffffff"},
        {communication, "1C32:04", "0x4007", "0x4007"},
        {communication, "1C33:05", "250000", "250000"},
        {communication, "1018:01", vexan_pdo::kVendorId, vexan_pdo::kVendorId},
        {communication, "1018:02", "0x0", "0x0"},
        {communication, "1008", "", ""},
        {manufacturer, "200A:01", "0xb", "0xb"},
        {manufacturer, "200A:02", "0x2", "0x2"},
        {manufacturer, "200A:03", "0x3", "0x3"},
        {manufacturer, "200A:04", "0x0", "0x0"},
        {manufacturer, "2016:03", "0x3", "0x3"},
        {manufacturer, "2F00", "0x0", "0x0"},
        {manufacturer, "2A49", "Not Support", "Not Support"},
        {manufacturer, "2F01", "", ""},
        {manufacturer, "2118", "30", "30"},
        {diagnostics, "5010", "0x0", "0x0"},
        {diagnostics, "5015", "0", "0"},
        {diagnostics, "5040", "100", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryOf(c.page, c.index).GetAsString(), c.shows) << c.index;
        EXPECT_EQ(EntryOf(c.page, c.index).GetDefaultValue(), c.defaultText) << c.index;
    }
    VexaNPDOMap2 vexaN;
    vexaN.Init();
    EXPECT_EQ(EntryOf(vexaN, "2118").GetAsString(), "5");
    EXPECT_EQ(EntryOf(vexaN, "2022").GetAsString(), "0");
}

// A connected VexaNB drive's dictionary pages.
struct VexaNBPages : ::testing::Test {
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    SimDriveLink& link = on.link;
    TzPdoFolder& folder = FolderOf(*on.drive);

    TzDictionaryPage& Page(std::size_t range) { return *folder.GetPage(range); }
    TzAttribute& Entry(std::size_t range, const std::string& index) { return EntryOf(Page(range), index); }
};

TEST_F(VexaNBPages, EntriesAreReadAndWrittenAsObjectsOfTheirWidth)
{
    struct Read {
        std::size_t range;
        const char* index;
        const char* command;
        const char* reply;
        const char* shows;
    } reads[] = {
        {5, "6040", "PDR0060400010", "006040000F", "0xf"},
        {0, "1018:01", "PDR0010180120", "00101800000457", "1111"},
        {0, "1C32:20", "PDR001C322010", "001C320001", "1"},
        {0, "1008", "PDR0010080008", "001008VexaNB-01", "VexaNB-01"},
        {5, "6061", "PDR0060610008", "006061FF", "-1"},
        {5, "6077", "PDR0060770010", "006077FFFE", "-2"},
        {5, "6064", "PDR0060640020", "006064FFFFFF9C", "-100"},
    };
    for (const Read& r : reads) {
        link.drive.SetValue(r.command, r.reply);
        link.Clear();
        ASSERT_TRUE(Entry(r.range, r.index).Refresh(true)) << r.index;
        EXPECT_EQ(link.Commands(), Commands{r.command});
        EXPECT_EQ(Entry(r.range, r.index).GetAsString(), r.shows) << r.index;
    }

    struct Write {
        std::size_t range;
        const char* index;
        const char* typed;
        const char* command;
    } writes[] = {
        {5, "6040", "0x000F", "PDW0060400010&000F"},
        {0, "10F1:01", "1", "PDW0010F10120&00000001"},
        {0, "10F1:02", "5000", "PDW0010F10210&1388"},
        {5, "6060", "8", "PDW0060600008&08"},
        {5, "6081", "100000", "PDW0060810020&000186A0"},
        {4, "5040", "120", "PDW0050400010&0078"},
        {5, "607B:01", "-2", "PDW00607B0120&FFFFFFFE"},
        {1, "2416:04", "2", "PDW0024160410&0002"},
    };
    for (const Write& w : writes) {
        link.Clear();
        EXPECT_TRUE(Entry(w.range, w.index).SetAsString(w.typed, TzValueOrigin::Given)) << w.index;
        EXPECT_EQ(link.Commands(), Commands{w.command});
    }
}

TEST_F(VexaNBPages, BadInputIsRefusedAndABadReplyKeepsTheValue)
{
    WarningLog warnings;
    TzAttribute& control = Entry(5, "6040");
    ASSERT_TRUE(control.SetAsString("0x5", TzValueOrigin::Given));
    link.Clear();
    EXPECT_FALSE(control.SetAsString("zz", TzValueOrigin::Given));
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());
    EXPECT_EQ(control.GetAsString(), "0x5");

    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{"Control Word: Invalid Entry"});
    on.boxes.Clear();
    link.drive.SetValue("PDR0060400010", "006040XYZ!");
    EXPECT_FALSE(control.Refresh(true));
    EXPECT_EQ(control.GetAsString(), "0x5");
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{
                                    "Control Word: Drive returned bad data\nDo you want to access this parameter in the future?"});
    EXPECT_TRUE(warnings.texts.empty()) << ::testing::PrintToString(warnings.texts);
    EXPECT_FALSE(Entry(5, "6041").IsWritable()) << "\"Status Word\" is read-only on line";
    EXPECT_TRUE(control.IsWritable());
}

// "Password" (2008) is the one secret of every page, on both families: it is written and
// read like any entry but shown as the mask, and a refused write puts its name, never a
// value, into the warning history.
TEST_F(VexaNBPages, ThePasswordIsTheOneSecretAndItsValueStaysOutOfTheWarnings)
{
    VexaNPDOMap2 vexaN;
    vexaN.Init();
    std::vector<std::string> secrets;
    for (std::size_t range = 0; range < 6; ++range)
        if (TzDictionaryPage* page = folder.GetPage(range))
            for (int row = 0; row < page->GetEntryCount(); ++row)
                if (TzAttribute* entry = page->GetEntryAttribute(row); entry && entry->IsSecret())
                    secrets.push_back(page->GetEntryIndex(row));
    EXPECT_EQ(secrets, std::vector<std::string>{"2008"});
    EXPECT_TRUE(EntryOf(vexaN, "2008").IsSecret());

    WarningLog warnings;
    TzAttribute& password = Entry(1, "2008");
    link.Clear();
    ASSERT_TRUE(password.SetAsString("1234", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW0020080010&04D2"});
    EXPECT_EQ(password.GetAsString(), "1234");
    EXPECT_EQ(password.GetShownString(), TzAttribute::kSecretText);

    link.drive.Refuse({tzcomm::GS, tzcomm::GS, tzcomm::GS, tzcomm::GS});
    EXPECT_FALSE(password.SetAsString("4321", TzValueOrigin::Given));
    ASSERT_FALSE(warnings.texts.empty());
    for (const std::string& text : warnings.texts) {
        EXPECT_EQ(text.rfind("Password: ", 0), 0u) << text;
        for (const char* value : {"1234", "4321", "04D2", "10E1"})
            EXPECT_EQ(text.find(value), std::string::npos) << text;
    }
}

TEST_F(VexaNBPages, ACopyWritesOnlyTheUnmaskedEntriesInTableOrder)
{
    // 0x6000: exactly the 44 "rw" entries, in table order.
    VexaNBPDOMap6 profile;
    profile.Init();
    link.Clear();
    Page(5).Copy(&profile, true);
    std::vector<std::string> expected;
    for (const TzDictionaryEntry& row : Page(5).Range().entries) {
        if (std::string(row.access) != "rw")
            continue;
        const int width = WidthOf(row);
        expected.push_back(platform::FormatC("PDW%06X%02X%02X&", row.index, row.subindex < 0 ? 0 : row.subindex,
                                             width));
    }
    ASSERT_EQ(expected.size(), 44u);
    std::vector<std::string> sent;
    for (const std::string& command : Sent(link, "PDW"))
        sent.push_back(command.substr(0, 14));
    EXPECT_EQ(sent, expected);
    const Commands all = Sent(link, "PDW");
    EXPECT_NE(std::find(all.begin(), all.end(), "PDW0060810020&000186A0"), all.end());
    EXPECT_FALSE(Entry(5, "6041").IsWritable());
    EXPECT_TRUE(Entry(5, "6040").IsWritable());

    // 0x1000, 0x3000 and 0x5000 send nothing, yet take the values.
    VexaNBPDOMap1 communication;
    VexaNBPDOMap3 commands;
    VexaNBPDOMap5 diagnostics;
    communication.Init();
    commands.Init();
    diagnostics.Init();
    EntryOf(communication, "10F1:02").SetAsString("777", TzValueOrigin::Given);
    link.Clear();
    Page(0).Copy(&communication, true);
    Page(2).Copy(&commands, true);
    Page(4).Copy(&diagnostics, true);
    EXPECT_TRUE(Sent(link, "PDW").empty()) << ::testing::PrintToString(Sent(link, "PDW"));
    EXPECT_EQ(Entry(0, "10F1:02").GetAsString(), "777");
    EXPECT_TRUE(Entry(0, "10F1:02").IsWritable());
    EXPECT_FALSE(Entry(0, "1018:01").IsWritable());

    // 0x2000: no "ro" entry and none of the current offsets.
    VexaNBPDOMap2 manufacturer;
    manufacturer.Init();
    link.Clear();
    Page(1).Copy(&manufacturer, true);
    const Commands written = Sent(link, "PDW");
    std::size_t readWrite = 0;
    for (const TzDictionaryEntry& row : Page(1).Range().entries)
        readWrite += std::string(row.access) == "rw";
    EXPECT_EQ(written.size(), readWrite);
    for (const std::string& command : written) {
        const int index = std::stoi(command.substr(5, 4), nullptr, 16);
        EXPECT_TRUE(index != 0x2600 && index != 0x2601 && index != 0x2609 && index != 0x260A) << command;
    }
    for (TzAttribute* attribute : Page(1).GetProperties())
        if (attribute->GetFlagValue() == "ro") {
            EXPECT_FALSE(attribute->IsWritable()) << attribute->GetName();
        }

    // A VexaN page is never copied into a VexaNB one.
    VexaNPDOMap1 vexaN;
    vexaN.Init();
    EntryOf(vexaN, "10F1:02").SetAsString("5", TzValueOrigin::Given);
    Page(0).Copy(&vexaN, true);
    EXPECT_EQ(Entry(0, "10F1:02").GetAsString(), "777");
}

TEST(VexaNManufacturerObjects, EntriesNewerThanTheFirmwareAreHiddenAndNeverReadOrWritten)
{
    struct Case {
        std::uint32_t firmware;
        int hidden;
    } cases[] = {{517, 0}, {522, 5}, {526, 0}};
    // At 517 everything past 517 is hidden: count it from the table.
    int newerThan517 = 0;
    for (const TzDictionaryEntry& row : vexan_pdo::VexaNManufacturer())
        newerThan517 += row.firstVersion > 517;
    cases[0].hidden = newerThan517;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        VexaNOnLineDrive on(VexaNComm::Instance(), "305", c.firmware);
        TzDictionaryPage& page = *FolderOf(*on.drive).GetPage(1);
        int hidden = 0;
        for (int row = 0; row < page.GetEntryCount(); ++row) {
            TzAttribute* attribute = page.GetEntryAttribute(row);
            const bool newer = c.firmware < page.GetEntryFirstVersion(row);
            EXPECT_EQ(attribute->IsHidden(), newer) << page.GetEntryIndex(row);
            if (newer) {
                EXPECT_FALSE(attribute->IsReadable());
                EXPECT_FALSE(attribute->IsWritable());
            }
            hidden += attribute->IsHidden();
        }
        EXPECT_EQ(hidden, c.hidden);
    }

    // Hidden entries are neither read on attach nor written by a copy; a later attach at a
    // newer firmware keeps them hidden.
    VexaNOnLineDrive on(VexaNComm::Instance(), "305", 517);
    TzDictionaryPage& page = *FolderOf(*on.drive).GetPage(1);
    auto& firmware = static_cast<TzUlongAttribute&>(on.drive->Attr(on.drive->Family().firmwareName));
    firmware.SetInternalValue(526);
    on.link.Clear();
    page.Attach(&on.device, 1, 0);
    EXPECT_TRUE(Sent(on.link, "PDR0025260").empty());
    EXPECT_TRUE(Sent(on.link, "PDR0020220").empty());
    EXPECT_FALSE(Sent(on.link, "PDR0020210008").empty()) << "an entry of 517 is read";
    EXPECT_TRUE(EntryOf(page, "2526:01").IsHidden());
    VexaNPDOMap2 source;
    source.Init();
    on.link.Clear();
    page.Copy(&source, true);
    EXPECT_TRUE(Sent(on.link, "PDW0020220").empty());
    EXPECT_TRUE(Sent(on.link, "PDW0025260").empty());
    EXPECT_FALSE(Sent(on.link, "PDW0020210008").empty());
}

}  // namespace
}  // namespace vexa_network_dictionary_test
