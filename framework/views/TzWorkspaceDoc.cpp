/*
 * Answers a request to close the frame with false and toggles the pane around it instead; a null
 * frame toggles nothing.
 */
#include "framework/views/TzWorkspaceDoc.h"

#include "framework/views/TzAppServices.h"

#include <QDockWidget>
#include <QWidget>

bool TzWorkspaceDoc::CanCloseFrame(QWidget* frame)
{
    if (!frame)
        return false;
    QWidget* bar = frame;
    // The nearest dock among the frame and its parents is the pane.
    for (QWidget* w = frame; w; w = w->parentWidget()) {
        if (qobject_cast<QDockWidget*>(w)) {
            bar = w;
            break;
        }
    }
    TzAppServices::Instance()->ShowControlBar(bar, bar->isHidden());
    return false;
}
