// Tavrin as a user meets the digital pins of the legacy drives on a line: a simulated Galt
// drive (DF1 on a pseudo-terminal) shows its named inputs and outputs, its "Digital
// Outputs" menu toggles an output and turns all on (through the output word, or output by
// output on older firmware), a pin renamed in the properties view renames its status row
// and reaches the drive, and the drive copied into a saved ".tdb" comes back with the names
// and without its commands; a simulated Fenn drive (Kest) forces an output from the
// override window and lets it go when the window closes, or says so when the drive refuses.
// The Galt drive's "Motion" node shows its jog, move, cam and gear, and their menus run the
// drive's services (a refused first step of a move's start sends no second). Its "Tuning"
// node's "Autotuning..." row opens the autotuning window, whose "Start Autotune" tunes the
// drive, and the axis comes back from the saved file. The Galt drive node's "Upgrade
// Firmware..." is enabled on line only and opens the firmware upgrade; every window of the
// Galt drive closes by its own Close button, and the program runs on.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzFWUpgrade.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/TzDigInBankGalt.h"
#include "drives/io/TzDigInFenn.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzOperMode.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/io/TzDigOutNodeMgrGalt.h"
#include "drives/io/TzDigOutNodeMgrFenn.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "drives/service/TzServiceInfoGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "drives/motion/GaltAxis.h"
#include "drives/motion/GaltAxisNodeMgr.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMoveGalt.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCheckListComboBox.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/LineProgramFixture.h"
#include "tests/app/online/PersonAtThePage.h"
#include "platform/MessageBox.h"
#include "tests/support/SimGaltObjects.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>

namespace tavrin_legacy_io_end_to_end_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

