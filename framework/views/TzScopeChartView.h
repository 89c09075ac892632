#pragma once
// The chart pane of the scope and fault trace windows: the chart control, kept filling
// the pane.

#include "framework/views/TzViewsExport.h"

#include <QWidget>

class TzGraphControl;

class TZTOOLS_API TzScopeChartView : public QWidget {
    Q_OBJECT
public:
    explicit TzScopeChartView(QWidget* parent = nullptr);

    TzGraphControl* GetGraphControl() const { return m_control; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TzGraphControl* m_control;
};
