// The dictionary pages of an Ostrel drive's three axes: the manufacturer objects (axis A's
// table, axes B and C moved from it), the CiA 402 objects and the modular device profile,
// row by row; their values off line; how the objects travel on a simulated line of three
// axes; and what a copy from an off-line drive writes into a connected one.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzUserOptions.h"
#include "comm/OstrelComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/pdo/OstrelOperationMode.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/drives/pdo/DictionaryRowsCheck.h"
#include "tests/drives/pdo/OstrelDictionaryRows.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ostrel_dictionary_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using ostrel_rows::Row;

// The folder's pages by their position.
enum PageAt : std::size_t { k2000 = 1, k3000 = 2, k4000 = 3, k6000 = 5, k6800 = 6, k7000 = 7, kF000 = 8 };

// Axis A's manufacturer rows as axis B or C has them: the drive-wide objects left out, every
// index `offset` higher, "Axis-A"/"Aixs-A" named after the axis, then the axis's own rows.
std::vector<Expected> OtherAxis(int offset, char letter, const std::vector<std::pair<std::string, Expected>>& own)
{
    static const std::set<std::string> driveWide = {
        "2021", "2504", "2505", "2506", "2507", "2508", "2518", "2519", "251A", "2538:00", "2538:01", "2538:02",
        "2538:03", "2538:04", "2702", "2708", "2709", "2A1F", "2A24", "2A25", "2A49", "2A4A", "2A4B", "2A50",
        "2A51", "2A52", "2A53", "2A54", "2C10", "2F00", "2F01", "2F02", "2F03", "2F04", "2F05", "2F06", "2F07",
        "2F08", "2F09"};
    std::vector<Expected> rows;
    for (Expected row : Owned(ostrel_rows::kManufacturerA)) {
        if (driveWide.contains(row.index))
            continue;
        const int index = std::stoi(row.index.substr(0, 4), nullptr, 16) + offset;
        row.index = platform::FormatC("%X", index) + row.index.substr(4);
        if (row.id)
            row.id += offset;
        for (const char* word : {"Axis-A", "Aixs-A"})
            if (const std::size_t at = row.name.find(word); at != std::string::npos)
                row.name[at + 5] = letter;
        for (const auto& [index, replaced] : own)
            if (row.index == index)
                row = replaced;
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<OstrelDrive> Made(VexaAFactoryScope& factory)
{
    return std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
}

TEST(OstrelDictionary, EveryPageHoldsTheRowsOfItsTable)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);

    TzDictionaryPage& axisA = *folder.GetPage(k2000);
    EXPECT_EQ(ExpectRows(axisA, Owned(ostrel_rows::kManufacturerA)), (PoolCount{392, 63, 12}));
    EXPECT_EQ(axisA.GetEntryIndex(113), "201C:00");
    EXPECT_EQ(axisA.GetEntryName(113), "Digital Output Assignment 7");
    EXPECT_EQ(axisA.GetEntryAttribute(113), nullptr);
    EXPECT_EQ(axisA.GetProperties().size(), 468u);

    const std::vector<std::pair<std::string, Expected>> axisBOwn = {
        {"3002:04", {"3002:04", 0x223002, "Reserved4", "USINT", "rw", true, "0x0"}},
        {"3005:04", {"3005:04", 0x223005, "Reserved4", "USINT", "rw", true, "0x0"}},
        {"3006:01", {"3006:01", 0x1F3006, "Reserved1", "USINT", "ro", true, "0x0"}},
        {"3133:00", {"3133:00", 0x1E3133, "Axis-B Plx_Function Alram Enable", "USINT", "ro", false, "4"}},
        {"3328", {"3328", 0x293328, "Axis B Travex_Home UserPosition", "DINT", "rw", false, "0"}},
        {"3329:00", {"3329:00", 0x1E3329, "Axis-B Plx_Position Option Band", "USINT", "ro", false, "4"}},
    };
    const std::vector<std::pair<std::string, Expected>> axisCOwn = {
        {"4002:04", {"4002:04", 0x224002, "Reserved4", "USINT", "rw", true, "0x0"}},
        {"4005:04", {"4005:04", 0x224005, "Reserved4", "USINT", "rw", true, "0x0"}},
        {"4006:01", {"4006:01", 0x1F4006, "Reserved1", "USINT", "ro", true, "0x0"}},
        {"4133:00", {"4133:00", 0x1E4133, "Axis-C Plx_Function Alram Enable", "USINT", "ro", false, "4"}},
        {"4329:00", {"4329:00", 0x1E4329, "Axis-C Plx_Position Option Band", "USINT", "ro", false, "4"}},
    };
    struct Axis {
        PageAt at;
        std::vector<Expected> rows;
        const char* first;
        const char* last;
        const char* lastName;
        const char* travexHome;
    } axes[] = {
        {k3000, OtherAxis(0x1000, 'B', axisBOwn), "3001", "3C1C", "Axis-B Encoder Clear",
         "Axis B Travex_Home UserPosition"},
        {k4000, OtherAxis(0x2000, 'C', axisCOwn), "4001", "4C1C", "Axis-C Encoder Clear",
         "Axis-C Travex_Home UserPosition"},
    };
    for (const Axis& axis : axes) {
        SCOPED_TRACE(axis.first);
        TzDictionaryPage& page = *folder.GetPage(axis.at);
        ASSERT_EQ(axis.rows.size(), 429u);
        EXPECT_EQ(ExpectRows(page, axis.rows), (PoolCount{370, 49, 9}));
        EXPECT_EQ(page.GetEntryIndex(0), axis.first);
        EXPECT_EQ(page.GetEntryIndex(428), axis.last);
        EXPECT_EQ(page.GetEntryName(428), axis.lastName);
        EXPECT_EQ(page.GetEntryIndex(429), "");
        EXPECT_EQ(Named(page, axis.travexHome).GetFTNumber().substr(1), "328");
        // None of the drive-wide objects, and every id once.
        const int high = axis.at == k3000 ? 0x1000 : 0x2000;
        std::set<int> ids;
        for (int row = 0; row < page.GetEntryCount(); ++row) {
            const int index = std::stoi(page.GetEntryIndex(row).substr(0, 4), nullptr, 16) - high;
            for (int driveWide : {0x2021, 0x2504, 0x2505, 0x2506, 0x2507, 0x2508, 0x2518, 0x2519, 0x251A, 0x2538,
                                  0x2702, 0x2708, 0x2709, 0x2A1F, 0x2A24, 0x2A25, 0x2A49, 0x2A4A, 0x2A4B, 0x2A50,
                                  0x2A51, 0x2A52, 0x2A53, 0x2A54, 0x2C10})
                EXPECT_NE(index, driveWide) << page.GetEntryIndex(row);
            EXPECT_LT(index, 0x2F00) << page.GetEntryIndex(row);
            if (TzAttribute* attribute = page.GetEntryAttribute(row)) {
                EXPECT_TRUE(ids.insert(attribute->GetAttribute()).second) << page.GetEntryIndex(row);
            }
        }
        EXPECT_EQ(ids.size(), 428u);
        EXPECT_EQ(EntryOf(page, axis.at == k3000 ? "3329:00" : "4329:00").GetDefaultValue(), "4");
    }
    EXPECT_EQ(EntryOf(*folder.GetPage(k3000), "300E:02").GetAttribute(), 0x20300E);
    EXPECT_EQ(EntryOf(*folder.GetPage(k3000), "3603:02").GetAttribute(), 0x203603);
    EXPECT_EQ(EntryOf(*folder.GetPage(k3000), "3133:00").GetName(), "Axis-B Plx_Function Alram Enable");
    EXPECT_EQ(EntryOf(*folder.GetPage(k4000), "4002:01").GetAttribute(), 0x1F4002);

    // The CiA 402 objects: one table, 0x800 and 0x1000 higher for axes B and C.
    const std::pair<PageAt, int> profiles[] = {{k6000, 0}, {k6800, 0x800}, {k7000, 0x1000}};
    for (const auto& [at, offset] : profiles) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(ExpectRows(*folder.GetPage(at), Moved(Owned(ostrel_rows::kProfileA), offset)), (PoolCount{46, 41, 0}));
    }
    EXPECT_EQ(EntryOf(*folder.GetPage(k7000), "7502").GetAttribute(), 0x297502);
    EXPECT_EQ(ExpectRows(*folder.GetPage(kF000), Owned(ostrel_rows::kModularDevice)), (PoolCount{15, 0, 0}));
}

