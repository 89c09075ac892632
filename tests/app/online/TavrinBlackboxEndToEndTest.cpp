// Tavrin as a user starts it, with axis A of a simulated Ostrel drive on the port the settings
// name: the axis's "Blackbox" node offers the shared "Oscilloscope" menu with its capture
// commands greyed; "Properties..." opens the recorder window with the recorder's buttons and
// its channel and sweep groups; "Start" arms the drive's recorder ("ETC27"); "Recall" reads the
// held recording in "MOX" blocks and plots it, or says there is none; "Snap Shot" shows it;
// after the window was closed a recall reads again; the axis copied into a saved ".tdb" and
// opened again keeps the recorder's settings and node.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/scope/OstrelBlackbox.h"
#include "drives/scope/VexaBlackboxNodeMgr.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAbstractSeries>
#include <QChart>
#include <QDialog>
#include <QFileDialog>
#include <QLineSeries>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace tavrin_blackbox_end_to_end_test {
namespace {

using namespace tztest;

class TavrinOstrelBlackbox : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        SetLinearDriveValues(m_drive, "600", "1.18");
        m_drive.SetValue("VER", "1.00");
        m_drive.AddAcknowledged("ETC27");
        // The recorder's settings: pretrigger 5, 1.0 ms, signals 0, 3, 11, 16.
        const std::pair<const char*, const char*> settings[] = {
            {"SET604", "050A"}, {"SET605", "0"}, {"SET606", "3"}, {"SET607", "11"}, {"SET608", "16"},
            {"SET959", "0000006400000000000000640000000000000064000000000000006400000000"}, {"SET123", "0000"}};
        for (const auto& [command, value] : settings)
            m_drive.SetValue(command, value);
        // Each block holds ten samples of the four channels: 1, -1, 2 and -32768.
        std::string block;
        for (int j = 0; j < 10; ++j)
            block += (j ? "&" : "") + std::string("0001&FFFF&0002&8000");
        for (int b = 0; b <= 30; ++b) {
            char command[8];
            std::snprintf(command, sizeof command, "MOX%02X", b);
            m_drive.SetValue(command, block);
        }
        // "MOX" alone answers whether the drive holds a recording.
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
            if (command != "MOX")
                return m_drive.Respond(frame);
            std::lock_guard<std::mutex> lock(m_mutex);
            return AsciiFrame("01#" + m_held);
        });
        m_otherDialog = [this](QDialog& dialog) {
            auto* snap = dynamic_cast<TzSnapShotDialog*>(&dialog);
            if (!snap)
                return 0;
            for (QAbstractSeries* series : snap->Chart()->chart()->series())
                if (auto* line = qobject_cast<QLineSeries*>(series);
                    line && line->objectName().startsWith("Channel") && line->isVisible())
                    m_traces.emplace_back(line->name().toStdString(), line->count());
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        };
    }

    void Hold(const char* reply)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = reply;
    }
    std::size_t Count(const std::string& command) const
    {
        const std::vector<std::string> sent = CommandsOf(m_sim);
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), command));
    }
    // The recorder's menu: each entry's id and whether it is enabled.
    std::vector<std::pair<unsigned, bool>> Menu(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        std::vector<std::pair<unsigned, bool>> entries;
        for (QAction* action : popup ? CommandActions(popup) : std::vector<QAction*>{})
            entries.emplace_back(action->data().toUInt(), action->isEnabled());
        return entries;
    }
    // Grabs the main window with the recorder window filling it, when asked for.
    static void Shot(VexaBlackboxNodeMgr& node)
    {
        const char* shot = std::getenv("TAVRIN_BLACKBOX_SHOT");
        if (!shot)
            return;
        QWidget* window = node.GetFrame()->window();
        window->resize(1280, 800);
        window->show();
        node.GetFrame()->showMaximized();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }
    // The window closed as by its close button, from the event loop.
    static void Close(VexaBlackboxNodeMgr& node)
    {
        QTimer::singleShot(0, node.GetFrame(), &QWidget::close);
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node.GetScopeView() == nullptr; }, 30000));
    }
    void Click(VexaBlackboxNodeMgr& node, unsigned id)
    {
        auto* button = qobject_cast<QPushButton*>(node.GetScopeView()->GetScopeServicesView()->GetControl(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        button->click();
    }

    // A saved recording with the pretrigger out of its range, or a channel's signal the drive
    // does not have, opened: refused, nothing written; in range, one write; ten rows snap ten.
    void RefuseAndSnap();

    std::mutex m_mutex;
    std::string m_held = "TOK";
    std::string m_saveAs;
    std::vector<std::pair<std::string, qsizetype>> m_traces;
    std::function<int(QDialog&)> m_otherDialog;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const int answer = m_otherDialog(dialog))
            return answer;
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TavrinOstrelBlackbox, StartRecallAndSnapShotReadTheDrivesRecordingAndTheSavedFileKeepsItsSettings)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_NE(dynamic_cast<OstrelDrive*>(m_app->GetOnLine().GetChildren().front()), nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Blackbox");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<OstrelBlackboxNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaBlackbox* box = node->GetBlackbox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetClass(), -1165);

    // The shared menu: "Properties..." on, the scope's capture commands greyed.
    EXPECT_EQ(Menu(item), (std::vector<std::pair<unsigned, bool>>{
                              {32782, true}, {19826, false}, {19827, false}, {19828, false}, {19838, false}}));

    // "Properties...": one "ESC", the recorder's title, buttons and groups.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    EXPECT_EQ(Count("ESC"), 1u) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(node->GetFrame()->windowTitle().toStdString(), "Drive-A - Blackbox");
    TzScopeServicesView* pane = node->GetScopeView()->GetScopeServicesView();
    for (unsigned id : {TzScopeServicesView::kArm, TzScopeServicesView::kRun, TzScopeServicesView::kStop,
                        TzScopeServicesView::kSnapShot, TzScopeServicesView::kTactTime})
        EXPECT_FALSE(pane->GetControl(id)->isVisible()) << id;
    std::vector<std::string> groups;
    for (TzGridRow* row : node->GetScopeView()->GetGrid()->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row))
            groups.push_back(group->GetStaticHeader()->GetHeaderName());
    EXPECT_EQ(groups, (std::vector<std::string>{"Channel A", "Channel B", "Channel C", "Channel D",
                                                "Sweep Parameters"}));

    // A second opening of a minimised window restores it.
    CSizableChildFrame* frame = node->GetFrame();
    frame->showMinimized();
    m_sim.ClearLog();
    node->DoDefaultAction();
    EXPECT_EQ(node->GetFrame(), frame);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(Count("ESC"), 0u);

    // The greyed scope commands change nothing, even when sent.
    m_sim.ClearLog();
    for (unsigned id : {19826u, 19827u, 19828u, 19838u})
        node->OnCmdMsg(id, nullptr);
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_TRUE(m_traces.empty());

    // "Start": the drive arms its recorder.
    Click(*node, VexaBlackboxNodeMgr::kStart);
    EXPECT_EQ(CommandsOf(m_sim), std::vector<std::string>{"ETC27"});

    // "Recall": "MOX", blocks "MOX00" to "MOX1D", then "ESC"; the four channels plot.
    m_sim.ClearLog();
    Click(*node, VexaBlackboxNodeMgr::kRecall);
    EXPECT_EQ(Count("MOX"), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Count("MOX00"), 1u);
    EXPECT_EQ(Count("MOX1D"), 1u);
    EXPECT_EQ(Count("MOX1E"), 0u);
    EXPECT_EQ(CommandsOf(m_sim).back(), "ESC");
    EXPECT_EQ(node->GetScopeView()->GetLastShown(), (std::array<bool, 4>{true, true, true, true}));
    const double words[] = {1, -1, 2, -32768};
    for (int k = 0; k < 4; ++k) {
        TzChannelOption* option = box->GetChannelOptionList()->FindOption(box->GetInputSignal(k).GetInternalValue());
        double factor = 1;
        if (!option || !option->GetScaleObject() || !option->GetScaleObject()->GetScaleFactor(factor) || factor == 0)
            factor = 1;
        ASSERT_EQ(box->GetSamples(k).size(), 300u) << k;
        EXPECT_DOUBLE_EQ(box->GetSamples(k).back(), words[k] / factor) << k;
    }
    // The recording saved, and a copy of one row more opened: refused, the recording stays.
    std::vector<std::vector<double>> held;
    for (int k = 0; k < 4; ++k)
        held.push_back(box->GetSamples(k));
    const std::string csv = m_install.File("Recording.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    std::ofstream(csv, std::ios::binary | std::ios::app) << "999 , 1.000 , 1.000 , 1.000 , 1.000\r\n";
    m_messages.Clear();
    EXPECT_FALSE(node->GetScopeView()->OpenData(csv));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + csv + "\" holds 301 samples a channel; this "
                                                           "oscilloscope keeps at most 300. The file was not opened."});
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(box->GetSamples(k), held[static_cast<std::size_t>(k)]) << k;

    Shot(*node);

    // "Snap Shot": the four traces of 300 points, named by their signals.
    Click(*node, VexaBlackboxNodeMgr::kSnapShot);
    ASSERT_EQ(m_traces.size(), 4u);
    EXPECT_EQ(m_traces[0], (std::pair<std::string, qsizetype>{"Ch A: " + box->GetChannelLegend(0), 300}));

    // A drive that holds nothing: the message, and no block is asked for.
    Hold("BSY");
    m_sim.ClearLog();
    m_messages.Clear();
    Click(*node, VexaBlackboxNodeMgr::kRecall);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"All Channel Data are cleared, Please retrigger!"});
    EXPECT_EQ(Count("MOX00"), 0u);
    Hold("TOK");

    // Closing on line sends "ESC"; opened again, a recall reads the recording anew.
    m_sim.ClearLog();
    Close(*node);
    EXPECT_EQ(Count("ESC"), 1u) << ::testing::PrintToString(CommandsOf(m_sim));
    node->DoDefaultAction();
    ASSERT_NE(node->GetScopeView(), nullptr);
    m_sim.ClearLog();
    Click(*node, VexaBlackboxNodeMgr::kRecall);
    EXPECT_EQ(Count("MOX00"), 1u) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_TRUE(node->GetScopeView()->GetLastShown()[0]);

    // With channel A off a recall reads on channel B.
    box->EnableChannel(0, false);
    m_sim.ClearLog();
    Click(*node, VexaBlackboxNodeMgr::kRecall);
    EXPECT_EQ(Count("MOX00"), 1u);
    EXPECT_EQ(node->GetScopeView()->GetLastShown(), (std::array<bool, 4>{false, true, true, true}));
    box->EnableChannel(0, true);

    // An edit of the pretrigger reaches 6.04; the saved copy keeps it and the recorder's node.
    ASSERT_TRUE(box->GetPretrigger().SetAsString("30", TzValueOrigin::Given));
    const std::string settings = box->GetSettingsWord().GetValue();
    EXPECT_EQ(settings.substr(0, 2), "03");
    Close(*node);
    auto* stored = dynamic_cast<OstrelDrive*>(CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem),
                                                                VexaNetworkNodeMgr::kCopyToOffLineAndSave, m_saveAs,
                                                                "Blackbox Ostrel.tdb", false));
    ASSERT_NE(stored, nullptr);
    OstrelBlackbox* storedBox = nullptr;
    for (TzObject* page : stored->GetChildren())
        if ((storedBox = dynamic_cast<OstrelBlackbox*>(page)))
            break;
    ASSERT_NE(storedBox, nullptr);
    storedBox->GetSettingsWord().Refresh(false);
    EXPECT_EQ(storedBox->GetSettingsWord().GetValue(), settings);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<OstrelBlackboxNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Blackbox")));
    ASSERT_NE(storedNode, nullptr);
    // Off line the window opens and "Start" sends nothing.
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetScopeView(), nullptr);
    m_sim.ClearLog();
    Click(*storedNode, VexaBlackboxNodeMgr::kStart);
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
}

