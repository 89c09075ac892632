#pragma once
// What the modeless tuning windows (auto-setup, tact time) share: an attribute's text in an
// edit, its range label, the window centred on the main window, the refresh timer stopped
// with the wait for a tick under way, and the drive's page of a kind.

#include <QString>

class QLineEdit;
class QTimer;
class QWidget;
class TzAttribute;
class TzObject;

namespace tuning {

QString TextOf(TzAttribute* attribute);
// The edit shows the attribute's text, replaced only when it differs; nothing without one.
void ShowIn(QLineEdit* edit, TzAttribute* attribute);
// "(Range : min - max)" of the attribute; `fallback` without one.
QString RangeText(TzAttribute* attribute, const QString& fallback = QString());
// Places the window at the centre of the main window's client area.
void CentreOnMainWindow(QWidget& window);
// Kills the timer; when it ran, waits 1000 ms for a tick that may be under way.
void StopAndWait(QTimer& timer);

// The drive's child page of that kind; null when none.
template <class PageT>
PageT* ChildOf(TzObject* drive);

} // namespace tuning

#include "framework/model/TzObject.h"

template <class PageT>
PageT* tuning::ChildOf(TzObject* drive)
{
    if (drive)
        for (TzObject* child : drive->GetChildren())
            if (auto* page = dynamic_cast<PageT*>(child))
                return page;
    return nullptr;
}
