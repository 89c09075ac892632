#include "app/shell/TzWorkbook.h"

#include "framework/views/TzAccessibleFactory.h"
#include "framework/views/TzLiveWindow.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTabBar>

namespace {

// The workbook on the accessibility bus: a layered pane (as Qt's own area is) whose children
// are the tab bar, when it shows, then the windows in the workbook's order.
class WorkbookAccessible : public QAccessibleWidget {
public:
    explicit WorkbookAccessible(TzWorkbook* workbook) : QAccessibleWidget(workbook, QAccessible::LayeredPane) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        const auto* workbook = static_cast<const TzWorkbook*>(widget());
        QList<QWidget*> children;
        if (QTabBar* tabs = workbook->TabBar())
            children.push_back(tabs);
        for (QMdiSubWindow* window : workbook->subWindowList())
            children.push_back(window);
        return children;
    }
};

} // namespace

TzWorkbook::TzWorkbook(QWidget* parent) : QMdiArea(parent)
{
    TzInstallAccessible<TzWorkbook, WorkbookAccessible>();
    // A tab's window fills the workbook. The area maximises a window it activates only while
    // the one before was maximised: a window closed from another state (an inserted drive's
    // page closed with its workspace) left the others showing as bare title bars.
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window && viewMode() == QMdiArea::TabbedView && !window->isMaximized())
            window->showMaximized();
    });
    // A tab's close button closes at once, during an exchange too, a window whose close
    // gives a stop.
    TzLiveWindow::MarkStopInput(this, [this](const QWidget& receiver, const QEvent& event) {
        const QEvent::Type type = event.type();
        QTabBar* tabs = TabBar();
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) || !tabs ||
            receiver.parentWidget() != tabs)
            return false;
        const QList<QMdiSubWindow*> windows = subWindowList();
        for (int i = 0; i < tabs->count() && i < windows.size(); ++i)
            if (tabs->tabButton(i, QTabBar::RightSide) == &receiver || tabs->tabButton(i, QTabBar::LeftSide) == &receiver)
                return TzLiveWindow::ClosesAtOnce(windows[i]);
        return false;
    });
}

QTabBar* TzWorkbook::TabBar() const
{
    if (viewMode() != QMdiArea::TabbedView)
        return nullptr;
    QTabBar* tabs = findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    return tabs && !tabs->isHidden() ? tabs : nullptr;
}
