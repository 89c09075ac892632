#pragma once
// What the scope window and the fault trace window share: the Tahoma button font, the
// Help and Close buttons, writing a saved trace, and the two splitters (chart over
// buttons pane, settings grid beside them) that follow the window's size and whose second
// panes the "Show ..." boxes hide and show again at their remembered size.

#include "framework/views/TzViewsExport.h"

#include <QFont>

#include <string>

class QAbstractButton;
class QRect;
class QSplitter;
class QWidget;

namespace TzTraceWindow {

// The boxes that show and hide the second panes of the outer and inner splitters follow
// the user's drags of their bars (`TzFormLayout::TieShowButton`).
TZTOOLS_API void TieShowButtons(QSplitter* outer, QAbstractButton* showOuter, QSplitter* inner,
                                QAbstractButton* showInner);
// Tahoma, 20 pixels, normal weight, Swiss family.
TZTOOLS_API QFont ButtonFont();
// Closes the window (frame) the view is in.
TZTOOLS_API void CloseFrame(QWidget* view);
// Shows the help topic of the view's frame, or the help contents when it has none.
TZTOOLS_API void ShowHelp(QWidget* view);
// Creates (or truncates) the file and writes the bytes; false with the reason.
TZTOOLS_API bool WriteFile(const std::string& path, const std::string& bytes, std::string& reason);

// Shows (the first pane gets the panes' room less the remembered size, or `share` of the
// room while nothing is remembered) or hides (remembers the second pane's size and gives
// the first pane everything) the splitter's second pane. The room is the splitter less its
// frame and bar, so hiding and showing again gives both panes back their sizes.
TZTOOLS_API void ShowSecond(QSplitter* splitter, bool show, int& remembered, double share);
// The first pane's size after the window changed by `change`: at least 100, or
// `firstShare` of `total` when the pane has not been laid out (`current` not positive).
TZTOOLS_API int FollowResize(int current, int change, int total, double firstShare);
// Puts the outer splitter at (2, 2), cx - 4 by cy - `bottom`, and sizes its first column
// and the inner splitter's first row after the change since `last` (half the width and
// 0.54 of the height on the first layout); a second pane whose box is clear (`showOuter`,
// `showInner`) stays hidden. A window squeezed to no room for the panes keeps them as
// they are: false, and `last` stays the reference of the next layout.
TZTOOLS_API bool LayoutSplitters(QSplitter* outer, QSplitter* inner, const QRect& last, int cx, int cy, int bottom,
                                 bool showOuter, bool showInner);

} // namespace TzTraceWindow
