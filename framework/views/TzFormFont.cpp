#include "framework/views/TzFormFont.h"

#include <QFontMetrics>

#include <algorithm>

QFont TzFormFont::Make(const QString& face, int cellHeight, QFont::Weight weight)
{
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    // The largest pixel size whose cell still fits the design's height.
    for (int pixels = cellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
    }
    return font;
}
