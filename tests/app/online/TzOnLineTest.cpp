// The on-line root: scan settings, the scan of the line one node per idle notification,
// the firmware checks, lost drives, the port set-up and the node commands.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanning.h"
#include "comm/SerialComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/app/online/OnLineFixture.h"

#include <QStringList>

using namespace tztest;

namespace {

// Only the VexaA family is scanned, over the given nodes.
void ScanOnlyVexaA(TzScanInfo& info, int from, int to)
{
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
        info.At(i).scan = 0;
    info[TzScanInfo::VexaA] = {1, from, to};
}

// A boot-mode VexaA drive for the tests: a bare object with a name.
class TestBrokenDrive : public TzObject {
public:
    void Init() override
    {
        TzObject::Init();
        SetClass(-560);
    }
};

struct BrokenMakers {
    TzScanFamily::Makers previous;
    BrokenMakers()
    {
        TzScanFamily::Makers makers = TzScanFamily::MakersOf(7);
        makers.brokenDrive = [] { return static_cast<TzObject*>(new TestBrokenDrive); };
        previous = TzScanFamily::SetMakers(7, makers);
    }
    ~BrokenMakers() { TzScanFamily::SetMakers(7, previous); }
};

} // namespace

TEST(TzScanInfo, DefaultsStoredValuesAndNodeLimits)
{
    ScopedConfigHome home;
    {
        platform::Settings user(platform::Settings::Scope::User);
        for (const std::string& name : user.Names("ScanInfo"))
            user.Remove("ScanInfo", name);
    }
    TzScanInfo info;
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i) {
        const std::string word = TzScanInfo::Rows()[i].word;
        const bool serial = word == "Brenn" || word == "Pramo";
        const bool axes = word == "Quen" || word == "Ostrel";
        EXPECT_EQ(info.At(i).scan, serial ? 0 : 1) << word;
        EXPECT_EQ(info.At(i).from, 1) << word;
        EXPECT_EQ(info.At(i).to, serial ? 10 : axes ? 3 : 1) << word;
    }
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetInt("ScanInfo", "VexaTNodeTo", 7);
        user.SetInt("ScanInfo", "ScanBrenn", 1);
        user.SetInt("ScanInfo", "QuenNodeFrom", 0);
        user.SetInt("ScanInfo", "OstrelNodeTo", 4000);
        user.Sync();
    }
    info.Read();
    EXPECT_EQ(info[TzScanInfo::VexaT].to, 7);
    EXPECT_EQ(info[TzScanInfo::VexaT].from, 1) << "only its own field";
    EXPECT_EQ(info[TzScanInfo::Brenn].scan, 1);
    EXPECT_EQ(info[TzScanInfo::Quen].from, 1) << "held to the line's nodes";
    EXPECT_EQ(info[TzScanInfo::Ostrel].to, 255);
    EXPECT_EQ(info[TzScanInfo::VexaN].to, 1);

    info[TzScanInfo::VexaNV] = {0, 9, 4};
    info.Write();
    TzScanInfo again;
    again.Read();
    EXPECT_EQ(again[TzScanInfo::VexaNV].scan, 0);
    EXPECT_EQ(again[TzScanInfo::VexaNV].from, 9) << "a reversed range is kept as given";
    EXPECT_FALSE(again[TzScanInfo::VexaNV].IsUsable());
}

using TzOnLineScan = OnLineFixture;

TEST_F(TzOnLineScan, DefaultScanFindsTheVexaADriveAtNode1AndEndsThere)
{
    TzOnLine& online = OnLine();
    online.Refresh();
    ASSERT_TRUE(online.IsScanning());
    ASSERT_NE(online.GetScanningDialog(), nullptr);
    QStringList shown;
    QObject::connect(online.GetScanningDialog(), &TzScanning::statusShown,
                     [&](const QString& text) { shown << text; });
    EXPECT_TRUE(online.IsIdleObserver());

    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(shown, (QStringList{"Scanning Node 1...", "Attaching to Node 1..."}));
    ASSERT_EQ(online.GetChildren().size(), 1u);
    auto* found = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName()->GetValue(), "Drive");
    EXPECT_EQ(found->GetVersion(), 526u);
    EXPECT_EQ(online.DriveAt(1), found);
    EXPECT_FALSE(found->GetDevice()->IsOffLine());
    EXPECT_GT(online.GetCurrentNode(), 3) << "nodes 2 and 3 of the Quen range are never probed";
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

    RunScan();
    EXPECT_FALSE(online.IsScanning());
    EXPECT_EQ(online.GetScanningDialog(), nullptr);
    EXPECT_TRUE(online.IsIdleObserver()) << "a drive is attached";
}

