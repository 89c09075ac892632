#pragma once
// What the flux saturation and thermal protection dialogs share: a modal dialog on side
// rows of one motor, loaded when it is first shown, whose every close (button, Esc or the
// close box) takes the dialog's own closing way through reject().

#include <QDialog>

namespace kandor {

class MainWin;

class MotorRowsDialog : public QDialog {
    Q_OBJECT
public:
    // Set by the opening editor; read once when the dialog loads.
    short MyMotor;
    bool ReadOnlyMode;

protected:
    MotorRowsDialog(MainWin& main, short motorId, bool readOnly, QWidget* parent, const QString& caption);

    virtual void Load() = 0;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    MainWin& m_main;

private:
    bool m_loaded = false;
};

} // namespace kandor
