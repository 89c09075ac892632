// The drive objects of the network line: their pages by family, the firmware gates of
// VexaN, the drive operations (save, EtherCAT save, reset, its deferred question, enable
// toggle, clear faults) against a simulated drive, the copy between two drives, and the
// values the drive keeps in step (first gear ratio, touch probe).

#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace vexa_network_drive_test {
namespace {

using namespace tztest;
using Commands = std::vector<std::string>;
using Page = VexaNetworkDrive::Page;

constexpr const char* kResetQuestion = "Are you sure you want to RESET the Drive?";
constexpr const char* kDeferredQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kEnabledWarning = "Can't reset drive while drive Enable active ";

// The status reply with the enable character (position 4) set or clear.
std::string Statuses(bool enabled)
{
    return enabled ? " P00100READY0" : " P00000READY0";
}

struct VexaNBOnLine : ::testing::Test {
    // Built first, because the references below are bound to parts of it in the order of
    // declaration.
    NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice> on{VexaNBComm::Instance(), "1305", 522};
    MessageRecorder& boxes = on.boxes;
    SimDriveLink& link = on.link;
    VexaNBDrive& drive = *on.drive;
};

using VexaNOnLine = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

TEST(VexaNetworkDrive, EachFamilyHasItsOwnPagesAndFirmwareAttribute)
{
    VexaAFactoryScope factory;
    struct Case {
        int classId;
        const char* firmware;
        std::vector<std::pair<Page, int>> pages;  // class ids of pages only some families have
        std::vector<Page> absent;
    } cases[] = {
        {-559, "VexaN Current Firmware Version", {{Page::Linear, -525}, {Page::FullyClosed, -498}, {Page::EcatObjects, -519}},
         {Page::Rotary, Page::Travex, Page::AnalogOut}},
        {-859, "VexaNB Current Firmware Version", {{Page::Rotary, -798}, {Page::Tuningless, -820}, {Page::EcatObjects, -819}},
         {Page::FullyClosed, Page::Travex, Page::AnalogOut}},
        {-1500, "VexaNV Current Firmware Version", {{Page::FullyClosed, -1465}, {Page::OperationMode, -1452}},
         {Page::Rotary, Page::Travex}},
        {-1259, "VexaND Current Firmware Version",
         {{Page::Travex, -1228}, {Page::AnalogOut, -1246}, {Page::FullyClosed, -1198}},
         {Page::Rotary}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(c.classId));
        auto* drive = dynamic_cast<VexaNetworkDrive*>(made.get());
        ASSERT_NE(drive, nullptr) << c.classId;
        drive->Init();
        EXPECT_EQ(drive->GetClass(), c.classId);
        EXPECT_NE(drive->Find(c.firmware), nullptr) << c.firmware;
        for (const auto& [kind, classId] : c.pages) {
            ASSERT_NE(drive->GetPage(kind), nullptr) << c.classId;
            EXPECT_EQ(drive->GetPage(kind)->GetClass(), classId);
            // A page must be found both by its kind and by its class id, and as the same object
            // with the drive as parent.
            EXPECT_EQ(drive->GetChild(classId), drive->GetPage(kind));
            EXPECT_EQ(drive->GetPage(kind)->GetParent(), drive);
        }
        for (Page kind : c.absent)
            EXPECT_EQ(drive->GetPage(kind), nullptr) << c.classId;
        // The index table is a placeholder child: class 0, nothing listed, not offered.
        TzObject* index = drive->GetPage(Page::Index);
        EXPECT_EQ(index->GetClass(), 0);
        EXPECT_EQ(index->GetParent(), drive);
        EXPECT_TRUE(index->GetProperties().empty());
        // The placeholder's class is 0, yet a search for 0 finds nothing: it is tied to the drive
        // by its parent link only.
        EXPECT_EQ(drive->GetChild(0), nullptr);
        std::ostringstream exported;
        index->Export(exported);
        EXPECT_EQ(exported.str(), "BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\n");
    }
    // None of the other families is a VexaN drive.
    std::unique_ptr<TzObject> vexaNB(factory.factory.CreateObject(-859));
    // The VexaNB drive shares the base class but must not pass a cast to VexaNDrive, whose
    // firmware gates below do not hold for it.
    EXPECT_EQ(dynamic_cast<VexaNDrive*>(vexaNB.get()), nullptr);
}

TEST(VexaNetworkDrive, VexaNBuildsWhatItsFirmwareHas)
{
    VexaAFactoryScope factory;
    struct Case {
        // 513 and 514 are the two sides of one switch: the digit attributes end exactly where the
        // bit choices begin, so no version tested has both or neither.
        std::uint32_t version;
        bool digits;   // touch probe digits up to 513
        bool bits;     // bit choices from 514
        bool gear;     // first gear ratio from 517
        int statuses;  // the id "Statuses" is read with
    } cases[] = {
        {511, true, false, false, 0x10000},
        {513, true, false, false, 0xB0000},
        {514, false, true, false, 0xB0000},
        {517, false, true, true, 0xB0000},
    };
    for (const Case& c : cases) {
        VexaNDrive drive;
        drive.SetVersion(c.version);
        drive.Init();
        // Set before Init for whatever is chosen while the drive is built, and again after it so
        // that the support checks below surely run with this version.
        drive.SetVersion(c.version);
        for (TzAttribute* attribute : drive.GetProperties())
            attribute->CheckSupported();
        for (TzAttribute* attribute : drive.GetStatus())
            attribute->CheckSupported();
        for (const char* name : {"Touch Probe Edge", "Enable Touch Probe"}) {
            drive.Attr(name).CheckSupported();
            EXPECT_EQ(drive.Attr(name).IsSupported(), c.digits) << name << " " << c.version;
        }
        drive.Attr("Touch Probe 1 Enable").CheckSupported();
        EXPECT_EQ(drive.Attr("Touch Probe 1 Enable").IsSupported(), c.bits) << c.version;
        EXPECT_EQ(drive.Attr("1st Gear Ratio, Master Counts").IsSupported(), c.gear) << c.version;
        // The id carries its class in the upper 16 bits: 0x10000 is class 1, 0xB0000 class 11,
        // both with number 0. 511 still uses class 1 and 513 already class 11.
        EXPECT_EQ(drive.Attr("Statuses").GetAttribute(), c.statuses) << c.version;
    }
    // The other families are built as supported by any firmware.
    VexaNBDrive vexaNB;
    // Far below the 517 at which VexaN gains this attribute, to show that VexaNB has no such gate.
    vexaNB.SetVersion(256);
    vexaNB.Init();
    vexaNB.SetVersion(256);
    vexaNB.Attr("1st Gear Ratio, Master Counts").CheckSupported();
    EXPECT_TRUE(vexaNB.Attr("1st Gear Ratio, Master Counts").IsSupported());
}

TEST_F(VexaNBOnLine, TheFirmwareVersionIsTheDrivesOwnWithoutAFrame)
{
    auto& firmware = static_cast<TzUlongAttribute&>(drive.Attr("VexaNB Current Firmware Version"));
    // The refresh succeeds from the version the drive was given, 522, and not by asking the drive,
    // so the command list stays empty.
    ASSERT_TRUE(firmware.Refresh(true));
    EXPECT_EQ(firmware.GetInternalValue(), 522u);
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_EQ(drive.GetName()->GetAsString(), "Axis 1");
    EXPECT_EQ(on.device.GetDrive(), &drive);
}

TEST_F(VexaNBOnLine, SaveWritesSavePowerupUntilDoneThenWaits)
{
    drive.SaveParameters();
    // Parameter 7 is read, written with 1 as a wait command, and polled by a bare STR until done:
    // STR0071 is STR, 007 and 1.
    EXPECT_EQ(link.Commands(), (Commands{"SET007", "STR0071", "STR"}));
    EXPECT_EQ(on.waits, std::vector<int>{100});

    // Off line nothing is sent.
    link.Clear();
    // Off line both saves have to return before the line is touched, as there may be no drive to
    // answer.
    on.device.SetOffLine(true);
    drive.SaveParameters();
    drive.SaveEcatObjects();
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(VexaNBOnLine, ResetChecksAsksSavesAndResets)
{
    // The checks come in a fixed order: off line, then enabled, then the question. Each one that
    // fails ends the reset with its box, and only Yes leads to a save. A pending EtherCAT save
    // takes the place of the parameter save, so in the last row PDW00101003TT&SAVE stands where
    // SET007, STR0071 and STR were.
    struct Case {
        bool offLine;
        bool enabled;
        int answer;
        bool ecatPending;
        std::vector<std::string> boxes;
        std::vector<std::string> sent;  // after the enable state is read: the save, the reset, the
                                        // wait for the drive, its status and motor read again (the
                                        // unchanged model read again leaves the linear page's 611,
                                        // the stored BiSS angle, alone)
    } cases[] = {
        {true, false, 0, false, {"The Drive is Offline."}, {}},
        {false, true, 0, false, {kEnabledWarning}, {}},
        {false, false, platform::MsgAnswer::kNo, true, {kResetQuestion}, {}},
        {false, false, platform::MsgAnswer::kYes, false, {kResetQuestion},
         {"SET007", "STR0071", "STR", "ETC16", "LIV", "STE", "SET950", "SET901", "SET905", "SET918", "SET913"}},
        {false, false, platform::MsgAnswer::kYes, true, {kResetQuestion},
         {"PDW00101003TT&SAVE", "ETC16", "LIV", "STE", "SET950", "SET901", "SET905", "SET918", "SET913"}},
    };
    for (const Case& c : cases) {
        on.device.SetOffLine(c.offLine);
        link.drive.SetValue("STE", Statuses(c.enabled));
        drive.SetEcatSavePending(c.ecatPending);
        link.Clear();
        boxes.Clear();
        // An answer of 0 marks a row in which no question may come.
        if (c.answer)
            boxes.Answer(c.answer);
        drive.ResetDrive(true);
        EXPECT_EQ(boxes.Texts(), c.boxes);
        Commands sent = link.Commands();
        if (!c.offLine) {
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.front(), "STE") << "the enable state is read first";
            // Taken off here so that the table lists only what follows the check common to all
            // rows on line.
            sent.erase(sent.begin());
        }
        EXPECT_EQ(sent, c.sent) << c.boxes.front();
        if (c.answer == platform::MsgAnswer::kYes) {
            EXPECT_FALSE(drive.IsEcatSavePending());
        }
    }
    // Each save waits 100 ms, each reset 3000 ms before the drive is asked whether it answers.
    EXPECT_EQ(on.waits, (std::vector<int>{100, 3000, 100, 3000}));
}

TEST(VexaNetworkDriveReset, VexaNSavesItsEtherCatObjectsOnlyFromFirmware517)
{
    // 516 and 517 are the two sides of the gate. Each round builds its own drive on line, so
    // nothing pending carries over.
    for (std::uint32_t version : {516u, 517u}) {
        VexaNOnLine on(VexaNComm::Instance(), "305", version);
        on.drive->SetEcatSavePending(true);
        on.boxes.Answer(platform::MsgAnswer::kYes);
        on.drive->ResetDrive(true);
        const Commands sent = on.link.Commands();
        const bool ecat = std::find(sent.begin(), sent.end(), "PDW00101003TT&SAVE") != sent.end();
        const bool parameters = std::find(sent.begin(), sent.end(), "STR0071") != sent.end();
        EXPECT_EQ(ecat, version >= 517) << version;
        // Below 517 the parameters are saved, so that the reset loses nothing written.
        EXPECT_EQ(parameters, version < 517) << version;
        // The flag is dropped below 517 too, where no EtherCAT save went out; otherwise it would
        // stay pending on firmware for which that save is not sent.
        EXPECT_FALSE(on.drive->IsEcatSavePending());
        on.link.Clear();
        on.drive->SaveEcatObjects();
        // The direct call is gated as well: one command at 517, none at 516.
        EXPECT_EQ(on.link.Commands().size(), version >= 517 ? 1u : 0u);
    }
}

TEST_F(VexaNBOnLine, ResetNeedingChangesGiveOneQuestionAtTheNextIdleMoment)
{
    drive.ScheduleResetPrompt();
    // A second request before the idle moment must fold into the first rather than queue another
    // question.
    drive.ScheduleResetPrompt();
    EXPECT_TRUE(drive.IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty()) << "never asked at once";
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    // The second idle pass shows that the question was used up by the first; the single prepared
    // answer matches that.
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kDeferredQuestion});
    EXPECT_FALSE(drive.IsResetPromptPending());

    // Nothing is scheduled for a drive off line; an enabled drive is only warned.
    on.device.SetOffLine(true);
    drive.ScheduleResetPrompt();
    EXPECT_FALSE(drive.IsResetPromptPending());
    on.device.SetOffLine(false);
    boxes.Clear();
    link.drive.SetValue("STE", Statuses(true));
    // Asks without waiting for idle, and goes by the enable state the drive reports: an enabled
    // drive cannot be reset, so the warning replaces the question.
    drive.PromptResetNow();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kEnabledWarning});
}

