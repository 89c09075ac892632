// The Galt axis and its "Tuning" node: the axis's settings, services and children (a
// broken child record of the project database is reported and removed), the node's groups,
// rows and commands, the question when a window closes during step tuning, the autotuning
// window, and autotuning runs against a simulated drive on the DF1 line: the refusals,
// the requests of a complete, failed, cancelled and broken run, and the enable the run
// needs.

#include "comm/PCCC.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/motion/GaltAxis.h"
#include "drives/motion/GaltAxisNodeMgr.h"
#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCancelDlg.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzGridRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimGaltObjects.h"
#include "tests/support/SimLegacyLink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace galt_axis_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

Strings Names(const TzObject::AttributeList& list)
{
    Strings names;
    for (TzAttribute* attribute : list)
        names.push_back(attribute->GetName());
    return names;
}

// Folding the collapsed state into the name lets one list comparison check the order, the names
// and the initial folding of the subgroups together.
Strings GroupNames(const TzPropertyGroup& group)
{
    Strings names;
    for (const auto& sub : group.GetGroups())
        names.push_back(sub->GetName() + (sub->IsCollapsed() ? " (collapsed)" : ""));
    return names;
}

// Gives bytes as upper-case pairs with single spaces between them, so 0x00 0xC0 becomes "00 C0".
// Empty input gives an empty string. The request constants below and the expected lists are
// written in this form.
std::string Hex(const std::string& bytes)
{
    std::string text;
    // The loop variable has to be unsigned: where char is signed, 0xC0 would widen to a negative
    // int and print as FFFFFFC0 instead of C0.
    for (unsigned char byte : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(two);
    }
    return text;
}

// What a grid row shows as its name: the attribute's, the command's, the heading's.
std::string RowName(TzGridRow* row)
{
    // The kinds are tried in turn, and a row that is neither an attribute nor a command is named
    // by its heading. A header of another type gives an empty name, which would show up as "" in a
    // compared list.
    if (auto* attribute = dynamic_cast<TzAttributeRow*>(row))
        return attribute->GetAttribute()->GetName();
    if (auto* command = dynamic_cast<TzCommandRow*>(row))
        return command->GetText();
    if (auto* heading = dynamic_cast<TzStaticHeader*>(row->GetHeader()))
        return heading->GetHeaderName();
    return {};
}

Strings RowNames(const std::vector<TzGridRow*>& rows)
{
    Strings names;
    for (TzGridRow* row : rows)
        names.push_back(RowName(row));
    return names;
}

// ---- the axis object ----------------------------------------------------------------------------

TEST(GaltAxisObject, ListsItsSettingsStatusAndServicesAndHandsOutItsRegulators)
{
    // No device is attached here, so everything below is what Init() alone sets up.
    GaltAxis axis;
    axis.Init();
    EXPECT_EQ(axis.GetClass(), 15);
    EXPECT_EQ(axis.GetName()->GetValue(), "Tuning");
    EXPECT_EQ(Names(axis.GetProperties()), (Strings{"Name", "Response", "Velocity IGain", "Bandwidth Filter"}));
    EXPECT_EQ(Names(axis.GetStatus()), (Strings{"Enabled"}));
    std::vector<int> services;
    for (TzCommand* command : axis.GetCommands()) {
        services.push_back(command->GetService());
        EXPECT_TRUE(command->GetEnabled()) << command->GetService();
    }
    EXPECT_EQ(services, (std::vector<int>{128, 129, 130}));
    // The fixture below reports version 3 for its axis, just enough for this command, and a later
    // test uses version 2 to lose it.
    EXPECT_EQ(axis.GetAutotuneCommand().GetFirstVersion(), 3u);
    EXPECT_FALSE(axis.GetEnabled().IsWritable());

    // The settings are the program's own: never stored, with their initial values.
    for (TzAttribute* setting : axis.GetProperties())
        if (setting != axis.GetName()) {
            EXPECT_EQ(setting->GetAttribute(), -1) << setting->GetName();
        }
    EXPECT_EQ(axis.GetResponse().GetAsString(), "1");
    EXPECT_EQ(axis.GetVelocityIGain().GetAsString(), "Disabled");
    EXPECT_EQ(axis.GetBandwidthFilter().GetAsString(), "Disabled");
    MessageRecorder boxes;
    // Both ends are tested: 2.5 and -0.1 lie outside the range and each raises one message, while
    // 2 is still accepted silently. That is why two texts are expected after three calls.
    EXPECT_FALSE(axis.GetResponse().Validate("2.5"));
    EXPECT_FALSE(axis.GetResponse().Validate("-0.1"));
    EXPECT_TRUE(axis.GetResponse().Validate("2"));
    EXPECT_EQ(boxes.Texts().size(), 2u);

    // Regulators are found by class number. A number that belongs to no child, the axis's own 15
    // included, has to give null rather than one of the regulators.
    const std::pair<int, TzObject*> children[] = {
        {9, axis.GetPReg()}, {10, axis.GetVReg()}, {11, axis.GetIReg()}, {12, nullptr}, {15, nullptr}};
    for (const auto& [classId, child] : children)
        EXPECT_EQ(axis.GetChild(classId), child) << classId;
}

