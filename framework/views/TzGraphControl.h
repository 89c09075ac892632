#pragma once
// The chart window of the oscilloscope and fault trace panes: it owns the chart (with one
// display of its own) and paints the channels' value labels over it.

#include "framework/views/TzViewsExport.h"

#include <QChartView>

class TzGraph;

class TZTOOLS_API TzGraphControl : public QChartView {
    Q_OBJECT
public:
    explicit TzGraphControl(QWidget* parent = nullptr);
    ~TzGraphControl() override;

    TzGraph* GetGraph() const { return m_graph; }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    TzGraph* m_graph; // owned through the view
};
