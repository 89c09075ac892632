// The on-line root: scan settings, the scan of the line one node per idle notification,
// the firmware checks, lost drives, the port set-up and the node commands.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanVerdict.h"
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

#include <string>

namespace tz_on_line_test {
namespace {

using namespace tztest;

// Only the VexaA family is scanned, over the given nodes.
void ScanOnlyVexaA(TzScanInfo& info, int from, int to)
{
    // The other families keep their node ranges and only lose their scan flag; VexaA is then set
    // whole, as scan flag, first node and last node.
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
        info.At(i).scan = 0;
    info[TzScanInfo::VexaA] = {1, from, to};
}

// A boot-mode VexaA drive for the tests: a bare object with a name.
class TestBrokenDrive : public TzObject {
public:
    // The class number is set once the base has been initialised. The firmware test reads -560
    // back to tell this drive from an ordinary one.
    void Init() override
    {
        TzObject::Init();
        SetClass(-560);
    }
};

// Puts the test's boot-mode drive in place of the one of scan type 7 for as long as the object
// lives. The makers belong to the whole process, so without the destructor putting the previous
// ones back, later tests would get this drive too.
struct BrokenMakers {
    TzScanFamily::Makers previous;
    BrokenMakers()
    {
        // Starts from the makers in use and replaces one of them, so the family's other objects
        // are still made as before.
        TzScanFamily::Makers makers = TzScanFamily::MakersOf(7);
        makers.brokenDrive = [] { return static_cast<TzObject*>(new TestBrokenDrive); };
        previous = TzScanFamily::SetMakers(7, makers);
    }
    ~BrokenMakers() { TzScanFamily::SetMakers(7, previous); }
};

TEST(TzScanInfo, DefaultsStoredValuesAndNodeLimits)
{
    ScopedConfigHome home;
    {
        platform::Settings user(platform::Settings::Scope::User);
        for (const std::string& name : user.Names("ScanInfo"))
            user.Remove("ScanInfo", name);
    }
    TzScanInfo info;
    // Three groups of defaults: Brenn and Pramo are off with nodes 1 to 10, Quen and Ostrel are on
    // with 1 to 3, and the rest are on with node 1 alone.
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
        // 0 and 4000 lie outside the nodes 1 to 255. Reading moves each to the nearest end, so
        // they come back as 1 and 255, while the file keeps what was written.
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

    // The row is turned off and runs from 9 down to 4. Each end is within the limits, so writing
    // and reading change neither and don't swap them; it is IsUsable that turns such a row down.
    info[TzScanInfo::VexaNV] = {0, 9, 4};
    info.Write();
    // A second object reads the section afresh, so the values checked come from the store and not
    // from the memory of the first.
    TzScanInfo again;
    again.Read();
    EXPECT_EQ(again[TzScanInfo::VexaNV].scan, 0);
    EXPECT_EQ(again[TzScanInfo::VexaNV].from, 9) << "a reversed range is kept as given";
    EXPECT_FALSE(again[TzScanInfo::VexaNV].IsUsable());
}

using TzOnLineScan = OnLineFixture;

// What the scan makes of a model code and a firmware version, by the program's own family
// rows: the editions' model code, the major rules, the packed version form and the admin
// option, which checks no firmware but Pramo's.
TEST(TzScanVerdict, ModelCodeAndFirmwareByTheFamilysRules)
{
    using Outcome = TzScanVerdict::Outcome;
    // The version usually holds the major number above the low byte and the minor in it: 0x20E is
    // 2 and 14, 0x1A0 is 1 and 160. Brenn has three bytes, so 0x012605 gives 1 and 38 and the 5 is
    // left out. The HBR option turns the 5 of 0x510 into 1, and Pramo's 0x9900 reads as 1 and 0.
    // The three options are, in order, the Tarsk edition, the HBR edition and the admin option.
    struct Case {
        int scanType;
        int code;
        unsigned version;
        TzScanFamily::Options options;
        Outcome outcome;
        int major;
        int minor;
    } cases[] = {
        {7, 300, 0x20E, {}, Outcome::Take, 2, 14},
        {7, 310, 0x300, {}, Outcome::TooNew, 3, 0},
        {7, 310, 0x009, {}, Outcome::TooOld, 0, 9},
        {8, 305, 0x1A0, {}, Outcome::Newer, 1, 160},
        {8, 300, 0x100, {}, Outcome::NotOurs, 0, 0},
        // Model code 301 is a VexaA drive, or a VexaT drive in the Tarsk edition.
        {7, 301, 0x200, {}, Outcome::Take, 2, 0},
        {9, 301, 0x200, {}, Outcome::NotOurs, 0, 0},
        {7, 301, 0x200, {true, false, false}, Outcome::NotOurs, 0, 0},
        {9, 301, 0x200, {true, false, false}, Outcome::Take, 2, 0},
        // Travex does not look at the major number.
        {12, 306, 0x900, {}, Outcome::Take, 9, 0},
        {12, 306, 0x9A0, {}, Outcome::Newer, 9, 160},
        // VexaND firmware is major version 1 in the HBR edition.
        {15, 515, 0x510, {false, true, false}, Outcome::Take, 1, 16},
        {15, 515, 0x510, {}, Outcome::TooNew, 5, 16},
        // Brenn: major.minor.patch.
        {4, 201, 0x012605, {}, Outcome::Take, 1, 38},
        {4, 201, 0x020000, {}, Outcome::TooNew, 2, 0},
        // Pramo takes any model code with the admin option, and still checks the minor.
        {5, 17, 0x9900, {}, Outcome::NotOurs, 0, 0},
        {5, 17, 0x9900, {false, false, true}, Outcome::Take, 1, 0},
        {5, 0, 0x0132, {false, false, true}, Outcome::Newer, 1, 50},
        // The admin option takes the other families' drives unchecked.
        {7, 300, 0x9FF, {false, false, true}, Outcome::Take, 9, 255},
    };
    for (const Case& c : cases) {
        const TzScanFamily* family = TzScanFamily::ByScanType(c.scanType);
        ASSERT_NE(family, nullptr) << c.scanType;
        // The verdict is worked out from the family's rules, the two numbers and the options
        // alone, so the whole table runs without a line or a drive.
        const TzScanVerdict verdict = TzScanVerdict::Of(*family, c.code, c.version, c.options);
        const std::string what = std::string(family->name) + " " + std::to_string(c.code) + " " + std::to_string(c.version);
        EXPECT_EQ(verdict.outcome, c.outcome) << what;
        // A drive of another family is settled by its model code, so the two zeros in those rows
        // are fillers and aren't compared.
        if (c.outcome != Outcome::NotOurs) {
            EXPECT_EQ(verdict.major, c.major) << what;
            EXPECT_EQ(verdict.minor, c.minor) << what;
        }
    }
}

TEST_F(TzOnLineScan, DefaultScanFindsTheVexaADriveAtNode1AndEndsThere)
{
    TzOnLine& online = OnLine();
    // Refresh opens the dialog and registers for idle notifications, but probes no node yet; that
    // starts with the first DoIdle.
    online.Refresh();
    ASSERT_TRUE(online.IsScanning());
    ASSERT_NE(online.GetScanningDialog(), nullptr);
    QStringList shown;
    // The connection fits only here: the dialog exists once Refresh has run, and the texts of node
    // 1 are sent in the DoIdle below.
    QObject::connect(online.GetScanningDialog(), &TzScanning::statusShown,
                     [&](const QString& text) { shown << text; });
    EXPECT_TRUE(online.IsIdleObserver());

    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(shown, (QStringList{"Scanning Node 1...", "Attaching to Node 1..."}));
    ASSERT_EQ(online.GetChildren().size(), 1u);
    auto* found = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName()->GetValue(), "Drive");
    // The reply 2.14 is kept packed as 2 * 256 + 14 = 526.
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
    // The root is set up without starting a scan, since the cases call ScanNode themselves for
    // node 1 and scan type 7.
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
    // All cases share node 1, and each call first takes away what the case before attached. So the
    // number of children is 1 or 0 and doesn't add up; the last case, where 301 isn't VexaA in the
    // Tarsk edition, clears the drive the one before it left.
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
        // The exchange of makers ends with this block, but the drive made meanwhile stays attached
        // to node 1. The call with type 3 further down is what removes it.
        BrokenMakers broken;
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(online.ScanNode(1, attached, message, 7), TzOnLine::FirmwareTooOld);
        ASSERT_NE(attached, nullptr);
        EXPECT_EQ(attached->GetClass(), -560);
        // The name starts with the node number, since firmware in this state is shown by its place
        // on the line.
        EXPECT_EQ(attached->GetName()->GetValue(), "1 - Needs Firmware Upgrade!");
        EXPECT_EQ(online.DriveAt(1), attached);
        // Turning a drive that is already in boot mode into one hands back the same object, so the
        // call can be repeated without making a second drive for the node.
        EXPECT_EQ(online.MakeBrokenDrive(attached), attached) << "already in boot mode";
    }

