/*
 * Builds the jog window out of nested splitters, shares its room between the panes as it is
 * resized, and routes commands to the pane concerned. The constructor takes the static pane
 * switches, builds the panes and connects the form's boxes and buttons; from then on resizeEvent
 * drives Layout, and a click on a show box shares out its own splitter anew. The check boxes are
 * the state of what is visible: Layout and the show handlers both read them. Pane and splitter
 * pointers stay null for what was not built; only the parameter grid is present in each
 * arrangement.
 */
#include "framework/views/TzJogControlView.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzScope.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPaneSizing.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropsView.h"
#include "framework/views/TzTestBlock.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>

#include <algorithm>
#include <optional>

bool TzJogControlView::s_bCreateStatusPane = true;
bool TzJogControlView::s_bCreateServicesPane = true;
bool TzJogControlView::s_bCreateLabelPane = false;

namespace {

// The design's height of the band of buttons below the panes.
constexpr int kDesignBand = 60;

int ScrollBar()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int RowHeights(const TzGridWnd* grid)
{
    return TzFormLayout::SumRowHeights(grid);
}

int ColWidths(const TzGridWnd* grid)
{
    // The last column index is inclusive, hence the count less one; without a grid the width is 0.
    return grid ? TzFormLayout::SumColWidths(grid, 0, grid->GetColCount() - 1) : 0;
}

} // namespace

TzJogControlView::TzJogControlView(QWidget* parent)
    : QWidget(parent), m_form(this)
{
    m_bStatus = s_bCreateStatusPane;
    m_bJog = s_bCreateServicesPane;
    m_bLabel = s_bCreateLabelPane;
    // Put back at once, so a switch set for this view does not carry over to the next one made.
    s_bCreateStatusPane = true;
    s_bCreateServicesPane = true;
    s_bCreateLabelPane = false;
    BuildPanes();

    // QCheckBox::clicked comes from a click but not from setChecked, so OnInitialUpdate can set
    // the boxes without running these handlers.
    connect(m_form.showStatus, &QCheckBox::clicked, this, [this] { OnShowStatus(); });
    connect(m_form.showCommands, &QCheckBox::clicked, this, [this] { OnShowCommands(); });
    connect(m_form.simple, &QPushButton::clicked, this, [this] { OnSimpleGrid(); });
    connect(m_form.setup, &QPushButton::clicked, this, [this] { OnSetup(); });
    connect(m_form.revert, &QPushButton::clicked, this, [this] { OnRevert(); });
    connect(m_form.help, &QPushButton::clicked, this, [this] { OnHelp(); });
    OnInitialUpdate();
}

TzJogControlView::~TzJogControlView()
{
    // Observers are told first, while the view still has its scope and panes; QWidget deletes the
    // child panes only after this body has run.
    UpdateAllObservers(TzUpdate::Destroying);
    StopObserving();
}

// Can be called repeatedly: the flag and the scope pointer are cleared, so a second call removes
// nothing. The idle controller is asked for afresh since Instance() may give null.
void TzJogControlView::StopObserving()
{
    if (m_bObservingIdle)
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
    m_bObservingIdle = false;
    if (m_pScope)
        m_pScope->RemoveObserver(this);
    m_pScope = nullptr;
}

void TzJogControlView::SetObject(TzScope* scope)
{
    // Leaving the old scope first also keeps the registration single when the same scope is set
    // again. With a null scope the view ends up observing nothing.
    StopObserving();
    m_pScope = scope;
    if (!scope)
        return;
    scope->AddObserver(this);
    TzDevice* device = scope->GetDevice();
    // A scope without a device counts as on line here, so the idle controller is observed for it
    // too.
    if (!(device && device->IsOffLine()))
        if (TzIdleController* idle = TzIdleController::Instance()) {
            idle->AddObserver(this);
            m_bObservingIdle = true;
        }
}

void TzJogControlView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // The cast brings both pointers to the same base type before they are compared. The pointer is
    // only dropped, so that StopObserving does not later call RemoveObserver on a scope that is
    // gone.
    if (m_pScope && subject == static_cast<platform::Subject*>(m_pScope) &&
        TzUpdate::ReasonOf(message) == TzUpdate::Destroying)
        m_pScope = nullptr;
}

