#pragma once
// The flux saturation dialog: the eight saturation values of a rotary or linear motor, one
// per eighth of the peak current, stored when the dialog closes.

#include "motor_database_editor/records/MotorRowsDialog.h"

#include <memory>

class QLineEdit;

namespace kandor {

class Recordset;

class frmFlux : public MotorRowsDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 8;

    frmFlux(MainWin& main, short motorId, bool readOnly, QWidget* parent);
    ~frmFlux() override;

    QLineEdit* Flux(int index) const { return m_flux[index]; }
    // Stores the eight values; false (with its message shown) when a row was refused.
    bool SaveFlux();

public slots:
    void reject() override;

protected:
    void Load() override;

private:
    std::unique_ptr<Recordset> m_rows;
    QLineEdit* m_flux[kRows] = {};
};

} // namespace kandor