    // A type naming no family only removes what the node had.
    TzObject* attached = nullptr;
    // The text set here shows that a type without a family leaves the message argument alone,
    // where the family scans above set it even when there is nothing to say.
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
    // One family on one node keeps the scan short and leaves a single drive to lose.
    ScanOnlyVexaA(online.GetScanInfo(), 1, 1);
    online.Refresh();
    RunScan();
    ASSERT_EQ(online.GetChildren().size(), 1u);
    auto* found = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(found, nullptr);

    drive.SetSilent(-1);
    boxes.Answer(platform::MsgAnswer::kCancel);
    // The failed read only queues the drive. It isn't deleted in the middle of its own call, so
    // the pointer can still be used on the next line; the idle step after that removes the drive,
    // and found must not be followed from there on.
    EXPECT_FALSE(found->Attr("Drive Address").Refresh(true));
    EXPECT_TRUE(online.IsQueuedForRemoval(found));
    boxes.Clear();

    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Removing drive Drive from workspace..."});
    EXPECT_TRUE(online.GetChildren().empty());
    // The port is held only while a drive needs it, so Refresh has to open it again for the second
    // scan.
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
    // The next block takes the first page by front(), which isn't allowed on an empty list.
    ASSERT_FALSE(found->GetChildren().empty());
    {
        // A copy works on one of the drive's pages: the drive falls silent, a rescan is asked.
        const TzObjectInUse copy(found->GetChildren().front());
        drive.SetSilent(-1);
        boxes.Answer(platform::MsgAnswer::kCancel);
        EXPECT_FALSE(found->Attr("Drive Address").Refresh(true));
        ASSERT_TRUE(online.IsQueuedForRemoval(found));
        boxes.Clear();
        // The rescan is only noted, because starting it would take away the drive whose page is in
        // use. The mark is on a child, yet it holds back the whole drive.
        online.Refresh();
        EXPECT_TRUE(online.IsRescanPending());
        EXPECT_FALSE(online.IsScanning());
        // An idle step with the mark still in place does neither of the waiting jobs: no removal
        // text appears and the same object stays attached.
        TzIdleController::Instance()->DoIdle();
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
        ASSERT_EQ(online.GetChildren().size(), 1u);
        EXPECT_EQ(online.GetChildren().front(), found);
    }
    // The first idle step after the operation starts the rescan, which takes the lost drive
    // away and finds the drive again.
    drive.SetSilent(0);
    // The mark went with the end of the block. This step only turns the noted rescan into a
    // running one; RunScan does the nodes.
    TzIdleController::Instance()->DoIdle();
    EXPECT_FALSE(online.IsRescanPending());
    EXPECT_TRUE(online.IsScanning());
    RunScan();
    ASSERT_EQ(online.GetChildren().size(), 1u);
    // The question is put for the drive now in the list and not for found, since the rescan has
    // taken the old object away.
    EXPECT_FALSE(online.IsQueuedForRemoval(online.GetChildren().front()));
}