void TzJogControlView::BuildPanes()
{
    QWidget* pane = nullptr;
    if (m_bStatus || m_bJog) {
        auto* form = new TzPropsView;
        m_pParamGrid = form->GetGrid();
        pane = form;
    } else {
        m_pParamGrid = new TzPropertiesGrid;
        pane = m_pParamGrid;
    }
    // Puts the current pane first and the new one second in a splitter, which then becomes the
    // current pane. The order of the calls thus fixes the nesting: the jog pane is wrapped first
    // and sits beside the grid, the status grid second and spans the full width below both.
    auto wrap = [&pane](Qt::Orientation orientation, QWidget* second) {
        auto* splitter = new QSplitter(orientation);
        // Without this a pane's minimum size would keep the splitter from shrinking it to nothing,
        // which is how a pane with a clear box is hidden.
        splitter->setChildrenCollapsible(true);
        splitter->addWidget(pane);
        splitter->addWidget(second);
        pane = splitter;
        return splitter;
    };
    if (m_bJog) {
        m_pJogPane = new TzJogControlServicesView;
        m_pJogPane->SetScopeView(this);
        // The jog buttons scroll into sight where the window is too small for their form.
        auto* jogArea = new QScrollArea;
        jogArea->setFrameShape(QFrame::NoFrame);
        jogArea->setWidgetResizable(true);
        jogArea->setWidget(m_pJogPane);
        m_pColumnSplitter = wrap(Qt::Horizontal, jogArea);
        m_pColumnSplitter->setSizes({200, 300});
    }
    if (m_bStatus) {
        auto* form = new TzPropsView;
        m_pStatusGrid = form->GetGrid();
        m_pStatusGrid->SetAlwaysRefresh(true);
        m_pStatusGrid->SetTitle("Status");
        m_pRowSplitter = wrap(Qt::Vertical, form);
        m_pRowSplitter->setSizes({180, 200});
    }
    TzFormLayout::TieShowButton(m_pColumnSplitter, m_form.showCommands);
    TzFormLayout::TieShowButton(m_pRowSplitter, m_form.showStatus);
    m_pOuter = pane;
    m_pOuter->setParent(this);
    m_pParamGrid->SetTitle(20001);
    UpdateTabs();
}

// Links the panes into a keyboard order, next pane first and previous second. With all panes it
// runs parameter grid, jog pane, status grid, then the status box; backwards from the parameter
// grid comes the help button.
void TzJogControlView::UpdateTabs()
{
    if (m_pStatusGrid && m_pJogPane) {
        m_pParamGrid->SetPanes(m_pJogPane, m_form.help);
        m_pJogPane->SetPanes(m_pStatusGrid, m_pParamGrid);
        m_pStatusGrid->SetPanes(m_form.showStatus, m_pJogPane);
    } else if (m_pJogPane) {
        m_pParamGrid->SetPanes(m_pJogPane, m_form.help);
        m_pJogPane->SetPanes(m_form.showCommands, m_pParamGrid);
    } else if (m_pStatusGrid) {
        m_pParamGrid->SetPanes(m_pStatusGrid, m_form.help);
        m_pStatusGrid->SetPanes(m_form.showStatus, m_pParamGrid);
    } else {
        m_pParamGrid->SetPanes(m_form.revert, m_form.help);
    }
}

// Runs in the constructor, where there is no scope yet, and again on the first show. A scope set
// in between is what lets the set-up button become enabled.
void TzJogControlView::OnInitialUpdate()
{
    m_form.setup->setEnabled(m_pScope && m_bStatus && !m_bLabel);
    const std::array<std::pair<QCheckBox*, bool>, 3> boxes = {
        {{m_form.showHelps, false}, {m_form.showStatus, m_bStatus}, {m_form.showCommands, m_bJog}}};
    // The panes the view has open with it.
    for (auto [box, present] : boxes) {
        box->setChecked(present);
        box->setEnabled(present);
    }
    m_form.simple->setEnabled(true);
}

