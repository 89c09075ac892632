// The record editors and their dialogs: a field saves when it is left, a refused value
// brings its message once and the focus back, nothing is stored unless a value changed.

#include "motor_database_editor/records/EditLinear.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "motor_database_editor/records/frmFlux.h"
#include "motor_database_editor/records/frmProtection.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <vector>

using kandor::EditLinear;
using kandor::MainWin;

namespace kandortest::editor_test {
namespace {

// Drives the editor windows by focus moves, typed text and check boxes, then reads the database to
// see what was stored. The fixture provides a rotary motor 1 and a linear motor 2, loads them into
// a main window and collects message texts in messages. Open brings up a motor's editor and makes
// it the active window, which the focus moves of TypeAndLeave and Leave depend on. Whole motors
// are compared through m_watch, a connection apart from the one the editors write with, so the
// tests see committed data. Motors added after SetUp need a FillList before they can be opened.
class EditorTest : public KandorTest {
protected:
    void SetUp() override
    {
        AddMotor(1, "R1", 0);
        AddMotor(2, "L2", 1);
        // Encoder 7 together with a Hall offset of 15 is a state the linear editor does not leave
        // alone: opening L2 sets the offset to 0 and stores it. Tests that need an opening without
        // a store must use another motor.
        m_db.Prepare("UPDATE Motor SET EncoderID = 7, HallInputOffset = 15, IntermittentCurrent = 10 "
                     "WHERE MotorID = 2").Execute();
        window.files = {Path()};
        ASSERT_TRUE(window.Load(QString()));
    }
    // The mode is set on every call, so an editor opened without an argument does not inherit
    // "/Internal" from the one before. A null editor is passed on for the caller to assert.
    kandor::MotorEditor* Open(const QString& model, const QString& commandLineMode = QString())
    {
        window.InternalMode = commandLineMode == "/Internal";
        kandor::MotorEditor* editor = OpenEditor(window, model);
        if (editor) {
            // Qt gives the keyboard focus only to widgets of the active window. Without this wait
            // the setFocus calls would not reach the fields, and nothing would be checked or saved
            // on leaving them.
            QApplication::setActiveWindow(editor);
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        }
        return editor;
    }
    // The user types the text into the field and moves on to the next one.
    static void TypeAndLeave(QLineEdit* field, const QString& text, QWidget* next)
    {
        // The field must have the focus before it can lose it, and losing it is what sets off the
        // check and the save. The text goes in between the two focus moves.
        field->setFocus(Qt::TabFocusReason);
        Settle();
        field->setText(text);
        next->setFocus(Qt::TabFocusReason);
        Settle();
    }
    // Types the text into the field of the motor's editor (opened as "/Internal") and leaves
    // it: one wrong-type message, the focus back on the field, the motor as it was, also
    // after the window is thrown away on the refused text.
    void ExpectWrongType(const char* model, int id, const char* fieldName, const char* nextName, const char* typed)
    {
        // A QPointer becomes null when its window is destroyed, so a test can tell a closed editor
        // from an open one without touching freed memory.
        QPointer<kandor::MotorEditor> editor = Open(model, "/Internal");
        ASSERT_TRUE(editor);
        // What the opening stored (the linear Hall rule) is the starting point.
        const std::string stored = Rows(m_watch, id);
        auto* field = editor->findChild<QLineEdit*>(fieldName);
        ASSERT_TRUE(field);
        // Cleared after the opening, so that the comparison below counts only what leaving the
        // field brought up.
        messages.texts.clear();
        TypeAndLeave(field, typed, editor->findChild<QLineEdit*>(nextName));
        EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in field."});
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(Rows(m_watch, id), stored);
        // The entry leaves the window's map before the editor is deleted, so the map never holds a
        // dangling pointer. The delete goes past close(), which would check the refused text
        // again.
        window.Editors.remove(kandor::MotorEditor::EditorKeyFor(static_cast<short>(id)));
        delete editor.data();
        Settle();
        EXPECT_EQ(Rows(m_watch, id), stored);
    }
    // Enters a field and leaves it with its text untouched, for the tests where a mere visit must
    // not count as a change.
    static void Leave(QWidget* from, QWidget* to)
    {
        from->setFocus(Qt::TabFocusReason);
        Settle();
        to->setFocus(Qt::TabFocusReason);
        Settle();
    }

