// Tavrin as a user starts it, with a simulated VexaA drive at firmware 526 ("2.14") on the port the
// settings name: the drive's "Bode Plot" node offers its registered menu and opens its
// settings; "Start Excitation & Measure " runs the test with the test gains and reads the
// samples; "Draw BodePlot" opens the Bode plot window with its curves; the drive copied
// into a saved ".tdb" and opened again has its Bode plot page, settings and node.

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
#include <QTreeWidgetItem>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

}  // namespace
}  // namespace tavrin_bode_plot_end_to_end_test