void TzJogControlView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show counts; a later one would set the boxes back over what the user has
    // clicked.
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitialUpdate();
    }
}

QCheckBox* TzJogControlView::GetCheckBox(unsigned id) const
{
    return m_form.GetCheckBox(id);
}

QPushButton* TzJogControlView::GetButton(unsigned id) const
{
    return m_form.GetButton(id);
}

CSizableChildFrame* TzJogControlView::GetParentFrame() const
{
    return TzFormLayout::FrameOf(this);
}

void TzJogControlView::SetCmdNodeMgr(TzNodeMgr* manager)
{
    if (m_pJogPane)
        m_pJogPane->SetCmdNodeMgr(manager);
}

void TzJogControlView::SetDefaultSizing(float heightShare, float second)
{
    // Only stored: the height share takes effect at the next Layout or click on the status box.
    m_heightShare = heightShare;
    m_second = second;
}

void TzJogControlView::SetPDOMaps()
{
    m_bPDOMaps = true;
    ApplyColumns(100);
}

void TzJogControlView::UpdateStatus()
{
    ApplyColumns(100);
}

// ---- columns ---------------------------------------------------------------------------

void TzJogControlView::ApplyColumns(int labelWidth)
{
    TzFormLayout::ApplyColumnSets(m_pParamGrid, m_pStatusGrid, m_bLabel, m_bPDOMaps, m_bSimple, labelWidth);
}

void TzJogControlView::OnSimpleGrid()
{
    m_bSimple = !m_bSimple;
    TzFormLayout::SetSimple(m_pParamGrid, m_bSimple, m_savedWidths);
}

// ---- panes -----------------------------------------------------------------------------

int TzJogControlView::UpperNeed(int available) const
{
    // The upper part asks for its rows plus a scroll bar, at least 200 with a jog pane, but gets
    // no more than its share of the height. With a share of 0.6 and 500 available, rows needing
    // 150 beside a jog pane give 200, and rows needing 400 give 300.
    int rows = RowHeights(m_pParamGrid) + ScrollBar() + 2;
    if (m_pJogPane)
        rows = std::max(rows, 200);
    return std::min(static_cast<int>(m_heightShare * static_cast<float>(available)), rows);
}

int TzJogControlView::JogPaneWidth() const
{
    // The form and room for the scroll bar it gets where the pane is too short for it.
    return m_pJogPane ? m_pJogPane->sizeHint().width() + ScrollBar() + 2 : 0;
}

int TzJogControlView::StatusTarget() const
{
    return RowHeights(m_pStatusGrid) + ScrollBar() + 13;
}

void TzJogControlView::OnShowCommands()
{
    if (!m_pColumnSplitter)
        return;
    const int width = m_pColumnSplitter->width() - m_pColumnSplitter->handleWidth();
    // The grid gets its columns plus 20, or all but 300 if that is more, yet never eats into the
    // jog pane's width. At width 800 with a jog pane of 260, columns of 400 give max(420, 500) =
    // 500, while columns of 600 give 620, cut to 540. A clear box gives the grid the full width.
    if (m_form.showCommands->isChecked())
        TzFormLayout::SetFirstPane(m_pColumnSplitter,
                                   std::min(std::max(ColWidths(m_pParamGrid) + 20, width - 300), width - JogPaneWidth()));
    else
        TzFormLayout::SetFirstPane(m_pColumnSplitter, width);
}

void TzJogControlView::OnShowStatus()
{
    if (!m_pRowSplitter)
        return;
    const int height = m_pRowSplitter->height() - m_pRowSplitter->handleWidth();
    int upper = height;
    if (m_form.showStatus->isChecked())
        upper = TzPaneSizing::StatusRow(height, m_heightShare, RowHeights(m_pParamGrid) + ScrollBar() + 2,
                                        StatusTarget());
    TzFormLayout::SetFirstPane(m_pRowSplitter, upper);
    ApplyColumns(200);
}

