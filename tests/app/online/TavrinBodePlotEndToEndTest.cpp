// Tavrin as a user starts it, with a simulated VexaA drive at firmware 526 ("2.14") on the port the
// settings name: the drive's "Bode Plot" node offers its registered menu and opens its
// settings; "Start Excitation & Measure " runs the test with the test gains and reads the
// samples; "Draw BodePlot" opens the Bode plot window with its curves; the drive copied
// into a saved ".tdb" and opened again has its Bode plot page, settings and node. A VexaT
// drive whose line goes quiet in the run, the user giving up, keeps the test values: the
// program says each value it could not put back as the drive held it, the output pane keeps
// the lines once the drive is gone, and they read as the rows of the drive saved before.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/tuning/TzBodePlot.h"
#include "drives/tuning/VexaABodePlot.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QChart>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrin_bode_plot_end_to_end_test {
namespace {

using namespace tztest;

class TavrinBodePlot : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        tuning::SetWaiter([](int) {});
        m_drive.SetValue("SET426", "0401"); // the test function on
        m_drive.SetValue("SET422", "1101"); // the adaptive notch filter on, which the run reads
        m_drive.AnswerEveryRead("0");
        for (const char* command : {"BOD3E7", "BOD384", "SVROF"})
            m_drive.AddAcknowledged(command);
        // The drive ends its run at once: the status poll answers "TOK".
        m_sim.SetResponder([drive = &m_drive](const std::string& frame) {
            if (frame.size() >= 7 && frame.substr(4, frame.size() - 7) == "BOD")
                return AsciiFrame("01#TOK");
            return drive->Respond(frame);
        });
        // Three blocks of 1000 pairs: a broadband second value and the first twice it.
        std::string reply;
        for (int i = 0; i < 1000; ++i) {
            const float second = static_cast<float>(std::sin(i * 0.3) + std::cos(i * 1.1));
            reply += (i ? "&" : "") + Hex(2 * second) + "&" + Hex(second);
        }
        for (int block = 0; block < 3; ++block) {
            char command[8];
            std::snprintf(command, sizeof command, "BOD%03X", block);
            m_drive.SetValue(command, reply);
        }
    }
    void TearDown() override
    {
        tuning::SetWaiter({});
        TavrinProgram::TearDown();
    }

    static std::string Hex(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char text[12];
        std::snprintf(text, sizeof text, "%08X", bits);
        return text;
    }

    std::string m_saveAs;
    int m_plotPoints = -1;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No to the setup wizard
        if (auto* plot = dynamic_cast<TzBodePlot*>(&dialog)) {
            m_plotPoints = static_cast<int>(qobject_cast<QLineSeries*>(plot->GainChart()->series().front())->count());
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TavrinBodePlot, TheMeasurementOnTheBodePlotNodeIsDrawnAndTheSettingsReachTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetClass(), -600);
    EXPECT_EQ(drive->FirmwareVersion(), 526u);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Bode Plot");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaABodePlotNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    auto* page = dynamic_cast<VexaABodePlot*>(node->GetObject());
    ASSERT_NE(page, nullptr);

    // The node's registered menu: "Properties..." alone, which opens the settings.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_GT(RowOf(*grid, "Bode Plot Function Enable"), 0);
    EXPECT_EQ(page->Attr("Bode Plot Function Enable").GetAsString(), "Enable");

    // "Start Excitation & Measure ": asked, run with the test gains, the samples read.
    m_sim.ClearLog();
    m_messages.Answer(platform::MsgAnswer::kYes);
    node->DoCommand(42564);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "BOD3E7"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "BOD002"), sent.end());
    EXPECT_TRUE(page->IsComplete()) << ::testing::PrintToString(m_messages.Texts());

    // "Draw BodePlot": the window with every plotted gain point.
    node->DoCommand(42565);
    EXPECT_EQ(m_plotPoints, 2047);
    ASSERT_NE(page->Window(), nullptr);
    EXPECT_NEAR(page->Plot().MeasuredGain()[100], 20 * std::log10(2.0), 1e-3);

    // Copied into a new off-line database, saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "BodePlot.tdb", false));
    ASSERT_NE(stored, nullptr);
    VexaABodePlot* storedPage = nullptr;
    for (TzObject* child : stored->GetChildren())
        if (auto* bode = dynamic_cast<VexaABodePlot*>(child))
            storedPage = bode;
    ASSERT_NE(storedPage, nullptr);
    TzAttribute& composite = storedPage->Attr("Test Run For ANF Config");
    composite.Refresh(false);
    EXPECT_EQ(composite.GetAsString(), "0401");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<VexaABodePlotNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Bode Plot"))), nullptr);
}

