// The feedback diagnostics windows of a connected Fenn drive: each one the drive's control
// panel in its own host control mode, with its rows; the drive node's questions when the
// drive is enabled or another panel is open; Start and Stop Test; the window a drive left
// in a diagnostics mode gets back; the Program Encoder windows and what their Start
// refuses.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/FennParameters.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzEncodersNodeMgrFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/motor/TzMotorNodeMgrFenn.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/LegacyLineDoubles.h"

#include <QMdiSubWindow>

#include <memory>
#include <string>
#include <vector>

namespace fenn_feedback_windows_test {
namespace {

using namespace tztest;

// Sends the diagnostics and encoder programming commands of a Fenn drive through its workspace
// nodes and checks what reaches the drive and what the user sees. The fixture attaches a drive to
// a simulated line, Show puts the drive's node in the workspace, and the tests send commands to
// its Encoders or Motor child. Results come from three places: the values and requests kept by the
// line, the panel window of the drive node, and the texts of the message boxes. Show has to run
// before a child node is looked up, and a test about the state a drive is found in sets the line
// before Show.
constexpr int kHostMode = 0x610200;
// Both kinds of test run through this one value: 1 starts and 0 stops, which Services reports as
// "trigger 1" and "trigger 0".
constexpr int kTrigger = 0x1970200;
constexpr int kDriveStatus = 0xCFFFFF; // bit 23: enabled
constexpr const char* kEnabledQuestion =
    "The drive is currently Enabled.\nThe drive will be disabled and placed in the requested mode.\nDo you wish to "
    "proceed?";
// Expected when a diagnostics window closes, even if no question about an enabled drive came up
// when it opened.
constexpr const char* kSoftwareDisabled =
    "The drive will be software disabled. Click the enable button on the toolbar to reenable.";

// Host mode and trigger start at 0, so another value read later was written by a command or set by
// the test. The node is made by Show and not by the constructor, which leaves a test free to
// change the line before the node first looks at it.
struct FennFeedbackWindows : ::testing::Test {
    FennFeedbackWindows()
    {
        line.Set(fenn::kProductType, 0x0D);
        // The literal is too large for a signed 32-bit value; the cast passes its bit pattern on.
        line.Set(fenn::kInputStatus, static_cast<std::int32_t>(0x80000000u));
        line.restartId = kTrigger; // the trigger's writes are recorded
        line.Set(kHostMode, 0);
        line.Set(kTrigger, 0);
        drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
        // The version is given on both sides of Init, so that it holds while Init runs and also
        // afterwards, whatever Init sets.
        drive->SetVersion(0x13301);
        drive->Init();
        drive->SetVersion(0x13301);
        drive->GetName()->SetValue("Axis", TzValueOrigin::Given);
        // Attached last, when the line already has its values and the drive its version and name.
        drive->Attach(&device, 1, 0);
    }
    ~FennFeedbackWindows() override
    {
        // The node goes while its drive is still whole and attached, then the drive lets go of the
        // device. Both steps run in the destructor body, before the members are destroyed. Without
        // a call to Show the node is null and there is nothing to drop.
        if (node)
            LegacyWorkspace::Drop(node);
        drive->Detach();
    }
    void Show() { node = workspace.Show<TzDriveNodeMgr>(drive.get(), "Axis"); }
    template <class Node>
    Node* Child(const char* caption) const
    {
        // Compares the captions of the direct children only and takes the first match. The result
        // is null when no caption matches, and also when the node found is of another class than
        // Node, so callers check it before use. The node itself must exist, so Show comes first.
        QTreeWidgetItem* item = node->GetNode();
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->text(0) == QString::fromUtf8(caption))
                return dynamic_cast<Node*>(TzWorkspaceView::NodeMgrOf(item->child(i)));
        return nullptr;
    }
    TzEncodersNodeMgrFenn* Encoders() const { return Child<TzEncodersNodeMgrFenn>("Encoders"); }
    std::int32_t Read(int id)
    {
        // Starts at -1, so a read that leaves the value alone cannot pass for mode 0. The
        // qualified call goes straight to the storage base class of the line.
        std::int32_t value = -1;
        line.MemoryStorage::ReadLong(0, 0, id, value, 4);
        return value;
    }
    // The rows of a grid: attribute names (a check-box row with its bit), "[group: n]",
    // command texts.
    template <class Grid>
    static std::vector<std::string> Names(Grid* grid)
    {
        // The kinds are tried in turn and a row of none of them is left out. A null grid gives an
        // empty list, so a window without a grid and one with an empty grid compare alike.
        std::vector<std::string> names;
        for (TzGridRow* row : grid ? grid->GetRows() : std::vector<TzGridRow*>{}) {
            if (auto* group = dynamic_cast<TzGroupRow*>(row))
                names.push_back("[group: " + std::to_string(group->GetRows().size()) + "]");
            else if (auto* command = dynamic_cast<TzCommandRow*>(row))
                names.push_back(command->GetText() + " " + std::to_string(command->GetCommand()));
            else if (auto* attribute = dynamic_cast<TzAttributeRow*>(row)) {
                std::string name = attribute->GetAttribute()->GetName();
                // The bit is added only when both the attribute and its row are boolean: "A/8" is
                // attribute A shown as a check box on bit 8. It tells apart rows that share a
                // name, such as A on bit 8 for the motor and on bit 2 for the auxiliary feedback.
                if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute->GetAttribute()); flag && dynamic_cast<TzBoolRow*>(row))
                    name += "/" + std::to_string(flag->GetBitPosition());
                names.push_back(name);
            }
        }
        return names;
    }
    std::vector<std::string> Services() const
    {
        // Keeps the order of the requests, so a test can check that the enable came before the
        // trigger. Enable requests appear as their data, "01" to enable and "00" to disable; other
        // requests, such as mode writes, are passed over. The list covers everything since
        // line.requests was last cleared.
        std::vector<std::string> data;
        for (const FennLine::Request& request : line.requests)
            if (request.kind == "service" && request.id == fenn::kEnableService)
                data.emplace_back(request.data.begin(), request.data.end());
            else if (request.kind == "write" && request.id == kTrigger)
                data.push_back("trigger " + std::to_string(request.value));
        return data;
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // device holds the address of the line, and the drive is attached to the device, so each is
    // declared after what it uses.
    LegacyWorkspace workspace;
    FennLine line;
    TzKestDevice device{&line, false};
    std::unique_ptr<TzDrive> drive;
    TzDriveNodeMgr* node = nullptr;
};