    // Declared before the window, so it is constructed first and destroyed last, and the list of
    // texts outlives the window whose messages it collects.
    Messages messages;
    TestMainWin window;
};

TEST_F(EditorTest, LeavingAFieldWithTextThatIsNoNumberShowsOneMessageAndKeepsTheFocus)
{
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    auto* resistance = editor->findChild<QLineEdit*>("txtResistance");
    auto* inductance = editor->findChild<QLineEdit*>("txtInductance");
    const std::string stored = Rows(m_watch, 1);
    resistance->setFocus(Qt::TabFocusReason);
    Settle();
    resistance->setText("abc");
    inductance->setFocus(Qt::TabFocusReason);
    Settle();
    // The whole list is compared, not just its last entry: putting the focus back is itself a
    // focus change, and it must not start a second check with a second message.
    EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in field."});
    EXPECT_EQ(QApplication::focusWidget(), resistance);
    // The refused text stays in the field for the user to correct; it is not replaced by the
    // stored value.
    EXPECT_EQ(resistance->text(), "abc");
    // The refusal changes nothing else: the encoder the user chose stays, in the choice and stored.
    EXPECT_EQ(editor->findChild<QComboBox*>("dcEncoder")->currentData().toString(), "2");
    EXPECT_EQ(Rows(m_watch, 1), stored);

    // A valid value is stored when the field is left, before the window closes.
    resistance->setText("1.25");
    inductance->setFocus(Qt::TabFocusReason);
    Settle();
    // Still the one message from "abc": the valid value added none.
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 1), "1.25");
    EXPECT_TRUE(editor);

    // Enter presses "Close": a refused value keeps the window open.
    inductance->setText("-1");
    // The key goes to the field, not to the button, so this also covers the way from Enter in a
    // line edit to "Close". The field has not been left before, so its value is checked on this
    // path.
    QTest::keyClick(inductance, Qt::Key_Return);
    Settle();
    EXPECT_EQ(messages.texts.last(), "Validation Error: Inductance must not be negative");
    ASSERT_TRUE(editor);
    inductance->setText("2");
    QTest::keyClick(inductance, Qt::Key_Return);
    Settle();
    // The QPointer is null, so the window was not just hidden but deleted.
    EXPECT_FALSE(editor);
    // "2" comes back as "2.0" because the column holds a real number; the text that was typed is
    // not what is stored.
    EXPECT_EQ(Query("SELECT Inductance FROM Motor WHERE MotorID = ?", 1), "2.0");
}

TEST_F(EditorTest, OpeningAndClosingWithoutAChangeStoresNothing)
{
    // L2 will not do here, because its opening stores the Hall rule's change. A second linear
    // motor with AddMotor's own values has nothing to correct.
    AddMotor(3, "L3", 1);
    window.FillList();
    for (const char* model : {"R1", "L3"}) {
        SCOPED_TRACE(model);
        // Read before the editor opens, so that a store made by the opening, the visit to the
        // field or the closing would show alike.
        const int before = DataVersion();
        QPointer<kandor::MotorEditor> editor = Open(model, "/Internal");
        ASSERT_TRUE(editor);
        Leave(editor->findChild<QLineEdit*>("txtModel"), editor->findChild<QLineEdit*>("txtResistance"));
        EXPECT_TRUE(editor->close());
        Settle();
        EXPECT_EQ(DataVersion(), before);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

TEST_F(EditorTest, RotaryEditorOffersItsEncoderTypesAndFollowsItsCheckBoxes)
{
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    auto* encoder = editor->findChild<QComboBox*>("dcEncoder");
    QStringList ids;
    for (int i = 0; i < encoder->count(); ++i)
        ids << encoder->itemData(i).toString();
    // Type 7 is missing from the rotary list, though the linear motor of the fixture uses it, so
    // an index in the list is not the encoder's id; the id is the item's data.
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "4", "5", "6", "8", "9"}));
    EXPECT_EQ(encoder->currentData().toString(), "2");
    EXPECT_FALSE(editor->findChild<QPushButton*>("btnThermal")->isEnabled());
    EXPECT_FALSE(editor->findChild<QLineEdit*>("txtGearRatioNum")->isEnabled());
    EXPECT_FALSE(editor->findChild<QCheckBox*>("chkStandardMotor")->isEnabled());
    // Ticking a box enables its dependent controls at once, before anything is saved; the values
    // reach the database by the close below.
    editor->findChild<QCheckBox*>("chkGearBox")->setChecked(true);
    editor->findChild<QCheckBox*>("chkSoftwareProtection")->setChecked(true);
    EXPECT_TRUE(editor->findChild<QLineEdit*>("txtGearRatioNum")->isEnabled());
    EXPECT_TRUE(editor->findChild<QPushButton*>("btnThermal")->isEnabled());
    EXPECT_TRUE(editor->Frame("Mtr/Blob Data")->isHidden()) << "without /Blob";
    EXPECT_TRUE(editor->close());
    Settle();
    // In SQL, || joins texts, so two ticked boxes read "11" and a single failed one shows as a 0
    // in its place.
    EXPECT_EQ(Query("SELECT GearBox || SoftwareProtection FROM Motor, RotaryMotor WHERE Motor.MotorID = ? "
                    "AND RotaryMotor.MotorID = Motor.MotorID",
                    1),
              "11");
}

