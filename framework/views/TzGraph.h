#pragma once
// The oscilloscope chart: one shared time axis and one display per channel, all over one
// plot area whose left edge (the bar width) leaves room for the value labels of every
// channel. The time labels are painted under the plot area, not laid out by the axis: the
// plot area follows the chart's size and the margins alone, so the label step chosen from
// its width never moves it, and a chart whose data and size stay comes to rest.

#include "framework/views/TzViewsExport.h"

#include <QChart>

#include <QRectF>

#include <memory>
#include <string>
#include <vector>

class QPainter;
class QValueAxis;
class TzGraphDisplay;

class TZTOOLS_API TzGraph : public QChart {
    Q_OBJECT
public:
    TzGraph();
    ~TzGraph() override;

    int GetBarWidth() const { return m_barWidth; }
    // Moves the plot area's left edge.
    void SetBarWidth(int width);

    // Takes the display; the first one draws the horizontal grid lines.
    void AddComponent(TzGraphDisplay* display);
    // Null past the end.
    TzGraphDisplay* GetComponent(int index) const;
    int GetComponentCount() const { return static_cast<int>(m_components.size()); }
    // Takes the display out and deletes it.
    void RemoveComponent(int index);
    // Empties every display.
    void KillData();

    QValueAxis* GetAxisX() const { return m_axisX; }
    // The time axis from `minimum` to `maximum`: a grid line every `division` and labels
    // " %g ms " on as many of them as the width leaves room for.
    void SetTimeAxis(double minimum, double maximum, double division);

    // One time label as the last paint drew it: its whole text and its box (in the chart's
    // coordinates).
    struct TimeLabel {
        std::string text;
        QRectF box;
    };
    // Draws the time labels under the plot area (in the painter's coordinates), one on each
    // grid line that carries a label, centred on it.
    void DrawTimeLabels(QPainter* painter, const QRectF& plotArea);
    // The time labels the last drawing wrote, earliest first.
    const std::vector<TimeLabel>& GetPaintedTimeLabels() const { return m_paintedTime; }
    // The text of the time label of `time` milliseconds.
    static std::string TimeLabelText(double time);

private:
    void LayoutPlotArea();
    void UpdateTimeTicks();

    int m_barWidth = 60; // grows to the widest value label
    double m_timeDivision = 0;
    int m_labelEvery = 1; // a label on every so many divisions
    int m_rightMargin = 20;
    std::vector<TimeLabel> m_paintedTime;
    QValueAxis* m_axisX;
    std::vector<std::unique_ptr<TzGraphDisplay>> m_components;
};
