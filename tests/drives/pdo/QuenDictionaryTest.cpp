// The EtherCAT objects of a Quen drive: the folder's members, the PDO maps, the rows of the
// 0x1000 to 0xF000 pages (0x2000 and 0x3000 with and without the special firmware, 0x4000
// moved from 0x3000), their values off line, how the objects travel on a simulated line of
// three axes, the copy by the copy depth option, and the pages kept in an off-line file.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzUserOptions.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/pdo/QuenPDOMapMode.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzOptions.h"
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

namespace quen_dictionary_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using quen_rows::Row;

// The folder's pages by their position.
enum PageAt : std::size_t { k1000 = 0, k2000 = 1, k3000 = 2, k4000 = 3, k5000 = 4, k6000 = 5, k6800 = 6, k7000 = 7, kF000 = 8 };

// An axis's rows without its special ones (axis B's by default).
std::vector<Expected> WithoutSpecial(std::span<const Row> rows, std::span<const int> special = quen_rows::kSpecialRows)
{
    std::vector<Expected> owned = Owned(rows);
    for (auto at = special.rbegin(); at != special.rend(); ++at)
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
    EXPECT_EQ(folder.GetTestPanel()->GetVersion(), 260u);
    // The operation mode configuration, a sibling of the folder, and its five modes.
    TzObject& modes = *drive->GetPage(VexaNetworkDrive::Page::OperationMode);
    EXPECT_EQ(modes.GetClass(), -949);
    EXPECT_EQ(modes.GetVersion(), 0x104u);
    EXPECT_EQ(modes.GetName()->GetValue(), "Operation Mode Configuration");
    std::vector<int> modeClasses;
    for (TzObject* mode : modes.GetChildren())
        modeClasses.push_back(mode->GetClass());
    EXPECT_EQ(modeClasses, (std::vector<int>{-948, -947, -946, -945, -944}));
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

    // 0x1000: the Ostrel drive's rows, but two of them writable.
    auto ostrel = std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
    const TzDictionaryPage& theirs = *FolderOf(*ostrel).GetPage(k1000);
    const TzDictionaryPage& communication = *folder.GetPage(k1000);
    ASSERT_EQ(communication.GetEntryCount(), 66);
    ASSERT_EQ(theirs.GetEntryCount(), 66);
    for (int row = 0; row < communication.GetEntryCount(); ++row) {
        const std::string index = communication.GetEntryIndex(row);
        SCOPED_TRACE(index);
        EXPECT_EQ(index, theirs.GetEntryIndex(row));
        EXPECT_EQ(communication.GetEntryName(row), theirs.GetEntryName(row));
        TzAttribute& mine = *communication.GetEntryAttribute(row);
        TzAttribute& other = *theirs.GetEntryAttribute(row);
        EXPECT_EQ(mine.GetAttribute(), other.GetAttribute());
        EXPECT_EQ(mine.GetTypeValue(), other.GetTypeValue());
        EXPECT_EQ(mine.GetDefaultValue(), other.GetDefaultValue());
        const bool opened = index == "10F3:03" || index == "10F3:05";
        EXPECT_EQ(mine.GetFlagValue(), opened ? "rw" : other.GetFlagValue());
        if (opened) {
            EXPECT_EQ(other.GetFlagValue(), "ro");
        }
    }

    // A row beyond its pool is refused and not listed.
    TzDictionaryPage& diagnostics = *folder.GetPage(k5000);
    EXPECT_THROW(diagnostics.AddEntry(0x105099, -1, "rw", "UINT", "Extra", false, ""), std::length_error);
    EXPECT_THROW(diagnostics.AddEntry(0x4A5099, -1, "rw", "STRING16", "Text", false, ""), std::length_error);
    EXPECT_EQ(diagnostics.GetEntryCount(), 19);
    diagnostics.AddEntry(0x1E5099, 0, "ro", "DT2018", "No attribute", false, "4");
    EXPECT_EQ(diagnostics.GetEntryCount(), 20);
}

