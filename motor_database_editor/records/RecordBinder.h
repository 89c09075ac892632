#pragma once
// Binds the fields of a record window to the columns of one record: a text box, a check
// box or a type choice shows its column's value, and what the user changed goes into the
// record when the window saves. A field with focus handling saves the record when it
// loses the focus; when the save fails, the focus goes back to that field without a
// second save from the field that had just received it.

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kandor {

class MotorDbError;
class Recordset;

class RecordBinder : public QObject {
    Q_OBJECT
public:
    // save runs the window's SaveRecord and returns its result.
    RecordBinder(QWidget* window, std::function<bool()> save);

    void Bind(QLineEdit* box, const std::string& column, bool focusHandling);
    void Bind(QCheckBox* box, const std::string& column, bool focusHandling);
    // A type choice whose rows carry their ID as item data.
    void Bind(QComboBox* choice, const std::string& column);

    // Shows the record's values in every field and remembers them as unchanged.
    void ShowAll(const Recordset& record);
    // Puts every changed field's value into the record. Throws MotorDbError.
    void CommitAll(Recordset& record);
    // Locks text boxes against typing, disables check boxes and type choices.
    void Lock();

    // The skip flag: set after a failed save; the next save clears it and stores nothing.
    bool SkipValidation = false;
    // True while the window shows a message or moves the focus back itself: focus changes
    // then start no save.
    bool Busy() const { return m_busy > 0; }

    class BusyGuard {
    public:
        explicit BusyGuard(RecordBinder& binder) : m_binder(binder) { ++m_binder.m_busy; }
        ~BusyGuard() { --m_binder.m_busy; }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        RecordBinder& m_binder;
    };

    // The save of a bound window: skipped once after a failed save, otherwise every changed
    // field goes into the record and the record is stored. A failure shows its message and
    // returns false; a locked database may be tried again. After a validation message
    // `afterRefusal` runs (it may store the record again).
    bool SaveInto(Recordset& record, const QString& wrongTypeText, const std::function<void()>& afterRefusal = {});

    // Shows why a save failed, with the message of a value that cannot be set given by the
    // window. True when the user asks to try a locked database again. An unexpected error
    // ends the program.
    static bool ReportSaveFailure(const MotorDbError& error, const QString& wrongTypeText, QWidget* parent);

    // Counts the saves, so that a save queued by a focus change is dropped when another
    // save ran in between (a close, a type choice).
    void NoteSave() { ++m_saves; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Text, Check, Choice };
    struct Binding {
        QWidget* widget;
        std::string column;
        Kind kind;
        QString shown;
    };
    QString CurrentText(const Binding& binding) const;
    void LostFocus(QWidget* field);

    QWidget* m_window;
    std::function<bool()> m_save;
    std::vector<Binding> m_bindings;
    int m_busy = 0;
    unsigned m_saves = 0;
};

} // namespace kandor
