#pragma once
// The frame of the workspace and output panes inside the main window: no maximize button
// and no sizing border (the pane's dock decides its size).

#include <QMdiSubWindow>

class TzChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TzChildFrame(QWidget* parent = nullptr);

    // The window flags the frame is made with, from those asked for.
    static Qt::WindowFlags PreCreateWindow(Qt::WindowFlags requested);

protected:
    // Edges and corners do not resize the frame.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool IsOnBorder(const QPoint& position) const;
};