// A saved recording with the pretrigger out of its range, a channel's signal the drive does
// not have, or a signal code that is no number: refused with the file, the row and the value, nothing written; in range, the
// one setting goes to the drive once. A file of fewer rows shows its rows in "Snap Shot".
void TavrinOstrelBlackbox::RefuseAndSnap()
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* item = Child(m_app->GetOnLineNodeMgr()->GetNode()->child(0), "Blackbox");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaBlackboxNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    VexaBlackbox* box = node->GetBlackbox();
    Click(*node, VexaBlackboxNodeMgr::kRecall);
    const std::string csv = m_install.File("Recording.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    std::vector<std::string> lines;
    {
        std::ifstream in(csv, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 17u);
    const std::string settings = box->GetSettingsWord().GetValue();
    // The parameter writes sent ("CHP..." and "STR6..."; a bare "STR" stores what was written).
    const auto writes = [this] {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind("CHP", 0) == 0 || (command.rfind("STR", 0) == 0 && command.size() > 3))
                sent.push_back(command);
        return sent;
    };
    // `line` (from 0) replaced by `text`, the file cut after `rows` rows of samples.
    const auto open = [&](std::size_t line, const std::string& text, std::size_t rows = 300) {
        std::vector<std::string> edited(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(7 + rows));
        edited[line] = text + "\r";
        const std::string path = m_install.File("Edited.csv");
        std::ofstream out(path, std::ios::binary);
        for (const std::string& each : edited)
            out << each << "\n";
        out.close();
        m_sim.ClearLog();
        m_messages.Clear();
        node->GetScopeView()->OpenData(path);
        return path;
    };
    const std::string title = lines[6].substr(0, lines[6].find("\r"));
    struct Case {
        std::size_t line;
        std::string text, row, value, reason;
    };
    const Case cases[] = {
        {5, "Pretrigger , 100", "Pretrigger", "100", "Value cannot be more than 90"},
        {6, "Time (ms) , [250] A (rpm)" + title.substr(title.find(" , ", 12)), "Channel A Input Signal", "250",
         "this drive has no signal of that code"},
        // Codes that are no number, which would read as signal 0.
        {6, "Time (ms) , [abc] A (rpm)" + title.substr(title.find(" , ", 12)), "Channel A Input Signal", "abc",
         "Invalid Entry"},
        {2, "Trigger Signal , Velocity", "Trigger Signal", "Velocity", "Invalid Entry"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.row);
        const std::string path = open(refused.line, refused.text);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + path + "\", " + refused.row + ": " +
                                                               refused.value + " is refused (" + refused.reason +
                                                               "). The file was not opened."});
        EXPECT_EQ(writes(), std::vector<std::string>{});
        EXPECT_EQ(box->GetSettingsWord().GetValue(), settings);
    }
    // In range: the pretrigger alone is written, once.
    open(5, "Pretrigger , 30");
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(writes().size(), 1u) << ::testing::PrintToString(writes());
    EXPECT_EQ(box->GetSettingsWord().GetValue().substr(0, 2), "03");

    // Ten rows: the snapshot shows ten points a channel.
    open(5, "Pretrigger , 30", 10);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    m_traces.clear();
    Click(*node, VexaBlackboxNodeMgr::kSnapShot);
    ASSERT_EQ(m_traces.size(), 4u);
    for (const auto& [name, points] : m_traces)
        EXPECT_EQ(points, 10) << name;
}


TEST_F(TavrinOstrelBlackbox, AFileSettingTheRecorderCannotHoldIsRefusedAndAShortFileSnapsItsRows)
{
    RefuseAndSnap();
}

// The Quen drive's recorder, on the same line.
class TavrinQuenBlackbox : public TavrinOstrelBlackbox {
protected:
    void SetUp() override
    {
        TavrinOstrelBlackbox::SetUp();
        SetLinearDriveValues(m_drive, "400", "1.18");
    }
};

TEST_F(TavrinQuenBlackbox, AFileSettingTheRecorderCannotHoldIsRefusedAndAShortFileSnapsItsRows)
{
    RefuseAndSnap();
}

}  // namespace
}  // namespace tavrin_blackbox_end_to_end_test