class TavrinLegacyIO : public LineProgram {
protected:
    // The tree item of the node showing `object`, under the item (the whole tree: null).
    QTreeWidgetItem* ItemOf(TzObject* object, QTreeWidgetItem* under = nullptr) const
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        const int count = under ? under->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* item = under ? under->child(i) : tree->topLevelItem(i);
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
            if (node && node->GetObject() == object)
                return item;
            if (QTreeWidgetItem* found = ItemOf(object, item))
                return found;
        }
        return nullptr;
    }
    // The item's registered context menu as lines.
    Strings MenuOf(QTreeWidgetItem* item)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        return menu ? Lines(menu) : Strings{};
    }
    // The enabled entry of the item's context menu with that text, chosen.
    bool Choose(QTreeWidgetItem* item, const std::string& text)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        for (QAction* action : menu ? CommandActions(menu) : std::vector<QAction*>{})
            if (action->text().toStdString() == text && action->isEnabled())
                return tree->RouteCommand(action->data().toUInt());
        return false;
    }
    // Types the text into the row's value cell and leaves the cell.
    static bool Type(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        if (row < 0 || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        grid.SetControlText(text);
        return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
    }
    // Picks the entry of that text in the row's drop-down list.
    static bool Pick(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        if (row < 0 || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        auto* combo = dynamic_cast<TzComboBox*>(grid.GetControl());
        const int position = combo ? combo->findText(QString::fromStdString(text)) : -1;
        if (position < 0)
            return false;
        combo->setCurrentIndex(position);
        emit combo->activated(position);
        return true;
    }

    std::string m_saveAs;
    // Works the program's other dialogs when set.
    std::function<int(QDialog&)> m_dialog;
    DialogDriver m_driver{[this](QDialog& dialog) {
        if (m_dialog && !qobject_cast<QFileDialog*>(&dialog))
            return m_dialog(dialog);
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

struct TavrinGaltPins : TavrinLegacyIO {
    static constexpr int kRoot = TzLumeq::kClassId;
    static constexpr int kInput = 2;
    static constexpr int kOutput = 3;

    TavrinGaltPins()
    {
        m_objects.SetLong(kRoot, 1, 1, 5);  // firmware with the output word
        m_objects.SetLong(kRoot, 1, 177, 0x1200);
        // Pins of version 2, which have the polarity.
        for (int i = 1; i <= 16; ++i)
            m_objects.SetLong(kInput, i, 1, 2);
        for (int i = 1; i <= 8; ++i)
            m_objects.SetLong(kOutput, i, 1, 2);
        m_objects.SetText(kInput, 2, 2, "Limit Switch");
        m_objects.SetText(kOutput, 4, 2, "Pump");
        m_objects.SetLong(kOutput, 3, 128, 1);  // output 3 is on
        m_drive.SetHandler(m_objects.Handler());
    }

    // The connected drive copied into a saved ".tdb" of that name, the line shut and the
    // file opened again: the drive as read back (null when a step failed).
    TzLumeq* SaveAndReopen(TzLumeq* drive, const std::string& name)
    {
        return Save(drive, name) ? Reopen() : nullptr;
    }
    // The connected drive copied into a saved ".tdb" of that name ("Copy to Offline and Save").
    bool Save(TzLumeq* drive, const std::string& name)
    {
        QTreeWidgetItem* driveItem = ItemOf(drive);
        m_saveAs = m_install.File(name);
        if (!driveItem ||
            !TzWorkspaceView::NodeMgrOf(driveItem)->OnCmdMsg(TzLumeqNodeMgr::kCopyToOffLineAndSave, nullptr) ||
            !std::filesystem::exists(m_saveAs)) {
            ADD_FAILURE() << "not saved: " << ::testing::PrintToString(m_messages.Texts());
            return false;
        }
        return true;
    }
    // The line shut and the saved file opened again: its drive (null when a step failed).
    TzLumeq* Reopen()
    {
        m_app->GetOnLine().Shutdown();
        if (!m_app->CloseDatabase() || !m_app->OpenDocumentFile(m_saveAs))
            return nullptr;
        TzKestFolder* root = m_app->GetOffLineRoot();
        if (!root || root->GetChildren().size() != 1u)
            return nullptr;
        return dynamic_cast<TzLumeq*>(root->GetChildren().front());
    }
    // A menu of "Properties..." and commands as it is off line: the commands greyed.
    static Strings Greyed(const Strings& menu)
    {
        Strings greyed = {menu.front()};
        for (std::size_t k = 1; k < menu.size(); ++k)
            greyed.push_back("Commands>(" + menu[k].substr(std::string("Commands>").size()) + ")");
        return greyed;
    }

    SimGaltObjects m_objects;
    SimGaltDrive m_drive;
};

struct TavrinFennLine : TavrinLegacyIO {
    TavrinFennLine()
    {
        m_drive.SetValue("0020", "0133");      // firmware 1.51
        m_drive.SetValue("1790", "01");
        m_drive.SetValue("0000", "00000002");  // product type: without indexing
        m_drive.SetValue("0440", "0000");      // no output forced
        m_drive.SetValue("0770", "0001");      // output 1 is on
        m_drive.SetValue("0760", "0000");      // the input states
        m_drive.SetValue("069000", "80000000"); // input 1: Drive Enable
        for (const char* input : {"069001", "069002", "069003", "069004", "069005", "069006", "069007"})
            m_drive.SetValue(input, "00000000");
    }

    // The frames of parameter 0x044 the drive received.
    Strings OverrideFrames() const
    {
        Strings frames;
        for (const std::string& frame : m_line->Frames())
            if (frame.rfind(":01044", 0) == 0)
                frames.push_back(frame);
        return frames;
    }

    // The frames of parameter 0x04E (the analog output's override mode) the drive received.
    Strings ModeFrames() const
    {
        Strings frames;
        for (const std::string& frame : m_line->Frames())
            if (frame.rfind(":0104E", 0) == 0)
                frames.push_back(frame);
        return frames;
    }

    // Scans the drive and finds its output page, the page's tree item and its node.
    void ScanOutputs()
    {
        auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                          TzOnLine::kFennScanType));
        ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
        m_outputs = drive->GetDigOut();
        m_outputsItem = ItemOf(m_outputs);
        m_outputsNode = dynamic_cast<TzDigOutNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(m_outputsItem));
        ASSERT_NE(m_outputsNode, nullptr);
    }

    // Whether a box said that the value could not be read and nothing was sent.
    bool SaidUnread(const std::string& name) const
    {
        const Strings texts = m_messages.Texts();
        return std::find(texts.begin(), texts.end(),
                         "\"" + name + "\" could not be read from the drive: nothing was sent to the drive.") !=
               texts.end();
    }

    SimKestDrive m_drive{1};
    TzDigOutFenn* m_outputs = nullptr;
    QTreeWidgetItem* m_outputsItem = nullptr;
    TzDigOutNodeMgrFenn* m_outputsNode = nullptr;
};

TEST_F(TavrinGaltPins, PinsAreNamedToggledAndTurnedOnAndComeBackFromTheSavedFile)
{
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    TzDigInBankGalt& inputs = *drive->GetDigInBank();
    TzDigOutBankGalt& outputs = *drive->GetDigOutBank();

    // The pins are the drive's instances 1 to 16 and 1 to 8; an empty name gets its default.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(inputs.GetPin(i)->GetInstance(), i);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(outputs.GetPin(i)->GetInstance(), i);
    EXPECT_EQ(inputs.GetPin(2)->GetName()->GetValue(), "Limit Switch");
    EXPECT_EQ(inputs.GetPin(5)->GetName()->GetValue(), "Input 5");
    EXPECT_EQ(outputs.GetPin(4)->GetName()->GetValue(), "Pump");
    EXPECT_EQ(outputs.GetPin(4)->State().GetName(), "Pump");

    QTreeWidgetItem* outputsItem = ItemOf(&outputs);
    ASSERT_NE(outputsItem, nullptr);
    EXPECT_EQ(outputsItem->text(0), "Digital Outputs");
    Strings menu = {"Properties..."};
    for (int i = 1; i <= 8; ++i)
        menu.push_back("Commands>Toggle Output " + std::to_string(i));
    menu.push_back("Commands>Turn All On");
    menu.push_back("Commands>Turn All Off");
    EXPECT_EQ(MenuOf(outputsItem), menu);

    // Toggle Output 3 reads the output's state, then switches it the other way.
    m_objects.ClearLog();
    ASSERT_TRUE(Choose(outputsItem, "Toggle Output 3"));
    ASSERT_TRUE(Choose(outputsItem, "Toggle Output 3"));
    EXPECT_EQ(m_objects.Log({kOutput}),
              (Strings{"read 3/3/128", "service 3/3/129", "read 3/3/128", "service 3/3/128"}));
    // Turn All On: one read and one write of the drive's output word.
    m_objects.ClearLog();
    ASSERT_TRUE(Choose(outputsItem, "Turn All On"));
    EXPECT_EQ(m_objects.Log({kRoot, kOutput}), (Strings{"read 16/1/177", "write 16/1/177 = 4863"}));  // 0x12FF

    // A name typed in the properties view reaches the drive and names the status row.
    QTreeWidgetItem* inputsItem = ItemOf(&inputs);
    ASSERT_NE(inputsItem, nullptr);
    EXPECT_EQ(MenuOf(inputsItem), Strings{"Properties..."});
    TzNodeMgr* inputsNode = TzWorkspaceView::NodeMgrOf(inputsItem);
    inputsNode->DoDefaultAction();
    TzPropertiesView* view = inputsNode->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid& grid = *view->GetParamGrid();
    EXPECT_EQ(RowOf(grid, "Input 1 Name"), 1) << "the view opens at the first pin";
    m_objects.ClearLog();
    ASSERT_TRUE(Type(grid, RowOf(grid, "Input 1 Name"), "Door Switch"));
    EXPECT_EQ(m_objects.Log({kInput}), Strings{"write 2/1/2 = 'Door Switch'"});
    EXPECT_EQ(m_objects.GetText(kInput, 1, 2), "Door Switch");
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    EXPECT_GT(RowOf(*view->GetStatusGrid(), "Door Switch"), 0);
    EXPECT_GT(RowOf(*view->GetStatusGrid(), "Limit Switch"), 0);

    // Copied into a saved file and opened again: the names, and no command off line.
    TzLumeq* stored = SaveAndReopen(drive, "Galt pins.tdb");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetDigInBank()->GetPin(1)->GetName()->GetValue(), "Door Switch");
    EXPECT_EQ(stored->GetDigInBank()->GetPin(2)->GetName()->GetValue(), "Limit Switch");
    EXPECT_EQ(stored->GetDigInBank()->GetPin(5)->GetName()->GetValue(), "Input 5");
    EXPECT_EQ(stored->GetDigOutBank()->GetPin(4)->GetName()->GetValue(), "Pump");
    EXPECT_EQ(stored->GetDigOutBank()->GetPin(4)->State().GetName(), "Pump");
    QTreeWidgetItem* storedOutputs = ItemOf(stored->GetDigOutBank());
    ASSERT_NE(storedOutputs, nullptr);
    EXPECT_EQ(MenuOf(storedOutputs), Greyed(menu));
    // The command rows stay, but off line they change nothing in the file and say why.
    auto* storedWord = dynamic_cast<TzLongAttribute*>(stored->Find("Digital Output State"));
    ASSERT_NE(storedWord, nullptr);
    storedWord->Refresh(true);
    const std::int32_t word = storedWord->GetInternalValue();
    auto* storedNode = dynamic_cast<TzDigOutNodeMgrGalt*>(TzWorkspaceView::NodeMgrOf(storedOutputs));
    ASSERT_NE(storedNode, nullptr);
    m_messages.Clear();
    storedNode->DoCommand(TzDigOutNodeMgrGalt::kTurnAllOff);
    storedWord->Refresh(true);
    EXPECT_EQ(storedWord->GetInternalValue(), word);
    EXPECT_EQ(m_messages.Texts(), Strings{"The Drive is Offline."});
    m_messages.Clear();
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST_F(TavrinFennLine, TheOverrideWindowForcesAnOutputAtItsStateAndLetsAllGoWhenItCloses)
{
    auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    // The parameters the simulated drive does not hold were refused while it was read.
    m_messages.Clear();
    TzDigOutFenn& page = *drive->GetDigOut();
    QTreeWidgetItem* outputsItem = ItemOf(&page);
    ASSERT_NE(outputsItem, nullptr);
    EXPECT_EQ(MenuOf(outputsItem), (Strings{"Properties...", "Commands>Override Outputs ..."}));
    auto* node = dynamic_cast<TzDigOutNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(outputsItem));
    ASSERT_NE(node, nullptr);

    // One window, on line with its toggles and the output states.
    ASSERT_TRUE(Choose(outputsItem, "Override Outputs ..."));
    TzPropertiesView* view = node->GetOverrideView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Choose(outputsItem, "Override Outputs ..."));
    EXPECT_EQ(node->GetOverrideView(), view);
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    EXPECT_EQ(view->GetServicesGrid()->GetRows().size(), 7u);
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    page.GetState(0).Refresh(true);  // as the status pane reads it
    ASSERT_TRUE(page.GetState(0).GetValue());

    // Output 1 to "Override": the forced level takes the output's state, then the mode.
    m_line->ClearLog();
    TzPropertiesGrid& grid = *view->GetParamGrid();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 1 Mode"), "Override"));
    EXPECT_EQ(OverrideFrames(), (Strings{":010440D7\r", ":010441010015\r", ":010440D7\r", ":010441010114\r"}));
    EXPECT_EQ(page.GetOverrideState(0).GetAsString(), "On");
    // Output 3, which is off, is forced too.
    m_line->ClearLog();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 3 Mode"), "Override"));
    ASSERT_FALSE(OverrideFrames().empty());
    EXPECT_EQ(OverrideFrames().back(), KestFrame("0104410105"));

    // Closing the window puts every output back to "Normal"; the forced levels stay.
    m_line->ClearLog();
    int index = 0;
    ASSERT_TRUE(node->FindIcon(TzDigOutNodeMgrFenn::kOverrideIcon, index));
    node->GetPropsFrame(index)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(node->GetOverrideView(), nullptr);
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        EXPECT_EQ(page.GetOverrideMode(k).GetAsString(), "Normal") << k;
    const Strings frames = OverrideFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), KestFrame("0104410100"));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST_F(TavrinFennLine, TheAnalogOutputControlWindowForcesTheOutputWhileItIsOpen)
{
    m_drive.SetValue("04F0", "0000"); // the forced value
    m_drive.SetValue("04E0", "00");   // not forced
    auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    m_messages.Clear();
    // The analog input node offers its offset and home commands, on line.
    QTreeWidgetItem* analogItem = ItemOf(drive->GetOperMode()->GetAnalog());
    ASSERT_NE(analogItem, nullptr);
    EXPECT_EQ(MenuOf(analogItem),
              (Strings{"Properties...", "Commands>Remove Velocity Input Offset", "Commands>Remove Current Input Offset",
                       "Commands>Remove Position Input Offset", "Commands>Define Home"}));

    FennAnalogOut& page = *drive->GetAnalogOut();
    QTreeWidgetItem* item = ItemOf(&page);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MenuOf(item), (Strings{"Properties...", "Commands>Override Output..."}));
    auto* node = dynamic_cast<FennAnalogOutNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // One window with the forced value alone; opening it turns the override on.
    m_line->ClearLog();
    ASSERT_TRUE(Choose(item, "Override Output..."));
    TzPropertiesView* view = node->GetControlView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Choose(item, "Override Output..."));
    EXPECT_EQ(node->GetControlView(), view);
    ASSERT_NE(view->GetParentFrame(), nullptr);
    EXPECT_EQ(view->GetParentFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + ": Analog Output Control");
    EXPECT_EQ(view->GetStatusGrid(), nullptr);
    EXPECT_EQ(view->GetServicesGrid(), nullptr);
    TzPropertiesGrid& grid = *view->GetParamGrid();
    EXPECT_GT(RowOf(grid, "Analog Output Value"), 0);
    EXPECT_EQ(page.OverrideMode().GetAsString(), "On");
    EXPECT_EQ(ModeFrames(), Strings{":0104E10164\r"}) << "on";
    m_line->ClearLog();

    // Closing the window turns it off again.
    int index = 0;
    ASSERT_TRUE(node->FindIcon(FennAnalogOutNodeMgr::kControlIcon, index));
    node->GetPropsFrame(index)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(node->GetControlView(), nullptr);
    EXPECT_EQ(page.OverrideMode().GetAsString(), "Off");
    EXPECT_EQ(ModeFrames(), Strings{":0104E10065\r"}) << "off";
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST_F(TavrinFennLine, AnOverrideTheDriveRefusesToEndIsReported)
{
    auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    TzDigOutFenn& page = *drive->GetDigOut();
    auto* node = dynamic_cast<TzDigOutNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(ItemOf(&page)));
    ASSERT_NE(node, nullptr);
    node->DoCommand(TzDigOutNodeMgrFenn::kOverrideOutputs);
    ASSERT_NE(node->GetOverrideView(), nullptr);
    TzPropertiesGrid& grid = *node->GetOverrideView()->GetParamGrid();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 2 Mode"), "Override"));
    ASSERT_EQ(page.GetOverrideMode(1).GetAsString(), "Override");

    m_drive.RefuseRequests("0441", 2);
    int index = 0;
    ASSERT_TRUE(node->FindIcon(TzDigOutNodeMgrFenn::kOverrideIcon, index));
    node->GetPropsFrame(index)->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(node->GetOverrideView(), nullptr);
    EXPECT_EQ(page.GetOverrideMode(1).GetAsString(), "Override") << "the drive still forces the output";
    const QStringList warnings = m_app->GetCommWarnHistory()->Lines();
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("Output 2 Mode"))) << warnings.front().toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("Command Not Available"))) << warnings.front().toStdString();
}