TEST(GaltAxisObject, TheResultsCarryTheResponseAsAFloatAndTheTwoFlagsAsBits)
{
    GaltAxis axis;
    axis.Init();
    // The data is eight bytes, little-endian: a 32-bit float, then a 32-bit word of flags with the
    // velocity IGain in bit 0 and the filter in bit 1. 1.5 is 0x3FC00000, hence 00 00 C0 3F, and
    // both flags together give 03.
    struct Case {
        float response;
        bool iGain;
        bool filter;
        std::string bytes;
    } cases[] = {{1.5f, true, false, "00 00 C0 3F 01 00 00 00"},
                 {1.5f, true, true, "00 00 C0 3F 03 00 00 00"},
                 {1.0f, false, true, "00 00 80 3F 02 00 00 00"},
                 {0.0f, false, false, "00 00 00 00 00 00 00 00"}};
    for (const Case& c : cases) {
        axis.GetResponse().SetValue(c.response, TzValueOrigin::Given);
        axis.GetVelocityIGain().SetValue(c.iGain, TzValueOrigin::Given);
        axis.GetBandwidthFilter().SetValue(c.filter, TzValueOrigin::Given);
        const auto data = axis.AutotuneResults();
        EXPECT_EQ(Hex(std::string(data.begin(), data.end())), c.bytes);
    }
}

TEST(GaltAxisObject, ABrokenChildRecordIsReportedAndRemovedAndTheOthersStillAttach)
{
    TempDir dir;
    DBStorage db(dir.File("work"));
    db.OpenDB();
    TestDevice device(&db, true);
    {
        // The stored axis lives in its own scope, so it is gone before the second axis attaches
        // and the latter has only the database to build from.
        GaltAxis stored;
        stored.Init();
        stored.Create(&device);
    }
    // The new database gives the first axis instance 1, which the calls below rely on. The count
    // is asserted first, because the final check for three links proves the removal only if there
    // were three before the extra one.
    std::vector<std::int32_t> links;
    db.GetChildren(GaltAxis::kClassId, 1, links);
    ASSERT_EQ(links.size(), 3u) << "the three regulators";
    db.AddChild(GaltAxis::kClassId, 1, 9999);

    // The recorder is created only now, so that it holds the messages of the attach alone.
    MessageRecorder boxes;
    GaltAxis axis;
    axis.Init();
    axis.Attach(&device, 1, 0);
    EXPECT_EQ(boxes.Texts(), (Strings{"Corrupted project database. Data may have been lost."}));
    // A positive instance shows that the regulator was attached to its record, so the bad link did
    // not stop the loop over the children.
    for (TzObject* regulator : std::initializer_list<TzObject*>{axis.GetPReg(), axis.GetVReg(), axis.GetIReg()})
        EXPECT_GT(regulator->GetInstance(), 0) << regulator->GetClass();
    links.clear();
    db.GetChildren(GaltAxis::kClassId, 1, links);
    EXPECT_EQ(links.size(), 3u) << "the broken record is gone";
}

// ---- the node and the runs, on a simulated drive ------------------------------------------------

// A Galt drive on the DF1 line whose axis follows its enable and disable services, whose
// velocity regulator reports the autotuning states given (the last one stays), and which
// refuses the service of that class and number when asked.
struct GaltAxisOnLine : ::testing::Test, SimGaltLink {
    static constexpr int kAxis = GaltAxis::kClassId;
    static constexpr int kVReg = TzVRegGalt::kClassId;
    static constexpr int kPReg = TzPRegGalt::kClassId;