// Runs every window through the same round: ask whether the command is enabled, open, compare the
// rows, repeat the command, close. A round has to end with no panel and mode 0, or the next
// command would meet an open window and ask about it.
TEST_F(FennFeedbackWindows, EachWindowIsAPanelInItsModeWithItsRows)
{
    Show();
    TzEncodersNodeMgrFenn* encoders = Encoders();
    ASSERT_NE(encoders, nullptr);
    struct Case {
        unsigned command;
        int mode;
        const char* title;
        unsigned help;
        const char* property;
        unsigned start;
        std::vector<std::string> status;
    };
    const std::vector<std::string> tests = {"Test Status", "Test Results"};
    // Takes its rows by value and puts the two test rows in front, since all five windows begin
    // their status grid with them.
    const auto with = [&](std::vector<std::string> rows) {
        rows.insert(rows.begin(), tests.begin(), tests.end());
        return rows;
    };
    const Case cases[] = {
        {33093, 8, "Commutation Diagnostics", 1126, "Test Current", 33100,
         with({"Measured Feedback Resolution", "Expected Feedback Resolution", "[group: 9]", "S1 Connection",
               "S2 Connection", "S3 Connection", "A Connection", "B Connection", "U Connection", "V Connection",
               "W Connection", "Hall Offset"})},
        {33094, 9, "Motor Feedback Diagnostics", 1127, "Test Distance", 33098,
         with({"Position - Motor Feedback", "A/8", "B/7"})},
        {33095, 10, "Motor Marker Diagnostics", 1128, "Test Distance", 33098,
         with({"Position - Motor Feedback", "Marker Position", "A/8", "B/7", "Z/6"})},
        {33096, 11, "Auxiliary Feedback Diagnostics", 1129, "Test Distance", 33098,
         with({"Position - Auxiliary", "A/2", "B/1"})},
        {33097, 12, "Auxiliary Marker Diagnostics", 1130, "Test Distance", 33098,
         with({"Position - Auxiliary", "Marker Position", "A/2", "B/1", "Z/0"})},
    };
    for (const Case& c : cases) {
        // With a TzCmdUI the command is only asked whether it is enabled; with a null pointer, as
        // below, it is carried out.
        TzCmdUI ui;
        encoders->OnCmdMsg(c.command, &ui);
        EXPECT_TRUE(ui.enabled) << c.title;
        workspace.boxes.Clear();
        encoders->OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(Read(kHostMode), c.mode) << c.title;
        // An ASSERT here and on the frame, because the checks that follow use the panel and would
        // go through a null pointer if it had not opened.
        ASSERT_EQ(node->GetPanelMode(), c.mode) << c.title;
        CSizableChildFrame* frame = node->GetPanelFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->windowTitle().toStdString(), std::string("Axis - ") + c.title);
        EXPECT_EQ(frame->GetHelpTopic(), c.help) << c.title;
        TzPropertiesView* view = node->GetPanelView();
        EXPECT_EQ(Names(view->GetParamGrid()), std::vector<std::string>{c.property}) << c.title;
        EXPECT_EQ(Names(view->GetServicesGrid()),
                  (std::vector<std::string>{"Start Test " + std::to_string(c.start), "Stop Test 33099"}))
            << c.title;
        EXPECT_EQ(Names(view->GetStatusGrid()), c.status) << c.title;

        // The same command again brings the window forward: no second window, no question.
        encoders->OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(node->GetPanelFrame(), frame);
        EXPECT_TRUE(workspace.boxes.Texts().empty()) << c.title;

        // Closing is what ends the mode: the drive is told to go back to 0 and the user learns
        // that it is software disabled. The list held no text before this, so it must now hold
        // exactly that one.
        frame->close();
        EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{kSoftwareDisabled}) << c.title;
        EXPECT_EQ(Read(kHostMode), 0) << c.title;
        EXPECT_EQ(node->GetPanelFrame(), nullptr);
    }
}

