#pragma once
// The controls along the bottom edge of a view's form, placed from their size hints: a
// row of push buttons from the right edge leftwards, and small controls (check boxes, a
// label over its choice) stacked upwards at the left. No control gets less than the size
// of the form's design nor less than its text needs, so a larger font or a larger scale
// grows the controls instead of clipping their texts; the view then gives its panes what
// the band leaves.

#include "framework/views/TzViewsExport.h"

#include <QSize>

#include <vector>

class QWidget;

class TZTOOLS_API TzControlBand {
public:
    struct Control {
        QWidget* widget;
        QSize design;  // the size the form's design gives the control
    };

    // The size a control takes: the design's, grown to its size hint.
    static QSize SizeOf(const Control& control);

    // Places the controls side by side, the first at the right, right edges from `right`
    // leftwards with `spacing` between them, bottoms on `bottom`; all get the row's height.
    // Controls that would reach left of `left` start a new row above, again from the
    // right. Hidden controls take no room. Returns the height of the rows.
    static int PlaceRows(const std::vector<Control>& rightToLeft, int left, int right, int bottom, int spacing);
    // The height PlaceRows would give the rows.
    static int RowsHeight(const std::vector<Control>& rightToLeft, int left, int right, int spacing);
    // The widest control of the stack (what PlaceStack takes from its left edge).
    static int StackWidth(const std::vector<Control>& controls);

    // Stacks the controls, the first at the bottom, at x `left`, the lowest ending on
    // `bottom`, with `spacing` between them. Returns the stack's height.
    static int PlaceStack(const std::vector<Control>& bottomToTop, int left, int bottom, int spacing);
    // The height PlaceStack would give the stack.
    static int StackHeight(const std::vector<Control>& controls, int spacing);
};