    GaltAxisOnLine()
    {
        // Attribute 1 is the version of the axis. It has to be in place before AttachDevice()
        // below, since the support for the autotuning set-up service depends on it.
        objects.SetLong(kAxis, 1, 1, 3);
        objects.SetLong(TzLumeq::kClassId, 1, 132, 0); // "Fault": None
        // The plain object handler is kept and wrapped: the new one answers refusals and
        // autotuning polls itself and passes everything else on, so ordinary reads and writes
        // still work on `objects`.
        const SimGaltDrive::Handler inner = objects.Handler();
        drive.SetHandler([this, inner](const std::string& request) -> std::string {
            const int classId = static_cast<unsigned char>(request[0]);
            const int service = static_cast<unsigned char>(request[1]);
            // Script() and Refuse() take the same lock, so a request sees either the old or the
            // new script as a whole, never half of it.
            std::lock_guard lock(m_mutex);
            // Refusal is tested before anything else, so a refused enable does not change the
            // enabled attribute. The answer starts with FF where a good one starts with 00. With
            // class and service both 0, the initial setting, none of the requests used here is
            // refused.
            if (classId == refuseClass && service == refuseService)
                return std::string(1, '\xFF') + std::string(4, '\xFF');
            // A request is class, service, instance and, for a read, the attribute. The length is
            // checked before the fourth byte is touched, because a service without data, such as
            // 0A 90 01, has only three.
            if (classId == kVReg && service == 3 && request.size() > 3 && static_cast<unsigned char>(request[3]) == 200) {
                ++polls;
                // After Script({1, 1, 1, 2}) the polls are answered 1, 1, 1, 2, 2 and so on,
                // because the last entry is never removed. An empty script reads as 0.
                const int state = states.empty() ? 0 : states.front();
                if (states.size() > 1)
                    states.pop_front();
                return std::string(1, '\0') + SimGaltObjects::Long(state);
            }
            // Service 128 enables and 129 disables. The result goes to attribute 128, which only
            // happens to share its number with the service. It is stored before the answer is
            // given, so the next read already sees it.
            if (classId == kAxis && (service == 128 || service == 129))
                objects.SetLong(kAxis, 1, 128, service == 128 ? 1 : 0);
            return inner(request);
        });
        // The axis is obtained from the root only after the attach, and it belongs to the root:
        // the pointer is valid as long as `root` is.
        root.Init();
        root.AttachDevice(&device, 1);
        axis = root.GetAxis();
        // Drops the requests made while attaching, so that the first Services() of a test holds
        // only what the test itself caused.
        Sent();
    }
    ~GaltAxisOnLine() override
    {
        // The node shows the axis, so it has to go before the root is detached. It is null when
        // the test never asked for it.
        if (node)
            LegacyWorkspace::Drop(node);
        root.Detach();
    }

