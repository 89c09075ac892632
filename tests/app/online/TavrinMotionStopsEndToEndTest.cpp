// Tavrin as a user starts it, with two simulated drives at two nodes of one line that goes
// silent between the start of a motion on one of them and its stop: each start of the
// indexing windows (homing, an index) of the analog Vexa drives and of a Brenn drive, in the
// "Indexing" node's control window and in the "Control Panel" folder's "Indexing Control",
// stopped by its stop row, by the window's close box or by Exit; the same for a Galt drive's
// move, jog and gear and for a Fenn drive's homing.
// The lost line asks its question; while it is open the line answers again, and Retry: the
// stop is the first frame the drive at its node receives, that drive's record of what it was
// told ends at rest, and the other drive was told neither the start nor a stop. The same for
// the tuning windows whose start has the drive run a procedure of its own (the auto-setup,
// the programmed run), stopped by their stop button, Escape, their close and Exit. A Galt
// motion stopped while the question is up (Retry: the stop first; Cancel: the message names
// it), and a Fenn homing given up while it runs and after the drive ended it.

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/IndexingPanelNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/SimGaltPrograms.h"
#include "tests/app/online/DriveRecord.h"
#include "tests/app/online/GaltLine.h"
#include "tests/app/online/TwoRecordedDrives.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QPointer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_motion_stops_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

struct Family {
    const char* name;
    const char* modelCode;
    const char* scanKey = nullptr;  // the serial line's scan that finds it; null: the Vexa scan
    bool controlPanel = true;       // its "Control Panel" folder holds an "Indexing Control"
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", "310"}, {"VexaAB", "1301"}, {"VexaAD", "510"}, {"VexaT", "312"}, {"Brenn", "200", "Brenn", false},
};

// A start of the indexing control window: its row and what the drive receives for it and
// for its stop.
struct Start {
    const char* name;
    unsigned command;
    unsigned stopCommand;
    const char* sent;
    const char* stop;
};

const Start kStarts[] = {
    {"Homing", motion::MotionNodeMgr::kStartHoming, motion::MotionNodeMgr::kStopHoming, "XCE0&0", "XCE0&1"},
    {"Index", motion::MotionNodeMgr::kStartIndex, motion::MotionNodeMgr::kStopIndex, "XCE5&2", "XCE5&3"},
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

// How the user stops it.
enum class Way { StopRow, CloseBox, Exit };

std::string WayName(Way way)
{
    const char* names[] = {"StopRow", "CloseBox", "Exit"};
    return names[static_cast<int>(way)];
}

// The window the motion is started and stopped in: the "Indexing" node's control window,
// or the "Indexing Control" panel of the "Control Panel" folder.
enum class Window { IndexNode, ControlPanel };

using Case = std::tuple<Family, Window, Start, Way>;

// The window of the main window that shows the view.
CSizableChildFrame* FrameOf(QWidget* view)
{
    for (QWidget* up = view; up; up = up->parentWidget())
        if (auto* frame = dynamic_cast<CSizableChildFrame*>(up))
            return frame;
    return nullptr;
}

// Exit of the main window's File menu.
void Exit(TzMorvaneApp& app)
{
    QAction* exit = app.GetMainFrame()->CommandAction(TzMorvaneApp::kCmdExit);
    ASSERT_NE(exit, nullptr);
    exit->trigger();
}

// The user stops the motion of the window the way of the case: by the window's stop row (the
// command), its close box (the window then goes), or Exit.
void Stop(Way way, TzPropertiesView* window, unsigned stopCommand, TzMorvaneApp& app)
{
    switch (way) {
    case Way::StopRow: ASSERT_TRUE(ClickServiceRow(*window, stopCommand)); break;
    case Way::CloseBox: {
        QPointer<CSizableChildFrame> frame(FrameOf(window));
        ASSERT_FALSE(frame.isNull());
        ASSERT_TRUE(ClickCloseBox(*frame));
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return frame.isNull(); }, 10000)) << "the window stayed";
        break;
    }
    case Way::Exit: Exit(app); break;
    }
}

constexpr int kNode = TwoRecordedDrives::kNode;

