/*
 * Builds an editor window as a vertical splitter of rows, each row a horizontal splitter of panes,
 * and lets it grow to two by two. The frame owns the document, and the document points back to the
 * frame and to the first pane. Later panes share that first pane's text and copy its node and help
 * topic, so the first pane must live as long as the frame uses it. Commands go to the pane with
 * the focus, apart from Locate, which the frame handles itself. Closing asks the document first.
 */
#include "app/views/TzEditFrame.h"

#include "app/views/TzEditDoc.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditorController.h"
#include "app/views/TzEditorNode.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>

TzEditFrame::TzEditFrame(QWidget* parent)
    : QMdiSubWindow(parent), m_pDocument(std::make_unique<TzEditDoc>()), m_pRows(new QSplitter(Qt::Vertical))
{
    // An accepted close destroys the frame, and with it the document and all panes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pDocument->SetFrame(this);
    m_pRows->setChildrenCollapsible(false);
    auto* row = new QSplitter(Qt::Horizontal, m_pRows);
    row->setChildrenCollapsible(false);
    auto* view = new TzEditView(m_pDocument.get(), row);
    view->setMinimumSize(kMinPaneSize, kMinPaneSize);
    m_pDocument->SetView(view);
    setWidget(m_pRows);
    AddSplitBoxes(view);
}

void TzEditFrame::AddSplitBoxes(TzEditView* view)
{
    // Both scroll bars stay, so that their split boxes can always be reached.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto box = [this, view](Qt::Orientation orientation, const char* name, const char* tip) {
        auto* button = new QToolButton(view);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        // A raised box with a grip mark across the way it splits.
        button->setText(orientation == Qt::Vertical ? QStringLiteral("\u2550") : QStringLiteral("\u2551"));
        // As wide as a scroll bar is thick, so the box fits into the bar's strip.
        const int side = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        button->setFixedSize(side, side);
        connect(button, &QToolButton::clicked, this, [this, orientation] { Split(orientation); });
        // The alignment also picks the bar: top belongs to the vertical one, left to the
        // horizontal one.
        view->addScrollBarWidget(button, orientation == Qt::Vertical ? Qt::AlignTop : Qt::AlignLeft);
        return button;
    };
    m_pRowBox = box(Qt::Vertical, "splitRows", "Split into two rows");
    m_pColumnBox = box(Qt::Horizontal, "splitColumns", "Split into two columns");
}

QWidget* TzEditFrame::GetSplitBox(Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? m_pRowBox : m_pColumnBox;
}

// Members are destroyed before the base class deletes its child widgets, so panes left to the base
// would outlive the document they point to.
TzEditFrame::~TzEditFrame()
{
    // The panes go first: their observers may still look at the document.
    delete m_pRows;
    // With the view pointer cleared, IsModified gives false and does not touch a deleted pane.
    m_pDocument->SetView(nullptr);
}

TzEditView* TzEditFrame::GetView() const
{
    return m_pDocument->GetView();
}

// Goes row by row, so the first pane comes first. The casts hold because only the constructor,
// NewRow and Split fill the splitters.
std::vector<TzEditView*> TzEditFrame::GetViews() const
{
    std::vector<TzEditView*> views;
    for (int r = 0; r < m_pRows->count(); ++r) {
        auto* row = static_cast<QSplitter*>(m_pRows->widget(r));
        for (int c = 0; c < row->count(); ++c)
            views.push_back(static_cast<TzEditView*>(row->widget(c)));
    }
    return views;
}

TzEditView* TzEditFrame::NewPane()
{
    TzEditView* first = GetView();
    auto* view = new TzEditView(m_pDocument.get());
    view->setMinimumSize(kMinPaneSize, kMinPaneSize);
    // Sharing the Scintilla document shares text, undo history and modified state, so asking the
    // first pane whether it is modified answers for every pane.
    view->setDocument(first->document());
    view->SetOwnerNodeMgr(first->GetOwnerNodeMgr());
    TzEditorController* controller = view->GetEditorController();
    controller->SetHelpTopic(first->GetController()->GetHelpTopic());
    controller->SetFileNodeMgr(first->GetController()->GetFileNodeMgr());
    controller->UpdateGutter();
    return view;
}

QSplitter* TzEditFrame::NewRow(int panes)
{
    auto* row = new QSplitter(Qt::Horizontal);
    row->setChildrenCollapsible(false);
    for (int c = 0; c < panes; ++c)
        row->addWidget(NewPane());
    return row;
}

// Keeps the grid rectangular, so row 0 speaks for the column count of all rows. With two columns
// in one row, a vertical split calls NewRow(2) and makes four panes.
bool TzEditFrame::Split(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        if (m_pRows->count() >= kMaxPanes)
            return false;
        m_pRows->addWidget(NewRow(static_cast<QSplitter*>(m_pRows->widget(0))->count()));
        if (m_pRowBox)
            m_pRowBox->hide();
        return true;
    }
    if (static_cast<QSplitter*>(m_pRows->widget(0))->count() >= kMaxPanes)
        return false;
    // Each row gets one pane, so that the rows stay equally long.
    for (int r = 0; r < m_pRows->count(); ++r)
        static_cast<QSplitter*>(m_pRows->widget(r))->addWidget(NewPane());
    if (m_pColumnBox)
        m_pColumnBox->hide();
    return true;
}

// The workspace pane comes forward even when the node has no tree or item to select.
void TzEditFrame::OnLocateItem()
{
    TzNodeMgr* node = m_pFileNode ? m_pFileNode->GetEditorNodeMgr() : nullptr;
    if (!node)
        return;
    TzWorkspaceView* tree = node->GetTree();
    if (tree && node->GetNode()) {
        tree->setCurrentItem(node->GetNode());
        tree->scrollToItem(node->GetNode(), QAbstractItemView::PositionAtTop);
        tree->setFocus();
    }
    TzAppServices::Instance()->ActivateWorkspacePane();
}

// A non-null ui asks whether the command is enabled; a null one runs it. True means the command
// was handled here, even if it had nothing to do.
bool TzEditFrame::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kLocate) {
        ui ? ui->Enable(m_pFileNode != nullptr) : OnLocateItem();
        return true;
    }
    // The first pane stands in when no pane has the focus.
    TzEditView* active = GetView();
    for (TzEditView* view : GetViews())
        if (view->hasFocus())
            active = view;
    return active && active->OnCmdMsg(commandId, ui);
}

void TzEditFrame::closeEvent(QCloseEvent* event)
{
    // False means Cancel or a failed save; ignoring the event keeps the window and its text.
    if (!m_pDocument->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