    GaltAxisNodeMgr& Node()
    {
        // The node is created on first use and then reused, which lets a test arrange the
        // simulated drive before any window reads from it.
        if (!node)
            node = space.Show<GaltAxisNodeMgr>(axis, "Tuning");
        return *node;
    }
    void Script(std::initializer_list<int> autotuningStates)
    {
        // The poll count starts again with each script. CancelAfterPolls() compares against it, so
        // the script has to be set first: with a count left from an earlier run the cancel could
        // come too early.
        std::lock_guard lock(m_mutex);
        states.assign(autotuningStates);
        polls = 0;
    }
    void Refuse(int classId, int service)
    {
        // One service at a time can be refused; a new call replaces the former one, and Refuse(0,
        // 0) ends the refusing.
        std::lock_guard lock(m_mutex);
        refuseClass = classId;
        refuseService = service;
    }
    // The requests since the last call other than reads, in hex; `polls` counts the reads
    // of the autotuning state.
    Strings Services()
    {
        Strings services;
        // Service 3 is the read. Reads are left out because their number depends on timing and on
        // the open windows. Taking the list also empties it, so a second call in a row returns
        // nothing from before.
        for (const std::string& request : Sent())
            if (static_cast<unsigned char>(request[1]) != 3)
                services.push_back(Hex(request));
        return services;
    }
    // Reads the regulator's tuning state as the status grid would.
    void ReadTuningState(int classId, int state)
    {
        // Setting the simulated value alone would leave the axis with its former reading; the
        // refresh brings it over. A test can change `objects` afterwards to make the drive and the
        // last reading differ.
        objects.SetLong(classId, 1, 160, state);
        TzObject* regulator = classId == kPReg ? static_cast<TzObject*>(axis->GetPReg()) : axis->GetVReg();
        // A failed assertion here leaves only this helper, not the calling test, which goes on
        // with a state that was not read.
        ASSERT_TRUE(static_cast<legacy::TablePage*>(regulator)->Find("Tuning State", 160)->Refresh(true));
    }
    // Presses Cancel of the run's dialog once the drive has answered that many polls.
    void CancelAfterPolls(int count)
    {
        // Run() does not return until the run is over, so the click has to come from a timer set
        // up beforehand, which fires while the run's dialog is open. The main window owns the
        // timer, so one that never reaches its count is deleted with it.
        auto* timer = new QTimer(&space.main);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, count] {
            if (polls < count)
                return;
            // The run hands out no pointer to its dialog, so it is looked for by type among the
            // top-level windows. If it is not there yet, the timer keeps running and tries again.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TzCancelDlg*>(window)) {
                    // Caption and window state are taken before the click, since the click ends
                    // the run and with it the state to be observed.
                    captions.push_back(dialog->windowTitle().toStdString());
                    mainEnabledDuringRun = space.main.isEnabled();
                    dialog->CancelButton()->click();
                    timer->stop();
                }
        });
        timer->start(1);
    }
    void Run()
    {
        // Only the recorded boxes may be dropped here: tests queue their answers before calling
        // Run(), and those still have to be used.
        space.boxes.Clear();
        Node().DoCommand(GaltAxisNodeMgr::kStartAutotune);
    }

    std::mutex m_mutex;
    SimGaltObjects objects;
    // The states as the runs below use them: 1 is still running, 2 is finished with results, 3 is
    // failed. A script that ends in 1 never finishes by itself and needs a cancel.
    std::deque<int> states{0};
    // Atomic because the cancel timer reads it without taking the lock.
    std::atomic<int> polls{0};
    int refuseClass = 0;
    int refuseService = 0;
    Strings captions;
    // Starts as true, so that only a timer that really saw the main window disabled can make it
    // false.
    bool mainEnabledDuringRun = true;

    LegacyWorkspace space;
    // Each of these is built on the one before it, down to the root that is attached to the
    // device. The order of declaration therefore matters: destruction runs the other way and takes
    // the root away before its device and storage.
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    TzLumeq root;
    GaltAxis* axis = nullptr;
    GaltAxisNodeMgr* node = nullptr;
};

// Requests as Hex() writes them: class, service, instance, data. 0F is the axis (15) and 0A the
// velocity regulator (10); 82 is service 130, whose eight zero bytes stand for a response of 0 and
// no flags.
constexpr const char* kZeros = "0F 82 01 00 00 00 00 00 00 00 00";
constexpr const char* kEnable = "0F 80 01";
constexpr const char* kDisable = "0F 81 01";
// In decimal these four are services 147, 144, 145 and 146 of the velocity regulator, the numbers
// by which the refusal test names them.
constexpr const char* kPrepare = "0A 93 01";
constexpr const char* kStart = "0A 90 01";
constexpr const char* kStop = "0A 91 01";
constexpr const char* kTake = "0A 92 01";
constexpr const char* kQuestion = "Autotuning process will move the motor. Are you sure you want to continue?";