// "Override" reads the output's state in its step: an output the window showed off and that
// has come on since is forced on, so it does not drop; a state the drive does not answer
// stops the switch with the message, and nothing of parameter 0x044 is sent.
TEST_F(TavrinFennLine, OverrideForcesTheStateReadInItsStepAndAStateNotReadStopsIt)
{
    m_drive.SetValue("0770", "0000"); // every output off
    ASSERT_NO_FATAL_FAILURE(ScanOutputs());
    TzDigOutFenn& page = *m_outputs;
    QTreeWidgetItem* outputsItem = m_outputsItem;
    TzDigOutNodeMgrFenn* node = m_outputsNode;
    ASSERT_TRUE(Choose(outputsItem, "Override Outputs ..."));
    ASSERT_NE(node->GetOverrideView(), nullptr);
    TzPropertiesGrid& grid = *node->GetOverrideView()->GetParamGrid();
    page.GetState(0).Refresh(true); // as the status pane reads it
    ASSERT_FALSE(page.GetState(0).GetValue());

    // Output 1 came on since: the state is read first, the level forced is "On".
    m_drive.SetValue("0770", "0001");
    m_line->ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 1 Mode"), "Override"));
    Strings frames;
    for (const std::string& frame : m_line->Frames())
        if (frame.rfind(":01077", 0) == 0 || frame.rfind(":01044", 0) == 0)
            frames.push_back(frame);
    EXPECT_EQ(frames, (Strings{KestFrame("010770"), ":010440D7\r", ":010441010015\r", ":010440D7\r",
                               ":010441010114\r"}));
    EXPECT_EQ(page.GetOverrideState(0).GetAsString(), "On");
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    // Output 3, on now too, is forced on.
    m_drive.SetValue("0770", "0005");
    m_line->ClearLog();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 3 Mode"), "Override"));
    ASSERT_FALSE(m_line->Frames().empty());
    EXPECT_EQ(m_line->Frames().front(), KestFrame("010770"));
    EXPECT_EQ(page.GetOverrideState(2).GetAsString(), "On");
    EXPECT_EQ(page.GetOverrideMode(2).GetAsString(), "Override");

    // The state refused: the switch stops where it began, said so, and 0x044 is left alone.
    m_drive.RefuseRequests("0770", 2);
    m_line->ClearLog();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 2 Mode"), "Override"));
    EXPECT_TRUE(OverrideFrames().empty()) << ::testing::PrintToString(OverrideFrames());
    EXPECT_EQ(page.GetModeControl(1).GetAsString(), "Normal");
    EXPECT_EQ(page.GetOverrideMode(1).GetAsString(), "Normal");
    EXPECT_TRUE(SaidUnread("Output 2 State")) << ::testing::PrintToString(m_messages.Texts());
    m_drive.RefuseRequests("", 0);
}

