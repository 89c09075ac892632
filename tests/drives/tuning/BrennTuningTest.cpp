// The Brenn tuning page (the gain tuning engine over the Brenn record) and its tree node:
// the real-time gain optimization with its masked composite and enable groups, the
// firmware meanings of parameters 119 and 123, the gain set copies, the copies from Brenn
// and Pramo drives, and the autotuning question; off line in a ".tdb" file and on a
// simulated Brenn drive.

#include "comm/BrennComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/PramoTuning.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzCommandTarget.h"
#include "app/shell/TzMorvaneApp.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/BrennOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/OffLineFile.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brenn_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";
constexpr const char* kRealTime = "Real Time Gain Optimization";
constexpr const char* kFirmware = "Brenn Current Firmware Version";

struct BrennTuningTest : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    BrennTuningTest() { brenn::SetMotorModels({{0x30101, "Orm-A100"}}); }
    ~BrennTuningTest() override
    {
        brenn::SetMotorModels({});
        TzIdleController::DestroyInstance();
    }
    std::unique_ptr<BrennDrive> Make(std::uint32_t firmware = 0)
    {
        std::unique_ptr<BrennDrive> drive{factory.Make<BrennDrive>()};
        if (firmware)
            drive->Attr(kFirmware).SetInternalAsString(std::to_string(firmware));
        return drive;
    }
    static BrennTuning& Page(BrennDrive& drive) { return PageOf<BrennTuning>(drive); }
};

TzAttribute& At(TzGainTuning& page, const char* name, int id) { return *page.Find(tuning::Ref{name, id}); }

bool Enabled(TzNodeMgr& node, unsigned command, bool* checked = nullptr)
{
    TzCmdUI ui;
    EXPECT_TRUE(node.OnCmdMsg(command, &ui)) << command;
    if (checked)
        *checked = ui.checked;
    return ui.enabled;
}