TEST_F(GaltAxisOnLine, TheNodeShowsTheLoopsAndGivesTheRootItsMonitorGroups)
{
    GaltAxisNodeMgr& tuning = Node();
    EXPECT_EQ(tuning.GetMenuID(), 250u);
    EXPECT_EQ(tuning.GetMenuSubIndex(), 7u);
    EXPECT_EQ(tuning.GetProperties()->GetName(), "Tuning");
    EXPECT_EQ(GroupNames(*tuning.GetProperties()),
              (Strings{"Velocity Regulator Gains (collapsed)", "Position Regulator Gains (collapsed)",
                       "Velocity Tuning Setup (collapsed)", "Position Tuning Setup (collapsed)"}));
    // Index 1 is "Position Regulator Gains" in the list just checked, so a change in the order of
    // the groups would fail here too.
    EXPECT_EQ(Names(TzObject::AttributeList(tuning.GetProperties()->GetGroups()[1]->GetProperties())),
              (Strings{"Kp", "Kpz", "Kpz Zone", "Ki", "Ki Zone", "Kff"}));
    EXPECT_EQ(GroupNames(*tuning.GetStatuses()), (Strings{"Velocity Loop", "Position Loop"}));
    EXPECT_EQ(tuning.GetVelocityLoopGroup()->GetProperties().size(), 7u);
    EXPECT_EQ(tuning.GetPositionLoopGroup()->GetProperties().size(), 10u);
    EXPECT_EQ(Names(TzObject::AttributeList(tuning.GetCurrentLoopGroup()->GetProperties())),
              (Strings{"User Current Fault", "User Current Fault Enable", "Average Current", "Torque Command",
                       "Torque Error", "Torque Feedback", "Torque Output"}));
    // The monitor entry of the node is the autotuning group, not its status.
    std::unique_ptr<TzPropertyGroup> monitor(tuning.BuildMonitorGroup());
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(Names(TzObject::AttributeList(monitor->GetProperties())),
              (Strings{"Autotuning State", "Total Inertia", "Total Motion Mass"}));
    EXPECT_EQ(monitor->GetGroups().size(), 2u);

    // The property rows end with the warning.
    TzNodeMgr::RowList rows;
    tuning.BuildPropertyRows(rows);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(RowName(rows.back()),
              "WARNING -- Excessive tuning step profile values may cause uncontrolled motion.");
    // The rows were never put into a grid that would own them, so the test deletes them itself.
    for (TzGridRow* row : rows)
        delete row;
}

TEST_F(GaltAxisOnLine, AutotuningIsOfferedOnlyWhenTheDriveHasTheSetUpService)
{
    const Strings steps = {"Start Velocity Tuning", "Stop Velocity Tuning", "Start Position Tuning",
                           "Stop Position Tuning"};
    Strings all = steps;
    all.push_back("Autotuning...");
    EXPECT_EQ(LegacyWorkspace::RowTexts(Node()), all);
    TzCmdUI ui;
    // Two things are checked at once: the node handles the command, shown by the return value, and
    // offers it, shown by `enabled`. Without support the return value stays true and only
    // `enabled` changes.
    EXPECT_TRUE(Node().OnCmdMsg(GaltAxisNodeMgr::kAutotuning, &ui) && ui.enabled);

    axis->GetAutotuneCommand().SetSupported(false);
    EXPECT_EQ(LegacyWorkspace::RowTexts(Node()), steps);
    TzCmdUI greyed;
    EXPECT_TRUE(Node().OnCmdMsg(GaltAxisNodeMgr::kAutotuning, &greyed) && !greyed.enabled);

    // An older axis does not have it.
    objects.SetLong(kAxis, 1, 1, 2);
    // A second axis is attached to the same device after the version went down to 2. That is below
    // the command's first version 3, so the attach itself must take the support away, without
    // SetSupported().
    GaltAxis older;
    older.Init();
    older.Attach(&device, 1, 0);
    EXPECT_FALSE(older.GetAutotuneCommand().IsSupported());
    older.Detach();
}

TEST_F(GaltAxisOnLine, TheStepTuningCommandsRunTheirRegulatorsServices)
{
    // The first byte tells the loops apart, 09 for position and 0A for velocity; the second is 80
    // (128) to start and 81 (129) to stop for both. Clearing faults goes to class 16 instead of a
    // regulator.
    const std::pair<unsigned, const char*> commands[] = {{GaltAxisNodeMgr::kStartPositionTuning, "09 80 01"},
                                                         {GaltAxisNodeMgr::kStopPositionTuning, "09 81 01"},
                                                         {GaltAxisNodeMgr::kStartVelocityTuning, "0A 80 01"},
                                                         {GaltAxisNodeMgr::kStopVelocityTuning, "0A 81 01"},
                                                         {GaltAxisNodeMgr::kClearFaults, "10 86 01"}};
    for (const auto& [command, request] : commands) {
        Node().DoCommand(command);
        EXPECT_EQ(Services(), Strings{request}) << command;
    }
    Refuse(kVReg, 128);
    space.boxes.Clear();
    Node().DoCommand(GaltAxisNodeMgr::kStartVelocityTuning);
    EXPECT_EQ(space.boxes.Texts().size(), 1u) << "the refusal is reported";
}

