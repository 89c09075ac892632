// Tavrin as a user starts it, with the simulated drive on the port the settings name:
// the scan finds the drive, a double-click opens its parameters, and a value changed in
// the grid goes to the drive and, copied to a new off-line database, comes back from the
// saved file. A network drive found the same way shows its pages and comes back from the
// file with its EtherCAT objects folder, and with the motor picked on its Motor page and the
// ratio typed on its Encoders page; a PDO map edited in the PDO editor's window reaches
// the drive and, copied with the drive, the saved file. A VexaND drive's EtherCAT objects
// take a communication object on their page and come back from the file, copied as deep as
// the copy depth option says; its manufacturer and profile objects take edits on their
// pages, seen on the CSP page of its operation modes, and come back too. A Solt drive inserted off line keeps
// an edited value in its ".tdb" and, on line, sends it as one frame. A Brenn drive found by
// the scan of the serial line shows that its old firmware sits in new hardware, takes an
// edit, resets and comes back from the saved file. An Ostrel axis takes a velocity limit
// within its range only; axis B's PP page edits its own CiA 402 objects, kept in the file.
// On a drive of each line, a value typed into a cell while the page's polls wait on a slow
// line is the value written, and a label edit that keeps the drive's name writes nothing.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzTestEx.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzAppCommands.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "comm/SoltComm.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/DigitalIONodes.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/DriveRules.h"
#include "drives/motion/FollowerPage.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/SoltStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "drives/params/GroupModeTables.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoMapping.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzAttributeField.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzViewStrings.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/support/SimScopeRecorder.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/drives/models/BrennFixture.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "framework/views/TzCommandTarget.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/Pauses.h"
#include "tests/support/SimDriveLink.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzStaticHeader.h"
#include "app/views/TzSnapShotChart.h"
#include "app/views/TzSnapShotDialog.h"
#include "drives/scope/VexaNChannelRow.h"
#include "drives/motor/TzMotorValues.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace tavrin_on_line_end_to_end_test {
namespace {

using namespace tztest;

constexpr const char* kBiasAbove100 = "Initial Current Bias: Value cannot be more than 100";

class TavrinOnLine : public TavrinProgram {
protected:
    // "Properties..." of the scope node: the window opens with its title, and one "ESC"
    // stops what the drive may hold.
    void OpenScopeWindow(VexaScopeNodeMgr& node, const std::string& title)
    {
        m_sim.ClearLog();
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
        ASSERT_NE(node.GetScopeView(), nullptr);
        const std::vector<std::string> sent = CommandsOf(m_sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
        EXPECT_EQ(node.GetFrame()->windowTitle().toStdString(), title);
    }
    // The "Oscilloscope" node's menu: the command ids, each entry enabled on line.
    std::vector<unsigned> EnabledScopeMenu(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        EXPECT_NE(popup, nullptr);
        std::vector<unsigned> ids;
        for (QAction* action : popup ? CommandActions(popup) : std::vector<QAction*>{}) {
            ids.push_back(action->data().toUInt());
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        }
        return ids;
    }
    // Closing the scope window on line saves the drive's parameters ("STR007"), or with
    // `saves` false writes nothing; the drive copied into the ".tdb" `file` and opened again
    // keeps the scope's 958 text and its node, whose capture commands are greyed off line.
    void ExpectCloseSavesAndTheSavedFileKeeps958(VexaScopeNodeMgr& node, QTreeWidgetItem* driveItem,
                                                 const std::string& file, const std::function<void(VexaAScope&)>& edit,
                                                 bool saves = true)
    {
        m_sim.ClearLog();
        node.GetFrame()->close();
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node.GetScopeView() == nullptr; }, 30000));
        const std::vector<std::string> sent = CommandsOf(m_sim);
        EXPECT_EQ(std::any_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("STR007", 0) == 0; }),
                  saves)
            << ::testing::PrintToString(sent);
        edit(*node.GetScope());
        const std::string edited = node.GetScope()->GetScopeConfig().GetValue();
        auto* stored = dynamic_cast<VexaNetworkDrive*>(
            CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem), VexaNetworkNodeMgr::kCopyToOffLineAndSave, file));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetClass(), node.GetScope()->GetParent()->GetClass());
        VexaAScope* storedScope = stored->GetScopePage();
        ASSERT_NE(storedScope, nullptr);
        storedScope->GetScopeConfig().Refresh(false);
        EXPECT_EQ(storedScope->GetScopeConfig().GetValue(), edited);
        TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
        ASSERT_NE(storedItem, nullptr);
        auto* storedNode = dynamic_cast<VexaScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Oscilloscope")));
        ASSERT_NE(storedNode, nullptr);
        TzCmdUI ui;
        storedNode->OnCmdMsg(VexaScopeNodeMgr::kArmTrigger, &ui);
        EXPECT_FALSE(ui.enabled);
    }
    // Picks the option of that text in the drop-down list of the attribute's row.
    static bool Pick(TzPropertiesGrid& grid, TzIndexSelection& attribute, const std::string& text)
    {
        int row = -1;
        for (TzGridRow* candidate : grid.GetRows()) {
            auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate);
            if (attributeRow && attributeRow->GetAttribute() == &attribute)
                row = attributeRow->GetRow();
        }
        const std::vector<std::string> offered = attribute.GetOptions()->GetStrings();
        const auto found = std::find(offered.begin(), offered.end(), text);
        if (row < 0 || found == offered.end() || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) ||
            !grid.StartEditing())
            return false;
        auto* combo = dynamic_cast<TzComboBox*>(grid.GetControl());
        if (!combo)
            return false;
        const int position = static_cast<int>(found - offered.begin());
        combo->setCurrentIndex(position);
        emit combo->activated(position);
        return true;
    }
    // Types `text` into the value cell of the row and moves to the next row; whether the
    // grid let the cell go (a refused value keeps it).
    static bool Type(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        if (!grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        grid.SetControlText(text);
        return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
    }
    TzObject* CopySaveAndReopen(TzNodeMgr& driveNode, unsigned command, const std::string& file)
    {
        return TavrinProgram::CopySaveAndReopen(driveNode, command, m_saveAs, file, false);
    }
    // The properties grid of the stored drive's node, opened by a double-click.
    TzPropertiesGrid* OpenStoredGrid(TzObject& stored, TzTreeItem*& item)
    {
        TzNodeMgr* offLineNode = m_app->GetOffLineNodeMgr();
        item = offLineNode ? offLineNode->FindChild(stored.GetName()->GetValue(), stored.GetClass()) : nullptr;
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        EXPECT_NE(node, nullptr);
        if (!node)
            return nullptr;
        node->DoDefaultAction();
        return node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
    }

    // A text typed into a value cell as a person types it, and what the drive gets.
    struct Typed {
        std::string attribute;
        std::string text;
        std::string command;  // the write of the attribute
        std::string frame;    // the one write sent; empty: the text is refused
        std::string outcome;  // the cell's text afterwards or, for a refused text, the box saying why
    };
    // 55, -100 and 500 (refused) into "Initial Current Bias", written with `bias`, and, where
    // the drive's "Acceleration" takes two decimals, 12.5 into it, written with `acceleration`.
    static std::vector<Typed> BiasAndAcceleration(const std::string& bias, const std::string& acceleration = "")
    {
        std::vector<Typed> texts{{"Initial Current Bias", "55", bias, bias + "55", "55"},
                                 {"Initial Current Bias", "-100", bias, bias + "-100", "-100"},
                                 {"Initial Current Bias", "500", bias, "", kBiasAbove100}};
        if (!acceleration.empty())
            texts.push_back({"Acceleration", "12.5", acceleration, acceleration + "1250", "12.50"});
        return texts;
    }
    // On a 9600-baud line, with the page polling its drive: for each text, the drive's name
    // cell is the current one, a double-click on the attribute's value cell, the keys and
    // Enter come during waits on the drive's replies; the drive gets the text's frame and
    // nothing else, or no frame and the refusal's box.
    void ExpectTypedTextsReachTheDrive(TzObject* drive, const std::vector<Typed>& texts)
    {
        ASSERT_NE(drive, nullptr);
        const QPointer<TzPropertiesGrid> alive(OpenPageInFront(*TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drive))));
        ASSERT_TRUE(alive) << ::testing::PrintToString(m_messages.Texts());
        TzPropertiesGrid& grid = *alive;
        m_sim.SetLineRate(9600);
        for (const Typed& typed : texts) {
            ASSERT_TRUE(alive) << ::testing::PrintToString(m_messages.Texts());
            SCOPED_TRACE(typed.attribute + " <- " + typed.text);
            const int row = RowOf(grid, typed.attribute);
            ASSERT_GT(row, 1);
            ASSERT_TRUE(OpenRow(grid, typed.attribute));
            ASSERT_TRUE(grid.SetCurrentCell(1, TzAttributeRow::kValueCol));
            grid.scrollTo(grid.model()->index(row - 1, TzAttributeRow::kValueCol));
            m_sim.ClearLog();
            m_messages.Clear();
            EXPECT_TRUE(PersonAtThePage::TypeIntoCell(grid, row, typed.text)) << "a step came outside every wait";
            // The boxes about the attribute (the polls of a sparsely simulated drive bring others).
            const auto boxes = [&] {
                std::vector<std::string> about;
                for (const std::string& text : m_messages.Texts())
                    if (text.rfind(typed.attribute + ":", 0) == 0)
                        about.push_back(text);
                return about;
            };
            RunEventsUntil([&] { return !SentWith(typed.command).empty() || !boxes().empty(); }, 30000);
            // Nothing more comes in the round after, nor once every timer of the program has fired.
            IdleRounds rounds;
            ASSERT_TRUE(rounds.RunUntilEveryTimerFired()) << rounds.Unfired();
            const bool refused = typed.frame.empty();
            EXPECT_EQ(SentWith(typed.command), refused ? std::vector<std::string>{} : std::vector<std::string>{typed.frame});
            EXPECT_EQ(SentWith("CHP951"), std::vector<std::string>{}) << "the drive's name was written";
            EXPECT_EQ(boxes(), refused ? std::vector<std::string>{typed.outcome} : std::vector<std::string>{});
            if (refused) {
                EXPECT_NE(grid.GetControl(), nullptr) << "the refused text stays in its cell";
                grid.CancelEditing();
            } else {
                EXPECT_EQ(grid.GetControl(), nullptr);
                EXPECT_EQ(grid.GetValueRowCol(row, TzAttributeRow::kValueCol), typed.outcome);
            }
        }
        m_sim.SetLineRate(0);
    }

    // On a 9600-baud line, the drive's page polling it: 20 picks from the keys and 20 with the
    // mouse in the rows' drop-down lists each write their entry's one frame ("CHP" or "XHP").
    void ExpectPicksReachTheDrive(TzObject* drive, const std::vector<PickedRow>& rows)
    {
        ASSERT_NE(drive, nullptr);
        TzPropertiesGrid* grid = OpenPageInFront(*TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drive)));
        ASSERT_NE(grid, nullptr) << ::testing::PrintToString(m_messages.Texts());
        m_sim.SetLineRate(9600);
        tztest::ExpectPicksReachTheDrive(*grid, rows, 20, [this] {
            std::vector<std::string> writes = SentWith("CHP");
            for (std::string& write : SentWith("XHP"))
                writes.push_back(std::move(write));
            return writes;
        }, m_messages);
        m_sim.SetLineRate(0);
    }
    // The write of a digit of a parameter that reads with `read` and writes with `write`:
    // the parameter's digits as the drive holds them, with the digit at `digit` (0 the first)
    // set to the entry.
    PickedRow DigitRow(const std::string& attribute, const std::string& read, const std::string& write, std::size_t digit)
    {
        return {attribute, 2, [this, read, write, digit](int entry) {
                    std::string digits = m_drive.Value(read);
                    if (digit < digits.size())
                        digits[digit] = static_cast<char>('0' + entry);
                    return write + digits;
                }};
    }

    // Right after the scan, on the selected drive's item: a click on its expand arrow and a
    // key, then a label edit (F2) that ends with the name unchanged, send no name; an edit to
    // another name sends that one.
    void ExpectOnlyANewLabelIsWritten(TzObject& drive)
    {
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        QTreeWidgetItem* item = OnLineItemOf(*m_app, &drive);
        ASSERT_NE(item, nullptr);
        const QString name = item->text(0);
        tree.setCurrentItem(item);
        m_sim.ClearLog();
        QTest::qWait(2 * QApplication::doubleClickInterval());
        const QRect rect = tree.visualItemRect(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                          {rect.left() - tree.indentation() / 2, rect.center().y()});
        QTest::qWait(2 * QApplication::doubleClickInterval());
        QTest::keyClick(&tree, Qt::Key_Asterisk);
        const auto editor = [&] { return tree.viewport()->findChild<QLineEdit*>(); };
        const auto edit = [&](const QString& text) {
            QTest::keyClick(&tree, Qt::Key_F2);
            QLineEdit* line = editor();
            if (!line)
                return false;
            line->setText(text);
            QTest::keyClick(line, Qt::Key_Return);
            QTest::qWait(100);
            return true;
        };
        ASSERT_TRUE(edit(name));
        EXPECT_EQ(SentWith("CHP951"), std::vector<std::string>{});
        EXPECT_EQ(item->text(0), name);
        ASSERT_TRUE(edit(QStringLiteral("Axis 9")));
        EXPECT_EQ(SentWith("CHP951"), std::vector<std::string>{"CHP951Axis 9"});
        EXPECT_EQ(item->text(0), "Axis 9");
    }

    std::vector<std::string> m_offers;
    // What went to the drive: the writes of the start-up with its scan, which finds the
    // line's one drive, and those of each node of the drive's tree opened after it.
    struct ScanAndNodeWrites {
        TzObject* drive = nullptr;
        std::vector<std::string> scan;
        NodeWrites nodes;
    };
    ScanAndNodeWrites StartAndOpenEveryNode()
    {
        ScanAndNodeWrites writes;
        writes.drive = StartWithOneDrive();
        if (!writes.drive)
            return writes;
        writes.scan = TakeWrites(m_sim);
        QTreeWidgetItem* item = OnLineItemOf(*m_app, writes.drive);
        EXPECT_NE(item, nullptr);
        if (item)
            writes.nodes = OpenEveryNode(*m_app->GetWorkspaceView(), item, m_sim);
        return writes;
    }
    // Those writes are exactly the ones given, in order.
    void ExpectScanAndNodeWrites(const std::vector<std::string>& scan, const NodeWrites& nodes)
    {
        const ScanAndNodeWrites writes = StartAndOpenEveryNode();
        ASSERT_NE(writes.drive, nullptr);
        EXPECT_EQ(writes.scan, scan);
        EXPECT_EQ(writes.nodes, nodes);
    }

    std::string m_saveAs;
    // The edition the program is started in ("-HBR"), none when empty.
    std::vector<std::string> m_edition;
    // A test's own answer to the other windows; 0 leaves them to the rules below.
    std::function<int(QDialog&)> m_otherDialog;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* question = dialog.findChild<QLabel*>(QStringLiteral("question"))) {
            m_offers.push_back(question->text().toStdString());
            return 7;  // No
        }
        if (m_otherDialog)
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

