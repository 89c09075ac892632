// Tavrin as a user starts it, with axis A of a simulated Ostrel drive on the port the
// settings name: the axis's "Vibration Suppression" node opens its grid through its
// registered menu (the resonance pop-up, where only "Properties..." is taken), the times
// and amplitudes typed into the grid give the damping frequency and ratio, "Copy
// Calculations To 1st Damping Parameters" writes them to the drive through the Tuning page,
// and the axis copied into a saved ".tdb" and opened again has its tuning and vibration
// pages and nodes with the copied values. The axis's "Tuningless" node opens through its
// own pop-up ("Properties..." alone); the tuning mode picked in its grid switches the gains,
// a target position past its range is refused, the notch reset reaches the drive, and the
// values come back from the saved file. A Quen axis's "Tuning" view writes a typed gain and
// its vibration node copies the damping, and the saved file keeps both.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/QuenVibration.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidgetItem>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

namespace tavrin_linear_tuning_end_to_end_test {
namespace {

using namespace tztest;

class TavrinOstrelVibration : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        SetLinearDriveValues(m_drive, "600", "1.18");
        // The tuning pages' parameters that the values above leave out read zero.
        m_drive.AnswerEveryRead("0000");
    }
    // Types `text` into the value cell of the row and moves to the next row.
    static bool Type(TzPropertiesGrid& grid, const char* name, const std::string& text)
    {
        const int row = RowOf(grid, name);
        if (row <= 0 || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        grid.SetControlText(text);
        return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
    }
    static bool Click(TzPropertiesView& view, unsigned command)
    {
        for (TzGridRow* row : view.GetServicesGrid()->GetRows())
            if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == command) {
                button->OnClickedButton(1);
                return true;
            }
        return false;
    }
    // Starts the program; the scanned axis (null, with a failure, when there is none).
    VexaNetworkDrive* StartWithTheAxis()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        EXPECT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        return online.GetChildren().size() == 1u ? dynamic_cast<VexaNetworkDrive*>(online.GetChildren().front())
                                                 : nullptr;
    }
    // The entries of the node's registered menu (its sub-menus' too), each with whether it
    // is enabled.
    std::map<unsigned, bool> MenuEntries(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        std::map<unsigned, bool> entries;
        const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->menu())
                    walk(action->menu());
                else if (!action->isSeparator())
                    entries[action->data().toUInt()] = action->isEnabled();
        };
        if (QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item))
            walk(popup);
        return entries;
    }
    // The axis copied into a ".tdb" of that name, which is then opened again: its stored
    // axis and tree item (null, with a failure, when a step fails).
    std::pair<VexaNetworkDrive*, TzTreeItem*> SaveAndReopen(QTreeWidgetItem* driveItem, const std::string& name)
    {
        m_saveAs = m_install.File(name);
        TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
        if (!driveNode || !driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr) ||
            !std::filesystem::exists(m_saveAs)) {
            ADD_FAILURE() << ::testing::PrintToString(m_messages.Texts());
            return {};
        }
        EXPECT_TRUE(m_app->CloseDatabase());
        m_messages.Clear();
        EXPECT_TRUE(m_app->OpenDocumentFile(m_saveAs));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        TzKestFolder* root = m_app->GetOffLineRoot();
        if (!root || root->GetChildren().size() != 1u) {
            ADD_FAILURE() << "no stored axis";
            return {};
        }
        auto* stored = dynamic_cast<VexaNetworkDrive*>(root->GetChildren().front());
        if (!stored)
            return {};
        return {stored, m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass())};
    }
    // A stored page's value, read when asked for.
    template <class Page>
    static std::string StoredText(Page& page, const char* name)
    {
        page.Attr(name).Refresh(false);
        return page.Attr(name).GetAsString();
    }
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

// The same program and drive, seen from the axis's tuningless node.
using TavrinOstrelTuningless = TavrinOstrelVibration;

// The same program with axis A of a simulated Quen drive.
class TavrinQuenTuning : public TavrinOstrelVibration {
protected:
    void SetUp() override
    {
        TavrinOstrelVibration::SetUp();
        SetLinearDriveValues(m_drive, "400", "1.18");
        m_drive.AnswerEveryRead("0000");
    }
};