TEST_F(GaltAxisOnLine, ClosingDuringStepTuningOffersToStopTheLoopAsLastRead)
{
    // State 1 is running and gets a question; 0 and 2 get none. In the row with both loops the
    // answers are used in order, so yes then no stopping only 09 shows that the position loop is
    // asked about first.
    struct Case {
        const char* name;
        int position;
        int velocity;
        std::vector<int> answers;
        Strings sent;
        std::size_t questions;
    } cases[] = {
        {"idle", 0, 0, {}, {}, 0},
        {"velocity, yes", 0, 1, {platform::MsgAnswer::kYes}, {"0A 81 01"}, 1},
        {"velocity, no", 0, 1, {platform::MsgAnswer::kNo}, {}, 1},
        {"both, yes and no", 1, 1, {platform::MsgAnswer::kYes, platform::MsgAnswer::kNo}, {"09 81 01"}, 2},
        {"stopping is not running", 2, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadTuningState(kPReg, c.position);
        ReadTuningState(kVReg, c.velocity);
        // What the drive says now is not read again.
        objects.SetLong(kVReg, 1, 160, 1 - c.velocity % 2);
        // The drive now holds the opposite of what was read: 1 after a reading of 0, and 0 after a
        // reading of 1. If closing read the state afresh, the idle row would get a question and
        // the velocity rows would lose theirs.
        Sent();
        space.boxes.Clear();
        for (int answer : c.answers)
            space.boxes.Answer(answer);
        EXPECT_TRUE(Node().CanClose(nullptr)) << "the question never keeps the window open";
        EXPECT_EQ(Services(), c.sent);
        ASSERT_EQ(space.boxes.Texts().size(), c.questions);
        for (const MessageRecorder::Box& box : space.boxes.Boxes()) {
            EXPECT_EQ(box.text, "The controller is currently in a tuning state.\nWould you like to stop it?");
            EXPECT_EQ(box.type, static_cast<unsigned>(platform::MsgType::kYesNo)) << "no icon";
        }
    }
}

TEST_F(GaltAxisOnLine, TheAutotuningWindowShowsTheSettingsAndComesForwardWhenOpenAgain)
{
    Node().DoCommand(GaltAxisNodeMgr::kAutotuning);
    int index = 0;
    ASSERT_TRUE(Node().FindIcon(GaltAxisNodeMgr::kAutotuningView, index));
    TzPropertiesView* view = Node().GetPropsView(index);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParentFrame()->windowTitle().toStdString(), "Drive - Autotuning");
    const auto texts = [](TzPropertiesGrid& grid) { return RowNames(grid.GetRows()); };
    EXPECT_EQ(texts(*view->GetParamGrid()),
              (Strings{"Autotune Settings", "Autotuning Direction", "Maximum Distance", "Maximum Velocity",
                       "Step Current", "Bandwidth Filter", "Velocity IGain", "Response"}));
    const Strings status = texts(*view->GetStatusGrid());
    // Guards the range below, which takes the first three names and would run past the end of a
    // shorter list.
    ASSERT_GE(status.size(), 3u);
    EXPECT_EQ(Strings(status.begin(), status.begin() + 3),
              (Strings{"Autotuning State", "Total Inertia", "Total Moving Mass"}));
    // The trailing space is part of these headings; the groups of the node itself are named
    // without it.
    EXPECT_NE(std::find(status.begin(), status.end(), "Velocity Regulator Gains "), status.end());
    EXPECT_NE(std::find(status.begin(), status.end(), "Position Regulator Gains "), status.end());
    EXPECT_EQ(RowNames(view->GetServicesGrid()->GetRows()), (Strings{"Start Autotune", "Clear Faults"}));

    const std::size_t windows = space.area->subWindowList().size();
    Node().DoCommand(GaltAxisNodeMgr::kAutotuning);
    EXPECT_EQ(space.area->subWindowList().size(), windows) << "no second window";
    int again = 0;
    ASSERT_TRUE(Node().FindIcon(GaltAxisNodeMgr::kAutotuningView, again));
    // The same view has to be found again: an equal window count alone would also fit a window
    // that was closed and replaced.
    EXPECT_EQ(Node().GetPropsView(again), view);
    Node().CloseWindows();
}