TEST_F(BrennTuningTest, TheOnlineTuningTextGivesTheMaskedChoiceAndTheEnableGroups)
{
    auto drive = Make();
    BrennTuning& page = Page(*drive);
    EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0701");
    EXPECT_EQ(page.Attr(kRealTime).GetAsString(), "Disable");
    EXPECT_EQ(page.GetProperties().size(), 53u); // "Name" and 52
    EXPECT_EQ(page.GetProperties()[7]->GetName(), "Auxiliary Function Selection 1") << "the drive's composite";

    TzAttribute& inertia = drive->GetMotor()->GetInertiaRatio();
    EXPECT_EQ(inertia.GetAsString(), "1.00");
    struct Case {
        const char* online;
        const char* masked;
        const char* choice;
        bool a, b, c;
    };
    const Case cases[] = {
        {"1700", "1000", "Inertia Estimation + Notch Filter", false, false, true},
        {"0710", "0010", "Inertia Free + Notch Filter", false, true, true},
        {"2701", "2000", "Inertia Estimation + Resonance Suppression", false, false, false},
        {"0701", "0000", "Disable", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.online);
        ASSERT_TRUE(page.Attr(kOnlineTuning).SetAsString(c.online, TzValueOrigin::Given));
        EXPECT_EQ(page.Attr(kMask).GetAsString(), c.masked);
        EXPECT_EQ(page.Attr(kRealTime).GetAsString(), c.choice);
        EXPECT_EQ(inertia.GetEnabled(), c.a) << "the Motor page's row goes with group A";
        for (TzAttribute* a : {&page.Attr("System Gain"), &At(page, "P", 102), &At(page, "Kp", 106),
                               &page.Attr("2nd Damping Ratio"), &page.Attr("On-Line Resonant Frequency Suppression Gain")})
            EXPECT_EQ(a->GetEnabled(), c.a) << a->GetName();
        EXPECT_EQ(At(page, "Low Pass Filter Bandwidth", 107).GetEnabled(), c.b);
        EXPECT_EQ(At(page, "Low Pass Filter Bandwidth", 108).GetEnabled(), c.a);
        EXPECT_EQ(page.Attr("2nd Resonant Frequency Suppression Filter Depth").GetEnabled(), c.c);
        EXPECT_TRUE(At(page, "P", 128).GetEnabled()) << "the gain sets stay free";
    }
    ASSERT_TRUE(page.Attr(kOnlineTuning).SetAsString("1700", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Off-Line Tuning Mode").GetAsString(), "Inertia Moment Estimation");
    // A pair the table does not name leaves the states as they were.
    ASSERT_TRUE(page.Attr(kOnlineTuning).SetAsString("3703", TzValueOrigin::Given));
    EXPECT_FALSE(page.Attr("System Gain").GetEnabled());
}

TEST_F(BrennTuningTest, TheThresholdIsShownOnANewPageAndFollowsTheModeOnceItChanges)
{
    auto drive = Make();
    EXPECT_EQ(Page(*drive).Attr("Integrator Mode").GetAsString(), "Always On");
    EXPECT_FALSE(Page(*drive).Attr("I Gain Disable Threshold").IsHidden()) << "shown at creation";

    // Saved and opened again: the mode read is the one the page had, which changes nothing.
    OffLineFile file;
    file.Add(drive.release());
    auto* stored = dynamic_cast<BrennDrive*>(file.SaveAndReopen().GetChildren().front());
    ASSERT_NE(stored, nullptr);
    BrennTuning& page = Page(*stored);
    TzAttribute& mode = page.Attr("Integrator Mode");
    auto& threshold = dynamic_cast<TzValAttribute&>(page.Attr("I Gain Disable Threshold"));
    EXPECT_EQ(mode.GetAsString(), "Always On");
    EXPECT_FALSE(threshold.IsHidden());
    EXPECT_EQ(threshold.GetAsString(), "100");

    struct Case {
        const char* mode;
        bool hidden;
        const char* units; // null: the drive's velocity units
    };
    const Case cases[] = {
        {"High Current Disable", false, "% motor rated current"},
        {"Always On", true, nullptr},
        {"Velocity Command Disable", false, nullptr},
        {"Automatic Disable", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(mode.SetAsString(c.mode, TzValueOrigin::Given));
        EXPECT_EQ(threshold.IsHidden(), c.hidden);
        if (c.hidden)
            EXPECT_EQ(threshold.GetScaleObject(), nullptr);
        else if (c.units)
            EXPECT_EQ(threshold.GetUnits(), c.units);
        else
            EXPECT_EQ(threshold.GetUnits(), page.Attr("Command Velocity").GetUnits());
    }
}

TEST_F(BrennTuningTest, AFirmwareBelow0x11E00KeepsParameter123AsItsConfigurationInTheFile)
{
    TempDir dir;
    const std::string tmp = dir.File("tmp");
    const std::string file = dir.File("brenn.tdb");
    {
        DBStorage db(tmp);
        db.OpenDB();
        TestDevice device(&db, true);
        auto drive = Make();
        drive->Create(&device);
        drive->Attr(kFirmware).SetInternalAsString("72960"); // 0x11D00
        BrennTuning& page = Page(*drive);
        page.ApplyGates(tuning::GateForm::Apply); // as an attach of the stored firmware does
        ASSERT_TRUE(page.Attr("Velocity Regulator Configuration").SetAsString("0001", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("P").SetAsString("75", TzValueOrigin::Given));
        db.SaveDBAs(file);
        drive->Detach();
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    TestDevice device(&db, true);
    auto drive = Make();
    drive->Attach(&device, 1, 0);
    ASSERT_EQ(drive->FirmwareVersion(), 0x11D00u);
    BrennTuning& page = Page(*drive);
    page.Refresh();
    EXPECT_EQ(page.Attr("Velocity Regulator Configuration").GetAsString(), "0001") << "its text, not the filter's number";
    EXPECT_EQ(page.Attr("Velocity Command Filter on Follower").GetAsString(), "Enable");
    EXPECT_EQ(page.Attr("P").GetAsString(), "75");
    for (const char* name : {kRealTime, "Moving Average Filter", "1st Damping Frequency", "2nd Damping Ratio", "Vff"})
        EXPECT_TRUE(page.Attr(name).IsHidden()) << name;
    for (const char* name : {"Velocity Regulator Configuration", "High Error Output Offset",
                             "High Error Output Threshold"})
        EXPECT_FALSE(page.Attr(name).IsHidden()) << name;
    EXPECT_EQ(page.Attr("Moving Average Filter").GetAsString(), "0");
    EXPECT_FALSE(page.Attr("Moving Average Filter").IsReadable());

    // Its node: the configuration group, none of the 1.30.0 rows.
    BrennTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    EXPECT_NE(GroupNamed(layout, "Velocity Regulator Configuration"), nullptr);
    EXPECT_EQ(GroupNamed(layout, "Vibration Suppression"), nullptr);
    EXPECT_FALSE(Has(*GroupNamed(layout, "Autotuning"), kRealTime));
    EXPECT_FALSE(Has(*GroupNamed(layout, "Main Position Regulator Gains"), "Moving Average Filter"));
    drive->Detach();
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(BrennTuningTest, TheNodeOfANewerDriveShowsThe130RowsAndRefusesAutotuningOffLine)
{
    auto drive = Make();
    BrennTuning& page = Page(*drive);
    BrennTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    EXPECT_EQ(node.GetMenuID(), 306u);
    const auto layout = Layout(node);
    EXPECT_EQ(layout[0].second, (Texts{"Velocity Regulator Response Level", "System Gain"}));
    EXPECT_EQ(GroupNamed(layout, "Velocity Regulator Configuration"), nullptr);
    EXPECT_EQ(*GroupNamed(layout, "Vibration Suppression"),
              (Texts{"1st Damping Frequency", "1st Damping Ratio", "2nd Damping Frequency", "2nd Damping Ratio"}));
    EXPECT_EQ(GroupNamed(layout, "Autotuning")->front(), kRealTime);
    EXPECT_EQ(RowTexts(node), (Texts{"Start Off-Line Autotuning", "Copy Main Gains To 2nd Gains",
                                     "Copy Main Gains To 3rd Gains", "Copy Main Gains To 4th Gains",
                                     "Copy Main Gains To all Gains", "Save Parameters"}));
    EXPECT_FALSE(Enabled(node, 42512));
    EXPECT_TRUE(Enabled(node, 42521));
    node.DoCommand(42512);
    EXPECT_EQ(boxes.Texts(), Texts{"The drive is off-line."});
}

TEST_F(BrennTuningTest, ACopyAcrossParameter119sMeaningsStartsTheOtherMeaningFromZero)
{
    struct Case {
        std::uint32_t target;
        std::uint32_t source;
        const char* zeroed;   // the target's attribute of its meaning the source lacks
        const char* untouched; // the source's attribute of the other meaning
    };
    const Case cases[] = {
        {0x11F00, 0x12100, "High Error Output Offset", "Vff"},
        {0x12100, 0x11F00, "Vff", "High Error Output Offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto target = Make(c.target);
        auto source = Make(c.source);
        BrennTuning& to = Page(*target);
        BrennTuning& from = Page(*source);
        ASSERT_TRUE(to.Attr(c.zeroed).SetAsString("9", TzValueOrigin::Given));
        ASSERT_TRUE(from.Attr(c.untouched).SetAsString("5", TzValueOrigin::Given));
        ASSERT_TRUE(from.Attr("P").SetAsString("321", TzValueOrigin::Given));
        to.Copy(&from, false);
        EXPECT_EQ(to.Attr(c.zeroed).GetAsString(), "0");
        EXPECT_EQ(to.Attr("P").GetAsString(), "321");
        EXPECT_TRUE(from.Attr(c.untouched).IsReadable() && from.Attr(c.untouched).IsWritable())
            << "the source's attribute is back as it was";
        EXPECT_FALSE(to.Attr(c.untouched).IsWritable()) << "the target's other meaning stays out";
    }

    // Both on one side of 1.32.0: parameter 119 under its one meaning.
    auto target = Make(0x12100);
    auto source = Make(0x12200);
    ASSERT_TRUE(Page(*source).Attr("Vff").SetAsString("44", TzValueOrigin::Given));
    Page(*target).Copy(&Page(*source), false);
    EXPECT_EQ(Page(*target).Attr("Vff").GetAsString(), "44");
}

TEST_F(BrennTuningTest, APramoDriveGivesItsGainsAndTheFixedRest)
{
    std::unique_ptr<PramoDrive> pramo{factory.Make<PramoDrive>()};
    PramoTuning& source = PageOf<PramoTuning>(*pramo);
    const std::pair<const char*, const char*> values[] = {
        {"P", "900"}, {"Integrator Hold Threshold", "77"}, {"VReg P Gain", "55"}, {"OVS Mode", "0012"},
        {"Online Tuning (Pr-0.03)", "0702"}};
    for (const auto& [name, text] : values)
        ASSERT_TRUE(source.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name;
    ASSERT_TRUE(source.Attr("Integrator Mode").SetAsString("Velocity Command Disable", TzValueOrigin::Given));

    auto drive = Make(0x12100);
    BrennTuning& page = Page(*drive);
    for (int id : {133, 138})
        ASSERT_TRUE(At(page, "P", id).SetAsString("1", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("Vff").SetAsString("12", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("Level of Gain Switching").SetAsString("12", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("2nd Resonant Frequency Suppression Filter Depth").SetAsString("3", TzValueOrigin::Given));
    page.Copy(pramo.get(), true);

    const std::pair<const char*, const char*> expected[] = {
        {"I Gain Disable Threshold", "77"}, {"Integrator Mode", "Velocity Command Disable"},
        {"OVS Mode", "0012"}, {kOnlineTuning, "0702"}, {"Vff", "0"}, {"Level of Gain Switching", "0"},
        {"1st Resonant Frequency Suppression Filter Width", "10"},
        {"2nd Resonant Frequency Suppression Filter Width", "10"},
        {"2nd Resonant Frequency Suppression Filter Depth", "100"}, {"1st Damping Frequency", "0.00"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
    EXPECT_EQ(At(page, "P", 102).GetAsString(), "900");
    EXPECT_EQ(At(page, "P", 128).GetAsString(), "55");
    struct Fixed {
        const char* name;
        int third, fourth;
        const char* value;
    };
    const Fixed fixed[] = {{"P", 133, 138, "60"},
                           {"Integrator Gain", 134, 139, "26"},
                           {"Low Pass Filter Bandwidth (VReg)", 137, 142, "1000"},
                           {"Kp", 135, 140, "20"},
                           {"Low Pass Filter Bandwidth (IReg)", 136, 141, "300"}};
    for (const Fixed& f : fixed)
        for (int id : {f.third, f.fourth})
            EXPECT_EQ(At(page, f.name, id).GetAsString(), f.value) << f.name << " " << id;
}

// ---- a file's drive copied onto a connected one --------------------------------------------

// Brenn drives saved in ".tdb" files and opened again: their pages are not read before a copy
// takes them.
struct BrennTuningFiles : BrennTuningTest {
    using Held = std::vector<std::pair<const char*, const char*>>;
    TempDir dir;
    std::vector<std::unique_ptr<DBStorage>> files;
    std::vector<std::unique_ptr<TestDevice>> devices;
    std::vector<std::unique_ptr<BrennDrive>> drives;

    ~BrennTuningFiles() override
    {
        for (auto& drive : drives)
            drive->Detach();
        drives.clear();
    }
    // A drive at the firmware whose tuning page holds those internal texts (by name), saved,
    // closed and opened again.
    BrennDrive& Stored(std::uint32_t firmware, const Held& held)
    {
        const std::string file = dir.File("brenn" + std::to_string(files.size()) + ".tdb");
        {
            DBStorage db(dir.File("made" + std::to_string(files.size())));
            db.OpenDB();
            TestDevice device(&db, true);
            auto drive = Make();
            drive->Create(&device);
            drive->Attr(kFirmware).SetInternalAsString(std::to_string(firmware));
            Page(*drive).ApplyGates(tuning::GateForm::Apply); // as the attach of that firmware does
            for (const auto& [name, text] : held)
                EXPECT_TRUE(Page(*drive).Attr(name).SetInternalAsString(text)) << name;
            db.SaveDBAs(file);
            drive->Detach();
        }
        files.push_back(std::make_unique<DBStorage>(dir.File("open" + std::to_string(files.size()))));
        files.back()->OpenDB(file);
        devices.push_back(std::make_unique<TestDevice>(files.back().get(), true));
        drives.push_back(Make());
        drives.back()->Attach(devices.back().get(), 1, 0);
        EXPECT_EQ(drives.back()->FirmwareVersion(), firmware);
        return *drives.back();
    }
};

// A file's tuning page copied onto a connected drive holding other values, neither page read
// before: each parameter of both firmwares' meaning goes over as the file holds it; across
// 1.30.0 and 1.32.0 the target's setting the source lacks starts from 0, and one the target
// lacks is not written.
TEST_F(BrennTuningFiles, AFilesValuesGoOverByTheFirmwareMeaningsOfBothDrives)
{
    using Frames = std::vector<std::string>;
    struct Case {
        std::uint32_t file;
        const char* connected;
        Held held;
        Frames p123, p119, p309;
    };
    const Held newer{{"Moving Average Filter", "110"}, {"Vff", "44"}, {"1st Damping Frequency", "1234"}};
    const Held between{{"Moving Average Filter", "110"}, {"High Error Output Offset", "7"},
                       {"1st Damping Frequency", "1234"}};
    const Held older{{"Velocity Regulator Configuration", "0001"}, {"High Error Output Offset", "7"}};
    const Case cases[] = {
        {0x12705, "1.39.5", newer, {"CHP123110"}, {"CHP11944"}, {"CHP3091234"}},
        {0x11F00, "1.31.0", between, {"CHP123110"}, {"CHP1197"}, {"CHP3091234"}},
        // The file lacks "Vff": it starts from 0.
        {0x11F00, "1.39.5", between, {"CHP123110"}, {"CHP1190"}, {"CHP3091234"}},
        // The drive lacks "Vff": its "High Error Output Offset" starts from 0.
        {0x12705, "1.31.0", newer, {"CHP123110"}, {"CHP1190"}, {"CHP3091234"}},
        // The file's parameter 123 is the older configuration: the filter starts from 0.
        {0x11D00, "1.39.5", older, {"CHP1230"}, {"CHP1190"}, {}},
        {0x11D00, "1.29.0", older, {"CHP1230001"}, {"CHP1197"}, {}},
        // The drive's parameter 123 is the older configuration, which the file lacks.
        {0x12705, "1.29.0", newer, {}, {"CHP1190"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.file) + " onto " + c.connected);
        BrennDrive& stored = Stored(c.file, c.held);
        BrennOnLine line;
        line.link.drive.SetValue("SET123", "300");
        line.link.drive.SetValue("SET119", "9");
        line.link.drive.SetValue("SET309", "999");
        line.Connect(factory, c.connected);
        Page(*line.drive).Copy(&Page(stored), false);
        std::map<std::string, Frames> sent;
        for (const std::string& command : line.link.Commands())
            for (const char* head : {"CHP123", "CHP119", "CHP309"})
                if (command.rfind(head, 0) == 0)
                    sent[head].push_back(command);
        EXPECT_EQ(sent["CHP123"], c.p123);
        EXPECT_EQ(sent["CHP119"], c.p119);
        EXPECT_EQ(sent["CHP309"], c.p309);
    }
}

// A file's drive copied onto another file's drive: the target's file takes the values.
TEST_F(BrennTuningFiles, AFilesValuesCopiedIntoAnotherFileAreKeptByIt)
{
    BrennDrive& source = Stored(0x12705, {{"Moving Average Filter", "110"}, {"Vff", "44"}});
    BrennDrive& target = Stored(0x12705, {{"Moving Average Filter", "300"}, {"Vff", "9"}});
    Page(target).Copy(&Page(source), false);
    for (const auto& [name, text] : Held{{"Moving Average Filter", "110"}, {"Vff", "44"}}) {
        TzAttribute& kept = Page(target).Attr(name);
        kept.Refresh(false);
        EXPECT_EQ(kept.GetInternalAsString(), text) << name;
    }
}

// ---- on a simulated Brenn drive -----------------------------------------------------------

struct BrennTuningOnLine : BrennTuningTest {
    SimDriveLink link{BrennComm::Instance(), "200"};
    BrennStorage storage{link.comm, 1};
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;

    explicit BrennTuningOnLine(const char* version = "1.39.5")
    {
        SetSerialDriveValues(link.drive, version);
        link.drive.SetValue("SET003", "0701");
        link.drive.AddUntilDone("TAT");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        Page().Attr(kOnlineTuning).Refresh(false);
        link.Clear();
    }
    ~BrennTuningOnLine() override
    {
        drive->Detach();
        drive.reset();
    }
    BrennTuning& Page() { return BrennTuningTest::Page(*drive); }
    Texts Writes()
    {
        Texts writes;
        for (const std::string& command : link.Commands())
            if (command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        link.Clear();
        return writes;
    }
};

TEST_F(BrennTuningOnLine, TheRealTimeChoiceIsWrittenOnlyWhileTheDriveIsDisabled)
{
    BrennTuning& page = Page();
    ASSERT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0701");
    ASSERT_TRUE(page.Attr(kRealTime).SetAsString("Inertia Free + Notch Filter", TzValueOrigin::Given));
    EXPECT_EQ(Writes(), Texts{"CHP0030711"});
    EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0711");

    link.drive.SetValue("STS", " P00100RDY0"); // enabled
    page.Attr(kRealTime).SetAsString("Inertia Estimation + Notch Filter", TzValueOrigin::Given);
    EXPECT_EQ(page.Attr(kRealTime).GetAsString(), "Inertia Free + Notch Filter") << "withdrawn";
    EXPECT_TRUE(Writes().empty());
}

TEST_F(BrennTuningOnLine, CopyingTheMainGainsToAllSetsWritesFifteenParametersSetBySet)
{
    BrennTuning& page = Page();
    BrennTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    node.DoCommand(42521);
    const Texts writes = Writes();
    ASSERT_EQ(writes.size(), 15u) << ::testing::PrintToString(writes);
    Texts first;
    for (std::size_t i = 0; i < 5; ++i)
        first.push_back(writes[i].substr(0, 6));
    EXPECT_EQ(first, (Texts{"CHP128", "CHP129", "CHP132", "CHP130", "CHP131"}));
    EXPECT_EQ(writes.back().substr(0, 6), "CHP141");
}

TEST_F(BrennTuningOnLine, AutotuningAsksTheLongerQuestionUnderRealTimeOptimization)
{
    BrennTuning& page = Page();
    BrennTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    ASSERT_TRUE(page.Attr(kRealTime).SetAsString("Inertia Estimation + Notch Filter", TzValueOrigin::Given));
    link.Clear();
    boxes.Answer(platform::MsgAnswer::kNo);
    node.DoCommand(42512);
    EXPECT_EQ(boxes.Texts(),
              Texts{"Caution! Current tuning mode is Real time Gain Optimize. Tuning mode will change to Off-Line.\n "
                    "Off-Line Autotuning will run even with the Drive Disabled.\nThis will move the motor. Do you "
                    "want to continue with Off-Line Autotuning?"});
    EXPECT_TRUE(link.Commands().empty());

    boxes.Clear();
    ASSERT_TRUE(page.Attr(kRealTime).SetAsString("Disable", TzValueOrigin::Given));
    link.Clear();
    boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(42512);
    EXPECT_EQ(boxes.Texts(), Texts{"Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will "
                                   "move the motor. Do you want to continue with Off-LineAutotuning?"});
    ASSERT_FALSE(link.Commands().empty());
    EXPECT_EQ(link.Commands().front(), "TAT01");
}

TEST_F(BrennTuningOnLine, TheEnableDriveStateFreesTheRealTimeChoiceOnlyWhileDisabled)
{
    BrennTuning& page = Page();
    BrennTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    bool checked = true;
    EXPECT_TRUE(Enabled(node, 42500, &checked));
    EXPECT_FALSE(checked);
    EXPECT_TRUE(page.Attr(kRealTime).GetEnabled());

    link.drive.SetValue("STS", " P00100RDY0");
    link.Clear();
    EXPECT_TRUE(Enabled(node, 42500, &checked));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(page.Attr(kRealTime).GetEnabled());
    EXPECT_TRUE(Has(link.Commands(), "SET003")) << "the online tuning text is read again";

    link.drive.SetValue("STS", " P00000RDY0");
    Enabled(node, 42500);
    EXPECT_TRUE(page.Attr(kRealTime).GetEnabled());
}

struct BrennTuning132 : BrennTuningOnLine {
    BrennTuning132() : BrennTuningOnLine("1.32.0") {}
};

TEST_F(BrennTuning132, ParameterNineteenIsVffFrom132)
{
    BrennTuning& page = Page();
    ASSERT_EQ(drive->FirmwareVersion(), 0x12000u);
    EXPECT_FALSE(page.Attr("Vff").IsHidden());
    EXPECT_TRUE(page.Attr("Vff").IsReadable());
    for (const char* name : {"High Error Output Offset", "High Error Output Threshold"})
        EXPECT_TRUE(page.Attr(name).IsHidden()) << name;
    EXPECT_FALSE(page.Attr("High Error Output Offset").IsWritable());
    ASSERT_TRUE(page.Attr("Vff").SetAsString("25", TzValueOrigin::Given));
    EXPECT_EQ(Writes(), Texts{"CHP11925"});
}

TEST_F(BrennTuning132, TheEngineeringEditionStillShowsTheHighErrorThreshold)
{
    TzMorvaneApp app;
    app.SetEngMode(true);
    drive->Detach();
    drive->Attach(&device, 1, 0);
    BrennTuning& page = Page();
    EXPECT_FALSE(page.Attr("High Error Output Threshold").IsHidden());
    EXPECT_TRUE(page.Attr("High Error Output Offset").IsHidden()) << "the edition shows only the threshold";
}

}  // namespace
}  // namespace brenn_tuning_test