// The window opens on the modes the drive holds, read as it opens, and writes nothing then;
// modes that cannot be read open no window, which would show "Normal" for an output the drive
// forces: the failed read is said.
TEST_F(TavrinFennLine, TheOverrideWindowShowsTheModesTheDriveHoldsAndOpensNotWithoutThem)
{
    ASSERT_NO_FATAL_FAILURE(ScanOutputs());
    TzDigOutFenn& page = *m_outputs;
    QTreeWidgetItem* outputsItem = m_outputsItem;
    TzDigOutNodeMgrFenn* node = m_outputsNode;
    m_drive.SetValue("0440", "0202"); // output 2 forced on since the attach

    m_drive.RefuseRequests("0440", 2);
    m_line->ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Choose(outputsItem, "Override Outputs ..."));
    EXPECT_EQ(node->GetOverrideView(), nullptr);
    for (const std::string& frame : OverrideFrames())
        EXPECT_NE(frame.rfind(":010441", 0), 0u) << frame;
    EXPECT_TRUE(SaidUnread("Output 1 Mode")) << ::testing::PrintToString(m_messages.Texts());
    m_drive.RefuseRequests("", 0);

    m_line->ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Choose(outputsItem, "Override Outputs ..."));
    ASSERT_NE(node->GetOverrideView(), nullptr);
    TzPropertiesGrid& grid = *node->GetOverrideView()->GetParamGrid();
    EXPECT_EQ(page.GetModeControl(1).GetAsString(), "Override");
    EXPECT_EQ(page.GetModeControl(0).GetAsString(), "Normal");
    ASSERT_GT(RowOf(grid, "Output 2 Mode"), 0);
    const Strings frames = OverrideFrames();
    ASSERT_FALSE(frames.empty());
    for (const std::string& frame : frames)
        EXPECT_EQ(frame, ":010440D7\r") << "only the mode read";
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    // Normal picked: the output is let go, its forced level kept.
    m_line->ClearLog();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Output 2 Mode"), "Normal"));
    ASSERT_FALSE(OverrideFrames().empty());
    EXPECT_EQ(OverrideFrames().back(), KestFrame("0104410200"));
}

