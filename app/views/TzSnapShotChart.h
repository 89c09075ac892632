#pragma once

#include <QChartView>

#include <array>
#include <functional>

class QDialog;
class QHBoxLayout;
class QLineSeries;
class QPushButton;
class QValueAxis;
class TzSnapShot;

// The chart of a snapshot window: the time axis "ms", one Y axis and one trace per shown
// channel, and one vertical cursor per channel that the mouse drags along the time axis.
// Everything it shows comes from the snapshot, and cursor moves go back into it.
class TzSnapShotChart : public QChartView {
    Q_OBJECT
public:
    TzSnapShotChart(TzSnapShot& shot, QWidget* parent = nullptr);

    // Rebuilds the chart from nothing: axes, traces, cursors (the snapshot opened first).
    void Rebuild();
    // Y axes per the snapshot's scale choice.
    void ApplyScale();
    // Cursors shown, hidden and placed as the snapshot holds them.
    void SyncCursors();
    void ApplyColors();
    // The buttons of every snapshot window added to `row`: "Toggle Color", "A-B" (running
    // `pairAB`), `extra` when given, "Save" (greyed: saving a snapshot is not offered) and
    // "Close".
    void AddButtons(QDialog& dialog, QHBoxLayout* row, const std::function<void()>& pairAB, QPushButton* extra);
    // Runs `refresh` now and every 100 ms while the dialog is open.
    static void StartReadouts(QDialog& dialog, const std::function<void()>& refresh);
    QLineSeries* Trace(int channel) const { return m_traces[static_cast<std::size_t>(channel)]; }
    QValueAxis* YAxis(int channel) const { return m_axes[static_cast<std::size_t>(channel)]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceCursor(int cursor);
    int CursorNear(const QPointF& position) const;

    TzSnapShot& m_shot;
    QValueAxis* m_time = nullptr;
    std::array<QLineSeries*, 4> m_traces{};
    std::array<QValueAxis*, 4> m_axes{};
    std::array<QLineSeries*, 4> m_cursors{};
    int m_dragged = -1;
};
