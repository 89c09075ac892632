#pragma once
// The application's idle heartbeat: a short timer that sends the idle controller's
// notification (reason 4) while the program's own event loop runs, so on-line grids follow
// the drive without the loop spinning a core. It sends nothing from a loop nested in it (a
// modal dialog, a menu, a drag) nor while a long operation lets the events run (it holds the
// idle controller): the idle work (the scan, the page polls, the reset question) waits for
// the operation to end.

#include "framework/views/TzViewsExport.h"

#include <QObject>

class TZTOOLS_API TzIdlePump : public QObject {
    Q_OBJECT
public:
    explicit TzIdlePump(int intervalMs = 50, QObject* parent = nullptr);
    ~TzIdlePump() override;

    bool IsRunning() const { return m_timer != 0; }
    // Takes the application's event loop (or a deeper one it starts in) as the program's own.
    void Start();
    void Stop();
    // Whether the event under way comes from the program's own loop, with no message box open.
    bool InOuterLoop() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_interval;
    int m_timer = 0;
    int m_outerLevel = 0;
};
