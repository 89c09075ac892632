#pragma once
// The about box: the program's title and version, and a button that starts the system's
// information program.

#include <QDialog>

class QLabel;

namespace kandor {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

    // "Version " and the program's major, minor and revision numbers.
    static QString VersionText();
    // Starts the system information program, or says that there is none.
    static void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kandor
