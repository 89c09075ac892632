#pragma once
// The program's main window: an MDI frame whose children are shown as tabs.

#include <QMainWindow>

class QMdiArea;

class TzMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TzMainFrame(QWidget* parent = nullptr);
    QMdiArea* MdiArea() const { return m_mdiArea; }

private:
    QMdiArea* m_mdiArea;
};