TEST_F(TavrinBodePlot, AValueTheRunCouldNotPutBackIsSaidAsTheDrivesRowShowedIt)
{
    // A VexaT drive with a rotary motor, its gains, filters and adaptive notch filter its own.
    SetModelValues(m_drive, "312", nullptr, nullptr);
    const std::vector<std::pair<std::string, std::string>> held{
        {"102", "333"},  {"103", "111"}, {"107", "77"},   {"402", "444"}, {"413", "4100"},
        {"414", "3"},    {"415", "41"},  {"416", "4800"}, {"417", "4"},   {"418", "48"},
        {"419", "5500"}, {"420", "5"},   {"421", "55"}};
    for (const auto& [parameter, value] : held)
        m_drive.SetValue("SET" + parameter, value);
    m_drive.SetValue("SET422", "3011");
    m_drive.SetValue("SET901", "0");
    // The line goes quiet at the run's first status poll.
    m_sim.SetResponder([this](const std::string& frame) {
        return FrameCommand(frame) == "BOD" ? std::string() : m_drive.Respond(frame);
    });

    ASSERT_NE(StartWithOneDrive(), nullptr);
    TzOnLine& online = m_app->GetOnLine();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(driveItem, nullptr);
    // The drive as it is now, copied into a file that is saved and opened again.
    TzObject* stored = CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem), VexaANodeMgr::kCopyToOffLineAndSave,
                                         m_saveAs, "BeforeTheRun.tdb", true);
    ASSERT_NE(stored, nullptr);

    // The "Bode Plot" node's properties from its context menu; the run from its command row.
    QTreeWidgetItem* bodeItem = Child(driveItem, "Bode Plot");
    ASSERT_NE(bodeItem, nullptr);
    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    ASSERT_TRUE(ChooseInContextMenu(tree, bodeItem, 32782));
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(bodeItem);
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzServicesGrid* services = node->GetPropsView()->GetServicesGrid();
    ASSERT_NE(services, nullptr);
    int runRow = 0;
    for (TzGridRow* row : services->GetRows())
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetCommand() == 42714)
            runRow = command->GetRow();
    ASSERT_GT(runRow, 0);
    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    m_messages.AnswerAlways("Communications have been lost with the drive, Retry?", platform::MsgAnswer::kCancel);
    QTest::mouseClick(services->viewport(), Qt::LeftButton, {}, services->CalcRectFromRowCol(runRow, 1).center());

    // The test values went to the drive and nothing after the line was given up: the drive
    // keeps them, and the filter off.
    const std::vector<std::string> sent = CommandsOf(m_sim);
    ASSERT_NE(std::find(sent.begin(), sent.end(), "CHP10260"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_EQ(m_drive.Value("SET102"), "60");
    EXPECT_EQ(m_drive.Value("SET413"), "10000");
    EXPECT_EQ(m_drive.Value("SET422"), "3010");
    const std::vector<std::string> boxes = m_messages.Texts();
    ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1], "Communications have been lost with the drive, Retry?");
    // The excitation started may still run, and the message says so.
    EXPECT_EQ(boxes[2], "Communications have been lost with node 1\nThe drive may still be moving (Frequency "
                        "response test): the last command sent to it was \"BOD3E7\".");
    const std::string said = boxes[3];

    // The lost drive leaves the workspace; its lines stay in the output pane.
    ASSERT_TRUE(RunEventsUntil([&] { return online.GetChildren().empty(); }));
    const std::vector<std::string> lines = OutputLines();
    EXPECT_TRUE(m_app->IsOutputVisible());

    // Each line reads as the row of that value on the pages of the drive saved before the
    // run: its name, the value cell's text and the units cell's.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    std::vector<std::string> rows;
    const auto rowsOf = [&](const char* caption, const std::vector<std::string>& names) {
        QTreeWidgetItem* item = Child(storedItem, caption);
        ASSERT_NE(item, nullptr) << caption;
        ASSERT_TRUE(ChooseInContextMenu(tree, item, 32782)) << caption;
        TzPropertiesView* view = TzWorkspaceView::NodeMgrOf(item)->GetPropsView();
        ASSERT_NE(view, nullptr) << caption;
        TzPropertiesGrid& grid = *view->GetParamGrid();
        for (const std::string& name : names) {
            const int row = RowOf(grid, name);
            ASSERT_GT(row, 0) << name;
            const std::string units = grid.GetDisplayText(row, 7); // the units column
            rows.push_back(name + ": " + grid.GetDisplayText(row, TzAttributeRow::kValueCol) +
                           (units.empty() ? "" : " " + units));
        }
    };
    rowsOf("Tuning", {"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain", "1st Position Regulator Kp Gain",
                      "1st Current Command LPF Bandwidth"});
    std::vector<std::string> filters;
    for (const char* which : {"1st", "2nd", "3rd"})
        for (const char* part : {"", " Width", " Depth"})
            filters.push_back(std::string(which) + " Resonant Frequency Suppression Filter" + part);
    filters.push_back("ANF Function");
    rowsOf("Resonant Suppression", filters);
    EXPECT_EQ(said, NotPutBackMessage(rows));
    EXPECT_EQ(lines, NotPutBackLines(rows));
    EXPECT_EQ(rows.front(), "1st Velocity Regulator P Gain: 333");
}

}  // namespace
}  // namespace tavrin_bode_plot_end_to_end_test
