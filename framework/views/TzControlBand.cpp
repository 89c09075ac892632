/*
 * Lays out controls in wrapped rows that fill from the right edge leftwards, or in one stack that
 * grows upwards from a bottom edge. RowsHeight and PlaceRows use the same row split, so the
 * measured height is the one taken, given the same edges and spacing; StackWidth and StackHeight
 * measure for PlaceStack. Hidden controls take neither room nor spacing.
 */
#include "framework/views/TzControlBand.h"

#include <QWidget>

#include <algorithm>

QSize TzControlBand::SizeOf(const Control& control)
{
    // Takes the larger value in each direction: a design of 80 x 25 and a hint of 95 x 20 give 95
    // x 25.
    return control.design.expandedTo(control.widget->sizeHint());
}

namespace {

// The shown controls split into rows, each no wider than `room` (a control wider than
// the room gets a row of its own).
std::vector<std::vector<TzControlBand::Control>> Rows(const std::vector<TzControlBand::Control>& rightToLeft, int room,
                                                     int spacing)
{
    // One empty row to start with keeps back() valid; if no control is shown it stays empty, and
    // the callers skip it.
    std::vector<std::vector<TzControlBand::Control>> rows(1);
    int used = 0;
    for (const TzControlBand::Control& control : rightToLeft) {
        if (control.widget->isHidden())
            continue;
        const int width = TzControlBand::SizeOf(control).width();
        // With a room of 200 and a spacing of 10, widths 90 and 90 use 190; a further 60 would
        // need 260 and opens a new row. The test for an empty row keeps a too wide control from
        // leaving a blank row before it.
        if (!rows.back().empty() && used + spacing + width > room) {
            rows.emplace_back();
            used = 0;
        }
        used += (rows.back().empty() ? 0 : spacing) + width;
        rows.back().push_back(control);
    }
    return rows;
}

int Height(const std::vector<TzControlBand::Control>& row)
{
    int height = 0;
    for (const TzControlBand::Control& control : row)
        height = std::max(height, TzControlBand::SizeOf(control).height());
    return height;
}

} // namespace

int TzControlBand::RowsHeight(const std::vector<Control>& rightToLeft, int left, int right, int spacing)
{
    int height = 0;
    for (const auto& row : Rows(rightToLeft, right - left, spacing))
        if (!row.empty())
            height += (height ? spacing : 0) + Height(row);
    return height;
}

int TzControlBand::PlaceRows(const std::vector<Control>& rightToLeft, int left, int right, int bottom, int spacing)
{
    int y = bottom;
    // The first row lies lowest, and each later one goes above it.
    for (const auto& row : Rows(rightToLeft, right - left, spacing)) {
        if (row.empty())
            continue;
        const int height = Height(row);
        if (y != bottom)
            y -= spacing;
        y -= height;
        int x = right;
        for (const Control& control : row) {
            const int width = SizeOf(control).width();
            // Each control is stretched to its row's height; one wider than the room reaches past
            // the left edge.
            control.widget->setGeometry(x - width, y, width, height);
            x -= width + spacing;
        }
    }
    return bottom - y;
}

int TzControlBand::StackWidth(const std::vector<Control>& controls)
{
    int width = 0;
    for (const Control& control : controls)
        if (!control.widget->isHidden())
            width = std::max(width, SizeOf(control).width());
    return width;
}

int TzControlBand::StackHeight(const std::vector<Control>& controls, int spacing)
{
    int height = 0;
    int shown = 0;
    for (const Control& control : controls) {
        if (control.widget->isHidden())
            continue;
        height += SizeOf(control).height();
        ++shown;
    }
    // The lower limit of 0 keeps an empty stack from getting a negative height.
    return height + std::max(shown - 1, 0) * spacing;
}

int TzControlBand::PlaceStack(const std::vector<Control>& bottomToTop, int left, int bottom, int spacing)
{
    int top = bottom;
    for (const Control& control : bottomToTop) {
        if (control.widget->isHidden())
            continue;
        const QSize size = SizeOf(control);
        // A top still at the bottom edge marks the first shown control, which has no spacing below
        // it. With bottom 100, spacing 5 and two heights of 20, the controls land at 80 and 55,
        // and the result is 45, as in StackHeight.
        const int y = (top == bottom ? top : top - spacing) - size.height();
        control.widget->setGeometry(left, y, size.width(), size.height());
        top = y;
    }
    return bottom - top;
}
