#pragma once
// One plot of the cam editor over the master position: the position, velocity or
// acceleration of a cam, drawn from its data store (points as markers, the only thing hit
// by the mouse; samples as a line). The position plot drags points and offers the point
// menu; the velocity plot drags point velocities; the acceleration plot only shows. Every
// plot refreshes itself from the cam's hints. No zoom. The point menu's entries are the
// plot's own commands: it answers their states and runs them (OnCmdMsg) at the place of the
// last menu, so the main window's command update finds them taken.

#include "app/programs/TzCamPane.h"
#include "framework/views/TzCommandTarget.h"

#include <QChartView>

#include <string>

class QLineSeries;
class QMenu;
class QScatterSeries;
class QValueAxis;
class TzCamFile;

class TzCamPlotView : public QChartView, public TzCamPane, public TzCommandTarget {
    Q_OBJECT
public:
    enum Kind { Position, Velocity, Accel };
    // The cam menu's commands.
    static constexpr unsigned kAddPoint = 32916;
    static constexpr unsigned kDeletePoint = 32917;
    static constexpr unsigned kDwell = 32918;
    static constexpr unsigned kConstantVelocity = 32919;

    explicit TzCamPlotView(Kind kind, QWidget* parent = nullptr);
    ~TzCamPlotView() override;

    void SetCam(TzCamFile* cam);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The point whose marker lies under the pixel of the view, or -1.
    int PointAt(const QPoint& pixel) const;
    // The chart's values at the pixel of the view.
    QPointF ValueAt(const QPoint& pixel) const;
    // Moves the point (position plot) or its velocity (velocity plot) to the chart value;
    // returns the drag tip ("" when nothing moved).
    std::string DragTo(int index, const QPointF& value);
    // After a drag: the curves, and hint 7.
    void EndDrag();
    // The point menu at the chart value, or null when the plot offers none there (outside
    // 0 < master < length, a read-only cam, another plot); the place is remembered for the
    // menu's commands.
    QMenu* BuildMenu(const QPointF& value, int pointUnder);
    // Runs a command of the point menu at the chart value.
    void RunMenuCommand(unsigned command, const QPointF& value, int pointUnder);
    // The point menu's commands at the place of the last menu built: their states, or run.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    QLineSeries* Samples() const { return m_samples; }
    QScatterSeries* Points() const { return m_points; }
    QLineSeries* PointLine() const { return m_pointLine; }
    QValueAxis* VerticalAxis() const { return m_axisY; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetStyles();
    void Redraw();
    void SetRange();
    bool Editable() const;
    // Whether the menu's command applies at the place of the last menu.
    bool MenuEntryEnabled(unsigned command) const;
    // Ends a drag: the pointer given back, the tip hidden.
    void EndPointerDrag();

    Kind m_kind;
    QLineSeries* m_samples;
    QLineSeries* m_pointLine;
    QScatterSeries* m_points;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    int m_dragging = -1;
    bool m_dragged = false;
    QPointF m_menuValue;
    int m_menuPoint = -1;
    bool m_hasMenu = false;
};
