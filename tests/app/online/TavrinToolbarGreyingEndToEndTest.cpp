// The main window's "Disable All" (32850) and "Enabled" (42500) buttons while a node of a
// connected drive is the command target, through the whole program: a node that greys
// them shows them greyed and unchecked, whatever the application's rule says; the next node
// that does not grey them gives them back to their usual owners. "Enabled" is the drive's
// command and also follows a node's window; "Disable All" is the application's, and in a
// node's window its rule decides. With the drive enabled on the line, "Enabled" (the toolbar
// button and the Commands menu's "&Enabled", one action) is drawn checked where the node leaves
// it enabled, and unchecked once the drive is disabled.

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/views/TzEditFrame.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tavrin_toolbar_greying_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kDisableAll = 32850;
constexpr unsigned kEnabled = 42500;

// A family on the line: how the simulated drive answers, the command-line words of the
// edition that takes it, the nodes below the drive ("Motor", "ECAT Objects/PDOMapping"; ""
// is the drive's own node) that grey "Disable All" and "Enabled" while they are the command
// target, and nodes that leave "Disable All" to the application.
struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> answers;
    std::vector<std::string> edition;
    std::set<std::string> greying;
    std::set<std::string> leaving;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

class ToolbarGreying : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        GetParam().answers(m_drive);
    }

    TzMainFrame& Frame() const { return *m_app->GetMainFrame(); }

    // The button's state after the main window's update.
    bool Enabled(unsigned command)
    {
        Frame().UpdateCommandStates();
        QAction* action = Frame().CommandAction(command);
        EXPECT_NE(action, nullptr) << command;
        return action && action->isEnabled();
    }
    bool Checked(unsigned command) const
    {
        QAction* action = Frame().CommandAction(command);
        return action && action->isChecked();
    }
    // The button's state by the application's rule alone, no node in front of it.
    bool EnabledByTheApplication(unsigned command)
    {
        TzCmdUI rule;
        rule.enabled = Frame().CommandAction(command)->isEnabled();
        return m_app->OnUpdateCommand(command, rule) && rule.enabled;
    }

    // Every node of the drive's tree, in the tree's order, with its path of captions below
    // the drive.
    static void Collect(QTreeWidgetItem* item, const std::string& path,
                        std::vector<std::pair<std::string, QTreeWidgetItem*>>& nodes)
    {
        nodes.emplace_back(path, item);
        for (int i = 0; i < item->childCount(); ++i) {
            const std::string caption = item->child(i)->text(0).toStdString();
            Collect(item->child(i), path.empty() ? caption : path + "/" + caption, nodes);
        }
    }

    // The program started with the family's edition and its drive on the line: the drive's
    // own item in the tree, or null after a failure.
    QTreeWidgetItem* StartWithTheDrive()
    {
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), GetParam().edition.begin(), GetParam().edition.end());
        TzObject* drive = StartWithOneDrive(arguments);
        TzTreeItem* online = drive ? m_app->GetOnLineNodeMgr()->GetNode() : nullptr;
        for (int i = 0; online && i < online->childCount(); ++i)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(online->child(i)); node && node->GetObject() == drive)
                return online->child(i);
        return nullptr;
    }
    // The start-up choice and every other dialog cancelled, every question answered No.
    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
};

