// The object dictionary pages 0x2000 to 0x6000 of the VexaNV and VexaND drives and the
// VexaN pages 0x3000 to 0x6000: their rows (the VexaNV manufacturer table, the VexaND one
// as its differences), the commands their entries travel in, their starting values, the
// entries hidden below a family's first firmware, and what a copy into a connected drive
// writes.

#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/pdo/TzOperationModeFamily.h"
#include "drives/pdo/VexaNDPDOMap2.h"
#include "drives/pdo/VexaNPDOMap3.h"
#include "drives/pdo/VexaNVPDOMap2.h"
#include "drives/pdo/VexaNVPDOMap3.h"
#include "drives/pdo/VexaNVPDOMap6.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vexa_nvnd_dictionary_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using VexaNVOnLineDrive = NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>;
using VexaNDOnLineDrive = NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>;

// The key is the index alone for an object without subindexes, such as "2001", and index and
// subindex for a record, such as "2F0A:20". Both parts are hexadecimal, so that last key is
// subindex 32.
std::string KeyOf(const TzDictionaryEntry& row)
{
    return vexan_pdo::IndexText(row);
}

// The map points into the tables instead of copying rows, so it must not outlive them. Of two rows
// with one key the later would win; the check for ascending rows rules that out for the
// manufacturer tables.
std::map<std::string, const TzDictionaryEntry*> ByKey(std::span<const TzDictionaryEntry> rows)
{
    std::map<std::string, const TzDictionaryEntry*> keyed;
    for (const TzDictionaryEntry& row : rows)
        keyed[KeyOf(row)] = &row;
    return keyed;
}

// Rows of the three pools: unsigned, signed, text.
std::array<int, 3> Pools(std::span<const TzDictionaryEntry> rows)
{
    std::array<int, 3> pools{};
    for (const TzDictionaryEntry& row : rows) {
        const std::string type = row.type;
        // A hexadecimal row counts as unsigned whatever its type, so an INT shown in hexadecimal
        // goes here too. What is neither unsigned nor a text falls to the signed pool, so the
        // three counts always add up to the number of rows.
        if (type == "UDINT" || type == "UINT" || type == "USINT" || row.hex)
            ++pools[0];
        else if (type.rfind("STRING", 0) == 0)
            ++pools[2];
        else
            ++pools[1];
    }
    return pools;
}

// The page of range `range` of a connected drive's folder.
TzDictionaryPage& PageOf(VexaNetworkDrive& drive, std::size_t range)
{
    // Counted from 0, so range 1 is the page of 0x2000, 2 that of 0x3000 and 5 that of 0x6000.
    return *FolderOf(drive).GetPage(range);
}

// Changes only the value the drive object holds, without asking the drive or attaching again. The
// name of the attribute differs between families and is taken from the family; the cast needs it
// to be an unsigned long attribute.
void SetFirmware(VexaNetworkDrive& drive, std::uint32_t version)
{
    static_cast<TzUlongAttribute&>(drive.Attr(drive.Family().firmwareName)).SetInternalValue(version);
}

int Shown(const TzDictionaryPage& page)
{
    int shown = 0;
    // A row without an attribute counts as not shown.
    for (int row = 0; row < page.GetEntryCount(); ++row)
        shown += page.GetEntryAttribute(row) && !page.GetEntryAttribute(row)->IsHidden();
    return shown;
}

