#pragma once
// The cam editor's window view: the properties pane above the point table on the left
// (225 pixels wide, 220 in linear mode) and the position, velocity and acceleration plots
// on the right, all bound to one cam. Its observers (the cam file's tree node) learn with
// reason 3 that it closes.

#include "framework/model/TzMvcModel.h"
#include "app/programs/TzCamPane.h"

#include <QWidget>

class QSplitter;
class TzCamAccelView;
class TzCamFile;
class TzCamPositionView;
class TzCamPropsView;
class TzCamTableView;
class TzCamVelocityView;

class TzCamView : public QWidget, public TzMvcModel, public TzCamPane {
    Q_OBJECT
public:
    static constexpr int kLeftWidth = 225;
    static constexpr int kLinearLeftWidth = 220;

    explicit TzCamView(QWidget* parent = nullptr);
    ~TzCamView() override;

    void SetCam(TzCamFile* cam);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzCamPropsView* Props() const { return m_props; }
    TzCamTableView* Table() const { return m_table; }
    TzCamPositionView* PositionPlot() const { return m_position; }
    TzCamVelocityView* VelocityPlot() const { return m_velocity; }
    TzCamAccelView* AccelPlot() const { return m_accel; }
    // The width asked of the left column.
    int LeftWidth() const { return m_leftWidth; }
    QSplitter* Columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceColumns();

    QSplitter* m_columns;
    QSplitter* m_plots;
    TzCamPropsView* m_props;
    TzCamTableView* m_table;
    TzCamPositionView* m_position;
    TzCamVelocityView* m_velocity;
    TzCamAccelView* m_accel;
    int m_leftWidth = kLeftWidth;
    bool m_sized = false;
};
