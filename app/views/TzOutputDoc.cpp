/*
 * Builds the dock that holds the build output and turns a request to close it into a visibility
 * change. CreatePane parents both the view and the document to the dock, so they go when the dock
 * goes. The document filters the dock's events and passes Close to CanCloseFrame.
 */
#include "app/views/TzOutputDoc.h"

#include "app/views/TzOutputView.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>

TzOutputView* TzOutputDoc::CreatePane(QMainWindow* mainFrame)
{
    auto* dock = new QDockWidget(QStringLiteral("Output"), mainFrame);
    dock->setObjectName(QStringLiteral("Output"));
    auto* view = new TzOutputView(dock);
    dock->setWidget(view);
    new TzOutputDoc(dock);
    if (mainFrame)
        mainFrame->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    return view;
}

QDockWidget* TzOutputDoc::DockOf(TzOutputView* view)
{
    return view ? qobject_cast<QDockWidget*>(view->parentWidget()) : nullptr;
}

TzOutputDoc::TzOutputDoc(QDockWidget* dock) : QObject(dock), m_pDock(dock)
{
    m_pDock->installEventFilter(this);
}

bool TzOutputDoc::CanCloseFrame()
{
    m_pDock->setVisible(!m_pDock->isVisible());
    return false;
}

bool TzOutputDoc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDock && event->type() == QEvent::Close) {
        // Ignoring the event and returning true keeps the dock's own close handling from running.
        event->ignore();
        CanCloseFrame();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