// The program with two drives of the ASCII protocol at two nodes of one line that goes down
// and up (TwoRecordedDrives): the user works with the one at kNode.
class SilentLineProgram : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, m_messages);
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    void ForEachDrive(const std::function<void(SimAsciiDrive&)>& set) { m_drives.ForEach(set); }
    void Acknowledge(std::initializer_list<const char*> commands) { m_drives.Acknowledge(commands); }
    // The program started, both drives found: the tree item of the drive at kNode (null when
    // a step failed).
    QTreeWidgetItem* StartWithTwoDrives(const std::vector<std::string>& arguments = {"Tavrin"})
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        return TwoRecordedDrives::Found(*m_app, m_messages);
    }

    TwoRecordedDrives m_drives;
    DriveRecord& m_line = m_drives.line;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

class TavrinMotionStops : public SilentLineProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        SilentLineProgram::SetUp();
        const Family& family = std::get<0>(GetParam());
        for (const Start& start : kStarts)
            Acknowledge({start.sent, start.stop});
        ForEachDrive([&](SimAsciiDrive& drive) {
            drive.SetValue("SET702", family.modelCode);
            if (std::string(family.name) == "VexaAB")
                drive.AnswerEveryRead("0000");
            if (family.scanKey) {
                SetSerialDriveValues(drive, "1.39.5", family.modelCode);
                drive.SetExtendedDigits(4);
            }
        });
        if (family.scanKey)
            SetUserValue("Serial Port", "Baud Rate", "38400");
        TwoRecordedDrives::ScanForBoth(family.scanKey ? family.scanKey : family.name);
    }

    // The indexing control window of the drive's "Indexing" node, opened from its menu, or
    // the "Indexing Control" panel opened by "Properties..." of its menu; its index table.
    TzPropertiesView* OpenControlWindow(QTreeWidgetItem* driveItem, Window window, motion::IndexTable*& table)
    {
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        if (window == Window::ControlPanel) {
            QTreeWidgetItem* item = Child(Child(driveItem, "Control Panel"), "Indexing Control");
            auto* panel = item ? dynamic_cast<motion::IndexingControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(item))
                               : nullptr;
            EXPECT_NE(panel, nullptr);
            if (!panel || !OpenProperties(tree, item))
                return nullptr;
            table = panel->GetIndex();
            return panel->GetPropsView();
        }
        QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
        EXPECT_NE(indexItem, nullptr);
        auto* node = indexItem ? dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem)) : nullptr;
        if (!node)
            return nullptr;
        const std::vector<unsigned> menu = tztest::ContextMenuIds(tree, indexItem);
        EXPECT_NE(std::find(menu.begin(), menu.end(), motion::MotionNodeMgr::kIndexingControlPanel), menu.end());
        EXPECT_TRUE(tree.RouteCommand(motion::MotionNodeMgr::kIndexingControlPanel));
        int at = 0;
        if (!node->FindIcon(motion::IndexNodeMgr::kControlIcon, at))
            return nullptr;
        table = node->GetIndex();
        return node->GetPropsView(at);
    }
};

TEST_P(TavrinMotionStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const auto& [family, where, start, way] = GetParam();
    QTreeWidgetItem* driveItem = StartWithTwoDrives();
    ASSERT_NE(driveItem, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    ForEachDrive([](SimAsciiDrive& drive) { drive.SetEnabled(true); });
    motion::IndexTable* table = nullptr;
    TzPropertiesView* window = OpenControlWindow(driveItem, where, table);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(table, nullptr);
    if (start.command == motion::MotionNodeMgr::kStartIndex) {
        ASSERT_TRUE(table->IndexNumber().SetAsString("5", TzValueOrigin::Given));
    }
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    ASSERT_TRUE(m_line.Received(kNode, start.sent)) << ::testing::PrintToString(m_line.All(kNode));
    m_messages.Clear();
    m_line.LineDown();
    ASSERT_NO_FATAL_FAILURE(Stop(way, window, start.stopCommand, *m_app));
    // The node's window disables the drive as it closes; the panel's gives the motion's stop.
    const bool disables = way == Way::CloseBox && where == Window::IndexNode;
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kNode, disables ? "SVROF" : start.stop, start.sent,
                                                {start.stop, "SVROF"});
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [family, where, start, way] = info.param;
    return std::string(family.name) + (where == Window::IndexNode ? "_Node_" : "_Panel_") + start.name + "_" +
           WayName(way);
}