TEST_F(TavrinGaltPins, WithoutTheOutputWordTurnAllSwitchesEachOutputByItsService)
{
    m_objects.SetLong(kRoot, 1, 1, 4);  // firmware before the output word
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* outputsItem = ItemOf(drive->GetDigOutBank());
    ASSERT_NE(outputsItem, nullptr);
    for (const auto& [command, service] : {std::pair{"Turn All On", 128}, std::pair{"Turn All Off", 129}}) {
        Strings expected;
        for (int i = 1; i <= 8; ++i)
            expected.push_back("service 3/" + std::to_string(i) + "/" + std::to_string(service));
        m_objects.ClearLog();
        ASSERT_TRUE(Choose(outputsItem, command));
        EXPECT_EQ(m_objects.Log({kRoot, kOutput}), expected) << command;
    }
    EXPECT_EQ(m_objects.GetLong(kOutput, 3, 128), 0) << "the drive's outputs are off";
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST_F(TavrinFennLine, QuittingWithTheOverrideWindowOpenLetsTheOutputsGo)
{
    auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    auto* node = dynamic_cast<TzDigOutNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(ItemOf(drive->GetDigOut())));
    ASSERT_NE(node, nullptr);
    node->DoCommand(TzDigOutNodeMgrFenn::kOverrideOutputs);
    ASSERT_NE(node->GetOverrideView(), nullptr);
    TzPropertiesGrid& grid = *node->GetOverrideView()->GetParamGrid();
    ASSERT_TRUE(Pick(grid, RowOf(grid, "Relay Mode"), "Override"));
    ASSERT_EQ(OverrideFrames().back(), KestFrame("0104410010"));

    m_line->ClearLog();
    m_app->ExitInstance();
    m_app.reset();
    const Strings frames = OverrideFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), KestFrame("0104410000"));
}

