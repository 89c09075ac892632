#pragma once
// What the program does while it waits on the serial line inside a drive exchange: the
// communication library's wait hook (comm/WaitHook.h). It lets pending paint and timer
// events run, so the window repaints and the scan's status moves, and lets the user act
// only in the windows marked live (TzLiveWindow: "Stop Scanning", a progress meter's
// Cancel), on a stop button marked so, with the input that gives a stop (Escape in a jog
// pane, a tab's close button) and in a box such a window opens meanwhile; the close of a
// window whose close gives a stop closes it at once. Input is judged by the widget it goes
// on to (the one under the mouse, the focus widget for a key), not by the window the window
// system gives it to. Every other click, key, wheel turn or shortcut is kept, under the busy
// cursor, and handled in the order it came once the program is back in its event loop: what
// the user typed during the exchange is what the widgets get, none of it lost and none of it
// early (a key is not even offered to the focus widget meanwhile: an open drop-down list
// takes its pick on that offer). Input kept for a window that a box opened since blocks
// (the lost line's question) waits, with what came after it, until the box is answered. A close
// and a drag are refused, and no idle step runs (input kept ends the idle round under way,
// so that it is handled after the step that kept it); an exchange that something run meanwhile
// would start is refused by the library. A request to quit (which closes every window) is
// carried out once the exchange is over.

class TzExchangeWait {
public:
    // Installs the hook; nothing without a widget application.
    static void Install();
    static void Remove();
    // The hook itself; nothing off the user-interface thread.
    static void Pump();
};