// The PDO maps: the Ostrel maps named without their axis, the user maps starting as the 6th
// maps, the objects without the linear module's.
TEST(QuenDictionary, TheMapsOfTheThreeAxesCarryNoAxisInTheirNamesAndNoLinearModuleObjects)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoMapping& mapping = *FolderOf(*drive).GetMapping();
    ASSERT_EQ(mapping.Texts().size(), 44u);
    const char* const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        for (int direction = 0; direction < 2; ++direction) {
            const char* word = direction ? "Transmit" : "Receive";
            const int first = (direction ? 0x1A00 : 0x1600) + 0x10 * axis;
            for (int n = 0; n < 6; ++n)
                EXPECT_EQ(mapping.FindText(first + n)->text->GetName(),
                          platform::FormatC("%s %s PDO Mapping", ordinals[n], word));
            TzPdoMapping::Text& user = *mapping.FindText(first + 0x100);
            EXPECT_EQ(user.text->GetName(), platform::FormatC("User %s PDO Mapping", word));
            EXPECT_EQ(user.text->GetValue(), mapping.FindText(first + 5)->text->GetValue()) << "the 6th map";
            EXPECT_EQ(user.def->access, std::string("rw"));
        }
    }
    EXPECT_EQ(mapping.FindText(0x1700)->text->GetValue(),
              "00TTTT&0A&60400010&607A0020&60FF0020&60710010&60600008&00000008&60810020&60830020&60840020&60A40120");
    EXPECT_EQ(mapping.FindText(0x1B00)->text->GetValue(),
              "00TTTT&09&60410010&60640020&606C0020&60770010&60610008&10010008&60F40020&603F0010&60FD0020&00000000");
    EXPECT_EQ(mapping.FindText(0x1B20)->text->GetValue().substr(0, 18), "00TTTT&09&70410010");
    EXPECT_EQ(mapping.FindText(0x1C12)->text->GetValue(), "00TTTT&03&1600&1610&1620&0000");
    EXPECT_EQ(mapping.FindText(0x1C13)->text->GetValue(), "00TTTT&03&1A00&1A10&1A20&0000");
    // Until the drive is read, the CiA 402 state is the fault reaction.
    EXPECT_EQ(mapping.EcatStatus()[1]->GetAsString(), "Fault reaction active (mandatory)");

    const std::vector<std::string> receive = OptionChoices(*mapping.FindText(0x1710)->editors[3]);
    const std::vector<std::string> transmit = OptionChoices(*mapping.FindText(0x1A20)->editors[1]);
    ASSERT_EQ(receive.size(), 71u);
    ASSERT_EQ(transmit.size(), 65u);
    for (const auto* options : {&receive, &transmit})
        for (const std::string& option : *options)
            EXPECT_EQ(option.find("Travex"), std::string::npos) << option;
    EXPECT_EQ(receive[2], "0x60400010 - Control Word");
    EXPECT_EQ(receive[25], "0x68400010 - Control Word") << "axis B's list follows axis A's";
    EXPECT_EQ(transmit[13], "0x50230020 - Max SM Event CycleTime");
    EXPECT_EQ(transmit[14], "0x603F0010 - Error Code");
    EXPECT_EQ(transmit[64], "0x70FD0020 - Digital Inputs");
    EXPECT_EQ(OptionChoices(*mapping.FindText(0x1C12)->editors[1]).size(), 22u) << "the Ostrel assignments";

    // An entry the lists have not (the linear module's) stays in its record.
    TzPdoMapping::Text& user = *mapping.FindText(0x1700);
    const std::string held = "00TTTT&02&60400010&60000010" + EmptyEntries(8);
    user.text->SetValue(held, TzValueOrigin::Given);
    EXPECT_EQ(user.text->GetValue(), held);
    EXPECT_EQ(user.editors[1]->GetAsString(), "0x60400010 - Control Word");

    // A copy takes only another Quen mapping object.
    auto ostrel = std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
    TzPdoMapping& theirs = *FolderOf(*ostrel).GetMapping();
    theirs.FindText(0x1700)->text->SetValue("00TTTT&01&60400010" + EmptyEntries(9), TzValueOrigin::Given);
    mapping.Copy(&theirs, false);
    EXPECT_EQ(user.text->GetValue(), held);
    auto other = Made(factory);
    mapping.Copy(FolderOf(*other).GetMapping(), false);
    EXPECT_EQ(user.text->GetValue(), FolderOf(*other).GetMapping()->FindText(0x1700)->text->GetValue());
    EXPECT_TRUE(boxes.Texts().empty()) << "off line a copy may always write";
}

