#pragma once
// The size arithmetic of the properties view's splitters, as plain functions of pixel
// sizes: the width of the parameter column when the services pane opens, the height of
// the grids above the help and status panes, and how a change of the window's size is
// shared between a pane that wants `ideal` pixels and its neighbour.

#include "framework/views/TzViewsExport.h"

#include <optional>

namespace TzPaneSizing {

// Width of the parameter column in a services splitter of width `width`: `grids` is
// what the parameter grid needs, `services` what the services grid needs.
TZTOOLS_API int CommandsColumn(int width, int grids, int services);

// Height of the grids above the help pane in a help splitter of height `height`: the
// help pane gets at most 250 pixels.
TZTOOLS_API int TipsRow(int height, float share, int gridRows);

// Height of the area above the status pane in a status splitter of height `height`.
TZTOOLS_API int StatusRow(int height, float share, int upperRows, int statusRows);

// The first pane's new size after the window grew or shrank by `change`: `current` is
// its size now, `total` the splitter's new size, `ideal` what the first pane wants and
// `other` what the second pane wants. No value: leave the splitter as it is.
TZTOOLS_API std::optional<int> Share(int current, int change, int total, int ideal, int other);

} // namespace TzPaneSizing
