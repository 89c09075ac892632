/*
 * Shows one text box per FluxSaturation row and writes the boxes back when the dialog closes. Load
 * opens the motor's rows once and keeps the recordset in m_rows, which SaveFlux uses again later.
 * Both find a row by its Index, which is the box number plus one. The Close button, Esc and the
 * close box all end in reject(), which closes the dialog only after SaveFlux has succeeded.
 */
#include "motor_database_editor/records/frmFlux.h"

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/records/AccessibleNames.h"
#include "motor_database_editor/records/MotorRecords.h"
#include "motor_database_editor/records/RecordBinder.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kandor {

namespace {

// The entry at position i labels the row with Index i + 1: position 0 is Index 1, one eighth of
// the peak current.
constexpr const char* kLabels[frmFlux::kRows] = {
    "1/8 Peak Current:", "1/4 Peak Current:", "3/8 Peak Current:", "1/2 Peak Current:",
    "5/8 Peak Current:", "3/4 Peak Current:", "7/8 Peak Current:", "Peak Current:"};

// Selects a box's whole text when it gains the focus.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // The selection waits for the event loop, since a mouse click places the cursor after the
    // focus arrives and would undo it. With the box as context, the call is dropped if the box is
    // destroyed first.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

} // namespace

frmFlux::frmFlux(MainWin& main, short motorId, bool readOnly, QWidget* parent)
    : MotorRowsDialog(main, motorId, readOnly, parent, QStringLiteral("Flux Saturation Data"))
{
    auto* layout = new QGridLayout(this);
    auto* filter = new SelectOnFocus(this);
    for (int i = 0; i < kRows; ++i) {
        auto* label = new QLabel(QLatin1String(kLabels[i]), this);
        layout->addWidget(label, i, 0);
        m_flux[i] = new QLineEdit(this);
        m_flux[i]->setObjectName(QStringLiteral("Flux") + QString::number(i));
        label->setBuddy(m_flux[i]);
        m_flux[i]->installEventFilter(filter);
        layout->addWidget(m_flux[i], i, 1);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    // Otherwise Enter in a text box would press this button and close the dialog.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &frmFlux::reject);
    layout->addWidget(close, kRows, 1);
    AccessibleNames::FromLabels(this);
}

frmFlux::~frmFlux() = default;

void frmFlux::Load()
{
    try {
        m_rows = std::make_unique<Recordset>(Recordset::Open(m_main.CN.Db(), MotorRecords::FluxQuery(), {MyMotor}));
        for (int i = 0; i < kRows; ++i) {
            // Each search starts from the first row, so the order in which the query returns the
            // rows does not matter.
            m_rows->MoveFirst();
            // A motor without the row shows an empty box and keeps it out of the save.
            if (m_rows->Find("Index", i + 1))
                m_flux[i]->setText(m_rows->Text("Saturation"));
            else
                m_flux[i]->setEnabled(false);
            m_flux[i]->setReadOnly(ReadOnlyMode);
        }
    } catch (const MotorDbError& e) {
        // A null recordset tells SaveFlux that there is nothing to store, so the dialog can still
        // be closed after a failed load.
        m_rows.reset();
        m_main.ReportCommandError(e);
    }
}

bool frmFlux::SaveFlux()
{
    if (!m_rows)
        return true;
    // A retry after a lock starts again at the first row; rows already written just get the same
    // text once more.
    for (;;) {
        try {
            for (int i = 0; i < kRows; ++i) {
                m_rows->MoveFirst();
                if (!m_rows->Find("Index", i + 1))
                    continue;
                m_rows->SetValue("Saturation", m_flux[i]->text());
                m_rows->Update();
            }
            return true;
        } catch (const MotorDbError& e) {
            // True means that the user wants another try, so the loop goes on; otherwise the save
            // ends at the row that failed.
            if (!RecordBinder::ReportSaveFailure(
                    e, QStringLiteral("Validation Error: Check for empty or wrong data type in fields."), this))
                return false;
        }
    }
}

void frmFlux::reject()
{
    if (SaveFlux())
        QDialog::reject();
}

} // namespace kandor
