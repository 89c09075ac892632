#pragma once
// The oscilloscope chart: one shared time axis and one display per channel, all over one
// plot area whose left edge (the bar width) leaves room for the value labels of every
// channel.

#include "framework/views/TzViewsExport.h"

#include <QChart>

#include <memory>
#include <vector>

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
    // "%g ms" on as many of them as the width leaves room for.
    void SetTimeAxis(double minimum, double maximum, double division);

private:
    void LayoutPlotArea();
    void UpdateTimeTicks();

    int m_barWidth = 60; // grows to the widest value label
    double m_timeDivision = 0;
    int m_rightMargin = 20;
    QValueAxis* m_axisX;
    std::vector<std::unique_ptr<TzGraphDisplay>> m_components;
};
