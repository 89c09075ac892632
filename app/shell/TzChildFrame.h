#pragma once
// The frame of the workspace and output panes docked in the main window. Docked, the main
// window's splitters size it; floating, it keeps the size it had when it left the dock: no
// maximize button and no sizing border.

#include <QDockWidget>

class TzChildFrame : public QDockWidget {
    Q_OBJECT
public:
    explicit TzChildFrame(const QString& title = QString(), QWidget* parent = nullptr);

    // The window flags a floating frame is given, from those asked for: the window kind and
    // its other hints as asked, without the maximize button, at a fixed size.
    static Qt::WindowFlags PreCreateWindow(Qt::WindowFlags requested);

private:
    void OnFloatingChanged(bool floating);

    // The size limits the frame had docked, given back when it docks again.
    QSize m_dockedMinimum;
    QSize m_dockedMaximum;
};
