#pragma once
// The windows that may act while the program waits inside a drive exchange: the scan's
// dialog with "Stop Scanning", a progress meter with its Cancel. While an exchange is under
// way the input to every other window waits until the exchange is over (the program's wait
// hook keeps it and hands it on then).

#include "framework/views/TzViewsExport.h"

class QWidget;

class TZTOOLS_API TzLiveWindow {
public:
    // Marks the top-level window as one that takes input during an exchange.
    static void Mark(QWidget* window);
    // Marks a window's stop button as one that takes input during an exchange: the stop it
    // gives is kept and goes first once the line answers (TzDriveStop), it does not wait for
    // the exchange under way to end.
    static void MarkStop(QWidget* control);
    // Marks the top-level window as one whose close box closes it at once, during an
    // exchange too: its close gives the stop of what it started.
    static void MarkClosesAtOnce(QWidget* window);
    static bool ClosesAtOnce(const QWidget* widget);
    // True for a widget inside a marked window, and for a stop button.
    static bool IsLive(const QWidget* widget);
    // Marks the window and shows it. A message box open already (the user is being asked)
    // stays above it and keeps the keyboard and the mouse, with a window manager and
    // without one: the window shows without taking the focus and the box is raised over it.
    static void Show(QWidget* window);
};