// Every family, start and way, in both windows where the family has the panel.
std::vector<Case> IndexCases()
{
    std::vector<Case> cases;
    for (const Family& family : kFamilies)
        for (Window where : {Window::IndexNode, Window::ControlPanel})
            for (const Start& start : kStarts)
                for (Way way : {Way::StopRow, Way::CloseBox, Way::Exit})
                    if (where == Window::IndexNode || family.controlPanel)
                        cases.emplace_back(family, where, start, way);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Starts, TavrinMotionStops, ::testing::ValuesIn(IndexCases()), NameOf);

// A tuning window whose start has the drive run a procedure of its own (the auto-setup, the
// programmed run), opened by its row on a node of a VexaA drive in engineering mode: what
// its start sends and what the drive hears first for each way of stopping it.
struct TuningWindow {
    const char* title;  // the window's title and its row's text
    const char* node;   // the caption of the node whose window shows the row
    const char* sent;
    const char* byButton;
    const char* byEscape;
    const char* byClose;
    const char* byExit;
    Texts stops;
};

void PrintTo(const TuningWindow& window, std::ostream* out)
{
    *out << window.title;
}

const TuningWindow kTuningWindows[] = {
    {"Smart Tuning Autosetup", "Tuningless", "TAS00", "TAS01", "TAS01", "TAS01", "TAS01", {"TAS01"}},
    {"Tuning with Programmed Run", "Tuning", "TAS02", "TAS03", "TAS03", "TAS01", "TAS03", {"TAS03", "TAS01", "SVROF"}},
};

// How the user stops it: the window's stop button, Escape, the window's close, Exit.
enum class WindowWay { Button, Escape, Close, Exit };

using TuningCase = std::tuple<TuningWindow, WindowWay>;

class TavrinTuningStops : public SilentLineProgram, public ::testing::WithParamInterface<TuningCase> {
protected:
    void SetUp() override
    {
        SilentLineProgram::SetUp();
        Acknowledge({"TAS00", "TAS01", "TAS02", "TAS03", "TAS04", "SVROF", "SVRON"});
        TwoRecordedDrives::ScanForBoth("VexaA");
    }