// The test panel takes another Quen panel's values, an Ostrel panel's none, nor the reverse.
TEST(QuenDictionary, TheTestPanelCopiesOnlyAnotherQuenPanel)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    auto other = Made(factory);
    auto ostrel = std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
    TzPdoTestPanel& panel = *FolderOf(*drive).GetTestPanel();
    TzPdoTestPanel& theirs = *FolderOf(*ostrel).GetTestPanel();
    EXPECT_EQ(panel.GetClass(), -950);
    panel.Get(TzPdoTestPanel::kDwellTime).SetAsString("5", TzValueOrigin::Given);
    theirs.Get(TzPdoTestPanel::kDwellTime).SetAsString("7", TzValueOrigin::Given);
    panel.Copy(&theirs, false);
    EXPECT_EQ(panel.Get(TzPdoTestPanel::kDwellTime).GetAsString(), "5");
    theirs.Copy(&panel, false);
    EXPECT_EQ(theirs.Get(TzPdoTestPanel::kDwellTime).GetAsString(), "7");
    FolderOf(*other).GetTestPanel()->Get(TzPdoTestPanel::kDwellTime).SetAsString("9", TzValueOrigin::Given);
    panel.Copy(FolderOf(*other).GetTestPanel(), false);
    EXPECT_EQ(panel.Get(TzPdoTestPanel::kDwellTime).GetAsString(), "9");
}

