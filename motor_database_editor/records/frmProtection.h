#pragma once
// The thermal protection dialog: the motor's Protection row, stored whenever a field is
// left; "OK" stores once more and closes, "Cancel" closes without that last save.

#include "motor_database_editor/records/MotorRowsDialog.h"

#include <memory>

namespace kandor {

class RecordBinder;
class Recordset;

class frmProtection : public MotorRowsDialog {
    Q_OBJECT
public:
    frmProtection(MainWin& main, short motorId, bool readOnly, QWidget* parent);
    ~frmProtection() override;

    // True from loading until "OK" is clicked; a close while it is true does not save.
    bool CancelMode = true;

    bool SaveRecord();

public slots:
    void reject() override;

protected:
    void Load() override;

private:
    std::unique_ptr<Recordset> m_row;
    RecordBinder* m_binder;
};

} // namespace kandor