// What the rows show before any drive is read: hexadecimal rows in lower case, signed ones
// with their sign, texts with their size, and the password as its mask.
TEST(OstrelDictionary, TheRowsStartFromTheirDefaultsInTheirOwnForm)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);
    TzDictionaryPage& axisA = *folder.GetPage(k2000);
    struct Case {
        PageAt at;
        const char* name;
        const char* shown;
        const char* preset;
    } cases[] = {
        {k2000, "Drive Enable(/ENABLE)", "0xb", "0xb"},
        {k2000, "Position Command Smoothing Filter Frequency", "0xa1", "0xa1"},
        {k2000, "Fault Detail Sampling Period", "0x8", "8"},
        {k2000, "ECAT Homing Method", "35", "35"},
        {k2000, "OS Version", "Not Support", "Not Support"},
        {k2000, "Servo Warning", "0x0", "0x0"},
        {k2000, "Following Error Limit", "999999999", "999999999"},
        {k3000, "Following Error Limit", "999999999", "999999999"},
        {k6000, "Supported Drive Modes", "0x43a1", "0x43a1"},
        {k6000, "Following Error Window", "999999999", "999999999"},
        {k6000, "Mask", "0xffffffff", "0xffffffff"},
        {k6000, "Interpolation Index", "-3", "-3"},
        {kF000, "Module Index Distance", "0x800", "0x0800"},
        {kF000, "Axis-A", "0x20192", "0x00020192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzAttribute& row = Named(*folder.GetPage(c.at), c.name);
        EXPECT_EQ(row.GetAsString(), c.shown);
        EXPECT_EQ(row.GetDefaultValue(), c.preset);
    }
    EXPECT_EQ(EntryOf(*folder.GetPage(k6000), "607B:01").GetAsString(), "-2147483648");
    EXPECT_EQ(EntryOf(*folder.GetPage(k6000), "607B:02").GetAsString(), "2147483647");
    EXPECT_EQ(EntryOf(*folder.GetPage(k6000), "607D:01").GetDefaultValue(), "0");
    EXPECT_NE(dynamic_cast<TzLongAttribute*>(&Named(axisA, "ECAT Homing Method")), nullptr);

    TzAttribute& model = Named(axisA, "Motor Model");
    EXPECT_EQ(model.GetSizeValue(), "272");
    EXPECT_EQ(model.GetTypeValue(), "STRING");
    EXPECT_EQ(Named(axisA, "Fault History #8").GetSizeValue(), "192");
    EXPECT_EQ(Named(axisA, "Product Type").GetSizeValue(), "96");

    // "Password" is the one secret of the three manufacturer pages.
    for (PageAt at : {k2000, k3000, k4000}) {
        TzDictionaryPage& page = *folder.GetPage(at);
        std::vector<std::string> secrets;
        for (int row = 0; row < page.GetEntryCount(); ++row)
            if (TzAttribute* entry = page.GetEntryAttribute(row); entry && entry->IsSecret())
                secrets.push_back(page.GetEntryIndex(row));
        EXPECT_EQ(secrets, Commands{page.GetName()->GetValue().substr(2, 1) + "008"});
    }
    TzAttribute& password = Named(axisA, "Password");
    ASSERT_TRUE(password.SetAsString("4660", TzValueOrigin::Given));
    EXPECT_EQ(password.GetShownString(), TzAttribute::kSecretText);
    EXPECT_EQ(password.GetAsString(), "4660");
}

