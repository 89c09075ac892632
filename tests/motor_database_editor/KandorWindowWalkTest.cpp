// Kandor on an X11 display, without a window manager and again with openbox managing the
// screen: a person opens each kind of window Kandor opens and tries its controls through the
// X server (tests/app/windows/WindowWalk.h): a press, a move with the button held, the
// release, a right-click and Escape on a few controls of each. The windows: the main window,
// the editor of a rotary, a linear and an induction motor ("Properties..." of the Edit menu
// with the motor chosen in the list), the flux saturation and thermal windows of the rotary
// motor's editor (its buttons), the blob and Tef windows ("Gen Blob/Tef" of the main window)
// and the About window (the Help menu). Every box Kandor asks answers no (or Cancel). Each window
// opened is in front; after each step the pointer is free, the entries of every menu that
// showed kept the state their menu gave them, the motor database holds nothing the step did
// not ask to store and the window answers. CI walks three controls of each window;
// TAVRIN_WINDOW_WALK=whole (tools/run-window-walk.sh) walks every control.

#include "motor_database_editor/app/UpdateForm.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/app/windows/WindowManager.h"
#include "tests/app/windows/WindowWalk.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kandortest::kandor_window_walk_test {
namespace {

using namespace tztest;

// Kandor's settings in a folder of the run's own, set before the application is made.
const ScopedConfigHome s_config;

class KandorWindowWalk : public EveryEditorTest, public ::testing::WithParamInterface<Manager> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_openbox.Start(error)) << error;
        }
        // A rotary, a linear and an induction motor in Kandor started in blob and induction
        // mode, so that every window shows each of its frames and buttons.
        AddMotor(1, "R1", 0);
        AddMotor(2, "L2", 1);
        AddMotor(3, "I3", 2);
        // Rotary motors of the two encoders whose files Kandor writes: a blob, a Tef file.
        AddMotor(4, "B4", 0);
        AddMotor(5, "T5", 0);
        for (const auto& [id, encoder] : {std::pair{4, 3}, std::pair{5, 4}})
            m_db.Prepare("UPDATE Motor SET EncoderID = ? WHERE MotorID = ?").Bind(1, encoder).Bind(2, id).Execute();
        window.files = {Path()};
        ASSERT_TRUE(window.Load(QStringLiteral("/Blob /Induction")));
        window.FillList();
        // A person who tries every control answers every question no: nothing is deleted,
        // overwritten or left unsaved by a yes the walk gave.
        kandor::MessageBox::SetHandler([this](const QString& text, kandor::MessageBox::Buttons buttons) {
            messages.texts << text;
            switch (buttons) {
            case kandor::MessageBox::Buttons::Ok:
                return kandor::MessageBox::Answer::Ok;
            case kandor::MessageBox::Buttons::YesNo:
                return kandor::MessageBox::Answer::No;
            case kandor::MessageBox::Buttons::OkCancel:
            case kandor::MessageBox::Buttons::RetryCancel:
                break;
            }
            return kandor::MessageBox::Answer::Cancel;
        });
        window.resize(1000, 700);

        WindowWalk::Program program;
        program.frame = &window;
        // Kandor greys nothing on a round of its own: its menus keep what they came up with.
        program.updateCommands = [] {};
        // The main window among them: the walk of the main window opens it.
        program.windows = [] {
            std::vector<QWidget*> windows;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !qobject_cast<QMenu*>(top) &&
                    !(top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip))
                    windows.push_back(top);
            return windows;
        };
        program.clearFrames = [this] { m_stored = DataVersion(); };
        program.unasked = [this](QWidget* control, QWidget*) { return Unasked(control); };
        program.boxes = [this] { return static_cast<int>(messages.texts.size()); };
        program.passing = [](QWidget& shown) { return qobject_cast<kandor::UpdateForm*>(&shown) != nullptr; };
        m_walk = std::make_unique<WindowWalk>(program, m_pointer);
    }
    void TearDown() override
    {
        m_walk.reset();
        for (kandor::MotorEditor* editor : window.Editors.values())
            editor->close();
        window.close();
        Settle();
        m_openbox.Stop();
    }

    void ShowTheMainWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    // What the motor database stored during the step that the step did not ask for: a
    // button that closes an editor stores what it holds. The control is gone when the step
    // closed its window (Escape on a dialog), which stores nothing of its own.
    std::vector<std::string> Unasked(QWidget* control)
    {
        if (DataVersion() == m_stored)
            return {};
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (button && button->objectName() == QLatin1String("btnOK"))
            return {};
        return {"a write to the motor database"};
    }

    // The motor of that model chosen in the list, as a click on its row chooses it.
    void Choose(const QString& model)
    {
        for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
            if (window.lvwDB->topLevelItem(i)->text(kandor::MainWin::ColModel) == model)
                window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(i));
    }

    // A click on the button of the window, where it shows.
    static Opening ByButton(std::function<QWidget*()> window, const char* name)
    {
        Opening opening;
        opening.at = [window, name] {
            QWidget* shown = window();
            auto* button = shown ? shown->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
            if (!button || !button->isVisible())
                return QPoint(-1, -1);
            shown->raise();
            shown->activateWindow();
            return button->mapToGlobal(button->rect().center());
        };
        return opening;
    }
    Opening ByMenu(const std::string& title, const std::string& entry)
    {
        Opening opening;
        opening.at = MenuBarTitle(window.menuBar(), title);
        opening.entries = {entry};
        return opening;
    }

    PointerClick m_pointer;
    OpenboxOnTheScreen m_openbox;
    std::unique_ptr<WindowWalk> m_walk;
    int m_stored = 0;
};