TEST(VexaNVNDManufacturerObjects, TheTablesHoldTheirRowsInTheirPools)
{
    // Each row is one of three kinds, by its subindex: 0 is the count of a record, above 0 an
    // entry, below 0 a single object. So 41 + 204 + 182 = 427 and 43 + 184 + 217 = 444, and the
    // pools add up to the same totals.
    struct Case {
        std::span<const TzDictionaryEntry> rows;
        std::size_t count;
        int counts, entries, objects;
        std::array<int, 3> pools;
        std::uint32_t version;
    } cases[] = {
        {vexan_pdo::VexaNVManufacturer(), 427, 41, 204, 182, {360, 39, 28}, 256},
        {vexan_pdo::VexaNDManufacturer(), 444, 43, 184, 217, {368, 48, 28}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.rows.size(), c.count);
        int counts = 0, entries = 0, objects = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const TzDictionaryEntry& row = c.rows[i];
            SCOPED_TRACE(KeyOf(row));
            counts += row.subindex == 0;
            entries += row.subindex > 0;
            objects += row.subindex < 0;
            EXPECT_EQ(row.firstVersion, c.version);
            // Ascending index and subindex; a record's entries follow its count without gaps.
            if (i > 0) {
                const TzDictionaryEntry& before = c.rows[i - 1];
                // Strictly ascending, so no object can stand in a table twice. A single object has
                // a negative subindex and sorts before 0.
                EXPECT_TRUE(before.index < row.index || (before.index == row.index && before.subindex < row.subindex));
                if (row.subindex > 0) {
                    EXPECT_EQ(before.subindex, row.subindex - 1);
                }
            }
            if (row.subindex == 0) {
                EXPECT_STREQ(row.type, "USINT");
                EXPECT_STREQ(row.access, "ro");
                EXPECT_FALSE(row.hex);
                // The value of a count row is the number of its entries: 16 for 0x2F09, 32 for
                // 0x2F0A and 4 for the other records.
                EXPECT_STREQ(row.value, row.index == 0x2F09 ? "16" : row.index == 0x2F0A ? "32" : "4");
            }
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(objects, c.objects);
        EXPECT_EQ(Pools(c.rows), c.pools);
    }

    // Ids that follow from width and subindex, and the entries that travel otherwise.
    VexaNVPDOMap2 nv;
    VexaNDPDOMap2 nd;
    nv.Init();
    nd.Init();
    // The lower four digits of an id are the index. In front stands a base for the width plus the
    // subindex: 0x10 for 16 bits, 0x1E for 8, 0x29 for 32 and 0x4A for texts. So 2416:04 is 0x10 +
    // 4 = 0x14, and 2F0A:20 is 0x29 + 0x20 = 0x49.
    const std::tuple<const TzDictionaryPage*, const char*, int> ids[] = {
        {&nv, "2001", 0x4A2001}, {&nv, "2002:00", 0x1E2002}, {&nv, "2002:01", 0x1F2002}, {&nv, "2F0A:20", 0x492F0A},
        {&nv, "2F09:01", 0x4B2F09}, {&nv, "2416:04", 0x142416}, {&nd, "2416:04", 0x142416}, {&nv, "2423", 0x1E2423},
        {&nd, "2423", 0x1E2423},    {&nd, "2424", 0x1E2424},    {&nd, "2425", 0x1E2425},    {&nd, "2322", 0x102322},
    };
    for (const auto& [page, index, id] : ids)
        EXPECT_EQ(EntryOf(*page, index).GetAttribute(), id) << index << (page == &nd ? " VexaND" : " VexaNV");
    // The type shown and the width in the id are independent: VexaND shows 16 bits for 0x2423, but
    // its id has 0x1E, the base for 8 bits.
    EXPECT_EQ(EntryOf(nd, "2423").GetTypeValue(), "UINT");
    EXPECT_EQ(EntryOf(nd, "2423").GetSizeValue(), "16");
    // The table writes the type as "STRING192"; the page splits it into the type and the size.
    EXPECT_EQ(EntryOf(nv, "2F09:01").GetTypeValue(), "STRING");
    EXPECT_EQ(EntryOf(nv, "2F09:01").GetSizeValue(), "192");
    // The space at the end of the name is part of the expected text and must not be trimmed; the
    // name checked next is a single space.
    EXPECT_EQ(EntryOf(nv, "2117:01").GetName(), "Tuning Mode ");
    EXPECT_EQ(EntryOf(nv, "2F0A:0E").GetName(), " ");
    EXPECT_EQ(EntryOf(nv, "2008").GetShownString(), TzAttribute::kSecretText) << "the password is masked";
}

