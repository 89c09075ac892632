/*
 * Builds a node's page out of nested splitters and keeps the panes sized to their contents as the
 * window changes. The constructor takes the pane switches, BuildPanes nests the grids from the
 * inside out, and a resize that leaves room for the panes runs Layout, which reads the splitter
 * positions, works out new ones with TzPaneSizing and sets them through TzFormLayout. Layout
 * leaves the resulting heights in m_paneHeight and m_upperHeight, from which the show handlers
 * later open or close a pane without a new layout. Those handlers read the check boxes and do not
 * change them, so a box must have its new state before its handler runs.
 */
#include "framework/views/TzPropertiesView.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringTable.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPaneSizing.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropsView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzServicesView.h"
#include "framework/views/TzTestBlock.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <tuple>

bool TzPropertiesView::s_bCreateStatusPane = true;
bool TzPropertiesView::s_bCreateServicesPane = true;
bool TzPropertiesView::s_bCreateLabelPane = false;
bool TzPropertiesView::s_bCreateHelpPane = false;

namespace {

// The status set-up runs the monitor setup dialog unless the program installs another.
TzPropertiesView::MonitorSetup& Setup()
{
    // Made on first use, so SetMonitorSetup works even during static initialisation. The reference
    // returned is to the one function shared by all views.
    static TzPropertiesView::MonitorSetup s_setup = [](TzPropertyGroup* tree, std::vector<TzGridRow*>& rows) {
        TzMonitorSetup dialog(tree, rows);
        return dialog.exec() == QDialog::Accepted;
    };
    return s_setup;
}

// Asked of the style at each call, so the sizes follow a change of style at the next layout.
int ScrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Grid columns: 0 expander, 1 FT number, 2 name, 3 flag, 4 value, 5 type, 6 size,
// 7 units, 8 default, 9 minimum, 10 maximum.
constexpr auto HideColumns = &TzFormLayout::HideColumns;
constexpr auto SumRowHeights = &TzFormLayout::SumRowHeights;
constexpr auto SumColWidths = &TzFormLayout::SumColWidths;
// The design's band of buttons and check boxes below the panes.
constexpr int kDesignBand = 63;

// Callers pass a total that already leaves out the splitter's handle. A first pane equal to the
// total leaves nothing for the second one, which is how the show handlers hide a pane.
void SetFirstPane(QSplitter* splitter, int first, int total)
{
    TzFormLayout::SetFirstPane(splitter, first, total);
}

} // namespace

// Takes effect for the views already open too. An empty function is allowed: OnSetupMonitor then
// runs no dialog.
void TzPropertiesView::SetMonitorSetup(MonitorSetup setup)
{
    Setup() = std::move(setup);
}

// m_form is declared before the button pointers and so is made first; the pointers are copies of
// its own and need that order.
TzPropertiesView::TzPropertiesView(QWidget* parent)
    : QWidget(parent), m_form(this), m_pShowHelps(m_form.showHelps), m_pShowStatus(m_form.showStatus),
      m_pShowCommands(m_form.showCommands), m_pSimple(m_form.simple), m_pSetup(m_form.setup), m_pRevert(m_form.revert),
      m_pClose(m_form.close), m_pHelp(m_form.help)
{
    // The switches are one-shot: each view takes them and puts them back.
    m_bStatus = s_bCreateStatusPane;
    s_bCreateStatusPane = true;
    m_bServices = s_bCreateServicesPane;
    s_bCreateServicesPane = true;
    m_bLabel = s_bCreateLabelPane;
    s_bCreateLabelPane = false;
    // This switch is not put back: once set, it holds for the views made later too, until someone
    // changes it.
    m_bHelp = s_bCreateHelpPane;

    // Needs the four flags taken above, since they decide which panes exist.
    BuildPanes();

    // Stays disabled until SetObject brings an object.
    m_pSetup->setEnabled(false);
    // The status and services panes open with the view; the help pane waits until the
    // user (or the page's "View Tooltips") asks for it, so the parameters get the room.
    const std::array<std::tuple<QCheckBox*, bool, bool>, 3> boxes = {
        {{m_pShowHelps, m_bHelp, false}, {m_pShowStatus, m_bStatus, true}, {m_pShowCommands, m_bServices, true}}};
    // An absent pane gets a clear, disabled box; the help pane, when present, a clear but enabled
    // one. The signals connected below are "clicked", which setChecked does not emit, so setting a
    // box from code runs no handler.
    for (auto [box, present, open] : boxes) {
        box->setChecked(present && open);
        box->setEnabled(present);
    }
    m_pSimple->setEnabled(true);

    connect(m_pShowHelps, &QCheckBox::clicked, this, [this] { OnShowTips(); });
    connect(m_pShowStatus, &QCheckBox::clicked, this, [this] { OnShowStatus(); });
    connect(m_pShowCommands, &QCheckBox::clicked, this, [this] { OnShowCommands(); });
    connect(m_pSimple, &QPushButton::clicked, this, [this] { OnSimpleGrid(); });
    connect(m_pSetup, &QPushButton::clicked, this, [this] { OnSetupMonitor(); });
    connect(m_pRevert, &QPushButton::clicked, this, [this] { OnRevert(); });
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
}