TEST_P(ToolbarGreying, EachNodeThatGreysTheDriveButtonsGreysThemOnTheToolbarAndTheNextNodeGivesThemBack)
{
    const Family& family = GetParam();
    QTreeWidgetItem* driveItem = StartWithTheDrive();
    ASSERT_NE(driveItem, nullptr);
    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    std::vector<std::pair<std::string, QTreeWidgetItem*>> nodes;
    Collect(driveItem, "", nodes);
    std::set<std::string> paths;
    for (const auto& node : nodes)
        paths.insert(node.first);
    for (const std::set<std::string>* listed : {&family.greying, &family.leaving})
        for (const std::string& path : *listed)
            EXPECT_TRUE(paths.count(path)) << "no node " << path;

    // The tree is the command target: no window is open.
    ASSERT_EQ(Frame().MdiArea()->currentSubWindow(), nullptr);
    const bool byTheApplication = EnabledByTheApplication(kDisableAll);
    bool givenBack = false;  // a node gave "Disable All" back after one greyed it
    bool greyedBefore = false;
    for (const auto& [path, item] : nodes) {
        SCOPED_TRACE(path);
        tree.setCurrentItem(item);
        const bool disableAll = Enabled(kDisableAll);
        if (!byTheApplication) {
            // Greyed by the application's rule wherever the tree is.
            EXPECT_FALSE(disableAll);
            continue;
        }
        if (!disableAll) {
            EXPECT_FALSE(Checked(kDisableAll));
        }
        givenBack = givenBack || (disableAll && greyedBefore);
        greyedBefore = !disableAll;
        if (family.greying.count(path)) {
            EXPECT_FALSE(disableAll) << "Disable All";
            EXPECT_FALSE(Enabled(kEnabled)) << "Enabled";
            EXPECT_FALSE(Checked(kEnabled)) << "Enabled";
        }
        if (family.leaving.count(path)) {
            EXPECT_TRUE(disableAll) << "Disable All";
        }
    }
    EXPECT_TRUE(!byTheApplication || givenBack || family.greying.empty()) << "no node gave Disable All back";

    // A node's window active: "Enabled" follows the window's node, "Disable All" the
    // application's rule.
    int windows = 0;
    for (const auto& [path, item] : nodes) {
        if (!family.greying.count(path))
            continue;
        SCOPED_TRACE(path + " (window)");
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        ASSERT_NE(node, nullptr);
        tree.setCurrentItem(item);
        node->DoDefaultAction();
        auto* window = dynamic_cast<CSizableChildFrame*>(Frame().MdiArea()->currentSubWindow());
        if (!window || window->GetController() != node)
            continue;  // a folder that opens no window of its own
        ++windows;
        Frame().MdiArea()->setActiveSubWindow(window);
        window->setFocus();
        EXPECT_FALSE(Enabled(kEnabled)) << "Enabled";
        EXPECT_EQ(Enabled(kDisableAll), byTheApplication) << "Disable All";
        window->close();
    }
    EXPECT_TRUE(windows > 0 || family.greying.empty());
}

// The drive enabled and disabled on the line while its own node is the command target: the
// button and the menu item show its state, checked and drawn so, unless the node greys them;
// a node that greys them shows them greyed and unchecked while the drive is enabled.
TEST_P(ToolbarGreying, TheEnabledButtonIsDrawnCheckedWhileTheDriveIsEnabledWhereTheNodeLeavesIt)
{
    const Family& family = GetParam();
    QTreeWidgetItem* driveItem = StartWithTheDrive();
    ASSERT_NE(driveItem, nullptr);
    QAction* enabled = Frame().CommandAction(kEnabled);
    ASSERT_NE(enabled, nullptr);
    EXPECT_TRUE(enabled->isCheckable());
    QMenu* commands = nullptr;
    for (QAction* top : Frame().menuBar()->actions())
        if (top->menu() && top->text() == QStringLiteral("&Commands"))
            commands = top->menu();
    ASSERT_NE(commands, nullptr);
    ASSERT_GE(commands->actions().size(), 2);
    EXPECT_EQ(commands->actions()[0], enabled);
    EXPECT_EQ(enabled->text().toStdString(), "&Enabled");
    EXPECT_TRUE(commands->actions()[1]->isSeparator());
    auto* button = qobject_cast<QToolButton*>(Frame().ToolBar(TzMainFrame::kEnableToolBar)->widgetForAction(enabled));
    ASSERT_NE(button, nullptr);

    const bool rootGreys = family.greying.count("") > 0;
    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    tree.setCurrentItem(driveItem);
    m_drive.SetEnabled(false);
    EXPECT_EQ(Enabled(kEnabled), !rootGreys);
    EXPECT_FALSE(Checked(kEnabled));
    EXPECT_FALSE(button->isChecked());
    RunEventsFor(20);
    const QImage unchecked = button->grab().toImage();

    m_drive.SetEnabled(true);
    EXPECT_EQ(Enabled(kEnabled), !rootGreys);
    EXPECT_EQ(Checked(kEnabled), !rootGreys) << "the drive enabled";
    EXPECT_EQ(button->isChecked(), !rootGreys);
    RunEventsFor(20);
    if (!rootGreys) {
        EXPECT_NE(button->grab().toImage(), unchecked) << "drawn checked";
    }

    // A node that greys the buttons shows them greyed and unchecked while the drive is enabled.
    std::vector<std::pair<std::string, QTreeWidgetItem*>> nodes;
    Collect(driveItem, "", nodes);
    for (const auto& [path, item] : nodes) {
        if (!family.greying.count(path))
            continue;
        SCOPED_TRACE(path);
        tree.setCurrentItem(item);
        EXPECT_FALSE(Enabled(kEnabled));
        EXPECT_FALSE(Checked(kEnabled));
        EXPECT_FALSE(button->isChecked());
    }

    tree.setCurrentItem(driveItem);
    m_drive.SetEnabled(false);
    EXPECT_EQ(Enabled(kEnabled), !rootGreys);
    EXPECT_FALSE(Checked(kEnabled)) << "the drive disabled";
    RunEventsFor(20);
    EXPECT_EQ(button->grab().toImage(), unchecked) << "drawn unchecked";
}

