#include "motor_database_editor/records/MotorEditor.h"

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/records/AccessibleNames.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "motor_database_editor/records/RecordBinder.h"
#include "motor_database_editor/records/frmFlux.h"
#include "motor_database_editor/records/frmProtection.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace kandor {

MotorEditor::MotorEditor(MainWin& main, const QString& caption, const QString& typeName, int helpContext)
    : QWidget(&main, Qt::Window), m_main(main), m_typeName(typeName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    m_binder = new RecordBinder(this, [this] { return SaveRecord(); });
    m_grid = new QGridLayout(this);
    btnOK = new QPushButton(QStringLiteral("Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);
    connect(btnHelp, &QPushButton::clicked, this, [this, helpContext] { m_main.ShowHelp(helpContext); });
}

MotorEditor::~MotorEditor() = default;

QLabel* MotorEditor::LabelOf(const QString& control) const
{
    return findChild<QLabel*>(QStringLiteral("lbl") + control);
}

QGroupBox* MotorEditor::Frame(const QString& title) const
{
    return findChild<QGroupBox*>(title);
}

void MotorEditor::Build(const std::vector<FrameEntry>& frames, const std::vector<FieldEntry>& fields,
                        const std::vector<ChoiceEntry>& choices, int buttonRow, int buttonColumn,
                        ButtonRow arrangement)
{
    for (const FrameEntry& entry : frames) {
        auto* frame = new QGroupBox(QLatin1String(entry.title), this);
        frame->setObjectName(QLatin1String(entry.title));
        new QGridLayout(frame);
        m_grid->addWidget(frame, entry.row, entry.column, entry.rowSpan, entry.columnSpan);
    }
    QString lastLabel;
    // The next free row of each column of each frame.
    std::map<std::pair<QGroupBox*, int>, int> nextRow;
    for (const FieldEntry& entry : fields) {
        QGroupBox* frame = Frame(QLatin1String(entry.frame));
        auto* layout = static_cast<QGridLayout*>(frame->layout());
        int& next = nextRow[{frame, entry.side}];
        const int row = entry.row >= 0 ? entry.row : next;
        next = std::max(next, row + 1);
        const int column = 3 * entry.side;
        const QString control = QLatin1String(entry.control);
        auto* label = new QLabel(QLatin1String(entry.label), frame);
        label->setObjectName(QStringLiteral("lbl") + control);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label, row, column);
        QWidget* field = nullptr;
        switch (entry.kind) {
        case FieldKind::Text: {
            auto* box = new QLineEdit(frame);
            box->setMinimumWidth(110);
            if (*entry.column)
                m_binder->Bind(box, entry.column, entry.focus);
            field = box;
            break;
        }
        case FieldKind::Check: {
            auto* box = new QCheckBox(frame);
            m_binder->Bind(box, entry.column, entry.focus);
            field = box;
            break;
        }
        case FieldKind::Choice: {
            auto* choice = new QComboBox(frame);
            choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            m_binder->Bind(choice, entry.column);
            field = choice;
            break;
        }
        }
        field->setObjectName(control);
        label->setBuddy(field);
        layout->addWidget(field, row, column + 1);
        if (*entry.unit) {
            auto* unit = new QLabel(QLatin1String(entry.unit), frame);
            unit->setObjectName(QStringLiteral("unit") + control);
            layout->addWidget(unit, row, column + 2);
            field->setAccessibleDescription(unit->text());
        }
        // A field without a label shows the one above it in another unit.
        if (*entry.label)
            lastLabel = AccessibleNames::FromLabelText(label->text());
        else
            field->setAccessibleName(lastLabel + QStringLiteral(" (") + QLatin1String(entry.unit) + QLatin1Char(')'));
    }
    AccessibleNames::FromLabels(this);
    m_choices = choices;
    QBoxLayout* buttons = nullptr;
    if (arrangement == ButtonRow::SideBySide)
        buttons = new QHBoxLayout;
    else
        buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnHelp);
    QLayoutItem* cell = m_grid->itemAtPosition(buttonRow, buttonColumn);
    auto* frame = cell ? qobject_cast<QGroupBox*>(cell->widget()) : nullptr;
    if (!frame) {
        m_grid->addLayout(buttons, buttonRow, buttonColumn, Qt::AlignRight | Qt::AlignBottom);
        return;
    }
    // The frame gives the right end of its cells to the buttons, which end where the cells do.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(m_grid->indexOf(frame), &row, &column, &rowSpan, &columnSpan);
    m_grid->removeWidget(frame);
    auto* band = new QHBoxLayout;
    band->addWidget(frame, 1);
    band->addLayout(buttons);
    band->setAlignment(buttons, Qt::AlignBottom);
    m_grid->addLayout(band, row, column, rowSpan, columnSpan);
}