void TzJogControlView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QWidget* top = window();
    // Minimising leaves the panes and m_lastClient alone, so restoring to the same size counts as
    // a change of 0.
    if (top && top->isMinimized())
        return;
    const int cx = event->size().width();
    const int cy = event->size().height();
    // Squeezed to no room for the panes, the view keeps them as they are (as the properties
    // view does); the next layout with room measures its change from the last one.
    if (m_form.PaneRoom(kDesignBand, cx, cy).isEmpty()) {
        m_form.Place(cx, cy);
        return;
    }
    Layout(cx, cy);
    m_lastClient = event->size();
}

void TzJogControlView::Layout(int cx, int cy)
{
    // Read before setGeometry, because resizing the outer pane lets the splitters redistribute
    // their sizes and the old share would be lost.
    const int columnFirst = m_pColumnSplitter ? m_pColumnSplitter->sizes().value(0) : 0;
    const int rowFirst = m_pRowSplitter ? m_pRowSplitter->sizes().value(0) : 0;
    // The panes get what the band of buttons leaves.
    const QSize room = m_form.PaneRoom(kDesignBand, cx, cy);
    const int width = room.width();
    const int height = room.height();
    m_pOuter->setGeometry(2, 2, width, height);
    // Each splitter: the first pane keeps what it needs, the second gets its target; a
    // pane whose box is clear stays hidden.
    auto share = [](QSplitter* splitter, bool& laidOut, bool shown, int first, int change, int total, int need,
                    int target) {
        std::optional<int> size;
        // The first layout has no earlier size to compare with: m_lastClient is still the invalid
        // QSize of -1 by -1, so change is ignored. With total 800, need 420 and target 300 the
        // first pane gets max(420, 500) = 500. Later layouts pass the old size and the change to
        // Share, and an empty result sets no sizes.
        if (!laidOut) {
            laidOut = true;
            size = std::max(need, total - target);
        } else {
            size = TzPaneSizing::Share(first, change, total, need, target);
        }
        if (size)
            TzFormLayout::SetFirstPane(splitter, shown ? *size : total, total);
    };
    if (m_pRowSplitter) {
        const int total = height - m_pRowSplitter->handleWidth();
        share(m_pRowSplitter, m_bRowsLaidOut, m_form.showStatus->isChecked(), rowFirst, cy - m_lastClient.height(),
              total, UpperNeed(total), StatusTarget());
    }
    if (m_pColumnSplitter) {
        // The narrow label width is applied before ColWidths measures the grid below; the wider
        // one follows once the splitters are set.
        ApplyColumns(100);
        const int total = width - m_pColumnSplitter->handleWidth();
        // The grid scrolls sideways before the jog buttons are cut.
        const int jog = JogPaneWidth();
        share(m_pColumnSplitter, m_bColumnsLaidOut, m_form.showCommands->isChecked(), columnFirst,
              cx - m_lastClient.width(), total, std::min(ColWidths(m_pParamGrid) + ScrollBar() + 4, total - jog),
              std::max(300, jog));
    }
    m_form.Place(cx, cy);
    ApplyColumns(200);
    if (m_pJogPane)
        m_pJogPane->UpdateJogState();
}

// ---- commands --------------------------------------------------------------------------

void TzJogControlView::OnRevert()
{
    m_pParamGrid->Revert();
}

void TzJogControlView::OnSetup()
{
    CSizableChildFrame* frame = GetParentFrame();
    TzNodeMgr* controller = frame ? frame->GetController() : nullptr;
    TzPropertyGroup* tree = controller ? controller->GetMonitorTree() : nullptr;
    if (!tree) {
        TzMsgBox().Show("Programmer's Error: No Setup tree defined");
        return;
    }
    // A view built without a status pane has no rows to edit and returns silently.
    if (!m_pStatusGrid)
        return;
    TzMonitorSetup dialog(tree, m_pStatusGrid->GetRows(), this);
    if (dialog.exec() == QDialog::Accepted) {
        m_pStatusGrid->UpdateRows();
        // The accepted dialog may have changed the rows and with them StatusTarget, so the split
        // is worked out again. That reapplies the column sets, which is why the columns are hidden
        // afterwards; this happens after a cancel too.
        OnShowStatus();
    }
    TzFormLayout::HideColumns(m_pStatusGrid, {1, 3, 5, 6, 8, 9, 10});
}