TEST(VexaNVNDManufacturerObjects, RowsFollowTheirRulesWithTheirExceptions)
{
    const auto nv = ByKey(vexan_pdo::VexaNVManufacturer());
    // A row without a type, here "2120", stands for an object the VexaNV table must not have.
    struct Row {
        const char* key;
        const char* type;
        const char* access;
        bool hex;
        const char* value;
    } rows[] = {
        {"2001", "STRING272", "ro", false, ""},      {"2002:02", "USINT", "rw", true, "0x2"},
        {"2003:02", "USINT", "ro", true, "0x0"},     {"200A:01", "USINT", "rw", true, "0xb"},
        {"2015:02", "USINT", "rw", true, "0xa"},     {"211B:01", "USINT", "rw", false, ""},
        {"2416:01", "USINT", "rw", false, "0"},      {"2416:04", "USINT", "rw", false, "1"},
        {"2515:03", "USINT", "rw", false, "5"},      {"2526:04", "USINT", "ro", false, ""},
        {"2603:01", "USINT", "rw", false, "1"},      {"2F09:10", "STRING192", "ro", false, ""},
        {"2F0A:01", "UDINT", "ro", false, "50"},     {"2F0A:0A", "UDINT", "ro", false, "161"},
        {"2F0A:17", "UDINT", "ro", false, ""},       {"2F0A:20", "UDINT", "ro", false, "100"},
        {"2004", "UINT", "rw", false, "100"},        {"2007", "USINT", "rw", false, "1"},
        {"2120", "", "", false, ""},                {"240C", "DINT", "rw", false, ""},
        {"250F", "SINT", "rw", false, "35"},         {"2510", "INT", "rw", false, ""},
        {"2314", "UDINT", "rw", false, "41943040"},  {"2600", "DINT", "ro", false, ""},
        {"2602", "UDINT", "rw", false, ""},          {"2604", "USINT", "rw", false, "8"},
        {"2608", "USINT", "rw", false, "16"},        {"2609", "DINT", "ro", false, ""},
        {"2708", "UINT", "ro", true, ""},            {"2A40", "DINT", "ro", false, ""},
        {"2A49", "STRING96", "ro", false, "Not Support"}, {"2F00", "UDINT", "ro", true, ""},
        {"2F08", "STRING192", "ro", false, ""},      {"2423", "USINT", "rw", false, "0"},
        {"2002:04", "USINT", "rw", true, "0x2"},     {"221B", "UINT", "rw", false, "161"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto found = nv.find(row.key);
        if (!*row.type) {
            EXPECT_EQ(found, nv.end());
            continue;
        }
        // Stops the test here if the row is lacking, since the checks below read through the
        // iterator.
        ASSERT_NE(found, nv.end());
        EXPECT_STREQ(found->second->type, row.type);
        EXPECT_STREQ(found->second->access, row.access);
        EXPECT_EQ(found->second->hex, row.hex);
        EXPECT_STREQ(found->second->value, row.value);
    }
}

TEST(VexaNVNDManufacturerObjects, TheVexaNDTableDiffersFromTheVexaNVOneOnlyWhereItShould)
{
    const auto nv = ByKey(vexan_pdo::VexaNVManufacturer());
    const auto nd = ByKey(vexan_pdo::VexaNDManufacturer());
    int onlyNV = 0;
    for (const auto& [key, row] : nv) {
        if (!nd.contains(key)) {
            ++onlyNV;
            // The two records lacking in VexaND account for all 38 rows: 0x2526 has a count and 4
            // entries, 0x2F0A a count and 32 entries, so 5 + 33.
            EXPECT_TRUE(row->index == 0x2526 || row->index == 0x2F0A) << key;
        }
    }
    EXPECT_EQ(onlyNV, 38);
    int onlyND = 0;
    // A set, since a record brings several rows under one index: the 55 new rows belong to 39
    // objects. The totals agree with the tables, 427 - 38 + 55 = 444.
    std::set<int> newObjects;
    for (const auto& [key, row] : nd)
        if (!nv.contains(key)) {
            ++onlyND;
            newObjects.insert(row->index);
        }
    EXPECT_EQ(onlyND, 55);
    EXPECT_EQ(newObjects.size(), 39u);

    // Rows of both: equal but for these columns.
    struct Changed {
        // A null column means that VexaND keeps what VexaNV has; only the columns given here
        // differ.
        const char* key;
        const char* name;
        const char* type;
        const char* access;
        const char* value;
    };
    const std::map<std::string, Changed> changed = {
        {"2002:04", {"2002:04", nullptr, nullptr, nullptr, "0x0"}},
        {"2005:01", {"2005:01", nullptr, nullptr, nullptr, "0x1"}},
        {"2005:02", {"2005:02", nullptr, nullptr, nullptr, "0x0"}},
        {"2215", {"2215", nullptr, nullptr, nullptr, "1000"}},
        {"221B", {"221B", nullptr, nullptr, nullptr, "1936"}},
        {"2318", {"2318", "Fully Closed Control Method", nullptr, nullptr, nullptr}},
        {"231A", {"231A", "Load Side Encoder Direction", nullptr, nullptr, nullptr}},
        {"231B", {"231B", "Conversion Ratio Numerator", nullptr, nullptr, nullptr}},
        {"231C", {"231C", "Conversion Ratio Denominator", nullptr, nullptr, nullptr}},
        {"231D", {"231D", "Dual Feedback Filter Setting", nullptr, nullptr, nullptr}},
        {"231E", {"231E", "Motor Load Position Error Overflow Level", nullptr, nullptr, nullptr}},
        {"231F", {"231F", nullptr, nullptr, nullptr, "194"}},
        {"241C:04", {"241C:04", "Reserved4", nullptr, "ro", nullptr}},
        {"2423", {"2423", nullptr, "UINT", nullptr, nullptr}},
        {"2501", {"2501", nullptr, nullptr, nullptr, ""}},
        {"2502", {"2502", nullptr, nullptr, nullptr, "500"}},
    };
    for (const auto& [key, base] : nv) {
        const auto other = nd.find(key);
        if (other == nd.end())
            continue;
        SCOPED_TRACE(key);
        const TzDictionaryEntry& row = *other->second;
        const auto change = changed.find(key);
        // Stands in for rows not listed as changed. All its columns are null, so each comparison
        // falls back to the VexaNV row.
        const Changed none{};
        const Changed& c = change == changed.end() ? none : change->second;
        EXPECT_STREQ(row.name, c.name ? c.name : base->name);
        EXPECT_STREQ(row.type, c.type ? c.type : base->type);
        EXPECT_STREQ(row.access, c.access ? c.access : base->access);
        EXPECT_STREQ(row.value, c.value ? c.value : base->value);
        // The hexadecimal display and the mask of a secret value have no column among the changes:
        // they have to be the same in both tables.
        EXPECT_EQ(row.hex, base->hex);
        EXPECT_EQ(row.secret, base->secret);
    }

    // A few of its own rows, and the record whose count and first entry share a name.
    const std::tuple<const char*, const char*, const char*, const char*, bool, const char*> own[] = {
        {"2120", "Tuningless Fine Gain", "UINT", "rw", false, "0"},
        {"2209", "Preset Velocity 1", "INT", "rw", false, ""},
        {"221F:00", "Persistent Oscillation Compensation Interlocking", "USINT", "ro", false, "4"},
        {"221F:01", "Persistent Oscillation Compensation Interlocking", "USINT", "rw", true, "0x0"},
        {"2322", "Outer Loop P Gain", "INT", "rw", false, "1014"},
        {"2329:02", "Reserved2", "USINT", "ro", false, ""},
        {"2427:04", "DDC Q-Filter Order Select", "USINT", "rw", false, "0"},
        {"2508", "Analog Output Ch2 Scale", "UDINT", "rw", false, "500"},
    };
    for (const auto& [key, name, type, access, hex, value] : own) {
        SCOPED_TRACE(key);
        // Checked first because at() throws for a key that is not there, which would end the test
        // without naming the row.
        ASSERT_TRUE(nd.contains(key));
        const TzDictionaryEntry& row = *nd.at(key);
        EXPECT_STREQ(row.name, name);
        EXPECT_STREQ(row.type, type);
        EXPECT_STREQ(row.access, access);
        EXPECT_EQ(row.hex, hex);
        EXPECT_STREQ(row.value, value);
    }
}

TEST(VexaNVNDDictionary, TheOtherRangesAndTheModePagesFindTheirEntries)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaNVDrive> drive(factory.Make<VexaNVDrive>());
    TzPdoFolder& folder = FolderOf(*drive);
    const TzDictionaryPage& commands = *folder.GetPage(2);
    const TzDictionaryPage& diagnostics = *folder.GetPage(4);
    const TzDictionaryPage& profile = *folder.GetPage(5);
    EXPECT_EQ(commands.GetEntryCount(), 15);
    EXPECT_EQ(Pools(commands.Range().entries), (std::array<int, 3>{15, 0, 0}));
    EXPECT_EQ(diagnostics.GetEntryCount(), 24);
    EXPECT_EQ(Pools(diagnostics.Range().entries), (std::array<int, 3>{17, 7, 0}));
    // Collected in table order and compared whole, so an entry that becomes read-only, or stops
    // being so, fails just as a moved one does.
    std::vector<std::string> readOnly;
    for (const TzDictionaryEntry& row : diagnostics.Range().entries)
        if (std::string(row.access) == "ro")
            readOnly.push_back(KeyOf(row));
    EXPECT_EQ(readOnly, (std::vector<std::string>{"5012", "5013", "5014", "5015", "5016", "5017", "5018", "5019",
                                                  "5020", "5022"}));
    EXPECT_EQ(profile.GetEntryCount(), 86);
    EXPECT_EQ(Pools(profile.Range().entries), (std::array<int, 3>{44, 42, 0}));

    // Each mode page's entries, every one of them on the 0x6000 page; an id needs its data class.
    std::array<int, 5> perPage{};
    for (const TzOperationEntry& entry : operation_mode::Entries()) {
        // The id holds width, subindex and index together. If an entry on the 0x6000 page changes
        // its width, its id changes and the mode pages no longer find it.
        TzAttribute* found = profile.FindEntry(entry.id);
        ASSERT_NE(found, nullptr) << std::hex << entry.id;
        EXPECT_EQ(found->GetName(), entry.name);
        for (std::size_t page = 0; page < 5; ++page)
            perPage[page] += entry.shown[page];
    }
    EXPECT_EQ(operation_mode::Entries().size(), 62u);
    // The five numbers add up to 123, not 62, because one entry can be shown on several mode
    // pages.
    EXPECT_EQ(perPage, (std::array<int, 5>{32, 14, 16, 19, 42}));
    // 0x2A is the base 0x29 for 32 bits plus subindex 1. The bare index 0x6064 is no id and finds
    // nothing.
    EXPECT_EQ(profile.FindEntry(0x2A607B), &EntryOf(profile, "607B:01"));
    EXPECT_EQ(profile.FindEntry(0x2A607D), &EntryOf(profile, "607D:01"));
    EXPECT_EQ(profile.FindEntry(0x6064), nullptr);

    // Starting values: hexadecimal defaults read as hexadecimal, on both families' pages.
    std::unique_ptr<VexaNDDrive> nd(factory.Make<VexaNDDrive>());
    for (VexaNetworkDrive* network : std::initializer_list<VexaNetworkDrive*>{drive.get(), nd.get()}) {
        SCOPED_TRACE(network->Family().word);
        TzPdoFolder& of = FolderOf(*network);
        // Reads the number behind the text. The cast is not checked, so it is for number entries
        // only and not for the STRING ones.
        auto value = [&](std::size_t range, const char* index) {
            return static_cast<TzValAttribute&>(EntryOf(*of.GetPage(range), index)).GetValue();
        };
        EXPECT_EQ(value(1, "2002:02"), 2.0);
        EXPECT_EQ(EntryOf(*of.GetPage(1), "2002:02").GetAsString(), "0x2");
        EXPECT_EQ(EntryOf(*of.GetPage(1), "2002:02").GetDefaultValue(), "0x2");
        EXPECT_EQ(value(5, "60FD"), 3.0);
        // All 32 bits set. Read as a signed value this would be -1, so the check also proves that
        // the entry is held unsigned.
        EXPECT_EQ(value(5, "60FE:02"), 4294967295.0);
        EXPECT_EQ(value(5, "6502"), 0x43A1);
        EXPECT_EQ(value(4, "5040"), 100.0);
        EXPECT_EQ(value(5, "607B:01"), -2147483648.0);
        EXPECT_EQ(EntryOf(*of.GetPage(5), "605A").GetAsString(), "0x2") << "INT, hexadecimal: unsigned";
    }
    TzAttribute& debug = EntryOf(diagnostics, "5010");
    // The top bit is set, which a signed 32-bit value would turn negative. The text has to come
    // back as it was given.
    ASSERT_TRUE(debug.SetAsString("0x80000001", TzValueOrigin::Given));
    EXPECT_EQ(debug.GetAsString(), "0x80000001");
    ASSERT_TRUE(EntryOf(diagnostics, "5015").SetAsString("-5", TzValueOrigin::Given));
    EXPECT_EQ(EntryOf(diagnostics, "5015").GetAsString(), "-5");

    // The report lines of the parameter groups look the types up by object and subindex.
    TzDictionaryPage& manufacturer = *FolderOf(*nd).GetPage(1);
    EXPECT_EQ(manufacturer.FindDataType("2002:01"), "USINT");
    EXPECT_EQ(manufacturer.FindDataType("2423"), "UINT");
    EXPECT_EQ(manufacturer.FindDataType("2322"), "INT");
    EXPECT_EQ(manufacturer.FindDataType("2F01"), "STRING");
    // VexaND has no 0x2F0A, and an object that is not on the page gives this word instead of an
    // empty type.
    EXPECT_EQ(manufacturer.FindDataType("2F0A:01"), "UNKNOWN");
}