TzPropertiesView::~TzPropertiesView()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

// `pane` is the outermost widget built so far; each wrap puts it first in a new splitter, which
// then takes its place. With all three extra panes the result is status splitter [services
// splitter [help splitter [parameters, help], services], status]. Changing the order of the wraps
// changes which pane spans the others.
void TzPropertiesView::BuildPanes()
{
    // In a splitter the grid sits in a form pane of its own; alone it fills the view.
    QWidget* pane = nullptr;
    if (m_bStatus || m_bServices || m_bHelp) {
        auto* form = new TzPropsView;
        m_pParamGrid = form->GetGrid();
        pane = form;
    } else {
        m_pParamGrid = new TzPropertiesGrid;
        pane = m_pParamGrid;
    }
    // The existing content must be added first: the sizing code treats index 0 as the pane whose
    // size it sets. Children are collapsible so that the second pane can shrink to nothing.
    auto wrap = [&pane](Qt::Orientation orientation, QWidget* second) {
        auto* splitter = new QSplitter(orientation);
        splitter->setChildrenCollapsible(true);
        splitter->addWidget(pane);
        splitter->addWidget(second);
        pane = splitter;
        return splitter;
    };
    // The help pane sits innermost, below the parameters; the services pane to the right
    // of both; the status pane below everything.
    if (m_bHelp) {
        m_pHelpView = new TzHelpView;
        m_pHelpSplitter = wrap(Qt::Vertical, m_pHelpView);
        // All the room goes to the parameters, in keeping with the help box, which starts clear.
        m_pHelpSplitter->setSizes({1, 0});
    }
    if (m_bServices) {
        m_pServicesView = new TzServicesView;
        m_pServicesGrid = m_pServicesView->GetGrid();
        m_pServicesSplitter = wrap(Qt::Horizontal, m_pServicesView);
    }
    if (m_bStatus) {
        auto* form = new TzPropsView;
        m_pStatusGrid = form->GetGrid();
        m_pStatusSplitter = wrap(Qt::Vertical, form);
    }
    m_pOutermost = pane;
    // Makes the view the parent of the whole nest, so Qt deletes the panes with it. The geometry
    // set next is provisional until the first Layout.
    m_pOutermost->setParent(this);
    m_pOutermost->setGeometry(0, 0, 1000, 1000);

    if (m_pStatusGrid) {
        m_pStatusGrid->SetAlwaysRefresh(true);
        m_pStatusGrid->SetTitle("Status");
    }
    TzFormLayout::TieShowButton(m_pStatusSplitter, m_pShowStatus);
    TzFormLayout::TieShowButton(m_pServicesSplitter, m_pShowCommands);
    TzFormLayout::TieShowButton(m_pHelpSplitter, m_pShowHelps);
    if (m_pHelpView) {
        // Both grids share one help view, so the page shown is that of the row last reached in
        // either. The lambda holds the help view's pointer, not the view's.
        auto show = [help = m_pHelpView](const std::string& page) { help->SetHTMLName(page); };
        m_pParamGrid->SetHelpView(show);
        if (m_pStatusGrid)
            m_pStatusGrid->SetHelpView(show);
        m_pHelpView->SetViewTips(1);
        m_pHelpView->SetShowButton(m_pShowHelps);
        m_pHelpView->OnInitialUpdate();
    }
    // The fixed word stands in when the string table gives an empty text.
    const std::string title = TzStringTable::Load(20001);
    m_pParamGrid->SetTitle(title.empty() ? std::string("Parameter") : title);
    SetFocusRing();
}

