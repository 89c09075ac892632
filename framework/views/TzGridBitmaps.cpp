/*
 * Turns a bitmap id into the cell text that stands for it and back, and draws the picture of an id
 * with QPainter at the moment it is asked for. Picture first asks PictureSize, whose empty size
 * marks an unknown id, then opens a painter on a pixmap of that size and hands it to one drawing
 * helper or draws a small icon itself. An id therefore needs its size in one switch and its
 * drawing in the other. The helpers work in device independent pixels laid out for the sizes
 * PictureSize gives, and nothing is kept between calls.
 */
#include "framework/views/TzGridBitmaps.h"

#include "platform/CText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

// PictureText(19704) gives "#BMP(19704)", which ParsePictureText turns back into 19704. The id is
// not checked here, so a text can name an id that has no picture.
std::string TzGridBitmaps::PictureText(int id)
{
    return platform::FormatC("#BMP(%d)", id);
}

// Writes id only when the whole test succeeds; on false the caller's variable keeps what it had.
bool TzGridBitmaps::ParsePictureText(const std::string& text, int& id)
{
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test. An empty text fails it, which keeps back() from being called on an empty
    // string.
    if (text.rfind("#BMP(", 0) != 0 || text.back() != ')')
        return false;
    int value = 0;
    char close = 0;
    // Both the number and the character right after it must be read. "#BMP()" has no number, and
    // "#BMP(12x)" reads 12 and 'x', so both are refused although they end in a bracket.
    if (platform::ScanC(text, "#BMP(%d%c", &value, &close) != 2 || close != ')')
        return false;
    id = value;
    return true;
}

namespace {

const QColor kForward(0, 0, 200);
const QColor kBackward(200, 0, 0);

// An arrow along the line from `from` to `to`, its head at `to`.
void Arrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to);
    // The head's base lies 6 pixels behind the tip, against the direction of travel. An arrow from
    // (25, 70) to (140, 70) gets its corners at (134, 66.5) and (134, 73.5). The slope of the line
    // is not considered, so the head suits horizontal arrows.
    const double direction = to.x() >= from.x() ? -1.0 : 1.0;
    const QPointF head[3] = {to, to + QPointF(direction * 6, -3.5), to + QPointF(direction * 6, 3.5)};
    // The head is filled in the line's own colour; the brush is cleared afterwards so that the
    // caller's next outline is not filled with it.
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head, 3);
    painter.setBrush(Qt::NoBrush);
}

// Leaves the painter with a black pen and no brush, so a caller sets its own pen again for what it
// draws next.
void Box(QPainter& painter, const QRectF& rect, const QString& text)
{
    painter.setPen(Qt::black);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(rect);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(rect, Qt::AlignCenter, text);
}

