#pragma once
// Where the main window opens on its first start, before any placement was saved: most of
// the screen's free area, centred, and never less than 1024 by 720 where the screen has
// that room. A saved placement is kept within the free area as well: one saved on a larger
// screen, or at a smaller scale factor, would open larger than the screen.

#include <QRect>

class QWidget;

class TzFirstPlacement {
public:
    static constexpr int kMinWidth = 1024;
    static constexpr int kMinHeight = 720;

    // The window's rectangle (without its frame) within the screen's available area.
    static QRect Geometry(const QRect& available);
    // A saved rectangle placed within the available area: a side longer than the area's
    // takes the length of the first placement (room for the frame left), and the rectangle
    // moves in as far as it sticks out.
    static QRect Within(const QRect& saved, const QRect& available);
    // Once the window is shown, the frame the window system put around it is known: a window
    // that is not maximised is placed again so that its frame, too, is within the free area
    // of its screen.
    static void KeepFrameWithin(QWidget& window);
};
