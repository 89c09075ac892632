/*
 * Drives controls bound to model attributes in both directions: what is done to the widget must
 * reach the stored value, and a change, a refusal or a disabling on the model side must come back
 * to the widget. The edit test binds one long attribute; the radio test binds three buttons, and
 * later a static label, to one index selection. Results are read through Stored as well as from
 * the widgets, so a control that only looks right does not pass.
 */
#include "GridFixture.h"

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/views/TzEdit.h"
#include "framework/views/TzEditController.h"
#include "framework/views/TzRadioButton.h"
#include "framework/views/TzRadioController.h"
#include "framework/views/TzStatic.h"

#include <QTest>

namespace tz_bound_controls_test {
namespace {

struct BoundFixture : tztest::GridFixture {};

TEST_F(BoundFixture, BoundEditWritesOnEnterAndOnFocusLossOnly)
{
    auto* speed = Long("Speed", 10, 5);
    QWidget window;
    auto* edit = new TzEdit(&window);
    edit->SetMvcData(speed, new TzEditController);
    window.show();
    EXPECT_EQ(edit->text(), "5");

    // The event is sent straight to the edit, so the result does not depend on which window the
    // desktop has made active.
    auto loseFocus = [&] {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    };
    edit->setText("6");
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(Stored<std::int32_t>(10), 5) << "typing writes nothing";
    // Sets the text again because the A typed above may have changed it.
    edit->setText("6");
    loseFocus();
    EXPECT_EQ(Stored<std::int32_t>(10), 6) << "focus loss writes";

    edit->setText("7");
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Stored<std::int32_t>(10), 6) << "other keys write nothing";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Stored<std::int32_t>(10), 7) << "Enter writes";

    speed->SetEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    speed->SetEnabled(true);
    EXPECT_TRUE(edit->isEnabled());
}

TEST_F(BoundFixture, RadioGroupShowsTheIndexAndResyncsAfterARefusal)
{
    auto selection = std::make_unique<TzIndexSelection>(object.GetDevice());
    selection->SetObject(&object);
    selection->Define(130);
    auto* list = new TzLongOptions(&object, 2);
    list->Add(0, "Off");
    list->Add(1, "On", 0x30000);
    list->Add(2, "Auto");
    selection->SetOptions(list);
    Store(130, std::int32_t{0});

    QWidget window;
    std::vector<TzRadioButton*> buttons;
    for (int value = 0; value < 3; ++value) {
        buttons.push_back(new TzRadioButton(&window));
        buttons.back()->SetMvcData(selection.get(), new TzRadioController, value);
    }
    auto checked = [&] {
        std::vector<bool> states;
        for (TzRadioButton* button : buttons)
            states.push_back(button->isChecked());
        return states;
    };
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    buttons[2]->click();
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Stored<std::int32_t>(130), 2);

    // Firmware without option 1 and no backup: the value is left and the buttons follow.
    device.SetOffLine(false);
    // Option 1 was added with 0x30000, above the 0x20000 set here, so the click is refused and the
    // value stays 2.
    object.SetVersion(0x20000);
    buttons[1]->click();
    EXPECT_EQ(selection->GetValue(), 2);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));

    // -1 matches none of the button values 0 to 2. The buttons are told through the explicit
    // update that follows.
    selection->SetValue(-1, TzValueOrigin::Given);
    selection->UpdateAllObservers(TzUpdate::ValueChanged);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false})) << "an index outside the group checks none";

    auto label = std::make_unique<TzStatic>();
    label->setText("Mode");
    label->SetMvcData(selection.get(), true);
    // The label shares the selection with the buttons, so this one call disables both, while the
    // label keeps its own text.
    selection->SetEnabled(false);
    EXPECT_EQ(label->text(), "Mode");
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(buttons[0]->isEnabled());
}

}  // namespace
}  // namespace tz_bound_controls_test