// The same program with a VexaNB drive of firmware 2.10 on the line.
class TavrinOnLineVexaNB : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        // What the drive holds: every parameter its group lists name (a digit's parameter
        // as four digits), then every other value an attach and a copy read.
        for (const auto& rows : group_mode::VexaNB().groups)
            for (const group_mode::Row& row : rows) {
                int group = 0;
                int index = 0;
                char digit = 0;
                const int read = row.ft ? std::sscanf(row.ft, "%1d.%2d D%c", &group, &index, &digit) : 0;
                if (read < 2 || std::strlen(row.ft) > 7 || row.ft[1] != '.')
                    continue;
                char command[16];
                std::snprintf(command, sizeof command, "SET%03d", group * 100 + index);
                if (read == 3 || m_drive.Value(command).empty())
                    m_drive.SetValue(command, read == 3 ? "0000" : "0");
            }
        const std::pair<const char*, const char*> values[] = {
            {"SET702", "1305"}, {"VER", "2.10"},    {"SET951", "Line NB"}, {"STE", " P00000READY0"},
            {"SET318", "25"},   {"SET005", "0100"}, {"MDM78", "62"},       {"SET007", "3"},
            {"SET001", "0"},    {"SET002", "0000"}, {"SET006", "0000"},    {"SET009", "0000"},
            {"SET032", "0000"}, {"SET205", "50"},   {"SET208", "0"},       {"SET216", "5000"},
            {"SET217", "0000"}, {"SET218", "10"},   {"SET219", "20"},      {"SET300", "0000"},
            {"SET305", "1"},    {"SET306", "1"},    {"SET319", "30"},      {"SET321", "A000"},
            {"SET407", "350"},  {"SET408", "350"},  {"SET409", "100"},     {"SET410", "100"},
            {"SET411", "350"},  {"SET423", "10"},   {"SET424", "350000"},  {"SET425", "350000"},
            {"SET500", "0"},    {"SET501", "0"},    {"SET502", "500"},     {"SET503", "100"},
            {"SET504", "20"},
            {"SET510", "0000"}, {"SET511", "0"},    {"SET512", "50"},      {"SET513", "100"},
            {"SET526", "0"},    {"SET907", "1"},    {"SET011", "0000"},    {"MDM12", "0"},
            {"MDM34", "0"},     {"MDM44", "0"},     {"MDM48", "0"},
            // The EtherCAT homing page: home current and time, homing state and error.
            {"XET01009", "100"}, {"XET01010", "0"}, {"MDM63", "0"},        {"MDM64", "0"},
            // The oscilloscope's settings.
            {"SET958", "00000000000000100510012005000100"},
            {"SET959", "0000006400000000000000640000000000000064000000000000006400000000"},
        };
        for (const auto& [command, value] : values)
            m_drive.SetValue(command, value);
        m_drive.SetValue("SET950", "X-100BA");
        // The linear and rotary set-up pages' status values and flash flag, which a copy reads.
        for (const char* command : {"MDE107", "MDE108", "MDE109", "MDE116", "MDE117", "MDM59", "MDM60", "MDM61",
                                    "MDM62", "MDM66", "MDM70", "MDM71", "MDM86", "MDM87", "MDM88", "MDM89",
                                    "MDM90", "MDM91", "MDM92", "MDM93", "MDM94", "SET611"})
            m_drive.SetValue(command, "0");
        SetMotorValues(m_drive);
        // The gain tuning and resonance pages' parameters, which a copy reads too.
        for (const auto& [command, value] : {std::pair{"SET003", "0701"}, std::pair{"SET422", "1100"},
                                             std::pair{"SET224", "0000"}, std::pair{"SET221", "500"},
                                             std::pair{"SET222", "200"}, std::pair{"SET223", "2"}})
            m_drive.SetValue(command, value);
        for (int number : {100, 101, 102, 103, 104, 105, 106, 107, 110, 111, 112, 113, 114, 115, 116, 117,
                           118, 119, 120, 121, 122, 202, 203, 204, 301, 302, 303, 304, 311, 312, 314,
                           315, 316, 317, 336, 402, 403, 404, 405, 406, 413, 414, 415, 416, 417, 418, 419,
                           420, 421, 429, 430, 431, 432, 433, 434, 435})
            m_drive.SetValue("SET" + std::to_string(number), "1");
        // The monitors the pages show, the vibration page's two estimates (67, 68) among them.
        for (const char* monitor : {"MDM00", "MDM01", "MDM02", "MDM03", "MDM04", "MDM05", "MDM06", "MDM15",
                                    "MDM16", "MDM17", "MDM18", "MDM22", "MDM24", "MDM72", "MDM69",
                                    "MDM67", "MDM68"})
            m_drive.SetValue(monitor, "0");
    }

    static std::vector<std::pair<std::string, int>> Children(QTreeWidgetItem* item)
    {
        std::vector<std::pair<std::string, int>> children;
        for (int i = 0; i < item->childCount(); ++i)
            children.push_back({item->child(i)->text(0).toStdString(),
                                item->child(i)->data(0, TzOffLineDBNodeMgr::kImageRole).toInt()});
        return children;
    }
    static bool Has(const std::vector<std::pair<std::string, int>>& children, const std::string& caption, int image)
    {
        return std::find(children.begin(), children.end(), std::pair{caption, image}) != children.end();
    }
    // Clicks the services row of the command.
    static bool Click(TzPropertiesView& view, unsigned command)
    {
        for (TzGridRow* row : view.GetServicesGrid()->GetRows())
            if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == command) {
                button->OnClickedButton(1);
                return true;
            }
        return false;
    }
    // Not a check: under a real display (--gtest_also_run_disabled_tests, QT_QPA_PLATFORM=xcb)
    // it shows a page of the EtherCAT objects for TZ_LOOKS_SHOW_MS milliseconds, to be looked
    // at or photographed: the PDO editor's page, its receive window (TZ_LOOKS_PDO_WINDOW
    // "receive"), a dictionary page ("Object 1 "...), an operation mode page ("CSP"...) or, in
    // engineering mode, the test panel ("Online").
    void ShowPdoPage()
    {
        const char* which = std::getenv("TZ_LOOKS_PDO_WINDOW");
        const std::string window = which ? which : "";
        m_app = std::make_unique<TzMorvaneApp>();
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), m_edition.begin(), m_edition.end());
        if (window == "Online")
            arguments.push_back("-eng");
        ASSERT_TRUE(m_app->InitInstance(arguments));
        ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
        ASSERT_NE(folderItem, nullptr);
        driveItem->setExpanded(true);
        folderItem->setExpanded(true);
        auto* editor = dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(folderItem, "PDOMapping")));
        ASSERT_NE(editor, nullptr);
        if (window == "receive")
            editor->OpenReceiveMapWindow();
        else if (QTreeWidgetItem* page = Child(folderItem, window))
            TzWorkspaceView::NodeMgrOf(page)->DefaultAction();
        else if (QTreeWidgetItem* mode = Child(Child(driveItem, "ECAT OP Mode"), window)) {
            mode->parent()->setExpanded(true);
            TzWorkspaceView::NodeMgrOf(mode)->DefaultAction();
        }
        else
            editor->DefaultAction();
        const char* show = std::getenv("TZ_LOOKS_SHOW_MS");
        QTest::qWait(show ? std::atoi(show) : 0);
    }

    // Opens a dictionary page by its context menu, whose one entry is "Properties...": its
    // view, open at the start with the dictionary column "Index"; null when it does not open.
    TzPropertiesView* OpenByItsMenu(QTreeWidgetItem* item)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        QMenu* popup = nullptr;
        if (node) {
            tree->setCurrentItem(item);
            popup = tree->PrepareContextMenu(item);
        }
        EXPECT_TRUE(popup && popup->actions().size() == 1);
        if (!popup || popup->actions().size() != 1)
            return nullptr;
        EXPECT_EQ(popup->actions().front()->text(), "Properties...");
        tree->RouteCommand(popup->actions().front()->data().toUInt());
        TzPropertiesView* page = node->GetPropsView();
        if (!page)
            return nullptr;
        QTest::qWait(20);
        ExpectOpenAtTheStart(*page->GetParamGrid());
        EXPECT_EQ(page->GetParamGrid()->model()->headerData(1, Qt::Horizontal).toString(), "Index");
        return page;
    }

    // The grid opens at its first row and column, with the value column in sight.
    static void ExpectOpenAtTheStart(TzPropertiesGrid& grid)
    {
        EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
        QHeaderView* header = grid.horizontalHeader();
        const int left = header->sectionViewportPosition(TzAttributeRow::kValueCol);
        EXPECT_GE(left, 0);
        EXPECT_LE(left, grid.viewport()->width());
    }
};

// The same program with a VexaND drive of firmware 0.90 on the line; the values the VexaND
// pages add read "0000" (zero, and a bit field's four digits).
class TavrinOnLineVexaND : public TavrinOnLineVexaNB {
protected:
    void SetUp() override
    {
        TavrinOnLineVexaNB::SetUp();
        const std::pair<const char*, const char*> values[] = {
            {"SET702", "515"}, {"VER", "0.90"}, {"SET951", "Line ND"},
        };
        for (const auto& [command, value] : values)
            m_drive.SetValue(command, value);
        m_drive.AnswerEveryRead("0000");
        // The HBR edition takes a VexaND firmware 0.90 for major version 1.
        m_edition = {"-HBR"};
    }
};

// The same program with a VexaN drive of firmware 2.05 (517) on the line; the values the VexaN
// pages add read "0".
class TavrinOnLineVexaN : public TavrinOnLineVexaNB {
protected:
    void SetUp() override
    {
        TavrinOnLineVexaNB::SetUp();
        const std::pair<const char*, const char*> values[] = {
            {"SET702", "305"}, {"VER", "2.05"}, {"SET951", "Line N"}, {"SET521", "0000"}, {"SET539", "0000"},
        };
        for (const auto& [command, value] : values)
            m_drive.SetValue(command, value);
        m_drive.AnswerEveryRead("0");
    }
};

// The same program with axis A of an Ostrel drive (model code 600, firmware 1.18) on the line.
class TavrinOnLineOstrel : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        SetLinearDriveValues(m_drive, "600", "1.18");
    }

    // The commands received since the log was cleared that begin with `start`.
    std::vector<std::string> SentOf(const std::string& start) const
    {
        std::vector<std::string> found;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(start, 0) == 0)
                found.push_back(command);
        return found;
    }
};

TEST_F(TavrinOnLine, TheScannedDrivesParameterGoesToTheDrive)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << "messages: " << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_offers, std::vector<std::string>{"Connected to VexaA Drive: \"Drive\" on node 1.\nWould you like to "
                                                 "run a wizard to help you configure this drive?"});

    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(driveNode, nullptr);
    driveNode->DoDefaultAction();  // the double-click
    TzPropertiesView* view = driveNode->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);

    const int row = RowOf(*grid, "Initial Current Bias");
    ASSERT_GT(row, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("7");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    bool written = false;
    for (const std::string& frame : m_sim.Frames())
        written = written || frame.find("CHP412") != std::string::npos;
    EXPECT_TRUE(written) << ::testing::PrintToString(m_sim.Frames());
    EXPECT_EQ(m_drive.Value("SET412").substr(0, 1), "7");

    // The drive goes into a new off-line database, saved as a ".tdb" and opened again.
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, "Line 1.tdb"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Drive");

    // The reopened drive shows what was copied: the edited value and the drive's own address.
    TzTreeItem* storedItem = nullptr;
    TzPropertiesGrid* storedGrid = OpenStoredGrid(*stored, storedItem);
    ASSERT_NE(storedGrid, nullptr);
    for (const auto& [name, value] : {std::pair{"Initial Current Bias", "7"}, std::pair{"Drive Address", "12"}}) {
        const int storedRow = RowOf(*storedGrid, name);
        ASSERT_GT(storedRow, 0) << name;
        EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), value) << name;
        EXPECT_EQ(stored->Attr(name).GetAsString(), value) << name;
    }
}

TEST_F(TavrinOnLineVexaNB, TheNetworkDriveShowsItsPagesAndComesBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << "messages: " << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(m_offers.empty()) << "no setup wizard for the network drives";

    // The tree: the drive's item and its pages, the EtherCAT folders last.
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Line NB");
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 83);
    const auto children = Children(item);
    EXPECT_TRUE(Has(children, "Tuningless", 66));
    EXPECT_TRUE(Has(children, "3rd Party Rotary Motor Setup", 84));
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[children.size() - 2], (std::pair<std::string, int>{"ECAT Objects", 68}));
    EXPECT_EQ(children.back(), (std::pair<std::string, int>{"ECAT OP Mode", 2}));

    // The firmware version is the one the scan read; asking for it sends nothing.
    m_sim.ClearLog();
    auto& firmware = static_cast<TzUlongAttribute&>(drive->Attr("VexaNB Current Firmware Version"));
    ASSERT_TRUE(firmware.Refresh(true));
    EXPECT_EQ(firmware.GetInternalValue(), 522u);
    EXPECT_TRUE(m_sim.Frames().empty()) << ::testing::PrintToString(m_sim.Frames());

    // The node's menu is the registered one; the drive is connected, so its copy is offered.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(driveNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    QAction* copy = nullptr;
    for (QAction* action : popup->actions())
        if (action->data().toUInt() == VexaNetworkNodeMgr::kCopyToOffLineAndSave)
            copy = action;
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());

    // A double-click shows the drive's values.
    driveNode->DoDefaultAction();
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = driveNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "In Position Size");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "25");

    // Copied into a new off-line database, saved as a ".tdb" and opened again.
    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Line NB.tdb"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Line NB");
    EXPECT_EQ(stored->FirmwareVersion(), 522u);
    EXPECT_EQ(stored->GetVersion(), 522u);
    TzObject* ecat = stored->GetPage(VexaNetworkDrive::Page::EcatObjects);
    ASSERT_NE(ecat, nullptr);
    EXPECT_GT(ecat->GetInstance(), 0) << "the folder was stored with the drive and found again";

    // The reopened drive shows the values that were copied, its folders among its pages.
    TzTreeItem* storedItem = nullptr;
    TzPropertiesGrid* storedGrid = OpenStoredGrid(*stored, storedItem);
    ASSERT_NE(storedGrid, nullptr);
    EXPECT_TRUE(Has(Children(storedItem), "ECAT Objects", 68))
        << "the captions stay while the drive's values are shown";
    for (const auto& [name, value] :
         {std::pair{"In Position Size", "25"}, std::pair{"Near Position Size", "30"}, std::pair{"Drive Address", "3"}}) {
        const int storedRow = RowOf(*storedGrid, name);
        ASSERT_GT(storedRow, 0) << name;
        EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), value) << name;
        EXPECT_EQ(stored->Attr(name).GetAsString(), value) << name;
    }
    // A hidden composite, read from the file when the drive is refreshed.
    stored->Refresh();
    EXPECT_EQ(stored->Attr("Auxiliary Function Selection 1").GetAsString(), "0100");
    for (const std::string& text : m_messages.Texts())
        EXPECT_EQ(text.find("Command not supported"), std::string::npos) << text;
}

TEST_F(TavrinOnLineVexaNB, TheMotorPickedAndTheEncoderRatioTypedReachTheDriveAndTheSavedFile)
{
    // A help set in the install folder, for the Motor grid's tips pane.
    for (const char* file : {"Tips_EN/Logo.htm", "Tips_EN/Context.map"}) {
        std::filesystem::create_directories(std::filesystem::path(m_install.File(file)).parent_path());
        std::ofstream(m_install.File(file)) << "<p>help</p>";
    }
    m_drive.SetValue("SET950", "UNKNOWN");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = "X-100BA"});
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());

    // "Properties..." of the Motor node's menu opens its grid; the motor is picked in it.
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    ASSERT_NE(motorItem, nullptr);
    auto* motorNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(motorItem);
    ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(motorItem), nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int modelRow = RowOf(*grid, "Motor Model");
    ASSERT_GT(modelRow, 0);
    m_sim.ClearLog();
    TzTestEx::Instance()->AddResponseToQue(std::string("X-100BA"));
    grid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    for (const char* frame : {"CHP9010", "CHP9000", "CHP9092048", "CHP9133000", "CHP9122500", "CHP001589824"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end()) << frame << ::testing::PrintToString(sent);

    // The "Encoders" node's menu: "Properties..." and the absolute encoder reset, which the
    // drive carries out; the ratio typed in the grid goes to the drive as its two counts.
    QTreeWidgetItem* encoderItem = Child(driveItem, "Encoders");
    ASSERT_NE(encoderItem, nullptr);
    auto* encoderNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(encoderItem));
    ASSERT_NE(encoderNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(encoderItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(encoderItem);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<std::string, unsigned>> items;
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                walk(action->menu());
            else if (!action->isSeparator())
                items.push_back({action->text().toStdString(), action->data().toUInt()});
        }
    };
    walk(popup);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, unsigned>>{{"Properties...", 32782},
                                                                     {"Absolute Encoder Reset", 42837}}));
    m_drive.AddUntilDone("ETC");
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(42837));
    const std::vector<std::string> reset = CommandsOf(m_sim);
    ASSERT_FALSE(reset.empty());
    EXPECT_EQ(reset.front(), "ETC10");
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(encoderNode->GetPropsView(), nullptr);
    TzPropertiesGrid* encoderGrid = encoderNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(encoderGrid, nullptr);
    const int ratioRow = RowOf(*encoderGrid, "Encoder Output Ratio");
    ASSERT_GT(ratioRow, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(*encoderGrid, ratioRow, "4:1"));
    std::vector<std::string> counts;
    for (const std::string& command : CommandsOf(m_sim))
        if (command.rfind("CHP311", 0) == 0 || command.rfind("CHP312", 0) == 0)
            counts.push_back(command);
    EXPECT_EQ(counts, (std::vector<std::string>{"CHP3114", "CHP3121"}));
    EXPECT_EQ(encoderGrid->GetValueRowCol(ratioRow, TzAttributeRow::kValueCol), "4:1");

    // Copied into a new off-line database, saved as a ".tdb" and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Motor NB.tdb"));
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<TzMotorPage*>(stored->GetMotor());
    ASSERT_NE(storedMotor, nullptr);
    storedMotor->Refresh();
    EXPECT_EQ(storedMotor->GetModelAttribute().GetAsString().substr(0, 7), "X-100BA");
    EXPECT_EQ(storedMotor->Attr("Torque Constant,(Sine Kt)").GetAsString(), "0.5000");
    EXPECT_EQ(storedMotor->Attr("Maximum rotary speed - RPM").GetAsString(), "3000");
    EXPECT_EQ(storedMotor->Attr("Motor Side Encoder Resolution").GetAsString(), "10000");
    auto* storedEncoder = dynamic_cast<TzEncoderPage*>(stored->GetPage(VexaNetworkDrive::Page::Encoder));
    ASSERT_NE(storedEncoder, nullptr);
    storedEncoder->Refresh();
    EXPECT_EQ(storedEncoder->Attr("Encoder Output Ratio, Output Counts").GetAsString(), "4");
    EXPECT_EQ(storedEncoder->Attr("Encoder Output Ratio, Motor Counts").GetAsString(), "1");
    EXPECT_EQ(storedEncoder->Attr("Encoder Output Ratio").GetAsString(), "4:1");
}