TEST(VexaNVNDDictionary, EntriesTravelInTheWidthOfTheirDataClass)
{
    VexaNVOnLineDrive nv{VexaNVComm::Instance(), "307", 256};
    struct Write {
        std::size_t range;
        const char* index;
        const char* value;
        const char* sent;
    } writes[] = {
        {5, "607A", "-1000", "PDW00607A0020&FFFFFC18"},
        {2, "3001", "1", "PDW0030010008&01"},
        {1, "2002:02", "0x1", "PDW0020020208&01"},
        {1, "2416:04", "300", "PDW0024160410&012C"},
    };
    // A command carries the index in six digits, the subindex and the width in bits, each in two
    // hexadecimal digits, then the value padded to that width. So -1000 in 32 bits is
    // 0020&FFFFFC18, and 300 in 16 bits for subindex 4 is 0410&012C.
    for (const Write& w : writes) {
        SCOPED_TRACE(w.index);
        nv.link.Clear();
        EXPECT_TRUE(EntryOf(PageOf(*nv.drive, w.range), w.index).SetAsString(w.value, TzValueOrigin::Given));
        EXPECT_EQ(Sent(nv.link, "PDW"), Commands{w.sent});
    }
    const std::pair<const char*, const char*> reads[] = {
        {"2416:04", "PDR0024160410"}, {"2F0A:20", "PDR002F0A2020"}, {"2F09:01", "PDR002F090108"}};
    for (const auto& [index, sent] : reads) {
        nv.link.Clear();
        // The result is left aside, as only the command sent matters. The text entry 2F09:01 is
        // asked for with width 08 although it is shown with a size of 192.
        EntryOf(PageOf(*nv.drive, 1), index).Refresh(true);
        EXPECT_EQ(Sent(nv.link, "PDR"), Commands{sent}) << index;
    }

    // VexaND 0x2423 shows a 16-bit type but is an 8-bit entry: a value past 8 bits is refused.
    VexaNDOnLineDrive nd{VexaNDComm::Instance(), "515", 90};
    TzAttribute& bandwidth = EntryOf(PageOf(*nd.drive, 1), "2423");
    nd.link.Clear();
    bandwidth.Refresh(true);
    EXPECT_EQ(Sent(nd.link, "PDR"), Commands{"PDR0024230008"});
    nd.link.Clear();
    // 300 would fit the 16-bit type shown but not the 8 bits it travels in, so it is refused
    // before anything is sent. 200 fits and goes out as C8.
    EXPECT_FALSE(bandwidth.SetAsString("300", TzValueOrigin::Given));
    EXPECT_TRUE(Sent(nd.link, "PDW").empty());
    EXPECT_TRUE(bandwidth.SetAsString("200", TzValueOrigin::Given));
    EXPECT_EQ(Sent(nd.link, "PDW"), Commands{"PDW0024230008&C8"});
}

