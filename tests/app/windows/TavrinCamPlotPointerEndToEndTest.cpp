// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen: the cam editor of an off-line Galt drive's cam, its plots worked with the pointer
// through the X server. A point marker pressed, moved and let go in the position plot and in
// the velocity plot moves the point (the table shows it) and leaves the pointer free for
// any other client; a right-click in the position plot opens the point menu, whose entries
// the main window's command update leaves as the plot says, and the entry clicked changes
// the cam.

#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamPositionView.h"
#include "app/programs/TzCamTableView.h"
#include "app/programs/TzCamVelocityView.h"
#include "app/programs/TzCamView.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzLumeq.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"

#include <QApplication>
#include <QChart>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_cam_plot_pointer_end_to_end_test {
namespace {

using namespace tztest;

enum class Manager { kNone, kOpenbox };

// Every request the program made of the X server so far has been carried out.
void ServerHasTheProgramsRequests()
{
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

class App : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

class TavrinCamPlotPointer : public TavrinProgram, public ::testing::WithParamInterface<Manager> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        TzFileDialog::SetChooser({});
        TavrinProgram::TearDown();
        m_manager.Stop();
    }

    // A new workspace with an off-line Galt drive whose cam is imported from the CSV rows,
    // its editor opened by "Properties..." and filling the workbook, on screen.
    TzCamView* OpenEditor(const std::string& rows)
    {
        m_app = std::make_unique<App>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        m_app->OnFileNew();
        TzMainFrame* frame = m_app->GetMainFrame();
        frame->UpdateCommandStates();
        QAction* insert = frame->CommandAction(TzOffLineDBNodeMgr::kInsertGalt);
        if (!insert || !insert->isEnabled())
            return nullptr;
        insert->trigger();
        TzTreeItem* driveItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", TzLumeq::kClassId);
        QTreeWidgetItem* camItem = Child(Child(driveItem, "Motion"), "Cam");
        if (!camItem)
            return nullptr;
        const std::string csv = m_install.File("lift.csv");
        std::ofstream(csv) << rows;
        TzFileDialog::SetChooser([csv](const TzFileDialog::Request&) { return csv; });
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        if (!ChooseInContextMenu(tree, camItem, [](const QAction& a) { return a.text().remove('&') == "Import CSV file..."; }))
            return nullptr;
        QTreeWidgetItem* tableItem = Child(camItem, "Table.cam");
        m_node = tableItem ? dynamic_cast<TzCamFileNodeMgr*>(TzWorkspaceView::NodeMgrOf(tableItem)) : nullptr;
        if (!m_node ||
            !ChooseInContextMenu(tree, tableItem, [](const QAction& a) { return a.text().remove('&') == "Properties..."; }) ||
            !m_node->GetView() || !m_node->GetFrame())
            return nullptr;
        frame->showMaximized();
        m_node->GetFrame()->showMaximized();
        const bool shown = RunEventsUntil(
            [&] {
                QWidget* plot = m_node->GetView()->VelocityPlot();
                return plot->isVisible() && plot->height() >= 100 && plot->window()->windowHandle() &&
                       plot->window()->windowHandle()->isExposed();
            },
            10000);
        ServerHasTheProgramsRequests();
        RunEventsUntil([] { return false; }, 200);
        return shown ? m_node->GetView() : nullptr;
    }
    TzCamFile& Cam() { return *m_node->GetCamFile(); }
    std::vector<double> Inputs() { return Cam().GetPosData()[TzCamProfile::PointInputs]; }
    std::vector<double> Positions() { return Cam().GetPosData()[TzCamProfile::PointValues]; }

    // The point of the screen that shows the chart value in the plot.
    static QPoint OnScreen(TzCamPlotView& plot, QPointF value)
    {
        return plot.viewport()->mapToGlobal(plot.mapFromScene(plot.chart()->mapToPosition(value, plot.Points())));
    }

    // The first button pressed at `from`, the pointer moved to `to` in steps and let go
    // there, each step through the server; true once the program had the release.
    bool Drag(QPoint from, QPoint to)
    {
        if (!m_pointer.Press(from.x(), from.y()) ||
            !RunEventsUntil([] { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; }, 10000))
            return false;
        constexpr int kSteps = 5;
        for (int step = 1; step <= kSteps; ++step) {
            const QPoint at = from + (to - from) * step / kSteps;
            m_pointer.Move(at.x(), at.y());
            RunEventsUntil([&] { return QCursor::pos() == at; }, 5000);
        }
        m_pointer.Release();
        const bool released =
            RunEventsUntil([] { return (QGuiApplication::mouseButtons() & Qt::LeftButton) == 0; }, 10000);
        ServerHasTheProgramsRequests();
        return released;
    }

