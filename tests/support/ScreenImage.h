#pragma once
// What the screen shows of a widget and what a paint of it draws now. The screen's image is
// the widget's part of its window as the paints so far left it (the window's backing store,
// read through the screen on the offscreen platform as on X), so a stale part that a paint
// missed shows there and not in a new paint.

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace tztest {

inline QImage ShownOnScreen(QWidget& widget)
{
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    QScreen* screen = window->screen();
    if (!screen)
        return {};
    return screen->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage PaintedNow(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace tztest
