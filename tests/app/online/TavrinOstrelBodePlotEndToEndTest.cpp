// Tavrin as an engineer starts it ("eng"), with axis A of a simulated Ostrel drive on the
// port the settings name: the axis's "Bode Plot" node offers its registered menu and its
// rows, the user-gain measurement among them; "Start Excitation & Measure " runs with the
// test gains and reads the samples; "System FRF(Simulation)" opens the Bode plot window with
// the computed curves; the "Tuningless" node's "Smart Tuning Autosetup" opens the auto-setup
// window, whose "Start Autosetup" starts the drive's run; the axis copied into a saved
// ".tdb" and opened again has its Bode plot page, settings and node.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/tuning/OstrelBodePlot.h"
#include "drives/tuning/OstrelTuningAutoSetup.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/TzBodePlot.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <QAction>
#include <QChart>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tavrin_ostrel_bode_plot_end_to_end_test {
namespace {

using namespace tztest;

class TavrinOstrelBodePlot : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        tuning::SetWaiter([](int) {});
        SetLinearDriveValues(m_drive, "600", "1.18");
        m_drive.SetValue("SET426", "0401"); // the test function on
        m_drive.SetValue("SET422", "1101");
        // The motor: 0.2759 N-m/A and 0.180 Kg-cm^2, which the computed response needs.
        m_drive.SetValue("SET909", "1130");
        m_drive.SetValue("SET910", "11796");
        m_drive.AnswerEveryRead("0000");
        for (const char* command : {"BOD3E7", "BOD384", "TAS00"})
            m_drive.AddAcknowledged(command);
        m_sim.SetResponder([drive = &m_drive](const std::string& frame) {
            if (frame.size() >= 7 && frame.substr(4, frame.size() - 7) == "BOD")
                return AsciiFrame("01#TOK");
            return drive->Respond(frame);
        });
        // Five blocks of 1000 pairs: a broadband second value and the first twice it.
        std::string reply;
        for (int i = 0; i < 1000; ++i) {
            const float second = static_cast<float>(std::sin(i * 0.3) + std::cos(i * 1.1));
            reply += (i ? "&" : "") + Hex(2 * second) + "&" + Hex(second);
        }
        for (int block = 0; block < 5; ++block) {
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
    int m_plots = 0;
    int m_points = -1;
    std::string m_status;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No
        if (auto* plot = dynamic_cast<TzBodePlot*>(&dialog)) {
            ++m_plots;
            m_points = static_cast<int>(qobject_cast<QLineSeries*>(plot->GainChart()->series().front())->count());
            m_status = plot->findChild<QLabel*>(QStringLiteral("1154"))->text().toStdString();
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

TEST_F(TavrinOstrelBodePlot, TheMeasurementAndTheSystemResponseOnTheBodePlotNodeAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "eng"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Bode Plot");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<OstrelBodePlotNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    auto* page = dynamic_cast<OstrelBodePlot*>(node->GetObject());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RowTexts(*node), (std::vector<std::string>{"Start Excitation & Measure ",
                                                         "Start Excitation & Measure(User Gain) ", "Draw BodePlot",
                                                         "Save Parameters", "System FRF(Simulation)"}));

    // The registered menu: "Properties..." alone, which opens the settings.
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

    // Before any measurement the system response shows nothing.
    node->DoCommand(61748);
    EXPECT_EQ(m_plots, 0);

    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    node->DoCommand(61744);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "BOD3E7"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP43210000"), sent.end()) << "the fifth filter's test value";
    EXPECT_TRUE(page->IsComplete()) << ::testing::PrintToString(m_messages.Texts());

    // The window opens on the computed pair, from the motor page's torque constant and
    // inertia (the constant read again from the drive) and the tuning pages' settings.
    ASSERT_NE(drive->GetMotor(), nullptr);
    m_sim.ClearLog();
    node->DoCommand(61748);
    EXPECT_EQ(m_plots, 1);
    const std::vector<std::string> frf = CommandsOf(m_sim);
    EXPECT_NE(std::find(frf.begin(), frf.end(), "SET909"), frf.end()) << ::testing::PrintToString(frf);
    EXPECT_GT(m_points, 0);
    EXPECT_EQ(m_status, "");
    EXPECT_TRUE(page->Plot().HasComputedCurves());
    const auto& computed = page->Frf().ComputedGain();
    EXPECT_GT(std::count_if(computed.begin(), computed.end(), [](double v) { return std::isfinite(v); }), 0);
    EXPECT_NEAR(page->Frf().MeasuredGain()[100], 20 * std::log10(2.0), 1e-3);

    // The tuningless node's "Smart Tuning Autosetup" (offered with "eng") opens the axis's
    // auto-setup window; its "Start Autosetup" starts the drive's run.
    QTreeWidgetItem* tuninglessItem = Child(driveItem, "Tuningless");
    auto* tuningless = dynamic_cast<OstrelTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuninglessItem));
    ASSERT_NE(tuningless, nullptr);
    const std::vector<std::string> rows = RowTexts(*tuningless);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Smart Tuning Autosetup"), rows.end()) << ::testing::PrintToString(rows);
    tuningless->DoCommand(61790);
    auto* autoSetup = dynamic_cast<OstrelTuningAutoSetup*>(
        m_app->GetTuningWindow("Ostrel", TzMorvaneApp::TuningKind::AutoSetup));
    ASSERT_NE(autoSetup, nullptr);
    EXPECT_TRUE(autoSetup->isVisible());
    m_sim.ClearLog();
    autoSetup->findChild<QPushButton*>(QStringLiteral("1254"))->click();
    const std::vector<std::string> run = CommandsOf(m_sim);
    EXPECT_EQ(std::count(run.begin(), run.end(), "TAS00"), 1) << ::testing::PrintToString(run);
    EXPECT_FALSE(autoSetup->findChild<QWidget*>(QStringLiteral("1244"))->isEnabled()) << "the conditions wait for the run";
    m_app->CloseTuningWindows("Ostrel");

    // Copied into a new off-line database, saved and opened again.
    m_saveAs = m_install.File("Ostrel Bode.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<OstrelDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedPage = dynamic_cast<OstrelBodePlot*>(stored->GetPage(VexaNetworkDrive::Page::BodePlot));
    ASSERT_NE(storedPage, nullptr);
    TzAttribute& composite = storedPage->Attr("Test Run For ANF Config");
    composite.Refresh(false);
    EXPECT_EQ(composite.GetAsString(), "0401");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<OstrelBodePlotNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Bode Plot"))), nullptr);
}

}  // namespace
}  // namespace tavrin_ostrel_bode_plot_end_to_end_test