// SetPanes takes the next pane, then the previous one. With both extra grids, going forward leads
// from parameters to services to status and on to the "show status" box; going back from the
// parameters leads to the Help button. A missing grid is skipped by linking its neighbours, so no
// grid is given a null pane.
void TzPropertiesView::SetFocusRing()
{
    if (m_pStatusGrid && m_pServicesGrid) {
        m_pParamGrid->SetPanes(m_pServicesGrid, m_pHelp);
        m_pServicesGrid->SetPanes(m_pStatusGrid, m_pParamGrid);
        m_pStatusGrid->SetPanes(m_pShowStatus, m_pServicesGrid);
    } else if (m_pServicesGrid) {
        m_pParamGrid->SetPanes(m_pServicesGrid, m_pHelp);
        m_pServicesGrid->SetPanes(m_pShowCommands, m_pParamGrid);
    } else if (m_pStatusGrid) {
        m_pParamGrid->SetPanes(m_pStatusGrid, m_pHelp);
        m_pStatusGrid->SetPanes(m_pShowStatus, m_pParamGrid);
    } else {
        m_pParamGrid->SetPanes(m_pRevert, m_pHelp);
    }
}

QCheckBox* TzPropertiesView::GetCheckBox(unsigned id) const
{
    return m_form.GetCheckBox(id);
}

QPushButton* TzPropertiesView::GetButton(unsigned id) const
{
    return m_form.GetButton(id);
}

CSizableChildFrame* TzPropertiesView::GetParentFrame() const
{
    return TzFormLayout::FrameOf(this);
}

// A null object is stored but leaves the set-up button as it was. Otherwise the button needs a
// status pane and a view made without the label switch.
void TzPropertiesView::SetObject(TzObject* object)
{
    m_pObject = object;
    if (m_pObject)
        m_pSetup->setEnabled(m_bStatus && !m_bLabel);
}

// Applied at once as well as kept, so the call works before or after the first layout. Nothing
// here clears the flag again.
void TzPropertiesView::SetPDOMaps()
{
    m_bPDOMaps = true;
    ApplyColumnSets(100);
}

// The height share limits what the upper panes may claim in Layout, 0.6 unless set here. This call
// moves no pane itself.
void TzPropertiesView::SetDefaultSizing(float heightShare, float second)
{
    m_heightShare = heightShare;
    m_second = second;
    // The node manager sets the sizing once the grids are filled: the next layout sizes
    // the panes to their contents as a first layout does.
    m_bLaidOutServices = false;
    m_bLaidOutStatus = false;
}

// ---- sizes ---------------------------------------------------------------------------

int TzPropertiesView::GridRows() const
{
    // The rows' heights plus room for a horizontal scroll bar: rows of 200 and a bar of 17 give
    // 219.
    return SumRowHeights(m_pParamGrid) + ScrollBarExtent() + 2;
}

// Parameters and services stand side by side and share one height, so the taller decides: 219 plus
// a handle of 5 against services of 150 gives 224.
int TzPropertiesView::UpperRows() const
{
    // The help splitter's handle stays between the grid and a closed help pane.
    const int help = m_pHelpSplitter ? m_pHelpSplitter->handleWidth() : 0;
    return std::max(GridRows() + help, ServicesRows());
}

// Zero without a services pane, so that the maximum in UpperRows falls to the parameters.
int TzPropertiesView::ServicesRows() const
{
    return m_pServicesGrid ? SumRowHeights(m_pServicesGrid) + ScrollBarExtent() + 2 : 0;
}

// For views with a status grid; the callers check the status splitter first, which is made
// together with it.
int TzPropertiesView::StatusRows() const
{
    return SumRowHeights(m_pStatusGrid) + ScrollBarExtent() + 13;
}

// Sums the columns' present widths, so the column set has to be applied before this is asked.
int TzPropertiesView::CommandsGrids(int extra) const
{
    return SumColWidths(m_pParamGrid, 0, m_pParamGrid->GetColCount() - 1) + extra;
}

// Needs the services grid; callers check the services splitter first.
int TzPropertiesView::CommandsWanted() const
{
    return m_pServicesGrid->WantedWidth() + ScrollBarExtent() + 4;
}

