// The scan of the legacy lines: scan type 1 finds a Fenn drive over the Kest protocol
// (at node 0 too), scan type 2 the Galt drive root over DF1 with PCCC; the firmware check
// of the Fenn drive and a silent line.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/DF1Master.h"
#include "drives/models/FennStorage.h"
#include "drives/models/GaltBrokenDrive.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzBrokenDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzRatchet.h"
#include "drives/motor/TzMotorGalt.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIdleController.h"
#include "platform/Settings.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace legacy_scan_test {
namespace {

using namespace tztest;

// The program's on-line root over a simulated line ("COM3" mapped to its pseudo-terminal).
template <SimFraming Framing>
struct LegacyScan : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the configuration home is in place
    // before the constructor writes a user setting, and it outlasts the application.
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDrive sim{Framing};
    // Declared after the simulated line, so the application is destroyed first and the
    // pseudo-terminal it talks over is still there while it goes.
    TzMorvaneApp app;

    LegacyScan()
    {
        // The mapping is stored and synced before the port is named, so that whoever resolves
        // "COM3" afterwards finds the simulator's path.
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, "COM3", sim.Path());
        user.Sync();
        app.SetPortName("COM3");
        app.SetResponseTimeout(150);
    }
    // This body runs while the members still exist, so the on-line root can shut down with its
    // application and line intact. The two singletons outlive a fixture, so they are destroyed
    // here and the next test in the process does not inherit them.
    ~LegacyScan() override
    {
        if (app.HasOnLine())
            app.GetOnLine().Shutdown();
        TzIdleController::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
    }
    TzOnLine& OnLine() { return app.GetOnLine(); }
};

// Node 0 with a version and product type that the scan accepts. A test changes single values
// afterwards with SetValue, and the next scan reads the new ones.
struct FennScan : LegacyScan<SimFraming::Kest> {
    SimKestDrive drive{0};
    FennScan()
    {
        sim.SetResponder(drive.Responder());
        drive.SetValue("0020", "0133");      // 1.51
        drive.SetValue("1790", "01");        // .1
        drive.SetValue("0000", "00000001");  // product type: indexing
    }
};

// A request begins with the class, the service and the instance, one byte each. A reply begins
// with a status byte, zero for success, followed by the data.
struct GaltScan : LegacyScan<SimFraming::Df1> {
    // Every object request succeeds: one-byte results for the instance services, four
    // zero bytes for an attribute.
    SimGaltDrive drive{1, [](const std::string& request) -> std::string {
                           // The cast matters where char is signed: a service byte of 0x80 would
                           // otherwise read as -128 and match no positive constant.
                           switch (static_cast<unsigned char>(request[1])) {
                           // Status and a one-byte result, so two bytes; an attribute read below
                           // gets status and four bytes, so five.
                           case 1: case 5: case 6: case 8: return std::string(2, '\0');
                           case 3: return std::string(5, '\0');
                           default: return std::string(1, '\0');
                           }
                       }};
    GaltScan() { sim.SetResponder(drive.Responder()); }
    // The on-line root's scan of a station, with DF1 time-outs short enough for a test.
    int ScanStation(int station, TzObject*& attached, std::string& message)
    {
        TzOnLine& online = OnLine();
        online.Init();
        // Set between Init and the scan, so that the scan's first message already runs with them.
        DF1Master::Timeouts timeouts;
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        DF1Master::Instance()->SetTimeouts(timeouts);
        return online.ScanNode(station, attached, message, TzOnLine::kGaltScanType);
    }
};

