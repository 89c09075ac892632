// Tavrin as a user starts it, with a simulated VexaAB drive on the port the settings name
// and motors in its motor database: the model picked in the "Motor" node's grid sends
// its record to the drive; closing "AqB Scale Type" writes "Converter EEPROM Write
// Enable" back to "Disable"; the drive copied into a saved ".tdb" and opened again keeps
// the motor values, and opening it looks nothing up in the database.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaABMotor.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzServicesGrid.h"
#include "drives/motor/TzEncoderPage.h"
#include "platform/MessageBox.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>

namespace tavrin_motor_end_to_end_test {
namespace {

using namespace tztest;

class TavrinMotor : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET702", "1301");
        m_drive.AnswerEveryRead("0");
        m_drive.AddAcknowledged("ETC16"); // the reset a new motor asks for
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }

    static std::string Text(TzObject* page, const std::string& name)
    {
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == name) {
                attribute->Refresh(false);
                return attribute->GetAsString();
            }
        return {};
    }

    // The program started on the simulated VexaAB, its drive's tree item.
    QTreeWidgetItem* StartDrive()
    {
        // A help set in the install folder, for the help pane.
        for (const char* file : {"Tips_EN/Logo.htm", "Tips_EN/Context.map"}) {
            std::filesystem::create_directories(std::filesystem::path(m_install.File(file)).parent_path());
            std::ofstream(m_install.File(file)) << "<p>help</p>";
        }
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        TzOnLine& online = m_app->GetOnLine();
        if (!RunEventsUntil([&] { return !online.IsScanning(); }) || online.GetChildren().size() != 1u)
            return nullptr;
        return m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    }
    // Opens a node's grid through "Properties..." of its menu.
    TzNodeMgr* OpenProperties(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        m_app->GetWorkspaceView()->setCurrentItem(item);
        m_app->GetWorkspaceView()->PrepareContextMenu(item);
        m_app->GetWorkspaceView()->RouteCommand(32782);
        return node;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinMotor, TheModelPickedInTheMotorGridReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = "X-100BA"});
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetClass(), -900);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    ASSERT_NE(motorItem, nullptr);
    auto* motorNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);

    // "Properties..." of the node's menu opens the grid; the motor is picked in it.
    m_app->GetWorkspaceView()->setCurrentItem(motorItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(motorItem);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int modelRow = RowOf(*grid, "Motor Model");
    ASSERT_GT(modelRow, 0);
    m_sim.ClearLog();
    TzTestEx::Instance()->AddResponseToQue(std::string("X-100BA"));
    grid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    std::vector<std::string> sent = CommandsOf(m_sim);
    for (const char* frame : {"SET611", "CHP6110", "CHP902640", "CHP9092048", "CHP9133000", "CHP9122500", "CHP001589824"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end()) << frame << ::testing::PrintToString(sent);

    // Closing the AqB page writes the converter write enable back to "Disable", the rest of
    // the composite as the drive holds it.
    QTreeWidgetItem* aqbItem = Child(Child(driveItem, "Linear Motor Setup"), "AqB Scale Type");
    ASSERT_NE(aqbItem, nullptr);
    TzNodeMgr* aqbNode = TzWorkspaceView::NodeMgrOf(aqbItem);
    ASSERT_NE(aqbNode, nullptr);
    m_drive.SetValue("SET521", "1641");
    m_sim.ClearLog();
    EXPECT_TRUE(aqbNode->CanClose(nullptr));
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP5211640"), sent.end()) << ::testing::PrintToString(sent);
    EXPECT_EQ(m_drive.Value("SET521"), "1640");

    // Copied into a new off-line database, saved and opened again.
    m_saveAs = m_install.File("Motor.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    // A lookup on load would take the record's new resistance.
    TzGlobalDataMgr::Instance()->GetMotorDatabase().Prepare("UPDATE Motor SET Resistance = 9.0").Execute();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<VexaABMotor*>(stored->GetMotor());
    ASSERT_NE(storedMotor, nullptr);
    EXPECT_EQ(Text(storedMotor, "Motor Model").substr(0, 7), "X-100BA");
    EXPECT_EQ(Text(storedMotor, "Phase-phase Motor Resistance"), "2.500");
    EXPECT_EQ(Text(storedMotor, "Torque Constant,(Sine Kt)"), "0.5000");
    EXPECT_EQ(Text(storedMotor, "Maximum rotary speed - RPM"), "3000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Motor"))), nullptr);
}

