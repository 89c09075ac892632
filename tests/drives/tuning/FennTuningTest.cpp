// The tuning page of a Fenn drive and its tree node: the gains in shown units with their
// drive-unit ranges, the import of an older drive's tuning values with its clamps, the
// node's groups and menu, the three tuning panels as control panels of the drive node,
// and the autotune start on a simulated drive.

#include "drives/models/FennStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/tuning/FennTuningNodeMgr.h"
#include "drives/tuning/TzTuningMenus.h"
#include "drives/tuning/TzTuning.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/SimLegacyLink.h"

#include <QMenu>

#include <algorithm>
#include <memory>
#include <sstream>

namespace fenn_tuning_test {
namespace {

using namespace tztest;

// The page holds two attributes named "Time", so a test tells them apart by these ids. The high
// half is the id, the low 16 bits are all ones: 0x067 gives 0x67FFFF.
constexpr int kVelocityTime = (0x067 << 16) | 0xFFFF;
constexpr int kPositionTime = (0x065 << 16) | 0xFFFF;
constexpr int kHostControlMode = 0x610200;
// These three texts are compared with whole lines of the converter's result, so a changed word or
// full stop in the product's message fails the import tests.
constexpr const char* kMinimumCurrent = "Warning: Autotune Current value is out of range. Setting to min allowed.";
constexpr const char* kMinimumVelocity =
    "Warning: Manual Velocity Tuning Step Size value is out of range. Setting to min allowed.";
constexpr const char* kMaximumVelocity =
    "Warning: Manual Velocity Tuning Step Size value is out of range. Setting to max allowed.";

// Makes an off-line drive with its page. Class and product type are set before Init, the same
// order the node fixture uses, and each call gives a separate drive, so no case inherits another's
// values.
std::unique_ptr<TzDrive> NewDrive()
{
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->SetProductType(0x0D);
    drive->Init();
    drive->GetName()->SetValue("Axis", TzValueOrigin::Given);
    return drive;
}

// Find's result is dereferenced unchecked, so the id must be one the page holds.
TzAttribute& Time(TzTuning& page, int id)
{
    return *page.Find("Time", id);
}

// Takes direct children only, in order, and folds the collapsed state into the text, so one vector
// comparison checks names, order and state together.
std::vector<std::string> Names(const TzPropertyGroup& group)
{
    std::vector<std::string> names;
    for (const auto& child : group.GetGroups())
        names.push_back(child->GetName() + (child->IsCollapsed() ? " (collapsed)" : ""));
    return names;
}

// Returns the first tuning child, or null when the drive node has none, so tests assert on the
// result before they use it.
FennTuningNodeMgr* TuningNode(TzNodeMgr& drive)
{
    for (TzNodeMgr* child : drive.ChildNodeMgrs())
        if (auto* tuning = dynamic_cast<FennTuningNodeMgr*>(child))
            return tuning;
    return nullptr;
}

TEST(FennTuningPage, ANewPageShowsItsDefaultsInShownUnits)
{
    auto drive = NewDrive();
    TzTuning& page = *drive->GetTuning();
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"P", "200"},          {"I", "66"},       {"D", "0"},         {"Kp", "4.00"},    {"Kd", "0.00"},
                 {"Kvff", "100"},       {"Ki", "0.00"},    {"Ki Zone", "1000"}, {"Kpd", "1.00"},  {"Ke", "1.00"},
                 {"Step Current", "10"}, {"Bandwidth", "150"}, {"Enable", "Enabled"}, {"Operating Mode", "Preset Velocity"}};
    for (const Case& c : cases)
        EXPECT_EQ(page.Attr(c.name).GetAsString(), c.text) << c.name;
    // 512 behind a shown 4.00 means 128 drive units to one shown unit of Kp. The range and import
    // tests below rest on the same scale.
    EXPECT_EQ(page.Attr("Kp").GetInternalAsString(), "512");
    EXPECT_EQ(Time(page, kPositionTime).GetUnits(), "milliseconds");
    // Each step's time follows its distance or velocity.
    const auto& properties = page.GetProperties();
    // Null stands for both an attribute that isn't listed and one that is last. The expected
    // neighbours are real addresses, so either case fails the comparison.
    const auto after = [&properties](TzAttribute* attribute) {
        const auto at = std::find(properties.begin(), properties.end(), attribute);
        return at == properties.end() || at + 1 == properties.end() ? nullptr : *(at + 1);
    };
    EXPECT_EQ(after(&page.Attr("Distance")), &Time(page, kPositionTime));
    EXPECT_EQ(after(&page.Attr("Velocity")), &Time(page, kVelocityTime));
    EXPECT_EQ(after(&page.Attr("Motor Direction")), &page.Attr("P"));
    EXPECT_EQ(page.GetStatus().size(), 17u);
    EXPECT_EQ(page.GetAutotuneCommand().GetService(), 0x48FFFF);
}