TEST_F(TavrinOnLineVexaN, TheMotorPickedInTheGridIsWrittenAndTheSavedDriveKeepsItsPagesWithoutALookUp)
{
    m_drive.SetValue("SET950", "UNKNOWN");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    platform::Database& db = TzGlobalDataMgr::Instance()->GetMotorDatabase();
    AddMotor(db, {.id = 1, .model = "X-100BA", .maximumSpeed = 2999.9});
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->FirmwareVersion(), 517u);

    // The tree shows the motor, encoder and linear set-up nodes of the VexaN pages.
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    EXPECT_EQ(Children(linearItem), (std::vector<std::pair<std::string, int>>{
                                        {"AqB Scale Type", 65}, {"Hall Sensorless Type", 65}, {"BiSS Scale Type", 65}}));
    ASSERT_NE(dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(driveItem, "Encoders"))), nullptr);

    // "Properties..." of the Motor node's menu opens its grid; the motor is picked in it.
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    ASSERT_NE(motorItem, nullptr);
    auto* motorNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);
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
    const std::vector<std::string> sent = CommandsOf(m_sim);
    for (const char* frame : {"CHP9010", "CHP9000", "CHP9092048", "CHP9132999", "CHP9122500", "CHP001589824"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end()) << frame << ::testing::PrintToString(sent);

    // Copied into a new off-line database, saved as a ".tdb" and opened again; a changed
    // database record is not looked up.
    // The reset question at the next idle moment; not now.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kNo);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_messages.Texts().empty(); }));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{
                                      "The drive must be reset to make your change take effect. Reset drive now?"});
    db.Prepare("UPDATE Motor SET Resistance = 9.5 WHERE MotorID = 1").Execute();
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaNDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Motor N.tdb"));
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<TzMotorPage*>(stored->GetMotor());
    ASSERT_NE(storedMotor, nullptr);
    storedMotor->Refresh();
    EXPECT_EQ(storedMotor->GetModelAttribute().GetAsString().substr(0, 7), "X-100BA");
    EXPECT_EQ(storedMotor->Attr("Phase-phase Motor Resistance").GetAsString(), "2.500");
    EXPECT_EQ(storedMotor->Attr("Maximum rotary speed - RPM").GetAsString(), "2999");
    EXPECT_EQ(storedMotor->Attr("Motor Side Encoder Resolution").GetAsString(), "10000");
    EXPECT_NE(dynamic_cast<TzSetupObject*>(stored->GetLinear()), nullptr);
    EXPECT_NE(dynamic_cast<TzEncoderPage*>(stored->GetPage(VexaNetworkDrive::Page::Encoder)), nullptr);
}

// A change that takes effect after a reset, its question not asked yet: the copy runs and is
// saved without it (the program is not idle while the copy lets the events run); then the
// question comes, the user answers Yes, the drive goes silent as it restarts, and the lost
// drive is said and removed.
TEST_F(TavrinOnLineVexaN, AResetQuestionPendingAtACopyComesAfterItAndTheDriveLostToItIsRemoved)
{
    std::atomic<bool> restarting{false};
    m_sim.SetResponder([this, &restarting](const std::string& frame) {
        if (frame.find("ETC16") != std::string::npos)
            restarting = true;
        return restarting ? std::string() : m_drive.Respond(frame);
    });
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);

    drive->ScheduleResetPrompt();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    m_saveAs = m_install.File("Reset after copy.tdb");
    EXPECT_TRUE(driveNode->OnCmdMsg(VexaNetworkNodeMgr::kCopyToOffLineAndSave, nullptr));
    EXPECT_FALSE(restarting);
    // Nothing is asked during the copy; its one message after it names the values the drive
    // holds past their rows' ranges (the simulated drive's zeros).
    const std::string pastRange = TzViewStrings::Load(TzViewStrings::kCopyPastRange).substr(0, 40);
    const auto asked = [&] {
        std::vector<std::string> texts = m_messages.Texts();
        std::erase_if(texts, [&](const std::string& text) { return text.starts_with(pastRange); });
        return texts;
    };
    EXPECT_LE(m_messages.Texts().size(), asked().size() + 1);
    EXPECT_EQ(asked(), std::vector<std::string>{}) << "asked during the copy";

    // The copy came through whole and was saved.
    ASSERT_TRUE(std::filesystem::exists(m_saveAs));
    TzKestFolder* offLine = m_app->GetOffLineRoot();
    ASSERT_TRUE(offLine && offLine->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaNDrive*>(offLine->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Line N");
    EXPECT_NE(stored->GetMotor(), nullptr);
    EXPECT_NE(stored->GetPage(VexaNetworkDrive::Page::Encoder), nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return m_app->GetOnLine().GetChildren().empty(); }, 30000));
    EXPECT_TRUE(restarting);
    EXPECT_EQ(m_app->GetOnLineNodeMgr()->GetNode()->childCount(), 0);
    EXPECT_EQ(asked(),
              (std::vector<std::string>{"The drive must be reset to make your change take effect. Reset drive now?",
                                        "Communications have been lost with the drive, Retry?",
                                        "Communications have been lost with node 1",
                                        "Removing drive Line N from workspace..."}));
}

TEST_F(TavrinOnLineVexaNB, AReceiveMapEditedInThePdoEditorReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);

    // "ECAT Objects" holds "PDOMapping", whose menu opens the PDO editor's page.
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* editorItem = Child(Child(driveItem, "ECAT Objects"), "PDOMapping");
    ASSERT_NE(editorItem, nullptr);
    auto* editor = dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(editorItem));
    ASSERT_NE(editor, nullptr);
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    tree->setCurrentItem(editorItem);
    QMenu* popup = tree->PrepareContextMenu(editorItem);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text(), "Properties...");
    ASSERT_TRUE(popup->actions().front()->isEnabled());
    tree->RouteCommand(popup->actions().front()->data().toUInt());
    TzPropertiesView* page = editor->GetPropsView();
    ASSERT_NE(page, nullptr);
    QTest::qWait(20);
    ExpectOpenAtTheStart(*page->GetParamGrid());

    // "Edit Receive PDO Map", a choice in the first user map, "Apply PDO Mapping".
    ASSERT_TRUE(Click(*page, TzPdoEditorNodeMgr::kEditReceive));
    TzPropertiesView* window = editor->GetWindow(TzPdoEditorNodeMgr::Direction::Receive);
    ASSERT_NE(window, nullptr);
    QTest::qWait(20);
    ExpectOpenAtTheStart(*window->GetParamGrid());
    TzPdoEntryEditor& entry = *editor->FindCopy(0x1700)->editors.at(1);
    ASSERT_TRUE(Pick(*window->GetParamGrid(), entry, "0x60400010 - Control Word"));
    EXPECT_EQ(entry.GetAsString(), "0x60400010 - Control Word");
    m_sim.ClearLog();
    ASSERT_TRUE(Click(*window, TzPdoEditorNodeMgr::kApplyReceive));
    const std::string written = "PDW001700*&01&60400010&00000000&00000000&00000000&00000000&00000000&00000000"
                                "&00000000&00000000&00000000";
    bool arrived = false;
    for (const std::string& frame : m_sim.Frames())
        arrived = arrived || frame.find(written) != std::string::npos;
    EXPECT_TRUE(arrived) << ::testing::PrintToString(m_sim.Frames());
    EXPECT_EQ(m_drive.Value("PDR001700*").substr(0, 18), "001700&01&60400010");

    // Copied with the drive, PDO maps included, into a ".tdb" that is saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);  // "Are you sure you want to Copy PDO Mapping?"
    m_messages.Answer(platform::MsgAnswer::kNo);   // "Are you sure you want to Copy ECAT Objects?"
    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Line PDO.tdb"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(m_messages.Texts().at(0), "Are you sure you want to Copy PDO Mapping?");
    auto* folder = dynamic_cast<TzPdoFolder*>(stored->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(folder, nullptr);
    TzPdoMapping& mapping = *folder->GetMapping();
    mapping.Refresh();
    EXPECT_EQ(mapping.FindText(0x1700)->text->GetValue().substr(6), written.substr(10));
    EXPECT_EQ(mapping.FindText(0x1700)->editors.at(1)->GetAsString(), "0x60400010 - Control Word");

    // The stored drive's PDO editor shows the map.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedEditorItem = Child(Child(storedItem, "ECAT Objects"), "PDOMapping");
    auto* storedEditor = dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(storedEditorItem));
    ASSERT_NE(storedEditor, nullptr);
    storedEditor->OpenReceiveMapWindow();
    EXPECT_EQ(storedEditor->FindCopy(0x1700)->editors.at(1)->GetAsString(), "0x60400010 - Control Word");
}

// The profile objects at 1280 by 800: edited on "Object 6 ", seen on the CSP page, copied
// into a ".tdb" and found there again.
TEST_F(TavrinOnLineVexaNB, TheProfileObjectsAreEditedOnTheirPageAndKeptInTheSavedFile)
{
    m_drive.SetValue("PDR0060810020", "00608100030D40");  // "Profile Velocity" 200000
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);

    // "Object 6 " opens by its menu, with the dictionary column "Index".
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* profileItem = Child(Child(driveItem, "ECAT Objects"), "Object 6 ");
    TzPropertiesView* page = OpenByItsMenu(profileItem);
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page->GetParamGrid();
    TzWorkspaceView* tree = m_app->GetWorkspaceView();

    // "Control Word" takes 0xF and sends it; "Status Word" cannot be edited.
    const int control = RowOf(grid, "Control Word");
    ASSERT_GE(control, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, control, "0xF"));
    bool sent = false;
    for (const std::string& frame : m_sim.Frames())
        sent = sent || frame.find("PDW0060400010&000F") != std::string::npos;
    EXPECT_TRUE(sent) << ::testing::PrintToString(m_sim.Frames());
    auto* controlRow = dynamic_cast<TzAttributeRow*>(grid.RowAt(control));
    ASSERT_NE(controlRow, nullptr);
    EXPECT_EQ(controlRow->GetAttribute()->GetAsString(), "0xf") << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(grid.GetValueRowCol(control, TzAttributeRow::kValueCol), "0xf");
    const int status = RowOf(grid, "Status Word");
    ASSERT_GE(status, 0);
    ASSERT_TRUE(grid.SetCurrentCell(status, TzAttributeRow::kValueCol));
    EXPECT_FALSE(grid.StartEditing());

    // The CSP page of "ECAT OP Mode" shows the same entry.
    QTreeWidgetItem* cspItem = Child(Child(driveItem, "ECAT OP Mode"), "CSP");
    ASSERT_NE(cspItem, nullptr);
    TzNodeMgr* csp = TzWorkspaceView::NodeMgrOf(cspItem);
    tree->setCurrentItem(cspItem);
    QMenu* cspMenu = tree->PrepareContextMenu(cspItem);
    ASSERT_NE(cspMenu, nullptr);
    tree->RouteCommand(cspMenu->actions().front()->data().toUInt());
    ASSERT_NE(csp->GetPropsView(), nullptr);
    QTest::qWait(20);
    TzPropertiesGrid& cspGrid = *csp->GetPropsView()->GetParamGrid();
    ExpectOpenAtTheStart(cspGrid);
    const int cspControl = RowOf(cspGrid, "Control Word");
    ASSERT_GE(cspControl, 0);
    auto* cspControlRow = dynamic_cast<TzAttributeRow*>(cspGrid.RowAt(cspControl));
    ASSERT_NE(cspControlRow, nullptr);
    EXPECT_EQ(cspControlRow->GetAttribute(), controlRow->GetAttribute()) << "the same entry";
    EXPECT_EQ(cspGrid.GetValueRowCol(cspControl, TzAttributeRow::kValueCol), "0xf");

    // Copied with its EtherCAT objects into a ".tdb" that is saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);  // "Are you sure you want to Copy PDO Mapping?"
    m_messages.Answer(platform::MsgAnswer::kYes);  // "Are you sure you want to Copy ECAT Objects?"
    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Line Objects.tdb"));
    ASSERT_NE(stored, nullptr);
    auto* folder = dynamic_cast<TzPdoFolder*>(stored->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(folder, nullptr);
    TzDictionaryPage& storedProfile = *folder->GetPage(5);
    storedProfile.Refresh();
    EXPECT_EQ(storedProfile.FindEntry(0x106040)->GetAsString(), "0xf");
    EXPECT_EQ(storedProfile.FindEntry(0x296081)->GetAsString(), "200000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(Child(Child(storedItem, "ECAT OP Mode"), "PP"), nullptr);
}

// Not a check: under a real display (--gtest_also_run_disabled_tests, QT_QPA_PLATFORM=xcb)
// it shows a page of the EtherCAT objects for TZ_LOOKS_SHOW_MS milliseconds, to be looked
// at or photographed: the PDO editor's page, its receive window (TZ_LOOKS_PDO_WINDOW
// "receive"), a dictionary page ("Object 1 "...), an operation mode page ("CSP"...) or, in
// engineering mode, the test panel ("Online").
// The network line's oscilloscope: the "Oscilloscope" node of a simulated VexaNB drive
// offers its registered menu, opens the window (one "ESC") with its fourteen groups, arms
// from 958, reads blocks of 16-digit doubles and plots them; the samples come back from
// "ScopeData.csv"; closing saves the drive's parameters; the saved ".tdb" keeps 958.
TEST_F(TavrinOnLineVexaNB, TheOscilloscopeNodeCapturesNetworkSamplesAndComesBackFromTheSavedFile)
{
    std::vector<std::string> armTexts;
    int polls = 0;
    m_sim.SetResponder([&](const std::string& frame) {
        const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
        if (command.rfind("MOT", 0) != 0)
            return m_drive.Respond(frame);
        const std::string argument = command.substr(3);
        if (argument.size() > 2) {
            armTexts.push_back(argument);
            polls = 0;
            return Ctl(0x06);
        }
        if (argument.empty())
            return AsciiReply(1, polls++ == 0 ? "BSY" : "TOK");
        // Block b: samples 10 b to 10 b + 9 of the four channels, channel k's sample j
        // being 100 k + j, each the sixteen digits of a double.
        const int block = std::stoi(argument, nullptr, 16);
        return AsciiReply(1, DoubleScopeBlock(block, 100.0));
    });
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaNBScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();
    ASSERT_NE(scope, nullptr);

    // The registered menu, its capture commands enabled on line.
    EXPECT_EQ(EnabledScopeMenu(item), (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));

    // Opening: one "ESC", the window and its fourteen groups; the tuning rows of VexaNB.
    OpenScopeWindow(*node, "Line NB - Oscilloscope");
    ASSERT_NE(node->GetScopeView(), nullptr);
    std::vector<std::string> sent;
    TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    int groups = 0;
    for (TzGridRow* row : grid->GetRows())
        groups += dynamic_cast<TzGroupRow*>(row) ? 1 : 0;
    EXPECT_EQ(groups, 14);
    EXPECT_GT(RowOf(*grid, "Main Velocity Regulator Gain"), 0);
    EXPECT_EQ(scope->GetScopeConfig().GetValue(), "00000000000000100510012005000100");
    // VexaNB has Short Angle presets of its own: "Short Angle 1" loads them.
    TzScopeServicesView* pane = node->GetScopeView()->GetScopeServicesView();
    ASSERT_TRUE(pane->GetControl(TzScopeServicesView::kShortAngle1)->isEnabled());
    node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
    EXPECT_EQ(scope->GetTriggerSignalAttr().GetInternalValue(), 146u);
    EXPECT_EQ(scope->GetInputSignal(3).GetInternalValue(), 146u);
    ASSERT_TRUE(scope->GetScopeConfig().SetValue("00000000000000100510012005000100", TzValueOrigin::Given));
    // The channel list offers the profile-position signals.
    ASSERT_NE(scope->GetChannelOptionList(), nullptr);
    EXPECT_NE(scope->GetChannelOptionList()->FindOption(215), nullptr);

    // "Arm Trigger": channels A to D 0, 1, 0, 0, trigger signal 1; then the capture.
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(armTexts.size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(armTexts.front().substr(0, 11), "00010000001") << armTexts.front();
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[3]; }))
        << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    std::vector<std::vector<double>> captured(4, std::vector<double>(300));
    for (int k = 0; k < 4; ++k) {
        scope->GetChannelData(k, captured[static_cast<std::size_t>(k)]);
        for (std::size_t j : {std::size_t{0}, std::size_t{7}, std::size_t{299}})
            EXPECT_DOUBLE_EQ(captured[static_cast<std::size_t>(k)][j], 100.0 * k + static_cast<double>(j)) << k;
    }
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOT1D"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "MOT1E"), sent.end());

    // "ScopeData.csv" saved and opened again: the same samples.
    const std::string csv = m_install.File("ScopeData.csv");
    ASSERT_TRUE(node->GetScopeView()->SaveData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 4; ++k)
        scope->SetChannelData(k, std::vector<double>(300, 0.0));
    ASSERT_TRUE(node->GetScopeView()->OpenData(csv)) << ::testing::PrintToString(m_messages.Texts());
    for (int k = 0; k < 4; ++k) {
        std::vector<double> reopened(300);
        scope->GetChannelData(k, reopened);
        EXPECT_NEAR(reopened[150], captured[static_cast<std::size_t>(k)][150], 1e-3) << k;
    }

    // Closing on line saves the drive's parameters; an edit reaches 958; the copy saved as a
    // ".tdb" and opened again keeps it and the node.
    ExpectCloseSavesAndTheSavedFileKeeps958(*node, driveItem, "Scope NB.tdb", [](VexaAScope& edited) {
        edited.GetSamplesPerDivision().SetAsString("64", TzValueOrigin::Given);
        EXPECT_EQ(edited.GetScopeConfig().GetValue().substr(22, 2), "40");
    });
}

