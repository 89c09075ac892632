#pragma once
// The pictures that grid cells show for a value of the form "#BMP(%d)", by bitmap id: the
// group expander boxes, the status lamps and the enable check boxes, and the pictures of
// the set-up pages (the Hall sensor code, the feedback directions, the motor phase order,
// the fully closed loop and the vibration measuring guide). Each is drawn for the screen's
// scale, so it stays sharp.

#include "framework/views/TzViewsExport.h"

#include <QPixmap>

#include <string>

class TZTOOLS_API TzGridBitmaps {
public:
    enum Ids : int {
        kPlusBox = 19702,
        kLampOff = 19703,
        kLampOn = 19704,
        kMinusBox = 19705,
        kCheckEmpty = 19853,
        kCheckTicked = 19854,
        // The Hall sensor code: none, then the six codes in forward order 5 1 3 2 6 4.
        kHallNone = 19754,
        kHallFirst = 19755,
        kHallLast = 19760,
        kVibrationGuide = 19761,
        kPhaseOrder = 19763,    // the motor's U-V-W phase order on a forward move
        kDirectionNone = 19764, // the feedback increase direction: not found yet, forward, backward
        kDirectionForward = 19765,
        kDirectionBackward = 19766,
        kFullyClosed = 19782, // the fully closed loop's pulses [A], [B] and [C]
    };
    // The Hall codes in forward order, as the strip of the Hall pictures shows them.
    static constexpr int kHallOrder[6] = {5, 1, 3, 2, 6, 4};
    // "#BMP(id)".
    static std::string PictureText(int id);
    // The bitmap id of a picture text; false for any other text.
    static bool ParsePictureText(const std::string& text, int& id);
    // The picture of the id; a null pixmap for an unknown id.
    static QPixmap Picture(int id);
    // Its size in the grid (device independent pixels); an empty size for an unknown id.
    static QSize PictureSize(int id);
    // Whether the id has a picture.
    static bool Has(int id) { return !PictureSize(id).isEmpty(); }
};
