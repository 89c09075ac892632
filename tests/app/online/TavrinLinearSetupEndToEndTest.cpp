// Tavrin as a user starts it, with axis 1 of a simulated Quen drive on the port the settings
// name, its converter composite at "0530": the axis's "Linear Motor Setup" and "3rd Party
// Rotary Motor Setup" folders list their pages; on "AqB Scale Type", opened from its
// registered menu, "Enable" chosen for "Converter EEPROM Write Enable" is written as
// "CHP5210531" and closing the window writes "CHP5210530"; a refused "Initialize EEPROM"
// still redraws the view, a refused "Write EEPROM" does not; the AqB and Hall Sensorless pages
// show different "Motor Overspeed Level" objects that both write parameter 225; the axis
// copied into a saved ".tdb" and opened again has both set-up objects attached to their rows.
// On an Ostrel axis an edit of "Angle Search Moving Count" on "Group 5 : Auxiliary" reaches
// the drive. A VexaA drive's AqB page reads its converter and writes the enable back on
// close; a VexaNV drive's short angle search row opens its window. In the HBR edition a
// VexaND drive shows its linear, fully closed and module pages; an edit on the module page
// reaches the drive and a saved copy keeps it. A VexaA drive of firmware 522 has its fully
// closed branch, and a saved copy keeps its load-side BiSS protocol.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/QuenLinear.h"
#include "drives/motor/QuenRotary.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaALinear.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>

namespace tavrin_linear_setup_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kYes = 6;
constexpr unsigned kReadEeprom = 42569;
constexpr int kReadBackColumn = 7;

