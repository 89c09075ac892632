#include "framework/views/TzJogControlView.h"

#include "framework/model/TzMsgBox.h"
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
#include <QSplitter>
#include <QStyle>

#include <algorithm>

bool TzJogControlView::s_bCreateStatusPane = true;
bool TzJogControlView::s_bCreateServicesPane = true;
bool TzJogControlView::s_bCreateLabelPane = false;

namespace {

int ScrollBar()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Grid columns: 1 help number, 2 parameter, 3 flag, 4 value, 5 type, 6 size, 7 units,
// 8 default, 9 minimum, 10 maximum.
constexpr std::array<int, 4> kSimpleColumns = {1, 8, 9, 10};

void Hide(TzGridWnd* grid, std::initializer_list<int> columns)
{
    for (int col : columns)
        grid->SetColWidth(col, 0);
}

} // namespace

TzJogControlView::TzJogControlView(QWidget* parent)
    : QWidget(parent), m_pShowHelps(new QCheckBox(QStringLiteral("Show Helps"), this)),
      m_pShowStatus(new QCheckBox(QStringLiteral("Show Status"), this)),
      m_pShowCommands(new QCheckBox(QStringLiteral("Show Commands"), this)),
      m_pSimple(new QPushButton(QStringLiteral("Simple/Detail"), this)),
      m_pSetup(new QPushButton(QStringLiteral("Setup..."), this)),
      m_pRevert(new QPushButton(QStringLiteral("Revert"), this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this)), m_pHelp(new QPushButton(QStringLiteral("Help"), this))
{
    m_bStatus = s_bCreateStatusPane;
    m_bJog = s_bCreateServicesPane;
    m_bLabel = s_bCreateLabelPane;
    s_bCreateStatusPane = true;
    s_bCreateServicesPane = true;
    s_bCreateLabelPane = false;
    BuildPanes();

    connect(m_pShowStatus, &QCheckBox::clicked, this, [this] { OnShowStatus(); });
    connect(m_pShowCommands, &QCheckBox::clicked, this, [this] { OnShowCommands(); });
    connect(m_pSimple, &QPushButton::clicked, this, [this] { OnSimpleGrid(); });
    connect(m_pSetup, &QPushButton::clicked, this, [this] { OnSetup(); });
    connect(m_pRevert, &QPushButton::clicked, this, [this] { OnRevert(); });
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (CSizableChildFrame* frame = GetParentFrame())
            frame->close();
    });
    OnInitialUpdate();
}

TzJogControlView::~TzJogControlView()
{
    UpdateAllObservers(TzUpdate::Destroying);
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
    auto wrap = [&pane](Qt::Orientation orientation, QWidget* second) {
        auto* splitter = new QSplitter(orientation);
        splitter->setChildrenCollapsible(true);
        splitter->addWidget(pane);
        splitter->addWidget(second);
        pane = splitter;
        return splitter;
    };
    if (m_bJog) {
        m_pJogPane = new TzJogControlServicesView;
        m_pJogPane->SetScopeView(this);
        m_pJogPane->SetShowButton(m_pShowCommands);
        m_pColumnSplitter = wrap(Qt::Horizontal, m_pJogPane);
        m_pColumnSplitter->setSizes({200, 300});
    }
    if (m_bStatus) {
        auto* form = new TzPropsView;
        form->SetShowButton(m_pShowStatus);
        m_pStatusGrid = form->GetGrid();
        m_pStatusGrid->SetAlwaysRefresh(true);
        m_pStatusGrid->SetTitle("Status");
        m_pRowSplitter = wrap(Qt::Vertical, form);
        m_pRowSplitter->setSizes({180, 200});
    }
    m_pOuter = pane;
    m_pOuter->setParent(this);
    m_pParamGrid->SetTitle(20001);
    UpdateTabs();
}

void TzJogControlView::UpdateTabs()
{
    if (m_pStatusGrid && m_pJogPane) {
        m_pParamGrid->SetPanes(m_pJogPane, m_pHelp);
        m_pJogPane->SetPanes(m_pStatusGrid, m_pParamGrid);
        m_pStatusGrid->SetPanes(m_pShowStatus, m_pJogPane);
    } else if (m_pJogPane) {
        m_pParamGrid->SetPanes(m_pJogPane, m_pHelp);
        m_pJogPane->SetPanes(m_pShowCommands, m_pParamGrid);
    } else if (m_pStatusGrid) {
        m_pParamGrid->SetPanes(m_pStatusGrid, m_pHelp);
        m_pStatusGrid->SetPanes(m_pShowStatus, m_pParamGrid);
    } else {
        m_pParamGrid->SetPanes(m_pRevert, m_pHelp);
    }
}