QPushButton* MotorEditor::AddFrameButton(const QString& frame, const char* control, const char* caption)
{
    QGroupBox* box = Frame(frame);
    auto* layout = static_cast<QGridLayout*>(box->layout());
    auto* button = new QPushButton(QLatin1String(caption), box);
    button->setObjectName(QLatin1String(control));
    button->setAutoDefault(false);
    layout->addWidget(button, layout->rowCount(), 1);
    return button;
}

void MotorEditor::AddSideTableButtons()
{
    QPushButton* flux = AddFrameButton(QStringLiteral("Electrical"), "btnFlux", "Flux Saturation...");
    QPushButton* thermal = AddFrameButton(QStringLiteral("Thermal"), "btnThermal", "Thermal Properties...");
    connect(flux, &QPushButton::clicked, this, [this] { frmFlux(m_main, MyMotor, ReadOnlyMode, this).exec(); });
    connect(thermal, &QPushButton::clicked, this,
            [this] { frmProtection(m_main, MyMotor, ReadOnlyMode, this).exec(); });
    connect(findChild<QCheckBox*>(QStringLiteral("chkSoftwareProtection")), &QCheckBox::toggled, this,
            &MotorEditor::EnableThermalButton);
    for (const char* name : {"dcCommutation", "dcStartup"})
        connect(findChild<QComboBox*>(QLatin1String(name)), &QComboBox::activated, this, [this] { SaveRecord(); });
}

void MotorEditor::EnableStandardMotor()
{
    findChild<QCheckBox*>(QStringLiteral("chkStandardMotor"))->setEnabled(m_main.InternalMode);
}

void MotorEditor::EnableThermalButton()
{
    auto* button = findChild<QPushButton*>(QStringLiteral("btnThermal"));
    auto* protection = findChild<QCheckBox*>(QStringLiteral("chkSoftwareProtection"));
    if (button && protection)
        button->setEnabled(protection->isChecked());
}

void MotorEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded && !m_registered && !Load())
        QTimer::singleShot(0, this, &QWidget::close);
    ScreenFit::Fit(*this, *event);
}

bool MotorEditor::Load()
{
    m_main.Editors.insert(EditorKey(), this);
    m_registered = true;
    try {
        platform::Database& db = m_main.CN.Db();
        m_record = std::make_unique<Recordset>(Recordset::Open(db, MotorRecords::RecordQuery(m_typeName), {MyMotor}));
        if (m_record->IsEOF()) {
            MessageBox::Show(QStringLiteral("Motor ") + QString::number(MyMotor)
                                 + QStringLiteral(" is not in the motor database."),
                             MessageBox::Buttons::Ok, this);
            return false;
        }
        for (const ChoiceEntry& entry : m_choices) {
            auto* choice = findChild<QComboBox*>(QLatin1String(entry.control));
            Recordset rows = Recordset::Open(db, entry.query);
            for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
                choice->addItem(rows.Text(entry.nameColumn), rows.Text(entry.idColumn));
            // Room for the longest entry, whatever the window's size.
            choice->setMinimumWidth(choice->sizeHint().width());
        }
        m_binder->ShowAll(*m_record);
    } catch (const MotorDbError& e) {
        m_main.ReportCommandError(e);
        return false;
    }
    if (ReadOnlyMode)
        m_binder->Lock();
    m_loaded = true;
    AfterLoad();
    return true;
}

bool MotorEditor::SaveRecord()
{
    m_binder->NoteSave();
    if (!m_loaded || !CanSave())
        return false;
    // A refused field keeps its text and the focus; the record keeps what was stored.
    return m_binder->SaveInto(*m_record, QStringLiteral("Validation Error: Check for empty or wrong data type in field."));
}

void MotorEditor::closeEvent(QCloseEvent* event)
{
    if (m_loaded && !SaveRecord()) {
        event->ignore();
        return;
    }
    if (m_registered && m_main.Editors.value(EditorKey()) == this)
        m_main.Editors.remove(EditorKey());
    m_registered = false;
    event->accept();
    if (m_loaded) {
        m_loaded = false;
        m_main.RefreshList();
    }
}

void MotorEditor::keyPressEvent(QKeyEvent* event)
{
    // "Close" is the default button: Enter in any field presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kandor
