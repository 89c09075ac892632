#pragma once
// The outside test tool's request to a view window (message 49124) as an event: the request
// type and its argument (for grid requests a row in the upper and a column in the lower 16
// bits). Once installed, the views that answer the tool take the requests sent to their
// windows (their OnVtMessage); the answers go through the test block. On the X11 platform
// another process sends the request as a client message to a view's window (see
// platform/WindowMessages.h); in the test mode each view that answers has a window of its
// own there, named with the caption of the window it stands in (its frame or pane).

#include "framework/model/TzTest.h"
#include "framework/views/TzViewsExport.h"

#include <QEvent>

class QObject;

class TZTOOLS_API TzTestRequest : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(TzTest::kRequestMessage);

    TzTestRequest(unsigned type, long argument) : QEvent(kType), m_type(type), m_argument(argument) {}

    unsigned RequestType() const { return m_type; }
    long Argument() const { return m_argument; }
    long Result() const { return m_result; }
    void SetResult(long result) { m_result = result; }

    // Delivers the request to the window at once; the view's answer, 0 when none took it.
    static long Send(QObject* window, unsigned type, long argument);
    // Lets the views answer the requests sent to their windows (the program's test mode
    // installs it once the application exists).
    static void Install();
    static bool IsInstalled();

private:
    unsigned m_type;
    long m_argument;
    long m_result = 0;
};