// Axis `node` of an Ostrel drive whose three axes share the simulated line, attached on line.
struct OstrelLine : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimAsciiDrive axisA{1, "600"};
    SimAsciiDrive axisB{2, "600"};
    SimAsciiDrive axisC{3, "600"};
    SimDriveLink link{OstrelComm::Instance(), "600"};
    OstrelStorage storage{link.comm, 2};
    OstrelDevice device;
    std::unique_ptr<OstrelDrive> drive;

    OstrelLine()
    {
        TzGlobalDataMgr::DestroyInstance();
        for (SimAsciiDrive* axis : {&axisA, &axisB, &axisC})
            SetLinearDriveValues(*axis, "600", "1.18");
        link.sim.SetResponder(SimAxesResponder({&axisA, &axisB, &axisC}));
        for (int i = 0; i < 3 && !link.comm->IsNodeActive(2); ++i)
            link.comm->RefreshNode(2);
        EXPECT_TRUE(link.comm->IsNodeActive(2));
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<OstrelDrive*>(factory.factory.CreateObject(OstrelDrive::kClassId)));
        drive->SetNodeNum(2);
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        drive->SetWait([](int) {});
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    ~OstrelLine() override
    {
        link.sim.SetResponder({});
        drive.reset();
        TzIdleController::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
    }
    TzDictionaryPage& Page(PageAt at) { return *FolderOf(*drive).GetPage(at); }
};

