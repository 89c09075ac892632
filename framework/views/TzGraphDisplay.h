#pragma once
// One channel of the oscilloscope chart: a line series on its own hidden value axis over
// the chart's shared plot area, with millisecond time labels and value labels drawn in
// the colour of the channel's colour button.

#include "framework/views/TzViewsExport.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <string>
#include <vector>

#include "framework/views/TzSwatchButton.h"

class QFontMetrics;
class QLineSeries;
class QPainter;
class QRectF;
class QValueAxis;
class TzGraph;

class TZTOOLS_API TzGraphDisplay {
public:
    TzGraphDisplay();
    // Deletes series and axis unless a graph took them.
    virtual ~TzGraphDisplay();
    TzGraphDisplay(const TzGraphDisplay&) = delete;
    TzGraphDisplay& operator=(const TzGraphDisplay&) = delete;

    void SetChannel(int channel) { m_channel = channel; }
    int GetChannel() const { return m_channel; }
    void SetTimeBetweenDivisions(double time);
    double GetTimeBetweenDivisions() const { return m_timeBetweenDivisions; }
    void SetLabelColorCtrl(TzSwatchButton* button) { m_pLabelColor = button; }
    TzSwatchButton* GetLabelColorCtrl() const { return m_pLabelColor; }
    void SetYLabels(int choice) { m_yLabels = choice; }
    int GetYLabels() const { return m_yLabels; }

    // The points in the colour; replaces what the display showed.
    void SetData(const QList<QPointF>& points, const QColor& color);
    void ClearData();
    int GetDataCount() const;
    void SetRangeX(double minimum, double maximum);
    void SetRangeY(double minimum, double maximum);
    double GetMinRangeY() const { return m_minY; }
    double GetMaxRangeY() const { return m_maxY; }
    double GetMinRangeX() const { return m_minX; }
    double GetMaxRangeX() const { return m_maxX; }
    // The colour of the value labels: the colour button's, else the trace's.
    QColor GetLabelColor() const;

    // The width left of the plot area that the value labels need in that font (0 when the
    // display writes none): the first pass of the labels' layout.
    int LabelWidth(const QFontMetrics& metrics, const QRectF& plotArea) const;
    // Draws the value labels left of the plot area (in the painter's coordinates): the
    // second pass, once the plot area leaves them room. Returns LabelWidth.
    int DrawScatterLabels(QPainter* painter, const QRectF& plotArea) const;
    // The label texts the last drawing wrote, lowest grid line first.
    const std::vector<std::string>& GetPaintedLabels() const { return m_painted; }

    QLineSeries* GetSeries() const { return m_series; }
    QValueAxis* GetAxisY() const { return m_axisY; }

private:
    friend class TzGraph;
    struct ShownLabel {
        double value;
        std::string text;
    };
    // The labels with a text, and the width the widest needs.
    std::vector<ShownLabel> ShownLabels(const QFontMetrics& metrics, const QRectF& plotArea, int& width) const;
    void Attach(TzGraph* graph, bool showGrid);

    QLineSeries* m_series;
    QValueAxis* m_axisY;
    TzGraph* m_pGraph = nullptr;
    QPointer<TzSwatchButton> m_pLabelColor;
    int m_channel = 0;
    int m_yLabels = -1;
    double m_timeBetweenDivisions = 0.0;
    double m_minX = 0.0, m_maxX = 0.0, m_minY = 0.0, m_maxY = 0.0;
    QColor m_color = Qt::black;
    mutable std::vector<std::string> m_painted;
};
