#pragma once
// The busy lamp's window: a bar that moves across a strip while TzEye counts activity,
// and "IDLE" when nothing happened since the last redraw.

#include "framework/views/TzViewsExport.h"

#include <QColor>
#include <QWidget>

#include <cstdint>

class TZTOOLS_API TzEyeWidget : public QWidget {
    Q_OBJECT
public:
    explicit TzEyeWidget(QWidget* parent = nullptr);
    ~TzEyeWidget() override;

    void Start();
    int SetScrollDelay(int milliseconds);
    void SetColors(const QColor& bar, const QColor& background);
    int GetScrollStep() const { return m_scrollStep; }
    void SetScrollStep(int step) { m_scrollStep = step; }
    int TimerId() const { return m_timerIdentifier; }
    bool IsRunning() const { return m_timer != 0; }
    // Bar position shared by all lamps.
    static int Position() { return s_position; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static int s_nextTimerIdentifier;
    static int s_position;
    static int s_direction;
    static TzEyeWidget* s_pumping; // the lamp that Increment repaints
    std::uint32_t m_paintedCount = 0;
    QColor m_bar = Qt::black;
    QColor m_background = QColor(190, 190, 190);
    int m_scrollDelay = 70;
    int m_timerIdentifier;
    int m_timer = 0;
    int m_scrollStep = 1;
};
