// The EtherCAT objects of a Quen drive: the folder's members, the rows of the 0x3000 to
// 0xF000 pages (0x3000 with and without the special firmware, 0x4000 moved from it), their
// values off line, how the objects travel on a simulated line of three axes, the copy by
// the copy depth option, and the pages kept in an off-line file.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzUserOptions.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/pdo/QuenPDOMapMode.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/drives/pdo/DictionaryRowsCheck.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/drives/pdo/QuenDictionaryRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace tztest;

namespace {

using Commands = std::vector<std::string>;
using quen_rows::Row;

// The folder's pages by their position.
enum PageAt : std::size_t { k3000 = 2, k4000 = 3, k5000 = 4, k6000 = 5, k6800 = 6, k7000 = 7, kF000 = 8 };

// Axis B's rows without the special ones.
std::vector<Expected> WithoutSpecial(std::span<const Row> rows)
{
    std::vector<Expected> owned = Owned(rows);
    for (auto at = std::rbegin(quen_rows::kSpecialRows); at != std::rend(quen_rows::kSpecialRows); ++at)
        owned.erase(owned.begin() + *at);
    return owned;
}

// The Ostrel CiA 402 rows without its Travex objects and with the widest following error
// window.
std::vector<Expected> ProfileA()
{
    std::vector<Expected> rows;
    for (Expected row : Owned(ostrel_rows::kProfileA)) {
        if (row.index == "6000" || row.index == "6001" || row.index == "6004")
            continue;
        if (row.index == "6065")
            row.preset = "2147483647";
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<QuenDrive> Made(VexaAFactoryScope& factory)
{
    return std::unique_ptr<QuenDrive>(factory.Make<QuenDrive>());
}

void SetCopyDepth(int depth)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", depth);
}

} // namespace

TEST(QuenDictionary, TheFolderHoldsItsElevenMembersInOrder)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);
    EXPECT_NE(dynamic_cast<QuenPDOMapMode*>(&folder), nullptr);
    EXPECT_EQ(folder.GetClass(), -963);
    EXPECT_EQ(folder.GetVersion(), 260u);
    std::vector<int> classes;
    for (TzObject* member : folder.Members())
        classes.push_back(member->GetClass());
    EXPECT_EQ(classes, (std::vector<int>{-962, -961, -960, -959, -958, -957, -956, -955, -954, -951, -950}));
    for (int none : {-953, -952, -963})
        EXPECT_EQ(folder.GetChild(none), nullptr) << none;
    EXPECT_EQ(folder.GetChild(-955), folder.GetPage(k6800));
    EXPECT_EQ(folder.GetMapping()->EcatStatus().size(), 3u);
    // Made by the factory: the classes -962 to -956 and -950 only.
    for (int made : {-962, -961, -960, -959, -958, -957, -956, -950})
        EXPECT_NE(std::unique_ptr<TzObject>(factory.factory.CreateObject(made)), nullptr) << made;
    for (int folderOnly : {-963, -955, -954, -951})
        EXPECT_EQ(std::unique_ptr<TzObject>(factory.factory.CreateObject(folderOnly)), nullptr) << folderOnly;
}