// The VexaA drive enabled on the line, its node the command target: "Enabled" is drawn
// checked. Where no window or node answers for the command (nothing chosen in the tree, a
// program editor the current window) it is greyed and drawn unchecked, the drive still
// enabled; back on the drive's node it is checked again.
class EnabledWhereNothingAnswers : public TavrinProgram {
protected:
    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
};

TEST_F(EnabledWhereNothingAnswers, TheGreyedButtonAndMenuItemShowNoCheck)
{
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();
    TzTreeItem* online = m_app->GetOnLineNodeMgr()->GetNode();
    ASSERT_EQ(online->childCount(), 1);
    QTreeWidgetItem* driveItem = online->child(0);
    QAction* enabled = frame.CommandAction(kEnabled);
    ASSERT_NE(enabled, nullptr);
    auto* button = qobject_cast<QToolButton*>(frame.ToolBar(TzMainFrame::kEnableToolBar)->widgetForAction(enabled));
    ASSERT_NE(button, nullptr);
    QAction* menuItem = nullptr;
    for (QAction* top : frame.menuBar()->actions())
        if (top->menu() && top->text() == QStringLiteral("&Commands") && !top->menu()->actions().isEmpty())
            menuItem = top->menu()->actions().front();
    ASSERT_EQ(menuItem, enabled) << "the menu's \"&Enabled\" is the button's action";

    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    m_drive.SetEnabled(true);
    const auto expectOnTheDrive = [&](const char* when) {
        tree.setCurrentItem(driveItem);
        frame.UpdateCommandStates();
        EXPECT_TRUE(enabled->isEnabled()) << when;
        EXPECT_TRUE(enabled->isChecked()) << when;
        EXPECT_TRUE(button->isChecked()) << when;
    };
    expectOnTheDrive("first");

    // The button as a node that greys it draws it: greyed and unchecked.
    QTreeWidgetItem* panel = Child(driveItem, "Control Panel");
    QTreeWidgetItem* greying = panel ? Child(panel, "Velocity Control") : nullptr;
    ASSERT_NE(greying, nullptr);
    tree.setCurrentItem(greying);
    frame.UpdateCommandStates();
    ASSERT_FALSE(enabled->isEnabled());
    ASSERT_FALSE(enabled->isChecked());
    RunEventsFor(20);
    const QImage greyedUnchecked = button->grab().toImage();
    expectOnTheDrive("after the greying node");

    const auto expectGreyedUnchecked = [&](const char* where) {
        frame.UpdateCommandStates();
        EXPECT_FALSE(enabled->isEnabled()) << where;
        EXPECT_FALSE(enabled->isChecked()) << where;
        EXPECT_FALSE(button->isChecked()) << where;
        RunEventsFor(20);
        EXPECT_EQ(button->grab().toImage(), greyedUnchecked) << where << ": drawn greyed and unchecked";
    };
    tree.setCurrentItem(nullptr);
    expectGreyedUnchecked("nothing chosen in the tree");
    // The click that Qt toggles on a checkable item before the next update.
    enabled->setChecked(true);
    expectGreyedUnchecked("after a toggle");

    expectOnTheDrive("back on the drive");
    auto* editor = new TzEditFrame;
    frame.MdiArea()->addSubWindow(editor);
    editor->show();
    frame.MdiArea()->setActiveSubWindow(editor);
    frame.setFocus();
    expectGreyedUnchecked("a program editor");
    editor->close();
}

