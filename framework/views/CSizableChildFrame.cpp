/*
 * Frames a document's view as a window of the MDI area and links it to the controller. Commands go
 * to the view first, then to the frame, then to the controller for a limited set of ids.
 * Activation runs two ways: aboutToActivate tells the controller, and a change of window state
 * tells the view. Closing asks the controller first, and an accepted close leads to the
 * destructor, which removes the view before it tells the document.
 */
#include "framework/views/CSizableChildFrame.h"

#include "framework/views/TzAppServices.h"
#include "framework/views/TzFrontFrame.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>


CSizableChildFrame::CSizableChildFrame(TzModelDoc* document, QWidget* parent)
    : QMdiSubWindow(parent), m_pDocument(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &CSizableChildFrame::OnActivated);
    // The signal also reports maximizing and minimizing, so the handler acts only when the active
    // flag flips. The connection is kept for the destructor to cut.
    m_stateConnection = connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        const bool active = now.testFlag(Qt::WindowActive);
        if (active != before.testFlag(Qt::WindowActive))
            TellViewActivation(active);
    });
}

CSizableChildFrame::~CSizableChildFrame()
{
    // A closed frame destroyed before its delete came (its workbook going at exit): the
    // events its going runs (a box its page's closing save asks) must not delete it again.
    QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
    // The base class still reports state changes while it goes; this frame is gone by then.
    disconnect(m_stateConnection);
    // The view goes with the frame, while the document can still be reached.
    delete widget();
    if (m_pDocument)
        m_pDocument->FrameGone(this);
}

void CSizableChildFrame::SetController(TzNodeMgr* controller)
{
    m_pController = controller;
    // Button and menu states follow the new controller at once.
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

void CSizableChildFrame::SetMinWidth(int width)
{
    m_minWidth = width;
    ApplyMinimum();
}

void CSizableChildFrame::SetMinHeight(int height)
{
    m_minHeight = height;
    ApplyMinimum();
}

// Sets both sides at once from the stored values; a negative minimum counts as 0, so -1 by 200
// becomes 0 by 200.
void CSizableChildFrame::ApplyMinimum()
{
    setMinimumSize(std::max(m_minWidth, 0), std::max(m_minHeight, 0));
}

// A frame without a controller may close at once.
bool CSizableChildFrame::OkToClose()
{
    return !m_pController || m_pController->CanClose(this);
}

// A frame that is alone in its area opens maximized whatever showCommand says. With others
// present, the command decides, and an unlisted value just shows the frame.
void CSizableChildFrame::ActivateFrame(int showCommand)
{
    QMdiArea* area = mdiArea();
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    if (area && (!active || active == this) && area->subWindowList().size() <= 1)
        showMaximized();
    else if (showCommand == kShowRestore)
        showNormal();
    else if (showCommand == kShowMaximized)
        showMaximized();
    else
        show();
    if (area)
        TzPutInFront(*this);
}

// With ui set, the call only asks for the command's state; with null, it carries the command out.
// True means handled and ends the search for a handler.
bool CSizableChildFrame::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (auto* view = dynamic_cast<TzCommandTarget*>(widget()); view && view->OnCmdMsg(commandId, ui))
        return true;
    switch (commandId) {
    case TzCommandId::kHelp:
        // A state query leaves ui untouched yet still counts as handled.
        if (!ui)
            OnHelp();
        return true;
    case TzCommandId::kLocate:
        if (ui)
            ui->Enable(m_pController != nullptr);
        else
            OnLocate();
        return true;
    case TzCommandId::kSave:
        // Reached only when the view did not take the command; it is shown disabled and carrying
        // it out does nothing.
        if (ui)
            ui->Enable(false);
        return true;
    default:
        break;
    }
    if (!m_pController)
        return false;
    const bool driveCommand = commandId == TzCommandId::kEnableDrive || commandId == TzCommandId::kResetDrive ||
                              commandId == TzCommandId::kSaveParameters || commandId == TzCommandId::kClearFaults;
    // Besides the four drive commands, the controller sees only ids listed in m_commandIds; others
    // return false.
    const bool rowCommand = std::find(m_commandIds.begin(), m_commandIds.end(), commandId) != m_commandIds.end();
    if (driveCommand || rowCommand)
        return m_pController->OnCmdMsg(commandId, ui);
    return false;
}

// Topic 0 means no topic is set, so the contents page opens instead.
void CSizableChildFrame::OnHelp()
{
    if (m_helpTopic)
        TzAppServices::Instance()->WinHelp(m_helpTopic, TzCommandId::kHelpContext);
    else
        TzAppServices::Instance()->WinHelp(0, TzCommandId::kHelpContents);
}

void CSizableChildFrame::OnLocate()
{
    if (!m_pController)
        return;
    TzWorkspaceView* tree = m_pController->GetTree();
    if (tree && m_pController->GetNode()) {
        tree->setCurrentItem(m_pController->GetNode());
        tree->scrollToItem(m_pController->GetNode(), QAbstractItemView::PositionAtTop);
        tree->setFocus();
    }
    // The pane comes forward even when there is no tree or node to select.
    TzAppServices::Instance()->ActivateWorkspacePane();
}

// The method is looked up by its signature in Qt's meta-object, so a view needs no common base
// class, but it must declare OnActivateView(bool) as a slot or invokable method. Other views are
// skipped.
void CSizableChildFrame::TellViewActivation(bool active)
{
    // Views that care about their activation offer OnActivateView(bool).
    QWidget* view = widget();
    if (view && view->metaObject()->indexOfMethod("OnActivateView(bool)") >= 0)
        QMetaObject::invokeMethod(view, "OnActivateView", Q_ARG(bool, active));
}

void CSizableChildFrame::OnActivated()
{
    if (m_pController)
        m_pController->GettingFocus(m_bPrimary);
}

bool CSizableChildFrame::AskToClose()
{
    // Raised before the question so that it is already set while CanClose runs, and lowered again
    // only on refusal; after consent it stays set.
    m_bCloseCommand = true;
    if (OkToClose())
        return true;
    m_bCloseCommand = false;
    return false;
}

// Ignoring the event keeps the window open. Once the base class accepts it, the delete-on-close
// attribute set in the constructor has the frame destroyed.
void CSizableChildFrame::closeEvent(QCloseEvent* event)
{
    if (!AskToClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void CSizableChildFrame::wheelEvent(QWheelEvent* event)
{
    // One line per wheel notch, whatever the view.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget())) {
        // Only the sign of the delta counts: 120 steps one line up, -120 one line down, and 0 is
        // treated as up.
        area->verticalScrollBar()->triggerAction(event->angleDelta().y() >= 0 ? QAbstractSlider::SliderSingleStepSub
                                                                             : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    QMdiSubWindow::wheelEvent(event);
}
