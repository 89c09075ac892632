/*
 * Locks a dock pane's size while it floats and gives its docked size limits back when it docks
 * again, driven by the dock widget's own topLevelChanged signal.
 */
#include "app/shell/TzChildFrame.h"

TzChildFrame::TzChildFrame(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    connect(this, &QDockWidget::topLevelChanged, this, &TzChildFrame::OnFloatingChanged);
}

Qt::WindowFlags TzChildFrame::PreCreateWindow(Qt::WindowFlags requested)
{
    // With the customize hint the window shows only the buttons named: name all but maximize.
    Qt::WindowFlags flags = requested;
    // A caller that already set the customize hint keeps its own choice of buttons.
    if (!(requested & Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMaximizeButtonHint;
    flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void TzChildFrame::OnFloatingChanged(bool floating)
{
    if (!floating) {
        setMinimumSize(m_dockedMinimum);
        setMaximumSize(m_dockedMaximum);
        return;
    }
    // Saved before setFixedSize below, which overwrites both limits.
    m_dockedMinimum = minimumSize();
    m_dockedMaximum = maximumSize();
    const Qt::WindowFlags flags = PreCreateWindow(windowFlags());
    // setWindowFlags hides the window, so it has to be shown again; unchanged flags skip both.
    if (flags != windowFlags()) {
        setWindowFlags(flags);
        show();
    }
    setFixedSize(size());
}