void AnswersAsVexaA(SimAsciiDrive&) {}

// The nodes of each family that grey both buttons, and some that leave "Disable All" alone:
// the Faults node of a network drive greys "Enabled" alone, the Monitor node greys nothing
// of VexaNV, VexaND and Ostrel drives, the scope node only of VexaND drives; the VexaNB
// root greys both, as the drive's Motor and tuning nodes do.
const Family kFamilies[] = {
    {"VexaA", &AnswersAsVexaA, {}, {"Control Panel/Velocity Control"},
     {"", "Monitor", "Motor", "Tuning", "Faults", "Oscilloscope", "Control Panel"}},
    {"VexaAB",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "1301");
         drive.AnswerEveryRead("0000");
     },
     {}, {"Control Panel/Velocity Control"}, {"", "Monitor", "Motor", "Tuning", "Faults", "Oscilloscope", "Control Panel"}},
    {"VexaAD", [](SimAsciiDrive& drive) { drive.SetValue("SET702", "510"); }, {}, {"Control Panel/Velocity Control"},
     {"", "Monitor", "Motor", "Tuning", "Faults", "Oscilloscope", "Control Panel"}},
    {"VexaT", [](SimAsciiDrive& drive) { drive.SetValue("SET702", "312"); }, {}, {"Control Panel/Velocity Control"},
     {"", "Monitor", "Motor", "Tuning", "Faults", "Oscilloscope", "Control Panel"}},
    {"VexaNB",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "1305");
         drive.SetValue("VER", "2.10");
         drive.AnswerEveryRead("0000");
     },
     {},
     {"", "Monitor", "Motor", "Encoders", "Tuning", "Resonant Suppression", "ServiceInfo", "Digital Inputs",
      "Control Panel", "Control Panel/Velocity Control"},
     {"Faults", "Oscilloscope"}},
    // A VexaN drive on the line greys "Disable All" by the application's rule.
    {"VexaN",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "305");
         drive.SetValue("VER", "2.05");
         drive.AnswerEveryRead("0");
     },
     {}, {}, {}},
    {"VexaND",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "515");
         drive.SetValue("VER", "0.90");
         drive.AnswerEveryRead("0000");
     },
     {"-HBR"},
     {"Motor", "Encoders", "Tuning", "Resonant Suppression", "ServiceInfo", "Digital Inputs", "Control Panel",
      "ECAT Objects", "ECAT Objects/PDOMapping", "ECAT OP Mode", "ECAT OP Mode/CSP", "Oscilloscope"},
     {"", "Monitor", "Faults"}},
    {"VexaNV", [](SimAsciiDrive& drive) { SetVexaNVValues(drive); }, {},
     {"Motor", "Encoders", "Tuning", "Resonant Suppression", "ServiceInfo", "Digital Inputs", "Control Panel",
      "ECAT Objects", "ECAT Objects/PDOMapping", "ECAT OP Mode"},
     {"", "Monitor", "Faults", "Oscilloscope"}},
    {"Ostrel", [](SimAsciiDrive& drive) { SetLinearDriveValues(drive, "600", "1.18"); }, {},
     {"", "Tuning", "Faults", "ServiceInfo"}, {"Monitor"}},
    {"Quen",
     [](SimAsciiDrive& drive) {
         SetLinearDriveValues(drive, "400", "1.18");
         drive.AnswerEveryRead("0");
     },
     {}, {"", "Monitor", "Tuning", "Resonant Suppression", "Faults", "ServiceInfo", "ECAT Objects/PDOMapping"}, {}},
    {"Travex",
     [](SimAsciiDrive& drive) {
         SetLinearDriveValues(drive, "306", "1.20");
         drive.AnswerEveryRead("0");
     },
     {}, {"", "Monitor", "Tuning", "Faults", "ServiceInfo"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Families, ToolbarGreying, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_toolbar_greying_end_to_end_test
