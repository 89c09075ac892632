/*
 * Moves values between widgets and one Recordset by comparing each field's present text with the
 * text it last showed. ShowAll fills the fields and notes that baseline, CommitAll writes the
 * fields that differ from it, and SaveInto adds the storing, the messages and the retry. Leaving a
 * watched field queues a call of m_save on the event loop, and a failed save sends the focus back.
 * The save counter drops queued saves that another save has overtaken, while the busy count keeps
 * messages and focus moves from queuing new ones.
 */
#include "motor_database_editor/records/RecordBinder.h"

#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kandor {

RecordBinder::RecordBinder(QWidget* window, std::function<bool()> save)
    : QObject(window), m_window(window), m_save(std::move(save))
{
}

// Without focus handling the box is still shown and saved with the others, but leaving it starts
// no save.
void RecordBinder::Bind(QLineEdit* box, const std::string& column, bool focusHandling)
{
    m_bindings.push_back({box, column, Kind::Text, {}});
    if (focusHandling)
        box->installEventFilter(this);
}

void RecordBinder::Bind(QCheckBox* box, const std::string& column, bool focusHandling)
{
    m_bindings.push_back({box, column, Kind::Check, {}});
    if (focusHandling)
        box->installEventFilter(this);
}

void RecordBinder::Bind(QComboBox* choice, const std::string& column)
{
    m_bindings.push_back({choice, column, Kind::Choice, {}});
}

// Every kind is reduced to text so that one comparison serves all: a ticked box is "1", an
// unticked one "0", and a choice without a selection is empty.
QString RecordBinder::CurrentText(const Binding& binding) const
{
    switch (binding.kind) {
    case Kind::Text:
        return static_cast<QLineEdit*>(binding.widget)->text();
    case Kind::Check:
        return static_cast<QCheckBox*>(binding.widget)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Choice: {
        auto* choice = static_cast<QComboBox*>(binding.widget);
        return choice->currentIndex() < 0 ? QString() : choice->currentData().toString();
    }
    }
    return {};
}

void RecordBinder::ShowAll(const Recordset& record)
{
    for (Binding& binding : m_bindings) {
        const QVariant value = record.Value(binding.column);
        switch (binding.kind) {
        case Kind::Text:
            static_cast<QLineEdit*>(binding.widget)->setText(record.Text(binding.column));
            static_cast<QLineEdit*>(binding.widget)->setCursorPosition(0);
            break;
        case Kind::Check:
            static_cast<QCheckBox*>(binding.widget)->setChecked(!value.isNull() && value.toLongLong() != 0);
            break;
        case Kind::Choice: {
            auto* choice = static_cast<QComboBox*>(binding.widget);
            // A stored ID that matches no item gives -1, so the choice shows no selection and
            // CommitAll leaves the stored value alone.
            choice->setCurrentIndex(value.isNull() ? -1 : choice->findData(value.toString()));
            break;
        }
        }
        // Read back from the widget, not from the record, because the two can differ. A null check
        // column shows as unticked, "0", and so stays null until the user changes the box.
        binding.shown = CurrentText(binding);
    }
}

void RecordBinder::CommitAll(Recordset& record)
{
    for (Binding& binding : m_bindings) {
        const QString current = CurrentText(binding);
        // An unchanged field writes nothing; a choice without a row keeps the stored value.
        if (current == binding.shown || (binding.kind == Kind::Choice && current.isEmpty()))
            continue;
        record.SetValue(binding.column, current);
        // Reached only when SetValue did not throw, so a refused value still counts as changed and
        // is tried again at the next save.
        binding.shown = current;
    }
}

bool RecordBinder::SaveInto(Recordset& record, const QString& wrongTypeText, const std::function<void()>& afterRefusal)
{
    // Counted even when the save is skipped below, so that a queued save is dropped in that case
    // too.
    NoteSave();
    if (SkipValidation) {
        SkipValidation = false;
        return true;
    }
    // Repeats only when the user chose to retry a locked database. Fields taken over in the first
    // round then equal their baseline, so they are not set again.
    for (;;) {
        try {
            CommitAll(record);
            record.Update();
            return true;
        } catch (const MotorDbError& e) {
            // The message box takes the focus from the field, which must not queue another save.
            BusyGuard busy(*this);
            if (ReportSaveFailure(e, wrongTypeText, m_window))
                continue;
            const bool validation =
                e.GetKind() == MotorDbError::Kind::Refused || e.GetKind() == MotorDbError::Kind::TypeMismatch;
            if (validation && afterRefusal)
                afterRefusal();
            return false;
        }
    }
}

// Only a locked database can give true. The two validation kinds return after their message, and a
// missing table or any other error ends the program.
bool RecordBinder::ReportSaveFailure(const MotorDbError& error, const QString& wrongTypeText, QWidget* parent)
{
    switch (error.GetKind()) {
    case MotorDbError::Kind::Refused:
        MessageBox::Show(QStringLiteral("Validation Error: ") + QString::fromStdString(error.Description()),
                         MessageBox::Buttons::Ok, parent);
        return false;
    case MotorDbError::Kind::TypeMismatch:
        MessageBox::Show(wrongTypeText, MessageBox::Buttons::Ok, parent);
        return false;
    case MotorDbError::Kind::Locked:
        return MessageBox::AskRetryLocked(error, parent);
    case MotorDbError::Kind::MissingTable:
    case MotorDbError::Kind::Other:
        break;
    }
    MessageBox::Show(QStringLiteral("Unexpected Error: ") + QString::fromStdString(error.Description()),
                     MessageBox::Buttons::Ok, parent);
    MessageBox::EndProgram();
    return false;
}

// Text boxes become read-only instead of disabled, so their text can still be selected and copied.
void RecordBinder::Lock()
{
    for (Binding& binding : m_bindings) {
        if (binding.kind == Kind::Text)
            static_cast<QLineEdit*>(binding.widget)->setReadOnly(true);
        else
            binding.widget->setEnabled(false);
    }
}

bool RecordBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window becoming active, or a menu opening, is no leaving of the field.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    auto* field = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn) {
        SkipValidation = false;
        if (auto* box = qobject_cast<QLineEdit*>(field)) {
            QPointer<QLineEdit> guard(box);
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, [guard] {
                if (guard && guard->hasFocus())
                    guard->selectAll();
            });
        }
        return false;
    }
    // The event is only observed: false is returned in every case, so the field handles its focus
    // change as usual.
    if (!Busy())
        LostFocus(field);
    return false;
}

void RecordBinder::LostFocus(QWidget* field)
{
    // The save runs once the focus has moved, not inside the focus change.
    const unsigned saves = m_saves;
    QPointer<QWidget> guard(field);
    QTimer::singleShot(0, this, [this, guard, saves] {
        // The count tells whether another save ran meanwhile: if the field was left at count 4 and
        // a close has raised it to 5, this save is dropped. It is also dropped when the field or
        // the visible window is gone.
        if (!guard || saves != m_saves || !m_window->isVisible())
            return;
        if (m_save())
            return;
        BusyGuard busy(*this);
        // While the focus moves back, a save that runs anyway finds the flag and stores nothing.
        SkipValidation = true;
        guard->setFocus(Qt::OtherFocusReason);
        // The field that regains the focus clears the flag, as a field gaining the focus does.
        SkipValidation = false;
        if (auto* box = qobject_cast<QLineEdit*>(guard.data()))
            box->selectAll();
    });
}

} // namespace kandor