// The VexaN oscilloscope: the "Oscilloscope" node of a simulated VexaN drive offers its
// registered menu and opens the window with its fourteen groups; "Arm Trigger" sends the
// settings of a new scope, polls while the drive answers "BSY" and reads 30 blocks of 40
// words; "Run Continuous" re-arms after each read until "Stop Triggering"; "Snap Shot" shows
// the traces; closing saves the drive's parameters; the saved ".tdb" keeps 958.
TEST_F(TavrinOnLineVexaN, TheOscilloscopeNodeRunsContinuouslyShowsASnapShotAndComesBackFromTheSavedFile)
{
    // A new scope's settings in the drive: channels C and D on signals 22 and 3.
    m_drive.SetValue("SET958", "00000031600000100510011E05000100");
    std::vector<std::string> armTexts;
    int polls = 0;
    int busyPolls = 0;
    bool waiting = false; // the trigger never comes
    m_sim.SetResponder([&](const std::string& frame) {
        const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
        if (command.rfind("MOT", 0) != 0)
            return m_drive.Respond(frame);
        const std::string argument = command.substr(3);
        if (argument.size() > 2) {
            armTexts.push_back(argument);
            polls = 0;
            return Ctl(0x06);
        }
        if (argument.empty()) {
            const bool busy = waiting || polls++ < 2;
            busyPolls += busy ? 1 : 0;
            return AsciiReply(1, busy ? "BSY" : "TOK");
        }
        // Block b, four-digit words: channel A counts the samples, channel B reads 1000 more,
        // channel C always -1, channel D's I/O word alternates input 9 on (0100) and the
        // low byte without it (00FF).
        const int block = std::stoi(argument, nullptr, 16);
        std::string words;
        char word[8];
        for (int j = 0; j < 10; ++j) {
            const int sample = 10 * block + j;
            for (const int value : {sample, 1000 + sample, 0xFFFF, sample % 2 == 0 ? 0x0100 : 0x00FF}) {
                std::snprintf(word, sizeof word, "%04X", value);
                words += (words.empty() ? "" : "&") + std::string(word);
            }
        }
        return AsciiReply(1, words);
    });
    std::vector<std::pair<std::string, qsizetype>> traces;
    std::string snapTitle;
    m_otherDialog = [&](QDialog& dialog) {
        auto* snap = dynamic_cast<TzSnapShotDialog*>(&dialog);
        if (!snap)
            return 0;
        snapTitle = dialog.windowTitle().toStdString();
        for (QAbstractSeries* series : snap->Chart()->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && line->objectName().startsWith("Channel") && line->isVisible())
                traces.emplace_back(line->name().toStdString(), line->count());
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaNScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(scope->GetFamily(), nullptr);
    EXPECT_EQ(scope->GetClass(), -550);

    // The registered menu, its capture commands enabled on line.
    EXPECT_EQ(EnabledScopeMenu(item), (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));

    // "Properties...": one "ESC", the window with the channel groups and the tuning groups,
    // five of them collapsed; the channel rows are the VexaN rows.
    OpenScopeWindow(*node, "Line N - Oscilloscope");
    ASSERT_NE(node->GetScopeView(), nullptr);
    std::vector<std::string> sent;
    TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> captions;
    int collapsed = 0;
    int channelRows = 0;
    for (TzGridRow* row : grid->GetRows()) {
        if (auto* group = dynamic_cast<TzGroupRow*>(row)) {
            captions.push_back(group->GetStaticHeader()->GetHeaderName());
            collapsed += group->IsCollapsed() ? 1 : 0;
        }
        channelRows += dynamic_cast<VexaNChannelRow*>(row) ? 1 : 0;
    }
    ASSERT_EQ(captions.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 5),
              (std::vector<std::string>{"Channel A", "Channel B", "Channel C", "Channel D", "Sweep Parameters"}));
    EXPECT_EQ(collapsed, 5);
    EXPECT_EQ(channelRows, 5);
    EXPECT_GT(RowOf(*grid, "Inertia Ratio"), 0);
    EXPECT_EQ(scope->GetScopeConfig().GetValue(), "00000031600000100510011E05000100");

    // "Arm Trigger" with the settings of a new scope; "BSY" keeps it armed; the read.
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(armTexts.size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(armTexts.front(), "00011603001051E250100");
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Awaiting Trigger");
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[0]; }))
        << ::testing::PrintToString(m_messages.Texts());
    EXPECT_GE(busyPolls, 1);
    EXPECT_EQ(armTexts.size(), 1u);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOT1D"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "MOT1E"), sent.end());

    // While armed, a new Samples per division is only shown; a new Sample Period stops the
    // capture ("ESC") and arms it again with the new period.
    waiting = true;
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(armTexts.size(), 2u);
    m_sim.ClearLog();
    ASSERT_TRUE(scope->GetSamplesPerDivision().SetAsString("20", TzValueOrigin::Given));
    EXPECT_EQ(armTexts.size(), 2u);
    ASSERT_TRUE(scope->GetSamplePeriod().SetAsString("1.25", TzValueOrigin::Given));
    ASSERT_EQ(armTexts.size(), 3u);
    // The base interval of 62 us read at attach gives steps of 1/16 ms: 1.25 ms is 14h.
    EXPECT_EQ(armTexts.back(), "00011603001141E250100");
    sent = CommandsOf(m_sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Awaiting Trigger");
    node->DoCommand(VexaScopeNodeMgr::kStopTriggering);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    waiting = false;

    // Signals without a scale of their own, and channel D on input 9 of the I/O word.
    ASSERT_TRUE(scope->GetScopeConfig().SetValue("000000F0A00000100510011E05000C0B", TzValueOrigin::Given));
    ASSERT_TRUE(scope->GetIOMonitoringType(3).SetAsString("Digital Input #9", TzValueOrigin::Given));
    // Named after the function the drive's digital inputs give pin 9.
    const std::string inputNine = scope->GetChannelLegend(3);
    EXPECT_NE(inputNine.find("Touch Probe"), std::string::npos) << inputNine;

    // "Run Continuous": each read arms again, until "Stop Triggering".
    armTexts.clear();
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kRunContinuous);
    ASSERT_FALSE(armTexts.empty());
    EXPECT_EQ(armTexts.front().substr(0, 8), "0B0C0A0F");
    ASSERT_TRUE(RunEventsUntil([&] { return armTexts.size() >= 3; })) << ::testing::PrintToString(m_messages.Texts());
    node->DoCommand(VexaScopeNodeMgr::kStopTriggering);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    EXPECT_FALSE(scope->GetRunContinuous());
    sent = CommandsOf(m_sim);
    EXPECT_GE(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
    const std::size_t arms = armTexts.size();
    ASSERT_TRUE(IdleRounds().RunFor(2));
    EXPECT_EQ(armTexts.size(), arms) << "armed again after the stop";
    std::vector<std::vector<double>> captured(4, std::vector<double>(300));
    for (int k = 0; k < 4; ++k)
        scope->GetChannelData(k, captured[static_cast<std::size_t>(k)]);
    for (std::size_t j : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{298}, std::size_t{299}}) {
        EXPECT_DOUBLE_EQ(captured[0][j], static_cast<double>(j)) << j;
        EXPECT_DOUBLE_EQ(captured[1][j], 1000.0 + static_cast<double>(j)) << j;
        EXPECT_DOUBLE_EQ(captured[2][j], -1.0) << j;
        EXPECT_DOUBLE_EQ(captured[3][j], j % 2 == 0 ? 1.0 : 0.0) << j;
    }

    // "Snap Shot": the four traces of 300 points, named by their signals.
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    EXPECT_EQ(snapTitle, "Scope Snap Shot");
    EXPECT_EQ(traces, (std::vector<std::pair<std::string, qsizetype>>{{"Ch A: Bus Voltage", 300},
                                                                      {"Ch B: Absolute Rotations", 300},
                                                                      {"Ch C: Shunt Power Limit Ratio", 300},
                                                                      {"Ch D: " + inputNine, 300}}));

    // Closing on line saves the drive's parameters; an edit reaches 958; the copy saved as a
    // ".tdb" and opened again keeps it and the node.
    ExpectCloseSavesAndTheSavedFileKeeps958(*node, driveItem, "Scope N.tdb", [](VexaAScope& edited) {
        edited.GetPretriggerAttr().SetAsString("30", TzValueOrigin::Given);
        EXPECT_EQ(edited.GetScopeConfig().GetValue()[17], '3');
    });
}

TEST_F(TavrinOnLineVexaNB, DISABLED_ShowThePdoPages)
{
    ShowPdoPage();
}

TEST_F(TavrinOnLineVexaND, DISABLED_ShowThePdoPages)
{
    ShowPdoPage();
}

// The VexaND oscilloscope window's "Velocity Regulator I Gain Mode" is the one-character
// choice in the last character of the tuning page's composite 104, not the composite's text:
// the drive's other characters stay, and the choice picked in the window writes its digit.
TEST_F(TavrinOnLineVexaND, TheScopeWindowsIGainModeIsTheChoiceHeldInComposite104)
{
    m_drive.SetValue("SET104", "1200");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", m_edition.front()}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_NE(dynamic_cast<VexaNDDrive*>(m_app->GetOnLine().GetChildren().front()), nullptr);
    QTreeWidgetItem* item = Child(m_app->GetOnLineNodeMgr()->GetNode()->child(0), "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaNDScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(item), nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(node->GetScopeView(), nullptr);
    TzPropertiesGrid& grid = *node->GetScopeView()->GetGrid();
    const char* mode = "Velocity Regulator I Gain Mode";
    const int row = RowOf(grid, mode);
    ASSERT_GT(row, 0);
    auto* choice = dynamic_cast<TzChoiceRow*>(grid.RowAt(row));
    ASSERT_NE(choice, nullptr) << "a choice, not the composite's text";
    TzAttribute* shown = choice->GetAttribute();
    ASSERT_NE(shown->GetField(), nullptr);
    EXPECT_EQ(shown->GetField()->GetFieldAttribute() & 0xFFFF, 104);
    EXPECT_EQ(shown->GetField()->GetFieldStartPos(), 3);
    shown->Refresh(true);
    EXPECT_EQ(shown->GetAsString(), "Always On");

    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(grid, mode, "Position Error Disable"));
    EXPECT_EQ(SentWith("CHP104"), std::vector<std::string>{"CHP1041203"});
    EXPECT_EQ(m_drive.Value("SET104"), "1203");
}