    // The window, opened by its row in the properties window of its node.
    QWidget* Open(QTreeWidgetItem* driveItem, const TuningWindow& window)
    {
        QTreeWidgetItem* item = tztest::DescendantNamed(driveItem, window.node);
        EXPECT_NE(item, nullptr) << window.node;
        bool clicked = false;
        QWidget* opened = tztest::OpenWindowOfRow(*m_app->GetWorkspaceView(), item, window.title, &clicked);
        EXPECT_TRUE(!item || clicked) << "no row " << window.title;
        return opened;
    }
    static void Click(QWidget& window, const char* id)
    {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_P(TavrinTuningStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const auto& [tuning, way] = GetParam();
    QTreeWidgetItem* driveItem = StartWithTwoDrives({"Tavrin", "-eng"});
    ASSERT_NE(driveItem, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    ForEachDrive([](SimAsciiDrive& drive) { drive.SetEnabled(true); });
    QPointer<QWidget> window(Open(driveItem, tuning));
    ASSERT_FALSE(window.isNull());
    RunEventsUntil([] { return false; }, 100);

    Click(*window, "1254");
    ASSERT_TRUE(m_line.Received(kNode, tuning.sent)) << ::testing::PrintToString(m_line.All(kNode));
    m_messages.Clear();
    m_line.LineDown();
    const char* first = nullptr;
    switch (way) {
    case WindowWay::Button:
        Click(*window, "1255");
        first = tuning.byButton;
        break;
    case WindowWay::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        first = tuning.byEscape;
        break;
    case WindowWay::Close:
        window->close();
        first = tuning.byClose;
        break;
    case WindowWay::Exit:
        Exit(*m_app);
        first = tuning.byExit;
        break;
    }
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kNode, first, tuning.sent, tuning.stops);
}

std::string TuningNameOf(const ::testing::TestParamInfo<TuningCase>& info)
{
    const auto& [tuning, way] = info.param;
    const char* ways[] = {"Button", "Escape", "Close", "Exit"};
    std::string name = tuning.title;
    std::erase(name, ' ');
    return name + "_" + ways[static_cast<int>(way)];
}

INSTANTIATE_TEST_SUITE_P(Windows, TavrinTuningStops,
                         ::testing::Combine(::testing::ValuesIn(kTuningWindows),
                                            ::testing::Values(WindowWay::Button, WindowWay::Escape,
                                                              WindowWay::Close, WindowWay::Exit)),
                         TuningNameOf);

// A Galt motion object's start and stop, by their rows in the object's window.
struct GaltStart {
    const char* name;  // the caption of the object's node under "Motion"
    unsigned command;
    unsigned stopCommand;
    const char* sent;  // the service that starts it: class/instance/service
    const char* stop;
};

void PrintTo(const GaltStart& start, std::ostream* out)
{
    *out << start.name;
}

const GaltStart kGaltStarts[] = {
    {"Move", 32796, 32797, "7/1/129", "7/1/130"},
    {"Jog", 32812, 32814, "1/1/128", "1/1/130"},
    {"Gear", 32816, 32817, "17/1/128", "17/1/129"},
};

using GaltCase = std::tuple<GaltStart, Way>;

class GaltLineApp : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

// The program with two Galt drives on its line (DF1), at stations 1 and 2, whose line goes
// down and up: the user works with the one at station 1.
class GaltStopsProgram : public ShellTest {
protected:
    static constexpr int kStation = 1;
    static constexpr int kOtherStation = 2;

    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_sim.Path());
        for (int station : {kStation, kOtherStation}) {
            SimGaltDrive& drive = station == kStation ? m_drive : m_other;
            SimGaltPrograms& programs = station == kStation ? m_programs : m_otherPrograms;
            drive.SetHandler([this, station, &programs](const std::string& request) {
                const auto byte = [&](std::size_t at) { return std::to_string(static_cast<unsigned char>(request[at])); };
                m_line.Heard(station, byte(0) + "/" + byte(2) + "/" + byte(1));
                return programs.Handler()(request);
            });
        }
        // A frame is the drive's whose station it names (the master's acknowledge of a reply
        // names none: each drive sees it).
        m_sim.SetResponder([this, first = m_drive.Responder(), second = m_other.Responder()](const std::string& frame) {
            if (m_line.Down())
                return std::string();
            std::string answer = first(frame);
            return answer.empty() ? second(frame) : answer;
        });
        m_line.AnswerTheLostLine(m_messages);
    }
    void TearDown() override
    {
        if (m_app) {
            if (m_app->HasOnLine())
                m_app->GetOnLine().Shutdown();
            m_app->ExitInstance();
        }
        m_app.reset();
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }

    // The program started, the Galt drives found at both stations: the one at kStation.
    TzObject* Connect()
    {
        m_app = std::make_unique<GaltLineApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        OpenDf1Line(*m_app, 150);
        TzOnLine& online = m_app->GetOnLine();
        TzObject* attached = nullptr;
        for (int station : {kOtherStation, kStation}) {
            std::string message;
            attached = nullptr;
            EXPECT_EQ(online.ScanNode(station, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark)
                << message;
        }
        return attached;
    }
    // The drive connected, the main window shown whole and the window of its motion object
    // of that name opened from the tree.
    void ConnectAndOpen(const char* name, TzObject*& drive, TzPropertiesView*& window)
    {
        drive = Connect();
        ASSERT_NE(drive, nullptr);
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->show();
        window = OpenObject(drive, name);
        ASSERT_NE(window, nullptr);
    }
    // The window of the drive's motion object of that name, opened from the tree.
    TzPropertiesView* OpenObject(const TzObject* drive, const char* name)
    {
        QTreeWidgetItem* item = Child(Child(OnLineItemOf(*m_app, drive), "Motion"), name);
        EXPECT_NE(item, nullptr) << name;
        if (!item || !OpenProperties(*m_app->GetWorkspaceView(), item))
            return nullptr;
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        return node ? node->GetPropsView() : nullptr;
    }

    TempDir m_install;
    SimGaltPrograms m_programs;
    SimGaltPrograms m_otherPrograms;
    SimGaltDrive m_drive{kStation};
    SimGaltDrive m_other{kOtherStation};
    SimDrive m_sim{SimFraming::Df1};
    DriveRecord m_line;
    std::unique_ptr<GaltLineApp> m_app;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

class TavrinGaltStops : public GaltStopsProgram, public ::testing::WithParamInterface<GaltCase> {};

TEST_P(TavrinGaltStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const auto& [start, way] = GetParam();
    TzObject* drive = nullptr;
    TzPropertiesView* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ConnectAndOpen(start.name, drive, window));
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    ASSERT_TRUE(m_line.Received(kStation, start.sent)) << ::testing::PrintToString(m_line.All(kStation));
    m_messages.Clear();
    m_line.LineDown();
    ASSERT_NO_FATAL_FAILURE(Stop(way, window, start.stopCommand, *m_app));
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kStation, start.stop, start.sent, {start.stop});
}

std::string GaltNameOf(const ::testing::TestParamInfo<GaltCase>& info)
{
    const auto& [start, way] = info.param;
    return std::string(start.name) + "_" + WayName(way);
}

INSTANTIATE_TEST_SUITE_P(Objects, TavrinGaltStops,
                         ::testing::Combine(::testing::ValuesIn(kGaltStarts),
                                            ::testing::Values(Way::StopRow, Way::CloseBox, Way::Exit)),
                         GaltNameOf);

// A Galt motion started, the line silent; a read of the object's state (the window's refresh)
// meets it and asks the lost line's question, and while the question is up the user stops
// the motion by its row. Retry with the line back: the stop is the first frame the drive
// gets. Cancel with the line still silent: the message names the motion that may still run,
// what was last sent to it and the stop that has not reached it.
using GaltQuestionCase = std::tuple<GaltStart, int>;

class TavrinGaltStopsUnderTheQuestion : public GaltStopsProgram,
                                        public ::testing::WithParamInterface<GaltQuestionCase> {};

TEST_P(TavrinGaltStopsUnderTheQuestion, TheStopGivenWhileTheQuestionIsUpIsKept)
{
    const auto& [start, answer] = GetParam();
    TzObject* drive = nullptr;
    TzPropertiesView* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ConnectAndOpen(start.name, drive, window));
    QTreeWidgetItem* item = Child(Child(OnLineItemOf(*m_app, drive), "Motion"), start.name);
    TzAttribute* state = legacy::AttributeNamed(TzWorkspaceView::NodeMgrOf(item)->GetObject(), "State");
    ASSERT_NE(state, nullptr);
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    ASSERT_TRUE(m_line.Received(kStation, start.sent)) << ::testing::PrintToString(m_line.All(kStation));
    bool stopped = false;
    m_messages.WhileShown(kLostLineQuestion, [&, stopCommand = start.stopCommand, answer = answer] {
        stopped = ClickServiceRow(*window, stopCommand);
        if (answer == platform::MsgAnswer::kRetry)
            m_line.LineUp();
    });
    m_messages.AnswerAlways(kLostLineQuestion, answer);
    m_messages.Clear();
    m_line.LineDown();
    state->Refresh(true);
    EXPECT_TRUE(stopped) << "the question never came";
    if (answer == platform::MsgAnswer::kRetry) {
        m_line.ExpectTheStopFirstOnceTheLineAnswers(kStation, start.stop, start.sent, {start.stop});
        return;
    }
    const Texts said = m_messages.Texts();
    const std::string lost = std::string("Communications have been lost with node 1\nThe drive may still be moving (") +
                             start.name + "): the last command sent to it was \"" + start.sent + "\".\nIts stop \"" +
                             start.stop + "\" has not reached it.";
    EXPECT_NE(std::find(said.begin(), said.end(), lost), said.end()) << ::testing::PrintToString(said);
    m_line.ExpectNoMotionBesides(kStation, start.sent, {start.stop});
}