TEST_F(TavrinFennLine, TheInputsOfferResetDriveByFirmwareAndAskBeforeDriveEnableGoes)
{
    m_drive.SetValue("0020", "010D");  // firmware 68869 (0x10D05)
    m_drive.SetValue("1790", "05");
    auto* older = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(older, nullptr) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(older->GetVersion(), 68869u);
    const auto resetText = [](TzLongBitField& input) {
        return input.GetIndexedString(input.GetIndex(TzDigInFenn::kResetDrive));
    };
    for (int n = 1; n <= TzDigInFenn::kInputs; ++n)
        EXPECT_EQ(resetText(older->GetDigIn()->GetInput(n)), "Not Supported (Reset Drive)") << n;

    m_drive.SetValue("1790", "06");  // 68870
    TzObject* attached = nullptr;
    std::string message;
    ASSERT_EQ(m_app->GetOnLine().ScanNode(1, attached, message, TzOnLine::kFennScanType), TzOnLine::NoRemark);
    auto* drive = dynamic_cast<TzDrive*>(attached);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetVersion(), 68870u);
    TzDigInFenn& page = *drive->GetDigIn();
    for (int n = 1; n <= TzDigInFenn::kInputs; ++n)
        EXPECT_EQ(resetText(page.GetInput(n)), "Reset Drive") << n;
    m_messages.Clear();

    // Input 1's check list in the "Digital Inputs" view: clearing Drive Enable asks first.
    QTreeWidgetItem* inputsItem = ItemOf(&page);
    ASSERT_NE(inputsItem, nullptr);
    EXPECT_EQ(MenuOf(inputsItem), Strings{"Properties..."});
    TzNodeMgr* inputs = TzWorkspaceView::NodeMgrOf(inputsItem);
    inputs->DoDefaultAction();
    ASSERT_NE(inputs->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *inputs->GetPropsView()->GetParamGrid();
    const int row = RowOf(grid, "Input 1");
    ASSERT_EQ(row, 1);
    const int driveEnable = page.GetInput(1).GetIndex(TzDigInFenn::kDriveEnable) - 1;  // "Unassigned" has no box
    const std::string question = "Removing \"Drive Enable\" from selections. If this is the only input with this\n"
                                 "selection, this will cause the drive to ALWAYS be hardware enabled.";
    const auto inputWrites = [this] {
        Strings writes;
        for (const std::string& frame : m_line->Frames())
            if (frame.rfind(":010693", 0) == 0)
                writes.push_back(frame);
        return writes;
    };

    // The row's open check list, with Drive Enable ticked.
    const auto openList = [&]() -> TzCheckListComboBox* {
        if (!grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return nullptr;
        auto* list = dynamic_cast<TzCheckListComboBox*>(grid.GetControl());
        return list && list->IsEntryChecked(driveEnable) ? list : nullptr;
    };

    m_line->ClearLog();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    TzCheckListComboBox* list = openList();
    ASSERT_NE(list, nullptr);
    list->SetEntryChecked(driveEnable, false);
    EXPECT_EQ(m_messages.Texts(), (Strings{question, "Input 1: Changes cancelled"}));
    EXPECT_TRUE(inputWrites().empty()) << ::testing::PrintToString(inputWrites());
    EXPECT_EQ(page.GetInput(1).GetValue(), static_cast<std::int32_t>(TzDigInFenn::kDriveEnable));

    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    list = openList();
    ASSERT_NE(list, nullptr) << "Cancel ticked Drive Enable again";
    list->SetEntryChecked(driveEnable, false);
    EXPECT_EQ(m_messages.Texts(), Strings{question});
    EXPECT_EQ(inputWrites(), Strings{KestFrame("0106930000000000")});
    EXPECT_EQ(page.GetInput(1).GetValue(), 0);
}

// Connecting reads the names the drive holds and writes none: its motor and jog are listed
// as "Motor" and "Jog" and the drive, whose name reads empty, as "Drive", while the drive
// keeps the names it held.
TEST_F(TavrinGaltPins, ConnectingListsItsObjectsByTheirLabelsAndWritesNoName)
{
    constexpr int kMotor = 13;
    constexpr int kJog = 1;
    m_objects.SetText(kMotor, 1, 2, "Spindle");
    m_objects.SetText(kJog, 1, 2, "Slow Jog");
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    std::set<int> every;
    for (int classId = 0; classId < 256; ++classId)
        every.insert(classId);
    Strings writes;
    for (const std::string& request : m_objects.Log(every))
        if (request.rfind("write ", 0) == 0)
            writes.push_back(request);
    EXPECT_EQ(writes, Strings{});
    EXPECT_EQ(m_objects.GetText(kMotor, 1, 2), "Spindle");
    EXPECT_EQ(m_objects.GetText(kJog, 1, 2), "Slow Jog");
    EXPECT_EQ(m_objects.GetText(kRoot, 1, 2), "");
    QTreeWidgetItem* driveItem = ItemOf(drive);
    ASSERT_NE(driveItem, nullptr);
    EXPECT_EQ(driveItem->text(0).toStdString(), "Drive");
    QTreeWidgetItem* motorItem = ItemOf(drive->GetChild(kMotor));
    ASSERT_NE(motorItem, nullptr);
    EXPECT_EQ(motorItem->text(0).toStdString(), "Motor");
    QTreeWidgetItem* jogItem = ItemOf(drive->GetMotion()->GetJog());
    ASSERT_NE(jogItem, nullptr);
    EXPECT_EQ(jogItem->text(0).toStdString(), "Jog");
}

TEST_F(TavrinGaltPins, TheMotionNodesRunTheDrivesServicesInOrder)
{
    // The drive refuses the first step of a move's start while asked to.
    bool refuseMove = false;
    const SimGaltDrive::Handler objects = m_objects.Handler();
    m_drive.SetHandler([&](const std::string& request) {
        if (refuseMove && request.size() >= 3 && request[0] == 7 && static_cast<unsigned char>(request[1]) == 128)
            return std::string("\xFF\x05\x00\x00\x00", 5);
        return objects(request);
    });
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    TzMotion* motion = drive->GetMotion();
    QTreeWidgetItem* motionItem = ItemOf(motion);
    ASSERT_NE(motionItem, nullptr);
    Strings children;
    for (int i = 0; i < motionItem->childCount(); ++i)
        children.push_back(motionItem->child(i)->text(0).toStdString());
    EXPECT_EQ(children, (Strings{"Jog", "Move", "Cam", "Gear"}));
    EXPECT_EQ(MenuOf(motionItem), Strings{"(Paste)"}) << "greyed without a cam on the clipboard";
    // The scan looked for the cam directory and made it (the file system's services 0x85, 0x82).
    const Strings fileSystem = m_objects.Log({6});
    EXPECT_NE(std::find(fileSystem.begin(), fileSystem.end(), "service 6/0/133"), fileSystem.end());
    EXPECT_NE(std::find(fileSystem.begin(), fileSystem.end(), "service 6/0/130"), fileSystem.end())
        << ::testing::PrintToString(fileSystem);

    QTreeWidgetItem* moveItem = ItemOf(motion->GetMove());
    QTreeWidgetItem* jogItem = ItemOf(motion->GetJog());
    QTreeWidgetItem* gearItem = ItemOf(motion->GetGear());
    ASSERT_TRUE(moveItem && jogItem && gearItem);
    EXPECT_EQ(MenuOf(jogItem), (Strings{"Properties...", "Commands>Jog Forward", "Commands>Jog Reverse",
                                        "Commands>(Test Run)", "Commands>Stop", "Commands>Abort"}));
    struct Case {
        QTreeWidgetItem* item;
        const char* entry;
        bool refuse;
        Strings services;
    };
    const Case cases[] = {
        {moveItem, "Start", false, {"service 7/1/128", "service 7/1/129"}},
        {moveItem, "Start", true, {}},
        {jogItem, "Jog Forward", false, {"service 1/1/128"}},
        {gearItem, "Enable Gear", false, {"service 17/1/128"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.refuse ? ", refused" : ""));
        refuseMove = c.refuse;
        m_objects.ClearLog();
        m_messages.Clear();
        ASSERT_TRUE(Choose(c.item, c.entry));
        EXPECT_EQ(m_objects.Log({1, 7, 17}), c.services);
        if (c.refuse) {
            ASSERT_EQ(m_messages.Texts().size(), 1u);
            EXPECT_EQ(m_messages.Texts()[0].rfind("Execute Service:  ", 0), 0u) << m_messages.Texts()[0];
        } else {
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        }
    }
    // "Test Run" has no handler: greyed.
    EXPECT_FALSE(Choose(jogItem, "Test Run"));
}

TEST_F(TavrinGaltPins, TheTuningNodesAutotuningRowTunesTheDriveAndTheAxisComesBackFromTheSavedFile)
{
    constexpr int kAxis = 15;
    constexpr int kVelocity = 10;
    m_objects.SetLong(kAxis, 1, 1, 3);           // an axis with the autotune set-up
    m_objects.SetLong(kVelocity, 1, 1, 4);       // a velocity regulator with autotuning
    m_objects.SetLong(kVelocity, 1, 128, 0x437A0000); // P 250
    // The velocity loop runs its tune for a few polls, then reports it complete; the axis
    // follows its enable and disable.
    std::atomic<int> polls{0};
    const SimGaltDrive::Handler objects = m_objects.Handler();
    m_drive.SetHandler([&polls, objects, this](const std::string& request) -> std::string {
        const int classId = static_cast<unsigned char>(request[0]);
        const int service = static_cast<unsigned char>(request[1]);
        if (classId == kVelocity && service == 3 && static_cast<unsigned char>(request[3]) == 200)
            return std::string(1, '\0') + SimGaltObjects::Long(++polls < 3 ? 1 : 2);
        if (classId == kAxis && (service == 128 || service == 129))
            m_objects.SetLong(kAxis, 1, 128, service == 128 ? 1 : 0);
        return objects(request);
    });
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());

    QTreeWidgetItem* tuningItem = ItemOf(drive->GetAxis());
    ASSERT_NE(tuningItem, nullptr);
    EXPECT_EQ(tuningItem->text(0), "Tuning");
    const Strings menu = {"Properties...",
                          "Commands>Start Position Tuning",
                          "Commands>Stop Position Tuning",
                          "Commands>Start Velocity Tuning",
                          "Commands>Stop Velocity Tuning",
                          "Commands>Autotuning ..."};
    EXPECT_EQ(MenuOf(tuningItem), menu);
    auto* node = dynamic_cast<GaltAxisNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem));
    ASSERT_NE(node, nullptr);

    // The properties window's "Autotuning..." row opens the autotuning window.
    ASSERT_TRUE(Choose(tuningItem, "Properties..."));
    TzPropertiesView* properties = node->GetPropsView();
    ASSERT_NE(properties, nullptr);
    ASSERT_NE(properties->GetServicesGrid(), nullptr);
    TzCommandRow* autotuning = nullptr;
    for (TzGridRow* row : properties->GetServicesGrid()->GetRows())
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetText() == "Autotuning...")
            autotuning = command;
    ASSERT_NE(autotuning, nullptr);
    autotuning->OnClickedButton(0);
    int index = 0;
    ASSERT_TRUE(node->FindIcon(GaltAxisNodeMgr::kAutotuningView, index));
    TzPropertiesView* window = node->GetPropsView(index);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParentFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Autotuning");
    ASSERT_GT(RowOf(*window->GetParamGrid(), "Response"), 0);
    ASSERT_TRUE(TypeInto(*window->GetParamGrid(), "Response", "1.5", "Maximum Distance"));
    EXPECT_EQ(drive->GetAxis()->GetResponse().GetAsString(), "1.5");

    // "Start Autotune" asks, enables the drive, tunes it, sends the results and disables it.
    TzCommandRow* start = nullptr;
    for (TzGridRow* row : window->GetServicesGrid()->GetRows())
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetText() == "Start Autotune")
            start = command;
    ASSERT_NE(start, nullptr);
    m_objects.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    start->OnClickedButton(0);
    EXPECT_EQ(m_messages.Texts(),
              Strings{"Autotuning process will move the motor. Are you sure you want to continue?"});
    Strings services;
    for (const std::string& line : m_objects.Log({kAxis, kVelocity}))
        if (line.rfind("service", 0) == 0)
            services.push_back(line);
    EXPECT_EQ(services, (Strings{"service 15/1/128", "service 15/1/130", "service 10/1/147", "service 10/1/144",
                                 "service 10/1/146", "service 15/1/130", "service 15/1/129"}));
    EXPECT_GE(polls, 3);
    const std::vector<std::string> requests = m_drive.Requests();
    std::vector<std::string> setups;
    for (const std::string& request : requests)
        if (request.size() > 3 && static_cast<unsigned char>(request[0]) == kAxis &&
            static_cast<unsigned char>(request[1]) == 130)
            setups.push_back(request.substr(3));
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0], std::string(8, '\0'));
    EXPECT_EQ(setups[1], std::string("\x00\x00\xC0\x3F\x00\x00\x00\x00", 8)) << "1.5, no flags";
    ASSERT_NE(m_app->GetMainFrame(), nullptr);
    EXPECT_TRUE(static_cast<QMainWindow*>(m_app->GetMainFrame())->isEnabled()) << "enabled again";

    // Copied into a saved file and opened again: the axis with its regulators, the step
    // tuning and autotuning commands greyed.
    TzLumeq* stored = SaveAndReopen(drive, "Galt tuning.tdb");
    ASSERT_NE(stored, nullptr);
    EXPECT_GT(stored->GetAxis()->GetVReg()->GetInstance(), 0);
    TzAttribute& storedP = stored->GetAxis()->GetVReg()->Attr("P");
    storedP.Refresh(true);
    EXPECT_EQ(storedP.GetAsString(), "250") << "the drive's gain";
    QTreeWidgetItem* storedTuning = ItemOf(stored->GetAxis());
    ASSERT_NE(storedTuning, nullptr);
    EXPECT_EQ(MenuOf(storedTuning), Greyed(menu));
    // The simulated drive holds no samples per division: the copy keeps its 0 and says so once.
    EXPECT_EQ(m_messages.Texts(),
              (Strings{"Autotuning process will move the motor. Are you sure you want to continue?",
                       "These values are outside their rows' ranges; they were copied as the source holds them:\n"
                       "Samples per division: 0 (Value cannot be less than 1)"}));
}

