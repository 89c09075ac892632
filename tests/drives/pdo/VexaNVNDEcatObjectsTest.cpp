// The EtherCAT objects of the VexaNV and VexaND drives on the PDO engines: what their
// folder, mapping object, test panel and 0x1000 page hold, the copy that follows the user's
// copy depth option (how far it goes, in which order, the EtherCAT states that refuse the
// maps, the reset that stores the EtherCAT objects afterwards), children found again by
// class in an off-line file, and the 0x1000 entries and test-run records on a simulated
// drive.

#include "comm/ByteSource.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzUserOptions.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa_nvnd_ecat_objects_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using P = TzPdoTestPanel;
using VexaNVOnLineDrive = NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>;
using VexaNDOnLineDrive = NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>;

constexpr const char* kCopyRefused = "Error : Invaild Operation Mode!\nCannot write PDO Mappings";
const std::string kUserMap = "00TTTT&02&60400010&607A0020" + EmptyEntries(8);

// A home of its own for the user options, read afresh by the program's data manager.
struct OptionsHome {
    ScopedConfigHome home;
    OptionsHome() { TzGlobalDataMgr::DestroyInstance(); }
    ~OptionsHome() { TzGlobalDataMgr::DestroyInstance(); }
};

// The copy depth as the User Options dialog stores it.
void SetCopyDepth(int depth)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", static_cast<std::uint32_t>(depth));
    ASSERT_EQ(TzUserOptions::ReadCopyDepth(), depth);
}

// A drive made by the program's factory, not attached.
template <class DriveClass>
std::unique_ptr<DriveClass> Made(VexaAFactoryScope& factory)
{
    return std::unique_ptr<DriveClass>(factory.Make<DriveClass>());
}

// The source of a copy: its first user receive map, a 0x1000 entry and a panel value
// differ from a fresh drive's.
void MarkSource(TzPdoFolder& folder)
{
    folder.GetMapping()->FindText(0x1700)->text->SetValue(kUserMap, TzValueOrigin::Given);
    EntryOf(*folder.GetPage(0), "1C32:01").SetAsString("3", TzValueOrigin::Given);
    folder.GetTestPanel()->Get(P::kVelocity).SetAsString("5", TzValueOrigin::Given);
}

struct Expected {
    const char* word;
    int folderClass;
    std::vector<int> members;
    std::uint32_t version;
    const char* cia402;
};

const Expected kFamilies[] = {
    {"VexaNV", -1464, {-1463, -1462, -1461, -1460, -1459, -1458, -1457, -1453}, 256,
     "Not ready to switch on (optional)"},
    {"VexaND", -1219, {-1218, -1217, -1216, -1215, -1214, -1213, -1212, -1208}, 267,
     "Fault reaction active (mandatory)"},
};

TzPdoFolder& FolderOfFamily(VexaNVDrive& nv, VexaNDDrive& nd, const Expected& family)
{
    return std::string(family.word) == "VexaNV" ? FolderOf(nv) : FolderOf(nd);
}