TEST_F(EditorTest, ANewRotaryMotorsChoicesListTheirTablesAndARefusalKeepsTheChosenEncoder)
{
    window.NewMotor("Rotary");
    Settle();
    // No editor was open before, so the single entry must be the new motor's. Its id is taken from
    // the editor, since the database assigned it.
    ASSERT_EQ(window.Editors.size(), 1);
    QPointer<kandor::MotorEditor> editor = window.Editors.first();
    ASSERT_TRUE(editor);
    const short id = editor->MyMotor;
    // Shows each row as id=text in the order of the list, so one comparison covers the ids, the
    // wording and the sorting.
    const auto rows = [&](const char* name) {
        auto* choice = editor->findChild<QComboBox*>(name);
        QStringList shown;
        for (int i = 0; i < choice->count(); ++i)
            shown << choice->itemData(i).toString() + "=" + choice->itemText(i);
        return shown;
    };
    EXPECT_EQ(rows("dcEncoder"), (QStringList{"1=Incremental", "2=Incremental with Hall Sensors", "3=SRS/SRM", "4=SA35",
                                              "5=Resolver", "6=Sine/Cosine", "8=EnDat", "9=Absolute Serial"}));
    EXPECT_EQ(rows("dcCommutation"), (QStringList{"1=Hall Based", "2=Encoder Based", "3=Absolute Encoder"}));
    EXPECT_EQ(rows("dcStartup"), (QStringList{"1=Hall Inputs", "2=Phase Finding", "3=Absolute Position"}));

    // The user picks a resolver and a commutation type (which stores at once), then types
    // a text into a number field.
    auto* encoder = editor->findChild<QComboBox*>("dcEncoder");
    encoder->setCurrentIndex(encoder->findData("5"));
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // test emits it to act as a user's pick.
    emit encoder->activated(encoder->currentIndex());
    auto* commutation = editor->findChild<QComboBox*>("dcCommutation");
    commutation->setCurrentIndex(commutation->findData("2"));
    emit commutation->activated(commutation->currentIndex());
    Settle();
    EXPECT_EQ(Query("SELECT EncoderID || '/' || CommutationID FROM Motor WHERE MotorID = ?", id), "5/2");
    auto* inertia = editor->findChild<QLineEdit*>("txtInertia");
    TypeAndLeave(inertia, "abc", editor->findChild<QLineEdit*>("txtPolesPerRevolution"));
    EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in field."});
    EXPECT_EQ(encoder->currentText(), "Resolver");
    // The same pair as before the mistyped inertia: a refusal must neither undo the stored choices
    // nor write them anew with other values.
    EXPECT_EQ(Query("SELECT EncoderID || '/' || CommutationID FROM Motor WHERE MotorID = ?", id), "5/2");
    EXPECT_EQ(QApplication::focusWidget(), inertia);

    // A value the database refuses stays in the field and is stored by no later save: the
    // choice keeps what the user picked, the record what was stored.
    messages.texts.clear();
    // No activated signal this time, so the pick is only in the combo box until another field's
    // save carries it into the record.
    encoder->setCurrentIndex(encoder->findData("6"));
    auto* resistance = editor->findChild<QLineEdit*>("txtResistance");
    // Inertia still has the focus from the refusal above. Moving on to the resistance therefore
    // leaves Inertia with a valid 2, and that save stores encoder 6; only then is -1 typed and
    // refused.
    inertia->setText("2");
    TypeAndLeave(resistance, "-1", editor->findChild<QLineEdit*>("txtInductance"));
    EXPECT_EQ(messages.texts, QStringList{"Validation Error: Resistance must not be negative"});
    EXPECT_EQ(encoder->currentText(), "Sine/Cosine");
    // Without ifnull the missing resistance would make the whole joined text NULL, because || with
    // a NULL operand gives NULL.
    EXPECT_EQ(Query("SELECT EncoderID || '/' || ifnull(Resistance, 'null') FROM Motor WHERE MotorID = ?", id),
              "6/null")
        << "leaving Inertia stored the encoder; the refused resistance is not stored";
    EXPECT_EQ(QApplication::focusWidget(), resistance);
    ASSERT_TRUE(editor);
}