TEST_F(TavrinGaltPins, InTheFactoryTheServiceNodeRewritesTheServiceBlockAndOffLineOffersNoEditWindow)
{
    struct Factory {
        Factory() { boot_mode::SetManufacturingMode(1); }
        ~Factory() { boot_mode::SetManufacturingMode(-1); }
    } factory;
    std::vector<int> waits;
    struct Waits {
        explicit Waits(std::vector<int>& into)
            : previous(boot_mode::SetWait([&into](int ms) { into.push_back(ms); }))
        {
        }
        ~Waits() { boot_mode::SetWait(previous); }
        std::function<void(int)> previous;
    } recorded(waits);
    m_objects.SetText(kRoot, 1, 149, "GALT-DRIVE-MODEL-20C");
    m_objects.SetLong(kRoot, 1, 130, 0x0F0F0F0F); // the image checksum the boot loader tells
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* item = ItemOf(drive->GetServiceInfo());
    ASSERT_NE(item, nullptr);
    const Strings menu{"Properties...", "Commands>Reset Service Clock", "Commands>Reset Fault History",
                       "Commands>Edit Service Info...", "Commands>Reset Peak Loads"};
    EXPECT_EQ(MenuOf(item), menu);
    ASSERT_TRUE(Save(drive, "Galt service.tdb"));

    ASSERT_TRUE(Choose(item, "Edit Service Info..."));
    QMdiSubWindow* window = nullptr;
    for (QMdiSubWindow* open : m_app->GetMainFrame()->MdiArea()->subWindowList())
        if (open->windowTitle().toStdString() == drive->GetName()->GetValue() + " - Edit Service Info")
            window = open;
    ASSERT_NE(window, nullptr);
    auto* view = window->findChild<TzPropertiesView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    ASSERT_EQ(view->GetServicesGrid()->GetRows().size(), 1u);
    auto* apply = dynamic_cast<TzCommandRow*>(view->GetServicesGrid()->GetRows().front());
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->GetText(), "Apply Changes");

    m_objects.ClearLog();
    m_messages.Clear();
    m_messages.Answer(static_cast<int>(platform::MsgAnswer::kOk));
    apply->OnClickedButton(1);
    EXPECT_EQ(m_messages.Texts(), Strings{"Are you sure you want to overwrite the service information?"});
    Strings services;
    for (const std::string& line : m_objects.Log({kRoot}))
        if (line.rfind("service ", 0) == 0)
            services.push_back(line);
    // Boot mode, the erase of block 1, eleven block requests and the check word, restart.
    Strings expected{"service 16/1/131", "service 16/1/132"};
    expected.insert(expected.end(), 12, "service 16/1/133");
    expected.push_back("service 16/1/130");
    EXPECT_EQ(services, expected);
    EXPECT_EQ(waits, (std::vector<int>{500, 500, 500}));

    // The copy saved before the rewrite (the drive restarts after it) comes back from its file.
    TzLumeq* stored = Reopen();
    ASSERT_NE(stored, nullptr);
    QTreeWidgetItem* storedItem = ItemOf(stored->GetServiceInfo());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_EQ(MenuOf(storedItem), Greyed(menu));
}