TEST_F(VexaNBOnLine, ToggleEnableAndClearFaultsSendTheDrivesCommands)
{
    link.drive.SetValue("STE", Statuses(true));
    on.device.ToggleEnable();
    // The state is read before the toggle and the opposite command sent, so the choice rests on
    // the drive's present state and not on a stored one.
    EXPECT_EQ(link.Commands(), (Commands{"STE", "SVROF"}));
    link.Clear();
    link.drive.SetValue("STE", Statuses(false));
    on.device.ToggleEnable();
    EXPECT_EQ(link.Commands(), (Commands{"STE", "SVRON"}));
    link.Clear();
    on.device.ClearFaults();
    EXPECT_EQ(link.Commands(), (Commands{"RST"}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(VexaNBOnLine, TheScopeRescalesItsPeriodWithoutADefaultText)
{
    auto* scope = drive.GetScopePage();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetSamplePeriod().GetScale(), 16.0);
    EXPECT_DOUBLE_EQ(scope->GetSamplePeriod().GetIncrement(), 0.062);
    // The default text stays the family's own from Init (the analog page's update would
    // make it 8 intervals, "0.496").
    EXPECT_EQ(scope->GetSamplePeriod().GetDefaultValue(), "0.625");

    // In the WEXO edition the VexaNB page leaves the period as it is when it attaches.
    link.drive.SetValue("MDM78", "0");
    // The flag is static and would reach other tests, so it is set for the attach alone and put
    // back at once. The scale staying 16 proves that the attach did not use the new MDM78, which
    // would have given 8.
    VexaAScope::SetFixedSamplePeriod(true);
    scope->Attach(&on.device, 1, 522);
    VexaAScope::SetFixedSamplePeriod(false);
    EXPECT_EQ(scope->GetSamplePeriod().GetScale(), 16.0);
    scope->UpdateSampleTimeBase();
    EXPECT_EQ(scope->GetSamplePeriod().GetScale(), 8.0) << "0 counts as 125";
}

TEST_F(VexaNBOnLine, ALinearBissMotorIsToldToSearchItsAngle)
{
    auto* motor = dynamic_cast<TzMotorPage*>(drive.GetMotor());
    ASSERT_NE(motor, nullptr);
    // The flag is cleared even when there is nothing to say, so this warning does not come up
    // later if the motor is changed to a linear one.
    motor->SetBissWarningPending(true);
    motor->WarnBissAngleSearchIfPending();  // a rotary motor: nothing to say
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(motor->IsBissWarningPending());

    // The warning writes 0 to parameter 611; the simulated drive is told here to acknowledge that
    // command.
    link.drive.AddAcknowledged("CHP6110");
    ASSERT_TRUE(motor->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    ASSERT_TRUE(motor->Attr("Encoder type").SetAsString("BiSS(Renishaw Linear Scale)", TzValueOrigin::Given));
    // Setting the motor and encoder types may itself send and wait, so both records are emptied
    // first.
    link.Clear();
    on.waits.clear();
    motor->WarnBissAngleSearch();
    EXPECT_EQ(on.waits, std::vector<int>{100});
    EXPECT_EQ(link.Commands().back(), "CHP6110");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"You must do 'BiSS Commutation Angle Search' operation !!!"});
}

TEST(VexaNetworkDrive, TheFirstGearRatioFollowsItsCounts)
{
    MessageRecorder boxes;
    // No device is attached: the ratio and its counts are kept in step in the model alone, as
    // drive.Init() sets them up.
    VexaNBDrive drive;
    drive.Init();
    auto& master = static_cast<TzUlongAttribute&>(drive.Attr("1st Gear Ratio, Master Counts"));
    auto& follower = static_cast<TzUlongAttribute&>(drive.Attr("1st Gear Ratio, Follower Counts"));
    TzAttribute& ratio = drive.Attr("1st Gear Ratio");

    ratio.SetAsString("2.9:1", TzValueOrigin::Given);
    EXPECT_EQ(master.GetInternalValue(), 2u);
    EXPECT_EQ(follower.GetInternalValue(), 1u);
    EXPECT_EQ(ratio.GetAsString(), "2:1");

    // A blank before the colon makes the format wrong. The counts must keep the 2 and 1 of the
    // accepted entry, so that no part of the bad text gets through.
    ratio.SetAsString("3 :4", TzValueOrigin::Given);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid Ratio Format"});
    EXPECT_EQ(master.GetInternalValue(), 2u);
    EXPECT_EQ(follower.GetInternalValue(), 1u);

    // A count set directly, without going through SetAsString, must rewrite the text too: 2:1
    // becomes 2:5.
    follower.SetInternalValue(5);
    EXPECT_EQ(ratio.GetAsString(), "2:5");
}

TEST(VexaNetworkDrive, TouchProbeBitsFollowTheFunctionAndBack)
{
    VexaNVDrive drive;
    drive.Init();
    // The text is hexadecimal: 1003 has bits 0, 1 and 12 set, which show as the three choices at
    // 1, while bit 8, the source of probe 1, is clear. Setting that source adds 0x100 and gives
    // 1103, with the other bits kept.
    ASSERT_TRUE(drive.Attr("Touch Probe Function").SetAsString("1003", TzValueOrigin::Given));
    EXPECT_EQ(static_cast<TzIndexSelection&>(drive.Attr("Touch Probe 1 Enable")).GetValue(), 1);
    EXPECT_EQ(static_cast<TzIndexSelection&>(drive.Attr("Touch Probe 2 Enable")).GetValue(), 1);
    EXPECT_EQ(static_cast<TzIndexSelection&>(drive.Attr("Sampling at Positive Edge of Touch Probe 1")).GetValue(), 1);
    EXPECT_EQ(static_cast<TzIndexSelection&>(drive.Attr("Touch probe 1 Source")).GetValue(), 0);
    static_cast<TzIndexSelection&>(drive.Attr("Touch probe 1 Source")).SetValue(1, TzValueOrigin::Given);
    EXPECT_EQ(drive.Attr("Touch Probe Function").GetAsString(), "1103");
}

TEST(VexaNetworkDrive, DefaultsFollowTheMotorType)
{
    VexaNBDrive drive;
    drive.Init();
    TzAttribute& jog = drive.Attr("Jog Velocity Command");
    ASSERT_NE(jog.GetDefaultObject(), nullptr);
    EXPECT_EQ(jog.GetDefaultObject()->GetDefault(), "50");
    // The default object is asked again after the change, because the default depends on the motor
    // type: 50 for the rotary motor, 0.050 for the linear one.
    ASSERT_TRUE(drive.GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(jog.GetDefaultObject()->GetDefault(), "0.050");
}

}  // namespace
}  // namespace vexa_network_drive_test