TEST_F(TavrinMotor, TheVexaNBLinearSetupWindowsOpenWithTheirSplitAndTheBissPageShowsItsHelp)
{
    m_drive.SetValue("SET702", "1305");
    m_drive.SetValue("VER", "2.10");
    QTreeWidgetItem* driveItem = StartDrive();
    ASSERT_NE(driveItem, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* folder = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(folder, nullptr);
    // A double-click opens each page with its share of the frame for the properties.
    for (const auto& [caption, share] : {std::pair{"AqB Scale Type", 0.9f}, std::pair{"BiSS Scale Type", 1.0f}}) {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(Child(folder, caption));
        ASSERT_NE(node, nullptr) << caption;
        node->DoDefaultAction();
        ASSERT_NE(node->GetPropsView(), nullptr) << caption;
        EXPECT_FLOAT_EQ(node->GetPropsView()->GetHeightShare(), share) << caption;
    }
    // With its help pane open, opening the BiSS page shows the set-up help page.
    TzNodeMgr* biss = TzWorkspaceView::NodeMgrOf(Child(folder, "BiSS Scale Type"));
    TzPropertiesView* view = biss->GetPropsView();
    TzHelpView* help = view->GetHelpView();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->IsReady());
    view->GetCheckBox(TzPropertiesView::kShowHelps)->setChecked(true);
    help->SetHTMLName("Logo.htm");
    biss->DoDefaultAction();
    EXPECT_EQ(help->GetCurrentPage(), feedback_node::kSetupHelp);
}

// Each set-up page of the "Linear Motor Setup" branch opened from its menu and its window
// closed, with the drive's converter composite 521 at other values than the program's
// defaults: the close reads 521 and writes it back with only the write enable at
// "Disable", so a composite whose enable is off stays as the drive had it. The AqB page
// shows none of the composite's fields.
TEST_F(TavrinMotor, ClosingEachLinearSetupPageLeavesTheDrivesConverterCompositeAsItWas)
{
    m_drive.SetValue("SET521", "1460");
    QTreeWidgetItem* driveItem = StartDrive();
    ASSERT_NE(driveItem, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    for (const char* page : {"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}) {
        SCOPED_TRACE(page);
        TzNodeMgr* node = OpenProperties(Child(linearItem, page));
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetPropsView(), nullptr);
        const bool showsAField = RowOf(*node->GetPropsView()->GetParamGrid(), "Angle Search Current Command Slope") > 0;
        EXPECT_EQ(showsAField, std::string(page) == "BiSS Scale Type");
        ASSERT_NE(node->GetPropsFrame(), nullptr);
        m_sim.ClearLog();
        node->GetPropsFrame()->close();
        // The program's loop deletes the closed window once control is back in it: here, where
        // the test waits (a closed window's grid reads nothing, so no drive exchange runs
        // that loop meanwhile).
        EXPECT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetPropsView() == nullptr; }));
        const std::vector<std::string> writes = SentWith("CHP521");
        EXPECT_EQ(writes, std::vector<std::string>{"CHP5211460"});
        EXPECT_EQ(m_drive.Value("SET521"), "1460");
    }

    // A composite the drive answers with no four digits is not written over.
    m_drive.SetValue("SET521", "0");
    TzNodeMgr* aqb = OpenProperties(Child(linearItem, "AqB Scale Type"));
    ASSERT_NE(aqb, nullptr);
    m_sim.ClearLog();
    EXPECT_TRUE(aqb->CanClose(nullptr));
    // The read brings the drive's new text: the rotary page's row over 521 reads it too.
    EXPECT_EQ(SentWith("SET521"), (std::vector<std::string>{"SET521", "SET521"}));
    EXPECT_TRUE(SentWith("CHP521").empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_drive.Value("SET521"), "0");
}