TEST_F(GaltAxisOnLine, ARefusedStartSaysWhyAndSendsNothing)
{
    // The first four rows are refused before the question is asked, so no answer is queued for
    // them. Only the last row gets as far as the question.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Strings messages;
    } cases[] = {
        {"position tuning", [&] { ReadTuningState(kPReg, 1); },
         {"Can not start Autotuning. Position Tuning is in progress."}},
        {"velocity tuning", [&] { ReadTuningState(kVReg, 1); },
         {"Can not start Autotuning. Velocity Tuning is in progress."}},
        {"faulted", [&] { objects.SetLong(TzLumeq::kClassId, 1, 132, 4); },
         {"The drive is faulted. You must clear the fault condition before starting autotuning."}},
        {"fault without text", [&] { objects.SetLong(TzLumeq::kClassId, 1, 132, 0x7FFF); },
         {"The drive is faulted. You must clear the fault condition before starting autotuning."}},
        {"answered no", [&] { space.boxes.Answer(platform::MsgAnswer::kNo); }, {kQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The axis and the simulated drive are shared by all rows, so each starts from idle loops
        // and no fault before its own condition is arranged; otherwise the tuning state of one row
        // would also decide the next.
        ReadTuningState(kPReg, 0);
        ReadTuningState(kVReg, 0);
        objects.SetLong(TzLumeq::kClassId, 1, 132, 0);
        c.arrange();
        Sent();
        Run();
        EXPECT_EQ(space.boxes.Texts(), c.messages);
        EXPECT_TRUE(Services().empty());
    }
}

TEST_F(GaltAxisOnLine, ACompleteRunTakesTheResultsSendsTheSettingsAndDisablesTheDrive)
{
    // Settings other than zero are needed to tell the two set-up requests apart: the run first
    // sends zeros, and sends these values only after the results were taken.
    axis->GetResponse().SetValue(1.5f, TzValueOrigin::Given);
    axis->GetVelocityIGain().SetValue(true, TzValueOrigin::Given);
    Script({1, 1, 1, 2});
    space.boxes.Answer(platform::MsgAnswer::kYes);
    CancelAfterPolls(1000); // only to look at the dialog: never pressed
    Run();
    EXPECT_EQ(space.boxes.Texts(), Strings{kQuestion});
    EXPECT_EQ(space.boxes.Boxes()[0].type,
              static_cast<unsigned>(platform::MsgType::kYesNo | platform::MsgType::kIconQuestion));
    // The axis was not enabled before, so the run begins with the enable. The set-up service
    // appears twice, before the preparation with zeros and after the take with 1.5 and the IGain
    // flag, and the disable comes last.
    EXPECT_EQ(Services(), (Strings{kEnable, kZeros, kPrepare, kStart, kTake, "0F 82 01 00 00 C0 3F 01 00 00 00",
                                   kDisable}));
    // The script reaches 2 with its fourth entry, so fewer than four polls could not have seen the
    // end.
    EXPECT_GE(polls, 4);
    EXPECT_TRUE(space.main.isEnabled()) << "the main window is enabled again";
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TzCancelDlg*>(window), nullptr) << "the dialog is closed";
}