TEST_F(TzOnLineScan, IdleNotificationsInsideItsMessageBoxesStartNoStep)
{
    // The message box of a step lets the event loop run; its idle notifications must not
    // scan another node or remove a drive from inside it.
    struct Reentering : platform::MessagePresenter {
        // Stands in for a box whose event loop goes idle while it is open: the notification
        // arrives while the step that asked is still running. It then answers OK so that step can
        // finish.
        int Present(const std::string& text, unsigned, unsigned) override
        {
            texts.push_back(text);
            TzIdleController::Instance()->DoIdle();
            return platform::MsgAnswer::kOk;
        }
        std::vector<std::string> texts;
    };
    // The presenter is shared by the whole process, so the old one is kept and put back at the
    // end; the checks in between don't leave the test early.
    auto presenter = std::make_shared<Reentering>();
    auto previous = platform::SetMessagePresenter(presenter);
    // Firmware 3.0 is too new, which makes node 1 raise a box. Node 2 is in the range so that a
    // nested step would have something to scan: it would move the current node past 2 and could
    // add a second text.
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
    // The path lies in the test's own folder and nothing creates it, so opening the port fails on
    // any machine.
    MapPort("COM3", home.Path().string() + "/no-such-device");
    TzOnLine& online = OnLine();
    online.Refresh();
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Unable to initialize serial communications. COM port unavailable"});
    EXPECT_FALSE(online.IsScanning());
    EXPECT_EQ(online.GetSerialPort(), nullptr);
    // A failed set-up isn't remembered: the second Refresh tries the port again and reports it
    // once more, which makes two texts in all.
    online.Refresh();
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_FALSE(online.IsScanning());
}

TEST_F(TzOnLineScan, NodeCommands)
{
    TzOnLine& online = OnLine();
    online.Init();
    drive.AddAcknowledged("ETC16");
    // Node 0 is no drive: the call ends without a remark and the reply is empty. In the last
    // command the hex escape stops at the S, which is no hex digit, so the text holds the control
    // character 3 followed by SVRON, and the whole command is refused.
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
        // The old text shows that a query sets the reply itself, also for node 0, where it has to
        // come back empty.
        std::string reply = "stale";
        const int result = c.query ? online.QueryNodeCommand(c.node, c.command, message, reply, 0)
                                   : online.SendNodeCommand(c.node, c.command, message, 0);
        EXPECT_EQ(result, c.result) << c.command;
        EXPECT_EQ(message, c.message) << c.command;
        // Sending without a query has no reply argument, so there the old text is left as it was
        // and isn't compared.
        if (c.query) {
            EXPECT_EQ(reply, c.reply) << c.command;
        }
    }
    EXPECT_TRUE(online.GetChildren().empty()) << "the node commands attach nothing";
}

}  // namespace
}  // namespace tz_on_line_test