std::string GaltQuestionNameOf(const ::testing::TestParamInfo<GaltQuestionCase>& info)
{
    const auto& [start, answer] = info.param;
    return std::string(start.name) + (answer == platform::MsgAnswer::kRetry ? "_Retry" : "_Cancel");
}

INSTANTIATE_TEST_SUITE_P(Objects, TavrinGaltStopsUnderTheQuestion,
                         ::testing::Combine(::testing::ValuesIn(kGaltStarts),
                                            ::testing::Values(platform::MsgAnswer::kRetry, platform::MsgAnswer::kCancel)),
                         GaltQuestionNameOf);

// The Fenn line's program: its start-up looks for the drive on the Kest protocol.
class FennLineApp : public TzMorvaneApp {
public:
    void StartFirstScan() override
    {
        TzOnLine& online = GetOnLine();
        online.Init();
        TzObject* found = nullptr;
        std::string message;
        for (int node : {1, 2})
            online.ScanNode(node, found, message, TzOnLine::kFennScanType);
    }
};

// The program with two enabled Fenn indexing drives whose enable input is on, at nodes 1
// and 2 of a line that goes down and up: a homing started from the indexing control panel of
// the drive at node 1.
class FennStopsProgram : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path());
        for (SimKestDrive* drive : {&m_drive, &m_other}) {
            drive->SetValue("0020", "0133");     // firmware 1.51
            drive->SetValue("1790", "01");
            drive->SetValue("0000", "00000001"); // with indexing
            drive->SetValue("1590", "01");
            drive->SetValue("0CF0", "00000001");
            drive->SetValue("0610", "00");
            drive->SetValue("06B0", "01");       // enabled
            drive->SetValue("0BA0", "80000000"); // the enable input on
        }
        // A frame is taken by the drive at the node it names; what it took is heard there.
        m_sim.SetResponder([this](const std::string& frame) -> std::string {
            if (m_line.Down())
                return {};
            for (auto [node, drive] : {std::pair{kNode, &m_drive}, std::pair{kOther, &m_other}}) {
                const std::size_t before = drive->Requests().size();
                std::string answer = drive->Respond(frame);
                const std::vector<std::string> requests = drive->Requests();
                for (std::size_t i = before; i < requests.size(); ++i)
                    m_line.Heard(node, requests[i]);
                if (!answer.empty())
                    return answer;
            }
            return {};
        });
        m_line.AnswerTheLostLine(m_messages);
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }

    // The drive the user works with and another on the same line.
    static constexpr int kNode = 1;
    static constexpr int kOther = 2;

    // The program started, both drives found: the tree item of the drive at kNode.
    QTreeWidgetItem* Start()
    {
        m_app = std::make_unique<FennLineApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 2u) << ::testing::PrintToString(m_messages.Texts());
        return ItemAtNode(*m_app, kNode);
    }

    // The indexing control panel of the drive, opened by the command of its "Indexing" node.
    TzPropertiesView* OpenPanel(QTreeWidgetItem* driveItem, QPointer<CSizableChildFrame>& frame)
    {
        QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
        EXPECT_NE(indexItem, nullptr);
        if (!indexItem)
            return nullptr;
        const std::vector<unsigned> menu = tztest::ContextMenuIds(*m_app->GetWorkspaceView(), indexItem);
        EXPECT_NE(std::find(menu.begin(), menu.end(), TzIndexingNodeMgr::kIndexingPanel), menu.end());
        m_app->GetWorkspaceView()->setCurrentItem(indexItem);
        EXPECT_TRUE(m_app->GetWorkspaceView()->RouteCommand(TzIndexingNodeMgr::kIndexingPanel));
        auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
        frame = driveNode ? driveNode->GetPanelFrame() : nullptr;
        return frame ? dynamic_cast<TzPropertiesView*>(frame->widget()) : nullptr;
    }

    TempDir m_install;
    SimKestDrive m_drive{kNode};
    SimKestDrive m_other{kOther};
    SimDrive m_sim{SimFraming::Kest};
    DriveRecord m_line;
    std::unique_ptr<FennLineApp> m_app;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

