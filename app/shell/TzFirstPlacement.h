#pragma once
// Where the main window opens on its first start, before any placement was saved: most of
// the screen's free area, centred, and never less than 1024 by 720 where the screen has
// that room.

#include <QRect>

class TzFirstPlacement {
public:
    static constexpr int kMinWidth = 1024;
    static constexpr int kMinHeight = 720;

    // The window's rectangle (without its frame) within the screen's available area.
    static QRect Geometry(const QRect& available);
};
