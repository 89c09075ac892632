/*
 * Falls back to a static object of the base class while no services are installed; its default
 * bodies test a widget pointer before using it.
 */
#include "framework/views/TzAppServices.h"

#include <QIcon>
#include <QWidget>

namespace {
TzAppServices s_none;
TzAppServices* s_services = nullptr;
} // namespace

TzAppServices* TzAppServices::Instance()
{
    return s_services ? s_services : &s_none;
}

// The caller must install null before it destroys its object, or Instance would return a dangling
// pointer.
void TzAppServices::SetInstance(TzAppServices* services)
{
    s_services = services;
}

QIcon TzAppServices::WindowIcon(unsigned)
{
    return {};
}

void TzAppServices::ShowControlBar(QWidget* bar, bool show)
{
    if (bar)
        bar->setVisible(show);
}

void TzAppServices::EnableMainWindow(bool enable)
{
    if (QWidget* main = GetMainWindow())
        main->setEnabled(enable);
}