void TzJogControlView::OnInitialUpdate()
{
    m_pSetup->setEnabled(m_pScope && m_bStatus && !m_bLabel);
    const std::array<std::pair<QCheckBox*, bool>, 3> boxes = {
        {{m_pShowHelps, false}, {m_pShowStatus, m_bStatus}, {m_pShowCommands, m_bJog}}};
    for (auto [box, present] : boxes) {
        if (!present)
            box->setChecked(false);
        box->setEnabled(present);
    }
    m_pSimple->setEnabled(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    font.setStyleHint(QFont::SansSerif);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pShowHelps, m_pShowStatus, m_pShowCommands, m_pSimple,
                                                            m_pSetup, m_pRevert, m_pClose, m_pHelp})
        control->setFont(font);
}

void TzJogControlView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitialUpdate();
    }
}

QCheckBox* TzJogControlView::GetCheckBox(unsigned id) const
{
    switch (id) {
    case kShowHelps: return m_pShowHelps;
    case kShowStatus: return m_pShowStatus;
    case kShowCommands: return m_pShowCommands;
    default: return nullptr;
    }
}

QPushButton* TzJogControlView::GetButton(unsigned id) const
{
    switch (id) {
    case kSimpleDetail: return m_pSimple;
    case kSetup: return m_pSetup;
    case kRevert: return m_pRevert;
    case TzCommandId::kClose: return m_pClose;
    case TzCommandId::kHelp: return m_pHelp;
    default: return nullptr;
    }
}

CSizableChildFrame* TzJogControlView::GetParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CSizableChildFrame*>(w))
            return frame;
    return nullptr;
}

void TzJogControlView::SetCmdNodeMgr(TzNodeMgr* manager)
{
    if (m_pJogPane)
        m_pJogPane->SetCmdNodeMgr(manager);
}

void TzJogControlView::SetDefaultSizing(float heightShare, float second)
{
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
    if (m_bPDOMaps) {
        m_pParamGrid->SetColWidth(4, 400);
        Hide(m_pParamGrid, {7, 8, 9, 10});
    } else {
        Hide(m_pParamGrid, {3, 5, 6});
    }
    if (m_bSimple)
        for (int col : kSimpleColumns)
            m_pParamGrid->SetColWidth(col, 0);
    if (!m_pStatusGrid)
        return;
    if (!m_bLabel) {
        Hide(m_pStatusGrid, {1, 3, 5, 6, 8, 9, 10});
        return;
    }
    Hide(m_pStatusGrid, {3, 5, 6});
    m_pStatusGrid->SetColWidth(4, labelWidth);
    m_pStatusGrid->SetColWidth(7, labelWidth);
    m_pStatusGrid->SetColWidth(2, 800);
    for (int row = 1; row <= m_pStatusGrid->GetRowCount(); ++row)
        m_pStatusGrid->ResizeRowHeightToFit(row);
}

void TzJogControlView::OnSimpleGrid()
{
    if (!m_bSimple) {
        for (std::size_t i = 0; i < kSimpleColumns.size(); ++i)
            m_savedWidths[i] = m_pParamGrid->GetColWidth(kSimpleColumns[i]);
        m_bSimple = true;
    } else {
        m_bSimple = false;
        for (std::size_t i = 0; i < kSimpleColumns.size(); ++i)
            m_pParamGrid->SetColWidth(kSimpleColumns[i], m_savedWidths[i]);
    }
    ApplyColumns(100);
}

// ---- panes -----------------------------------------------------------------------------

int TzJogControlView::RowHeights(const TzGridWnd* grid)
{
    int total = 0;
    for (int row = 0; grid && row <= grid->GetRowCount(); ++row)
        total += grid->GetRowHeight(row);
    return total;
}

int TzJogControlView::ColWidths(const TzGridWnd* grid)
{
    int total = 0;
    for (int col = 0; grid && col < grid->GetColCount(); ++col)
        total += grid->GetColWidth(col);
    return total;
}

void TzJogControlView::SetFirstPane(QSplitter* splitter, int first)
{
    const bool vertical = splitter->orientation() == Qt::Vertical;
    const int total = std::max(0, (vertical ? splitter->height() : splitter->width()) - splitter->handleWidth());
    first = std::clamp(first, 0, total);
    splitter->setSizes({first, total - first});
}

int TzJogControlView::UpperNeed(int available) const
{
    int rows = RowHeights(m_pParamGrid) + ScrollBar() + 2;
    if (m_pJogPane)
        rows = std::max(rows, 200);
    return std::min(static_cast<int>(m_heightShare * static_cast<float>(available)), rows);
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
    if (m_pShowCommands->isChecked())
        SetFirstPane(m_pColumnSplitter, std::max(ColWidths(m_pParamGrid) + 20, width - 300));
    else
        SetFirstPane(m_pColumnSplitter, width);
}