class TavrinFennStops : public FennStopsProgram, public ::testing::WithParamInterface<Way> {};

TEST_P(TavrinFennStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const Way way = GetParam();
    QTreeWidgetItem* driveItem = Start();
    ASSERT_NE(driveItem, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    QPointer<CSizableChildFrame> frame;
    TzPropertiesView* panel = OpenPanel(driveItem, frame);
    ASSERT_NE(panel, nullptr);
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*panel, TzIndexingNodeMgr::kStartHoming));
    const Texts started = m_line.All(kNode);
    ASSERT_FALSE(started.empty());
    const std::string start = started.back();
    m_messages.Clear();
    m_line.LineDown();
    switch (way) {
    case Way::StopRow: ASSERT_TRUE(ClickServiceRow(*panel, TzIndexingNodeMgr::kStopHoming)); break;
    case Way::CloseBox:
        ASSERT_TRUE(ClickCloseBox(*frame));
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return frame.isNull(); }, 10000)) << "the window stayed";
        break;
    case Way::Exit: Exit(*m_app); break;
    }
    const std::string stopHoming = "11C1";
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kNode, way == Way::CloseBox ? "06B100" : stopHoming, start,
                                                {stopHoming, "06B100"});
}

// A homing started, the line lost and given up (Cancel): the message names the homing that
// may still run and the start last sent to the drive; once the drive's status word showed the
// axis homed after it was not, the homing ended by itself and the message names no motion.
class TavrinFennHomingGivenUp : public FennStopsProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(TavrinFennHomingGivenUp, ALostLineGivenUpNamesTheHomingOnlyWhileItRuns)
{
    const bool ended = GetParam();
    m_messages.WhileShown(kLostLineQuestion, [] {});
    m_messages.AnswerAlways(kLostLineQuestion, platform::MsgAnswer::kCancel);
    QTreeWidgetItem* driveItem = Start();
    ASSERT_NE(driveItem, nullptr);
    m_app->GetMainFrame()->show();
    QPointer<CSizableChildFrame> frame;
    TzPropertiesView* panel = OpenPanel(driveItem, frame);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ClickServiceRow(*panel, TzIndexingNodeMgr::kStartHoming));
    ASSERT_TRUE(m_line.Received(kNode, "0CD1")) << ::testing::PrintToString(m_line.All(kNode));
    // The status word as the panel's reads find it: each state is read twice (a read on its
    // way as it changed may give the one before).
    const auto readTwice = [&] {
        const auto reads = [&] {
            const Texts all = m_line.All(kNode);
            return std::count(all.begin(), all.end(), "0CF0");
        };
        const auto from = reads();
        EXPECT_TRUE(RunEventsUntil([&] { return reads() >= from + 2; }, 60000)) << "no poll read the status";
    };
    readTwice();  // at home, not homed
    if (ended) {
        m_drive.SetValue("0CF0", "00000021");  // the axis homed
        readTwice();
    }
    m_messages.Clear();
    m_line.LineDown();
    const auto lost = [&] {
        for (const std::string& text : m_messages.Texts())
            if (text.rfind("Communications have been lost with node", 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(RunEventsUntil(lost, 60000)) << "no poll met the silent line";
    const Texts said = m_messages.Texts();
    const std::string moving = "The drive may still be moving (Homing): the last command sent to it was \"0CD1\".";
    const bool named = std::any_of(said.begin(), said.end(),
                                   [&](const std::string& text) { return text.find(moving) != std::string::npos; });
    EXPECT_EQ(named, !ended) << ::testing::PrintToString(said);
    if (ended) {
        for (const std::string& text : said) {
            EXPECT_EQ(text.find("may still be moving"), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Homing, TavrinFennHomingGivenUp, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Ended" : "Running");
                         });

std::string FennNameOf(const ::testing::TestParamInfo<Way>& info)
{
    return WayName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Homing, TavrinFennStops, ::testing::Values(Way::StopRow, Way::CloseBox, Way::Exit),
                         FennNameOf);

} // namespace
} // namespace tavrin_motion_stops_end_to_end_test
