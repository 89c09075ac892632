#pragma once
// The main window's workbook: the area of the node windows, shown as tabs (Workbook Mode),
// the current tab's window filling the area, or as windows of their own. On the
// accessibility bus its children are its tab bar, while it shows one, and then its windows,
// so that a screen reader reaches the tabs ("page tab" objects of Qt's tab bar) as it
// reaches the windows.

#include <QMdiArea>

class TzWorkbook : public QMdiArea {
    Q_OBJECT
public:
    explicit TzWorkbook(QWidget* parent);

    // The tab bar while the windows show as tabs; null otherwise.
    QTabBar* TabBar() const;
};
