#include "framework/views/TzGridBitmaps.h"

#include "platform/CText.h"

#include <QPainter>

std::string TzGridBitmaps::PictureText(int id)
{
    return platform::FormatC("#BMP(%d)", id);
}

bool TzGridBitmaps::ParsePictureText(const std::string& text, int& id)
{
    if (text.rfind("#BMP(", 0) != 0 || text.back() != ')')
        return false;
    int value = 0;
    char close = 0;
    if (platform::ScanC(text, "#BMP(%d%c", &value, &close) != 2 || close != ')')
        return false;
    id = value;
    return true;
}

QPixmap TzGridBitmaps::Picture(int id)
{
    const int size = 13;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    switch (id) {
    case kPlusBox:
    case kMinusBox:
    case kCheckEmpty:
    case kCheckTicked:
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, size - 1, size - 1);
        if (id == kPlusBox || id == kMinusBox)
            painter.drawLine(3, 6, 9, 6);
        if (id == kPlusBox)
            painter.drawLine(6, 3, 6, 9);
        if (id == kCheckTicked) {
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(3, 6, 5, 9);
            painter.drawLine(5, 9, 10, 3);
        }
        break;
    case kLampOff:
    case kLampOn:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::darkGray);
        painter.setBrush(id == kLampOn ? QColor(255, 255, 0) : QColor(128, 128, 128));
        painter.drawEllipse(1, 1, size - 3, size - 3);
        break;
    default:
        return {};
    }
    return picture;
}