// Negative means no layout has run yet; then the outermost pane's own height serves.
int TzPropertiesView::PaneHeight() const
{
    return m_paneHeight >= 0 ? m_paneHeight : m_pOutermost->height();
}

// Prefers the stored height, because OnShowStatus and Layout set it to the value they have just
// decided on. Without a layout the help splitter's own height is used.
int TzPropertiesView::UpperHeight() const
{
    if (m_upperHeight >= 0)
        return m_upperHeight;
    return m_pHelpSplitter ? m_pHelpSplitter->height() : PaneHeight();
}

void TzPropertiesView::OnShowCommands()
{
    if (!m_pServicesSplitter)
        return;
    const int width = m_pServicesSplitter->width() - m_pServicesSplitter->handleWidth();
    // With a width of 995 after the handle, a clear box gives the first pane all 995 and the
    // services pane nothing.
    if (!m_pShowCommands->isChecked())
        SetFirstPane(m_pServicesSplitter, width, width);
    else
        SetFirstPane(m_pServicesSplitter, TzPaneSizing::CommandsColumn(width, CommandsGrids(20), CommandsWanted()),
                     width);
}

void TzPropertiesView::OnShowTips()
{
    ShowTipsIn(UpperHeight());
}

// The height is passed in so that Layout can split the one it has just worked out. Does nothing
// without a help pane, so callers need not check.
void TzPropertiesView::ShowTipsIn(int upperHeight)
{
    if (!m_pHelpSplitter)
        return;
    // The help splitter fills the area above the status pane.
    const int height = upperHeight - m_pHelpSplitter->handleWidth();
    if (!m_pShowHelps->isChecked())
        SetFirstPane(m_pHelpSplitter, height, height);
    else
        SetFirstPane(m_pHelpSplitter, TzPaneSizing::TipsRow(height, m_heightShare, GridRows()), height);
}

// Setting the box from code emits no "clicked", so the handler is called here. An already open
// help pane is sized afresh.
void TzPropertiesView::ShowTips()
{
    if (m_pHelpView && !m_pShowHelps->isChecked())
        m_pShowHelps->setChecked(true);
    OnShowTips();
}

// Starts with the whole height for the upper panes, which hides the status pane unless its box is
// checked. The help pane lies in the upper part and so has to be split again afterwards.
void TzPropertiesView::OnShowStatus()
{
    if (!m_pStatusSplitter)
        return;
    const int height = PaneHeight() - m_pStatusSplitter->handleWidth();
    int top = height;
    if (m_pShowStatus->isChecked())
        top = TzPaneSizing::StatusRow(height, m_heightShare, UpperRows(), StatusRows());
    SetFirstPane(m_pStatusSplitter, top, height);
    // Stored before OnShowTips, which reads it through UpperHeight. The inner maximum keeps the
    // clamp's bounds in order when the area is smaller than the handle: a height of 3 less a
    // handle of 5 is -2, and the upper part becomes 0.
    m_upperHeight = std::clamp(top, 0, std::max(height, 0));
    OnShowTips();
    ApplyColumnSets(200);
}

void TzPropertiesView::UpdateStatus()
{
    OnShowStatus();
}

void TzPropertiesView::ApplyColumnSets(int labelWidth)
{
    TzFormLayout::ApplyColumnSets(m_pParamGrid, m_pStatusGrid, m_bLabel, m_bPDOMaps, m_bSimple, labelWidth);
}

// Turns the simple set on, whereas OnSimpleGrid toggles it. Both keep m_bSimple in step with the
// grid, since ApplyColumnSets passes it on at later layouts.
void TzPropertiesView::SetSimpleGrid()
{
    TzFormLayout::SetSimple(m_pParamGrid, true, m_savedWidths);
    m_bSimple = true;
}

void TzPropertiesView::OnSimpleGrid()
{
    m_bSimple = !m_bSimple;
    TzFormLayout::SetSimple(m_pParamGrid, m_bSimple, m_savedWidths);
}

void TzPropertiesView::OnRevert()
{
    m_pParamGrid->Revert();
}