TEST_F(EditorTest, LinearCompanionsAndTheHallEncoderRule)
{
    // The value is divided by the square root of 2 and cut downwards to two decimals, not rounded:
    // 14.14 gives 9.998 and shows 9.99, while -10 gives -7.071 and shows -7.08. Trailing zeros are
    // dropped, as in 0.7, and text that is no number gives an empty companion.
    const struct {
        const char* source;
        const char* rms;
    } currents[] = {{"10", "7.07"}, {"14.14", "9.99"}, {"-10", "-7.08"}, {"1", "0.7"}, {"", ""}, {"x", ""}};
    for (const auto& c : currents)
        EXPECT_EQ(EditLinear::RmsText(c.source), c.rms) << c.source;
    // The result is 250000 divided by the lines per meter: 250000 / 4000 = 62.5. The division by 3
    // shows 15 significant digits, and 0 gives an empty text instead of a division by zero.
    const struct {
        const char* source;
        const char* pitch;
    } lines[] = {{"4000", "62.5"}, {"1000", "250"}, {"3", "83333.3333333333"}, {"0", ""}, {"", ""}};
    for (const auto& c : lines)
        EXPECT_EQ(EditLinear::LinePitchText(c.source), c.pitch) << c.source;

    QPointer<kandor::MotorEditor> editor = Open("L2");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtIntermittentCurrent2")->text(), "7.07");
    // The field is not left here: the companion follows the text as it changes, without a save.
    editor->findChild<QLineEdit*>("txtLinesPerMeter")->setText("4000");
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtLinesPerMeter2")->text(), "62.5");
    // Encoder 7 forced the Hall start-up with no offset, and the opening stored that change.
    EXPECT_EQ(editor->findChild<QComboBox*>("dcStartup")->currentText(), "Hall Inputs");
    EXPECT_FALSE(editor->findChild<QLineEdit*>("txtHallInputOffset")->isEnabled());
    EXPECT_EQ(Query("SELECT HallInputOffset || '/' || StartupID FROM Motor WHERE MotorID = ?", 2), "0/1");
    auto* encoder = editor->findChild<QComboBox*>("dcEncoder");
    EXPECT_EQ(encoder->count(), 2);
    encoder->setCurrentIndex(encoder->findData("1"));
    // Changing the index from code does not count as the user's pick, so the rule is called
    // directly. It only enables or disables fields; storing the new encoder is left to the close
    // below.
    static_cast<EditLinear*>(editor.data())->EncoderRule();
    EXPECT_TRUE(editor->findChild<QLineEdit*>("txtHallInputOffset")->isEnabled());
    EXPECT_EQ(Query("SELECT EncoderID FROM Motor WHERE MotorID = ?", 2), "7") << "the rule stores nothing";
    EXPECT_TRUE(editor->close());
    Settle();
    EXPECT_EQ(Query("SELECT EncoderID || '/' || LinesPerMeter FROM Motor, LinearMotor WHERE Motor.MotorID = ? "
                    "AND LinearMotor.MotorID = Motor.MotorID",
                    2),
              "1/4000");
}