// Axis A: the rows of its table, the special ones only with the drive's special firmware
// flag, and no "Name" among the page's properties.
TEST(QuenDictionary, TheAxisAPageBuildsTheRowsOfTheDrivesFirmware)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzDictionaryPage& axisA = *FolderOf(*drive).GetPage(k2000);
    ASSERT_EQ(std::size(quen_rows::kManufacturerA), 443u);
    // Where the special runs leave a gap, and where they fill it.
    struct Next {
        const char* after;
        const char* plain;
        const char* special;
    } const nexts[] = {{"2121", "2202", "2122"}, {"2227", "2300:00", "2228:00"}, {"242A", "2500", "242C"}};
    const auto expectNext = [&](bool special) {
        for (const Next& next : nexts) {
            int row = 0;
            while (row < axisA.GetEntryCount() && axisA.GetEntryIndex(row) != next.after)
                ++row;
            EXPECT_EQ(axisA.GetEntryIndex(row + 1), special ? next.special : next.plain) << next.after;
        }
    };

    EXPECT_EQ(ExpectRows(axisA, WithoutSpecial(quen_rows::kManufacturerA, quen_rows::kSpecialRowsA), false),
              (PoolCount{366, 52, 12}));
    EXPECT_EQ(axisA.GetProperties().size(), 430u);
    EXPECT_EQ(axisA.GetProperties().front()->GetName(), "Motor Model");
    EXPECT_EQ(axisA.GetName()->GetValue(), "0x2000");
    expectNext(false);
    EXPECT_EQ(axisA.GetEntryIndex(113), "201C:00");
    EXPECT_EQ(axisA.GetEntryAttribute(113), nullptr) << "the DT2018 record takes no attribute";
    // The group pages ask the page for the type of an object by its index text.
    EXPECT_EQ(axisA.FindDataType("2021"), "UINT");
    EXPECT_EQ(axisA.FindDataType("2416:04"), "USINT");
    EXPECT_EQ(axisA.FindDataType("2122"), "UNKNOWN");

    // Each number row takes the values of its own width, also when a rebuild gave its
    // attribute another row: one past the top of an 8- or 16-bit row is refused, a 32-bit
    // row takes it.
    const auto expectWidths = [&axisA] {
        for (int row = 0; row < axisA.GetEntryCount(); ++row) {
            auto* entry = dynamic_cast<TzValAttribute*>(axisA.GetEntryAttribute(row));
            if (!entry || entry->IsHex())
                continue;
            const int dataClass = entry->GetAttribute() >> 16;
            const bool narrow8 = dataClass >= 30 && dataClass <= 40;
            const bool narrow16 = dataClass >= 16 && dataClass <= 29;
            EXPECT_EQ(entry->Validate(narrow8 ? "256" : "65536"), !narrow8 && !narrow16)
                << axisA.GetEntryIndex(row) << " " << entry->GetTypeValue();
        }
    };
    expectWidths();

    TzAttribute* first = axisA.GetEntryAttribute(0);
    drive->SetDulanOhtV82SpecialFW(true);
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        axisA.BuildEntries(drive.get());
        EXPECT_EQ(ExpectRows(axisA, Owned(quen_rows::kManufacturerA), false), (PoolCount{378, 52, 12}));
        EXPECT_EQ(axisA.GetProperties().size(), 442u);
        EXPECT_EQ(axisA.GetEntryAttribute(0), first) << "the same attributes again";
        expectWidths();
    }
    expectNext(true);
    EXPECT_EQ(axisA.FindDataType("2122"), "UINT");
    axisA.BuildEntries(nullptr);
    EXPECT_EQ(axisA.GetEntryCount(), 431) << "no drive to ask: clear";
    expectWidths();
    drive->SetDulanOhtV82SpecialFW(false);
    // A page the factory makes on its own has no drive either.
    std::unique_ptr<TzObject> alone(factory.factory.CreateObject(-960));
    ASSERT_NE(alone, nullptr);
    alone->Init();
    EXPECT_EQ(dynamic_cast<TzDictionaryPage&>(*alone).GetEntryCount(), 431);

    // Values as they stand before any read: decimal where the Ostrel drive shows hexadecimal.
    const std::pair<const char*, const char*> shown[] = {
        {"2314", "2147483647"}, {"2220", "600"}, {"231F", "39"}, {"2015:01", "0x4"}, {"2015:02", "0x5"},
        {"2023:00", "0"},       {"2329:00", "4"},
    };
    for (const auto& [index, text] : shown)
        EXPECT_EQ(EntryOf(axisA, index).GetAsString(), text) << index;
    EXPECT_TRUE(EntryOf(axisA, "2008").IsSecret()) << "the password";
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
        ASSERT_TRUE(EntryOf(Page(write.at), write.index).SetAsString(write.value, TzValueOrigin::Given)) << write.index;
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

    // On line the "ro" rows are read-only (the two 10F3 objects the Quen drive takes writes
    // of are "rw"); 0xF000 takes only the configured module idents.
    for (const char* index : {"10F3:03", "10F3:05"})
        EXPECT_TRUE(EntryOf(Page(k1000), index).IsWritable()) << index;
    EXPECT_FALSE(EntryOf(Page(k1000), "10F3:04").IsWritable());
    for (PageAt at : {k1000, k2000, k3000, k4000, k5000, k6000, k6800, k7000, kF000}) {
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
    DeviceOffLineFile file;
    auto stored = Made(factory);
    stored->Create(&file.device);
    TzAttribute& model = Named(*FolderOf(*stored).GetPage(k3000), "Motor Model");
    EXPECT_TRUE(model.IsWritable());
    EXPECT_TRUE(model.SetAsString("QM-1", TzValueOrigin::Given));
}

