#include "app/shell/TzFirstPlacement.h"

#include <algorithm>

namespace {
// The share of the free area the window takes; the rest leaves room for its frame.
constexpr double kShare = 0.9;
} // namespace

QRect TzFirstPlacement::Geometry(const QRect& available)
{
    const int width = std::min(std::max(static_cast<int>(available.width() * kShare), kMinWidth), available.width());
    const int height =
        std::min(std::max(static_cast<int>(available.height() * kShare), kMinHeight), available.height());
    return {available.left() + (available.width() - width) / 2, available.top() + (available.height() - height) / 2,
            width, height};
}