TEST_F(GaltAxisOnLine, RunsThatEndWithoutResultsOrAreCancelledStillEndAsASuccess)
{
    // None of these runs sends the take or the second set-up request. A cancel adds the stop
    // before the disable. An enabled drive gets no enable request, yet it is disabled at the end
    // all the same.
    struct Case {
        const char* name;
        bool enabled;
        std::initializer_list<int> states;
        int cancelAfter; // 0: never pressed
        Strings sent;
    } cases[] = {
        {"failed", true, {1, 3}, 0, {kZeros, kPrepare, kStart, kDisable}},
        {"cancelled while running", true, {1}, 3, {kZeros, kPrepare, kStart, kStop, kDisable}},
        {"cancelled, was disabled", false, {1}, 3, {kEnable, kZeros, kPrepare, kStart, kStop, kDisable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set for each row, because the disable at the end of the former run left the
        // attribute at 0.
        objects.SetLong(kAxis, 1, 128, c.enabled ? 1 : 0);
        Script(c.states);
        captions.clear();
        mainEnabledDuringRun = true;
        if (c.cancelAfter)
            CancelAfterPolls(c.cancelAfter);
        space.boxes.Answer(platform::MsgAnswer::kYes);
        Sent();
        Run();
        EXPECT_EQ(space.boxes.Texts(), Strings{kQuestion}) << "no \"Autotuning aborted\"";
        EXPECT_EQ(Services(), c.sent);
        if (c.cancelAfter) {
            EXPECT_EQ(captions, Strings{"Morvane"});
            EXPECT_FALSE(mainEnabledDuringRun);
        }
        EXPECT_TRUE(space.main.isEnabled());
    }
}

TEST_F(GaltAxisOnLine, ARefusedServiceAbortsTheRunAndLeavesTheDriveEnabled)
{
    // Each row refuses a later step, so each list is one request longer than the one before and
    // ends with the refused request. Nothing follows it, not even the final settings when the take
    // fails.
    struct Case {
        int classId;
        int service;
        Strings sent; // the refused one among them
    } cases[] = {
        {kAxis, 130, {kZeros}},
        {kVReg, 147, {kZeros, kPrepare}},
        {kVReg, 144, {kZeros, kPrepare, kStart}},
        {kVReg, 146, {kZeros, kPrepare, kStart, kTake}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        // An enabled drive keeps the enable out of the lists.
        objects.SetLong(kAxis, 1, 128, 1);
        // The first poll already reports the end, so the run gets to the take without waiting.
        Script({2});
        Refuse(c.classId, c.service);
        space.boxes.Answer(platform::MsgAnswer::kYes);
        Sent();
        Run();
        const Strings texts = space.boxes.Texts();
        ASSERT_EQ(texts.size(), 3u) << "the question, the service's error, the abort";
        EXPECT_EQ(texts.back(), "Autotuning aborted");
        EXPECT_EQ(Services(), c.sent) << "no stop and no disable";
        EXPECT_TRUE(space.main.isEnabled());
    }
}

TEST_F(GaltAxisOnLine, ADriveThatStaysDisabledAfterTheEnableRunsNothing)
{
    // The enable is refused by the drive.
    objects.SetLong(kAxis, 1, 128, 0);
    // The refusal also keeps the simulated attribute at 0, so the drive really stays disabled
    // after the request.
    Refuse(kAxis, 128);
    space.boxes.Answer(platform::MsgAnswer::kYes);
    Run();
    const Strings refused = space.boxes.Texts();
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.back(), "Autotuning aborted");
    // Not even the zeros are sent, and no disable follows an enable that did not take effect.
    EXPECT_EQ(Services(), Strings{kEnable});

    // The motion warning is answered with Cancel: the enable is not even sent.
    Refuse(0, 0);
    ReadTuningState(kVReg, 0);
    objects.SetLong(kPReg, 1, 160, 0);
    objects.SetLong(1, 1, 129, 1); // the jog runs
    // The answers are used in order: yes to the autotuning question, then Cancel to the motion
    // warning.
    space.boxes.Answer(platform::MsgAnswer::kYes);
    space.boxes.Answer(platform::MsgAnswer::kCancel);
    Sent();
    Run();
    EXPECT_EQ(space.boxes.Texts(),
              (Strings{kQuestion, "Drive is in a state of motion. \nEnabling drive might cause unexpected motion.",
                       "Autotuning aborted"}));
    EXPECT_TRUE(Services().empty());
}

TEST(GaltAxisOffLine, StartingAutotuneOffLineSaysSoAndNothingElse)
{
    LegacyWorkspace space;
    LumeqLine store;
    TzLumeqDevice offline(&store, true);
    TzLumeq root;
    root.Init();
    root.AttachDevice(&offline, 1);
    auto* node = space.Show<GaltAxisNodeMgr>(root.GetAxis(), "Tuning");
    int services = 0;
    // Counts the service requests and reports success for each, so a request sent by mistake shows
    // in the count and not as an additional error message.
    store.service = [&](int, int, int, std::optional<TzStorage::Bytes>&) { return ++services, true; };
    // Messages from attaching and from opening the node must not count as messages of the start.
    space.boxes.Clear();
    node->DoCommand(GaltAxisNodeMgr::kStartAutotune);
    EXPECT_EQ(space.boxes.Texts(), Strings{"Drive is offline"});
    EXPECT_EQ(services, 0);
    EXPECT_EQ(LegacyWorkspace::RowTexts(*node).size(), 4u) << "no \"Autotuning...\" without a drive";
    TzCmdUI ui;
    // The step tuning commands are still listed off line, which makes the four rows above, but
    // they are greyed.
    EXPECT_TRUE(node->OnCmdMsg(GaltAxisNodeMgr::kStartVelocityTuning, &ui) && !ui.enabled);
    // The same order as in the fixture's destructor: first the node, then the root whose axis it
    // shows.
    LegacyWorkspace::Drop(node);
    root.Detach();
}

}  // namespace
}  // namespace galt_axis_test
