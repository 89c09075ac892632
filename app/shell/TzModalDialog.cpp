#include "app/shell/TzModalDialog.h"

#include <QDialog>

namespace {

TzModalDialog::Driver& CurrentDriver()
{
    static TzModalDialog::Driver driver;
    return driver;
}

} // namespace

int TzModalDialog::Exec(QDialog& dialog)
{
    if (!CurrentDriver())
        return dialog.exec();
    // Shown without a nested event loop; the driver's button presses end it.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const int result = CurrentDriver()(dialog);
    dialog.hide();
    return result;
}

TzModalDialog::Driver TzModalDialog::SetDriver(Driver driver)
{
    Driver previous = std::move(CurrentDriver());
    CurrentDriver() = std::move(driver);
    return previous;
}
