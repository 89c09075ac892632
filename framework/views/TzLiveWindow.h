#pragma once
// The windows that may act while the program waits inside a drive exchange: the scan's
// dialog with "Stop Scanning", a progress meter with its Cancel. While an exchange is under
// way the input to every other window waits until the exchange is over (the program's wait
// hook keeps it and hands it on then).

#include "framework/views/TzViewsExport.h"

#include <functional>

class QEvent;
class QWidget;

class TZTOOLS_API TzLiveWindow {
public:
    // Marks the top-level window as one that takes input during an exchange.
    static void Mark(QWidget* window);
    // Marks a window's stop button as one that takes input during an exchange: the stop it
    // gives is kept and goes first once the line answers (TzDriveStop), it does not wait for
    // the exchange under way to end.
    static void MarkStop(QWidget* control);
    // Marks a control some of whose input gives a stop (a pane's Escape, the release of a
    // held jog, a tab's close button): `gives` answers for an input that reaches the control
    // or a widget inside it (`receiver`). That input acts during an exchange as a stop
    // button's does.
    using StopInput = std::function<bool(const QWidget& receiver, const QEvent& event)>;
    static void MarkStopInput(QWidget* control, StopInput gives);
    // Whether the input that reaches `receiver` gives a stop: the receiver is a stop button,
    // or the receiver or a widget holding it says so (MarkStopInput).
    static bool GivesStop(const QWidget* receiver, const QEvent& event);
    // Marks the window (a top-level one, or a window of the workbook) as one whose close
    // box closes it at once, during an exchange too: its close gives the stop of what it
    // started.
    static void MarkClosesAtOnce(QWidget* window);
    // For a window so marked and a widget inside it.
    static bool ClosesAtOnce(const QWidget* widget);
    // True for a widget inside a marked window, and for a stop button.
    static bool IsLive(const QWidget* widget);
    // Marks the window and shows it. A message box open already (the user is being asked)
    // stays above it and keeps the keyboard and the mouse, with a window manager and
    // without one: the window shows without taking the focus and the box is raised over it.
    static void Show(QWidget* window);
};