TEST_F(EditorTest, AnEmptiedOrMistypedNumberIsRefusedAndTheMotorKeepsEveryValue)
{
    AddMotor(3, "I3", 2);
    // The tested fields get values of their own first. If a refused text were stored as null or 0,
    // the motor's rows would then differ from what was read before.
    m_db.ExecScript("UPDATE Motor SET EncoderID = 3, Resistance = 1.5, RatedVoltage = 48 WHERE MotorID = 1;"
                    "UPDATE Motor SET RatedVoltage = 230 WHERE MotorID = 3;"
                    "UPDATE LinearMotor SET LinesPerMeter = 4000 WHERE MotorID = 2;"
                    "UPDATE RotaryMotor SET PolesPerRevolution = 8 WHERE MotorID = 1;"
                    "UPDATE InductionMotor SET PolesPerRevolution = 4 WHERE MotorID = 3");
    window.InductionMode = true;  // the list shows induction motors only then
    window.FillList();
    const struct {
        const char* model;
        int id;
        const char* field;  // a number field of the editor: double, long, 16 bits
        const char* next;
    } cases[] = {
        {"R1", 1, "txtResistance", "txtInductance"},
        {"R1", 1, "txtInertia", "txtResistance"},
        {"R1", 1, "txtPolesPerRevolution", "txtResistance"},
        {"R1", 1, "txtRatedVoltage", "txtResistance"},
        {"L2", 2, "txtMass", "txtResistance"},
        {"L2", 2, "txtLinesPerMeter", "txtResistance"},
        {"L2", 2, "txtMaxBoost", "txtResistance"},
        {"I3", 3, "txtBaseVoltage", "txtXm"},
        {"I3", 3, "txtPolesPerRevolution", "txtXm"},
    };
    for (const auto& c : cases) {
        // Nothing, blanks only and letters are three separate ways to hold no number. Blanks must
        // not pass as an empty value, nor an empty one as zero.
        for (const char* typed : {"", "  ", "abc"}) {
            SCOPED_TRACE(std::string(c.model) + " " + c.field + " := '" + typed + "'");
            // Each round opens a new editor and throws it away, so no refused text is left over
            // for the next one.
            ExpectWrongType(c.model, c.id, c.field, c.next, typed);
        }
    }

    // The flux boxes and the thermal fields follow the same rule.
    {
        const std::string stored = Rows(m_watch, 1);
        // The dialog lives in its own block and is destroyed before the thermal dialog opens.
        // SaveFlux is called directly and tells by its result whether every row was taken.
        kandor::frmFlux flux(window, 1, false, nullptr);
        flux.show();
        Settle();
        messages.texts.clear();
        flux.Flux(0)->setText("");
        EXPECT_FALSE(flux.SaveFlux());
        EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in fields."});
        EXPECT_EQ(Rows(m_watch, 1), stored);
        flux.Flux(0)->setText("1");
        EXPECT_TRUE(flux.SaveFlux());
    }
    {
        const std::string stored = Rows(m_watch, 1);
        kandor::frmProtection dialog(window, 1, false, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        messages.texts.clear();
        auto* rthE = dialog.findChild<QLineEdit*>("txtRthWE");
        // The thermal dialog checks a field when it is left, as the editors do, while the flux
        // dialog checks its rows together; hence "field" in this message and "fields" in the one
        // above.
        TypeAndLeave(rthE, "", dialog.findChild<QLineEdit*>("txtRthWA"));
        EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in field."});
        EXPECT_EQ(QApplication::focusWidget(), rthE);
        EXPECT_EQ(Rows(m_watch, 1), stored);
        rthE->setText("0.5");
    }
}

// A long integer field takes what 32 bits hold, a single field what single precision holds:
// a number beyond is refused as a wrong type, and the motor keeps what it had.
TEST_F(EditorTest, ANumberBeyondTheTypeOfItsFieldIsRefusedAndTheLargestThatFitsIsStored)
{
    AddMotor(3, "I3", 2);
    window.InductionMode = true;
    window.FillList();
    // The whole flag selects both the refused texts and the largest value, so it must match the
    // type of the field and not the look of its usual values.
    const struct {
        const char* model;
        int id;
        const char* field;
        const char* next;
        const char* stored;  // the query of the stored value
        bool whole;          // long integer, else single
    } cases[] = {
        {"R1", 1, "txtRatedVoltage", "txtResistance", "SELECT RatedVoltage FROM Motor WHERE MotorID = ?", true},
        {"R1", 1, "txtLinesPerRevolution", "txtResistance",
         "SELECT LinesPerRevolution FROM RotaryMotor WHERE MotorID = ?", true},
        {"L2", 2, "txtLinesPerMeter", "txtResistance", "SELECT LinesPerMeter FROM LinearMotor WHERE MotorID = ?", true},
        {"I3", 3, "txtBaseVoltage", "txtXm", "SELECT RatedVoltage FROM Motor WHERE MotorID = ?", true},
        {"R1", 1, "txtResistance", "txtInductance", "SELECT Resistance FROM Motor WHERE MotorID = ?", false},
        {"R1", 1, "txtTorqueConstant", "txtResistance",
         "SELECT \"Torque Constant\" FROM RotaryMotor WHERE MotorID = ?", false},
        {"L2", 2, "txtForceConstant", "txtResistance", "SELECT ForceConstant FROM LinearMotor WHERE MotorID = ?", false},
        {"L2", 2, "txtMaxBoost", "txtResistance", "SELECT MaxBoost FROM Motor WHERE MotorID = ?", false},
    };
    for (const auto& c : cases) {
        // 2147483648 and -2147483649 are the first numbers outside 32 bits. 5000000000 would wrap
        // to 705032704, a believable value, so a silent overflow would be hard to notice. Single
        // precision ends near 3.4028e38, so 3.5e38 is just too large and 3.4e+38 still fits.
        const std::vector<const char*> refused =
            c.whole ? std::vector<const char*>{"5000000000", "99999999999", "2147483648", "-2147483649", "1e39"}
                    : std::vector<const char*>{"1e39", "3.5e38", "-1e39"};
        for (const char* typed : refused) {
            SCOPED_TRACE(std::string(c.model) + " " + c.field + " := " + typed);
            ExpectWrongType(c.model, c.id, c.field, c.next, typed);
        }
        // The largest value the type holds is stored as typed.
        const char* largest = c.whole ? "2147483647" : "3.4e+38";
        SCOPED_TRACE(std::string(c.model) + " " + c.field + " := " + largest);
        QPointer<kandor::MotorEditor> editor = Open(c.model, "/Internal");
        ASSERT_TRUE(editor);
        messages.texts.clear();
        TypeAndLeave(editor->findChild<QLineEdit*>(c.field), largest, editor->findChild<QLineEdit*>(c.next));
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
        // Compared as numbers, because the database may write the same value in another form than
        // it was typed.
        EXPECT_EQ(QString::fromStdString(Query(c.stored, c.id)).toDouble(), QString(largest).toDouble());
        editor->close();
        Settle();
        // The value is accepted by the close as well: a refusal there would have kept the window
        // open.
        EXPECT_FALSE(editor);
    }
}

TEST_F(EditorTest, AtTheirFirstSizeTheEditorsShowEveryTextWhole)
{
    AddMotor(3, "I3", 2);
    window.InductionMode = true;
    // Blob mode shows the Mtr/Blob band, whose texts would otherwise be hidden and skipped by the
    // loop below.
    window.BlobMode = true;
    window.FillList();
    for (const char* model : {"R1", "L2", "I3"}) {
        SCOPED_TRACE(model);
        QPointer<kandor::MotorEditor> editor = Open(model, "/Internal");
        ASSERT_TRUE(editor);
        Settle();
        for (QWidget* widget : editor->findChildren<QWidget*>()) {
            // Hidden widgets have no text to show, and widgets without an object name could not be
            // told apart in a failure.
            if (!widget->isVisibleTo(editor) || widget->objectName().isEmpty())
                continue;
            // A combo box sized to its contents is as wide as its longest entry needs.
            if (qobject_cast<QComboBox*>(widget) || qobject_cast<QLabel*>(widget)
                || qobject_cast<QAbstractButton*>(widget)) {
                // The size hint is the width the widget asks for with its present text and font,
                // so a narrower widget would cut its text off.
                EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
            }
        }
        if (std::string(model) != "I3") {
            // The Mtr/Blob band: two columns of fields.
            auto* fileName = editor->findChild<QLineEdit*>("txtFileName");
            auto* motorId = editor->findChild<QLineEdit*>("txtMotorId");
            // Both positions are mapped to the editor, since x and y of widgets with different
            // parents cannot be compared directly. The file name must start beyond the right edge
            // of the motor id.
            EXPECT_GT(fileName->mapTo(editor, QPoint()).x(), motorId->mapTo(editor, QPoint()).x() + motorId->width());
            EXPECT_EQ(fileName->mapTo(editor, QPoint()).y(),
                      editor->findChild<QLineEdit*>(std::string(model) == "R1" ? "txtStallTorque" : "txtStallForce")
                          ->mapTo(editor, QPoint()).y());
        }
        EXPECT_TRUE(editor->close());
        Settle();
    }
}

TEST_F(EditorTest, FluxDialogStoresOnCloseAndStopsAtARefusedRow)
{
    {
        kandor::frmFlux flux(window, 1, false, nullptr);
        flux.show();
        Settle();
        for (int i = 0; i < kandor::frmFlux::kRows; ++i)
            EXPECT_EQ(flux.Flux(i)->text(), "1");
        // The rows are filled out of order on purpose of the check below: what gets stored must
        // follow the row order, not the order of typing.
        flux.Flux(3)->setText("0.9");
        flux.Flux(2)->setText("abc");
        flux.Flux(0)->setText("0.8");
        EXPECT_FALSE(flux.SaveFlux());
        EXPECT_EQ(messages.texts, QStringList{"Validation Error: Check for empty or wrong data type in fields."});
        // Rows are saved one by one from the top, and the `Index` column counts from 1 while Flux
        // counts from 0. Flux(0) is already stored under 1 when Flux(2) is refused, and Flux(3),
        // stored under 4, is not reached and keeps 1.0.
        EXPECT_EQ(Query("SELECT Saturation FROM FluxSaturation WHERE MotorID = ? AND `Index` = 1", 1), "0.8");
        EXPECT_EQ(Query("SELECT Saturation FROM FluxSaturation WHERE MotorID = ? AND `Index` = 4", 1), "1.0");
        flux.Flux(2)->setText("0.95");
        EXPECT_TRUE(flux.SaveFlux());
        // The second save picks up the corrected row and those behind it. The inner ORDER BY feeds
        // the rows to group_concat in index order.
        EXPECT_EQ(Query("SELECT group_concat(Saturation, ' ') FROM (SELECT Saturation FROM FluxSaturation "
                        "WHERE MotorID = ? ORDER BY `Index`)",
                        1),
                  "0.8 1.0 0.95 0.9 1.0 1.0 1.0 1.0");
    }
}

TEST_F(EditorTest, ThermalDialogCancelKeepsWhatWasStoredAndDropsTheRest)
{
    kandor::frmProtection dialog(window, 1, false, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* cth = dialog.findChild<QLineEdit*>("txtCthWE");
    auto* rthA = dialog.findChild<QLineEdit*>("txtRthWA");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtRthWE")->text(), "0.5");
    cth->setFocus(Qt::TabFocusReason);
    Settle();
    cth->setText("40");
    // Leaving CthWE stores the 40 at once, so the later Escape cannot take it back. RthWA is never
    // left, and its 3 goes with the dialog.
    rthA->setFocus(Qt::TabFocusReason);
    Settle();
    rthA->setText("3");
    QTest::keyClick(rthA, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Query("SELECT CthWE || '/' || ifnull(RthWA, 'null') FROM Protection WHERE MotorID = ?", 1), "40.0/0.1")
        << "RthWA keeps the column's default";
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(EditorTest, ADatabaseLockedByAnotherProgramIsReportedAndTriedAgain)
{
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    // Another program holds the write lock until the user asks to try again.
    m_watch.ExecScript("BEGIN IMMEDIATE");
    QStringList texts;
    kandor::MessageBox::SetHandler([&](const QString& text, kandor::MessageBox::Buttons buttons) {
        texts << text;
        EXPECT_EQ(buttons, kandor::MessageBox::Buttons::RetryCancel);
        // The lock must be released before the handler answers Retry; otherwise the next attempt
        // would meet the same lock and ask again.
        m_watch.ExecScript("COMMIT");
        return kandor::MessageBox::Answer::Retry;
    });
    editor->findChild<QLineEdit*>("txtResistance")->setText("4");
    EXPECT_TRUE(editor->SaveRecord());
    // One question means that the first retry got through, and the stored 4.0 shows that it saved
    // the value from the field.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("The motor database is in use by another program.")) << texts[0].toStdString();
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 1), "4.0");
    EXPECT_EQ(messages.endRequests, 0);
}

// The inputs of a window as assistive tools reach them: the accessible tree from the window
// down, by role.
void Inputs(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found)
{
    // Goes down depth first and stops at each input it finds, so the inner parts of a combo box
    // are not listed as inputs of their own. Nodes of other roles are only passed through, and a
    // missing child is skipped.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::CheckBox)
            found.push_back(child);
        else
            Inputs(child, found);
    }
}

