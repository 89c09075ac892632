// Kandor's windows on a screen of 1280 by 800 pixels at the scale factor 1.5: every window
// opens inside the screen and each of its buttons can be reached; a window that fits keeps
// its own layout. A message box about a motor with a name of 300 characters stays inside it.
// The mouse wheel over a choice without the focus scrolls the editor and stores nothing.

#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"
#include "motor_database_editor/app/UpdateForm.h"
#include "motor_database_editor/app/frmAbout.h"
#include "motor_database_editor/motor_files/frmGenBlob.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "motor_database_editor/records/frmFlux.h"
#include "motor_database_editor/records/frmProtection.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"
#include "tests/motor_database_editor/TestScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace kandortest::small_screen_test {
namespace {

// One screen of 1280 by 800 pixels at the scale factor 1.5.
const TestScreen s_screen(1280, 800, "1.5");

// The window inside the screen and every named button it shows within reach.
void ExpectReachable(QWidget& window)
{
    QList<QWidget*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->objectName().isEmpty())
            buttons << button;
    EXPECT_FALSE(buttons.isEmpty());
    ExpectInReach(window, buttons);
}

// Turns the mouse wheel by the notches (more than 0: towards the user, which scrolls down)
// with the pointer held over the middle of the widget, as the window system delivers it: to
// the window, which gives it to the widget under the pointer and, where that one does not
// take it, to its parents.
void TurnWheel(QWidget& over, int notches)
{
    QWidget* window = over.window();
    const QPointF at = over.mapTo(window, over.rect().center());
    const QPointF global = over.mapToGlobal(over.rect().center());
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, global, QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Straight to the application: sending it would make it a program's own event.
        QCoreApplication::instance()->notify(window->windowHandle(), &event);
        Settle();
    }
}

class SmallScreenTest : public EveryEditorTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(853, 533))
            << "1280 by 800 pixels at 1.5";
        EveryEditorTest::SetUp();
    }
    void TearDown() override { window.close(); }
    // Shows the modal window, checks it once it is up, and closes it.
    static void WhileShown(QDialog& dialog, const std::function<void(QWidget&)>& check)
    {
        bool checked = false;
        QTimer::singleShot(0, &dialog, [&] {
            Settle();
            check(dialog);
            checked = true;
            dialog.reject();
        });
        dialog.exec();
        EXPECT_TRUE(checked);
    }
};

TEST_F(SmallScreenTest, EveryEditorOpensInsideTheScreenWithEachButtonInReach)
{
    window.show();
    Settle();
    ExpectReachable(window);
    for (const char* model : {"R1", "L2", "I3"}) {
        SCOPED_TRACE(model);
        QPointer<kandor::MotorEditor> editor = Open(model);
        ASSERT_TRUE(editor);
        ExpectReachable(*editor);
        // Enter still closes it, and so does its "Close" button.
        editor->findChild<QAbstractButton*>("btnOK")->click();
        Settle();
        EXPECT_FALSE(editor);
    }
}

TEST_F(SmallScreenTest, TheRowDialogsAndTheFileWindowsFitAsTheyAre)
{
    // Windows smaller than the screen keep the layout they have everywhere.
    kandor::frmFlux flux(window, 1, false, &window);
    kandor::frmProtection protection(window, 1, false, &window);
    kandor::frmGenBlob blob(window, 1);
    kandor::frmGenTef tef(window, 1);
    kandor::frmAbout about(&window);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&flux, &protection, &blob, &tef, &about})
        WhileShown(*dialog, [](QWidget& shown) {
            EXPECT_EQ(kandor::ScreenFit::ScrollAreaOf(shown), nullptr);
            ExpectReachable(shown);
        });
    kandor::UpdateForm progress;
    progress.show();
    Settle();
    EXPECT_TRUE(InsideScreen(progress.frameGeometry(), progress.windowTitle()));
}