TEST(VexaNVNDEcatObjects, TheFolderHoldsItsMembersWithTheirFirstValues)
{
    VexaAFactoryScope factory;
    auto nv = Made<VexaNVDrive>(factory);
    auto nd = Made<VexaNDDrive>(factory);
    for (const Expected& family : kFamilies) {
        SCOPED_TRACE(family.word);
        TzPdoFolder& folder = FolderOfFamily(*nv, *nd, family);
        EXPECT_EQ(folder.GetClass(), family.folderClass);
        EXPECT_EQ(folder.GetVersion(), family.version);
        std::vector<int> classes;
        for (TzObject* child : folder.GetChildren())
            classes.push_back(child->GetClass());
        EXPECT_EQ(classes, family.members);
        // The 0x4000 page has no node but is still a member; nothing else is made.
        EXPECT_EQ(folder.GetChild(family.members[4]), folder.GetPage(3));
        EXPECT_EQ(folder.GetChild(-1218 == family.members[0] ? -1463 : -1218), nullptr);
        EXPECT_EQ(folder.GetTestPanel()->GetVersion(), family.version);
        EXPECT_EQ(folder.GetTestPanel()->GetName()->GetValue(), "PDO Map");
        EXPECT_EQ(folder.GetTestPanel()->Get(P::kErrCode1).GetAsString(), "00000000 (h)");

        const std::vector<TzAttribute*> status = folder.GetMapping()->EcatStatus();
        ASSERT_EQ(status.size(), 3u);
        EXPECT_EQ(status[0]->GetAsString(), "0x01 : INIT");
        EXPECT_EQ(status[1]->GetAsString(), family.cia402);
        EXPECT_EQ(status[2]->GetAsString(), "0x0000 : No error");

        std::vector<std::string> defaults;
        for (auto& editor : folder.GetMapping()->FindText(0x1600)->editors)
            defaults.push_back(editor->GetDefaultValue());
        EXPECT_EQ(defaults, (std::vector<std::string>{
                                "7", "0x60400010 - Control Word", "0x607A0020 - Target Position",
                                "0x60FF0020 - Target Velocity", "0x60710010 - Target Torque",
                                "0x60600008 - Modes of Operation", "0x00000008 - Padding",
                                "0x60B80010 - Touch Probe Function", "----------", "----------", "----------"}));

        // The 0x1000 page is that of the other network drives.
        const TzDictionaryPage& communication = *folder.GetPage(0);
        EXPECT_EQ(communication.GetEntryCount(), 66);
        TzAttribute& name = EntryOf(communication, "1008");
        EXPECT_EQ(name.GetTypeValue(), "STRING");
        EXPECT_EQ(name.GetSizeValue(), "160");
        EXPECT_TRUE(static_cast<TzValAttribute&>(EntryOf(communication, "1018:02")).IsHex());
        const int counts[] = {family.folderClass == -1464 ? 427 : 444, 15, 0, 24, 86};
        for (std::size_t range = 1; range < 6; ++range)
            EXPECT_EQ(folder.GetPage(range)->GetEntryCount(), counts[range - 1]) << range;
    }
}

// A VexaNV drive on the simulated drive, the copy depth option in a home of its own.
struct VexaNVFolderCopy : ::testing::Test {
    OptionsHome home;
    VexaNVOnLineDrive on{VexaNVComm::Instance(), "307", 256};
    SimDriveLink& link = on.link;
    TzPdoFolder& folder = FolderOf(*on.drive);
    std::unique_ptr<VexaNVDrive> source{Made<VexaNVDrive>(on.factory)};

    VexaNVFolderCopy() { MarkSource(FolderOf(*source)); }

    std::string PanelVelocity() { return folder.GetTestPanel()->Get(P::kVelocity).GetAsString(); }
    std::string SyncType() { return EntryOf(*folder.GetPage(0), "1C32:01").GetAsString(); }
};