std::map<QString, QString> Names(QWidget* window)
{
    std::vector<QAccessibleInterface*> inputs;
    Inputs(QAccessible::queryAccessibleInterface(window), inputs);
    std::map<QString, QString> names;
    // Keyed by object name, so two inputs with the same name, or with none, would fall into one
    // entry and make the map smaller than the number of inputs.
    for (QAccessibleInterface* input : inputs)
        names[input->object()->objectName()] = input->text(QAccessible::Name);
    return names;
}

QString Description(QWidget* window, const char* field)
{
    return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(field))->text(QAccessible::Description);
}

TEST_F(EditorTest, AnAccessibilityWalkOfTheRotaryEditorFindsEveryInputNamedByItsLabel)
{
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    const std::map<QString, QString> names = Names(editor);
    // Counted from the widgets and not from the accessible tree, so that an input the tree leaves
    // out makes the two numbers differ.
    const int inputs = editor->findChildren<QLineEdit*>().size() + editor->findChildren<QComboBox*>().size()
                       + editor->findChildren<QCheckBox*>().size();
    EXPECT_EQ(static_cast<int>(names.size()), inputs) << "every input is reached";
    for (const auto& [field, name] : names)
        EXPECT_FALSE(name.isEmpty()) << field.toStdString();
    EXPECT_EQ(names.at("txtResistance"), "Resistance");
    EXPECT_EQ(names.at("dcEncoder"), "Encoder Type");
    EXPECT_EQ(names.at("chkGearBox"), "Integral Gearbox");
    EXPECT_EQ(names.at("txtMtrModel"), ".mtr Model") << "in the hidden blob band too";
    // The unit is given as the description, apart from the name, so the name stays the plain
    // label.
    EXPECT_EQ(Description(editor, "txtResistance"), "Ohms");

    // Picking, typing and ticking leave every name as it was; the value is the pick.
    auto* encoder = editor->findChild<QComboBox*>("dcEncoder");
    // Every choice moves to its last entry. A name taken from the current text instead of the
    // label would change here and fail the comparison of the two maps.
    for (QComboBox* choice : editor->findChildren<QComboBox*>())
        choice->setCurrentIndex(choice->count() - 1);
    editor->findChild<QLineEdit*>("txtResistance")->setText("1.5");
    editor->findChild<QCheckBox*>("chkGearBox")->toggle();
    EXPECT_EQ(Names(editor), names);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(encoder)->text(QAccessible::Value), encoder->currentText());
}

