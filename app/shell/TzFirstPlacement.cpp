#include "app/shell/TzFirstPlacement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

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

QRect TzFirstPlacement::Within(const QRect& saved, const QRect& available)
{
    if (!available.isValid())
        return saved;
    const QRect first = Geometry(available);
    QRect placed(saved.topLeft(), QSize(saved.width() > available.width() ? first.width() : saved.width(),
                                        saved.height() > available.height() ? first.height() : saved.height()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.left() + available.width() - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.top() + available.height() - placed.height()));
    return placed;
}

void TzFirstPlacement::KeepFrameWithin(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.isMaximized() || window.isMinimized() || window.isFullScreen())
        return;
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect placed = Within(inner, screen->availableGeometry().marginsRemoved(frame));
    if (placed != inner)
        window.setGeometry(placed);
}