TEST(QuenDictionary, EveryPageHoldsTheRowsOfItsTable)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);

    // Axis B: the special rows only with the drive's special firmware flag.
    TzDictionaryPage& axisB = *folder.GetPage(k3000);
    ASSERT_EQ(std::size(quen_rows::kManufacturerB), 400u);
    EXPECT_EQ(ExpectRows(axisB, WithoutSpecial(quen_rows::kManufacturerB)), (PoolCount{343, 38, 9}));
    EXPECT_EQ(axisB.GetEntryIndex(113), "301C:00");
    EXPECT_EQ(axisB.GetEntryName(113), "Digital Output Assignment 7");
    EXPECT_EQ(axisB.GetEntryAttribute(113), nullptr);
    drive->SetDulanOhtV82SpecialFW(true);
    axisB.BuildEntries(drive.get());
    EXPECT_EQ(ExpectRows(axisB, Owned(quen_rows::kManufacturerB)), (PoolCount{352, 38, 9}));
    EXPECT_EQ(axisB.GetEntryIndex(192), "3228:00");
    TzAttribute* first = axisB.GetEntryAttribute(0);
    axisB.BuildEntries(nullptr);
    EXPECT_EQ(axisB.GetEntryCount(), 391) << "no drive to ask: clear";
    EXPECT_EQ(axisB.GetEntryAttribute(0), first) << "the same attributes again";
    drive->SetDulanOhtV82SpecialFW(false);

    // Axis C: axis B's rows without the special ones, 0x1000 higher, named after axis C.
    TzDictionaryPage& axisC = *folder.GetPage(k4000);
    std::vector<Expected> rowsC = Moved(WithoutSpecial(quen_rows::kManufacturerB), 0x1000);
    int renamed = 0;
    for (Expected& row : rowsC)
        if (const std::size_t at = row.name.find("Axis-B"); at != std::string::npos) {
            row.name[at + 5] = 'C';
            ++renamed;
        }
    EXPECT_EQ(renamed, 11);
    EXPECT_EQ(ExpectRows(axisC, rowsC), (PoolCount{343, 38, 9}));
    EXPECT_EQ(axisC.GetEntryIndex(390), "4C1C");
    EXPECT_EQ(axisC.GetEntryName(390), "Axis-C Encoder Clear");
    EXPECT_EQ(axisC.GetEntryAttribute(113), nullptr);

    // Every id once on both pages; the rows of their own data class.
    for (TzDictionaryPage* page : {&axisB, &axisC}) {
        std::set<int> ids;
        for (int row = 0; row < page->GetEntryCount(); ++row)
            if (TzAttribute* attribute = page->GetEntryAttribute(row)) {
                EXPECT_TRUE(ids.insert(attribute->GetAttribute()).second) << page->GetEntryIndex(row);
            }
        EXPECT_EQ(ids.size(), 390u);
    }
    EXPECT_EQ(EntryOf(axisC, "4300:00").GetAttribute(), 0x1E4300);
    EXPECT_EQ(EntryOf(axisC, "4416:04").GetAttribute(), 0x144416);

    EXPECT_EQ(ExpectRows(*folder.GetPage(k5000), Owned(quen_rows::kDiagnostics)), (PoolCount{12, 7, 0}));
    const std::pair<PageAt, int> profiles[] = {{k6000, 0}, {k6800, 0x800}, {k7000, 0x1000}};
    for (const auto& [at, offset] : profiles) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(ExpectRows(*folder.GetPage(at), Moved(ProfileA(), offset)), (PoolCount{44, 40, 0}));
    }
    EXPECT_EQ(ExpectRows(*folder.GetPage(kF000), Owned(ostrel_rows::kModularDevice)), (PoolCount{15, 0, 0}));
    EXPECT_EQ(folder.GetPage(0)->GetEntryCount(), 0) << "0x1000 has no rows yet";
    EXPECT_EQ(folder.GetPage(1)->GetEntryCount(), 0) << "0x2000 has no rows yet";

    // A row beyond its pool is refused and not listed.
    TzDictionaryPage& diagnostics = *folder.GetPage(k5000);
    EXPECT_THROW(diagnostics.AddEntry(0x105099, -1, "rw", "UINT", "Extra", false, ""), std::length_error);
    EXPECT_THROW(diagnostics.AddEntry(0x4A5099, -1, "rw", "STRING16", "Text", false, ""), std::length_error);
    EXPECT_EQ(diagnostics.GetEntryCount(), 19);
    diagnostics.AddEntry(0x1E5099, 0, "ro", "DT2018", "No attribute", false, "4");
    EXPECT_EQ(diagnostics.GetEntryCount(), 20);
}

