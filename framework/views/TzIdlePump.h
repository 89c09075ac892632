#pragma once
// The application's idle heartbeat: a short timer that sends the idle controller's
// notification (reason 4) while the event loop runs, so on-line grids follow the drive
// without the loop spinning a core.

#include "framework/views/TzViewsExport.h"

#include <QObject>

class TZTOOLS_API TzIdlePump : public QObject {
    Q_OBJECT
public:
    explicit TzIdlePump(int intervalMs = 50, QObject* parent = nullptr);
    ~TzIdlePump() override;

    bool IsRunning() const { return m_timer != 0; }
    void Start();
    void Stop();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_interval;
    int m_timer = 0;
};