TEST_F(TavrinOnLineVexaND, TheEtherCatObjectsShowTheirPagesAndComeBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-eng", m_edition.front()}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNDDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->FirmwareVersion(), 90u);

    // The folder's pages; in engineering mode the test panel too.
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
    ASSERT_NE(folderItem, nullptr);
    EXPECT_EQ(Children(folderItem), (std::vector<std::pair<std::string, int>>{
                                        {"PDOMapping", 69}, {"Object 1 ", 70}, {"Object 2 ", 71}, {"Object 3 ", 72},
                                        {"Object 5 ", 74}, {"Object 6 ", 75}, {"Online", 80}}));

    // "Object 1 " opens by its menu; "Local Error Reaction" takes 1 and sends it.
    TzPropertiesView* page = OpenByItsMenu(Child(folderItem, "Object 1 "));
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page->GetParamGrid();
    const int reaction = RowOf(grid, "Local Error Reaction");
    ASSERT_GE(reaction, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, reaction, "1"));
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PDW0010F10120&00000001"), sent.end())
        << ::testing::PrintToString(sent);
    // An "ro" object cannot be edited on line.
    const int vendor = RowOf(grid, "Vendor ID");
    ASSERT_GE(vendor, 0);
    ASSERT_TRUE(grid.SetCurrentCell(vendor, TzAttributeRow::kValueCol));
    EXPECT_FALSE(grid.StartEditing());

    // The PDO map page and the test panel open with their values in sight.
    for (const char* name : {"PDOMapping", "Online"}) {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(Child(folderItem, name));
        node->DoDefaultAction();
        ASSERT_NE(node->GetPropsView(), nullptr) << name;
        QTest::qWait(20);
        ExpectOpenAtTheStart(*node->GetPropsView()->GetParamGrid());
    }

    // Copied with every EtherCAT object (copy depth 2, no question) into a ".tdb", saved and
    // opened again: the stored drive holds the value and shows the same pages.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    m_messages.Clear();
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaNDDrive*>(
        CopySaveAndReopen(*driveNode, VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Line ND.tdb"));
    ASSERT_NE(stored, nullptr);
    for (const std::string& text : m_messages.Texts())
        EXPECT_EQ(text.find("Copy"), std::string::npos) << "no copy question: " << text;
    auto* folder = dynamic_cast<TzPdoFolder*>(stored->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(folder, nullptr);
    TzDictionaryPage& storedObjects = *folder->GetPage(0);
    storedObjects.Refresh();
    EXPECT_EQ(storedObjects.FindEntry(0x2A10F1)->GetAsString(), "1");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedObjectsItem = Child(Child(storedItem, "ECAT Objects"), "Object 1 ");
    ASSERT_NE(storedObjectsItem, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(storedObjectsItem);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedNode->GetPropsView()->GetParamGrid();
    const int storedRow = RowOf(storedGrid, "Local Error Reaction");
    ASSERT_GE(storedRow, 0);
    EXPECT_EQ(storedGrid.GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "1");
}

// The manufacturer and profile objects of the VexaND drive at 1280 by 800: "Object 2 " by
// record, an edit there and one on "Object 6 " sent to the drive and seen on the CSP page of
// "ECAT OP Mode", then both kept in a ".tdb" that is saved and opened again.
TEST_F(TavrinOnLineVexaND, TheManufacturerAndProfileObjectsAreEditedAndKeptInTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", m_edition.front()}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
    ASSERT_NE(folderItem, nullptr);

    // "Object 2 ": the record 2002 is a group of its own with its count and four entries.
    QTreeWidgetItem* manufacturerItem = Child(folderItem, "Object 2 ");
    const TzPropertyGroup& object2 = *TzWorkspaceView::NodeMgrOf(manufacturerItem)->GetProperties();
    ASSERT_GE(object2.GetGroups().size(), 2u);
    EXPECT_EQ(object2.GetGroups()[1]->GetNumber(), "2002");
    EXPECT_EQ(object2.GetGroups()[1]->GetName(), "Selection of 4 Basic Mode");
    EXPECT_EQ(object2.GetGroups()[1]->GetProperties().size(), 5u);
    TzPropertiesView* page = OpenByItsMenu(manufacturerItem);
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page->GetParamGrid();
    const int overtravel = RowOf(grid, "Overtravel Stop Method");
    ASSERT_GE(overtravel, 0);
    EXPECT_EQ(grid.GetValueRowCol(overtravel, 8), "0x2") << "its default, in hexadecimal";
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, overtravel, "0x1"));
    std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PDW0020020208&01"), sent.end()) << ::testing::PrintToString(sent);

    // "Object 6 ": "Target Position" takes -1000; the CSP page shows the same entry.
    TzPropertiesView* profilePage = OpenByItsMenu(Child(folderItem, "Object 6 "));
    ASSERT_NE(profilePage, nullptr);
    TzPropertiesGrid& profile = *profilePage->GetParamGrid();
    const int target = RowOf(profile, "Target Position");
    ASSERT_GE(target, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(profile, target, "-1000"));
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PDW00607A0020&FFFFFC18"), sent.end())
        << ::testing::PrintToString(sent);
    QTreeWidgetItem* opModeItem = Child(driveItem, "ECAT OP Mode");
    ASSERT_NE(opModeItem, nullptr);
    EXPECT_EQ(Children(opModeItem), (std::vector<std::pair<std::string, int>>{
                                         {"CSP", 9}, {"CSV", 8}, {"CST", 10}, {"HM", 34}, {"PP", 45}}));
    TzPropertiesView* cspPage = OpenByItsMenu(Child(opModeItem, "CSP"));
    ASSERT_NE(cspPage, nullptr);
    TzPropertiesGrid& csp = *cspPage->GetParamGrid();
    const int cspTarget = RowOf(csp, "Target Position");
    ASSERT_GE(cspTarget, 0);
    EXPECT_EQ(csp.GetValueRowCol(cspTarget, TzAttributeRow::kValueCol), "-1000");

    // Copied with every EtherCAT object into a ".tdb", saved and opened again.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    m_messages.Clear();
    auto* stored = dynamic_cast<VexaNDDrive*>(CopySaveAndReopen(
        *TzWorkspaceView::NodeMgrOf(driveItem), VexaNetworkNodeMgr::kCopyToOffLineAndSave, "Line ND Objects.tdb"));
    ASSERT_NE(stored, nullptr);
    auto* folder = dynamic_cast<TzPdoFolder*>(stored->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(folder, nullptr);
    folder->GetPage(1)->Refresh();
    folder->GetPage(5)->Refresh();
    EXPECT_EQ(folder->GetPage(1)->FindEntry(0x202002)->GetAsString(), "0x1");
    EXPECT_EQ(folder->GetPage(5)->FindEntry(0x29607A)->GetAsString(), "-1000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedCsp = Child(Child(storedItem, "ECAT OP Mode"), "CSP");
    ASSERT_NE(storedCsp, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(storedCsp);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedNode->GetPropsView()->GetParamGrid();
    const int storedRow = RowOf(storedGrid, "Target Position");
    ASSERT_GE(storedRow, 0);
    EXPECT_EQ(storedGrid.GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "-1000");
}

// ---- The Solt drive: off line in a ".tdb" and connected ------------------------------------

TEST_F(TavrinOnLine, ASoltDriveKeepsItsEditOffLineAndSendsItOnLine)
{
    SetSoltValues(m_drive);
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    online.RemoveAllDrives(); // the scan found the simulated drive as a VexaA; a Solt drive answers here

    // A Solt drive inserted into a new off-line database, through the database node's command.
    m_app->OnFileNew();
    TzNodeMgr* offLine = m_app->GetOffLineNodeMgr();
    ASSERT_NE(offLine, nullptr);
    ASSERT_TRUE(offLine->OnCmdMsg(32947, nullptr)); // Insert Solt
    TzTreeItem* item = offLine->FindChild("Drive", SoltDrive::kClassId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 47);
    std::vector<std::string> pages;
    for (int i = 0; i < item->childCount(); ++i)
        pages.push_back(item->child(i)->text(0).toStdString());
    EXPECT_EQ(pages, (std::vector<std::string>{"Mode Configuration", "Motor", "Tuning", "Encoders", "Digital Inputs",
                                               "Digital Outputs", "Analog Outputs", "Monitor", "Oscilloscope",
                                               "Faults", "ServiceInfo"}));
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(node, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(item), nullptr) << "the node's menu is registered data";

    // A value edited in the properties view, saved, and there again after reopening.
    node->DoDefaultAction();
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    const int row = RowOf(*grid, "Initial Current Bias");
    ASSERT_GT(row, 0);
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("-12");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    m_saveAs = m_install.File("Solt line.tdb");
    m_app->OnFileSaveAs();
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    auto* stored = dynamic_cast<SoltDrive*>(m_app->GetOffLineRoot()->GetChildren().at(0));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", SoltDrive::kClassId);
    ASSERT_NE(storedItem, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(storedItem);
    storedNode->DoDefaultAction();
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    EXPECT_EQ(storedGrid->GetValueRowCol(RowOf(*storedGrid, "Initial Current Bias"), TzAttributeRow::kValueCol),
              "-12");
    EXPECT_EQ(stored->Attr("Initial Current Bias").GetAsString(), "-12");

    // On line (a Solt storage on the program's port): the same edit is one hexadecimal frame.
    AttachSoltDrive(online);
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    TzNodeMgr* soltNode = TzWorkspaceView::NodeMgrOf(onLineNode->GetNode()->child(0));
    ASSERT_NE(dynamic_cast<SoltNodeMgr*>(soltNode), nullptr);
    soltNode->DoDefaultAction();
    TzPropertiesGrid* onLineGrid = soltNode->GetPropsView()->GetParamGrid();
    const int onLineRow = RowOf(*onLineGrid, "Initial Current Bias");
    ASSERT_GT(onLineRow, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(onLineGrid->SetCurrentCell(onLineRow, TzAttributeRow::kValueCol));
    ASSERT_TRUE(onLineGrid->StartEditing());
    onLineGrid->SetControlText("-12");
    ASSERT_TRUE(onLineGrid->SetCurrentCell(onLineRow + 1, TzAttributeRow::kValueCol));
    std::vector<std::string> writes;
    for (const std::string& command : CommandsOf(m_sim))
        if (command.rfind("CHP", 0) == 0)
            writes.push_back(command);
    EXPECT_EQ(writes, std::vector<std::string>{"CHP196FFFFFFF4"});
    EXPECT_EQ(m_drive.Value("SET196"), "FFFFFFF4");
}

// ---- A Brenn drive found by the scan at 38400 baud -------------------------------------------

// The program with the serial line at 38400 baud and the scan asking for Brenn drives at
// node 1: the simulated drive is a Brenn drive of firmware 1.30.0 in new hardware (CPLD 200).
class TavrinOnLineBrenn : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        m_drive.SetValue("SET702", "200");
        SetSerialDriveValues(m_drive, "1.30.0", "200");
        m_drive.SetValue("SET007", "1"); // "Save Powerup" and the drive address
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
        SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "1");
    }
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent = CommandsOf(m_sim);
        m_sim.ClearLog();
        return sent;
    }
};

TEST_F(TavrinOnLineBrenn, TheScannedDriveIsNoticedShownResetAndSaved)
{
    std::vector<std::string> notices;
    {
        // The notices of the start-up and the scan are kept.
        DialogDriver notes([&](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                notices.push_back(label->text().toStdString());
            return static_cast<int>(QDialog::Accepted);
        });
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }, 30000));
    }
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_EQ(online.GetChildren().size(), 1u) << "messages: " << ::testing::PrintToString(m_messages.Texts());
    auto* brenn = dynamic_cast<BrennDrive*>(online.GetChildren().front());
    ASSERT_NE(brenn, nullptr);
    EXPECT_EQ(brenn->FirmwareVersion(), 73216u);
    EXPECT_EQ(brenn->CpldVersion(), 200u);

    // Old firmware in new hardware: the notice and the main window's warning bar.
    auto* main = dynamic_cast<TzMainFrame*>(TzAppServices::Instance());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->NoticeBar(), nullptr);
    EXPECT_TRUE(main->NoticeBar()->isVisible());
    EXPECT_NE(std::find_if(notices.begin(), notices.end(),
                           [](const std::string& text) {
                               return text.find("This drive has old firmware in new hardware.") != std::string::npos;
                           }),
              notices.end())
        << ::testing::PrintToString(notices);

    // Its node under "On-Line Drives", with the registered menu.
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 48);
    auto* driveNode = dynamic_cast<BrennNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(driveNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    QAction* reset = nullptr;
    for (QAction* action : popup->actions())
        if (QMenu* commands = action->menu())
            for (QAction* entry : commands->actions())
                if (entry->data().toUInt() == VexaANodeMgr::kResetSelectedDrive)
                    reset = entry;
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isEnabled());

    // A value changed in its properties view goes to the drive.
    driveNode->DoDefaultAction();
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = driveNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Initial Current Bias");
    ASSERT_GT(row, 0);
    Sent();
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("7");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    const std::vector<std::string> edit = Sent();
    EXPECT_NE(std::find(edit.begin(), edit.end(), "CHP4067"), edit.end()) << ::testing::PrintToString(edit);
    EXPECT_EQ(m_drive.Value("SET406"), "7");

    // "Reset Drive" from the menu, answered Yes: the saved parameters, the reset, and the
    // drive asked whether it lives after a pause of three seconds.
    m_messages.Answer(platform::MsgAnswer::kYes);
    const PauseRecord pauses([this] { return CommandsOf(m_sim).size(); });
    const unsigned resetCommand = reset->data().toUInt();
    m_app->GetWorkspaceView()->setCurrentItem(item);
    EXPECT_TRUE(m_app->GetWorkspaceView()->RouteCommand(resetCommand)); // the chosen entry
    EXPECT_EQ(m_messages.Texts().back(), "Are you sure you want to RESET the Drive?");
    const std::vector<std::string> resetSent = Sent();
    const auto at = [&](const char* command) {
        return std::find(resetSent.begin(), resetSent.end(), command) - resetSent.begin();
    };
    ASSERT_LT(at("STR0071"), static_cast<long>(resetSent.size())) << ::testing::PrintToString(resetSent);
    EXPECT_EQ(resetSent.at(static_cast<std::size_t>(at("STR0071")) + 1), "STR");
    EXPECT_LT(at("STR0071"), at("ETC16"));
    EXPECT_LT(at("ETC16"), at("LIV"));
    EXPECT_LT(at("LIV"), static_cast<long>(resetSent.size()));
    EXPECT_EQ(pauses.Pauses(), std::vector<int>{3000});
    ASSERT_EQ(pauses.At().size(), 1u);
    EXPECT_EQ(static_cast<long>(pauses.At().front()), at("ETC16") + 1) << "the pause between the reset and the check";

    // Copied into a new off-line database, saved as a ".tdb" and opened again.
    auto* stored = dynamic_cast<BrennDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, "Brenn line.tdb"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Drive");
    TzTreeItem* storedItem = nullptr;
    TzPropertiesGrid* storedGrid = OpenStoredGrid(*stored, storedItem);
    ASSERT_NE(storedGrid, nullptr);
    EXPECT_EQ(storedItem->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 48);
    const int storedRow = RowOf(*storedGrid, "Initial Current Bias");
    ASSERT_GT(storedRow, 0);
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "7");

    // Newer firmware in the same hardware: scanned again, the bar goes.
    m_drive.SetValue("VER", "1.30.1");
    TzObject* found = nullptr;
    std::string message;
    online.ScanNode(1, found, message, 4);
    ASSERT_NE(dynamic_cast<BrennDrive*>(found), nullptr);
    EXPECT_FALSE(main->NoticeBar()->isVisible());
}

// The Brenn drive's "Digital Inputs" node: its view reads the input strings; "Unassigned"
// for Input 1 (Drive Enable) asks first; Cancel sends nothing and shows Drive Enable again,
// OK writes the nine input strings with Drive Enable always on, which the saved ".tdb" keeps.
TEST_F(TavrinOnLineBrenn, UnassigningDriveEnableOnTheDigitalInputsViewIsAskedAndWritten)
{
    for (int parameter = 12; parameter <= 18; ++parameter)
        m_drive.SetValue("SET0" + std::to_string(parameter), "0000"); // input strings 3 to 9
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }, 30000));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* brenn = dynamic_cast<BrennDrive*>(online.GetChildren().front());
    ASSERT_NE(brenn, nullptr);

    QTreeWidgetItem* item = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* inputsItem = nullptr;
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == "Digital Inputs")
            inputsItem = item->child(i);
    ASSERT_NE(inputsItem, nullptr);
    TzNodeMgr* inputs = TzWorkspaceView::NodeMgrOf(inputsItem);
    ASSERT_NE(dynamic_cast<BrennDigInNodeMgr*>(inputs), nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(inputsItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(inputsItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, std::vector<unsigned>{32782});

    m_app->GetMainFrame()->show();
    inputs->DoDefaultAction();
    ASSERT_NE(inputs->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = inputs->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    // The rows the view shows read the page's input strings from the drive.
    BrennDigIn& page = *brenn->GetDigIn();
    ASSERT_TRUE(IdleRounds().RunFor(1, [&] {
        for (int k = 0; k < page.GetAllocationCount(); ++k)
            if (!page.GetAllocation(k).IsReceived())
                return false;
        return true;
    }));
    TzIndexSelection& input1 = page.GetInput(1);
    EXPECT_EQ(input1.GetAsString(), "Drive Enable");
    const std::string question = "Removing \"Drive Enable\" from selections. This will cause the Drive Enable to "
                                 "ALWAYS be ON.\n Are you sure you want to do this?";

    Sent();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    ASSERT_TRUE(Pick(*grid, input1, "Unassigned"));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{question});
    std::vector<std::string> writes;
    for (const std::string& command : Sent())
        if (command.rfind("CHP", 0) == 0)
            writes.push_back(command);
    EXPECT_TRUE(writes.empty()) << ::testing::PrintToString(writes);
    EXPECT_EQ(input1.GetAsString(), "Drive Enable");

    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(Pick(*grid, input1, "Unassigned"));
    for (const std::string& command : Sent())
        if (command.rfind("CHP", 0) == 0)
            writes.push_back(command);
    EXPECT_EQ(writes.size(), 9u) << ::testing::PrintToString(writes);
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP0104BBB"), writes.end()) << ::testing::PrintToString(writes);
    // The second string as the drive holds it, though its read brought no change to announce.
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP0110765"), writes.end()) << ::testing::PrintToString(writes);
    EXPECT_EQ(m_drive.Value("SET010"), "4BBB");
    EXPECT_EQ(input1.GetAsString(), "Unassigned");

    auto* driveNode = dynamic_cast<BrennNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(driveNode, nullptr);
    auto* stored = dynamic_cast<BrennDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, "Brenn inputs.tdb"));
    ASSERT_NE(stored, nullptr);
    stored->GetDigIn()->Refresh();
    EXPECT_EQ(stored->GetDigIn()->GetAllocation(0).GetValue(), "4BBB");
    EXPECT_EQ(stored->GetDigIn()->GetInput(1).GetAsString(), "Unassigned");
    EXPECT_EQ(stored->GetDigIn()->GetInput(4).GetAsString(), "Integrator Inhibit");
}

TEST_F(TavrinOnLineOstrel, TheAxisTakesAVelocityLimitWithinItsRangeAndComesBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << "messages: " << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->FirmwareVersion(), 274u);
    EXPECT_TRUE(m_offers.empty()) << "no setup wizard for the linear drives";

    // The axis is named by its node; its item has the Ostrel image and the Ostrel pages.
    TzNodeMgr* onLineNode = m_app->GetOnLineNodeMgr();
    ASSERT_NE(onLineNode, nullptr);
    ASSERT_EQ(onLineNode->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = onLineNode->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive-A");
    EXPECT_EQ(item->data(0, TzOffLineDBNodeMgr::kImageRole).toInt(), 91);
    EXPECT_EQ(item->childCount(), 21);

    // The registered menu of a connected axis: its commands are offered, the wizard is not.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::map<unsigned, bool> enabled;
    for (QAction* action : CommandActions(popup))
        enabled[action->data().toUInt()] = action->isEnabled();
    // Copy to Offline and Save, the panel, the factory reset, the save, the reset and the report.
    for (unsigned command : {32946u, 42550u, 42551u, 42552u, 32844u, 32888u}) {
        ASSERT_TRUE(enabled.contains(command)) << command;
        EXPECT_TRUE(enabled[command]) << command;
    }
    // The setup wizard, Cut and Delete.
    for (unsigned command : {325u, 57635u, 57632u})
        EXPECT_FALSE(enabled[command]) << command;

    // The properties view: a rotary motor in metric units, so the limit goes out unscaled.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(driveNode, nullptr);
    driveNode->DefaultAction();  // what a double-click on the item runs: the node's own window
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = driveNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(drive->GetMotor(), nullptr);
    EXPECT_EQ(drive->GetMotor()->GetMotorType().GetAsString(), "Rotary");
    EXPECT_EQ(drive->Attr("Displayed Units").GetAsString(), "Metric");
    const int row = RowOf(*grid, "Manual Velocity Limit");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "5000");

    m_sim.ClearLog();
    ASSERT_TRUE(Type(*grid, row, "4000"));
    EXPECT_EQ(SentOf("CHP216"), std::vector<std::string>{"CHP2164000"});
    EXPECT_EQ(m_drive.Value("SET216"), "4000");

    // Beyond 6000: refused with a message and nothing sent; the cell stays in editing until
    // the user takes the text back.
    m_messages.Clear();
    m_sim.ClearLog();
    EXPECT_FALSE(Type(*grid, row, "7000"));
    EXPECT_TRUE(SentOf("CHP216").empty());
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Manual Velocity Limit: Value cannot be more than 6000"});
    grid->CancelEditing();
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "4000");
    EXPECT_EQ(m_drive.Value("SET216"), "4000");
    EXPECT_EQ(drive->Attr("Manual Velocity Limit").GetAsString(), "4000");

    // Copied into a new off-line database, saved as a ".tdb" and opened again.
    auto* stored = dynamic_cast<OstrelDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, "Axis A.tdb"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Drive-A");
    EXPECT_EQ(stored->FirmwareVersion(), 274u);
    TzTreeItem* storedItem = nullptr;
    TzPropertiesGrid* storedGrid = OpenStoredGrid(*stored, storedItem);
    ASSERT_NE(storedGrid, nullptr);
    EXPECT_EQ(storedItem->childCount(), 21);
    const int storedRow = RowOf(*storedGrid, "Manual Velocity Limit");
    ASSERT_GT(storedRow, 0);
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "4000");
    EXPECT_EQ(stored->Attr("Manual Velocity Limit").GetAsString(), "4000");
}

// Axis B of a three-axis Ostrel drive (model code 600, firmware 1.18) alone on the line at
// node 2, with the EtherCAT page helpers of the network drives' fixture.
class TavrinOnLineOstrelAxisB : public TavrinOnLineVexaNB {
protected:
    void SetUp() override
    {
        TavrinOnLineVexaNB::SetUp();
        SetLinearDriveValues(m_axisB, "600", "1.18");
        m_axisB.SetValue("SET951", "Drive-B");
        m_sim.SetResponder(SimAxesResponder({&m_axisB}));
    }
    std::vector<std::string> SentOf(const std::string& start) const
    {
        std::vector<std::string> found;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(start, 0) == 0)
                found.push_back(command);
        return found;
    }

    SimAsciiDrive m_axisB{2, "600"};
};