void TzJogControlView::OnShowStatus()
{
    if (!m_pRowSplitter)
        return;
    const int height = m_pRowSplitter->height() - m_pRowSplitter->handleWidth();
    int upper = height;
    if (m_pShowStatus->isChecked())
        upper = TzPaneSizing::StatusRow(height, m_heightShare, RowHeights(m_pParamGrid) + ScrollBar() + 2,
                                        StatusTarget());
    SetFirstPane(m_pRowSplitter, upper);
    ApplyColumns(200);
}

void TzJogControlView::resizeEvent(QResizeEvent* event)
{
    const QWidget* top = window();
    if (!top || !top->isMinimized())
        Layout(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
    m_lastClient = event->size();
}

void TzJogControlView::Layout(int cx, int cy)
{
    const int columnFirst = m_pColumnSplitter ? m_pColumnSplitter->sizes().value(0) : 0;
    const int rowFirst = m_pRowSplitter ? m_pRowSplitter->sizes().value(0) : 0;
    m_pOuter->setGeometry(2, 2, std::max(cx - 4, 0), std::max(cy - 62, 0));
    const int width = std::max(cx - 4, 0);
    const int height = std::max(cy - 62, 0);
    // Each splitter: the first pane keeps what it needs, the second gets its target.
    auto share = [](QSplitter* splitter, bool& laidOut, int first, int change, int total, int need, int target) {
        if (!laidOut) {
            laidOut = true;
            SetFirstPane(splitter, std::max(need, total - target));
        } else if (auto size = TzPaneSizing::Share(first, change, total, need, target)) {
            SetFirstPane(splitter, *size);
        }
    };
    if (m_pRowSplitter) {
        const int total = height - m_pRowSplitter->handleWidth();
        share(m_pRowSplitter, m_bRowsLaidOut, rowFirst, cy - m_lastClient.height(), total, UpperNeed(total),
              StatusTarget());
    }
    if (m_pColumnSplitter) {
        ApplyColumns(100);
        const int total = width - m_pColumnSplitter->handleWidth();
        share(m_pColumnSplitter, m_bColumnsLaidOut, columnFirst, cx - m_lastClient.width(), total,
              ColWidths(m_pParamGrid) + ScrollBar() + 4, 300);
    }
    m_pHelp->setGeometry(cx - 65, cy - 35, 60, 30);
    m_pClose->setGeometry(cx - 130, cy - 35, 60, 30);
    m_pRevert->setGeometry(cx - 195, cy - 35, 60, 30);
    m_pSetup->setGeometry(cx - 270, cy - 35, 70, 30);
    m_pSimple->setGeometry(cx - 385, cy - 35, 110, 30);
    m_pShowHelps->setGeometry(2, cy - 60, 148, 20);
    m_pShowStatus->setGeometry(2, cy - 38, 148, 17);
    m_pShowCommands->setGeometry(2, cy - 19, 148, 17);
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
    if (!m_pStatusGrid)
        return;
    TzMonitorSetup dialog(tree, m_pStatusGrid->GetRows(), this);
    if (dialog.exec() == QDialog::Accepted) {
        m_pStatusGrid->UpdateRows();
        OnShowStatus();
    }
    Hide(m_pStatusGrid, {1, 3, 5, 6, 8, 9, 10});
}

void TzJogControlView::OnHelp()
{
    CSizableChildFrame* frame = GetParentFrame();
    const unsigned topic = frame ? frame->GetHelpTopic() : 0;
    TzAppServices::Instance()->WinHelp(topic, topic ? TzCommandId::kHelpContext : TzCommandId::kHelpContents);
}

bool TzJogControlView::LayoutButtonHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* control : std::initializer_list<const QWidget*>{m_pShowStatus, m_pShowCommands, m_pSimple,
                                                                        m_pSetup, m_pRevert, m_pClose, m_pHelp})
        if (focus == control)
            return true;
    return false;
}

void TzJogControlView::OnNextPaneCmd()
{
    if (LayoutButtonHasFocus()) {
        m_pParamGrid->setFocus();
        m_pParamGrid->activateWindow();
    } else {
        m_pRevert->setFocus();
    }
}

void TzJogControlView::OnPrevPaneCmd()
{
    if (!LayoutButtonHasFocus()) {
        m_pRevert->setFocus();
        return;
    }
    QWidget* last = m_pStatusGrid ? static_cast<QWidget*>(m_pStatusGrid)
                    : m_pJogPane  ? static_cast<QWidget*>(m_pJogPane)
                                  : static_cast<QWidget*>(m_pParamGrid);
    last->setFocus();
    last->activateWindow();
}

bool TzJogControlView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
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