TEST_F(TzOnLineScan, FirmwareAndModelCodeChecks)
{
    TzOnLine& online = OnLine();
    online.Init();
    struct Case {
        const char* version;
        const char* code;
        bool tarsk;
        int result;
        const char* message;
        bool attached;
    } cases[] = {
        {"3.0", "310", false, TzOnLine::FirmwareTooNew,
         "Firmware on node 1 is too new for this version of Tavrin.\nYou must install a current version of Tavrin to "
         "access this drive.",
         false},
        // Too old: attached as the family's boot-mode drive, which takes the new firmware.
        {"0.9", "310", false, TzOnLine::FirmwareTooOld,
         "Firmware on node 1 is too old. The firmware must be upgraded.", true},
        {"1.255", "300", false, TzOnLine::NoRemark, "", true},
        {"2.14", "301", false, TzOnLine::NoRemark, "", true},
        {"2.14", "301", true, TzOnLine::NoRemark, "", false},
    };
    for (const Case& c : cases) {
        drive.SetValue("VER", c.version);
        drive.SetValue("SET702", c.code);
        online.SetOptions({c.tarsk, false, false});
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(online.ScanNode(1, attached, message, 7), c.result) << c.version << " " << c.code;
        EXPECT_EQ(message, c.message) << c.version;
        EXPECT_EQ(attached != nullptr, c.attached) << c.version << " " << c.code;
        EXPECT_EQ(online.GetChildren().size(), c.attached ? 1u : 0u) << c.version;
    }
    online.SetOptions({});

    drive.SetValue("SET702", "310");
    drive.SetValue("VER", "0.9");
    {
        BrokenMakers broken;
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(online.ScanNode(1, attached, message, 7), TzOnLine::FirmwareTooOld);
        ASSERT_NE(attached, nullptr);
        EXPECT_EQ(attached->GetClass(), -560);
        EXPECT_EQ(attached->GetName()->GetValue(), "1 - Needs Firmware Upgrade!");
        EXPECT_EQ(online.DriveAt(1), attached);
        EXPECT_EQ(online.MakeBrokenDrive(attached), attached) << "already in boot mode";
    }

    // A type naming no family only removes what the node had.
    TzObject* attached = nullptr;
    std::string message = "untouched";
    EXPECT_EQ(online.ScanNode(1, attached, message, 3), TzOnLine::NoRemark);
    EXPECT_EQ(attached, nullptr);
    EXPECT_TRUE(online.GetChildren().empty());
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(online.ScanNode(0, attached, message, 0), TzOnLine::NoRemark);
    EXPECT_FALSE(online.IsIdleObserver()) << "nothing attached, no scan";
}

TEST_F(TzOnLineScan, ADriveThatFallsSilentIsRemovedAndARescanFindsItAgain)
{
    TzOnLine& online = OnLine();
    ScanOnlyVexaA(online.GetScanInfo(), 1, 1);
    online.Refresh();
    RunScan();
    ASSERT_EQ(online.GetChildren().size(), 1u);
    auto* found = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(found, nullptr);

    drive.SetSilent(-1);
    boxes.Answer(platform::MsgAnswer::kCancel);
    EXPECT_FALSE(found->Attr("Drive Address").Refresh(true));
    EXPECT_TRUE(online.IsQueuedForRemoval(found));
    boxes.Clear();

    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Removing drive Drive from workspace..."});
    EXPECT_TRUE(online.GetChildren().empty());
    EXPECT_EQ(online.GetSerialPort(), nullptr) << "the last drive took the port with it";
    EXPECT_FALSE(online.IsIdleObserver());

    drive.SetSilent(0);
    online.Refresh();
    RunScan();
    EXPECT_EQ(online.GetChildren().size(), 1u);
}