// The Start Test and Stop Test rows (and the status rows with them) come with a connected
// drive, or once start-up has set the started flag; otherwise the window keeps its
// property row alone.
TEST_F(FennFeedbackWindows, TheTestRowsComeOnLineOrOnceTheStartedFlagIsSet)
{
    // The three cases separate the two conditions: on line without the flag, off line with it, and
    // off line without it. Only the last loses the test rows.
    Show();
    TzEncodersNodeMgrFenn* encoders = Encoders();
    ASSERT_NE(encoders, nullptr);
    const struct {
        bool offLine;
        int started;
        bool rows;
    } cases[] = {{false, 0, true}, {true, 1, true}, {true, 0, false}};
    for (const auto& c : cases) {
        // The flag and the line state are set before the window opens, and the grids are compared
        // straight after.
        TzGlobalDataMgr::Instance()->m_bShowPanes = c.started;
        device.SetOffLine(c.offLine);
        encoders->OpenMotorFeedbackDiagnostics();
        TzPropertiesView* view = node->GetPanelView();
        ASSERT_NE(view, nullptr) << c.offLine << c.started;
        EXPECT_EQ(Names(view->GetParamGrid()), std::vector<std::string>{"Test Distance"});
        EXPECT_EQ(Names(view->GetServicesGrid()),
                  c.rows ? (std::vector<std::string>{"Start Test 33098", "Stop Test 33099"}) : std::vector<std::string>{})
            << c.offLine << c.started;
        EXPECT_EQ(Names(view->GetStatusGrid()).empty(), !c.rows) << c.offLine << c.started;
        // Back on line before the window closes, so that the next case starts connected and
        // without a panel.
        device.SetOffLine(false);
        node->GetPanelFrame()->close();
    }
    // The flag lives in a singleton that outlasts the fixture; destroying it keeps the value from
    // reaching later tests.
    TzGlobalDataMgr::DestroyInstance();
}

