// Tavrin as a user starts it, with a simulated Brenn drive found by the scan: the
// "Indexing" node's "Indexing Control Panel..." row opens the titled control window, whose
// rows start and stop an index and homing, enable and disable the drive and clear its
// faults with the drive's exact frames; the teaching window jogs only an enabled drive
// while a row is held, releases a held row when the window loses the activation and
// writes the last follower position into the ticked entries; closing it disables the
// drive; the drive copied into a saved ".tdb" and opened again keeps the taught table.
// Older firmware has no "Stop Index" row. A scanned Pramo drive's control window shows its
// rows without a drive command greyed.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDriveLink.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tavrin_serial_index_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// With TZ_INDEX_SHOTS naming a folder, the main window with the panel is kept there as a
// picture.
void Shot(QWidget* frame, const std::string& name)
{
    const char* folder = std::getenv("TZ_INDEX_SHOTS");
    if (!folder || !frame)
        return;
    QWidget* window = frame->window();
    window->resize(1280, 800);
    RunEventsUntil([] { return false; }, 300);
    window->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

class TavrinSerialIndex : public TavrinProgram {
protected:
    // A drive of the family found by the scan at node 1, at 38400 baud.
    void Scan(const char* family, const char* version)
    {
        // No Vexa model: only the family's scan finds it (a Brenn model code, or 0 for Pramo).
        SetSerialDriveValues(m_drive, version, "200");
        m_drive.SetValue("SET702", std::string(family) == "Pramo" ? "0" : "200");
        m_drive.SetValue("SET007", "1");
        m_drive.SetExtendedDigits(4);
        for (const char* command : {"XCE0&2", "XCE12&2", "XCE12&3", "XCE0&0", "XCE0&1", "RST"})
            m_drive.AddAcknowledged(command);
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, std::string("Scan") + family, "1");
        SetUserValue(TzScanInfo::kSection, std::string(family) + "NodeTo", "1");
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        m_driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        m_indexItem = Child(Child(m_driveItem, "Mode Configuration"), "Indexing");
        ASSERT_NE(m_indexItem, nullptr);
        m_index = dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(m_indexItem));
        ASSERT_NE(m_index, nullptr);
    }

    std::vector<unsigned> MenuIds(QTreeWidgetItem* item)
    {
        return tztest::ContextMenuIds(*m_app->GetWorkspaceView(), item);
    }

    // The frames that reached the drive, without their start and end bytes.
    Texts Frames() const { return BareFrames(m_sim); }
    // What reached the drive besides the status and value reads of the idle refreshes.
    Texts Sent() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command != "STS" && command.rfind("MDM", 0) != 0 && command.rfind("XET", 0) != 0 &&
                command.rfind("SET", 0) != 0)
                sent.push_back(command);
        return sent;
    }

    // The tool window of the node under that icon; null when none is open.
    TzPropertiesView* ToolView(std::uint16_t icon, CSizableChildFrame** frame = nullptr)
    {
        int at = 0;
        if (!m_index->FindIcon(icon, at))
            return nullptr;
        if (frame)
            *frame = m_index->GetPropsFrame(at);
        return m_index->GetPropsView(at);
    }
    static TzCommandRow* Row(TzServicesGrid* grid, const std::string& text)
    {
        for (TzGridRow* row : grid ? grid->GetRows() : TzNodeMgr::RowList{})
            if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetText() == text)
                return command;
        return nullptr;
    }
    static Texts RowTexts(TzServicesGrid* grid)
    {
        Texts texts;
        for (TzGridRow* row : grid->GetRows())
            if (auto* command = dynamic_cast<TzCommandRow*>(row))
                texts.push_back(command->GetText() + (command->IsEnabled() ? "" : " (greyed)"));
        return texts;
    }
    // Clicks the row of the window: press, release, click, as the grid reports them.
    void Click(TzServicesGrid* grid, const std::string& text)
    {
        TzCommandRow* row = Row(grid, text);
        ASSERT_NE(row, nullptr) << text;
        row->OnLButtonDown(1);
        row->OnLButtonUp(1);
        row->OnClickedButton(1);
    }
    // The node's own window (its properties) with its command rows.
    TzServicesGrid* NodeRows()
    {
        m_index->DoDefaultAction();
        TzPropertiesView* view = m_index->GetPropsView();
        return view ? view->GetServicesGrid() : nullptr;
    }

    QTreeWidgetItem* m_driveItem = nullptr;
    QTreeWidgetItem* m_indexItem = nullptr;
    motion::IndexNodeMgr* m_index = nullptr;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TavrinSerialIndex, TheBrennIndexingPanelsRunTheDriveAndTheSavedFileKeepsTheTaughtTable)
{
    Scan("Brenn", "1.39.5");
    auto* brenn = dynamic_cast<BrennDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(brenn, nullptr);
    motion::IndexTable* table = m_index->GetIndex();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(MenuIds(m_indexItem), (std::vector<unsigned>{32782, 32825}));
    // ---- the control window, from the node's row ------------------------------------------
    TzServicesGrid* nodeRows = NodeRows();
    ASSERT_NE(nodeRows, nullptr);
    Shot(m_index->GetPropsFrame(), "brenn-indexing");
    EXPECT_EQ(RowTexts(nodeRows), (Texts{"Indexing Control Panel...", "Indexing Teaching Panel...", "Save Parameters"}));
    m_sim.ClearLog();
    Click(nodeRows, "Indexing Control Panel...");
    CSizableChildFrame* controlFrame = nullptr;
    TzPropertiesView* control = ToolView(motion::IndexNodeMgr::kControlIcon, &controlFrame);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(controlFrame, nullptr);
    EXPECT_EQ(controlFrame->windowTitle().toStdString(), "Drive - Indexing Control Panel");
    EXPECT_EQ(Sent(), Texts{}) << "opening sends nothing";
    TzServicesGrid* services = control->GetServicesGrid();
    EXPECT_EQ(RowTexts(services), (Texts{"Start Index", "Stop Index", "Start Homing", "Stop Homing", "Enable Drive",
                                         "Disable Drive", "Clear Faults"}));
    ASSERT_EQ(control->GetParamGrid()->GetRows().size(), 1u);
    // A second request brings the same window forward.
    m_index->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    EXPECT_EQ(ToolView(motion::IndexNodeMgr::kControlIcon), control);

    // Index 0: the frame of a new panel.
    m_sim.ClearLog();
    Click(services, "Start Index");
    EXPECT_EQ(Frames(), Texts{"01#XCE0&2:6"});
    ASSERT_TRUE(table->IndexNumber().SetAsString("12", TzValueOrigin::Given));
    const struct {
        const char* row;
        const char* frame;
    } rows[] = {
        {"Start Index", "01#XCE12&2:9"}, {"Stop Index", "01#XCE12&3:A"}, {"Start Homing", "01#XCE0&0:4"},
        {"Stop Homing", "01#XCE0&1:5"},  {"Enable Drive", "01#SVRON:6"},  {"Disable Drive", "01#SVROF:E"},
        {"Clear Faults", "01#RST:7"},
    };
    for (const auto& r : rows) {
        m_sim.ClearLog();
        Click(services, r.row);
        EXPECT_EQ(Frames(), Texts{r.frame}) << r.row;
    }
    // 64 is refused with the bound; the next start still sends 12.
    m_messages.Clear();
    EXPECT_FALSE(table->IndexNumber().Validate("64"));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 63"), std::string::npos)
        << m_messages.Texts().front();
    m_sim.ClearLog();
    Click(services, "Start Index");
    EXPECT_EQ(Frames(), Texts{"01#XCE12&2:9"});
    Shot(controlFrame, "brenn-control");
    // Closing it on line disables the drive.
    m_sim.ClearLog();
    ASSERT_TRUE(controlFrame->close());
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_EQ(Sent(), Texts{"SVROF"});

    // ---- the teaching window ----------------------------------------------------------------
    m_sim.ClearLog();
    Click(NodeRows(), "Indexing Teaching Panel...");
    CSizableChildFrame* teachingFrame = nullptr;
    TzPropertiesView* teaching = ToolView(motion::IndexNodeMgr::kTeachingIcon, &teachingFrame);
    ASSERT_NE(teaching, nullptr);
    EXPECT_EQ(teachingFrame->windowTitle().toStdString(), "Drive - Indexing Teaching Panel");
    const Texts reads = CommandsOf(m_sim);
    for (const char* read : {"XET0400", "XET0463"})
        EXPECT_NE(std::find(reads.begin(), reads.end(), read), reads.end()) << read;
    // The jog speed, then one tick row per entry, all unticked.
    const auto& gridRows = teaching->GetParamGrid()->GetRows();
    ASSERT_EQ(gridRows.size(), 65u);
    EXPECT_EQ(dynamic_cast<TzAttributeRow*>(gridRows.front())->GetAttribute(), brenn->Find("Velocity Command"));
    for (int i = 0; i < table->EntryCount(); ++i)
        EXPECT_FALSE(table->At(i).positionDisplay->GetEnabled()) << i;
    TzServicesGrid* jogRows = teaching->GetServicesGrid();
    EXPECT_EQ(RowTexts(jogRows), (Texts{"Jog Forward", "Jog Reverse", "Jog Enable", "Jog Disable", "Save Parameters"}));
    ASSERT_EQ(teaching->GetStatusGrid()->GetRows().size(), 1u);
    Shot(teachingFrame, "brenn-teaching");

    // A disabled drive does not jog.
    m_sim.ClearLog();
    Click(jogRows, "Jog Forward");
    EXPECT_EQ(Sent(), Texts{});
    m_drive.SetValue("STS", " P00100RDY0");
    // Each edge asks the drive's state ("STS"), then sends.
    const auto jogFrames = [&] {
        Texts frames = Frames();
        frames.erase(std::remove(frames.begin(), frames.end(), "01#STS:8"), frames.end());
        return frames;
    };
    m_sim.ClearLog();
    Row(jogRows, "Jog Forward")->OnLButtonDown(1);
    EXPECT_EQ(jogFrames(), Texts{"01#JOG+:9"});
    m_sim.ClearLog();
    Row(jogRows, "Jog Forward")->OnLButtonUp(1);
    EXPECT_EQ(jogFrames(), Texts{"01#JOG0:E"});
    // Reverse, then the rows that act on release only.
    const struct {
        unsigned command;
        Texts pressed;
        Texts released;
    } buttons[] = {
        {jog::kJogReverse, {"JOG-"}, {"JOG0"}},
        {jog::kJogEnable, {}, {"JOG0"}},
        {jog::kJogDisable, {}, {"SVROF"}},
    };
    for (const auto& b : buttons) {
        m_sim.ClearLog();
        m_index->DoCommand2(b.command, jog::Pressed);
        EXPECT_EQ(Sent(), b.pressed) << b.command;
        m_sim.ClearLog();
        m_index->DoCommand2(b.command, jog::Released);
        EXPECT_EQ(Sent(), b.released) << b.command;
    }
    // "Test Run" repeats "ETC13" until the drive answers "TOK".
    m_sim.ClearLog();
    m_index->DoCommand2(jog::kTestRun, jog::Released);
    const Texts run = Sent();
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.front(), "ETC13");
    // Held while the window loses the activation: the release goes once.
    m_sim.ClearLog();
    const int forwardRow = [&] {
        const auto& all = jogRows->GetRows();
        return static_cast<int>(std::find(all.begin(), all.end(), Row(jogRows, "Jog Forward")) - all.begin()) + 1;
    }();
    jogRows->OnLButtonDown(forwardRow, 1);
    QEvent deactivate(QEvent::ActivationChange);
    QCoreApplication::sendEvent(jogRows, &deactivate);
    jogRows->OnLButtonUp(forwardRow, 1);
    EXPECT_EQ(Sent(), (Texts{"JOG+", "JOG0"}));

    // Teaching: the follower position as last read goes into the ticked entries only.
    m_drive.SetValue("MDM04", "1234");
    ASSERT_NE(table->FollowerPosition(), nullptr);
    table->FollowerPosition()->Refresh(true);
    m_sim.ClearLog();
    Click(jogRows, "Save Parameters");
    EXPECT_EQ(Sent(), Texts{}) << "none ticked: nothing";
    table->At(3).positionDisplay->SetEnabled(true);
    table->At(7).positionDisplay->SetEnabled(true);
    Click(jogRows, "Save Parameters");
    EXPECT_EQ(Sent(), (Texts{"XHP04031234", "XHP04071234"}));
    EXPECT_EQ(table->At(7).positionDisplay->GetInternalAsString(), "1234");
    EXPECT_EQ(table->At(4).position->GetInternalAsString(), "0");
    m_sim.ClearLog();
    ASSERT_TRUE(teachingFrame->close());
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_EQ(Sent(), Texts{"SVROF"});

    // ---- saved and opened again -------------------------------------------------------------
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(m_driveItem);
    auto* stored = dynamic_cast<BrennDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Brenn index.tdb", false));
    ASSERT_NE(stored, nullptr);
    motion::IndexTable* storedTable = motion::MotionNodeMgr::IndexOf(stored);
    ASSERT_NE(storedTable, nullptr);
    for (auto [entry, value] : {std::pair{3, "1234"}, std::pair{7, "1234"}, std::pair{4, "0"}}) {
        storedTable->At(entry).position->Refresh(false);
        EXPECT_EQ(storedTable->At(entry).position->GetInternalAsString(), value) << entry;
    }
    // Off line the control window has no command rows and the node sends nothing.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedIndex = dynamic_cast<motion::IndexNodeMgr*>(
        TzWorkspaceView::NodeMgrOf(Child(Child(storedItem, "Mode Configuration"), "Indexing")));
    ASSERT_NE(storedIndex, nullptr);
    m_sim.ClearLog();
    storedIndex->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    int storedAt = 0;
    ASSERT_TRUE(storedIndex->FindIcon(motion::IndexNodeMgr::kControlIcon, storedAt));
    EXPECT_TRUE(storedIndex->GetPropsView(storedAt)->GetServicesGrid()->GetRows().empty());
    storedIndex->DoCommand(motion::MotionNodeMgr::kStartIndex);
    EXPECT_EQ(Sent(), Texts{});
}