TEST(FennTuningPage, TypedEntriesKeepToTheirRangesInDriveUnits)
{
    MessageRecorder boxes;
    auto drive = NewDrive();
    TzTuning& page = *drive->GetTuning();
    // Limits apply to the converted number: Kp 32.00 x 128 is 4096 and is refused, while 31.99 x
    // 128 is about 4095 and passes. Pairs such as -1000 and -1001 for D, or 100 and 101 for the
    // step current, pin the last accepted value.
    struct Case {
        // A pointer rather than a name, because "Time" alone would not say which of the two
        // attributes is meant.
        TzAttribute* attribute;
        const char* text;
        bool accepted;
    } cases[] = {{&page.Attr("Kp"), "32.00", false}, // 4096 drive units
                 {&page.Attr("Kp"), "31.99", true},
                 {&page.Attr("P"), "0", true},
                 {&page.Attr("D"), "-1000", true},
                 {&page.Attr("D"), "-1001", false},
                 {&page.Attr("Kpd"), "128.00", false},
                 {&page.Attr("Bandwidth"), "0", false},
                 {&page.Attr("Bandwidth"), "992", true},
                 {&page.Attr("Distance"), "0", false},
                 {&Time(page, kPositionTime), "0", false},
                 {&Time(page, kVelocityTime), "0", false},
                 {&page.Attr("Velocity"), "0", false},
                 {&page.Attr("Maximum Distance"), "0", false},
                 {&page.Attr("Step Current"), "0", false},
                 {&page.Attr("Step Current"), "100", true},
                 {&page.Attr("Step Current"), "101", false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.attribute->Validate(c.text), c.accepted) << c.attribute->GetName() << " " << c.text;
    // Refused entries in the loop may have left messages, so the recorder is emptied and the count
    // below belongs to this single entry.
    boxes.Clear();
    page.Attr("Kp").Validate("32.00");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind with position 0 is a test for a prefix: the message must start with this text, and
    // whatever follows the limit is left open.
    EXPECT_EQ(boxes.Texts()[0].rfind("Kp: Value cannot be more than 31.99", 0), 0u) << boxes.Texts()[0];
}

TEST(FennTuningPage, KaffIsSupportedFromFirmware11D00)
{
    // The two versions lie on either side of the change, so a threshold moved in either direction
    // fails one of them.
    for (const auto& [version, supported] : {std::pair{0x11C00u, false}, std::pair{0x11D00u, true}}) {
        auto drive = NewDrive();
        TzTuning& page = *drive->GetTuning();
        page.SetVersion(version);
        // Support is worked out again for each property after the version is set. Kp is checked as
        // well, to show that the version takes away Kaff and not the whole page.
        for (TzAttribute* attribute : page.GetProperties())
            attribute->CheckSupported();
        EXPECT_EQ(page.Attr("Kaff").IsSupported(), supported) << std::hex << version;
        EXPECT_TRUE(page.Attr("Kp").IsSupported());
    }
}

// The import of a file whose drive is rated 30 A (size 2) and whose motor is `motorAmps`.
struct FennTuningImport : ::testing::Test {
    // Both ratings must be in place before the import, since the step current is converted to a
    // percentage of them. The returned drive owns the page that the caller then reads.
    std::unique_ptr<TzDrive> Import(double motorAmps)
    {
        auto drive = NewDrive();
        drive->GetServiceInfo()->SetDriveSizeCode(2);
        // The motor's rating is held in 1/128 A, so 30 A is stored as 3840. The cast is unchecked
        // and relies on the attribute being an unsigned long one.
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current"))
            .SetInternalValue(static_cast<std::uint32_t>(motorAmps * 128));
        // The converter is the fixture's own, so the warnings the import writes can still be read
        // through Lines after this returns.
        drive->GetTuning()->ImportIvoParameters(converter);
        return drive;
    }
    // Splits the result text at line ends. Empty text gives an empty vector, not one empty line,
    // which lets a test compare with an empty list to mean no warnings.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(converter.GetResultText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Keeps its parameters and result from one import to the next within a test. A case that needs
    // a clean start assigns a new converter.
    TzIvoConverter converter;
};

TEST_F(FennTuningImport, GainsAndStepsComeRawOrShownByTheirRule)
{
    // Gains differ in scale: 1024 / 128 shows as Kp 8.00, but 512 / 256 as Kpd 2.00 and 300 / 256
    // as Ke 1.17. P, I, D, Kvff, the distances and the times show the file's number unchanged.
    // Parameters 115 and 120 are left to the two tests below.
    const std::pair<int, std::int64_t> file[] = {{10, 1024}, {11, 256}, {12, 128}, {13, 90},  {14, 2000}, {22, 300},
                                                 {23, 70},   {24, -5},  {30, 400}, {33, 5},   {38, 512},  {42, 300},
                                                 {116, 50000}, {117, 250}, {118, 700}, {119, 900}, {121, 2}};
    for (const auto& [number, value] : file)
        converter.SetParameter(number, value);
    auto drive = Import(30);
    TzTuning& page = *drive->GetTuning();
    struct Case {
        TzAttribute* attribute;
        const char* text;
    } cases[] = {{&page.Attr("Kp"), "8.00"},  {&page.Attr("Ki"), "2.00"},     {&page.Attr("Kd"), "1.00"},
                 {&page.Attr("Kvff"), "90"},  {&page.Attr("Ki Zone"), "2000"}, {&page.Attr("P"), "300"},
                 {&page.Attr("I"), "70"},     {&page.Attr("D"), "-5"},        {&page.Attr("Bandwidth"), "400"},
                 {&page.Attr("Enable"), "Enabled"}, {&page.Attr("Kpd"), "2.00"}, {&page.Attr("Ke"), "1.17"},
                 {&page.Attr("Maximum Distance"), "50000"}, {&Time(page, kPositionTime), "250"},
                 {&page.Attr("Distance"), "700"}, {&Time(page, kVelocityTime), "900"},
                 {&page.Attr("Motor Direction"), "Reverse Only"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.attribute->GetAsString(), c.text) << c.attribute->GetName();
    // Out of the range a typed entry keeps to, but taken: the import checks no ranges.
    converter.SetParameter(30, 2000);
    // 0 gives Disabled where the 5 above gave Enabled, so the file's value is taken as off or on
    // and need not be 1.
    converter.SetParameter(33, 0);
    // The same converter is used again with only parameters 30 and 33 replaced, but on a new
    // drive, so the values read below come from this import.
    auto again = Import(30);
    EXPECT_EQ(again->GetTuning()->Attr("Bandwidth").GetAsString(), "2000");
    EXPECT_EQ(again->GetTuning()->Attr("Enable").GetAsString(), "Disabled");
}

TEST_F(FennTuningImport, TheStepCurrentIsAPercentOfTheLowerRatingAndNeverBelowOne)
{
    // The percentage is legacy / 128 over the lower of the two ratings. 1152 is 9 A: 30 % of 30 A,
    // but 60 % when the motor is rated 15 A. Rounding comes before the minimum: 15 rounds to 0 and
    // is raised to 1 with a warning, while 20 rounds to 1 by itself and gives none.
    struct Case {
        double motorAmps;
        std::int64_t legacy; // 1/128 A
        const char* percent;
        bool warned;
    } cases[] = {
        {30, 15, "1", true},     // 0.39 %
        {30, 20, "1", false},    // 0.52 % rounds to 1
        {30, 1152, "30", false}, // 9 A of 30 A
        {60, 1152, "30", false}, // the drive's 30 A is the lower rating
        {15, 1152, "60", false}, // the motor's 15 A is
        {30, 7680, "200", false}, // no upper clamp
        {0, 1152, "1", true},     // no motor rating: the minimum, never a division by zero
    };
    for (const Case& c : cases) {
        // A new converter drops the last case's warnings as well as its parameters; otherwise the
        // count below would add up over the cases.
        converter = TzIvoConverter();
        converter.SetParameter(115, c.legacy);
        auto drive = Import(c.motorAmps);
        EXPECT_EQ(drive->GetTuning()->Attr("Step Current").GetAsString(), c.percent) << c.motorAmps << " " << c.legacy;
        const std::vector<std::string> lines = Lines();
        // Counts this one warning and lets other lines stand, because the step velocity is not set
        // here and is no concern of this test.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), kMinimumCurrent), c.warned ? 1 : 0) << c.legacy;
    }
}

TEST_F(FennTuningImport, TheStepVelocityBecomesCountsPerSecondWithinItsSize)
{
    // 3932160 is 60 x 65536, one revolution per second. With 2000 lines and four counts to a line
    // that makes 8000 counts per second. A million times as much would be 8000000000, beyond a
    // signed 32-bit value, so it stops at 2147483647. The LL suffix keeps the product itself from
    // overflowing int.
    struct Case {
        std::int64_t legacy;
        std::uint32_t lines;
        const char* counts;
        // Null means that the import must write no line at all.
        const char* warning;
    } cases[] = {
        {0, 2000, "1", kMinimumVelocity},
        {3932160, 2000, "8000", nullptr}, // 60 x 65536 per line and second
        {3932160LL * 1000000, 2000, "2147483647", kMaximumVelocity},
    };
    for (const Case& c : cases) {
        converter = TzIvoConverter();
        converter.SetParameter(120, c.legacy);
        // 9 A of 30 A is an ordinary 30 %, so the step current adds no warning of its own to the
        // list compared below.
        converter.SetParameter(115, 1152);
        auto drive = NewDrive();
        drive->GetServiceInfo()->SetDriveSizeCode(2);
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Intermittent Current")).SetInternalValue(30 * 128);
        // The line count enters the conversion, so it has to be set before the import.
        static_cast<TzUlongAttribute&>(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(c.lines);
        drive->GetTuning()->ImportIvoParameters(converter);
        EXPECT_EQ(drive->GetTuning()->Attr("Velocity").GetInternalAsString(), c.counts) << c.legacy;
        const std::vector<std::string> lines = Lines();
        // The whole list is compared, not searched, so an unexpected second warning fails too.
        EXPECT_EQ(lines, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{}) << c.legacy;
    }
}

// ---- the node and its panels --------------------------------------------------------------------

struct FennTuningNode : ::testing::Test {
    FennTuningNode() { RegisterTuningMenus(); }
    // Nodes go before the drive they show. The drive is then detached here because members are
    // destroyed in reverse order: lineDevice and line would be gone before the drive that still
    // refers to them.
    ~FennTuningNode() override
    {
        for (TzNodeMgr* node : shown)
            LegacyWorkspace::Drop(node);
        if (drive && drive->GetDevice())
            drive->Detach();
    }
    // The drive's node (on line when a device is given) and its tuning node.
    FennTuningNodeMgr* Show(TzDevice* device = nullptr)
    {
        // A drive that already exists is kept, and then the device argument has no effect. A test
        // resets the drive to get a new one, or makes and attaches its own before calling this.
        if (!drive) {
            drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
            drive->SetProductType(0x0D);
            drive->Init();
            if (device)
                drive->Attach(device, 1, 0);
        }
        // driveNode follows the latest node only; shown keeps them all for the destructor.
        driveNode = workspace.Show<TzDriveNodeMgr>(drive.get(), "Axis");
        shown.push_back(driveNode);
        return TuningNode(*driveNode);
    }
    // Gives the mode the program holds for the drive, which may differ from what the drive would
    // answer now.
    int HostMode() { return static_cast<TzIndexSelection&>(drive->Attr("Host Control Mode")).GetValue(); }

    LegacyWorkspace workspace;
    std::unique_ptr<TzDrive> drive;
    TzDriveNodeMgr* driveNode = nullptr;
    // These are plain pointers that the destructor drops. A test that drops a node itself must
    // also clear this list, or the node would be dropped twice.
    std::vector<TzNodeMgr*> shown;
    FennLine line;
    TzKestDevice lineDevice{&line, false};
};

TEST_F(FennTuningNode, TheViewGroupsTheGainsAndTheMenuNeedsALine)
{
    TzMorvaneApp app;
    for (const bool engineering : {false, true}) {
        // The mode is set before the drive and node are made, so the groups are built under it.
        app.SetEngMode(engineering);
        drive.reset();
        FennTuningNodeMgr* node = Show();
        ASSERT_NE(node, nullptr);
        std::vector<std::string> groups{"Velocity Regulator Gains (collapsed)", "Position Regulator Gains (collapsed)",
                                        "Low Pass Filter (collapsed)"};
        // The engineering group belongs third, between the position gains and the low pass filter.
        if (engineering)
            groups.insert(groups.begin() + 2, "Current Regulator Gains (collapsed)");
        EXPECT_EQ(Names(*node->GetProperties()), groups);
        EXPECT_EQ(node->GetProperties()->GetName(), "Tuning");
        EXPECT_EQ(Names(*node->GetStatuses()), (std::vector<std::string>{"Velocity Loop (collapsed)",
                                                                          "Position Loop (collapsed)",
                                                                          "Current Loop (collapsed)"}));
        // The node is dropped while its drive still exists, since the next round begins by
        // destroying that drive. Clearing the list keeps the destructor from touching the node
        // again.
        LegacyWorkspace::Drop(driveNode);
        shown.clear();
    }
    app.SetEngMode(false);
    drive.reset();
    FennTuningNodeMgr* node = Show();
    EXPECT_EQ(LegacyWorkspace::RowTexts(*node), (std::vector<std::string>{"Autotuning...", "Manual Velocity Tuning...",
                                                                          "Manual Position Tuning..."}));
    QMenu* owner = nullptr;
    QMenu* menu = node->CreateContextMenu(owner);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> commands;
    // The tuning commands sit in a submenu under the last entry of the context menu. Their texts
    // are copied out before the menu's owner is deleted.
    for (QAction* action : menu->actions().back()->menu()->actions())
        commands.push_back(action->text().toStdString());
    EXPECT_EQ(commands, (std::vector<std::string>{"Autotune...", "Manual Velocity Tune...", "Manual Position Tune..."}));
    delete owner;
    // Off line the menu's panel entries are greyed; the view's rows still open the panels.
    for (const unsigned id : {FennTuningNodeMgr::kAutotuning, FennTuningNodeMgr::kManualVelocity,
                              FennTuningNodeMgr::kManualPosition, FennTuningNodeMgr::kStartTuning,
                              FennTuningNodeMgr::kStartAutotune}) {
        // A new state for each id, so that one command's answer cannot carry over to the next.
        TzCmdUI state;
        ASSERT_TRUE(node->OnCmdMsg(id, &state));
        EXPECT_EQ(state.enabled, id == FennTuningNodeMgr::kStartAutotune) << id;
    }
    // 4 is the mode of the autotuning panel; manual velocity is 5 and manual position 6. The
    // drive's Host Control Mode takes the same numbers when the panel is opened on line.
    node->DoCommand(FennTuningNodeMgr::kAutotuning);
    ASSERT_NE(driveNode->GetPanelView(), nullptr);
    EXPECT_EQ(driveNode->GetPanelMode(), 4);
    EXPECT_EQ(driveNode->GetPanelView()->GetServicesGrid(), nullptr) << "off line: no Start or Stop buttons";
    EXPECT_EQ(driveNode->GetPanelView()->GetStatusGrid(), nullptr);
    // Autotune Settings, its three rows, Velocity Regulator Gains, its three.
    EXPECT_EQ(driveNode->GetPanelView()->GetParamGrid()->GetRows().size(), 8u);
    EXPECT_EQ(driveNode->GetPanelFrame()->windowTitle().toStdString(), " - Autotuning");
}

TEST_F(FennTuningNode, OnePanelAtATimeAndClosingItDisablesTheDrive)
{
    FennTuningNodeMgr* node = Show(&lineDevice);
    ASSERT_NE(node, nullptr);

    node->DoCommand(FennTuningNodeMgr::kAutotuning);
    CSizableChildFrame* frame = driveNode->GetPanelFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(driveNode->GetPanelView()->GetServicesGrid(), nullptr);
    EXPECT_EQ(driveNode->GetPanelView()->GetStatusGrid()->GetRows().size(), 3u) << "enabled, complete, failed";
    EXPECT_EQ(HostMode(), 4);
    // Emptied so that the check below proves the repeated command asks nothing.
    workspace.boxes.Clear();
    node->DoCommand(FennTuningNodeMgr::kAutotuning);
    EXPECT_EQ(driveNode->GetPanelFrame(), frame) << "brought forward, not opened again";
    EXPECT_TRUE(workspace.boxes.Texts().empty());

    // Another panel asks first; No keeps the open one.
    workspace.boxes.Answer(platform::MsgAnswer::kNo);
    node->DoCommand(FennTuningNodeMgr::kManualVelocity);
    EXPECT_EQ(workspace.boxes.Texts(),
              std::vector<std::string>{"The drive is currently in Autotuning mode. The associated window must be "
                                       "closed to continue.\nDo you wish to proceed?"});
    EXPECT_EQ(driveNode->GetPanelMode(), 4);
    // After a No the drive's mode must stay with the open panel, not only the window.
    EXPECT_EQ(HostMode(), 4);

    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kYes);
    node->DoCommand(FennTuningNodeMgr::kManualVelocity);
    EXPECT_EQ(driveNode->GetPanelMode(), 5);
    EXPECT_EQ(driveNode->GetPanelView()->GetStatusGrid()->GetRows().size(), 1u);

    // The switch to the velocity panel raised its own question. It is cleared so that only the
    // closing message is compared.
    workspace.boxes.Clear();
    // The frame is fetched again: the pointer kept above belonged to the autotuning panel, which
    // the switch has closed.
    driveNode->GetPanelFrame()->close();
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{"The drive will be software disabled. Click the "
                                                                "enable button on the toolbar to reenable."});
    // Closing returns both the drive's mode and the node's panel mode to 0, so the next panel
    // would open without a question.
    EXPECT_EQ(HostMode(), 0);
    EXPECT_EQ(driveNode->GetPanelMode(), 0);
}

TEST_F(FennTuningNode, ANodeMadeWhileTheDriveRecordsAPanelShowsItAgain)
{
    // Set before Show, because attaching the drive takes the mode from the line. No command is
    // given afterwards: the node opens the panel by itself.
    line.Set(kHostControlMode, 6);
    Show(&lineDevice);
    EXPECT_EQ(driveNode->GetPanelMode(), 6);
    ASSERT_NE(driveNode->GetPanelFrame(), nullptr);
    EXPECT_EQ(driveNode->GetPanelFrame()->windowTitle().toStdString(), " - Manual Position Tuning");
    // Its settings, the position and velocity gains, and the warning label.
    EXPECT_EQ(driveNode->GetPanelView()->GetParamGrid()->GetRows().size(), 15u);
}

// A connected drive on a simulated Kest line.
struct FennTuningOnLine : FennTuningNode {
    // Does the base destructor's work early. link, storage and device are members of this class
    // and are gone before the base destructor runs, so the drive must let go of the device here.
    // The emptied list and reset drive leave the base nothing to do.
    ~FennTuningOnLine() override
    {
        for (TzNodeMgr* node : shown)
            LegacyWorkspace::Drop(node);
        shown.clear();
        if (drive)
            drive->Detach();
        drive.reset();
    }

    SimKestLink link;
    // The order of these three matters: storage works on link, and device on storage, so each is
    // built after what it uses and destroyed before it.
    FennStorage storage{link.kest, 1};
    TzKestDevice device{&storage, false};
};

TEST_F(FennTuningOnLine, StartAutotuneNeedsTheEnableInputThenEnablesAndStarts)
{
    FennTuningNodeMgr* node = Show(&device);
    ASSERT_NE(node, nullptr);
    // Sent also empties its record. The result is dropped here to discard the traffic from
    // attaching, so the lists below hold only what the command sent.
    link.Sent();
    workspace.boxes.Clear();
    link.drive.SetValue("0BA0", "00000000");
    node->DoCommand(FennTuningNodeMgr::kStartAutotune);
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{FennTuningNodeMgr::kEnableInputInactive});
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"0BA0"}) << "the enable input's read alone";

    workspace.boxes.Clear();
    link.drive.SetValue("0BA0", "80000000");
    node->DoCommand(FennTuningNodeMgr::kStartAutotune);
    EXPECT_TRUE(workspace.boxes.Texts().empty());
    // The input is read twice, and both reads come before the two commands that follow. Comparing
    // the full list fixes that order and rules out further traffic.
    EXPECT_EQ(link.Sent(), (std::vector<std::string>{"0BA0", "0BA0", "06B101", "0481"}));
}