// The drive decides its flag from the version text of its service information at each
// attach; axis A's rows follow it, as often as the drive attaches.
TEST_F(QuenLine, TheAxisAPageFollowsTheVersionTextAtEveryAttach)
{
    struct Case {
        const char* version;
        int rows;
        bool special;
    } const cases[] = {{"1.08.61.02", 443, true}, {"1.08.61.2", 431, false}, {"", 431, false},
                       {"1.08.61.02", 443, true}, {"1.18", 431, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        axisB.SetValue("VER", c.version);
        for (int attach = 0; attach < 2; ++attach) {
            link.Clear();
            drive->Attach(&device, 1, 0);
            EXPECT_EQ(drive->IsDulanOhtV82SpecialFW(), c.special);
            EXPECT_EQ(Page(k2000).GetEntryCount(), c.rows);
            EXPECT_EQ(Page(k2000).GetProperties().size(), static_cast<std::size_t>(c.rows - 1));
            const Commands reads = Sent(link, "PDR");
            EXPECT_EQ(std::ranges::find(reads, "PDR0021220010") != reads.end(), c.special);
        }
    }
    EXPECT_FALSE(EntryOf(Page(k2000), "2023:00").IsWritable());
    EXPECT_TRUE(EntryOf(Page(k2000), "2015:01").IsWritable()) << "Touch Probe 1";
    link.Clear();
    ASSERT_TRUE(EntryOf(Page(k2000), "2015:02").SetAsString("0x6", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW0020150208&06"});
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
    EntryOf(*from.GetPage(k3000), "3004").SetAsString("321", TzValueOrigin::Given);
    EntryOf(*from.GetPage(k6800), "6881").SetAsString("123456", TzValueOrigin::Given);
    EntryOf(*from.GetPage(k6000), "6040").SetAsString("0xf", TzValueOrigin::Given);
    EntryOf(*from.GetPage(k6000), "60FF").SetAsString("77", TzValueOrigin::Given);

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
        EntryOf(Page(k3000), "3004").SetAsString("100", TzValueOrigin::Given);
        drive->SetEcatSavePending(false);
        link.Clear();
        Folder().Copy(&from, true);
        EXPECT_EQ(drive->IsEcatSavePending(), c.saved) << "the drive's copy saves the EtherCAT objects after it";
        EXPECT_TRUE(Sent(link, "PDW00101003TT&SAVE").empty());
        EXPECT_EQ(EntryOf(Page(k3000), "3004").GetAsString(), c.objects ? "321" : "100");
        // The user maps and the assignments, written with the mapping object.
        Commands maps;
        for (const std::string& command : Sent(link, "PDW00"))
            if (command[9] == '*')
                maps.push_back(command.substr(3, 6));
        const Commands written = {"001700", "001710", "001720", "001B00", "001B10", "001B20", "001C12", "001C13"};
        EXPECT_EQ(maps, c.maps ? written : Commands{});
        if (!c.objects)
            continue;
        std::vector<std::string> dictionary;
        for (const std::string& command : Sent(link, "PDW00"))
            if (command[9] != '*' && command.find("TT&") == std::string::npos)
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
    EntryOf(from, "3229").SetAsString("900", TzValueOrigin::Given);
    EntryOf(from, "3300:01").SetAsString("0x3", TzValueOrigin::Given);
    EntryOf(from, "3C1C").SetAsString("7", TzValueOrigin::Given);
    TzDictionaryPage& to = *FolderOf(*plain).GetPage(k3000);
    to.Copy(&from, false);
    EXPECT_EQ(EntryOf(to, "3300:01").GetAsString(), EntryOf(from, "3300:01").GetAsString());
    EXPECT_EQ(EntryOf(to, "3C1C").GetAsString(), "7");
    EXPECT_THROW(EntryOf(to, "3229"), std::out_of_range);

    // And back: the rows the plain page lacks keep their values.
    EntryOf(to, "3004").SetAsString("222", TzValueOrigin::Given);
    from.Copy(&to, false);
    EXPECT_EQ(EntryOf(from, "3004").GetAsString(), "222");
    EXPECT_EQ(EntryOf(from, "3229").GetAsString(), "900");
}

// Axis A pages of drives with and without the special firmware copy row by attribute id; a
// page of the Ostrel drive copies nothing into a Quen one, nor back.
TEST(QuenDictionary, AxisAPagesOfTwoFirmwaresShareTheirCommonRowsAndOstrelPagesNone)
{
    VexaAFactoryScope factory;
    auto special = Made(factory);
    auto plain = Made(factory);
    special->SetDulanOhtV82SpecialFW(true);
    TzDictionaryPage& from = *FolderOf(*special).GetPage(k2000);
    from.BuildEntries(special.get());
    ASSERT_EQ(from.GetEntryCount(), 443);
    EntryOf(from, "2122").SetAsString("9", TzValueOrigin::Given);
    EntryOf(from, "2202").SetAsString("777", TzValueOrigin::Given);
    EntryOf(from, "2A3B").SetAsString("-5", TzValueOrigin::Given);
    Named(from, "Motor Model").SetAsString("QM-2", TzValueOrigin::Given);
    TzDictionaryPage& to = *FolderOf(*plain).GetPage(k2000);
    to.Copy(&from, false);
    EXPECT_EQ(EntryOf(to, "2202").GetAsString(), "777") << "the row after the gap, by its id";
    EXPECT_EQ(EntryOf(to, "2A3B").GetAsString(), "-5");
    EXPECT_EQ(Named(to, "Motor Model").GetAsString(), "QM-2");
    EXPECT_EQ(EntryOf(to, "2121").GetAsString(), "0");
    EntryOf(to, "2121").SetAsString("33", TzValueOrigin::Given);
    from.Copy(&to, false);
    EXPECT_EQ(EntryOf(from, "2121").GetAsString(), "33");
    EXPECT_EQ(EntryOf(from, "2122").GetAsString(), "9") << "a row the other page lacks keeps its value";

    auto ostrel = std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
    TzPdoFolder& theirs = FolderOf(*ostrel);
    for (PageAt at : {k1000, k2000}) {
        SCOPED_TRACE(at);
        TzDictionaryPage& mine = *FolderOf(*plain).GetPage(at);
        TzDictionaryPage& other = *theirs.GetPage(at);
        const std::string index = at == k1000 ? "1C32:01" : "2004";
        EntryOf(other, index).SetAsString("3", TzValueOrigin::Given);
        EntryOf(mine, index).SetAsString("1", TzValueOrigin::Given);
        mine.Copy(&other, false);
        EXPECT_EQ(EntryOf(mine, index).GetAsString(), "1");
        other.Copy(&mine, false);
        EXPECT_EQ(EntryOf(other, index).GetAsString(), "3");
    }
}

// Off line: the pages keep their values in the file; a link without its object is reported
// once and removed, a page the file lacks is stored anew, and each page is attached once: a
// foreign link and a second link of a page, which the folder does not hold, are said and kept.
TEST(QuenDictionary, TheStoredPagesComeBackFromTheFile)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    auto made = Made(factory);
    made->Create(&file.device);
    TzPdoFolder& folder = FolderOf(*made);
    ASSERT_TRUE(EntryOf(*folder.GetPage(k6800), "6881").SetAsString("100000", TzValueOrigin::Given));
    ASSERT_TRUE(Named(*folder.GetPage(k3000), "Motor Model").SetAsString("QM-7", TzValueOrigin::Given));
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
    EXPECT_EQ(boxes.Texts(), Commands(3, "Corrupted project database. Data may have been lost."));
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

// The stored operation modes come back past a stored Ostrel mode linked to the Quen folder,
// which stays unattached, said and kept; axis A's values and its password come back from the
// file.
TEST(QuenDictionary, TheStoredModesSkipAnOstrelModeAndAxisAComesBack)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    auto made = Made(factory);
    made->Create(&file.device);
    TzObject& modes = *made->GetPage(VexaNetworkDrive::Page::OperationMode);
    std::vector<int> instances;
    for (TzObject* mode : modes.GetChildren())
        instances.push_back(mode->GetInstance());
    ASSERT_EQ(file.LinkForeignFirst(modes, -1148).size(), 5u);
    TzDictionaryPage& axisA = *FolderOf(*made).GetPage(k2000);
    ASSERT_TRUE(EntryOf(axisA, "2314").SetAsString("123456", TzValueOrigin::Given));
    ASSERT_TRUE(EntryOf(axisA, "2008").SetAsString("4321", TzValueOrigin::Given));
    const int drive = made->GetInstance();
    made.reset();

    QuenDrive stored;
    stored.Init();
    stored.Attach(&file.device, drive, 0);
    EXPECT_EQ(boxes.Texts(), Commands{"Corrupted project database. Data may have been lost."});
    TzObject& again = *stored.GetPage(VexaNetworkDrive::Page::OperationMode);
    std::vector<int> found;
    for (TzObject* mode : again.GetChildren())
        found.push_back(mode->GetInstance());
    EXPECT_EQ(found, instances);
    EXPECT_EQ(again.GetChild(-1148), nullptr);
    EXPECT_EQ(file.Links(again).size(), 6u) << "the Ostrel link stays";
    TzDictionaryPage& storedA = *FolderOf(stored).GetPage(k2000);
    storedA.Refresh();
    EXPECT_EQ(storedA.GetEntryCount(), 431);
    EXPECT_EQ(EntryOf(storedA, "2314").GetAsString(), "123456");
    EXPECT_EQ(EntryOf(storedA, "2008").GetInternalAsString(), "4321") << "stored as it is";
}

}  // namespace
}  // namespace quen_dictionary_test