TEST_F(TavrinMotor, TheSetupPagesShowTheirHelpAndTheEncoderIsProgrammedFromItsWindow)
{
    QTreeWidgetItem* driveItem = StartDrive();
    ASSERT_NE(driveItem, nullptr) << ::testing::PrintToString(m_messages.Texts());
    m_app->SetBlobMode(true);

    // The AqB page: the read-back captions, the set-up help page, "View Tooltips".
    TzNodeMgr* aqb = OpenProperties(Child(Child(driveItem, "Linear Motor Setup"), "AqB Scale Type"));
    ASSERT_NE(aqb, nullptr);
    TzPropertiesView* view = aqb->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    EXPECT_EQ(view->GetStatusGrid()->GetValueRowCol(0, 4), "Write Value");
    EXPECT_EQ(view->GetStatusGrid()->GetValueRowCol(0, 7), "Read Value");
    ASSERT_GT(RowOf(*view->GetParamGrid(), "Following Error Limit"), 0);
    TzHelpView* help = view->GetHelpView();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->IsReady()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(help->GetCurrentPage(), "") << "the pane is closed";
    aqb->DoCommand(42832); // "View Tooltips" opens it on the set-up page
    EXPECT_TRUE(view->GetCheckBox(TzPropertiesView::kShowHelps)->isChecked());
    EXPECT_EQ(help->GetCurrentPage(), feedback_node::kSetupHelp);
    // An action shows its own page before it asks.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kNo);
    aqb->DoCommand(42828);
    EXPECT_EQ(help->GetCurrentPage(), "Linear\\LinearSetup_009.htm");
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{feedback_node::kProtectionQuestion}));

    // "Program Encoder..." of the Encoders node's menu opens its window.
    QTreeWidgetItem* encoderItem = Child(driveItem, "Encoders");
    ASSERT_NE(encoderItem, nullptr);
    auto* encoderNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(encoderItem));
    ASSERT_NE(encoderNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(encoderItem);
    ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(encoderItem), nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32941));
    int index = -1;
    ASSERT_TRUE(encoderNode->FindIcon(feedback_node::kProgramWindow, index));
    TzPropertiesView* window = encoderNode->GetPropsView(index);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(RowOf(*window->GetParamGrid(), "Tef File"), 0);
    EXPECT_GT(RowOf(*window->GetParamGrid(), "Serial Number"), 0);
    ASSERT_NE(window->GetStatusGrid(), nullptr);
    EXPECT_GT(RowOf(*window->GetStatusGrid(), "Status"), 0);
    auto* encoder = dynamic_cast<TzEncoderPage*>(encoderNode->GetObject());
    ASSERT_NE(encoder, nullptr);
    EXPECT_EQ(encoder->Attr("Status").GetAsString(), encoder_page::kStatusWaiting);
    ASSERT_NE(window->GetServicesGrid(), nullptr);
    std::vector<std::string> buttons;
    for (TzGridRow* row : window->GetServicesGrid()->GetRows())
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            buttons.push_back(command->GetText());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Start"}));

    // "Start" without a file says so; with one it writes the image, a byte a frame.
    m_messages.Clear();
    encoderNode->DoCommand(feedback_node::kStartProgram);
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"You must select a .tef file."}));
    std::vector<char> image(80, 0); // sums to 0; the serial number "0" goes to byte 22
    const std::string file = m_install.File("motor.tef");
    std::ofstream(file, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
    encoder->Attr("Tef File").SetAsString(file, TzValueOrigin::Given);
    m_drive.AddAcknowledged("SVROF");
    for (int i = 0; i < 80; ++i) {
        char frame[16];
        std::snprintf(frame, sizeof frame, "SED%04X%04X", i, i == 22 || i == 79 ? 0x30 : 0);
        m_drive.AddAcknowledged(frame);
    }
    m_sim.ClearLog();
    m_messages.Answer(platform::MsgAnswer::kOk);
    encoderNode->DoCommand(feedback_node::kStartProgram);
    std::vector<std::string> frames;
    for (const std::string& command : CommandsOf(m_sim))
        if (command.rfind("SED", 0) == 0)
            frames.push_back(command);
    ASSERT_EQ(frames.size(), 80u) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(frames[22], "SED00160030");
    EXPECT_EQ(encoder->Attr("Status").GetAsString(), encoder_page::kStatusComplete);
}

}  // namespace
}  // namespace tavrin_motor_end_to_end_test
