/*
 * Loads a dialog's rows on its first show and turns a window close into reject(), so that a
 * derived class decides there whether it may close.
 */
#include "motor_database_editor/records/MotorRowsDialog.h"

#include "motor_database_editor/app/ScreenFit.h"

#include <QCloseEvent>

namespace kandor {

MotorRowsDialog::MotorRowsDialog(MainWin& main, short motorId, bool readOnly, QWidget* parent, const QString& caption)
    : QDialog(parent), MyMotor(motorId), ReadOnlyMode(readOnly), m_main(main)
{
    setWindowTitle(caption);
}

void MotorRowsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Load();
    }
    ScreenFit::Fit(*this, *event);
}

void MotorRowsDialog::closeEvent(QCloseEvent* event)
{
    // The event is refused because reject() does the closing, and an override may keep the dialog
    // open.
    event->ignore();
    reject();
}

} // namespace kandor