TEST_F(TzOnLineScan, ADriveInUseIsNeitherRemovedNorRescannedAwayUntilTheOperationEnds)
{
    TzOnLine& online = OnLine();
    ScanOnlyVexaA(online.GetScanInfo(), 1, 1);
    online.Refresh();
    RunScan();
    ASSERT_EQ(online.GetChildren().size(), 1u);
    auto* found = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(found, nullptr);
    ASSERT_FALSE(found->GetChildren().empty());
    {
        // A copy works on one of the drive's pages: the drive falls silent, a rescan is asked.
        const TzObjectInUse copy(found->GetChildren().front());
        drive.SetSilent(-1);
        boxes.Answer(platform::MsgAnswer::kCancel);
        EXPECT_FALSE(found->Attr("Drive Address").Refresh(true));
        ASSERT_TRUE(online.IsQueuedForRemoval(found));
        boxes.Clear();
        online.Refresh();
        EXPECT_TRUE(online.IsRescanPending());
        EXPECT_FALSE(online.IsScanning());
        TzIdleController::Instance()->DoIdle();
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
        ASSERT_EQ(online.GetChildren().size(), 1u);
        EXPECT_EQ(online.GetChildren().front(), found);
    }
    // The first idle step after the operation starts the rescan, which takes the lost drive
    // away and finds the drive again.
    drive.SetSilent(0);
    TzIdleController::Instance()->DoIdle();
    EXPECT_FALSE(online.IsRescanPending());
    EXPECT_TRUE(online.IsScanning());
    RunScan();
    ASSERT_EQ(online.GetChildren().size(), 1u);
    EXPECT_FALSE(online.IsQueuedForRemoval(online.GetChildren().front()));
}

TEST_F(TzOnLineScan, IdleNotificationsInsideItsMessageBoxesStartNoStep)
{
    // The message box of a step lets the event loop run; its idle notifications must not
    // scan another node or remove a drive from inside it.
    struct Reentering : platform::MessagePresenter {
        int Present(const std::string& text, unsigned, unsigned) override
        {
            texts.push_back(text);
            TzIdleController::Instance()->DoIdle();
            return platform::MsgAnswer::kOk;
        }
        std::vector<std::string> texts;
    };
    auto presenter = std::make_shared<Reentering>();
    auto previous = platform::SetMessagePresenter(presenter);
    drive.SetValue("VER", "3.0");
    TzOnLine& online = OnLine();
    ScanOnlyVexaA(online.GetScanInfo(), 1, 2);
    online.Refresh();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(online.GetCurrentNode(), 2) << "one node per notification";
    EXPECT_EQ(presenter->texts.size(), 1u);
    platform::SetMessagePresenter(previous);
}

TEST_F(TzOnLineScan, APortThatCannotBeOpenedIsReportedOncePerSetUp)
{
    MapPort("COM3", home.Path().string() + "/no-such-device");
    TzOnLine& online = OnLine();
    online.Refresh();
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Unable to initialize serial communications. COM port unavailable"});
    EXPECT_FALSE(online.IsScanning());
    EXPECT_EQ(online.GetSerialPort(), nullptr);
    online.Refresh();
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_FALSE(online.IsScanning());
}

TEST_F(TzOnLineScan, NodeCommands)
{
    TzOnLine& online = OnLine();
    online.Init();
    drive.AddAcknowledged("ETC16");
    struct Case {
        int node;
        const char* command;
        bool query;
        int result;
        const char* reply;
        const char* message;
    } cases[] = {
        {1, "VER", true, TzOnLine::NoRemark, "2.14", ""},
        {1, "ETC16", false, TzOnLine::NoRemark, "", ""},
        {0, "VER", true, TzOnLine::NoRemark, "", ""},
        {1, "ETC16\x03SVRON", false, TzOnLine::ExchangeFailed, "",
         "The command holds a control character and was not sent."},
    };
    for (const Case& c : cases) {
        std::string message;
        std::string reply = "stale";
        const int result = c.query ? online.QueryNodeCommand(c.node, c.command, message, reply, 0)
                                   : online.SendNodeCommand(c.node, c.command, message, 0);
        EXPECT_EQ(result, c.result) << c.command;
        EXPECT_EQ(message, c.message) << c.command;
        if (c.query)
            EXPECT_EQ(reply, c.reply) << c.command;
    }
    EXPECT_TRUE(online.GetChildren().empty()) << "the node commands attach nothing";
}