// A panel decides by what the drive says now: while the answer to "Drive Enabled" or to "Host
// Control Mode" comes back garbled or refused, the panel's command opens nothing, says which
// value it could not read and sends nothing; answered again, the panel opens.
TEST_F(FennTuningOnLine, APanelWhoseDriveValuesCannotBeReadOpensNothingAndSendsNothing)
{
    // Good answers are in place before the drive attaches. Mode 00 also means that no panel is
    // recorded, so none is open when the cases begin.
    link.drive.SetValue("0CF0", "00000000");
    link.drive.SetValue("0610", "00");
    FennTuningNodeMgr* node = Show(&device);
    ASSERT_NE(node, nullptr);
    struct Case {
        const char* request;
        const char* good;
        // The garbled texts keep the length of a good answer and spoil only its digits, so it is
        // the content that has to be noticed.
        const char* garbled;  // null: refused
        const char* name;
    };
    const Case cases[] = {
        {"0CF0", "00000000", "0000zz00", "Drive Enabled"},
        {"0CF0", "00000000", nullptr, "Drive Enabled"},
        {"0610", "00", "z0", "Host Control Mode"},
        {"0610", "00", nullptr, "Host Control Mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + (c.garbled ? " garbled" : " refused"));
        if (c.garbled)
            link.drive.SetValue(c.request, c.garbled);
        else
            link.drive.RefuseRequests(c.request, 9);
        // Traffic and messages left by the attach or an earlier case are dropped, so the checks
        // see this command alone.
        link.Sent();
        workspace.boxes.Clear();
        node->DoCommand(FennTuningNodeMgr::kAutotuning);
        EXPECT_EQ(driveNode->GetPanelMode(), 0);
        EXPECT_EQ(driveNode->GetPanelFrame(), nullptr);
        const std::vector<std::string> texts = workspace.boxes.Texts();
        // Searched for, not compared as a whole list, since other messages may accompany it.
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            "\"" + std::string(c.name) + "\" could not be read from the drive: nothing was sent to "
                                                         "the drive."),
                  texts.end())
            << ::testing::PrintToString(texts);
        // Reads are allowed, as the panel has to ask before it can fail; only writes are ruled
        // out.
        EXPECT_TRUE(KestWrites(link.Sent()).empty());
        // Refusal and value are both put back, so each case fails for its own reason and the final
        // attempt finds a drive that answers.
        link.drive.RefuseRequests("", 0);
        link.drive.SetValue(c.request, c.good);
    }
    link.Sent();
    node->DoCommand(FennTuningNodeMgr::kAutotuning);
    EXPECT_EQ(driveNode->GetPanelMode(), 4);
    const std::vector<std::string> writes = KestWrites(link.Sent());
    // The mode is read with 0610 and written with 0611; the 04 after it is the autotuning mode. It
    // may stand among other writes.
    EXPECT_NE(std::find(writes.begin(), writes.end(), "061104"), writes.end()) << ::testing::PrintToString(writes);
}

// A node made anew shows the panel the drive records only when the drive said so: with the
// read of "Host Control Mode" refused, the mode the program still holds from the attach opens
// no panel and nothing is sent.
TEST_F(FennTuningOnLine, ANodeMadeAnewWhoseDriveDoesNotAnswerItsModeShowsNoPanel)
{
    link.drive.SetValue("0CF0", "00000000");
    link.drive.SetValue("0610", "04");  // Autotuning, when the drive was attached
    // The drive is made and attached here, not in Show, so that the refusal can be set between the
    // attach and the making of the node.
    drive = NewDrive();
    drive->Attach(&device, 1, 0);
    // Without a held mode of 4 the checks below would pass for the wrong reason, so the test stops
    // here if the attach did not take it.
    ASSERT_EQ(HostMode(), 4);
    link.drive.RefuseRequests("0610", 9);
    link.Sent();
    Show(&device);
    EXPECT_EQ(driveNode->GetPanelMode(), 0);
    EXPECT_EQ(driveNode->GetPanelFrame(), nullptr);
    EXPECT_TRUE(KestWrites(link.Sent()).empty());
}

}  // namespace
}  // namespace fenn_tuning_test