// Follows one drive through a refused and an accepted question, a commutation test, a change of
// window and a rotation test. The steps build on each other: the window opened by the Yes is the
// one that the marker command later asks to close.
TEST_F(FennFeedbackWindows, AnEnabledDriveAsksFirstAndOnlyTheCommutationTestEnablesIt)
{
    Show();
    TzEncodersNodeMgrFenn* encoders = Encoders();
    ASSERT_NE(encoders, nullptr);
    line.Set(kDriveStatus, 1 << 23);

    // No: nothing changes.
    workspace.boxes.Answer(platform::MsgAnswer::kNo);
    // Drops what opening the node sent, so that Services shows the effect of this command alone.
    line.requests.clear();
    encoders->DoCommand(TzEncodersNodeMgrFenn::kCommutationDiagnostics);
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{kEnabledQuestion});
    EXPECT_EQ(node->GetPanelFrame(), nullptr);
    EXPECT_EQ(Read(kHostMode), 0);
    EXPECT_TRUE(Services().empty());

    // Yes: disabled, then mode 8.
    workspace.boxes.Answer(platform::MsgAnswer::kYes);
    encoders->DoCommand(TzEncodersNodeMgrFenn::kCommutationDiagnostics);
    EXPECT_EQ(Services(), std::vector<std::string>{"00"});
    EXPECT_EQ(Read(kHostMode), 8);
    // The status word is set by hand to say that the drive is now disabled; otherwise the later
    // commands would still see bit 23 and ask about it.
    line.Set(kDriveStatus, 0);

    // Start Test enables before the trigger; Stop Test writes 0 whatever runs.
    line.requests.clear();
    encoders->DoCommand(TzEncodersNodeMgrFenn::kStartCommutationTest);
    encoders->DoCommand(TzEncodersNodeMgrFenn::kStopTest);
    encoders->DoCommand(TzEncodersNodeMgrFenn::kStopTest);
    EXPECT_EQ(Services(), (std::vector<std::string>{"01", "trigger 1", "trigger 0", "trigger 0"}));

    // A rotation test while the commutation window is open: the drive node asks to close it.
    workspace.boxes.Clear();
    workspace.boxes.Answer(platform::MsgAnswer::kYes);
    encoders->DoCommand(TzEncodersNodeMgrFenn::kMotorMarkerDiagnostics);
    ASSERT_FALSE(workspace.boxes.Texts().empty());
    // Only the first text is compared, as closing the old window may add a message of its own
    // after the question.
    EXPECT_EQ(workspace.boxes.Texts().front(), "The drive is currently in Commutation Diagnostics mode. The associated "
                                               "window must be closed to continue.\nDo you wish to proceed?");
    EXPECT_EQ(node->GetPanelMode(), 10);
    EXPECT_EQ(Read(kHostMode), 10);
    line.requests.clear();
    workspace.boxes.Clear();
    // The message tells the user to turn the shaft, and the single "trigger 1" shows that no
    // enable was sent ahead of it, unlike the "01" of the commutation test.
    encoders->DoCommand(TzEncodersNodeMgrFenn::kStartRotationTest);
    EXPECT_EQ(Services(), std::vector<std::string>{"trigger 1"}) << "the user turns the motor: never enabled";
    EXPECT_EQ(workspace.boxes.Texts(),
              std::vector<std::string>{"You must manually rotate the Motor/Encoder now to complete this test.\n(But "
                                       "close this message first to allow status to refresh!)"});
    node->GetPanelFrame()->close();
    EXPECT_EQ(Read(kHostMode), 0);
}

TEST_F(FennFeedbackWindows, ADriveLeftInADiagnosticsModeGetsItsWindowAndTheMotorNodeOpensThroughEncoders)
{
    // Set before Show, over the 0 from the constructor, so the node finds the drive already in
    // mode 10 and opens the window without a command.
    line.Set(kHostMode, 10);
    Show();
    EXPECT_EQ(node->GetPanelMode(), 10);
    ASSERT_NE(node->GetPanelFrame(), nullptr);
    EXPECT_EQ(node->GetPanelFrame()->windowTitle().toStdString(), "Axis - Motor Marker Diagnostics");

    auto* motor = Child<TzMotorNodeMgrFenn>("Motor");
    ASSERT_NE(motor, nullptr);
    workspace.boxes.Answer(platform::MsgAnswer::kYes); // close the marker window
    // The command goes to the Motor node, yet the panel that changes is the drive node's, from
    // mode 10 to mode 9. There is one panel per drive, which is why the marker window has to close
    // first.
    ASSERT_TRUE(motor->OnCmdMsg(TzMotorNodeMgrFenn::kMotorFeedbackDiagnostics, nullptr));
    EXPECT_EQ(node->GetPanelMode(), 9);
    EXPECT_EQ(Read(kHostMode), 9);
    EXPECT_EQ(node->GetPanelFrame()->windowTitle().toStdString(), "Axis - Motor Feedback Diagnostics");
}