TEST_F(FennScan, TypeOneAttachesTheFennDriveByItsProductType)
{
    TzOnLine& online = OnLine();
    online.Init();
    TzObject* attached = nullptr;
    std::string message;
    ASSERT_EQ(online.ScanNode(0, attached, message, TzOnLine::kFennScanType), TzOnLine::NoRemark) << message;
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetClass(), TzDrive::kIndexingClassId);
    // The two version values joined: 0x0133 from "0020" moves up one byte and 0x01 from "1790"
    // fills the low one, giving 0x13301.
    EXPECT_EQ(attached->GetVersion(), 0x13301u);
    EXPECT_EQ(online.DriveAt(0), attached);
    auto* storage = dynamic_cast<FennStorage*>(attached->GetDevice()->GetStorage());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetNode(), 0);

    // The same node now reports another product type, so the rescan has to build a different
    // class. The storage pointer above belongs to the replaced drive and is not used from here on.
    drive.SetValue("0000", "00000002");  // without indexing
    ASSERT_EQ(online.ScanNode(0, attached, message, TzOnLine::kFennScanType), TzOnLine::NoRemark);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetClass(), TzDrive::kClassId);
    EXPECT_EQ(online.GetChildren().size(), 1u) << "the rescan replaced the drive";

    // Its boot-mode counterpart takes its place, over the Kest line at the same node.
    TzObject* broken = online.MakeBrokenDrive(attached);
    ASSERT_NE(dynamic_cast<TzBrokenDrive*>(broken), nullptr);
    EXPECT_EQ(broken->GetClass(), TzBrokenDrive::kClassId);
    EXPECT_EQ(dynamic_cast<FennStorage*>(broken->GetDevice()->GetStorage())->GetNode(), 0);
    // Comparing the whole list shows both that the boot-mode drive was added and that the drive it
    // stands for has left the tree.
    EXPECT_EQ(online.GetChildren(), (std::vector<TzObject*>{broken}));
}

