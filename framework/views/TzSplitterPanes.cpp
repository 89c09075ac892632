/*
 * Computes sizes for a two-pane splitter; the remembered size is kept by the caller.
 */
#include "framework/views/TzSplitterPanes.h"

#include <QSplitter>

#include <algorithm>

namespace TzSplitterPanes {

void ShowSecond(QSplitter* splitter, bool show, int& remembered, double share)
{
    const int total = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    if (show) {
        // With a total of 500 and 150 remembered, the panes get 339 and 161; with nothing
        // remembered and a share of 0.5, both get 250.
        const int first = remembered > 0 ? total - remembered - 11 : static_cast<int>(total * share);
        splitter->setSizes({first, std::max(0, total - first)});
    } else {
        remembered = splitter->sizes().value(1);
        splitter->setSizes({total, 0});
    }
}

int FollowResize(int current, int change, int total, double firstShare)
{
    if (current <= 0)
        return static_cast<int>(total * firstShare);
    // A pane of 120 shrunk by 50 stops at 100.
    return std::max(100, current + change);
}

} // namespace TzSplitterPanes
