#pragma once
// What the rotary, linear and induction editors share: a modeless window on one motor
// record (its Motor row joined with its type-table row), fields laid out in frames from a
// table, the save of the whole record when a field is left and when the window closes,
// the validation messages, read-only standard motors, and the refill of the motor list
// after a successful close.

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kandor {

class MainWin;
class RecordBinder;
class Recordset;

class MotorEditor : public QWidget {
    Q_OBJECT
public:
    ~MotorEditor() override;

    // Set by the opener before the window is shown; read once when it loads.
    short MyMotor = 0;
    bool ReadOnlyMode = false;

    static QString EditorKeyFor(short motorId) { return QStringLiteral("Editor") + QString::number(motorId); }
    QString EditorKey() const { return EditorKeyFor(MyMotor); }

    // Stores the record; true when it was stored or the save was skipped.
    bool SaveRecord();

    // "Standard Motor:" is enabled exactly in internal mode, read-only windows included.
    void EnableStandardMotor();
    // "Thermal Properties..." is enabled exactly while "Software Protection:" is ticked.
    void EnableThermalButton();

    QLabel* LabelOf(const QString& control) const;
    QGroupBox* Frame(const QString& title) const;

    // The layout tables of the editors.
    enum class FieldKind { Text, Check, Choice };
    struct FrameEntry {
        const char* title;
        int row, column, rowSpan, columnSpan;
    };
    struct FieldEntry {
        const char* frame;
        const char* control;
        const char* label;
        const char* column;  // empty for a field bound to nothing
        const char* unit;
        FieldKind kind;
        bool focus;
        // Where a frame of two columns puts the field: its column (0 left, 1 right, 2 a box
        // beside the right column) and its row there (-1: below the column's last field).
        int side = 0;
        int row = -1;
    };
    struct ChoiceEntry {
        const char* control;
        const char* query;
        const char* idColumn;
        const char* nameColumn;
    };

protected:
    MotorEditor(MainWin& main, const QString& caption, const QString& typeName, int helpContext);

    // "Close" and "Help": one above the other, or side by side; at the bottom right of their
    // grid cell either way.
    enum class ButtonRow { Stacked, SideBySide };
    // Lays the frames and fields out and binds them; buttons go to the given grid cell, or,
    // where a frame stands in it, share the frame's cells at its right.
    void Build(const std::vector<FrameEntry>& frames, const std::vector<FieldEntry>& fields,
               const std::vector<ChoiceEntry>& choices, int buttonRow, int buttonColumn,
               ButtonRow buttons = ButtonRow::Stacked);
    // A button at the end of a frame.
    QPushButton* AddFrameButton(const QString& frame, const char* control, const char* caption);

    // Rotary and linear editors: the flux saturation and thermal protection buttons, the
    // thermal button following its check box, and the commutation and startup choices,
    // which store the record as soon as the user picks a row.
    void AddSideTableButtons();

    // After the record is shown (and locked in read-only mode): the editor's own steps.
    virtual void AfterLoad() {}
    // False while the editor may not save yet.
    virtual bool CanSave() const { return true; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    MainWin& m_main;
    std::unique_ptr<Recordset> m_record;
    RecordBinder* m_binder = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    bool Load();

    QString m_typeName;
    QGridLayout* m_grid = nullptr;
    std::vector<ChoiceEntry> m_choices;
    bool m_loaded = false;
    bool m_registered = false;
};

} // namespace kandor