TEST_P(KandorWindowWalk, EveryWindowTakesTheMouseAndGivesItBack)
{
    // The main window, shown as the program shows it at its start.
    Opening start;
    start.call = [this] { window.show(); };
    EXPECT_TRUE(m_walk->Walk("Main window", start, ControlsEach()));
    ShowTheMainWindow();

    // The editor of each kind of motor.
    for (const char* model : {"R1", "L2", "I3"}) {
        Choose(QString::fromLatin1(model));
        EXPECT_TRUE(m_walk->Walk(std::string("Editor of ") + model, ByMenu("Edit", "Properties..."), ControlsEach()));
        Settle();
    }

    // The rotary motor's windows of its flux saturation and thermal properties.
    const QPointer<QWidget> rotary = OpenEditor(window, QStringLiteral("R1"));
    Settle();
    ASSERT_TRUE(rotary) << "the editor of R1 did not open";
    const auto editor = [rotary]() -> QWidget* { return rotary.data(); };
    // The thermal properties are of a motor protected by the drive's software.
    if (auto* protection = rotary->findChild<QAbstractButton*>(QStringLiteral("chkSoftwareProtection"));
        protection && !protection->isChecked())
        protection->click();
    for (const char* button : {"btnFlux", "btnThermal"})
        EXPECT_TRUE(m_walk->Walk(std::string("Editor of R1 > ") + button, ByButton(editor, button), ControlsEach()));
    if (rotary)
        rotary->close();
    Settle();

    // The blob and Tef windows ("Gen Blob/Tef" on a motor of either encoder), and the About
    // window.
    for (const char* model : {"B4", "T5"}) {
        Choose(QString::fromLatin1(model));
        const auto said = messages.texts.size();
        EXPECT_TRUE(m_walk->Walk(std::string("Gen Blob/Tef of ") + model,
                                 ByButton([this] { return &window; }, "btnGenBlob"), ControlsEach()));
        EXPECT_EQ(messages.texts.mid(said), QStringList()) << "a box in place of the window";
    }
    EXPECT_TRUE(m_walk->Walk("About", ByMenu("Help", "About"), ControlsEach()));
    RecordProperty("controls", m_walk->ControlsWalked());
    RecordProperty("menus", m_walk->MenusChecked());
}

INSTANTIATE_TEST_SUITE_P(Managers, KandorWindowWalk, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) { return NameOf(info.param); });

} // namespace
} // namespace kandortest::kandor_window_walk_test