void TzJogControlView::OnHelp()
{
    TzFormLayout::ShowHelp(this);
}

// The pane that holds the focus, when it is one of the view's panes.
QWidget* TzJogControlView::FocusedPane() const
{
    QWidget* focus = QApplication::focusWidget();
    // The focus is often on a child, such as a jog button, and isAncestorOf is false for the pane
    // itself, so both are tested.
    for (QWidget* pane : std::initializer_list<QWidget*>{m_pJogPane, m_pParamGrid, m_pStatusGrid})
        if (pane && focus && (focus == pane || pane->isAncestorOf(focus)))
            return pane;
    return nullptr;
}

void TzJogControlView::OnNextPaneCmd()
{
    // Inside a pane the pane's own order holds.
    if (QWidget* pane = FocusedPane()) {
        if (pane == m_pJogPane)
            m_pJogPane->OnNextPaneCmd();
        else
            static_cast<TzPropertiesGrid*>(pane)->OnNextPaneCmd();
        return;
    }
    // From the form's controls the focus goes on to the parameter grid, from elsewhere to the
    // revert button.
    if (m_form.HasFocus(false)) {
        m_pParamGrid->setFocus();
        m_pParamGrid->activateWindow();
    } else {
        m_form.revert->setFocus();
    }
}

void TzJogControlView::OnPrevPaneCmd()
{
    if (QWidget* pane = FocusedPane()) {
        if (pane == m_pJogPane)
            m_pJogPane->OnPrevPaneCmd();
        else
            static_cast<TzPropertiesGrid*>(pane)->OnPrevPaneCmd();
        return;
    }
    if (!m_form.HasFocus(false)) {
        m_form.revert->setFocus();
        return;
    }
    // Going backwards from the form enters the last pane in the order UpdateTabs sets: status
    // grid, else jog pane, else parameter grid.
    QWidget* last = m_pStatusGrid ? static_cast<QWidget*>(m_pStatusGrid)
                    : m_pJogPane  ? static_cast<QWidget*>(m_pJogPane)
                                  : static_cast<QWidget*>(m_pParamGrid);
    last->setFocus();
    last->activateWindow();
}

bool TzJogControlView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // With a ui object this is only a query: it sets the enabled state and runs nothing. The
    // result tells whether the id was answered here.
    if (ui) {
        switch (commandId) {
        case TzCommandId::kNextPane:
        case TzCommandId::kPrevPane:
        case TzCommandId::kHelp: ui->Enable(true); return true;
        case TzCommandId::kCopy: ui->Enable(m_pParamGrid->CanCopy()); return true;
        case TzCommandId::kCut: ui->Enable(m_pParamGrid->CanCut()); return true;
        case TzCommandId::kPaste: ui->Enable(m_pParamGrid->CanPaste()); return true;
        default: return false;
        }
    }
    switch (commandId) {
    case kSimpleDetail: OnSimpleGrid(); return true;
    case kRevert: OnRevert(); return true;
    case kSetup: OnSetup(); return true;
    // The show handlers read the check box and do not toggle it, so the box must already have its
    // new state.
    case kShowCommands: OnShowCommands(); return true;
    case kShowStatus: OnShowStatus(); return true;
    case TzCommandId::kHelp: OnHelp(); return true;
    case TzCommandId::kNextPane: OnNextPaneCmd(); return true;
    case TzCommandId::kPrevPane: OnPrevPaneCmd(); return true;
    case TzCommandId::kCopy: m_pParamGrid->Copy(); return true;
    case TzCommandId::kCut: m_pParamGrid->Cut(); return true;
    case TzCommandId::kPaste: m_pParamGrid->Paste(); return true;
    default: return false;
    }
}

void TzJogControlView::OnActivateView(bool activate)
{
    m_pParamGrid->SetViewInactive(!activate);
}

long TzJogControlView::OnVtMessage(unsigned type, long argument)
{
    return TzTestBlock::AnswerCellQuery(m_pParamGrid, type, argument);
}