TEST_F(TavrinSerialIndex, AnOlderBrennHasNoStopIndexRowAndNoUserDistance)
{
    Scan("Brenn", "1.19.255");
    motion::IndexTable* table = m_index->GetIndex();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->DriveFirmware(), 70655u);
    const auto& options = m_index->GetProperties()->GetProperties();
    EXPECT_EQ(std::count(options.begin(), options.end(), &table->Attr("User Defined Distance Per Motor Revolution")), 0);
    m_index->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    TzPropertiesView* control = ToolView(motion::IndexNodeMgr::kControlIcon);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(RowTexts(control->GetServicesGrid()),
              (Texts{"Start Index", "Start Homing", "Stop Homing", "Enable Drive", "Disable Drive", "Clear Faults"}));
}

TEST_F(TavrinSerialIndex, ThePramoControlPanelGreysTheRowsWithoutADriveCommand)
{
    Scan("Pramo", "1.39.5");
    ASSERT_NE(dynamic_cast<PramoDrive*>(m_app->GetOnLine().GetChildren().front()), nullptr);
    EXPECT_EQ(MenuIds(m_indexItem), (std::vector<unsigned>{32782, 32825}));
    EXPECT_EQ(RowTexts(NodeRows()), Texts{"Save Parameters"});
    m_index->DoCommand(motion::MotionNodeMgr::kIndexingControlPanel);
    CSizableChildFrame* frame = nullptr;
    TzPropertiesView* control = ToolView(motion::IndexNodeMgr::kControlIcon, &frame);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Drive - Indexing Control Panel");
    Shot(frame, "pramo-control");
    TzServicesGrid* services = control->GetServicesGrid();
    EXPECT_EQ(RowTexts(services), (Texts{"Start Index (greyed)", "Start Homing (greyed)", "Stop Homing (greyed)",
                                         "Enable Drive", "Disable Drive", "Clear Faults", "Define Home (greyed)"}));
    for (const char* greyed : {"Start Index", "Start Homing", "Stop Homing", "Define Home"}) {
        m_sim.ClearLog();
        Click(services, greyed);
        m_index->DoCommand(Row(services, greyed)->GetCommand());
        EXPECT_EQ(Sent(), Texts{}) << greyed;
    }
    const std::pair<const char*, const char*> bound[] = {
        {"Enable Drive", "SVRON"}, {"Disable Drive", "SVROF"}, {"Clear Faults", "RST"}};
    for (const auto& [row, command] : bound) {
        m_sim.ClearLog();
        Click(services, row);
        EXPECT_EQ(Sent(), Texts{command}) << row;
    }
    // No teaching window on this drive.
    m_index->DoCommand(motion::MotionNodeMgr::kIndexingTeachingPanel);
    EXPECT_EQ(ToolView(motion::IndexNodeMgr::kTeachingIcon), nullptr);
}

}  // namespace
}  // namespace tavrin_serial_index_end_to_end_test