TEST_F(SmallScreenTest, TheMigrationsBoxesAboutAMotorWithAVeryLongNameStayInsideTheScreen)
{
    // The open database refuses a custom motor whose model is 300 characters long: its box,
    // then the summary that names it.
    const std::string oldPath = m_dir.File("Old.mdb");
    {
        platform::Database old = tztest::CreateMotorDatabase(oldPath);
        old.ExecScript("PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO Motor (MotorID, Model, StandardMotor) VALUES (11, printf('%.300c', 'L'), 0);"
                       "INSERT INTO RotaryMotor (MotorID) VALUES (11);");
    }
    window.files = {QString::fromStdString(oldPath)};
    window.show();
    Settle();
    kandor::MessageBox::SetHandler({});
    struct Box {
        QString text;
        QString details;
    };
    std::vector<Box> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        EXPECT_TRUE(InsideScreen(box->frameGeometry(), box->text()));
        for (QAbstractButton* button : box->buttons())
            EXPECT_TRUE(InsideScreen(QRect(button->mapToGlobal(QPoint()), button->size()), button->text()));
        boxes.push_back({box->text(), box->detailedText()});
        box->accept();
    });
    answer.start(20);
    window.FileMigrate();
    answer.stop();

    const QString name(300, 'L');
    ASSERT_EQ(boxes.size(), 2u);
    const QString refused = "Motor " + name + ": Model must be 1 to 255 characters long";
    const QString summary = "0 custom motor(s) migrated. Not migrated: " + name;
    EXPECT_TRUE(boxes[0].details.startsWith(refused)) << boxes[0].details.toStdString();
    EXPECT_TRUE(boxes[1].details.startsWith(summary)) << boxes[1].details.toStdString();
    for (const Box& box : boxes) {
        // The box shows the name shortened in its middle, its details the whole text.
        EXPECT_FALSE(box.text.contains(name));
        EXPECT_TRUE(box.text.contains(QString(20, 'L') + QChar(0x2026) + QString(20, 'L')))
            << box.text.toStdString();
        EXPECT_EQ(box.text.section(QChar(0x2026), 1).section(' ', 1), box.details.section(name, 1).section(' ', 1))
            << "the words after the name are shown as they are";
    }
}

TEST_F(SmallScreenTest, TheWheelOverAFieldWithoutTheFocusScrollsTheEditorAndStoresNothing)
{
    window.show();
    Settle();
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    QApplication::setActiveWindow(editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QScrollArea* scroll = kandor::ScreenFit::ScrollAreaOf(*editor);
    ASSERT_TRUE(scroll) << "the rotary editor scrolls on this screen";
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The focus in another field, whose loss would store the record.
    auto* model = editor->findChild<QLineEdit*>("txtModel");
    model->setFocus(Qt::TabFocusReason);
    Settle();
    const std::string stored = Rows(m_watch, 1);
    const int version = DataVersion();
    auto* commutation = editor->findChild<QComboBox*>("dcCommutation");
    const QString commutationId = commutation->currentData().toString();
    // A choice that stores at once when it changes, and a box of a number.
    for (QWidget* field : {static_cast<QWidget*>(commutation), editor->findChild<QWidget*>("txtResistance")}) {
        SCOPED_TRACE(field->objectName().toStdString());
        bar->setValue(0);
        Settle();
        ASSERT_TRUE(scroll->viewport()->rect().contains(field->mapTo(scroll->viewport(), field->rect().center())));
        TurnWheel(*field, 3);
        EXPECT_GT(bar->value(), 0) << "the editor scrolls";
        EXPECT_EQ(QApplication::focusWidget(), model);
    }
    EXPECT_EQ(commutation->currentData().toString(), commutationId);
    EXPECT_EQ(DataVersion(), version) << "nothing stored";
    EXPECT_EQ(Rows(m_watch, 1), stored);

    // With the focus the choice takes the wheel: another type, stored at once; the editor stays.
    bar->setValue(0);
    commutation->setFocus(Qt::TabFocusReason);
    Settle();
    TurnWheel(*commutation, 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_NE(commutation->currentData().toString(), commutationId);
    EXPECT_EQ(Query("SELECT CommutationID FROM Motor WHERE MotorID = ?", 1),
              commutation->currentData().toString().toStdString());
    EXPECT_TRUE(editor->close());
}

TEST_F(SmallScreenTest, AChoiceOrANumberBoxTakesTheWheelOnlyWhileItHasTheFocus)
{
    // Any such field of any window, in a column taller than its scroll area.
    QWidget form;
    auto* scroll = new QScrollArea(&form);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* other = new QLineEdit(body);
    auto* choice = new QComboBox(body);
    choice->addItems({"a", "b", "c"});
    choice->setCurrentIndex(1);
    auto* number = new QSpinBox(body);
    number->setValue(5);
    column->addWidget(other);
    column->addWidget(choice);
    column->addWidget(number);
    column->addSpacing(2000);
    scroll->setWidget(body);
    (new QVBoxLayout(&form))->addWidget(scroll);
    form.resize(300, 300);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QScrollBar* bar = scroll->verticalScrollBar();
    const auto value = [&] { return choice->currentIndex() + 10 * number->value(); };
    for (QWidget* field : {static_cast<QWidget*>(choice), static_cast<QWidget*>(number)}) {
        SCOPED_TRACE(field->metaObject()->className());
        EXPECT_EQ(field->focusPolicy(), Qt::StrongFocus) << "a click or Tab gives the focus, the wheel not";
        other->setFocus();
        bar->setValue(0);
        Settle();
        const int before = value();
        TurnWheel(*field, 2);
        EXPECT_GT(bar->value(), 0);
        EXPECT_EQ(value(), before);
        EXPECT_EQ(QApplication::focusWidget(), other);

        bar->setValue(0);
        field->setFocus();
        Settle();
        TurnWheel(*field, -1);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_NE(value(), before);
    }
}

} // namespace
} // namespace kandortest::small_screen_test