// The connected Galt drive as the shell meets it: its node's menu and its windows.
struct GaltShell : TavrinGaltPins {};

// "Upgrade Firmware..." of the drive node's menu: greyed on the drive's copy in the off-line
// database; enabled on the connected drive, where it opens the application's firmware upgrade
// over the on-line drives.
TEST_F(GaltShell, TheDriveNodesUpgradeFirmwareOpensTheFirmwareUpgradeOnLine)
{
    auto* drive = dynamic_cast<TzLumeq*>(StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* item = ItemOf(drive);
    ASSERT_NE(item, nullptr);
    m_saveAs = m_install.File("Galt copy.tdb");
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(item)->OnCmdMsg(TzLumeqNodeMgr::kCopyToOffLineAndSave, nullptr));
    TzKestFolder* offLine = m_app->GetOffLineRoot();
    ASSERT_TRUE(offLine && offLine->GetChildren().size() == 1u);
    QTreeWidgetItem* copyItem = ItemOf(offLine->GetChildren().front());
    ASSERT_NE(copyItem, nullptr);
    const Strings offLineMenu = MenuOf(copyItem);
    EXPECT_NE(std::find(offLineMenu.begin(), offLineMenu.end(), "(Upgrade Firmware...)"), offLineMenu.end())
        << ::testing::PrintToString(offLineMenu);
    const Strings onLineMenu = MenuOf(item);
    EXPECT_NE(std::find(onLineMenu.begin(), onLineMenu.end(), "Upgrade Firmware..."), onLineMenu.end())
        << ::testing::PrintToString(onLineMenu);

    Strings listed;
    m_dialog = [&](QDialog& dialog) {
        if (auto* upgrade = dynamic_cast<TzFWUpgrade*>(&dialog))
            for (int i = 0; i < upgrade->DriveList()->count(); ++i)
                listed.push_back(upgrade->DriveList()->item(i)->text().toStdString());
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    };
    m_messages.Clear();
    ASSERT_TRUE(Choose(item, "Upgrade Firmware..."));
    m_dialog = {};
    EXPECT_EQ(listed, Strings{item->text(0).toStdString()});
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

// Every node of the drive's tree opened as a double-click opens it; each window's "Close"
// closes that window only, and the program runs on.
TEST_F(GaltShell, EveryWindowsCloseButtonClosesThatWindowOnly)
{
    auto* drive = StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType);
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* item = ItemOf(drive);
    ASSERT_NE(item, nullptr);
    OpenEveryNode(*m_app->GetWorkspaceView(), item, *m_line);
    ExpectPropertiesAndScopeWindowsAmong(CloseEachWindowByItsButton(*m_app->GetMainFrame(), m_messages));
}

// A choice or an on/off setting picked in the Galt drive's page from the keys or with the
// mouse, while its polls keep a slow DF1 line busy, is what the drive gets: one write.
TEST_F(TavrinGaltPins, WhatIsPickedDuringThePollsOfASlowLineIsWhatTheDriveGets)
{
    auto* drive = dynamic_cast<TzLumeq*>(
        StartAndScan(SimFraming::Df1, m_drive.Responder(), 1, TzOnLine::kGaltScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    // The replies of a line this slow may come late on a busy machine.
    DF1Master::Timeouts slow;
    slow.messageTotal = 4000;
    slow.messageResponse = 1000;
    slow.checkResponse = 1000;
    DF1Master::Instance()->SetTimeouts(slow);
    TzPropertiesGrid* grid = OpenPageInFront(*TzWorkspaceView::NodeMgrOf(ItemOf(drive)));
    ASSERT_NE(grid, nullptr);
    const auto written = [](const std::string& where) {
        return [where](int entry) { return "write " + where + " = " + std::to_string(entry); };
    };
    m_line->SetLineRate(9600);
    ExpectPicksReachTheDrive(*grid, {{"Digital I/O Type", 2, written("16/1/136")}, {"Motor Limits Enable", 2, written("9/1/190")}}, 20,
                             [this] {
                                 std::set<int> classes;
                                 for (int id = 0; id < 256; ++id)
                                     classes.insert(id);
                                 Strings writes;
                                 for (std::string& line : m_objects.Log(classes))
                                     if (line.rfind("write ", 0) == 0)
                                         writes.push_back(std::move(line));
                                 return writes;
                             },
                             m_messages);
    m_line->SetLineRate(0);
}

// The same on the Fenn drive's page over a slow line of the Kest protocol.
TEST_F(TavrinFennLine, WhatIsPickedDuringThePollsOfASlowLineIsWhatTheDriveGets)
{
    auto* drive = dynamic_cast<TzDrive*>(StartAndScan(SimFraming::Kest, m_drive.Responder(), 1,
                                                      TzOnLine::kFennScanType));
    ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
    TzPropertiesGrid* grid = OpenPageInFront(*TzWorkspaceView::NodeMgrOf(ItemOf(drive)));
    ASSERT_NE(grid, nullptr);
    const auto written = [](const std::string& request) {
        return [request](int entry) { return request + "0" + std::to_string(entry); };
    };
    m_line->SetLineRate(9600);
    ExpectPicksReachTheDrive(*grid, {{"Motor Forward Dir", 2, written("0AB3")}, {"Posn Compare 1 Type", 4, written("15E300")}},
                             20,
                             [this] {
                                 Strings writes;
                                 for (std::string& request : m_drive.Requests())
                                     if (request.size() > 3 && (request[3] == '1' || request[3] == '3'))
                                         writes.push_back(std::move(request));
                                 return writes;
                             },
                             m_messages);
    m_line->SetLineRate(0);
}

}  // namespace
}  // namespace tavrin_legacy_io_end_to_end_test