TEST_F(OstrelLine, ObjectsTravelInTheWidthOfTheirIdsAndOnlyWritableOnesTakeEdits)
{
    // The width comes from the id, not from the type.
    struct Read {
        PageAt at;
        const char* name;
        const char* command;
    } reads[] = {
        {k2000, "Alias ID", "PDR0020210008"},
        {k2000, "ANF Detect Level", "PDR0024160410"},
        {k4000, "Fault and Disable Braking", "PDR0040020108"},
        {k6800, "Target Position", "PDR00687A0020"},
        {kF000, "Module Index Distance", "PDR00F0000110"},
    };
    for (const Read& read : reads) {
        link.Clear();
        ASSERT_TRUE(Named(Page(read.at), read.name).Refresh(true)) << read.name;
        EXPECT_EQ(link.Commands(), Commands{read.command});
    }

    // The same reply is -1 on a signed 16-bit row and 65535 on an unsigned one.
    axisB.SetValue("PDR0023220010", "002322FFFF");
    axisB.SetValue("PDR0020040010", "002004FFFF");
    TzAttribute& outerGain = EntryOf(Page(k2000), "2322");
    TzAttribute& inertia = EntryOf(Page(k2000), "2004");
    ASSERT_TRUE(outerGain.Refresh(true));
    ASSERT_TRUE(inertia.Refresh(true));
    EXPECT_EQ(outerGain.GetAsString(), "-1");
    EXPECT_EQ(inertia.GetAsString(), "65535");

    // An 8-bit object refuses a wider value before it reaches the drive.
    link.Clear();
    EXPECT_FALSE(Named(Page(k2000), "Alias ID").Validate("300"));
    EXPECT_EQ(boxes.Texts(), Commands{"Alias ID: Value cannot be more than 255"});
    EXPECT_TRUE(link.Commands().empty());

    // On line only the configured module idents of 0xF000 are writable.
    TzDictionaryPage& modules = Page(kF000);
    for (int row = 0; row < modules.GetEntryCount(); ++row) {
        const std::string index = modules.GetEntryIndex(row);
        const bool configured = index.rfind("F030:", 0) == 0 && index != "F030:00";
        EXPECT_EQ(modules.GetEntryAttribute(row)->IsWritable(), configured) << index;
    }
    link.Clear();
    ASSERT_TRUE(EntryOf(modules, "F030:01").SetAsString("5", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW00F0300120&00000005"});
    link.Clear();
    EntryOf(modules, "F010:01").SetAsString("0x7", TzValueOrigin::Given);
    EXPECT_TRUE(Sent(link, "PDW").empty());

    // The password travels as it is.
    link.Clear();
    ASSERT_TRUE(Named(Page(k3000), "Password").SetAsString("1234", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW0030080010&04D2"});
}

// Copied with every EtherCAT object from an off-line drive, a connected axis writes only the
// sixteen profile objects of each CiA 402 page, takes the other values in memory, and
// leaves each row as writable as it was, also when the copy is cancelled.
TEST_F(OstrelLine, ACopyWritesOnlyTheProfileObjectsOfTheCia402Pages)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    ASSERT_EQ(TzUserOptions::ReadCopyDepth(), 2);
    auto source = Made(factory);
    TzPdoFolder& from = FolderOf(*source);
    EntryOf(*from.GetPage(k2000), "2004").SetAsString("321", TzValueOrigin::Given);
    EntryOf(*from.GetPage(k6800), "6881").SetAsString("123456", TzValueOrigin::Given);
    EntryOf(*from.GetPage(kF000), "F030:02").SetAsString("9", TzValueOrigin::Given);

    FolderOf(*drive).Copy(&from, true);
    std::vector<std::string> dictionary;
    for (const std::string& command : Sent(link, "PDW"))
        if (command[9] != '*')
            dictionary.push_back(command.substr(3, 8));
    const Commands copied = {"00606800", "00607B01", "00607B02", "00607D01", "00607D02", "00607F00",
                             "00608100", "00608300", "00608400", "00608500", "00608600", "0060A300",
                             "0060A401", "0060A402", "0060C500", "0060C600"};
    Commands expected;
    for (int offset : {0, 0x800, 0x1000})
        for (const std::string& object : copied)
            expected.push_back(platform::FormatC("%06X", std::stoi(object.substr(0, 6), nullptr, 16) + offset) +
                               object.substr(6));
    EXPECT_EQ(dictionary, expected);
    EXPECT_EQ(EntryOf(Page(k2000), "2004").GetAsString(), "321") << "taken in memory";
    EXPECT_EQ(EntryOf(Page(k6800), "6881").GetAsString(), "123456");
    EXPECT_EQ(EntryOf(Page(kF000), "F030:02").GetAsString(), "9");

    // Afterwards, and after a page's copy that the user cancelled, "ro" rows are read-only
    // and "rw" rows writable.
    auto expectAttachState = [this] {
        for (PageAt at : {k2000, k3000, k4000, k6000, k6800, k7000, kF000}) {
            TzDictionaryPage& page = Page(at);
            for (int row = 0; row < page.GetEntryCount(); ++row)
                if (TzAttribute* entry = page.GetEntryAttribute(row)) {
                    EXPECT_EQ(entry->IsWritable(), entry->GetFlagValue() == "rw") << page.GetEntryIndex(row);
                }
        }
    };
    expectAttachState();
    TzProgress::Instance()->SetCancelled(true);
    for (PageAt at : {k2000, k3000, k4000, k6000, k6800, k7000, kF000})
        Page(at).Copy(from.GetPage(at), false);
    TzProgress::Instance()->SetCancelled(false);
    expectAttachState();
    EXPECT_EQ(axisB.Value("PDR0068810020"), "0068810001E240");

    // A page copies only from a page of its own class.
    link.Clear();
    Page(k3000).Copy(from.GetPage(k2000), false);
    Page(k6000).Copy(from.GetPage(k6800), false);
    Page(kF000).Copy(nullptr, false);
    EXPECT_TRUE(Sent(link, "PDW").empty());
}

// The operation mode folder of a stored drive finds its five modes among all its links,
// also behind a link of another class (a Quen mode's), which it does not hold: said and kept
// in the file; its values are the dictionary pages', kept in the file.
TEST(OstrelDictionary, TheStoredModesAreFoundBehindAForeignLinkAndTheValuesComeBack)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    auto made = Made(factory);
    made->Create(&file.device);
    auto& modes = *dynamic_cast<OstrelOperationMode*>(made->GetPage(VexaNetworkDrive::Page::OperationMode));
    EXPECT_EQ(modes.GetClass(), -1149);
    EXPECT_EQ(modes.GetVersion(), 0x100u);
    std::vector<int> classes;
    std::vector<int> instances;
    for (TzObject* mode : modes.GetChildren()) {
        classes.push_back(mode->GetClass());
        instances.push_back(mode->GetInstance());
    }
    EXPECT_EQ(classes, (std::vector<int>{-1148, -1147, -1146, -1145, -1144}));
    const int drive = made->GetInstance();

    // The foreign link first, then the modes' own.
    ASSERT_EQ(file.LinkForeignFirst(modes, -948).size(), 5u);
    ASSERT_TRUE(EntryOf(*FolderOf(*made).GetPage(k6800), "687A").SetAsString("-5", TzValueOrigin::Given));
    ASSERT_TRUE(EntryOf(*FolderOf(*made).GetPage(k3000), "3008").SetAsString("77", TzValueOrigin::Given));
    made.reset();

    OstrelDrive stored;
    stored.Init();
    stored.Attach(&file.device, drive, 0);
    auto& again = *dynamic_cast<OstrelOperationMode*>(stored.GetPage(VexaNetworkDrive::Page::OperationMode));
    std::vector<int> found;
    for (TzObject* mode : again.GetChildren())
        found.push_back(mode->GetInstance());
    EXPECT_EQ(found, instances);
    EXPECT_EQ(file.Links(again).size(), 6u) << "the foreign link stays";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    EXPECT_EQ(again.GetChild(-948), nullptr);
    TzPdoFolder& folder = FolderOf(stored);
    folder.GetPage(k6800)->Refresh();
    folder.GetPage(k3000)->Refresh();
    EXPECT_EQ(EntryOf(*folder.GetPage(k6800), "687A").GetAsString(), "-5");
    EXPECT_EQ(EntryOf(*folder.GetPage(k3000), "3008").GetAsString(), "77");
}

}  // namespace
}  // namespace ostrel_dictionary_test