// What the rows show before any drive is read, and the password kept out of sight.
TEST(QuenDictionary, TheRowsStartFromTheirDefaultsInTheirOwnForm)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);
    struct Case {
        PageAt at;
        const char* index;
        const char* shown;
        const char* preset;
    } cases[] = {
        {k3000, "3002:02", "0x2", "0x2"},
        {k3000, "3004", "100", "100"},
        {k3000, "3314", "2147483647", "2147483647"},
        {k3000, "3604", "0x8", "8"},
        {k3000, "3B00", "0x0", "0x0"},
        {k4000, "4314", "2147483647", "2147483647"},
        {k6000, "6065", "2147483647", "2147483647"},
        {k6800, "6881", "100000", "100000"},
        {k6000, "60C2:02", "-3", "-3"},
        {kF000, "F000:01", "0x800", "0x0800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TzAttribute& row = EntryOf(*folder.GetPage(c.at), c.index);
        EXPECT_EQ(row.GetAsString(), c.shown);
        EXPECT_EQ(row.GetDefaultValue(), c.preset);
    }
    TzAttribute& model = Named(*folder.GetPage(k3000), "Motor Model");
    EXPECT_EQ(model.GetFTNumber(), "3001");
    EXPECT_EQ(model.GetSizeValue(), "272");
    EXPECT_EQ(model.GetTypeValue(), "STRING");
    for (PageAt at : {k3000, k4000}) {
        TzDictionaryPage& page = *folder.GetPage(at);
        std::vector<std::string> secrets;
        for (int row = 0; row < page.GetEntryCount(); ++row)
            if (TzAttribute* entry = page.GetEntryAttribute(row); entry && entry->IsSecret())
                secrets.push_back(page.GetEntryIndex(row));
        EXPECT_EQ(secrets, Commands{at == k3000 ? "3008" : "4008"});
    }
}

namespace {

// Axis `node` of a Quen drive whose three axes share the simulated line, attached on line.
struct QuenLine : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimAsciiDrive axisA{1, "400"};
    SimAsciiDrive axisB{2, "400"};
    SimAsciiDrive axisC{3, "400"};
    SimDriveLink link{QuenComm::Instance(), "400"};
    QuenStorage storage{link.comm, 2};
    QuenDevice device;
    std::unique_ptr<QuenDrive> drive;
    std::vector<int> waits;

    QuenLine()
    {
        TzGlobalDataMgr::DestroyInstance();
        for (SimAsciiDrive* axis : {&axisA, &axisB, &axisC})
            SetLinearDriveValues(*axis, "400", "1.18");
        link.sim.SetResponder(SimAxesResponder({&axisA, &axisB, &axisC}));
        for (int i = 0; i < 3 && !link.comm->IsNodeActive(2); ++i)
            link.comm->RefreshNode(2);
        EXPECT_TRUE(link.comm->IsNodeActive(2));
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<QuenDrive*>(factory.factory.CreateObject(QuenDrive::kClassId)));
        drive->SetNodeNum(2);
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    ~QuenLine() override
    {
        link.sim.SetResponder({});
        drive.reset();
        TzIdleController::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
    }
    TzPdoFolder& Folder() { return FolderOf(*drive); }
    TzDictionaryPage& Page(PageAt at) { return *Folder().GetPage(at); }
};

} // namespace

