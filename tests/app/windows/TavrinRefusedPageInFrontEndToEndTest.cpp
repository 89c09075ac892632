// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated VexaA, VexaND or Travex drive on the line: with the drive's "Motor" page
// open, the user opens "Velocity Control" by a double-click on its tree item through the X
// server, and the drive refuses the first command the opening sends, or refuses one read of
// the opened page on every try, so that the page asks in a real box whether to read it again
// and the person answers by a click through the server while the page is still opening. The
// page the user opened is the one in front, whatever the drive answered.

#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/model/TzStringTable.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>
#include <QWindow>

#include <atomic>
#include <memory>
#include <tuple>
#include <string>

namespace tavrin_refused_page_in_front_end_to_end_test {
namespace {

using namespace tztest;

enum class Manager { kNone, kOpenbox };

// What the drive refuses once the user has asked for the page: the first command it hears,
// once; or every try of the command whose frames hold `command` until the page's question
// about it is on screen.
struct Refusal {
    const char* name;
    const char* command;  // null: the first command, once
};
const Refusal kRefusals[] = {
    {"FirstCommandOnce", nullptr},
    // A read of the opened page alone: the Motor page's poll reads none of it, so the one box
    // is the opened page's.
    {"JogVelocityReadOnEveryTry", "#SET205:"},
};

struct Family {
    const char* name;
    void (*values)(SimAsciiDrive&);
};
const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}},
    {"VexaND", [](SimAsciiDrive& drive) { SetVexaNetworkValues(drive, "515", "2.05"); }},
    {"Travex", [](SimAsciiDrive& drive) { SetLinearDriveValues(drive, "306", "1.20"); }},
};

QMdiSubWindow* FrameOf(QWidget* widget)
{
    while (widget && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<QMdiSubWindow*>(widget);
}

class TavrinRefusedPageInFront : public TavrinProgram,
                                 public ::testing::WithParamInterface<std::tuple<Family, Refusal, Manager>> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        std::get<0>(GetParam()).values(m_drive);
        PutJoggingDrive(m_drive);
        // Once armed, the drive refuses what the case names as an invalid command.
        const char* command = std::get<1>(GetParam()).command;
        m_sim.SetResponder([this, command](const std::string& frame) {
            if (!command && m_refuse.exchange(false))
                return std::string(1, '\x1f');
            if (command && m_refuse && frame.find(command) != std::string::npos)
                return std::string(1, '\x1f');
            return m_drive.Respond(frame);
        });
        if (std::get<2>(GetParam()) == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        TavrinProgram::TearDown();
        m_manager.Stop();
    }

    // A double-click through the server on the item of the tree, shown first.
    bool DoubleClick(TzWorkspaceView& tree, QTreeWidgetItem& item)
    {
        tree.scrollToItem(&item);
        QApplication::processEvents();
        const QPoint at = tree.viewport()->mapToGlobal(tree.visualItemRect(&item).center());
        return m_pointer.Click(at.x(), at.y()) && m_pointer.Click(at.x(), at.y());
    }

    std::atomic<bool> m_refuse{false};
    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinRefusedPageInFront, APageWhoseOpeningTheDriveRefusesComesToTheFront)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    QTreeWidgetItem* root = m_app->GetOnLineNodeMgr()->GetNode();
    QTreeWidgetItem* motor = DescendantNamed(root, "Motor");
    QTreeWidgetItem* velocity = DescendantNamed(root, "Velocity Control");
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(velocity, nullptr);
    QMdiArea* area = TzAppServices::Instance()->GetMdiArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return tree.window()->windowHandle() && tree.window()->windowHandle()->isExposed(); },
                               10000));

    ASSERT_TRUE(DoubleClick(tree, *motor));
    ASSERT_TRUE(RunEventsUntil([&] { return area->activeSubWindow() != nullptr; }, 20000));
    QMdiSubWindow* motorFrame = area->activeSubWindow();

    // The page's question about the refused read is a real box, answered by the person's
    // click on Yes; the drive answers again once the box is on screen.
    const bool asks = std::get<1>(GetParam()).command != nullptr;
    std::shared_ptr<ClickedBoxes> boxes;
    if (asks)
        boxes = ClickedBoxes::Install(TzStringTable::Load(45618), platform::MsgAnswer::kYes, [this] { m_refuse = false; });
    m_refuse = true;
    ASSERT_TRUE(DoubleClick(tree, *velocity));
    auto* node = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(velocity));
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return node->GetJogView() && !m_refuse; }, 20000))
        << "the window did not open, or the drive heard nothing";
    if (asks) {
        ASSERT_TRUE(RunEventsUntil([&] { return !boxes->shown.empty() && boxes->shown.back().answer != 0; }, 60000));
        boxes->Remove();
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_TRUE(boxes->shown.back().answeredByClick) << boxes->shown.back().text;
    }
    // What the refusal brings up has come and gone, and the window system has given the main
    // window back: the program is idle again.
    ASSERT_TRUE(RunEventsUntil([&] { return tree.window()->isActiveWindow(); }, 20000));
    IdleRounds rounds;
    EXPECT_TRUE(rounds.RunFor(2));
    QMdiSubWindow* frame = FrameOf(node->GetJogView());
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame, motorFrame);
    EXPECT_EQ(area->activeSubWindow(), frame);
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), frame);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinRefusedPageInFront,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::ValuesIn(kRefusals),
                                            ::testing::Values(Manager::kNone, Manager::kOpenbox)),
                         [](const ::testing::TestParamInfo<std::tuple<Family, Refusal, Manager>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    (std::get<2>(info.param) == Manager::kNone ? "_NoWindowManager" : "_Openbox");
                         });

} // namespace
} // namespace tavrin_refused_page_in_front_end_to_end_test