TEST(VexaNVNDDictionary, EntriesOfALaterFirmwareAreHiddenForGood)
{
    struct Case {
        const char* family;
        std::uint32_t below, first;
    } cases[] = {{"VexaNV", 255, 256}, {"VexaND", 89, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        for (std::uint32_t firmware : {c.below, c.first}) {
            SCOPED_TRACE(firmware);
            // Just one of the two is filled in each round. It owns the drive and the link that the
            // plain pointers below refer to, so it is declared outside the branches to live to the
            // end of the round.
            std::unique_ptr<VexaNVOnLineDrive> nv;
            std::unique_ptr<VexaNDOnLineDrive> nd;
            VexaNetworkDrive* drive = nullptr;
            SimDriveLink* link = nullptr;
            if (std::string(c.family) == "VexaNV") {
                nv = std::make_unique<VexaNVOnLineDrive>(VexaNVComm::Instance(), "307", firmware);
                drive = nv->drive.get();
                link = &nv->link;
            } else {
                nd = std::make_unique<VexaNDOnLineDrive>(VexaNDComm::Instance(), "515", firmware);
                drive = nd->drive.get();
                link = &nd->link;
            }
            for (std::size_t range : {1u, 2u, 4u, 5u}) {
                const TzDictionaryPage& page = PageOf(*drive, range);
                // All or nothing: the rows of a page share one first version, so the page is empty
                // just below it and full from it on.
                EXPECT_EQ(Shown(page), firmware < c.first ? 0 : page.GetEntryCount()) << range;
            }
            if (firmware < c.first) {
                // A hidden entry is never read, and a newer firmware at the next attach
                // shows it no more.
                SetFirmware(*drive, c.first);
                link->Clear();
                // The firmware is already raised when the page is attached again. Were the entries
                // judged anew at each attach, they would be read and shown now.
                PageOf(*drive, 5).Attach(PageOf(*drive, 5).GetDevice(), 1, 0);
                EXPECT_TRUE(Sent(*link, "PDR").empty());
                EXPECT_EQ(Shown(PageOf(*drive, 5)), 0);
            }
        }
    }
}

TEST(VexaNVNDDictionary, VexaNPagesComeWithFirmware517AndAFewEntriesWith522)
{
    // The step from 521 to 522 adds 1, 2 and 1 entries to the three pages. These are the four
    // checked by name at 517: 3002, 5018, 5019 and 6068.
    struct Case {
        std::uint32_t firmware;
        int commands, diagnostics, profile;
    } cases[] = {{516, 0, 0, 0}, {517, 14, 22, 85}, {521, 14, 22, 85}, {522, 15, 24, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        // Each firmware gets a drive of its own, because an entry once hidden would stay so for
        // the next round.
        VexaNOnLineDrive on(VexaNComm::Instance(), "305", c.firmware);
        EXPECT_EQ(Shown(PageOf(*on.drive, 2)), c.commands);
        EXPECT_EQ(Shown(PageOf(*on.drive, 4)), c.diagnostics);
        EXPECT_EQ(Shown(PageOf(*on.drive, 5)), c.profile);
        if (c.firmware == 517) {
            EXPECT_TRUE(EntryOf(PageOf(*on.drive, 2), "3002").IsHidden());
            EXPECT_TRUE(EntryOf(PageOf(*on.drive, 4), "5018").IsHidden());
            EXPECT_TRUE(EntryOf(PageOf(*on.drive, 4), "5019").IsHidden());
            EXPECT_TRUE(EntryOf(PageOf(*on.drive, 5), "6068").IsHidden());
            // The neighbour of a hidden entry stays visible, so the gate works for the single
            // entry and not for the page.
            EXPECT_FALSE(EntryOf(PageOf(*on.drive, 5), "6067").IsHidden());
        }
    }
}

TEST(VexaNVNDDictionary, ACopyIntoAConnectedDriveWritesWhatItsRangeAllows)
{
    VexaNVOnLineDrive on{VexaNVComm::Instance(), "307", 256};
    VexaNVPDOMap2 manufacturer;
    manufacturer.Init();
    // Whatever was sent while the drive was being connected must not count as written by the copy.
    on.link.Clear();
    PageOf(*on.drive, 1).Copy(&manufacturer, true);
    const Commands written = Sent(on.link, "PDW");
    // The expected number comes from the table: one command for each row marked "rw", and none for
    // those marked "ro".
    std::size_t readWrite = 0;
    for (const TzDictionaryEntry& row : vexan_pdo::VexaNVManufacturer())
        readWrite += std::string(row.access) == "rw";
    EXPECT_EQ(written.size(), readWrite);
    for (const std::string& command : written) {
        // "PDW" and two zeros take up the first five characters; the next four are the index in
        // hexadecimal.
        const int index = std::stoi(command.substr(5, 4), nullptr, 16);
        EXPECT_TRUE(index != 0x2600 && index != 0x2601 && index != 0x2609 && index != 0x260A) << command;
    }
    for (TzAttribute* attribute : PageOf(*on.drive, 1).GetProperties()) {
        if (attribute->GetFlagValue() == "ro") {
            EXPECT_FALSE(attribute->IsWritable()) << attribute->GetName();
        }
    }

    // The command objects are never sent by a copy.
    VexaNVPDOMap3 commands;
    commands.Init();
    // This page belongs to no drive, so setting the value here sends nothing and only prepares the
    // source.
    EntryOf(commands, "3001").SetAsString("1", TzValueOrigin::Given);
    on.link.Clear();
    PageOf(*on.drive, 2).Copy(&commands, true);
    EXPECT_TRUE(Sent(on.link, "PDW").empty());
    // The value does arrive in the target page, and the entry stays writable afterwards, so a user
    // can still send the command by hand.
    EXPECT_EQ(EntryOf(PageOf(*on.drive, 2), "3001").GetAsString(), "1");
    EXPECT_TRUE(EntryOf(PageOf(*on.drive, 2), "3001").IsWritable());

    // A page of another family changes nothing.
    VexaNDPDOMap2 other;
    other.Init();
    // Gives the source a value that the target does not have; otherwise a refused copy and a copy
    // of equal values would look the same.
    EntryOf(other, "2004").SetAsString("555", TzValueOrigin::Given);
    on.link.Clear();
    PageOf(*on.drive, 1).Copy(&other, true);
    EXPECT_TRUE(Sent(on.link, "PDW").empty());
    EXPECT_NE(EntryOf(PageOf(*on.drive, 1), "2004").GetAsString(), "555");
    VexaNOnLineDrive vexaN(VexaNComm::Instance(), "305", 522);
    vexaN.link.Clear();
    PageOf(*vexaN.drive, 2).Copy(&commands, true);
    // The source is still the VexaNV page in which 3001 is 1, so the 0 shows that the value was
    // not taken over, although both families have this object.
    EXPECT_EQ(EntryOf(PageOf(*vexaN.drive, 2), "3001").GetAsString(), "0");
}

}  // namespace
}  // namespace vexa_nvnd_dictionary_test
