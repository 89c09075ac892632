#pragma once
// The one road by which the program's own dialogs run modally. A test installs a driver
// that works the shown dialog (ticks boxes, presses buttons) and returns its result, so no
// test ever waits in a dialog's event loop.

#include <functional>

class QDialog;

class TzModalDialog {
public:
    using Driver = std::function<int(QDialog& dialog)>;

    // The dialog's result: the driver's when one is installed, else that of a modal run.
    static int Exec(QDialog& dialog);
    // Installs the driver (empty to run dialogs for real again); returns the previous one.
    static Driver SetDriver(Driver driver);
};