// Not a check: shows a page of the axis's EtherCAT objects as ShowPdoPage says.
// The Ostrel oscilloscope: a simulated Ostrel axis of firmware 1.00 (256) captures 1000
// samples a channel in 100 blocks; "Stop Triggering" during the read ends it after the block
// in flight and nothing is plotted. The drive can hold the answer of one block until the
// test lets it go, so that a press lands while that block is in flight.
class TavrinOnLineOstrelScope : public TavrinOnLineOstrel {
protected:
    void SetUp() override
    {
        TavrinOnLineOstrel::SetUp();
        m_drive.SetValue("VER", "1.00");
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
            if (command.rfind("MOT", 0) != 0)
                return m_drive.Respond(frame);
            const std::string argument = command.substr(3);
            std::unique_lock<std::mutex> lock(m_mutex);
            if (argument.size() > 2) {
                m_armTexts.push_back(argument);
                m_polls = 0;
                return Ctl(0x06);
            }
            if (argument.empty())
                return AsciiReply(1, m_polls++ == 0 ? "BSY" : "TOK");
            // Block b: samples 10 b to 10 b + 9, channel k's sample j being 1000 k + j.
            const int block = std::stoi(argument, nullptr, 16);
            if (block == m_holdBlock) {
                m_holding = true;
                m_released.wait(lock, [this] { return m_holdBlock < 0; });
                m_holding = false;
            }
            return AsciiReply(1, DoubleScopeBlock(block, 1000.0));
        });
    }
    void TearDown() override
    {
        Release();
        TavrinOnLineOstrel::TearDown();
    }

    std::vector<std::string> ArmTexts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_armTexts;
    }
    // The drive holds the answer of that block once it is asked for it.
    void HoldBlock(int block)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdBlock = block;
    }
    // Whether the drive was asked for the held block and holds its answer.
    bool Holding()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_holding;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_holdBlock = -1;
        }
        m_released.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<std::string> m_armTexts;
    int m_polls = 0;
    int m_holdBlock = -1;
    bool m_holding = false;
};

TEST_F(TavrinOnLineOstrelScope, TheOscilloscopeReadsAThousandSamplesAndAStopMidReadPlotsNothing)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->FirmwareVersion(), 256u);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Oscilloscope");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<OstrelScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAScope* scope = node->GetScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetClass(), -1191);
    EXPECT_EQ(scope->GetCapture().GetPoints(), 1000);

    // The registered menu, its capture commands enabled on line.
    EXPECT_EQ(EnabledScopeMenu(item), (std::vector<unsigned>{32782, 19826, 19827, 19828, 19838}));

    // Opening: one "ESC", the title, the channel and sweep groups and the main tuning groups.
    OpenScopeWindow(*node, "Drive-A - Oscilloscope");
    ASSERT_NE(node->GetScopeView(), nullptr);
    std::vector<std::string> sent;
    TzPropertiesGrid* grid = node->GetScopeView()->GetGrid();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> groups;
    for (TzGridRow* row : grid->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row))
            groups.push_back(group->GetStaticHeader()->GetHeaderName());
    EXPECT_EQ(groups, (std::vector<std::string>{"Channel A", "Channel B", "Channel C", "Channel D",
                                                "Sweep Parameters", "Major Tuning Parameters",
                                                "Main Velocity Regulator Gains",
                                                "Main Velocity Regulator Additional Gains",
                                                "Main Position Regulator Gains", "Main Current Regulator Gains",
                                                "Vibration Suppression"}));

    // "Short Angle 1" and "Short Angle 2" load the Ostrel presets.
    node->DoCommand(VexaScopeNodeMgr::kShortAngle2);
    EXPECT_EQ(scope->GetInputSignal(3).GetInternalValue(), 146u);
    EXPECT_EQ(scope->GetTriggerSignalAttr().GetInternalValue(), 146u);
    EXPECT_EQ(scope->GetSamplePeriod().GetAsString(), "8.000");
    node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
    EXPECT_EQ(scope->GetInputSignal(3).GetInternalValue(), 148u);
    EXPECT_EQ(scope->GetTriggerSignalAttr().GetInternalValue(), 148u);
    EXPECT_EQ(scope->GetSamplePeriod().GetAsString(), "1.000");
    EXPECT_EQ(scope->GetTriggerThresholdAttr().GetAsString(), "1");
    ASSERT_TRUE(scope->GetScopeConfig().SetValue("00000000000000100510011E05000100", TzValueOrigin::Given));

    // "Arm Trigger": channels 0, 1, 0, 0, falling edge on 1, period 5, 100 blocks; the read
    // climbs block by block up to "MOT63" and plots 1000 samples a channel.
    // Every value the progress row is handed, whatever the load on the machine.
    std::vector<int> progress;
    struct ProgressWatch : platform::Observer {
        TzFloatAttribute* attribute = nullptr;
        std::vector<int>* values = nullptr;
        void OnUpdate(platform::Subject*, platform::Message*) override
        {
            const int value = static_cast<int>(attribute->GetValue());
            if (values->empty() || values->back() != value)
                values->push_back(value);
        }
    } watch;
    watch.attribute = scope->GetCollectionDataProgress();
    watch.values = &progress;
    progress.push_back(static_cast<int>(watch.attribute->GetValue()));
    watch.attribute->AddObserver(&watch);
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(ArmTexts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(ArmTexts().front(), "00010000001" "05" "64" "25" "0100");
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetScopeView()->GetLastShown()[3]; }, 60000))
        << ::testing::PrintToString(m_messages.Texts());
    watch.attribute->RemoveObserver(&watch);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MOT63"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "MOT64"), sent.end());
    // Up to the last block the row climbs; the drive gone idle after it sets it back to 0.
    const auto full = std::find(progress.begin(), progress.end(), 100);
    ASSERT_NE(full, progress.end()) << ::testing::PrintToString(progress);
    EXPECT_TRUE(std::is_sorted(progress.begin(), full + 1)) << ::testing::PrintToString(progress);
    EXPECT_GT(full - progress.begin(), 3) << ::testing::PrintToString(progress);
    EXPECT_TRUE(std::all_of(full + 1, progress.end(), [](int value) { return value == 0; }))
        << ::testing::PrintToString(progress);
    for (int k = 0; k < 4; ++k) {
        std::vector<double> samples(1000);
        scope->GetChannelData(k, samples);
        EXPECT_DOUBLE_EQ(samples[0], 1000.0 * k) << k;
        EXPECT_DOUBLE_EQ(samples[999], 1000.0 * k + 999) << k;
    }

    // A second capture stopped while block 5 is read (the drive holds its answer until the
    // press): that block is the last one asked for, also over two idle rounds of the open
    // window after the stop, the status is "Idle" and no channel holds a capture to plot.
    HoldBlock(5);
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (Holding()) {
            stopper.stop();
            node->DoCommand(VexaScopeNodeMgr::kStopTriggering);
            Release();
        }
    });
    stopper.start(0);
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(ArmTexts().size(), 2u);
    ASSERT_TRUE(RunEventsUntil([&] { return !stopper.isActive() && scope->GetTriggerStatus().GetValue() == 0; }, 60000));
    ASSERT_TRUE(IdleRounds().RunFor(2));
    sent = CommandsOf(m_sim);
    std::vector<int> blocks;
    for (const std::string& command : sent)
        if (command.rfind("MOT", 0) == 0 && command.size() == 5)
            blocks.push_back(std::stoi(command.substr(3), nullptr, 16));
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.back(), 5) << ::testing::PrintToString(sent);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Idle");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(scope->IsChannelDataValid(k)) << k;

    // "Arm Trigger" during "Run Continuous" stops it ("ESC") and arms one capture; while that
    // capture awaits its trigger a second "Arm Trigger" sends nothing.
    node->DoCommand(VexaScopeNodeMgr::kRunContinuous);
    ASSERT_EQ(ArmTexts().size(), 3u);
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    EXPECT_EQ(ArmTexts().size(), 4u);
    sent = CommandsOf(m_sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ESC"), 1) << ::testing::PrintToString(sent);
    EXPECT_FALSE(scope->GetRunContinuous());
    EXPECT_EQ(scope->GetTriggerStatus().GetAsString(), "Awaiting Trigger");
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    EXPECT_EQ(ArmTexts().size(), 4u);
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    ASSERT_TRUE(RunEventsUntil([&] { return scope->GetTriggerStatus().GetValue() == 0; }, 60000));

    // Closing saves nothing into the axis; an edit reaches 958; the ".tdb" keeps it and the node.
    ExpectCloseSavesAndTheSavedFileKeeps958(
        *node, driveItem, "Scope Ostrel.tdb",
        [](VexaAScope& edited) {
            edited.GetSamplesPerDivision().SetAsString("64", TzValueOrigin::Given);
            EXPECT_EQ(edited.GetScopeConfig().GetValue().substr(22, 2), "40");
        },
        false);
}

TEST_F(TavrinOnLineOstrelAxisB, DISABLED_ShowThePdoPages)
{
    ShowPdoPage();
}

TEST_F(TavrinOnLineOstrelAxisB, TheEtherCatObjectsTakeEditsRunTestsAndComeBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-eng"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetNodeNum(), 2);

    // The branch's ten pages, and in engineering mode the test panel last.
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    EXPECT_EQ(driveItem->text(0), "Drive-B");
    QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
    ASSERT_NE(folderItem, nullptr);
    const auto pages = Children(folderItem);
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages.front(), (std::pair<std::string, int>{"PDOMapping", 69}));
    EXPECT_EQ(pages[9], (std::pair<std::string, int>{"Object 0xF000", 69}));
    EXPECT_EQ(pages.back(), (std::pair<std::string, int>{"Online", 80}));

    // "Object 0x1000" opens by its menu; a limit within 16 bits goes to the drive, a wider one
    // is refused with the range message and sends nothing.
    TzPropertiesView* page = OpenByItsMenu(Child(folderItem, "Object 0x1000"));
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page->GetParamGrid();
    const int limit = RowOf(grid, "Sync Error Counter Limit");
    ASSERT_GE(limit, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, limit, "12000"));
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW0010F10210&2EE0"});
    m_sim.ClearLog();
    m_messages.Clear();
    EXPECT_FALSE(Type(grid, limit, "70000"));
    grid.CancelEditing();
    EXPECT_TRUE(SentOf("PDW").empty());
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Sync Error Counter Limit: Value cannot be more than 65535"});

    // "Online": "Velocity" sends its test-run record; a dwell of 300 is refused unsent.
    TzNodeMgr* panelNode = TzWorkspaceView::NodeMgrOf(Child(folderItem, "Online"));
    panelNode->DoDefaultAction();
    TzPropertiesView* panel = panelNode->GetPropsView();
    ASSERT_NE(panel, nullptr);
    m_sim.ClearLog();
    ASSERT_TRUE(Click(*panel, 61763));
    EXPECT_EQ(SentOf("PPE"),
              std::vector<std::string>{"PPE000000&000001&00002710&00002710&000186A0&000186A0&000F4240"});
    TzPropertiesGrid& panelGrid = *panel->GetParamGrid();
    const int dwell = RowOf(panelGrid, "Dwell Time");
    ASSERT_GE(dwell, 0);
    m_sim.ClearLog();
    m_messages.Clear();
    EXPECT_FALSE(Type(panelGrid, dwell, "300"));
    panelGrid.CancelEditing();
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Dwell Time: Value cannot be more than 255"});

    // Copied with every EtherCAT object (copy depth 2) into a ".tdb", saved and opened again:
    // the stored axis keeps the limit and shows the same pages.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<OstrelDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, "Axis B.tdb"));
    ASSERT_NE(stored, nullptr);
    auto* folder = dynamic_cast<TzPdoFolder*>(stored->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(folder, nullptr);
    TzDictionaryPage& storedObjects = *folder->GetPage(0);
    storedObjects.Refresh();
    EXPECT_EQ(storedObjects.FindEntry(0x1210F1)->GetAsString(), "12000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedFolder = Child(storedItem, "ECAT Objects");
    ASSERT_NE(storedFolder, nullptr);
    EXPECT_EQ(Children(storedFolder), pages);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(Child(storedFolder, "Object 0x1000"));
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedNode->GetPropsView()->GetParamGrid();
    const int storedRow = RowOf(storedGrid, "Sync Error Counter Limit");
    ASSERT_GE(storedRow, 0);
    EXPECT_EQ(storedGrid.GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "12000");
}

// The PP page of axis B's "ECAT OP Mode" at 1280 by 800: a target position typed there is
// one write of the 0x6800 object, seen on "Object 0x6800(Axis-B)", where a profile velocity
// typed is seen on the PP page; both kept in a ".tdb" that is saved and opened again.
TEST_F(TavrinOnLineOstrelAxisB, ThePpPageEditsTheAxisBObjectsAndTheSavedFileKeepsThem)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* opModeItem = Child(driveItem, "ECAT OP Mode");
    ASSERT_NE(opModeItem, nullptr);
    EXPECT_EQ(Children(opModeItem), (std::vector<std::pair<std::string, int>>{
                                        {"CSP", 9}, {"CSV", 8}, {"CST", 10}, {"HM", 34}, {"PP", 45}}));

    TzPropertiesView* pp = OpenByItsMenu(Child(opModeItem, "PP"));
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(pp->GetParentFrame()->windowTitle(), "Drive-B - PP");
    ASSERT_NE(pp->GetServicesGrid(), nullptr);
    TzPropertiesGrid& ppGrid = *pp->GetParamGrid();
    const int target = RowOf(ppGrid, "Target Position");
    ASSERT_GE(target, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(ppGrid, target, "-1"));
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW00687A0020&FFFFFFFF"});

    TzPropertiesView* objects = OpenByItsMenu(Child(Child(driveItem, "ECAT Objects"), "Object 0x6800(Axis-B)"));
    ASSERT_NE(objects, nullptr);
    TzPropertiesGrid& grid = *objects->GetParamGrid();
    const int shownTarget = RowOf(grid, "Target Position");
    ASSERT_GE(shownTarget, 0);
    EXPECT_EQ(grid.GetValueRowCol(shownTarget, TzAttributeRow::kValueCol), "-1");
    const int velocity = RowOf(grid, "Profile Velocity");
    ASSERT_GE(velocity, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, velocity, "100000"));
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW0068810020&000186A0"});
    EXPECT_EQ(ppGrid.GetValueRowCol(RowOf(ppGrid, "Profile Velocity"), TzAttributeRow::kValueCol), "100000");

    // Copied with every EtherCAT object into a ".tdb", saved and opened again: the stored
    // axis's 0x6800 page shows both values, and its "ECAT OP Mode" the five pages.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    auto* stored = dynamic_cast<OstrelDrive*>(CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem),
                                                                VexaANodeMgr::kCopyToOffLineAndSave, "Axis B PP.tdb"));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(Children(Child(storedItem, "ECAT OP Mode")), Children(opModeItem));
    TzNodeMgr* storedObjects =
        TzWorkspaceView::NodeMgrOf(Child(Child(storedItem, "ECAT Objects"), "Object 0x6800(Axis-B)"));
    ASSERT_NE(storedObjects, nullptr);
    storedObjects->DoDefaultAction();
    ASSERT_NE(storedObjects->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedObjects->GetPropsView()->GetParamGrid();
    const int storedTarget = RowOf(storedGrid, "Target Position");
    ASSERT_GE(storedTarget, 0);
    EXPECT_EQ(storedGrid.GetValueRowCol(storedTarget, TzAttributeRow::kValueCol), "-1");
    EXPECT_EQ(storedGrid.GetValueRowCol(RowOf(storedGrid, "Profile Velocity"), TzAttributeRow::kValueCol), "100000");
}

// Axis B of a three-axis Quen drive (model code 400) alone on the line at node 2.
class TavrinOnLineQuenAxisB : public TavrinOnLineOstrelAxisB {
protected:
    void SetUp() override
    {
        TavrinOnLineOstrelAxisB::SetUp();
        SetLinearDriveValues(m_axisB, "400", "1.18");
        m_axisB.SetValue("SET951", "Drive-Q");
    }
};

// The Quen "ECAT Objects" at 1280 by 800: a profile velocity typed on "Object 0x6800(Axis-B)"
// is one write of the axis B object; "Save ECAT Objects" saves them and waits, and nothing
// off line; the edit is kept in a ".tdb" that is saved and opened again.
TEST_F(TavrinOnLineQuenAxisB, TheAxisBProfilePageWritesSavesAndTheSavedFileKeepsIt)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<QuenDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetNodeNum(), 2);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
    ASSERT_NE(folderItem, nullptr);
    const auto pages = Children(folderItem);
    ASSERT_EQ(pages.size(), 10u) << "no test panel outside engineering mode";
    EXPECT_EQ(pages.front().first, "PDOMapping");
    EXPECT_EQ(pages.back().first, "Object 0xF000");

    TzPropertiesView* objects = OpenByItsMenu(Child(folderItem, "Object 0x6800(Axis-B)"));
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->GetParentFrame()->windowTitle(), "Drive-Q - Object 6");
    TzPropertiesGrid& grid = *objects->GetParamGrid();
    const int velocity = RowOf(grid, "Profile Velocity");
    ASSERT_GE(velocity, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, velocity, "100000"));
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW0068810020&000186A0"});

    // "Save ECAT Objects" (46056) on line; 61761 is another family's command.
    TzNodeMgr* objectsNode = TzWorkspaceView::NodeMgrOf(Child(folderItem, "Object 0x6800(Axis-B)"));
    m_sim.ClearLog();
    objectsNode->DoCommand(61761);
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    {
        // The save, then a pause of 100 ms for the drive to store the objects.
        const PauseRecord pauses([this] { return CommandsOf(m_sim).size(); });
        ASSERT_TRUE(Click(*objects, 46056));
        EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW00101003TT&SAVE"});
        EXPECT_EQ(pauses.Pauses(), std::vector<int>{100});
        EXPECT_EQ(pauses.At(), std::vector<std::size_t>{CommandsOf(m_sim).size()});
    }

    // Copied with every EtherCAT object into a ".tdb", saved and opened again: the stored
    // axis's 0x6800 page shows the value, and its save sends nothing.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    auto* stored = dynamic_cast<QuenDrive*>(CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem),
                                                              VexaANodeMgr::kCopyToOffLineAndSave, "Quen B.tdb"));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedFolder = Child(storedItem, "ECAT Objects");
    ASSERT_NE(storedFolder, nullptr);
    EXPECT_EQ(Children(storedFolder), pages);
    TzNodeMgr* storedObjects = TzWorkspaceView::NodeMgrOf(Child(storedFolder, "Object 0x6800(Axis-B)"));
    ASSERT_NE(storedObjects, nullptr);
    storedObjects->DoDefaultAction();
    ASSERT_NE(storedObjects->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedObjects->GetPropsView()->GetParamGrid();
    EXPECT_EQ(storedGrid.GetValueRowCol(RowOf(storedGrid, "Profile Velocity"), TzAttributeRow::kValueCol), "100000");
    m_sim.ClearLog();
    storedObjects->DoCommand(46056);
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
}

