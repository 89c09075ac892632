#include "framework/views/TzLiveWindow.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kProperty[] = "tzLiveDuringExchange";

} // namespace

void TzLiveWindow::Mark(QWidget* window)
{
    if (window)
        window->setProperty(kProperty, true);
}

bool TzLiveWindow::IsLive(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && window->property(kProperty).toBool();
}