// Reaches the monitor tree through the frame and its controller; a null at any step ends in the
// message. The dialog works on the status grid's own row list, so that grid is laid out again when
// it reports OK.
void TzPropertiesView::OnSetupMonitor()
{
    CSizableChildFrame* frame = GetParentFrame();
    TzNodeMgr* controller = frame ? frame->GetController() : nullptr;
    TzPropertyGroup* tree = controller ? controller->GetMonitorTree() : nullptr;
    if (!tree) {
        TzMsgBox().Show("Programmer's Error: No Setup tree defined");
        return;
    }
    // The first test guards against an empty function, whose call would throw.
    if (m_pStatusGrid && Setup() && Setup()(tree, m_pStatusGrid->GetRows()))
        m_pStatusGrid->UpdateRows();
    // Must follow UpdateRows, which gives every column a width again. Leaves the expander, name,
    // value and units columns, and runs after a cancelled dialog too.
    if (m_pStatusGrid)
        HideColumns(m_pStatusGrid, {3, 5, 6, 1, 8, 9, 10});
}

void TzPropertiesView::OnHelp()
{
    TzFormLayout::ShowHelp(this);
}

// Moves between the button row and the parameter grid: to Revert unless the form reports the
// focus, else to the grid.
void TzPropertiesView::OnNextPaneCmd()
{
    if (!m_form.HasFocus(true))
        m_pRevert->setFocus();
    else
        m_pParamGrid->setFocus();
}

// From the buttons it goes back to the last grid of the focus ring: status if there is one, else
// services, else parameters.
void TzPropertiesView::OnPrevPaneCmd()
{
    if (!m_form.HasFocus(true)) {
        m_pRevert->setFocus();
        return;
    }
    if (m_pStatusGrid)
        m_pStatusGrid->setFocus();
    else if (m_pServicesGrid)
        m_pServicesGrid->setFocus();
    else
        m_pParamGrid->setFocus();
}

// With a `ui` the call only asks for the command's state and runs nothing; without one it carries
// the command out. False means the command is not handled here, which for a state query includes
// the form's own buttons. Copy, cut and paste act on the parameter grid even when another grid has
// the focus.
bool TzPropertiesView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (ui) {
        switch (commandId) {
        case TzCommandId::kNextPane:
        case TzCommandId::kPrevPane:
        case TzCommandId::kHelp:
            ui->Enable(true);
            return true;
        case TzCommandId::kCopy:
            ui->Enable(m_pParamGrid->CanCopy());
            return true;
        case TzCommandId::kCut:
            ui->Enable(m_pParamGrid->CanCut());
            return true;
        case TzCommandId::kPaste:
            ui->Enable(m_pParamGrid->CanPaste());
            return true;
        default:
            return false;
        }
    }
    switch (commandId) {
    case kSimpleDetail: OnSimpleGrid(); return true;
    case kRevert: OnRevert(); return true;
    case kSetup: OnSetupMonitor(); return true;
    case kShowCommands: OnShowCommands(); return true;
    case kShowStatus: OnShowStatus(); return true;
    case kShowHelps: OnShowTips(); return true;
    case TzCommandId::kHelp: OnHelp(); return true;
    case TzCommandId::kNextPane: OnNextPaneCmd(); return true;
    case TzCommandId::kPrevPane: OnPrevPaneCmd(); return true;
    case TzCommandId::kCopy: m_pParamGrid->Copy(); return true;
    case TzCommandId::kCut: m_pParamGrid->Cut(); return true;
    case TzCommandId::kPaste: m_pParamGrid->Paste(); return true;
    default: return false;
    }
}

void TzPropertiesView::OnActivateView(bool activate)
{
    // The frame itself keeps the focused child while it is inactive and gives the focus
    // back to it on activation.
    m_pParamGrid->SetViewInactive(!activate);
}

