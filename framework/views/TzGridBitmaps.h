#pragma once
// The pictures that grid cells show for a value of the form "#BMP(%d)": the group
// expander boxes, the status lamps and the enable check boxes, by bitmap id.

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
    };
    // "#BMP(id)".
    static std::string PictureText(int id);
    // The bitmap id of a picture text; false for any other text.
    static bool ParsePictureText(const std::string& text, int& id);
    // The picture of the id; a null pixmap for an unknown id.
    static QPixmap Picture(int id);
};