// Axis A of a Quen drive at node 1 that runs the special firmware edition.
class TavrinOnLineQuenSpecial : public TavrinOnLineOstrelAxisB {
protected:
    void SetUp() override
    {
        TavrinOnLineOstrelAxisB::SetUp();
        SetLinearDriveValues(m_axisA, "400", "1.08.61.02");
        m_axisA.SetValue("SET951", "Drive-Q");
        m_sim.SetResponder(SimAxesResponder({&m_axisA}));
    }
    SimAsciiDrive m_axisA{1, "400"};
};

// "Object 0x2000(Axis-A)" of a Quen axis on the special firmware at 1280 by 800: its own rows
// of that firmware take a value within their width and refuse a wider one without a frame;
// the axis copied into a ".tdb" keeps those rows and the value when the file is opened again.
TEST_F(TavrinOnLineQuenSpecial, TheAxisAPageShowsTheSpecialRowsWritesThemAndTheSavedFileKeepsThem)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-eng"}));
    m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<QuenDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetNodeNum(), 1);
    EXPECT_TRUE(drive->IsDulanOhtV82SpecialFW());
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "ECAT Objects");
    ASSERT_NE(folderItem, nullptr);
    const auto pages = Children(folderItem);
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages.back(), (std::pair<std::string, int>{"Online", 80}));
    EXPECT_EQ(Children(Child(driveItem, "ECAT OP Mode")),
              (std::vector<std::pair<std::string, int>>{{"CSP", 9}, {"CSV", 8}, {"CST", 10}, {"HM", 34}, {"PP", 45}}));

    TzPropertiesView* page = OpenByItsMenu(Child(folderItem, "Object 0x2000(Axis-A)"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParentFrame()->windowTitle(), "Drive-Q - Object 2");
    TzPropertiesGrid& grid = *page->GetParamGrid();
    const int gain = RowOf(grid, "Synchronous Error Compensator Gain");
    ASSERT_GE(gain, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(grid, gain, "6"));
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW0021220010&0006"});
    m_messages.Clear();
    m_sim.ClearLog();
    EXPECT_FALSE(Type(grid, gain, "70000"));
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Synchronous Error Compensator Gain: Value cannot be more than 65535"});
    EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    grid.CancelEditing();
    EXPECT_EQ(grid.GetValueRowCol(gain, TzAttributeRow::kValueCol), "6");

    const int limit = RowOf(grid, "Following Error Limit");
    ASSERT_GE(limit, 0);
    m_sim.ClearLog();
    // A row every firmware has takes a 32-bit value (its attribute held an 8-bit row before
    // the drive's attach rebuilt the rows).
    m_messages.Clear();
    ASSERT_TRUE(Type(grid, limit, "123456")) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(SentOf("PDW"), std::vector<std::string>{"PDW0023140020&0001E240"});

    // Copied with every EtherCAT object into the off-line database: the copy is made for the
    // connected drive's firmware edition, with its rows and values.
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", 2);
    ASSERT_TRUE(m_app->CopyOnLineToOffLine(drive, true));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* copy = dynamic_cast<QuenDrive*>(root->GetChildren().front());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsDulanOhtV82SpecialFW());
    auto* copied = dynamic_cast<TzPdoFolder*>(copy->GetPage(VexaNetworkDrive::Page::EcatObjects));
    ASSERT_NE(copied, nullptr);
    TzDictionaryPage& copiedA = *copied->GetPage(1);
    EXPECT_EQ(copiedA.GetEntryCount(), 443);
    EXPECT_EQ(copiedA.FindEntry(0x102122)->GetAsString(), "6");

    // Saved and opened again: the stored axis's page shows the value.
    m_saveAs = m_install.File("Quen A.tdb");
    ASSERT_TRUE(m_app->SaveDatabase());
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<QuenDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(Child(Child(storedItem, "ECAT Objects"), "Object 0x2000(Axis-A)"));
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid& storedGrid = *storedNode->GetPropsView()->GetParamGrid();
    const int storedLimit = RowOf(storedGrid, "Following Error Limit");
    ASSERT_GE(storedLimit, 0);
    EXPECT_EQ(storedGrid.GetValueRowCol(storedLimit, TzAttributeRow::kValueCol), "123456");
}

TEST_F(TavrinOnLineVexaNB, TheResonanceNodeResetsTheNotchFiltersAndItsFilterComesBackFromTheSavedFile)
{
    m_drive.AnswerEveryRead("0");
    m_drive.SetValue("SET422", "1100");
    m_drive.SetValue("SET413", "10000");
    m_drive.AddUntilDone("TAT");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < driveItem->childCount(); ++i)
        if (driveItem->child(i)->text(0) == "Resonant Suppression")
            item = driveItem->child(i);
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaNBResonantNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // The registered menu; while the node is active the drive commands stay greyed.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Lines(popup), (std::vector<std::string>{"Properties...", "Commands>Notch Filter Reset",
                                                        "Commands>Start/Stop TestRun for ANF"}));
    EXPECT_EQ(MenuIds(popup), (std::vector<unsigned>{32782, 42848, 42516}));
    for (unsigned command : {TzCommandId::kEnableDrive, 32850u}) {
        TzCmdUI state;
        state.checked = true;
        EXPECT_TRUE(node->OnCmdMsg(command, &state));
        EXPECT_FALSE(state.enabled) << command;
        EXPECT_FALSE(state.checked) << command;
    }

    // The grid opens at its first row; a filter typed there reaches the drive.
    node->DoDefaultAction();
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_GT(RowOf(*grid, "ANF Function"), 0);
    EXPECT_LT(RowOf(*grid, "4th Resonant Frequency Suppression Filter"), 0) << "a property, but in no group";
    const int row = RowOf(*grid, "1st Resonant Frequency Suppression Filter");
    ASSERT_GT(row, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(Type(*grid, row, "800"));
    std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP413800"), sent.end()) << ::testing::PrintToString(sent);

    // "Notch Filter Reset" asks first and on Yes sends the reset.
    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    node->DoCommand(42848);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Caution! Do you want to Reset the Notch Filter parameters?"});
    sent = CommandsOf(m_sim);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "TAT08");

    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem), VexaNetworkNodeMgr::kCopyToOffLineAndSave,
                          "Resonant NB.tdb"));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = nullptr;
    ASSERT_NE(OpenStoredGrid(*stored, storedItem), nullptr);
    QTreeWidgetItem* storedResonant = nullptr;
    for (int i = 0; i < storedItem->childCount(); ++i)
        if (storedItem->child(i)->text(0) == "Resonant Suppression")
            storedResonant = storedItem->child(i);
    ASSERT_NE(storedResonant, nullptr);
    auto* storedNode = dynamic_cast<VexaNBResonantNodeMgr*>(TzWorkspaceView::NodeMgrOf(storedResonant));
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "1st Resonant Frequency Suppression Filter");
    ASSERT_GT(storedRow, 0);
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "800");
}

// The "Tuningless" view of a VexaNB drive: a tuningless mode chosen in its grid reaches the
// drive and locks the gains of the "Tuning" view; both come back from the saved file.
TEST_F(TavrinOnLineVexaNB, TheTuninglessModeChosenInItsViewLocksTheTuningGainsAndComesBackFromTheSavedFile)
{
    m_drive.AnswerEveryRead("0");
    m_drive.SetValue("SET123", "0000");
    m_drive.SetValue("SET422", "1100");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaNBDrive*>(m_app->GetOnLine().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    const auto child = [](QTreeWidgetItem* item, const char* caption) -> QTreeWidgetItem* {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == caption)
                return item->child(i);
        return nullptr;
    };
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = child(driveItem, "Tuningless");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaNBTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // Its registered menu holds "Properties...", which opens the view.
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
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

    const int row = RowOf(*grid, "Tuning Mode");
    ASSERT_GT(row, 0);
    m_sim.ClearLog();
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    const int choice = combo->findText(QStringLiteral("Tuningless + No Inertia Estimation"));
    ASSERT_GE(choice, 0);
    combo->setCurrentIndex(choice);
    emit combo->activated(choice);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP1230002"), sent.end()) << ::testing::PrintToString(sent);

    // The "Tuning" view shows the main velocity gain locked.
    const auto gainLocked = [&](QTreeWidgetItem* driveNode) {
        auto* tuningNode = dynamic_cast<VexaNBTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(child(driveNode, "Tuning")));
        EXPECT_NE(tuningNode, nullptr);
        if (!tuningNode)
            return false;
        tuningNode->DoDefaultAction();
        TzPropertiesGrid* tuningGrid = tuningNode->GetPropsView() ? tuningNode->GetPropsView()->GetParamGrid() : nullptr;
        const int gainRow = tuningGrid ? RowOf(*tuningGrid, "Main Velocity Regulator Gain") : -1;
        EXPECT_GT(gainRow, 0);
        return gainRow > 0 && tuningGrid->GetStyleRowCol(gainRow, TzAttributeRow::kValueCol).GetReadOnly();
    };
    EXPECT_TRUE(gainLocked(driveItem));

    auto* stored = dynamic_cast<VexaNBDrive*>(
        CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(driveItem), VexaNetworkNodeMgr::kCopyToOffLineAndSave,
                          "Tuningless NB.tdb"));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = nullptr;
    ASSERT_NE(OpenStoredGrid(*stored, storedItem), nullptr);
    auto* storedNode = dynamic_cast<VexaNBTuninglessNodeMgr*>(TzWorkspaceView::NodeMgrOf(child(storedItem, "Tuningless")));
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    ASSERT_NE(storedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "Tuning Mode");
    ASSERT_GT(storedRow, 0);
    // A choice cell holds the index of its combo entry.
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), std::to_string(choice));
    EXPECT_TRUE(gainLocked(storedItem));
}

// ---- What the scan and the opening of every node write ----------------------------------------

// The user's acceleration, deceleration and encoder filter differ from the program's
// defaults (41667, 41667, "0031"): neither the scan nor the opening of any node of the tree
// writes over them, and the root node shows the drive's own.
TEST_F(TavrinOnLineBrenn, TheDrivesAccelerationDecelerationAndFilterSurviveTheScanAndEveryNode)
{
    m_drive.SetValue("SET202", "12345");
    m_drive.SetValue("SET203", "23456");
    m_drive.SetValue("SET308", "0052");
    const ScanAndNodeWrites writes = StartAndOpenEveryNode();
    auto* drive = dynamic_cast<BrennDrive*>(writes.drive);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ((std::vector<std::string>{m_drive.Value("SET202"), m_drive.Value("SET203"), m_drive.Value("SET308")}),
              (std::vector<std::string>{"12345", "23456", "0052"}))
        << ::testing::PrintToString(writes.scan) << ::testing::PrintToString(writes.nodes);
    for (const auto& [name, id, value] : {std::tuple{"Acceleration", 202, "12345"}, std::tuple{"Acceleration", -1, "12345"},
                                          std::tuple{"Deceleration", 203, "23456"}, std::tuple{"Deceleration", -1, "23456"}})
        EXPECT_EQ(drive->Find(name, id)->GetInternalAsString(), value) << name << " " << id;
    auto* follower = dynamic_cast<motion::FollowerPage*>(drive_rules::FindDescendant(drive, -115));
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Attr("Digital Filter").GetAsString(), "0052");
}

// Every write of the scan and of the opening of every node of the drive's tree, one drive of
// each line; a write that comes new fails the test with the node that sent it. No line
// writes anything: the analog line's acceleration and deceleration times, which their rates'
// scales announce as they change at the attach, go to the drive only when a rate is changed.
TEST_F(TavrinOnLine, TheScanAndEveryNodeOfAVexaADriveWriteNothing)
{
    ExpectScanAndNodeWrites({}, {});
}

// Each page of the VexaNB "Linear Motor Setup" branch opened from its menu and its window
// closed, the drive's converter composite 521 at other values than the program's defaults
// and its write enable off: the close reads 521 first and writes back what the drive holds.
TEST_F(TavrinOnLineVexaNB, ClosingEachLinearSetupPageLeavesTheDrivesConverterCompositeAsItWas)
{
    m_drive.SetValue("SET521", "1460");
    ASSERT_NE(StartWithOneDrive(), nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* linearItem = Child(driveItem, "Linear Motor Setup");
    ASSERT_NE(linearItem, nullptr);
    for (const char* page : {"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"}) {
        SCOPED_TRACE(page);
        QTreeWidgetItem* item = Child(linearItem, page);
        ASSERT_NE(item, nullptr);
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        m_app->GetWorkspaceView()->setCurrentItem(item);
        ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(item), nullptr);
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
        ASSERT_NE(node->GetPropsFrame(), nullptr);
        m_sim.ClearLog();
        node->GetPropsFrame()->close();
        // The program's loop deletes the closed window once control is back in it: here, where
        // the test waits (a closed window's grid reads nothing, so no drive exchange runs
        // that loop meanwhile).
        EXPECT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetPropsView() == nullptr; }));
        EXPECT_EQ(SentWith("CHP521"), std::vector<std::string>{"CHP5211460"});
        EXPECT_EQ(m_drive.Value("SET521"), "1460");
    }
}

TEST_F(TavrinOnLineVexaNB, TheScanAndEveryNodeOfAVexaNBDriveWriteNothing)
{
    ExpectScanAndNodeWrites({}, {});
}

TEST_F(TavrinOnLineOstrel, TheScanAndEveryNodeOfAnOstrelDriveWriteNothing)
{
    ExpectScanAndNodeWrites({}, {});
}

TEST_F(TavrinOnLineBrenn, TheScanAndEveryNodeOfABrennDriveWriteNothing)
{
    ExpectScanAndNodeWrites({}, {});
}

// The same program with a VexaAD drive (model code 510) on the line.
class TavrinOnLineVexaAD : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        m_drive.SetValue("SET702", "510");
    }
};

// Times other than the program's defaults: the drive keeps them, and nothing is written.
TEST_F(TavrinOnLineVexaAD, TheScanAndEveryNodeOfAVexaADDriveWriteNothing)
{
    m_drive.SetValue("SET206", "12345");
    m_drive.SetValue("SET207", "23456");
    ExpectScanAndNodeWrites({}, {});
    EXPECT_EQ(m_drive.Value("SET206"), "12345");
    EXPECT_EQ(m_drive.Value("SET207"), "23456");
}

// What a person types into a page's cell on line is what is checked and sent, though every
// step comes while the page's polls wait on a slow line: the double-click picks the cell, the
// keys go into it in their order, none lost, and Enter hands the whole text over. One drive
// of each line.
TEST_F(TavrinOnLine, WhatIsTypedDuringThePollsOfASlowLineIsWhatTheAnalogDriveGets)
{
    ExpectTypedTextsReachTheDrive(StartWithOneDrive(), BiasAndAcceleration("CHP412", "CHP206"));
}


// A choice or an on/off setting picked in its drop-down list, from the keys or with the
// mouse, while the page's polls keep a slow line busy, is what the drive gets: one frame.
TEST_F(TavrinOnLine, WhatIsPickedDuringThePollsOfASlowLineIsWhatTheAnalogDriveGets)
{
    m_drive.SetValue("SET002", "0000");
    ExpectPicksReachTheDrive(StartWithOneDrive(), {DigitRow("Command Polarity", "SET002", "CHP002", 1),
                                                   DigitRow("AC Line Loss Check", "SET002", "CHP002", 0)});
}

// The network drive's acceleration takes whole numbers only.
TEST_F(TavrinOnLineVexaNB, WhatIsTypedDuringThePollsOfASlowLineIsWhatTheNetworkDriveGets)
{
    ExpectTypedTextsReachTheDrive(StartWithOneDrive(), BiasAndAcceleration("CHP412"));
}

TEST_F(TavrinOnLineOstrel, WhatIsTypedDuringThePollsOfASlowLineIsWhatTheLinearDriveGets)
{
    ExpectTypedTextsReachTheDrive(StartWithOneDrive(), BiasAndAcceleration("CHP412", "CHP206"));
}

TEST_F(TavrinOnLineBrenn, WhatIsTypedDuringThePollsOfASlowLineIsWhatTheSerialDriveGets)
{
    ExpectTypedTextsReachTheDrive(StartWithOneDrive(), BiasAndAcceleration("CHP406", "CHP202"));
}

// The drive's name goes to the drive only when the user gave it a new one.
TEST_F(TavrinOnLine, ALabelEditThatKeepsTheAnalogDrivesNameWritesNothing)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ExpectOnlyANewLabelIsWritten(*drive);
}

TEST_F(TavrinOnLineOstrel, ALabelEditThatKeepsTheLinearDrivesNameWritesNothing)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ExpectOnlyANewLabelIsWritten(*drive);
}

}  // namespace
}  // namespace tavrin_on_line_end_to_end_test