long TzPropertiesView::OnVtMessage(unsigned type, long position)
{
    // Type 4: a cell of the status grid, in screen coordinates; the rest as every grid view.
    if (type != 4)
        return TzTestBlock::AnswerCellQuery(m_pParamGrid, type, position);
    if (m_pStatusGrid && TzTestBlock::Get()) {
        // The position packs the row into bits 16 to 31 and the column into the low 16: 0x00030004
        // asks for row 3, column 4. The answer goes out through the test block, and the return
        // value is 0 either way.
        const QRect rect = m_pStatusGrid->CalcRectFromRowCol(static_cast<int>((position >> 16) & 0xFFFF),
                                                             static_cast<int>(position & 0xFFFF));
        TzTestBlock::WriteRect(QRect(m_pStatusGrid->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
    }
    return 0;
}

// ---- layout --------------------------------------------------------------------------

void TzPropertiesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QWidget* window = this->window();
    const QSize size = event->size();
    // Leaves m_lastClient alone, so the layout after restoring measures its change from the size
    // before minimising.
    if (window && window->isMinimized())
        return;
    // A view squeezed to no room for its panes (a tab behind another, a window on its way to
    // its size) keeps them as they are: the next layout with room measures its change from
    // the last one that had room.
    if (m_form.PaneRoom(kDesignBand, size.width(), size.height()).isEmpty()) {
        m_form.Place(size.width(), size.height());
        return;
    }
    Layout(size.width(), size.height());
    // Stored after Layout, which subtracts it from the new size: going from 1000 to 1100 wide
    // gives a change of 100. Stored earlier, the change would come out as 0.
    m_lastClient = size;
}

// Settles the width first, then the height, then splits the upper part for the help pane, and
// places the buttons last. The sizes come from the whole client area, the panes' room from what
// the button band leaves.
void TzPropertiesView::Layout(int cx, int cy)
{
    // Both positions are read before the outermost pane is resized below, because that makes the
    // splitters redistribute their sizes and would lose where the user had put them.
    const int servicesColumn = m_pServicesSplitter && !m_pServicesSplitter->sizes().isEmpty()
                                   ? m_pServicesSplitter->sizes().front()
                                   : 0;
    const int statusRow =
        m_pStatusSplitter && !m_pStatusSplitter->sizes().isEmpty() ? m_pStatusSplitter->sizes().front() : 0;
    // The panes get what the band of buttons leaves.
    const QSize room = m_form.PaneRoom(kDesignBand, cx, cy);
    const int width = room.width();
    const int height = room.height();
    m_pOutermost->setGeometry(2, 2, width, height);
    m_paneHeight = height;

    // A pane whose box is clear stays hidden whatever room the window gives it.
    if (m_pServicesSplitter) {
        // Comes before the measuring, as CommandsGrids sums the column widths this may change.
        ApplyColumnSets(100);
        const int grids = CommandsGrids(ScrollBarExtent() + 4);
        const int wanted = CommandsWanted();
        const int total = width - m_pServicesSplitter->handleWidth();
        std::optional<int> first;
        // The first layout, or the first after SetDefaultSizing, sizes the column to the contents.
        // Later ones start from the position read above and the change in width. If `first` stays
        // empty the splitter is left alone.
        if (!m_bLaidOutServices) {
            m_bLaidOutServices = true;
            first = TzPaneSizing::CommandsColumn(total, grids, wanted);
        } else {
            first = TzPaneSizing::Share(servicesColumn, cx - m_lastClient.width(), total, grids, wanted);
        }
        if (first)
            SetFirstPane(m_pServicesSplitter, m_pShowCommands->isChecked() ? *first : total, total);
    }
    // Without a status pane the upper panes have the full height.
    int upper = height;
    if (m_pStatusSplitter) {
        const int total = height - m_pStatusSplitter->handleWidth();
        // The upper panes ask for their contents' height but at most their share: of 700 at 0.6
        // that is 420, or 224 if their rows need no more.
        const int wanted = std::min(static_cast<int>(m_heightShare * static_cast<float>(total)),
                                    UpperRows());
        const int status = StatusRows();
        upper = statusRow;
        std::optional<int> first;
        if (!m_bLaidOutStatus) {
            m_bLaidOutStatus = true;
            // The status pane gets just its rows when they fit, else what the upper panes' wish
            // leaves. With a total of 700 and a wish of 224, status rows of 150 put the splitter
            // at 550; rows of 600 put it at 224, leaving the status pane 476.
            first = std::max(wanted, total - status);
        } else {
            first = TzPaneSizing::Share(statusRow, cy - m_lastClient.height(), total, wanted, status);
        }
        if (first && !m_pShowStatus->isChecked())
            first = total;
        if (first) {
            SetFirstPane(m_pStatusSplitter, *first, total);
            upper = std::clamp(*first, 0, std::max(total, 0));
        }
    }
    // Kept for later clicks on the help box, which split this same height without a new layout.
    m_upperHeight = upper;
    ShowTipsIn(upper);
    m_form.Place(cx, cy);
    ApplyColumnSets(200);
}
