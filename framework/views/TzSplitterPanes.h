#pragma once
// Showing, hiding and resizing the second pane of a two-pane splitter as the scope and
// fault trace windows do it: a hidden pane's size is remembered and given back (less the
// splitter's 11 pixels) when it is shown again.

#include "framework/views/TzViewsExport.h"

class QSplitter;

namespace TzSplitterPanes {

// Shows (the first pane gets the total less the remembered size, or `share` of the total
// while nothing is remembered) or hides (remembers the second pane's size and gives the
// first pane everything) the splitter's second pane.
TZTOOLS_API void ShowSecond(QSplitter* splitter, bool show, int& remembered, double share);

// The first pane's size after the window changed by `change`: at least 100, or
// `firstShare` of `total` when the pane has not been laid out (`current` not positive).
TZTOOLS_API int FollowResize(int current, int change, int total, double firstShare);

} // namespace TzSplitterPanes