namespace tavrin_on_line_end_to_end_test {
namespace {

// ---- Window Close buttons, the exit question and the commands of two owners ----------------

// The program that records the application's commands instead of running them while
// `recording` is set.
class CommandRecordingApp : public TzMorvaneApp {
public:
    bool OnCommand(unsigned command) override
    {
        if (!recording)
            return TzMorvaneApp::OnCommand(command);
        ran.push_back(command);
        return true;
    }
    bool recording = false;
    std::vector<unsigned> ran;
};

// The same program with a VexaT drive (model code 312) on the line.
class TavrinOnLineVexaT : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        m_drive.SetValue("SET702", "312");
    }
};

// The same program with a Pramo drive of the serial line at node 1.
class TavrinOnLinePramo : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        m_drive.SetValue("SET702", "0");
        SetSerialDriveValues(m_drive, "1.30.0", "200");
        SetUserValue(TzScanInfo::kSection, "ScanPramo", "1");
        SetUserValue(TzScanInfo::kSection, "PramoNodeTo", "1");
    }
};

// The same program with a VexaAB drive (model code 1301) on the line; the values its pages
// add read "0000" (zero, and a bit field's four digits).
class TavrinOnLineVexaAB : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        m_drive.SetValue("SET702", "1301");
        m_drive.AnswerEveryRead("0000");
    }
};

// The same program with a VexaNV drive (model code 307, firmware 1.00) on the line.
class TavrinOnLineVexaNV : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        SetVexaNVValues(m_drive);
    }
};

// The same program with axis A of a Quen drive (model code 400, firmware 1.18) on the line,
// and of a Travex drive (model code 306, firmware 1.20); a read the drive holds no value for
// answers "0".
class TavrinOnLineQuen : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        SetLinearDriveValues(m_drive, "400", "1.18");
        m_drive.AnswerEveryRead("0");
    }
};

class TavrinOnLineTravex : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        SetLinearDriveValues(m_drive, "306", "1.20");
        m_drive.AnswerEveryRead("0");
    }
};

// The same program with a Solt drive on the line, which the scan does not look for: the
// program starts with a scan for no family and the drive is added to the on-line root.
class TavrinOnLineSolt : public TavrinOnLine {
protected:
    void SetUp() override
    {
        TavrinOnLine::SetUp();
        SetSoltValues(m_drive);
        TzScanInfo scan;
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            scan.At(i).scan = 0;
        scan.Write();
    }
    TzObject* StartWithOneDrive(const std::vector<std::string>& arguments = {"Tavrin"})
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        EXPECT_TRUE(m_app->GetOnLine().GetChildren().empty());
        return AttachSoltDrive(m_app->GetOnLine());
    }
};

template <class Line>
class ShellSeams : public Line {
protected:
    TzMainFrame* Frame() const { return this->m_app->GetMainFrame(); }

    // Opens the nodes of the drive's tree that `wanted` picks, depth first, each as a
    // double-click opens it; a node gone by its turn (its drive lost) is passed over.
    void OpenNodes(const std::function<bool(QTreeWidgetItem*)>& wanted)
    {
        TzTreeItem* online = this->m_app->GetOnLineNodeMgr()->GetNode();
        std::vector<QStringList> paths;
        const std::function<void(QTreeWidgetItem*, QStringList)> collect = [&](QTreeWidgetItem* at, QStringList path) {
            path.push_back(at->text(0));
            if (wanted(at))
                paths.push_back(path);
            for (int i = 0; i < at->childCount(); ++i)
                collect(at->child(i), path);
        };
        for (int i = 0; i < online->childCount(); ++i)
            collect(online->child(i), {});
        TzWorkspaceView& tree = *this->m_app->GetWorkspaceView();
        for (const QStringList& path : paths) {
            QTreeWidgetItem* at = online;
            for (const QString& text : path) {
                QTreeWidgetItem* next = nullptr;
                for (int i = 0; at && i < at->childCount() && !next; ++i)
                    if (at->child(i)->text(0) == text)
                        next = at->child(i);
                at = next;
            }
            if (TzNodeMgr* node = at ? TzWorkspaceView::NodeMgrOf(at) : nullptr) {
                tree.setCurrentItem(at);
                node->DoDefaultAction();
                RunEventsUntil([] { return false; }, 50);
            }
        }
    }

    // Every node of the drive's tree opened as a double-click opens it; then each document
    // window that has a "Close" button is closed by it: that window goes, the program runs
    // on and asks nothing. The kinds of window closed, by the class of their view.
    std::set<std::string> CloseEveryWindowByItsButton()
    {
        std::set<std::string> kinds;
        // The drive holds its converter composite, which a set-up page's close reads back.
        this->m_drive.SetValue("SET521", "0530");
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), this->m_edition.begin(), this->m_edition.end());
        TzObject* drive = this->StartWithOneDrive(arguments);
        EXPECT_NE(drive, nullptr);
        if (!drive)
            return kinds;
        OpenNodes([](QTreeWidgetItem*) { return true; });
        // Every node opened with the drive still answering.
        EXPECT_EQ(this->m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(this->m_messages.Texts());
        kinds = CloseEachWindowByItsButton(*Frame(), this->m_messages);
        return kinds;
    }

    // The same, and among the windows closed were a properties view and the oscilloscope's.
    void ExpectThePropertiesAndScopeWindowsCloseByTheirButtons()
    {
        tztest::ExpectPropertiesAndScopeWindowsAmong(CloseEveryWindowByItsButton());
    }

    // The drive reports itself enabled (or not) and soft-enabled in its status text
    // `status` (the answer to `command`); File > Exit answered with `answer`: the times the
    // disable question was asked and the disable commands that went to the drive.
    std::pair<int, int> ExitWithTheDrive(const std::string& status, bool enabled, int answer,
                                         const std::string& command = "STE")
    {
        if (command == "STE") {
            this->m_drive.SetValue(command, status);
            this->m_drive.SetEnabled(enabled);
        } else {
            std::string text = status;
            text[4] = enabled ? '1' : '0';
            this->m_drive.SetValue(command, text);
        }
        TzObject* drive = this->StartWithOneDrive();
        EXPECT_NE(drive, nullptr);
        if (!drive)
            return {-1, -1};
        this->m_sim.ClearLog();
        this->m_messages.Clear();
        this->m_messages.Answer(answer);
        QAction* exit = Frame()->CommandAction(TzMorvaneApp::kCmdExit);
        EXPECT_NE(exit, nullptr);
        if (exit)
            exit->trigger();
        EXPECT_FALSE(Frame()->isVisible());
        const std::vector<std::string> texts = this->m_messages.Texts();
        const int asked =
            static_cast<int>(std::count(texts.begin(), texts.end(), TzAppStrings::Load(39011)));
        return {asked, static_cast<int>(this->SentWith("SVROF").size())};
    }

    void ExpectTheExitQuestion(const std::string& status, const std::string& command = "STE")
    {
        EXPECT_EQ(ExitWithTheDrive(status, true, platform::MsgAnswer::kYes, command), (std::pair{1, 1}));
    }

    // Every id of the application's main menu items and toolbar buttons that a node of the
    // drive's tree or one of its windows also takes: chosen in the main window with that
    // window active, the application's command runs and the drive hears nothing; the node
    // still takes it from its own menu. The ids found, with the node's tree path.
    std::vector<std::pair<std::string, unsigned>> ExpectSharedIdsReachTheApplication(
        const std::function<bool(QTreeWidgetItem*)>& wanted = [](QTreeWidgetItem*) { return true; })
    {
        std::vector<std::pair<std::string, unsigned>> shared;
        auto* app = new CommandRecordingApp;
        this->m_app.reset(app);
        EXPECT_TRUE(this->m_app->InitInstance({"Tavrin"}));
        EXPECT_TRUE(RunEventsUntil([&] { return !this->m_app->GetOnLine().IsScanning(); }));
        EXPECT_EQ(this->m_app->GetOnLine().GetChildren().size(), 1u);
        if (this->m_app->GetOnLine().GetChildren().size() != 1u)
            return shared;
        TzWorkspaceView& tree = *this->m_app->GetWorkspaceView();
        OpenNodes(wanted);
        std::vector<unsigned> ids;
        for (const TzAppCommands::Command& row : TzAppCommands::Commands())
            if (row.lastId == 0 && TzAppCommands::IsMainWindowCommand(row.id))
                ids.push_back(row.id);
        EXPECT_GE(ids.size(), 30u);
        for (QMdiSubWindow* window : Frame()->MdiArea()->subWindowList()) {
            auto* target = dynamic_cast<TzCommandTarget*>(window);
            auto* child = dynamic_cast<CSizableChildFrame*>(window);
            TzNodeMgr* node = child ? child->GetController() : nullptr;
            if (!target || !node || !node->GetNode())
                continue;
            for (const unsigned id : ids) {
                TzCmdUI claim;
                if (!target->OnCmdMsg(id, &claim))
                    continue;
                const std::string path = node->GetNode()->text(0).toStdString();
                shared.emplace_back(path, id);
                Frame()->MdiArea()->setActiveSubWindow(window);
                // The button's state is the application's rule, unless the window only
                // greys or checks the application's command (no command of its own).
                TzCmdUI rule;
                QAction* action = Frame()->CommandAction(id);
                EXPECT_NE(action, nullptr) << id;
                if (!action)
                    continue;
                rule.enabled = action->isEnabled();
                if (claim.stateOnly)
                    rule = claim;
                else
                    app->OnUpdateCommand(id, rule);
                Frame()->UpdateCommandStates();
                EXPECT_EQ(action->isEnabled(), rule.enabled) << path << " " << id;
                // Chosen there, the application runs it and nothing goes to the drive.
                this->m_sim.ClearLog();
                app->ran.clear();
                app->recording = true;
                Q_EMIT action->triggered(false);
                app->recording = false;
                EXPECT_EQ(app->ran, std::vector<unsigned>{id}) << path << " " << id;
                EXPECT_EQ(CommandsOf(this->m_sim), std::vector<std::string>{}) << path << " " << id;
                // The node's own menu reaches the node.
                tree.setCurrentItem(node->GetNode());
                TzCmdUI fromMenu;
                EXPECT_TRUE(tree.RouteCommand(id, &fromMenu)) << path << " " << id;
            }
        }
        return shared;
    }
};

using VexaAShell = ShellSeams<TavrinOnLine>;
using VexaADShell = ShellSeams<TavrinOnLineVexaAD>;
using VexaTShell = ShellSeams<TavrinOnLineVexaT>;
using VexaNShell = ShellSeams<TavrinOnLineVexaN>;
using VexaNDShell = ShellSeams<TavrinOnLineVexaND>;
using VexaNBShell = ShellSeams<TavrinOnLineVexaNB>;
using VexaABShell = ShellSeams<TavrinOnLineVexaAB>;
using VexaNVShell = ShellSeams<TavrinOnLineVexaNV>;
using OstrelShell = ShellSeams<TavrinOnLineOstrel>;
using BrennShell = ShellSeams<TavrinOnLineBrenn>;
using PramoShell = ShellSeams<TavrinOnLinePramo>;
using QuenShell = ShellSeams<TavrinOnLineQuen>;
using TravexShell = ShellSeams<TavrinOnLineTravex>;
using SoltShell = ShellSeams<TavrinOnLineSolt>;

// A window's Close button closes that window only, on every page kind of each line.
TEST_F(VexaAShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(VexaADShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(VexaTShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(VexaNShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(VexaNDShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(VexaABShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(VexaNVShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}


TEST_F(PramoShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(VexaNBShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(OstrelShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(BrennShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    EXPECT_TRUE(CloseEveryWindowByItsButton().count("TzScopeView"));
}

TEST_F(QuenShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(TravexShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

TEST_F(SoltShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    ExpectThePropertiesAndScopeWindowsCloseByTheirButtons();
}

// File > Exit asks once about a drive that is enabled and soft-enabled, wherever its family
// keeps the two (fields of the drive's "Statuses"): Yes sends the disable command, No sends
// nothing, and a drive that is not enabled is not asked about.
TEST_F(VexaAShell, ExitAsksToDisableTheSoftEnabledDrive)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000READY1", true, platform::MsgAnswer::kYes), (std::pair{1, 1}));
}

TEST_F(VexaAShell, ExitWithNoSendsNothing)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000READY1", true, platform::MsgAnswer::kNo), (std::pair{1, 0}));
}

TEST_F(VexaAShell, ExitAsksNothingAboutADriveThatIsNotEnabled)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000READY1", false, platform::MsgAnswer::kYes), (std::pair{0, 0}));
}

TEST_F(VexaAShell, ExitAsksNothingAboutADriveThatIsNotSoftEnabled)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000READY0", true, platform::MsgAnswer::kYes), (std::pair{0, 0}));
}

TEST_F(VexaNShell, ExitAsksToDisableTheSoftEnabledDrive)
{
    ExpectTheExitQuestion(" P00000READY1");
}

TEST_F(OstrelShell, ExitAsksToDisableTheSoftEnabledDrive)
{
    ExpectTheExitQuestion(" P00000READY1");
}

TEST_F(BrennShell, ExitAsksToDisableTheSoftEnabledDrive)
{
    ExpectTheExitQuestion(" P00000RDY1", "STS");
}

TEST_F(BrennShell, ExitWithNoSendsNothing)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000RDY1", true, platform::MsgAnswer::kNo, "STS"), (std::pair{1, 0}));
}

TEST_F(BrennShell, ExitAsksNothingAboutADriveThatIsNotEnabled)
{
    EXPECT_EQ(ExitWithTheDrive(" P00000RDY1", false, platform::MsgAnswer::kYes, "STS"), (std::pair{0, 0}));
}

TEST_F(PramoShell, ExitAsksToDisableTheSoftEnabledDrive)
{
    ExpectTheExitQuestion(" P00000RDY1", "STS");
}

// A Brenn or a Pramo drive found by the scan brings the offer of its setup wizard, once; its
// node's "Setup Wizard..." is enabled.
TEST_F(BrennShell, TheScannedDriveOffersItsSetupWizard)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(m_offers.size(), 1u) << ::testing::PrintToString(m_offers);
    EXPECT_EQ(m_offers.front().rfind("Connected to Brenn Drive: \"", 0), 0u) << m_offers.front();
    TzCmdUI state;
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, drive))->OnCmdMsg(325, &state));
    EXPECT_TRUE(state.enabled);
}

TEST_F(PramoShell, TheScannedDriveOffersItsSetupWizard)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(m_offers.size(), 1u) << ::testing::PrintToString(m_offers);
    EXPECT_EQ(m_offers.front().rfind("Connected to Pramo Drive: \"", 0), 0u) << m_offers.front();
}

// The ids that a node and the application's command table share reach the application
// from the main menu and the toolbars, the node from its own menu.
TEST_F(VexaNShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    const auto shared = ExpectSharedIdsReachTheApplication([](QTreeWidgetItem* item) {
        return item->text(0).contains(QStringLiteral("Bode")) || item->text(0).contains(QStringLiteral("Tuning"));
    });
    EXPECT_NE(std::find_if(shared.begin(), shared.end(), [](const auto& s) { return s.second == 42573u; }),
              shared.end())
        << ::testing::PrintToString(shared);
}

TEST_F(VexaTShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    const auto shared = ExpectSharedIdsReachTheApplication();
    EXPECT_NE(std::find_if(shared.begin(), shared.end(), [](const auto& s) { return s.second == 42700u; }),
              shared.end())
        << ::testing::PrintToString(shared);
}

TEST_F(VexaAShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    ExpectSharedIdsReachTheApplication();
}

TEST_F(VexaNBShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    ExpectSharedIdsReachTheApplication();
}

TEST_F(VexaADShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    ExpectSharedIdsReachTheApplication();
}

TEST_F(OstrelShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    ExpectSharedIdsReachTheApplication();
}

TEST_F(BrennShell, SharedCommandIdsReachTheApplicationFromTheMainWindow)
{
    ExpectSharedIdsReachTheApplication();
}

// With the Bode plot window of a VexaN drive active, the toolbar's "Clear All Faults" clears
// the faults of the connected drives; nothing excites the motor and nothing asks about it.
TEST_F(VexaNShell, ClearAllFaultsWithTheBodePlotWindowActiveClearsFaultsAndExcitesNothing)
{
    m_drive.AddAcknowledged("RST");
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* bode = nullptr;
    for (QTreeWidgetItemIterator it(OnLineItemOf(*m_app, drive)); *it && !bode; ++it)
        if ((*it)->text(0) == QStringLiteral("Bode Plot"))
            bode = *it;
    ASSERT_NE(bode, nullptr);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(bode);
    ASSERT_NE(node, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(bode);
    node->DoDefaultAction();
    QMdiSubWindow* window = Frame()->MdiArea()->activeSubWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(dynamic_cast<CSizableChildFrame*>(window)->GetController(), node);
    TzCmdUI claim;
    ASSERT_TRUE(dynamic_cast<TzCommandTarget*>(window)->OnCmdMsg(42573, &claim)) << "the node's own command";
    m_sim.ClearLog();
    m_offers.clear();
    m_messages.Clear();
    ASSERT_TRUE(Frame()->OnCommand(42573));
    EXPECT_EQ(CommandsOf(m_sim), std::vector<std::string>{"RST"});
    EXPECT_TRUE(m_offers.empty()) << ::testing::PrintToString(m_offers);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

}  // namespace
}  // namespace tavrin_on_line_end_to_end_test
