// Tavrin as a user starts it, with a simulated drive whose line goes silent between the
// start of a motion and its stop: each start of the indexing windows (homing, an index) of
// the analog Vexa drives and of a Brenn drive, in the "Indexing" node's control window and in
// the "Control Panel" folder's "Indexing Control", stopped by its stop row, by the window's
// close box or by Exit; the same for a Galt drive's move, jog and gear and for a Fenn drive's
// homing.
// The lost line asks its question; while it is open the line answers again, and Retry: the
// stop is the first frame the drive receives, and the drive's record of what it was told
// ends at rest. The same for the tuning windows whose start has the drive run a procedure
// of its own (the auto-setup, the programmed run), stopped by their stop button, Escape,
// their close and Exit.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/DF1Master.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/IndexingPanelNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "drives/models/TzDriveNodeMgr.h"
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

// The program with a drive of the ASCII protocol whose line goes down and up (DriveRecord).
class SilentLineProgram : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET007", "1");
        m_drive.AnswerEveryRead("0");
        m_sim.SetResponder([this](const std::string& frame) -> std::string {
            if (m_line.Down())
                return {};
            m_line.Heard(FrameCommand(frame));
            return m_drive.Respond(frame);
        });
        m_line.AnswerTheLostLine(m_messages);
    }

    void Acknowledge(std::initializer_list<const char*> commands)
    {
        for (const char* command : commands)
            m_drive.AddAcknowledged(command);
    }

    DriveRecord m_line;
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
        m_drive.SetValue("SET702", family.modelCode);
        if (std::string(family.name) == "VexaAB")
            m_drive.AnswerEveryRead("0000");
        if (family.scanKey) {
            SetSerialDriveValues(m_drive, "1.39.5", family.modelCode);
            m_drive.SetExtendedDigits(4);
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
    }

    // The indexing control window of the drive's "Indexing" node, opened from its menu, or
    // the "Indexing Control" panel opened by "Properties..." of its menu; its index table.
    TzPropertiesView* OpenControlWindow(Window window, motion::IndexTable*& table)
    {
        QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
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
    ASSERT_NE(StartWithOneDrive(), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    m_drive.SetEnabled(true);
    motion::IndexTable* table = nullptr;
    TzPropertiesView* window = OpenControlWindow(where, table);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(table, nullptr);
    if (start.command == motion::MotionNodeMgr::kStartIndex) {
        ASSERT_TRUE(table->IndexNumber().SetAsString("5"));
    }
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    ASSERT_TRUE(m_line.Received(start.sent));
    m_messages.Clear();
    m_line.LineDown();
    ASSERT_NO_FATAL_FAILURE(Stop(way, window, start.stopCommand, *m_app));
    // The node's window disables the drive as it closes; the panel's gives the motion's stop.
    const bool disables = way == Way::CloseBox && where == Window::IndexNode;
    m_line.ExpectTheStopFirstOnceTheLineAnswers(disables ? "SVROF" : start.stop, start.sent, {start.stop, "SVROF"});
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
    }

    // The window, opened by its row in the properties window of its node.
    QWidget* Open(const TuningWindow& window)
    {
        QTreeWidgetItem* item = tztest::DescendantNamed(m_app->GetOnLineNodeMgr()->GetNode()->child(0), window.node);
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
    ASSERT_NE(StartWithOneDrive({"Tavrin", "-eng"}), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    m_drive.SetEnabled(true);
    QPointer<QWidget> window(Open(tuning));
    ASSERT_FALSE(window.isNull());
    RunEventsUntil([] { return false; }, 100);

    Click(*window, "1254");
    ASSERT_TRUE(m_line.Received(tuning.sent)) << ::testing::PrintToString(m_line.All());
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
    m_line.ExpectTheStopFirstOnceTheLineAnswers(first, tuning.sent, tuning.stops);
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

// The program with a Galt drive on its line (DF1), whose line goes down and up.
class TavrinGaltStops : public ShellTest, public ::testing::WithParamInterface<GaltCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_sim.Path());
        m_drive.SetHandler([this](const std::string& request) {
            const auto byte = [&](std::size_t at) { return std::to_string(static_cast<unsigned char>(request[at])); };
            m_line.Heard(byte(0) + "/" + byte(2) + "/" + byte(1));
            return m_programs.Handler()(request);
        });
        m_sim.SetResponder([this, galt = m_drive.Responder()](const std::string& frame) -> std::string {
            return m_line.Down() ? std::string() : galt(frame);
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

    // The program started, the Galt drive found at node 1.
    TzObject* Connect()
    {
        m_app = std::make_unique<GaltLineApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        m_app->SetPortName("COM3");
        m_app->SetResponseTimeout(150);
        TzOnLine& online = m_app->GetOnLine();
        online.Init();
        DF1Master::Timeouts timeouts;
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        DF1Master::Instance()->SetTimeouts(timeouts);
        TzObject* attached = nullptr;
        std::string message;
        EXPECT_EQ(online.ScanNode(1, attached, message, TzOnLine::kGaltScanType), TzOnLine::NoRemark) << message;
        return attached;
    }

    TempDir m_install;
    SimGaltPrograms m_programs;
    SimGaltDrive m_drive;
    SimDrive m_sim{SimFraming::Df1};
    DriveRecord m_line;
    std::unique_ptr<GaltLineApp> m_app;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinGaltStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const auto& [start, way] = GetParam();
    ASSERT_NE(Connect(), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(Child(driveItem, "Motion"), start.name);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(OpenProperties(*m_app->GetWorkspaceView(), item));
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    TzPropertiesView* window = node->GetPropsView();
    ASSERT_NE(window, nullptr);
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*window, start.command));
    ASSERT_TRUE(m_line.Received(start.sent)) << ::testing::PrintToString(m_line.All());
    m_messages.Clear();
    m_line.LineDown();
    ASSERT_NO_FATAL_FAILURE(Stop(way, window, start.stopCommand, *m_app));
    m_line.ExpectTheStopFirstOnceTheLineAnswers(start.stop, start.sent, {start.stop});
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

// The Fenn line's program: its start-up looks for the drive on the Kest protocol.
class FennLineApp : public TzMorvaneApp {
public:
    void StartFirstScan() override
    {
        TzOnLine& online = GetOnLine();
        online.Init();
        TzObject* found = nullptr;
        std::string message;
        online.ScanNode(1, found, message, TzOnLine::kFennScanType);
    }
};

// The program with an enabled Fenn indexing drive whose enable input is on, on a line that
// goes down and up: a homing started from the drive's indexing control panel.
class TavrinFennStops : public ShellTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path());
        m_drive.SetValue("0020", "0133");     // firmware 1.51
        m_drive.SetValue("1790", "01");
        m_drive.SetValue("0000", "00000001"); // with indexing
        m_drive.SetValue("1590", "01");
        m_drive.SetValue("0CF0", "00000001");
        m_drive.SetValue("0610", "00");
        m_drive.SetValue("06B0", "01");       // enabled
        m_drive.SetValue("0BA0", "80000000"); // the enable input on
        m_sim.SetResponder([this](const std::string& frame) -> std::string {
            if (m_line.Down())
                return {};
            const std::size_t before = m_drive.Requests().size();
            std::string answer = m_drive.Respond(frame);
            const std::vector<std::string> requests = m_drive.Requests();
            for (std::size_t i = before; i < requests.size(); ++i)
                m_line.Heard(requests[i]);
            return answer;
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

    TempDir m_install;
    SimKestDrive m_drive{1};
    SimDrive m_sim{SimFraming::Kest};
    DriveRecord m_line;
    std::unique_ptr<FennLineApp> m_app;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinFennStops, TheStopGivenOnASilentLineIsTheFirstFrameOnceItAnswers)
{
    const Way way = GetParam();
    m_app = std::make_unique<FennLineApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    ASSERT_NE(indexItem, nullptr);
    const std::vector<unsigned> menu = tztest::ContextMenuIds(*m_app->GetWorkspaceView(), indexItem);
    ASSERT_NE(std::find(menu.begin(), menu.end(), TzIndexingNodeMgr::kIndexingPanel), menu.end());
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(TzIndexingNodeMgr::kIndexingPanel));
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    QPointer<CSizableChildFrame> frame(driveNode->GetPanelFrame());
    ASSERT_FALSE(frame.isNull());
    auto* panel = dynamic_cast<TzPropertiesView*>(frame->widget());
    ASSERT_NE(panel, nullptr);
    RunEventsUntil([] { return false; }, 100);

    ASSERT_TRUE(ClickServiceRow(*panel, TzIndexingNodeMgr::kStartHoming));
    const Texts started = m_line.All();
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
    m_line.ExpectTheStopFirstOnceTheLineAnswers(way == Way::CloseBox ? "06B100" : stopHoming, start,
                                                {stopHoming, "06B100"});
}

// A homing started, the line lost and given up (Cancel): the message names the homing that
// may still run and the start last sent to the drive.
TEST_F(TavrinFennStops, ALostLineGivenUpNamesTheHomingStillRunning)
{
    m_messages.WhileShown(kLostLineQuestion, [] {});
    m_messages.AnswerAlways(kLostLineQuestion, platform::MsgAnswer::kCancel);
    m_app = std::make_unique<FennLineApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    m_app->GetMainFrame()->show();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    ASSERT_NE(indexItem, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(indexItem);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(TzIndexingNodeMgr::kIndexingPanel));
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    CSizableChildFrame* frame = driveNode->GetPanelFrame();
    ASSERT_NE(frame, nullptr);
    auto* panel = dynamic_cast<TzPropertiesView*>(frame->widget());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ClickServiceRow(*panel, TzIndexingNodeMgr::kStartHoming));
    ASSERT_TRUE(m_line.Received("0CD1")) << ::testing::PrintToString(m_line.All());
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
    EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                            [&](const std::string& text) { return text.find(moving) != std::string::npos; }))
        << ::testing::PrintToString(said);
}

std::string FennNameOf(const ::testing::TestParamInfo<Way>& info)
{
    return WayName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Homing, TavrinFennStops, ::testing::Values(Way::StopRow, Way::CloseBox, Way::Exit),
                         FennNameOf);

} // namespace
} // namespace tavrin_motion_stops_end_to_end_test
