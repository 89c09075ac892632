// Tavrin as a user starts it, with axis A of a simulated Ostrel drive on the port the
// settings name: the axis's "Vibration Suppression" node opens its grid through its
// registered menu (the resonance pop-up, where only "Properties..." is taken), the times
// and amplitudes typed into the grid give the damping frequency and ratio, "Copy
// Calculations To 1st Damping Parameters" writes them to the drive through the Tuning page,
// and the axis copied into a saved ".tdb" and opened again has its tuning and vibration
// pages and nodes with the copied values.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelVibration.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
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

#include <algorithm>
#include <filesystem>
#include <map>

using namespace tztest;

namespace {

class TavrinOstrelVibration : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        SetLinearDriveValues(m_drive, "600", "1.18");
        // The tuning pages' parameters that the values above leave out read zero.
        m_drive.AnswerEveryRead("0000");
    }
    static QTreeWidgetItem* Child(QTreeWidgetItem* item, const std::string& caption)
    {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0).toStdString() == caption)
                return item->child(i);
        return nullptr;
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

} // namespace

TEST_F(TavrinOstrelVibration, CalculatedDampingCopiedFromTheViewReachesTheDriveAndTheSavedFile)
{
    m_drive.SetValue("SET101", "77");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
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
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::map<unsigned, bool> entries;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            entries[action->data().toUInt()] = action->isEnabled();
    EXPECT_EQ(entries, (std::map<unsigned, bool>{{32782, true}, {42558, false}, {42516, false}}));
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
    m_saveAs = m_install.File("Axis vibration.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<OstrelDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedTuning = dynamic_cast<OstrelTuning*>(stored->GetPage(VexaNetworkDrive::Page::Tuning));
    ASSERT_NE(storedTuning, nullptr);
    // The stored values are read when asked for.
    const auto storedText = [&](const char* name) {
        storedTuning->Attr(name).Refresh(false);
        return storedTuning->Attr(name).GetAsString();
    };
    EXPECT_EQ(storedText("System Gain"), "77");
    EXPECT_EQ(storedText("1st Damping Frequency"), "50.00");
    EXPECT_EQ(storedText("1st Damping Ratio"), "0.110");
    auto* storedVibration = dynamic_cast<OstrelVibration*>(stored->GetPage(VexaNetworkDrive::Page::Vibration));
    ASSERT_NE(storedVibration, nullptr);
    EXPECT_EQ(storedVibration->Attr("Time2(T2)").GetAsString(), "0.00") << "measurements are not stored";
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<OstrelVibrationNodeMgr*>(
                  TzWorkspaceView::NodeMgrOf(Child(storedItem, "Vibration Suppression"))),
              nullptr);
    EXPECT_NE(dynamic_cast<OstrelTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Tuning"))), nullptr);
}
