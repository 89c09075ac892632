#pragma once
// Every window of Kandor opens inside the available area of its screen. A window that fits
// keeps its own size and layout; one that is larger (a small screen, a large scale factor)
// opens at the area's size, its contents moved into a scroll area when its layout cannot
// shrink that far, so that every control stays within reach of the mouse.

#include <QFileDialog>

class QScrollArea;
class QShowEvent;
class QWidget;

namespace kandor::ScreenFit {

// Called from the window's show event, once its contents are complete; the window system's
// own show events (a window restored from its icon) leave the window where the user put it.
void Fit(QWidget& window, const QShowEvent& event);

// The scroll area that holds the window's contents, or null while they are laid out in the
// window itself.
QScrollArea* ScrollAreaOf(const QWidget& window);

// A file dialog that opens fitted to the screen as every other window does.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kandor::ScreenFit