TEST_F(VexaNVFolderCopy, TheCopyDepthSaysHowFarTheCopyGoes)
{
    struct Case {
        int depth;
        std::size_t maps;  // PDO texts written
        bool pending;
        const char* velocity;
        const char* syncType;
    } cases[] = {
        {0, 0, false, "10000", "0"},
        {1, 22, true, "10000", "0"},
        {2, 22, true, "5", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        SetCopyDepth(c.depth);
        on.drive->SetEcatSavePending(false);
        folder.GetTestPanel()->Get(P::kVelocity).SetAsString("10000", TzValueOrigin::Given);
        EntryOf(*folder.GetPage(0), "1C32:01").SetWritable(false);
        EntryOf(*folder.GetPage(0), "1C32:01").SetAsString("0", TzValueOrigin::Given);
        EntryOf(*folder.GetPage(0), "1C32:01").SetWritable(true);
        link.Clear();
        folder.Copy(&FolderOf(*source), true);
        // The PDO texts, whole ("PDW%06X*"); the dictionary pages' own writes are counted
        // with those pages.
        Commands written = Sent(link, "PDW");
        std::erase_if(written, [](const std::string& command) { return command.find('*') != 9; });
        EXPECT_EQ(written.size(), c.maps);
        if (c.maps) {
            EXPECT_NE(std::find(written.begin(), written.end(), "PDW001700*" + kUserMap.substr(6)), written.end());
        }
        EXPECT_EQ(on.drive->IsEcatSavePending(), c.pending);
        EXPECT_EQ(PanelVelocity(), c.velocity);
        // The 0x1000 page takes the value in memory and sends none of it.
        EXPECT_EQ(SyncType(), c.syncType);
        EXPECT_TRUE(on.boxes.Texts().empty());
    }
}

TEST_F(VexaNVFolderCopy, MapsAreCopiedOnlyInStatesThatPermitItAndTheNextResetStoresThem)
{
    SetCopyDepth(1);
    struct Case {
        const char* state;
        bool written;
    } cases[] = {{"0", true}, {"2", true}, {"18", true}, {"8", false}, {"4", false}, {"19", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        link.drive.SetValue("MDM90", c.state);
        link.Clear();
        on.boxes.Clear();
        folder.Copy(&FolderOf(*source), true);
        EXPECT_EQ(Sent(link, "PDW").empty(), !c.written);
        EXPECT_EQ(on.boxes.Texts(), c.written ? Commands{} : Commands{kCopyRefused});
    }

    // The drive's reset stores the EtherCAT objects instead of saving its parameters.
    on.boxes.Clear();
    on.boxes.Answer(platform::MsgAnswer::kYes);
    link.Clear();
    on.drive->ResetDrive(true);
    const Commands sent = link.Commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PDW00101003TT&SAVE"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "STR0071"), sent.end());
    EXPECT_FALSE(on.drive->IsEcatSavePending());
}

TEST_F(VexaNVFolderCopy, AFolderOfTheOtherFamilyCopiesNothing)
{
    SetCopyDepth(2);
    auto other = Made<VexaNDDrive>(on.factory);
    MarkSource(FolderOf(*other));
    folder.Copy(&FolderOf(*other), true);
    EXPECT_TRUE(Sent(link, "PDW").empty());
    EXPECT_FALSE(on.drive->IsEcatSavePending());
    EXPECT_EQ(PanelVelocity(), "10000");
}

TEST(VexaNVNDEcatObjects, ACopyFromTheDriveIntoTheFileReadsTheMembersInFolderOrder)
{
    OptionsHome home;
    SetCopyDepth(2);
    VexaNDOnLineDrive on{VexaNDComm::Instance(), "515", 90};
    DeviceOffLineFile file;
    auto target = Made<VexaNDDrive>(on.factory);
    target->Create(&file.device);
    FolderOf(*target).Copy(&FolderOf(*on.drive), true);

    // Each member is read from the drive as it is copied: maps, 0x1000 objects, panel.
    const Commands reads = Sent(on.link, "P");
    const auto first = [&](const std::string& head) {
        return std::find_if(reads.begin(), reads.end(), [&](const std::string& c) { return c.rfind(head, 0) == 0; }) -
               reads.begin();
    };
    EXPECT_EQ(reads.front(), "PDR001600*");
    EXPECT_LT(first("PDR001C13*"), first("PDR001000"));
    EXPECT_LT(first("PDR001000"), first("PPE000000&00001E"));
    EXPECT_TRUE(Sent(on.link, "PDW").empty());
    EXPECT_TRUE(target->IsEcatSavePending());
}

TEST(VexaNVNDEcatObjects, StoredChildrenListedOutOfOrderAttachByClass)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    auto made = Made<VexaNVDrive>(factory);
    made->Create(&file.device);
    TzPdoFolder& folder = FolderOf(*made);
    folder.GetMapping()->FindText(0x1700)->text->SetValue(kUserMap, TzValueOrigin::Given);
    const int drive = made->GetInstance();

    // The links, listed again backwards.
    std::vector<std::int32_t> links = file.Links(folder);
    ASSERT_EQ(links.size(), 8u);
    for (std::int32_t link : links)
        file.db.RemoveChild(folder.GetClass(), folder.GetInstance(), link);
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        file.db.AddChild(folder.GetClass(), folder.GetInstance(), *link);
    made.reset();

    VexaNVDrive stored;
    stored.Init();
    stored.Attach(&file.device, drive, 0);
    TzPdoFolder& again = FolderOf(stored);
    for (TzObject* member : again.GetChildren())
        EXPECT_GT(member->GetInstance(), 0) << member->GetClass();
    again.GetMapping()->Refresh();
    EXPECT_EQ(again.GetMapping()->FindText(0x1700)->text->GetValue(), kUserMap);
    EXPECT_EQ(file.Links(again).size(), 8u) << "nothing stored anew";
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
}

// A VexaND drive at firmware 0.90, below the panel's object version 267.
struct VexaNDOnLine : ::testing::Test {
    VexaNDOnLineDrive on{VexaNDComm::Instance(), "515", 90};
    SimDriveLink& link = on.link;
    TzPdoFolder& folder = FolderOf(*on.drive);
    TzDictionaryPage& communication = *folder.GetPage(0);
    TzPdoTestPanel& panel = *folder.GetTestPanel();
};

TEST_F(VexaNDOnLine, CommunicationObjectsGoToTheDriveAndACopyWritesNone)
{
    link.drive.SetValue("PDR0010180120", "00101800000457");
    TzAttribute& vendor = EntryOf(communication, "1018:01");
    ASSERT_TRUE(vendor.Refresh(false));
    EXPECT_EQ(link.Commands(), Commands{"PDR0010180120"});
    EXPECT_EQ(vendor.GetAsString(), "1111");
    link.Clear();
    EXPECT_TRUE(EntryOf(communication, "1C32:01").SetAsString("2", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW001C320110&0002"});

    // An on-line attach leaves the "ro" objects read-only; a copy into the drive writes none
    // and afterwards leaves them read-only still.
    folder.Attach(&on.device, 1, 90);
    EXPECT_FALSE(EntryOf(communication, "1018:01").IsWritable());
    EXPECT_TRUE(EntryOf(communication, "1C32:01").IsWritable());
    auto source = Made<VexaNDDrive>(on.factory);
    EntryOf(*FolderOf(*source).GetPage(0), "1C32:01").SetAsString("3", TzValueOrigin::Given);
    link.Clear();
    communication.Copy(FolderOf(*source).GetPage(0), true);
    EXPECT_TRUE(Sent(link, "PDW").empty());
    EXPECT_EQ(EntryOf(communication, "1C32:01").GetAsString(), "3");
    EXPECT_FALSE(EntryOf(communication, "1018:01").IsWritable());
}

TEST_F(VexaNDOnLine, TheTestPanelSendsItsRecordsBelowItsObjectVersion)
{
    struct Case {
        void (*run)(TzPdoTestPanel&);
        const char* record;
    } cases[] = {
        {[](TzPdoTestPanel& p) { p.Reset(); }, "PPE000000&000107&00002710&00002710&000186A0&000186A0&000F4240"},
        {[](TzPdoTestPanel& p) {
             p.Get(P::kDeceleration).SetAsString("200", TzValueOrigin::Given);
             p.Get(P::kAcceleration).SetAsString("300", TzValueOrigin::Given);
             p.Home();
         },
         "PPE000000&000004&00000000&00002710&000000C8&0000012C&000F4240"},
        {[](TzPdoTestPanel& p) {
             p.Get(P::kTaskRunMode).SetAsString("Disable", TzValueOrigin::Given);
             p.TaskRun();
         },
         "PPE000000&00000D"},
        {[](TzPdoTestPanel& p) {
             p.Get(P::kOperationMode).SetAsString("CSP Mode", TzValueOrigin::Given);
             p.SetOperationMode();
         },
         "PPE000000&08000B&00002710&00002710&0000012C&000000C8&000F4240"},
    };
    for (const Case& c : cases) {
        link.Clear();
        c.run(panel);
        EXPECT_EQ(Sent(link, "PPE"), Commands{c.record});
    }
    EXPECT_TRUE(on.boxes.Texts().empty()) << on.boxes.Texts().front();

    // A dwell time past one byte sends nothing.
    static_cast<TzLongAttribute&>(panel.Get(P::kDwellTime)).SetInternalValue(256);
    link.Clear();
    panel.TestRun();
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(VexaNDOnLine, TheMappingCommandsSendTheirTextsAndReportARefusal)
{
    const Commands texts = {"PDW00101003TT&SAVE", "PDW00101103TT&LOAD", "PDW00101101TT&LOAD",
                            "PDW00101003TT&EDIC"};
    TzPdoMapping& mapping = *folder.GetMapping();
    for (int command = 0; command < TzPdoMapping::kCommandCount; ++command) {
        link.Clear();
        EXPECT_TRUE(mapping.GetCommand(static_cast<TzPdoMapping::Command>(command)).Execute(true));
        EXPECT_EQ(link.Commands(), Commands{texts[static_cast<std::size_t>(command)]});
    }
    // Four refusals of an enabled drive end in a communication warning.
    {
        WarningLog warnings;
        link.drive.Refuse({tzcomm::GS, tzcomm::GS, tzcomm::GS, tzcomm::GS});
        EXPECT_FALSE(mapping.GetCommand(TzPdoMapping::kSave).Execute(true));
        ASSERT_EQ(warnings.texts.size(), 1u);
        EXPECT_NE(warnings.texts.front().find("Command disabled when drive is enabled."), std::string::npos)
            << warnings.texts.front();
    }

    on.boxes.Clear();
    on.device.SetOffLine(true);
    link.Clear();
    EXPECT_FALSE(mapping.GetCommand(TzPdoMapping::kLoad).Execute(true));
    EXPECT_EQ(on.boxes.Texts(), Commands{"The drive is off-line."});
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(VexaNDOnLine, AFirstAttachReadsOnlyTheStatusWordsAndASecondOneEveryValue)
{
    // A drive found anew: its EtherCAT pages read nothing, the test panel its two words.
    std::unique_ptr<VexaNDDrive> found(static_cast<VexaNDDrive*>(on.factory.factory.CreateObject(VexaNDDrive::kClassId)));
    found->SetVersion(90);
    found->Init();
    link.Clear();
    found->Attach(&on.device, 1, 0);
    EXPECT_TRUE(Sent(link, "PDR").empty()) << ::testing::PrintToString(Sent(link, "PDR"));
    EXPECT_EQ(Sent(link, "PPE"), (Commands{"PPE000000&00001E", "PPE000000&00001F"}));

    // Attached again, the mapping object and the 0x1000 page read their values first.
    link.Clear();
    FolderOf(*found).Attach(&on.device, 1, 90);
    const Commands reads = Sent(link, "PDR");
    EXPECT_NE(std::find(reads.begin(), reads.end(), "PDR001700*"), reads.end());
    EXPECT_NE(std::find(reads.begin(), reads.end(), "PDR0010180120"), reads.end());
}

TEST(VexaNEcatObjects, TheFolderCopiesAsDeepAsTheOptionSaysAndOldFirmwareSavesItsParameters)
{
    OptionsHome home;
    SetCopyDepth(1);
    for (std::uint32_t firmware : {516u, 517u}) {
        SCOPED_TRACE(firmware);
        VexaNOnLineDrive on{VexaNComm::Instance(), "305", firmware};
        auto source = Made<VexaNDrive>(on.factory);
        EXPECT_EQ(FolderOf(*source).GetVersion(), 527u) << "until it is attached";
        MarkSource(FolderOf(*source));
        FolderOf(*on.drive).Copy(&FolderOf(*source), true);
        EXPECT_TRUE(on.boxes.Texts().empty()) << "no question: the copy depth decides";
        EXPECT_TRUE(on.drive->IsEcatSavePending());
        EXPECT_EQ(FolderOf(*on.drive).GetTestPanel()->Get(P::kVelocity).GetAsString(),
                  FolderOf(*Made<VexaNDrive>(on.factory)).GetTestPanel()->Get(P::kVelocity).GetAsString())
            << "the panel is not copied at depth 1";

        on.boxes.Answer(platform::MsgAnswer::kYes);
        on.link.Clear();
        on.drive->ResetDrive(true);
        const Commands sent = on.link.Commands();
        const bool stored = std::find(sent.begin(), sent.end(), "PDW00101003TT&SAVE") != sent.end();
        const bool saved = std::find(sent.begin(), sent.end(), "STR0071") != sent.end();
        EXPECT_EQ(stored, firmware >= 517);
        EXPECT_EQ(saved, firmware < 517) << ::testing::PrintToString(sent);
        EXPECT_FALSE(on.drive->IsEcatSavePending());
    }
}

}  // namespace
}  // namespace vexa_nvnd_ecat_objects_test
