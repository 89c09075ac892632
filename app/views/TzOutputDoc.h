#pragma once
// The output pane of the main window: made once at start-up, docked and hidden until the
// first build or the View command shows it. Closing it only hides it, so its text stays.

#include <QObject>

class QDockWidget;
class QMainWindow;
class TzOutputView;

class TzOutputDoc : public QObject {
    Q_OBJECT
public:
    // Docks a hidden pane titled "Output" at the bottom of the main window; the dock is
    // the view's parent and the document hangs on the dock.
    static TzOutputView* CreatePane(QMainWindow* mainFrame);
    static QDockWidget* DockOf(TzOutputView* view);

    explicit TzOutputDoc(QDockWidget* dock);
    // A close request hides the pane when shown and shows it when hidden; the pane itself
    // is never destroyed by it.
    bool CanCloseFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDockWidget* m_pDock;
};