// The code printed at the top left, the three sensors' states (U is the code's lowest bit),
// the strip of the six codes in forward order with the current one filled, and the two
// directions under it.
void DrawHall(QPainter& painter, int position)
{
    // A position of -1 stands for no code yet: it prints 0, shows the three sensors low and
    // matches none of the six boxes below. Position 2 gives code 3, so U and V are 1 and W is 0.
    const int code = position >= 0 ? TzGridBitmaps::kHallOrder[position] : 0;
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(4, 2, 110, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hall Value : %1").arg(code));
    const char* const sensors[3] = {"U", "V", "W"};
    for (int bit = 0; bit < 3; ++bit) {
        const double x = 150 + bit * 46;
        const bool high = (code >> bit) & 1;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, 2, 12, 16), Qt::AlignCenter, QLatin1String(sensors[bit]));
        painter.setPen(Qt::darkGray);
        painter.setBrush(high ? QColor(220, 0, 0) : Qt::white);
        painter.drawEllipse(QRectF(x + 14, 5, 10, 10));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + 26, 2, 14, 16), Qt::AlignCenter, high ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (int box = 0; box < 6; ++box) {
        // Six boxes of 40 pixels from x = 25 end at x = 265, the same span the two arrows under
        // the strip share.
        const QRectF rect(25 + box * 40, 22, 40, 24);
        painter.setPen(Qt::black);
        painter.setBrush(box == position ? QColor(220, 0, 0) : Qt::white);
        painter.drawRect(rect);
        painter.setPen(box == position ? Qt::white : Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::number(TzGridBitmaps::kHallOrder[box]));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kForward, 1.5));
    painter.drawText(QRectF(25, 50, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Forward"));
    Arrow(painter, QPointF(25, 70), QPointF(140, 70));
    painter.setPen(QPen(kBackward, 1.5));
    painter.drawText(QRectF(205, 50, 60, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Backward"));
    Arrow(painter, QPointF(265, 70), QPointF(150, 70));
}

// Picture calls this for the three direction ids, so the last branch is the backward one. Forward
// puts its text before the arrow and backward after it, which leaves each arrow pointing away from
// its word.
void DrawDirection(QPainter& painter, int id, const QSize& size)
{
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const double middle = size.height() / 2.0;
    if (id == TzGridBitmaps::kDirectionNone) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(QPointF(4, middle), QPointF(size.width() - 4, middle));
    } else if (id == TzGridBitmaps::kDirectionForward) {
        painter.setPen(QPen(kForward, 1.5));
        painter.drawText(QRectF(2, 0, 56, size.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Forward"));
        Arrow(painter, QPointF(60, middle), QPointF(size.width() - 4, middle));
    } else {
        painter.setPen(QPen(kBackward, 1.5));
        Arrow(painter, QPointF(80, middle), QPointF(4, middle));
        painter.drawText(QRectF(84, 0, 56, size.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Backward"));
    }
}

// The three phase currents of a forward move, U leading V leading W by a third of a period,
// over the scale's counts that increase with the move.
void DrawPhaseOrder(QPainter& painter, const QSize& size)
{
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QColor colours[3] = {QColor(200, 0, 0), QColor(0, 140, 0), QColor(0, 0, 200)};
    const char* const names[3] = {"U", "V", "W"};
    const double left = 24;
    const double right = size.width() - 8;
    const double middle = 34;
    painter.setPen(Qt::gray);
    painter.drawLine(QPointF(left, middle), QPointF(right, middle));
    for (int phase = 0; phase < 3; ++phase) {
        QPainterPath path;
        for (double x = left; x <= right; x += 1) {
            // The plot holds two periods, and each phase lags the one before by 120 degrees. At
            // the 290 pixel width the curve spans 258 pixels, a period is 129, and V is the curve
            // of U moved 43 pixels to the right.
            const double angle = (x - left) / (right - left) * 4 * std::numbers::pi - phase * 2 * std::numbers::pi / 3;
            // Painter y grows downwards, so the sine is subtracted to make positive current rise
            // above the middle line.
            const QPointF point(x, middle - 24 * std::sin(angle));
            if (x == left)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setPen(QPen(colours[phase], 1.5));
        painter.drawPath(path);
        painter.drawText(QRectF(2, 4 + phase * 16, 18, 14), Qt::AlignCenter, QLatin1String(names[phase]));
    }
    painter.setPen(QPen(kForward, 1.5));
    Arrow(painter, QPointF(left, size.height() - 18), QPointF(right, size.height() - 18));
    painter.drawText(QRectF(left, size.height() - 16, right - left, 14), Qt::AlignCenter,
                     QStringLiteral("Forward: U - V - W, scale counts increase"));
}

// The load side scale's pulses [A] reach the drive straight; the motor encoder's pulses [B]
// reach it through the converter's ratio as [C].
void DrawFullyClosed(QPainter& painter)
{
    // Every coordinate below is fixed for the 330 by 104 size in PictureSize; a change of that
    // size does not move the drawing. The drive's box is as tall as both rows together, so the
    // upper and the lower pulse path both end at its left edge.
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    Box(painter, QRectF(4, 10, 56, 26), QStringLiteral("Motor"));
    Box(painter, QRectF(78, 10, 64, 26), QStringLiteral("Encoder"));
    Box(painter, QRectF(168, 10, 78, 26), QStringLiteral("Ratio N / D"));
    Box(painter, QRectF(272, 10, 54, 86), QStringLiteral("Drive"));
    Box(painter, QRectF(4, 70, 56, 26), QStringLiteral("Load"));
    Box(painter, QRectF(78, 70, 64, 26), QStringLiteral("Scale"));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(32, 36), QPointF(32, 70)); // the motor moves the load
    // Plain lines join what turns or moves together, while the arrows further down are the paths
    // of the pulses.
    painter.drawLine(QPointF(60, 23), QPointF(78, 23));
    painter.drawLine(QPointF(60, 83), QPointF(78, 83));
    painter.setPen(QPen(kForward, 1.5));
    Arrow(painter, QPointF(142, 23), QPointF(168, 23));
    Arrow(painter, QPointF(246, 23), QPointF(272, 23));
    Arrow(painter, QPointF(142, 83), QPointF(272, 83));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(138, 36, 34, 14), Qt::AlignCenter, QStringLiteral("[ B ]"));
    painter.drawText(QRectF(242, 36, 34, 14), Qt::AlignCenter, QStringLiteral("[ C ]"));
    painter.drawText(QRectF(190, 66, 34, 14), Qt::AlignCenter, QStringLiteral("[ A ]"));
}

// A decaying oscillation around its final value: A1 and A2 the heights of two successive
// peaks above it, T1 and T2 two successive downward crossings of it, one period apart.
void DrawVibrationGuide(QPainter& painter, const QSize& size)
{
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const double left = 14;
    const double right = size.width() - 6;
    const double final = 58;
    const double period = 62;
    const auto y = [&](double x) {
        const double t = x - left;
        // The curve starts 44 pixels above the final value, at y = 14, and shrinks by the
        // exponential. One period later about 22 pixels are left and after two about 11, which are
        // the heights drawn as A1 and A2.
        return final - 44 * std::exp(-t / 90) * std::cos(2 * std::numbers::pi * t / period);
    };
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(left, 4), QPointF(left, size.height() - 14));
    painter.drawLine(QPointF(left, size.height() - 14), QPointF(right, size.height() - 14));
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(QPointF(left, final), QPointF(right, final));
    QPainterPath path;
    path.moveTo(left, y(left));
    for (double x = left; x <= right; x += 1)
        path.lineTo(x, y(x));
    painter.setPen(QPen(QColor(0, 0, 200), 1.5));
    painter.drawPath(path);
    painter.setPen(QPen(kBackward, 1));
    // The first two maxima after the start, and the downward crossing after each.
    for (int peak = 0; peak < 2; ++peak) {
        // The cosine is back at 1 after each full period, so the peaks stand at x = 76 and x =
        // 138. The start itself is a crest too, but is not counted.
        const double x = left + period * (peak + 1);
        painter.drawLine(QPointF(x, final), QPointF(x, y(x)));
        painter.drawText(QRectF(x + 2, (final + y(x)) / 2 - 6, 20, 12), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("A%1").arg(peak + 1));
    }
    for (int crossing = 0; crossing < 2; ++crossing) {
        // A quarter period after a crest the cosine passes zero on its way down. That gives x =
        // 91.5 and x = 153.5, one period of 62 pixels apart.
        const double x = left + period * (crossing + 1.25);
        painter.drawLine(QPointF(x, final - 4), QPointF(x, size.height() - 14));
        painter.drawText(QRectF(x - 10, size.height() - 13, 20, 12), Qt::AlignCenter, QStringLiteral("T%1").arg(crossing + 1));
    }
}

} // namespace

// The one place that decides whether an id is known: Has and Picture both test the result for
// being empty.
QSize TzGridBitmaps::PictureSize(int id)
{
    switch (id) {
    case kPlusBox:
    case kMinusBox:
    case kCheckEmpty:
    case kCheckTicked:
    case kLampOff:
    case kLampOn:
        return {13, 13};
    case kVibrationGuide:
        return {246, 103};
    case kPhaseOrder:
        return {290, 96};
    case kDirectionNone:
    case kDirectionForward:
    case kDirectionBackward:
        return {140, 17};
    case kFullyClosed:
        return {330, 104};
    default:
        // The Hall ids are consecutive, so a range test covers them all. A default QSize is
        // invalid and counts as empty.
        return id >= kHallNone && id <= kHallLast ? QSize(290, 80) : QSize();
    }
}

QPixmap TzGridBitmaps::Picture(int id)
{
    const QSize size = PictureSize(id);
    // Unknown ids stop here, so the default branch of the switch below is reached by Hall ids
    // alone.
    if (size.isEmpty())
        return {};
    const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is allocated in device pixels and then told its ratio, before the painter opens,
    // so drawing goes on in device independent units. At a ratio of 1.5 a 290 by 80 picture has
    // 435 by 120 pixels.
    QPixmap picture(size * scale);
    picture.setDevicePixelRatio(scale);
    // A width of 13 singles out the small icons: they stay transparent around their shape and have
    // hard edges, while the larger pictures get a white ground and smooth lines.
    picture.fill(size.width() > 13 ? Qt::white : Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, size.width() > 13);
    switch (id) {
    case kPlusBox:
    case kMinusBox:
    case kCheckEmpty:
    case kCheckTicked:
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // The outline's pen reaches one pixel beyond the given width and height, so 12 by 12 fills
        // the 13 by 13 icon without being cut.
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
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
        painter.drawEllipse(1, 1, size.width() - 3, size.height() - 3);
        break;
    case kVibrationGuide:
        DrawVibrationGuide(painter, size);
        break;
    case kPhaseOrder:
        DrawPhaseOrder(painter, size);
        break;
    case kDirectionNone:
    case kDirectionForward:
    case kDirectionBackward:
        DrawDirection(painter, id, size);
        break;
    case kFullyClosed:
        DrawFullyClosed(painter);
        break;
    default:
        // The ids after kHallNone count up from kHallFirst in step with kHallOrder: 19757 becomes
        // position 2 and so code 3.
        DrawHall(painter, id == kHallNone ? -1 : id - kHallFirst);
        break;
    }
    return picture;
}