TEST_F(TavrinOstrelVibration, CalculatedDampingCopiedFromTheViewReachesTheDriveAndTheSavedFile)
{
    m_drive.SetValue("SET101", "77");
    auto* drive = dynamic_cast<OstrelDrive*>(StartWithTheAxis());
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(dynamic_cast<OstrelTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(driveItem, "Tuning"))), nullptr);
    QTreeWidgetItem* item = Child(driveItem, "Vibration Suppression");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<OstrelVibrationNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // The node's registered menu is the resonance pop-up: "Properties..." works, the
    // resonance commands nobody on this node takes are greyed.
    EXPECT_EQ(MenuEntries(item), (std::map<unsigned, bool>{{32782, true}, {42558, false}, {42516, false}}));
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

    m_sim.ClearLog();
    for (const auto& [name, text] : {std::pair{"Time1(T1)", "10.00"}, std::pair{"Time2(T2)", "30.00"},
                                     std::pair{"Amplitude1(A1)", "1.000"}, std::pair{"Amplitude2(A2)", "0.500"}})
        ASSERT_TRUE(Type(*grid, name, text)) << name;
    EXPECT_TRUE(Sent("CHP").empty()) << "the measurements stay on the page";
    EXPECT_EQ(grid->GetValueRowCol(RowOf(*grid, "Damping Frequency"), TzAttributeRow::kValueCol), "50");
    EXPECT_EQ(grid->GetValueRowCol(RowOf(*grid, "Damping Ratio"), TzAttributeRow::kValueCol), "0.110");

    m_messages.Clear();
    ASSERT_TRUE(Click(*view, 61793));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Sent("CHP31"), (std::vector<std::string>{"CHP3145000", "CHP315110"}))
        << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_drive.Value("SET314"), "5000");
    EXPECT_EQ(m_drive.Value("SET315"), "110");

    // Copied into a saved ".tdb" and opened again: the damping values on the Tuning page,
    // the pages and nodes of both kinds.
    const auto [stored, storedItem] = SaveAndReopen(driveItem, "Axis vibration.tdb");
    ASSERT_TRUE(stored && storedItem);
    auto* storedTuning = dynamic_cast<OstrelTuning*>(stored->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(StoredText(*storedTuning, "System Gain"), "77");
    EXPECT_EQ(StoredText(*storedTuning, "1st Damping Frequency"), "50.00");
    EXPECT_EQ(StoredText(*storedTuning, "1st Damping Ratio"), "0.110");
    auto* storedVibration = dynamic_cast<OstrelVibration*>(stored->GetPage(VexaNetworkDrive::Page::Vibration));
    ASSERT_NE(storedVibration, nullptr);
    EXPECT_EQ(storedVibration->Attr("Time2(T2)").GetAsString(), "0.00") << "measurements are not stored";
    EXPECT_NE(dynamic_cast<OstrelVibrationNodeMgr*>(
                  TzWorkspaceView::NodeMgrOf(Child(storedItem, "Vibration Suppression"))),
              nullptr);
    EXPECT_NE(dynamic_cast<OstrelTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuning"))), nullptr);
}

TEST_F(TavrinOstrelTuningless, TheModePickedInTheViewSwitchesTheGainsAndTheValuesReachTheDriveAndTheFile)
{
    m_drive.AddUntilDone("TAT");
    auto* drive = dynamic_cast<OstrelDrive*>(StartWithTheAxis());
    ASSERT_NE(drive, nullptr);
    auto* page = dynamic_cast<OstrelTuningless*>(drive->GetPage(VexaNetworkDrive::Page::Tuningless));
    auto* tuning = dynamic_cast<OstrelTuning*>(drive->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_TRUE(page && tuning);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Tuningless");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<OstrelTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // The node's registered menu: the "Tuningless" pop-up with "Properties..." alone.
    EXPECT_EQ(MenuEntries(item), (std::map<unsigned, bool>{{32782, true}}));
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(RowShown(*grid, "Path Tracking Velocity Smoothing")) << "its group starts collapsed";
    EXPECT_TRUE(OpenRow(*grid, "Path Tracking Velocity Smoothing"));
    EXPECT_LT(RowOf(*grid, "Smart Tuning Autosetup"), 0) << "only with \"eng\"";

    // "Tuningless + No Inertia Estimation" picked for the tuning mode.
    EXPECT_TRUE(tuning->Attr("1st Velocity Regulator P Gain").GetEnabled());
    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(*grid, "Tuning Mode", "Tuningless + No Inertia Estimation"));
    EXPECT_EQ(Sent("CHP123"), std::vector<std::string>{"CHP1230002"}) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_drive.Value("SET123"), "0002");
    EXPECT_FALSE(tuning->Attr("1st Velocity Regulator P Gain").GetEnabled());
    EXPECT_FALSE(tuning->Attr("System Gain").GetEnabled());
    EXPECT_TRUE(page->Attr("Load Inertia Ratio Setting").GetEnabled());

    // A target position past its range is refused with nothing sent; one inside it is written.
    m_sim.ClearLog();
    m_messages.Clear();
    EXPECT_FALSE(Type(*grid, "Target Position", "100.1")) << "the entry keeps its cell";
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 100"), std::string::npos)
        << m_messages.Texts().front();
    EXPECT_TRUE(Sent("CHP533").empty());
    m_messages.Clear();
    grid->SetControlText("25.0");
    ASSERT_TRUE(grid->SetCurrentCell(RowOf(*grid, "Target Position") + 1, TzAttributeRow::kValueCol));
    EXPECT_EQ(Sent("CHP533"), std::vector<std::string>{"CHP533250"});
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    // "Notch Filter Reset" answered Yes reaches the drive.
    m_sim.ClearLog();
    m_messages.Answer(platform::MsgAnswer::kYes);
    ASSERT_TRUE(Click(*view, 42558));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Caution! Do you want to Reset the Notch Filter parameters?"});
    const std::vector<std::string> reset = Sent("TAT");
    ASSERT_FALSE(reset.empty());
    EXPECT_EQ(reset.front(), "TAT08") << "then polled until the drive is done";

    if (const char* shot = std::getenv("TAVRIN_OSTREL_TUNINGLESS_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // Copied into a saved ".tdb" and opened again: the page's values, the page and its node.
    m_messages.Clear();
    const auto [stored, storedItem] = SaveAndReopen(driveItem, "Axis tuningless.tdb");
    ASSERT_TRUE(stored && storedItem);
    auto* storedPage = dynamic_cast<OstrelTuningless*>(stored->GetPage(VexaNetworkDrive::Page::Tuningless));
    ASSERT_NE(storedPage, nullptr);
    EXPECT_EQ(StoredText(*storedPage, "Tuning Mode"), "0002");
    EXPECT_EQ(StoredText(*storedPage, "Target Position"), "25.0");
    EXPECT_EQ(storedPage->TuningModeField()->GetAsString(), "Tuningless + No Inertia Estimation");
    auto* storedTuning = dynamic_cast<OstrelTuning*>(stored->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_FALSE(storedTuning->Attr("1st Velocity Regulator P Gain").GetEnabled()) << "the stored mode is applied";
    EXPECT_NE(dynamic_cast<OstrelTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuningless"))),
              nullptr);
}

TEST_F(TavrinQuenTuning, TheGainTypedInTheTuningViewAndTheCopiedDampingReachTheDriveAndTheSavedFile)
{
    auto* drive = dynamic_cast<QuenDrive*>(StartWithTheAxis());
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    for (const char* caption : {"Tuningless", "Resonant Suppression"})
        EXPECT_NE(TzWorkspaceView::NodeMgrOf(Child(driveItem, caption)), nullptr) << caption;

    // The "Tuning" node's registered menu: its autotuning and copies, all live on line.
    QTreeWidgetItem* item = Child(driveItem, "Tuning");
    auto* node = dynamic_cast<QuenTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(MenuEntries(item), (std::map<unsigned, bool>{{32782, true}, {46033, true}, {46037, true}, {46038, true},
                                                           {46039, true}, {46040, true}}));
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(*grid, "System Gain", "60"));
    EXPECT_EQ(Sent("CHP101"), std::vector<std::string>{"CHP10160"}) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_drive.Value("SET101"), "60");

    // The "Vibration Suppression" node: the resonance pop-up with only "Properties..." taken;
    // its 1st damping copy writes the Tuning page's 314 and 315.
    item = Child(driveItem, "Vibration Suppression");
    auto* vibration = dynamic_cast<QuenVibrationNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(vibration, nullptr);
    EXPECT_EQ(MenuEntries(item), (std::map<unsigned, bool>{{32782, true}, {46043, false}, {42516, false}}));
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* vibrationView = vibration->GetPropsView();
    ASSERT_NE(vibrationView, nullptr);
    for (const auto& [name, text] : {std::pair{"Time1(T1)", "10.00"}, std::pair{"Time2(T2)", "30.00"},
                                     std::pair{"Amplitude1(A1)", "1.000"}, std::pair{"Amplitude2(A2)", "0.500"}})
        ASSERT_TRUE(Type(*vibrationView->GetParamGrid(), name, text)) << name;
    m_sim.ClearLog();
    ASSERT_TRUE(Click(*vibrationView, 46034));
    EXPECT_EQ(Sent("CHP31"), (std::vector<std::string>{"CHP3145000", "CHP315110"}));

    const auto [stored, storedItem] = SaveAndReopen(driveItem, "Quen tuning.tdb");
    ASSERT_TRUE(stored && storedItem);
    auto* storedTuning = dynamic_cast<QuenTuning*>(stored->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(StoredText(*storedTuning, "System Gain"), "60");
    EXPECT_EQ(StoredText(*storedTuning, "1st Damping Frequency"), "50.00");
    for (const char* caption : {"Tuning", "Tuningless", "Resonant Suppression", "Vibration Suppression"})
        EXPECT_NE(TzWorkspaceView::NodeMgrOf(Child(storedItem, caption)), nullptr) << caption;
}

}  // namespace
}  // namespace tavrin_linear_tuning_end_to_end_test