TEST_F(FennScan, FirmwareThatCannotBeReadAttachesTheBootModeDriveAndTooNewNothing)
{
    TzOnLine& online = OnLine();
    online.Init();
    // One row for each scan outcome. A zero class stands for a null object and also sets the
    // expected number of children, 1 or 0.
    struct Case {
        const char* version;
        int result;
        const char* message;
        int attachedClass;  // 0: none
    } cases[] = {
        {"", TzOnLine::FirmwareTooOld, "Firmware on node 0 is too old. The firmware must be upgraded.",
         TzBrokenDrive::kClassId},
        {"0201", TzOnLine::FirmwareTooNew,
         "Firmware on node 0 is too new for this version of Tavrin.\nYou must install a current version of Tavrin to "
         "access this drive.",
         0},
    };
    // Both rows run on the same root, so the second starts with the boot-mode drive of the first
    // still attached.
    for (const Case& c : cases) {
        drive.SetValue("0020", c.version);  // an empty value has the wrong length
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(online.ScanNode(0, attached, message, TzOnLine::kFennScanType), c.result) << c.version;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(attached ? attached->GetClass() : 0, c.attachedClass);
        // For "0201" the count must fall from 1 to 0: a scan that attaches nothing still removes
        // what the node held before.
        EXPECT_EQ(online.GetChildren().size(), c.attachedClass ? 1u : 0u);
        if (attached) {
            EXPECT_EQ(online.MakeBrokenDrive(attached), attached) << "already in boot mode";
        }
    }

    drive.SetSilent(-1);
    TzObject* attached = nullptr;
    // Filled beforehand, because an empty string could not tell a message left alone from one that
    // was cleared.
    std::string message = "untouched";
    // NoRemark alone does not mean that a drive was found. A silent node returns it too, so a
    // caller has to test the attached pointer.
    EXPECT_EQ(online.ScanNode(0, attached, message, TzOnLine::kFennScanType), TzOnLine::NoRemark);
    EXPECT_EQ(attached, nullptr);
    EXPECT_EQ(message, "untouched");
    // The scan reports through its result and message arguments; none of the three outcomes above
    // opens a message box.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(GaltScan, TypeTwoAttachesTheGaltRootAtItsStation)
{
    TzOnLine& online = OnLine();
    TzObject* attached = nullptr;
    std::string message;
    ASSERT_EQ(ScanStation(1, attached, message), TzOnLine::NoRemark) << message;
    ASSERT_NE(attached, nullptr);
    EXPECT_NE(dynamic_cast<TzLumeq*>(attached), nullptr);
    EXPECT_EQ(attached->GetClass(), TzOnLine::kGaltDriveClass);
    auto* storage = dynamic_cast<LumeqStorage*>(attached->GetDevice()->GetStorage());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetNode(), 1);
    EXPECT_FALSE(drive.Requests().empty()) << "the root read the drive";
    EXPECT_TRUE(boxes.Texts().empty());

    TzObject* broken = online.MakeBrokenDrive(attached);
    ASSERT_NE(dynamic_cast<GaltBrokenDrive*>(broken), nullptr);
    EXPECT_EQ(broken->GetClass(), GaltBrokenDrive::kBrokenClassId);
    EXPECT_EQ(dynamic_cast<LumeqStorage*>(broken->GetDevice()->GetStorage())->GetNode(), 1);

    // Another station answers nothing.
    EXPECT_EQ(online.ScanNode(2, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark);
    // The pointer still held station 1's object before this call, so null shows that the scan
    // resets it when nobody answers.
    EXPECT_EQ(attached, nullptr);
}

// A connected Galt drive's encoder pages on the DF1 line: "Auto Motor Iden" switched on
// runs the motor's identify service (a refusal says so), switched off its end service; the
// gear's ratchet is instance 1 of class 19.
TEST_F(GaltScan, TheMotorIdentifiesThroughItsServicesAndTheRatchetIsInstanceOne)
{
    // Replaces the fixture's handler before the scan, so the root is built from these answers.
    drive.SetHandler([](const std::string& request) -> std::string {
        const auto service = static_cast<unsigned char>(request[1]);
        // The one refusal: a nonzero status byte with no data. Service 0x81 of the same class
        // falls to the default and succeeds.
        if (static_cast<unsigned char>(request[0]) == 13 && service == 0x80)
            return std::string(1, '\x05'); // the encoder could not be read
        switch (service) {
        case 1: case 5: case 6: case 8: return std::string(2, '\0');
        case 3: return std::string(1, '\0') + std::string(4, '\x0A'); // every value, the versions too, 0x0A0A0A0A
        default: return std::string(1, '\0');
        }
    });
    TzObject* attached = nullptr;
    std::string message;
    ASSERT_EQ(ScanStation(1, attached, message), TzOnLine::NoRemark) << message;
    auto* root = dynamic_cast<TzLumeq*>(attached);
    ASSERT_NE(root, nullptr);
    TzAttribute* iden = root->GetMotor()->Find("Auto Motor Iden");
    ASSERT_TRUE(iden && iden->IsSupported());
    // Counts the matching requests since the last ClearRequests, so each step below clears the
    // list before it acts.
    const auto sent = [&](int classId, int service) {
        int count = 0;
        for (const std::string& request : drive.Requests())
            count += static_cast<unsigned char>(request[0]) == classId &&
                     static_cast<unsigned char>(request[1]) == service;
        return count;
    };

    // Puts the attribute in a known state first, so that "Enabled" is a real change. The boxes and
    // requests this causes are then dropped from the counts.
    iden->SetAsString("Disabled", TzValueOrigin::Given);
    boxes.Clear();
    drive.ClearRequests();
    iden->SetAsString("Enabled", TzValueOrigin::Given);
    EXPECT_GE(sent(13, 0x80), 1) << "the storage may try a refused request again";
    // Exactly one box, even if the refused request was sent more than once.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{TzMotorGalt::kIdentifyFailed});
    drive.ClearRequests();
    iden->SetAsString("Disabled", TzValueOrigin::Given);
    EXPECT_EQ(sent(13, 0x81), 1);

    TzRatchet* ratchet = root->GetMotion()->GetGear()->GetRatchet();
    EXPECT_EQ(ratchet->GetInstance(), 1);
    drive.ClearRequests();
    ASSERT_TRUE(ratchet->Find("Negate Positive Input")->SetAsString("Yes", TzValueOrigin::Given));
    bool written = false;
    // The write may bring other requests with it, so the list is searched for one to class 19,
    // instance 1, with 130 as its fourth byte. The size test comes before that byte is read, as
    // shorter requests do not have it.
    for (const std::string& request : drive.Requests())
        written |= static_cast<unsigned char>(request[0]) == 19 && static_cast<unsigned char>(request[2]) == 1 &&
                   request.size() > 3 && static_cast<unsigned char>(request[3]) == 130;
    EXPECT_TRUE(written) << ::testing::PrintToString(drive.Requests());
}

}  // namespace
}  // namespace legacy_scan_test