    // A right-click at the point of the plot, and in the menu that opens (once the main
    // window's command update has gone over it) the entry of that text clicked: the
    // entries' texts with their states as the menu showed them; empty when no menu opened.
    std::map<std::string, bool> ChooseInPlotMenu(TzCamPlotView& plot, QPointF value, const std::string& entry)
    {
        std::map<std::string, bool> states;
        bool clicked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->windowHandle() || !menu->windowHandle()->isExposed() || clicked)
                return;
            poll.stop();
            m_app->GetMainFrame()->UpdateCommandStates();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                states[action->text().toStdString()] = action->isEnabled();
                if (action->text().toStdString() == entry)
                    chosen = action;
            }
            clicked = true;
            // A greyed entry takes no click: the menu is closed as a user leaves it.
            if (!chosen || !chosen->isEnabled()) {
                menu->close();
                return;
            }
            const QPoint at = menu->mapToGlobal(menu->actionGeometry(chosen).center());
            m_pointer.Click(at.x(), at.y());
        });
        poll.start(20);
        const QPoint at = OnScreen(plot, value);
        m_pointer.Click(at.x(), at.y(), 3);
        EXPECT_TRUE(RunEventsUntil([&] { return clicked && !QApplication::activePopupWidget(); }, 20000)) << entry;
        ServerHasTheProgramsRequests();
        return states;
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
    TzCamFileNodeMgr* m_node = nullptr;
    // The opening's choice of a database is cancelled: the test starts a new one.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinCamPlotPointer, APointDraggedInEitherPlotMovesInTheTableAndThePointerIsFreeAfterwards)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzCamView* view = OpenEditor("0,0\n100,10\n200,20\n300,0\n");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_pointer.PointerFree());

    // Position: point 2 from (200, 20) to about (250, 60).
    TzCamPlotView& position = *view->PositionPlot();
    ASSERT_TRUE(Drag(OnScreen(position, {200, 20}), OnScreen(position, {250, 60})));
    EXPECT_TRUE(m_pointer.PointerFree()) << "the position plot keeps the pointer";
    EXPECT_NEAR(Cam().GetInput(2), 250, 4);
    EXPECT_NEAR(Cam().GetPosition(2), 60, 4);
    EXPECT_EQ(view->Table()->item(2, 0)->text().toDouble(), Cam().GetInput(2));
    EXPECT_EQ(view->Table()->item(2, 1)->text().toDouble(), Cam().GetPosition(2));
    EXPECT_TRUE(Cam().IsModified());

    // Velocity: point 1's velocity 1.5 higher.
    TzCamPlotView& velocity = *view->VelocityPlot();
    const double was = Cam().GetVelocity(1);
    const double wanted = was + 1.5;
    ASSERT_TRUE(Drag(OnScreen(velocity, {Cam().GetInput(1), was}), OnScreen(velocity, {Cam().GetInput(1), wanted})));
    EXPECT_TRUE(m_pointer.PointerFree()) << "the velocity plot keeps the pointer";
    EXPECT_NEAR(Cam().GetVelocity(1), wanted, 0.25);
    EXPECT_NEAR(view->Table()->item(1, 2)->text().toDouble(), Cam().GetVelocity(1), 1e-3);

    // The program still takes clicks elsewhere: a click on the table's cell selects it.
    QTableWidget& table = *view->Table();
    const QPoint cell = table.viewport()->mapToGlobal(table.visualItemRect(table.item(3, 1)).center());
    ASSERT_TRUE(m_pointer.Click(cell.x(), cell.y()));
    EXPECT_TRUE(RunEventsUntil([&] { return table.currentRow() == 3; }, 10000));
    EXPECT_TRUE(m_pointer.PointerFree());
}

TEST_P(TavrinCamPlotPointer, ThePointMenuFromARightClickIsEnabledAsThePlotSaysAndItsEntriesChangeTheCam)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzCamView* view = OpenEditor("0,0\n100,10\n200,20\n300,0\n");
    ASSERT_NE(view, nullptr);
    TzCamPlotView& plot = *view->PositionPlot();
    using States = std::map<std::string, bool>;
    const auto menu = [](bool deletes) {
        return States{{"Add Point", true}, {"Delete Point", deletes}, {"Dwell Segment", true},
                      {"Constant Velocity Segment", true}};
    };
    struct Case {
        QPointF at;
        const char* entry;
        bool onPoint;  // an inner point's marker under the click
        std::vector<double> inputs, positions;
    } const cases[] = {
        {{150, 50}, "Add Point", false, {0, 100, 150, 200, 300}, {0, 10, 50, 20, 0}},
        {{100, 10}, "Delete Point", true, {0, 150, 200, 300}, {0, 50, 20, 0}},
        {{250, 0}, "Dwell Segment", false, {0, 150, 200, 300}, {0, 50, 20, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseInPlotMenu(plot, c.at, c.entry), menu(c.onPoint)) << c.entry;
        std::vector<double> inputs = Inputs(), positions = Positions();
        // A click lands on a pixel: the values it gives are the nearest whole ones there.
        for (std::size_t k = 0; k < inputs.size() && k < c.inputs.size(); ++k) {
            if (std::abs(inputs[k] - c.inputs[k]) <= 3)
                inputs[k] = c.inputs[k];
            if (std::abs(positions[k] - c.positions[k]) <= 3)
                positions[k] = c.positions[k];
        }
        EXPECT_EQ(inputs, c.inputs) << c.entry;
        EXPECT_EQ(positions, c.positions) << c.entry;
        EXPECT_EQ(view->Table()->rowCount(), static_cast<int>(c.inputs.size())) << c.entry;
        EXPECT_TRUE(m_pointer.PointerFree()) << c.entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinCamPlotPointer, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) {
                             return std::string(info.param == Manager::kNone ? "NoWindowManager" : "Openbox");
                         });

} // namespace
} // namespace tavrin_cam_plot_pointer_end_to_end_test