TEST_F(FennFeedbackWindows, CommandsAreGreyedOffLineOrOnOlderFirmware)
{
    Show();
    TzEncodersNodeMgrFenn* encoders = Encoders();
    auto* motor = Child<TzMotorNodeMgrFenn>("Motor");
    ASSERT_TRUE(encoders && motor);
    // Asks with a fresh TzCmdUI each time, so an answer cannot carry over from the command before.
    const auto enabled = [](TzNodeMgr& target, unsigned command) {
        TzCmdUI ui;
        target.OnCmdMsg(command, &ui);
        return ui.enabled;
    };
    EXPECT_TRUE(enabled(*motor, TzMotorNodeMgrFenn::kCommutationDiagnostics));
    EXPECT_FALSE(enabled(*encoders, TzEncodersNodeMgrFenn::kProgramEncoder)) << "without the Blob option";
    device.SetOffLine(true);
    // These five numbers are the window commands in the table of the first test, which finds them
    // all enabled on line.
    for (unsigned command = 33093; command <= 33097; ++command)
        EXPECT_FALSE(enabled(*encoders, command)) << command;
    EXPECT_FALSE(enabled(*motor, TzMotorNodeMgrFenn::kMotorMarkerDiagnostics));
    device.SetOffLine(false);
}

// The windows are separate but show one encoder set, so the status is read from the set and not
// from a view. Start goes through its checks in turn and leaves the status at waiting whenever it
// stops early.
TEST_F(FennFeedbackWindows, ProgramEncoderWindowsShareTheSetAndStartRefusesWhatCannotRun)
{
    Show();
    TzEncodersNodeMgrFenn* encoders = Encoders();
    ASSERT_NE(encoders, nullptr);
    TzEncodersFenn& set = *drive->GetEncoders();
    encoders->DoCommand(TzEncodersNodeMgrFenn::kProgramEncoder);
    // The repeat is deliberate: a diagnostics command brings its open window forward, while this
    // one opens a second window with the same title.
    encoders->DoCommand(TzEncodersNodeMgrFenn::kProgramEncoder);
    std::vector<TzPropertiesView*> views;
    for (QMdiSubWindow* window : workspace.area->subWindowList())
        if (window->windowTitle() == QStringLiteral("Axis - Program Encoder"))
            views.push_back(window->findChild<TzPropertiesView*>());
    ASSERT_EQ(views.size(), 2u) << "each command opens a further window";
    for (TzPropertiesView* view : views) {
        EXPECT_EQ(Names(view->GetParamGrid()),
                  (std::vector<std::string>{"Blob File", "Serial Number", "Self Sensing Current"}));
        EXPECT_EQ(Names(view->GetStatusGrid()), std::vector<std::string>{"Status"});
        EXPECT_EQ(Names(view->GetServicesGrid()), std::vector<std::string>{"Start 32796"});
        EXPECT_EQ(view->GetParentFrame()->windowTitle().toStdString(), "Axis - Program Encoder");
    }
    EXPECT_EQ(set.Attr("Status").GetAsString(), encoders_fenn::kStatusWaiting);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> boxes;
    };
    // The order counts, as each case removes the obstacle of the one before and adds the next:
    // back on line, then a file name with a fault, then the fault cleared and Cancel as the
    // answer. In the first case no file is chosen either, so its single message shows that the
    // line is checked before the file.
    const Case cases[] = {
        {"off line", [&] { device.SetOffLine(true); }, {"The drive is off-line."}},
        {"no file", [&] { device.SetOffLine(false); }, {"You must select a blob file."}},
        {"faulted",
         [&] {
             set.Attr("Blob File").SetAsString("/nonexistent/motor.blb", TzValueOrigin::Given);
             line.Set(0x75FFFF, 3);
         },
         {"The drive is faulted. You must clear the fault condition before programming the encoder."}},
        {"cancelled",
         [&] {
             line.Set(0x75FFFF, 0);
             workspace.boxes.Answer(platform::MsgAnswer::kCancel);
         },
         {"This will begin the process of programming the motor encoder.\nThe motor settings will be overwritten by "
          "this process.\nPosition the motor shaft at the zero position, then click OK to continue."}},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Comes after arrange and drops the texts of the case before; the Cancel set by the last
        // case still has to count after it.
        workspace.boxes.Clear();
        encoders->DoCommand(TzEncodersNodeMgrFenn::kStartProgramEncoder);
        EXPECT_EQ(workspace.boxes.Texts(), c.boxes) << c.name;
        EXPECT_EQ(set.Attr("Status").GetAsString(), encoders_fenn::kStatusWaiting) << c.name;
    }
    // OK runs the programming: a file that is not there says so.
    encoders->DoCommand(TzEncodersNodeMgrFenn::kStartProgramEncoder);
    // No answer is set for this run, since the Cancel served the question before it. The missing
    // file is noticed only now: the cancelled case had the same path and reported nothing.
    EXPECT_EQ(set.Attr("Status").GetAsString(), encoders_fenn::kStatusCannotOpen);
}

}  // namespace
}  // namespace fenn_feedback_windows_test
