/*
 * Edits the four thermal values of a motor's Protection row through a RecordBinder. Load opens the
 * row and shows it, and leaving a changed box stores it through SaveRecord. Every way of closing
 * goes through reject(), where CancelMode decides whether the remaining changes are stored first.
 * OK clears that flag before it calls reject(), while Cancel, Esc and the close box leave it as it
 * is.
 */
#include "motor_database_editor/records/frmProtection.h"

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/records/AccessibleNames.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "motor_database_editor/records/RecordBinder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kandor {

namespace {

// The control entry becomes the box's object name. The unit is shown beside the box and also given
// to screen readers as its description.
const struct {
    const char* control;
    const char* label;
    const char* column;
    const char* unit;
} kFields[] = {{"txtRthWE", "Rth(w-e):", "RthWE", "C/W"},
               {"txtCthWE", "Cth(w-e):", "CthWE", "W-s/C"},
               {"txtRthWA", "Rth(w-a):", "RthWA", "C/W"},
               {"txtCthWA", "Cth(w-a):", "CthWA", "W-s/C"}};

} // namespace

frmProtection::frmProtection(MainWin& main, short motorId, bool readOnly, QWidget* parent)
    : MotorRowsDialog(main, motorId, readOnly, parent, QStringLiteral("Thermal Protection"))
{
    // The binder is a child of the dialog, so Qt deletes it together with the window.
    m_binder = new RecordBinder(this, [this] { return SaveRecord(); });
    auto* layout = new QGridLayout(this);
    int row = 0;
    for (const auto& field : kFields) {
        auto* label = new QLabel(QLatin1String(field.label), this);
        layout->addWidget(label, row, 0);
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(field.control));
        label->setBuddy(box);
        box->setAccessibleDescription(QLatin1String(field.unit));
        // With focus handling on, a changed value is stored as soon as its box is left, so Cancel
        // does not take back values stored that way.
        m_binder->Bind(box, field.column, true);
        layout->addWidget(box, row, 1);
        layout->addWidget(new QLabel(QLatin1String(field.unit), this), row, 2);
        ++row;
    }
    auto* buttons = new QVBoxLayout;
    auto addButton = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = addButton("btnOK", "OK");
    QPushButton* cancel = addButton("btnCancel", "Cancel");
    addButton("btnHelp", "Help");
    // The row counter has reached 4 here, so the button column spans all four field rows.
    layout->addLayout(buttons, 0, 3, row, 1);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The flag stays cleared when the save fails and the dialog remains open, so a later
        // Cancel or Esc tries to save as well.
        CancelMode = false;
        reject();
    });
    connect(cancel, &QPushButton::clicked, this, &frmProtection::reject);
    AccessibleNames::FromLabels(this);
}

frmProtection::~frmProtection() = default;

void frmProtection::Load()
{
    CancelMode = true;
    try {
        m_row = std::make_unique<Recordset>(
            Recordset::Open(m_main.CN.Db(), MotorRecords::ProtectionQuery(), {MyMotor}));
    } catch (const MotorDbError& e) {
        m_main.ReportCommandError(e);
    }
    // A motor without its Protection row shows nothing to edit.
    if (!m_row || m_row->IsEOF()) {
        // From here on a null m_row means that there is nothing to store, which SaveRecord reports
        // as success so that the dialog can close.
        m_row.reset();
        m_binder->Lock();
        return;
    }
    m_binder->ShowAll(*m_row);
    if (ReadOnlyMode)
        m_binder->Lock();
}

bool frmProtection::SaveRecord()
{
    if (!m_row) {
        // Counted although nothing is stored, so that a save queued by a focus change is dropped
        // here as well.
        m_binder->NoteSave();
        return true;
    }
    return m_binder->SaveInto(*m_row, QStringLiteral("Validation Error: Check for empty or wrong data type in field."));
}

void frmProtection::reject()
{
    // Before the first "OK" a close drops what has not been stored yet.
    if (CancelMode || SaveRecord()) {
        // Raises the count even when CancelMode passed SaveRecord by, so a save still queued by
        // the box just left cannot store its value after the cancel.
        m_binder->NoteSave();
        QDialog::reject();
    }
}

} // namespace kandor