TEST_F(QuenLine, ObjectsTravelInTheFormatsOfTheirIdsAndOnlyWritableOnesTakeEdits)
{
    // An attach reads every row that has an attribute, in its own width; texts as texts.
    link.Clear();
    FolderOf(*drive).AttachOnLineChildren();
    const Commands reads = Sent(link, "PDR");
    for (const char* read : {"PDR0030040010", "PDR0030020108", "PDR0030010008", "PDR0050100020", "PDR00687B0120"})
        EXPECT_NE(std::ranges::find(reads, read), reads.end()) << read;
    for (const std::string& read : reads)
        EXPECT_NE(read.substr(3, 8), "00301C00") << "the row without attribute is never read";
    EXPECT_EQ(FolderOf(*drive).GetVersion(), 274u) << "an on-line attach takes the drive's version";

    struct Write {
        PageAt at;
        const char* index;
        const char* value;
        const char* command;
    } writes[] = {
        {k3000, "3004", "120", "PDW0030040010&0078"},
        {k5000, "5010", "0x1f", "PDW0050100020&0000001F"},
        {k6000, "60C2:02", "-3", "PDW0060C20208&FD"},
        {kF000, "F030:01", "5", "PDW00F0300120&00000005"},
    };
    for (const Write& write : writes) {
        link.Clear();
        ASSERT_TRUE(EntryOf(Page(write.at), write.index).SetAsString(write.value)) << write.index;
        EXPECT_EQ(link.Commands(), Commands{write.command});
    }
    EXPECT_EQ(Named(Page(k5000), "Debug Flag").GetAttribute(), 0x295010);

    // An 8-bit object refuses a wider value before it reaches the drive.
    link.Clear();
    TzAttribute& byteRow = EntryOf(Page(k3000), "3002:01");
    EXPECT_FALSE(byteRow.Validate("300"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts().front().find("Value cannot be more than 255"), std::string::npos);
    EXPECT_TRUE(link.Commands().empty());

    // On line the "ro" rows are read-only; 0xF000 takes only the configured module idents.
    for (PageAt at : {k3000, k4000, k5000, k6000, k6800, k7000, kF000}) {
        TzDictionaryPage& page = Page(at);
        for (int row = 0; row < page.GetEntryCount(); ++row)
            if (TzAttribute* entry = page.GetEntryAttribute(row)) {
                EXPECT_EQ(entry->IsWritable(), entry->GetFlagValue() == "rw") << page.GetEntryIndex(row);
            }
    }
    std::vector<std::string> writable;
    for (int row = 0; row < Page(kF000).GetEntryCount(); ++row)
        if (Page(kF000).GetEntryAttribute(row)->IsWritable())
            writable.push_back(Page(kF000).GetEntryIndex(row));
    EXPECT_EQ(writable, (Commands{"F030:01", "F030:02", "F030:03"}));

    // Off line the same rows take edits.
    OffLineFile file;
    auto stored = Made(factory);
    stored->Create(&file.device);
    TzAttribute& model = Named(*FolderOf(*stored).GetPage(k3000), "Motor Model");
    EXPECT_TRUE(model.IsWritable());
    EXPECT_TRUE(model.SetAsString("QM-1"));
}

// The special rows of 0x3000 follow the drive's flag at every attach; 0x4000 never changes.
TEST_F(QuenLine, EachAttachRebuildsTheSpecialRowsOfAxisB)
{
    TzDictionaryPage& axisB = Page(k3000);
    EXPECT_EQ(axisB.GetEntryCount(), 391);
    for (bool special : {true, false, true}) {
        SCOPED_TRACE(special);
        drive->SetDulanOhtV82SpecialFW(special);
        link.Clear();
        axisB.Attach(&device, 1, 274);
        EXPECT_EQ(axisB.GetEntryCount(), special ? 400 : 391);
        const Commands reads = Sent(link, "PDR");
        EXPECT_EQ(std::ranges::find(reads, "PDR0032290010") != reads.end(), special);
        Page(k4000).Attach(&device, 1, 274);
        EXPECT_EQ(Page(k4000).GetEntryCount(), 391);
    }
    EXPECT_EQ(axisB.GetEntryName(192), "Velocity Observer Enable");
    EXPECT_EQ(axisB.GetEntryName(197), "Observer LPF(K_r)");
    EXPECT_EQ(axisB.GetEntryIndex(300), "342C");
    EXPECT_EQ(axisB.GetEntryIndex(302), "342E");
    EXPECT_FALSE(EntryOf(axisB, "3228:00").IsWritable()) << "an \"ro\" special row, on line";
}

// The copy depth option decides how much of another drive's folder comes over; a connected
// drive then writes only the CiA 402 pages' copy sets and is to save the EtherCAT objects.
TEST_F(QuenLine, TheCopyDepthDecidesWhatComesOverAndWhatIsWritten)
{
    auto source = Made(factory);
    TzPdoFolder& from = FolderOf(*source);
    EntryOf(*from.GetPage(k3000), "3004").SetAsString("321");
    EntryOf(*from.GetPage(k6800), "6881").SetAsString("123456");
    EntryOf(*from.GetPage(k6000), "6040").SetAsString("0xf");
    EntryOf(*from.GetPage(k6000), "60FF").SetAsString("77");

    struct Case {
        int depth;  // -1: no value
        bool saved;
        bool maps;
        bool objects;
    } cases[] = {{-1, false, false, false}, {0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        TzGlobalDataMgr::DestroyInstance();
        if (c.depth >= 0)
            SetCopyDepth(c.depth);
        ASSERT_EQ(TzUserOptions::ReadCopyDepth(), std::max(c.depth, 0));
        EntryOf(Page(k3000), "3004").SetAsString("100");
        drive->SetEcatSavePending(false);
        link.Clear();
        Folder().Copy(&from, true);
        EXPECT_EQ(drive->IsEcatSavePending(), c.saved) << "the drive's copy saves the EtherCAT objects after it";
        EXPECT_TRUE(Sent(link, "PDW00101003TT&SAVE").empty());
        EXPECT_EQ(EntryOf(Page(k3000), "3004").GetAsString(), c.objects ? "321" : "100");
        if (!c.objects)
            continue;
        std::vector<std::string> dictionary;
        for (const std::string& command : Sent(link, "PDW00"))
            if (command.substr(3, 2) == "00" && command.find("TT&") == std::string::npos)
                dictionary.push_back(command);
        EXPECT_NE(std::ranges::find(dictionary, "PDW0068810020&0001E240"), dictionary.end());
        for (const std::string& command : dictionary) {
            const int index = std::stoi(command.substr(5, 4), nullptr, 16);
            EXPECT_TRUE(index >= 0x6000 && index < 0x7800) << command << ": only the CiA 402 copy sets";
            EXPECT_NE(command.substr(5, 4), "6040");
            EXPECT_NE(command.substr(5, 4), "60FF");
        }
        EXPECT_EQ(dictionary.size(), 48u);
        EXPECT_EQ(EntryOf(Page(k6000), "60FF").GetAsString(), "77") << "taken in memory";
    }

    // Afterwards, and after a cancelled copy, every row is as writable as the attach left it.
    auto expectAttachState = [this] {
        for (PageAt at : {k3000, k4000, k5000, k6000, k6800, k7000, kF000}) {
            TzDictionaryPage& page = Page(at);
            for (int row = 0; row < page.GetEntryCount(); ++row)
                if (TzAttribute* entry = page.GetEntryAttribute(row)) {
                    EXPECT_EQ(entry->IsWritable(), entry->GetFlagValue() == "rw") << page.GetEntryIndex(row);
                }
        }
    };
    expectAttachState();
    TzProgress::Instance()->SetCancelled(true);
    for (PageAt at : {k3000, k6000, kF000})
        Page(at).Copy(from.GetPage(at), false);
    TzProgress::Instance()->SetCancelled(false);
    expectAttachState();
}

// 0x3000 pages of drives with and without the special firmware copy row by attribute id.
TEST(QuenDictionary, PagesOfDifferentListsCopyByAttributeId)
{
    VexaAFactoryScope factory;
    auto special = Made(factory);
    auto plain = Made(factory);
    special->SetDulanOhtV82SpecialFW(true);
    TzDictionaryPage& from = *FolderOf(*special).GetPage(k3000);
    from.BuildEntries(special.get());
    ASSERT_EQ(from.GetEntryCount(), 400);
    EntryOf(from, "3229").SetAsString("900");
    EntryOf(from, "3300:01").SetAsString("0x3");
    EntryOf(from, "3C1C").SetAsString("7");
    TzDictionaryPage& to = *FolderOf(*plain).GetPage(k3000);
    to.Copy(&from, false);
    EXPECT_EQ(EntryOf(to, "3300:01").GetAsString(), EntryOf(from, "3300:01").GetAsString());
    EXPECT_EQ(EntryOf(to, "3C1C").GetAsString(), "7");
    EXPECT_THROW(EntryOf(to, "3229"), std::out_of_range);

    // And back: the rows the plain page lacks keep their values.
    EntryOf(to, "3004").SetAsString("222");
    from.Copy(&to, false);
    EXPECT_EQ(EntryOf(from, "3004").GetAsString(), "222");
    EXPECT_EQ(EntryOf(from, "3229").GetAsString(), "900");
}

// Off line: the pages keep their values in the file; a link without its object is reported
// once and removed, a page the file lacks is stored anew, and extra or foreign links attach
// each page once.
TEST(QuenDictionary, TheStoredPagesComeBackFromTheFile)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    OffLineFile file;
    auto made = Made(factory);
    made->Create(&file.device);
    TzPdoFolder& folder = FolderOf(*made);
    ASSERT_TRUE(EntryOf(*folder.GetPage(k6800), "6881").SetAsString("100000"));
    ASSERT_TRUE(Named(*folder.GetPage(k3000), "Motor Model").SetAsString("QM-7"));
    const int drive = made->GetInstance();
    std::vector<std::int32_t> links = file.Links(folder);
    ASSERT_EQ(links.size(), 11u);
    const int folderClass = folder.GetClass();
    const int folderInstance = folder.GetInstance();

    // The 0xF000 page's object lost (its link dangles), the 0x7000 page's link gone, a
    // foreign link and a second 0x4000 page's: twelve links.
    const int modules = folder.GetPage(kF000)->GetInstance();
    file.db.Delete(-951, modules);
    file.db.RemoveChild(folderClass, folderInstance, links[8]);
    int foreign = 0;
    int foreignObject = 0;
    file.db.Create(-1159, foreign);
    ASSERT_TRUE(file.db.FindInstance(-1159, foreign, foreignObject));
    file.db.AddChild(folderClass, folderInstance, foreignObject);
    int second = 0;
    int secondObject = 0;
    file.db.Create(-958, second);
    ASSERT_TRUE(file.db.FindInstance(-958, second, secondObject));
    file.db.AddChild(folderClass, folderInstance, secondObject);
    ASSERT_EQ(file.Links(folder).size(), 12u);
    const int axisC = folder.GetPage(k4000)->GetInstance();
    made.reset();

    QuenDrive stored;
    stored.Init();
    stored.Attach(&file.device, drive, 0);
    EXPECT_EQ(boxes.Texts(), Commands{"Corrupted project database. Data may have been lost."});
    TzPdoFolder& again = FolderOf(stored);
    for (TzObject* member : again.Members())
        EXPECT_GT(member->GetInstance(), 0) << member->GetClass();
    EXPECT_EQ(again.GetPage(k4000)->GetInstance(), axisC) << "the first of the two links";
    EXPECT_EQ(file.Links(again).size(), 13u) << "the dangling link removed, two pages stored anew";
    again.GetPage(k6800)->Refresh();
    again.GetPage(k3000)->Refresh();
    EXPECT_EQ(EntryOf(*again.GetPage(k6800), "6881").GetAsString(), "100000");
    EXPECT_EQ(Named(*again.GetPage(k3000), "Motor Model").GetAsString(), "QM-7");
}