class TavrinLinearSetup : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }
    static std::vector<std::string> Captions(QTreeWidgetItem* item)
    {
        std::vector<std::string> captions;
        for (int i = 0; item && i < item->childCount(); ++i)
            captions.push_back(item->child(i)->text(0).toStdString());
        return captions;
    }
    // The attribute of that name in a node's property group or its sub-groups.
    static TzAttribute* Shown(const TzPropertyGroup& group, const std::string& name)
    {
        for (TzAttribute* attribute : group.GetProperties())
            if (attribute->GetName() == name)
                return attribute;
        for (const auto& sub : group.GetGroups())
            if (TzAttribute* found = Shown(*sub, name))
                return found;
        return nullptr;
    }
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    // Picks the entry at that position of the row's value list, as a user does.
    static bool Pick(TzPropertiesGrid& grid, int row, int position)
    {
        if (!grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        auto* combo = dynamic_cast<TzComboBox*>(grid.GetControl());
        if (!combo)
            return false;
        combo->setCurrentIndex(position);
        emit combo->activated(position);
        return true;
    }
    // A stored value as the object reads it.
    static std::string Read(TzSetupObject& object, const char* name)
    {
        TzAttribute& attribute = object.Attr(name);
        attribute.Refresh(false);
        return attribute.GetAsString();
    }
    template <class DriveT>
    DriveT* StartDrive(std::vector<std::string> arguments = {"Tavrin"})
    {
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance(arguments))
            return nullptr;
        TzOnLine& online = m_app->GetOnLine();
        if (!RunEventsUntil([&] { return !online.IsScanning(); }) || online.GetChildren().size() != 1u)
            return nullptr;
        return dynamic_cast<DriveT*>(online.GetChildren().front());
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinLinearSetup, TheWriteEnableChosenOnTheAqBPageReachesTheDriveAndTheAxisKeepsItsSetupObjects)
{
    SetLinearDriveValues(m_drive, "400", "1.18");
    m_drive.AnswerEveryRead("0");
    m_drive.SetValue("SET521", "0530");
    m_drive.SetValue("SET522", "0000");
    m_drive.SetValue("SET539", "0000");
    auto* drive = StartDrive<QuenDrive>();
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    auto* linear = dynamic_cast<QuenLinear*>(drive->GetLinear());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->Attr("Converter EEPROM").GetAsString(), "0530");

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    QTreeWidgetItem* rotaryItem = Child(driveItem, "3rd Party Rotary Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    ASSERT_NE(rotaryItem, nullptr);
    EXPECT_EQ(Captions(linearItem),
              (std::vector<std::string>{"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}));
    EXPECT_EQ(Captions(rotaryItem),
              (std::vector<std::string>{"AqB Encoder Type", "Hall Sensorless Type", "Serial Encoder Type"}));
    // The rotary "Hall Sensorless Type" page works on the linear set-up object.
    EXPECT_EQ(TzWorkspaceView::NodeMgrOf(Child(rotaryItem, "Hall Sensorless Type"))->GetObject(), linear);

    QTreeWidgetItem* aqbItem = Child(linearItem, "AqB Scale Type");
    auto* aqb = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(aqbItem));
    auto* sensorless =
        dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(linearItem, "Hall Sensorless Type")));
    ASSERT_NE(aqb, nullptr);
    ASSERT_NE(sensorless, nullptr);
    EXPECT_EQ(ContextMenuIds(aqbItem), std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = aqb->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Converter EEPROM Write Enable");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetDisplayText(row, TzAttributeRow::kValueCol), "Disable");
    // Without the "eng" option the raw converter bytes are not shown.
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    EXPECT_GT(RowOf(*view->GetStatusGrid(), "Resolution Data"), 0);
    EXPECT_LE(RowOf(*view->GetStatusGrid(), "Resolution Data(23-16)"), 0);

    m_sim.ClearLog();
    ASSERT_TRUE(Pick(*grid, row, 1));
    EXPECT_EQ(Sent("CHP521"), std::vector<std::string>{"CHP5210531"});
    m_sim.ClearLog();
    EXPECT_TRUE(aqb->CanClose(nullptr));
    EXPECT_EQ(Sent("CHP521"), std::vector<std::string>{"CHP5210530"});
    EXPECT_EQ(m_drive.Value("SET521"), "0530");

    // "Initialize EEPROM" redraws the open view even when the drive refuses it; "Write
    // EEPROM" never redraws it. A redraw puts the current cell back on the first row.
    const int protectionRow = RowOf(*grid, "Motor Overspeed Level");
    ASSERT_GT(protectionRow, 1);
    struct ConverterRun {
        unsigned command;
        bool redraws;
    };
    m_sim.SetResponder([this](const std::string& frame) {
        const bool refused = frame.find("ETC22") != std::string::npos || frame.find("CEW01") != std::string::npos;
        return refused ? Ctl(0x1D) : m_drive.Respond(frame); // the drive is enabled
    });
    for (const ConverterRun run : {ConverterRun{46047, true}, ConverterRun{46048, false}}) {
        SCOPED_TRACE(run.command);
        ASSERT_TRUE(grid->SetCurrentCell(protectionRow, TzAttributeRow::kValueCol));
        m_messages.Clear();
        m_messages.Answer(6); // Yes
        aqb->DoCommand(run.command);
        ASSERT_FALSE(m_messages.Texts().empty());
        EXPECT_EQ(m_messages.Texts().back(),
                  "Please Check a flag of 'Converter EEPROM Write Enable' or Driver Enabled status");
        int currentRow = 0;
        int currentCol = 0;
        ASSERT_TRUE(grid->GetCurrentCell(currentRow, currentCol));
        EXPECT_EQ(currentRow, run.redraws ? 1 : protectionRow);
    }
    m_sim.SetResponder(m_drive.Responder());
    m_messages.Clear();

    // Two objects of parameter 225 on the two pages; both write it.
    TzAttribute* aqbOverspeed = Shown(*aqb->GetProperties(), "Motor Overspeed Level");
    TzAttribute* sensorlessOverspeed = Shown(*sensorless->GetProperties(), "Motor Overspeed Level");
    ASSERT_NE(aqbOverspeed, nullptr);
    ASSERT_NE(sensorlessOverspeed, nullptr);
    EXPECT_NE(aqbOverspeed, sensorlessOverspeed);
    m_sim.ClearLog();
    ASSERT_TRUE(aqbOverspeed->SetAsString("1.500", TzValueOrigin::Given));
    ASSERT_TRUE(sensorlessOverspeed->SetAsString("2.000", TzValueOrigin::Given));
    EXPECT_EQ(Sent("CHP225"), (std::vector<std::string>{"CHP2251500", "CHP2252000"}));

    // Copied into a new off-line database, saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<QuenDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Quen setup.tdb", true));
    ASSERT_NE(stored, nullptr);
    auto* storedLinear = dynamic_cast<QuenLinear*>(stored->GetChild(QuenLinear::kClassId));
    auto* storedRotary = dynamic_cast<QuenRotary*>(stored->GetPage(VexaNetworkDrive::Page::Rotary));
    ASSERT_NE(storedLinear, nullptr);
    ASSERT_NE(storedRotary, nullptr);
    EXPECT_GT(storedLinear->GetInstance(), 0) << "attached to its stored row";
    EXPECT_GT(storedRotary->GetInstance(), 0) << "the drive's own child, attached to its stored row";
    EXPECT_EQ(Read(*storedLinear, "Converter EEPROM"), "0530");
    EXPECT_EQ(Read(*storedLinear, "Motor Overspeed Level"), "2.000");
    EXPECT_EQ(Read(*storedLinear, "Converter EEPROM Write Enable"), "Disable");
    EXPECT_EQ(Read(*storedLinear, "Angle Search Current Command Ratio"), "0") << "the drive's value";
    EXPECT_EQ(Read(*storedRotary, "Converter EEPROM"), "0530") << "the drive's parameter 521";
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(Captions(Child(storedItem, "Linear Motor Setup")),
              (std::vector<std::string>{"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}));
}

TEST_F(TavrinLinearSetup, AnEditOfTheMovingCountOnTheOstrelAuxiliaryGroupReachesTheDrive)
{
    SetLinearDriveValues(m_drive, "600", "1.18");
    m_drive.AnswerEveryRead("0000");
    m_drive.SetValue("SET521", "0530");
    auto* drive = StartDrive<OstrelDrive>();
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* groupItem = Child(Child(driveItem, "Group"), "Group 5 : Auxiliary");
    ASSERT_NE(groupItem, nullptr);
    TzNodeMgr* group = TzWorkspaceView::NodeMgrOf(groupItem);
    ASSERT_NE(group, nullptr);
    // The row is the linear set-up object's field.
    TzAttribute* shown = Shown(*group->GetProperties(), "Angle Search Moving Count");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, dynamic_cast<TzSetupObject&>(*drive->GetLinear()).Find("Angle Search Moving Count"));
    group->DoDefaultAction();
    ASSERT_NE(group->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = group->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Angle Search Moving Count");
    ASSERT_GT(row, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Pick(*grid, row, 3));
    EXPECT_EQ(Sent("CHP521"), std::vector<std::string>{"CHP5210330"});
    EXPECT_EQ(m_drive.Value("SET521"), "0330");
}

// A simulated VexaA drive of firmware 517, its converter composite at "0531" (write
// enabled): the drive's "Linear Motor Setup" folder lists its three pages; "AqB Scale
// Type", opened from its registered menu, reads the converter EEPROM with "CER" and shows
// the bytes in its "Read Value" column; closing the window writes "Converter EEPROM Write Enable" back to "Disable"
// ("CHP5210530"); the drive copied into a saved ".tdb" and opened again keeps its linear
// set-up object on its stored row with the composite the drive had.

TEST_F(TavrinLinearSetup, TheAqBPageReadsTheConverterAndClosingItDisablesTheWriteOfASavedDrive)
{
    m_drive.AnswerEveryRead("0");
    m_drive.SetValue("VER", "2.05"); // firmware 517
    m_drive.SetValue("SET521", "0531");
    m_drive.SetValue("SET539", "0000");
    std::string image = "01&86&A0";
    for (int k = 3; k < 23; ++k)
        image += "&1" + std::to_string(k % 10);
    m_sim.SetResponder([this, image](const std::string& frame) {
        if (frame.find("CER") != std::string::npos)
            return AsciiReply(1, image);
        return m_drive.Respond(frame);
    });
    auto* drive = StartDrive<VexaADrive>();
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(drive->FirmwareVersion(), 517u);
    auto* linear = dynamic_cast<VexaALinear*>(drive->GetLinear());
    ASSERT_NE(linear, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    EXPECT_EQ(Captions(linearItem),
              (std::vector<std::string>{"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}));
    QTreeWidgetItem* aqbItem = Child(linearItem, "AqB Scale Type");
    auto* aqb = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(aqbItem));
    ASSERT_NE(aqb, nullptr);
    EXPECT_EQ(ContextMenuIds(aqbItem), std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = aqb->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* status = view->GetStatusGrid();
    ASSERT_NE(status, nullptr);
    const int resolution = RowOf(*status, "Resolution Data");
    ASSERT_GT(resolution, 0);
    EXPECT_EQ(Sent("SET521"), std::vector<std::string>{"SET521"}) << "the opened page reads the composite";
    EXPECT_EQ(linear->Attr("Converter EEPROM Write Enable").GetAsString(), "Enable");

    m_sim.ClearLog();
    m_messages.Answer(kYes);
    aqb->DoCommand(kReadEeprom);
    EXPECT_EQ(Sent("CER"), std::vector<std::string>{"CER"});
    EXPECT_EQ(status->GetDisplayText(resolution, kReadBackColumn), "100000");
    EXPECT_EQ(linear->Image().Byte(1).GetUnits(), "0x86");

    m_sim.ClearLog();
    EXPECT_TRUE(aqb->CanClose(nullptr));
    EXPECT_EQ(Sent("CHP521"), std::vector<std::string>{"CHP5210530"});
    EXPECT_EQ(m_drive.Value("SET521"), "0530");

    // Copied into a new off-line database, saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaA setup.tdb", true));
    ASSERT_NE(stored, nullptr);
    auto* storedLinear = dynamic_cast<VexaALinear*>(stored->GetLinear());
    ASSERT_NE(storedLinear, nullptr);
    EXPECT_GT(storedLinear->GetInstance(), 0) << "attached to its stored row";
    TzAttribute& composite = storedLinear->Attr("Converter EEPROM");
    composite.Refresh(false);
    EXPECT_EQ(composite.GetAsString(), "0530");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(Captions(Child(storedItem, "Linear Motor Setup")),
              (std::vector<std::string>{"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}));
}

// A simulated VexaNV drive: the AqB page's "Short Angle Search Function" row opens the short
// angle search window once (a second click brings the same window back); its rows run the
// direction commands without a warning.
TEST_F(TavrinLinearSetup, TheVexaNVShortAngleSearchWindowOpensFromItsRowOnce)
{
    m_drive.AnswerEveryRead("0");
    for (const auto& [command, value] : {std::pair{"SET702", "307"}, std::pair{"VER", "1.00"},
                                         std::pair{"SET521", "0530"}, std::pair{"SET539", "0000"},
                                         std::pair{"SET321", "0000"}, std::pair{"SET300", "0000"}})
        m_drive.SetValue(command, value);
    m_drive.AddAcknowledged("MEP");
    ASSERT_NE(StartDrive<TzObject>(), nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    EXPECT_EQ(Captions(linearItem), (std::vector<std::string>{"AqB Scale Type", "BiSS Scale Type"}));
    auto* aqb = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(linearItem, "AqB Scale Type")));
    ASSERT_NE(aqb, nullptr);
    TzNodeMgr::RowList rows;
    aqb->BuildCommandRows(rows);
    std::vector<std::string> texts;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            texts.push_back(command->GetText());
        delete row;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Short Angle Search Function"), texts.end());

    constexpr unsigned kShortAngleWindow = 42899;
    constexpr std::uint16_t kWindowIcon = 256;
    aqb->DoCommand(kShortAngleWindow);
    int index = -1;
    ASSERT_TRUE(aqb->FindIcon(kWindowIcon, index));
    TzPropertiesView* window = aqb->GetPropsView(index);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetParamGrid(), nullptr);
    EXPECT_GT(RowOf(*window->GetParamGrid(), "Short Angle Search Method"), 0);
    EXPECT_GT(RowOf(*window->GetParamGrid(), "Short Angle Search Velocity Stable Time Count"), 0);
    EXPECT_EQ(window->GetStatusGrid(), nullptr) << "no status pane";
    aqb->DoCommand(kShortAngleWindow);
    int again = -1;
    ASSERT_TRUE(aqb->FindIcon(kWindowIcon, again));
    EXPECT_EQ(again, index) << "the same window again, no second one";

    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(kYes);
    aqb->DoCommand(46119);
    EXPECT_EQ(Sent("MEP"), std::vector<std::string>{"MEP"});
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Caution!\n\nDo you want to Clear Encoder Direction Setup Finish?"})
        << "the question alone, no warning";
}

// Tavrin in the HBR edition with a simulated VexaND drive of firmware 0.90: the drive's tree
// has "Linear Motor Setup", then "Fully Closed System", and "Travex"; "Plx 1st Velocity"
// typed into the module's grid is written, and the drive copied into a saved ".tdb" and
// opened again keeps it.
TEST_F(TavrinLinearSetup, TheVexaNDModulePageWritesItsEditAndASavedCopyKeepsIt)
{
    m_drive.AnswerEveryRead("0");
    for (const auto& [command, value] : {std::pair{"SET702", "515"}, std::pair{"VER", "0.90"},
                                         std::pair{"SET951", "Line ND"}, std::pair{"SET521", "0530"},
                                         std::pair{"SET141", "1011"}, std::pair{"SET125", "600"}})
        m_drive.SetValue(command, value);
    auto* drive = StartDrive<VexaNetworkDrive>({"Tavrin", "-HBR"});
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    const std::vector<std::string> captions = Captions(driveItem);
    const auto at = [&](const char* caption) {
        return std::find(captions.begin(), captions.end(), caption) - captions.begin();
    };
    ASSERT_LT(at("Linear Motor Setup"), static_cast<long>(captions.size())) << ::testing::PrintToString(captions);
    EXPECT_LT(at("Linear Motor Setup"), at("Fully Closed System"));
    ASSERT_LT(at("Travex"), static_cast<long>(captions.size())) << ::testing::PrintToString(captions);
    EXPECT_EQ(Captions(Child(driveItem, "Linear Motor Setup")),
              (std::vector<std::string>{"AqB Scale Type", "BiSS Scale Type"}));
    EXPECT_EQ(Captions(Child(driveItem, "Fully Closed System")),
              (std::vector<std::string>{"Load Side AqB Scale", "Load Side BiSS Scale"}));

    QTreeWidgetItem* moduleItem = Child(driveItem, "Travex");
    auto* module = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(moduleItem));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ContextMenuIds(moduleItem), std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = module->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(RowOf(*grid, "Pallet Alarm Enable"), 0);
    EXPECT_LE(RowOf(*grid, "Plx Function Alarm Enable"), 0) << "the enables stand for their composite";
    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*grid, "Plx 1st Velocity", "750", "Plx 1st Acceleration time"));
    EXPECT_EQ(Sent("CHP125"), std::vector<std::string>{"CHP125750"});
    EXPECT_EQ(m_drive.Value("SET125"), "750");

    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaNetworkDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaND module.tdb", true));
    ASSERT_NE(stored, nullptr);
    TzObject* storedModule = stored->GetPage(VexaNetworkDrive::Page::Travex);
    ASSERT_NE(storedModule, nullptr);
    EXPECT_GT(storedModule->GetInstance(), 0) << "attached to its stored row";
    EXPECT_EQ(Read(dynamic_cast<TzSetupObject&>(*storedModule), "Plx 1st Velocity"), "750");
}

// A simulated VexaA drive of firmware 522: "Fully Closed System" with its two pages; the
// load-side BiSS protocol chosen on the BiSS page is written, and the drive copied into a
// saved ".tdb" and opened again keeps it.
TEST_F(TavrinLinearSetup, AVexaAAt522HasItsFullyClosedBranchAndASavedCopyKeepsTheProtocol)
{
    m_drive.AnswerEveryRead("0");
    m_drive.SetValue("VER", "2.10"); // firmware 522
    m_drive.SetValue("SET521", "0530");
    m_drive.SetValue("SET539", "0000");
    auto* drive = StartDrive<VexaADrive>();
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(drive->FirmwareVersion(), 522u);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* closedItem = Child(driveItem, "Fully Closed System");
    ASSERT_NE(closedItem, nullptr) << ::testing::PrintToString(Captions(driveItem));
    EXPECT_EQ(Captions(closedItem), (std::vector<std::string>{"Load Side AqB Scale", "Load Side BiSS Scale"}));
    QTreeWidgetItem* bissItem = Child(closedItem, "Load Side BiSS Scale");
    auto* biss = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(bissItem));
    ASSERT_NE(biss, nullptr);
    EXPECT_EQ(ContextMenuIds(bissItem), std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = biss->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(RowOf(*grid, "Load Side BiSS Protocol"), RowOf(*grid, "Scale Resolution") + 1);
    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(*grid, "Load Side BiSS Protocol", "Load Side BiSS 32bit"));
    EXPECT_EQ(Sent("CHP034"), std::vector<std::string>{"CHP0341"});
    m_messages.Answer(7); // no reset now
    TzIdleController::Instance()->DoIdle();

    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaA closed.tdb", true));
    ASSERT_NE(stored, nullptr);
    auto* storedClosed = dynamic_cast<TzSetupObject*>(stored->GetExtraPage());
    ASSERT_NE(storedClosed, nullptr);
    EXPECT_EQ(Read(*storedClosed, "Load Side BiSS Protocol"), "Load Side BiSS 32bit");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(Captions(Child(storedItem, "Fully Closed System")),
              (std::vector<std::string>{"Load Side AqB Scale", "Load Side BiSS Scale"}));
}

}  // namespace
}  // namespace tavrin_linear_setup_end_to_end_test