TEST_F(EditorTest, TheLinearEditorAndTheRowDialogsNameTheirFieldsToo)
{
    QPointer<kandor::MotorEditor> editor = Open("L2");
    ASSERT_TRUE(editor);
    const std::map<QString, QString> linear = Names(editor);
    EXPECT_EQ(linear.at("txtIntermittentCurrent2"), "Intermittent Current (Arms)") << "a field without a label";
    EXPECT_EQ(linear.at("txtLinesPerMeter2"), "Lines Per Meter (um)");

    // The dialog is never shown: names must be in place once it is constructed. Row i stands for i
    // + 1 eighths of the peak current, so Flux0 is 1/8 and Flux7 the full peak.
    kandor::frmFlux flux(window, 2, false, editor);
    const std::map<QString, QString> fluxNames = Names(&flux);
    EXPECT_EQ(fluxNames.size(), 8u);
    EXPECT_EQ(fluxNames.at("Flux0"), "1/8 Peak Current");
    EXPECT_EQ(fluxNames.at("Flux7"), "Peak Current");
    kandor::frmProtection protection(window, 2, false, editor);
    // The whole map is compared, so an additional or unnamed input in the dialog would fail as
    // well as a wrong label.
    EXPECT_EQ(Names(&protection),
              (std::map<QString, QString>{{"txtCthWA", "Cth(w-a)"}, {"txtCthWE", "Cth(w-e)"}, {"txtRthWA", "Rth(w-a)"},
                                          {"txtRthWE", "Rth(w-e)"}}));
    EXPECT_EQ(Description(&protection, "txtCthWA"), "W-s/C");
}

} // namespace
} // namespace kandortest::editor_test
