/*
 * Joins one scope to a chart, a pane of capture buttons and a settings grid, and keeps the three
 * in step. The constructor builds and wires the widgets, then SetObject attaches the scope whose
 * messages reach OnUpdate, and each plot runs through PlotData. Every plot leaves its point count
 * in m_points and its buffer size in m_buffer; a later plot without collecting and CollectColumns
 * take their length from these. Saving turns the plotted channels into columns of text, while
 * opening checks a file, hands its settings and samples to the scope and plots from there. Layout
 * places the splitters and the button band after each resize.
 */
#include "framework/views/TzScopeView.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzScope.h"
#include "framework/model/TzScopeData.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzControlBand.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropsView.h"
#include "framework/views/TzScopeChartView.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzSwatchButton.h"
#include "framework/views/TzTestBlock.h"
#include "framework/views/TzTraceWindow.h"
#include "framework/views/TzViewStrings.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScrollArea>
#include <QSplitter>

#include <algorithm>
#include <string>

namespace {
// Used by both OnSaveData and SaveData, so the same text appears whichever of them finds nothing
// to save.
constexpr const char* kNoDataToSave = "No data to save";
// Grid columns that OnSimpleGrid narrows to zero. The list is indexed by the size of
// m_savedWidths, so both need the same count, now 4.
constexpr int kSimpleColumns[4] = {1, 8, 9, 10};

// Builds the dialog request for both directions; only the save flag and the title differ, so a
// file saved under the suggested name is also the one suggested for opening.
TzFileDialog::Request ScopeFileRequest(bool save)
{
    TzFileDialog::Request request;
    request.save = save;
    request.title = save ? "Save To:" : "Open with:";
    request.fileName = "ScopeData.csv";
    request.extension = "csv";
    request.filter = "csv file (*.csv);;All Files (*)";
    return request;
}

} // namespace

TzScopeView::TzScopeView(QWidget* parent)
    : QWidget(parent), m_pOuter(new QSplitter(Qt::Horizontal, this)), m_pSave(new QPushButton(QStringLiteral("Save..."), this)),
      m_pOpen(new QPushButton(QStringLiteral("Open..."), this)),
      m_pShowProperties(new QCheckBox(QStringLiteral("Show Properties"), this)),
      m_pShowCommands(new QCheckBox(QStringLiteral("Show Commands"), this)),
      m_pSimple(new QPushButton(QStringLiteral("Simple/Detail"), this)),
      m_pRevert(new QPushButton(QStringLiteral("Revert"), this)), m_pHelp(new QPushButton(QStringLiteral("Help"), this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    // Made in the body and not in the initializer list, because its parent m_pOuter has to exist
    // first.
    m_pInner = new QSplitter(Qt::Vertical, m_pOuter);
    m_pInner->setFrameShape(QFrame::Box);
    m_pChart = new TzScopeChartView(m_pInner);
    // The services pane scrolls when the window is too short for its rows.
    auto* servicesArea = new QScrollArea(m_pInner);
    servicesArea->setFrameShape(QFrame::NoFrame);
    servicesArea->setWidgetResizable(true);
    // Made without a parent: setWidget hands the pane to the scroll area, which then owns and
    // deletes it.
    m_pServices = new TzScopeServicesView;
    servicesArea->setWidget(m_pServices);
    m_pProps = new TzPropsView(m_pOuter);
    // The order of the addWidget calls fixes the indexes: chart side 0 and grid side 1 in the
    // outer splitter, chart 0 and commands 1 in the inner one. FitGridToValues reads and sets the
    // outer sizes in that order.
    m_pOuter->addWidget(m_pInner);
    m_pOuter->addWidget(m_pProps);
    m_pInner->addWidget(m_pChart);
    m_pInner->addWidget(servicesArea);
    for (QSplitter* splitter : {m_pOuter, m_pInner})
        splitter->setChildrenCollapsible(true);

    TzTraceWindow::TieShowButtons(m_pOuter, m_pShowProperties, m_pInner, m_pShowCommands);
    GetGrid()->SetTitle("Property");
    // The services pane needs this view as its way back to the scope, since it has no scope
    // pointer of its own.
    m_pServices->SetScopeView(this);
    GetGrid()->SetPanes(m_pServices->GetArmTriggerCtrl(), m_pHelp);
    // The first argument is the pane that follows and the second the one before, so the keyboard
    // goes from the grid to the services pane and on to the Show Properties box.
    m_pServices->SetPanes(m_pShowProperties, GetGrid());

    const QFont font = TzTraceWindow::ButtonFont();
    for (QWidget* button : std::initializer_list<QWidget*>{m_pSave, m_pOpen, m_pShowProperties, m_pShowCommands,
                                                           m_pSimple, m_pRevert, m_pHelp, m_pClose})
        button->setFont(font);
    // setChecked does not emit clicked, so these calls set the starting state without running
    // OnShowProperties or OnShowCommands.
    m_pShowProperties->setChecked(true);
    m_pShowCommands->setChecked(true);

    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSaveData(); });
    connect(m_pOpen, &QPushButton::clicked, this, [this] { OnOpenData(); });
    connect(m_pShowProperties, &QCheckBox::clicked, this, [this] { OnShowProperties(); });
    connect(m_pShowCommands, &QCheckBox::clicked, this, [this] { OnShowCommands(); });
    connect(m_pSimple, &QPushButton::clicked, this, [this] { OnSimpleGrid(); });
    connect(m_pRevert, &QPushButton::clicked, this, [this] { OnRevert(); });
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { TzTraceWindow::CloseFrame(this); });
}

// Idle messages are dropped first, so none can start a plot during teardown. The scope is released
// only if it still lives: OnUpdate has cleared m_pScope if the scope went first.
TzScopeView::~TzScopeView()
{
    if (m_observingIdle) {
        // Instance is tested because the idle controller may already be gone when the view is
        // destroyed.
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
    }
    UpdateAllObservers(TzUpdate::Destroying);
    if (m_pScope)
        m_pScope->RemoveObserver(this);
}

// Leaves the old scope before taking the new one, so that messages from the old one no longer
// arrive. Null only detaches; idle messages may still come then, and OnUpdate ignores them while
// there is no scope.
void TzScopeView::SetObject(TzScope* scope)
{
    if (m_pScope)
        m_pScope->RemoveObserver(this);
    m_pScope = scope;
    if (!scope)
        return;
    scope->AddObserver(this);
    TzDevice* device = scope->GetDevice();
    // m_observingIdle keeps a second SetObject from registering the view twice. It stays set until
    // the destructor, which removes the one registration.
    if (device && !device->IsOffLine() && !m_observingIdle) {
        if (TzIdleController* idle = TzIdleController::Instance()) {
            idle->AddObserver(this);
            m_observingIdle = true;
        }
    }
}

void TzScopeView::SetCmdNodeMgr(TzNodeMgr* manager)
{
    m_pServices->SetCmdNodeMgr(manager);
}

TzGraphControl* TzScopeView::GetGraphControl() const
{
    return m_pChart->GetGraphControl();
}

TzPropertiesGrid* TzScopeView::GetGrid() const
{
    return m_pProps->GetGrid();
}

// Returns null for an id that is no push button here, the two check box ids included; those are
// answered by GetCheckBox.
QPushButton* TzScopeView::GetButton(unsigned id) const
{
    switch (id) {
    case kSave: return m_pSave;
    case kOpen: return m_pOpen;
    case kSimpleDetail: return m_pSimple;
    case kRevert: return m_pRevert;
    case kHelp: return m_pHelp;
    case kClose: return m_pClose;
    default: return nullptr;
    }
}

QCheckBox* TzScopeView::GetCheckBox(unsigned id) const
{
    return id == kShowProperties ? m_pShowProperties : id == kShowCommands ? m_pShowCommands : nullptr;
}

// With a ui object the call only asks whether the command is available, and nothing is run;
// without one the command is carried out. False means the id is not handled here, and both
// switches know the same six ids.
bool TzScopeView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    TzPropertiesGrid* grid = GetGrid();
    if (ui) {
        switch (commandId) {
        case TzCommandId::kNextPane:
        case TzCommandId::kPrevPane:
        case TzCommandId::kHelp: ui->Enable(true); return true;
        case TzCommandId::kCopy: ui->Enable(grid->CanCopy()); return true;
        case TzCommandId::kCut: ui->Enable(grid->CanCut()); return true;
        case TzCommandId::kPaste: ui->Enable(grid->CanPaste()); return true;
        default: return false;
        }
    }
    switch (commandId) {
    case TzCommandId::kNextPane: OnNextPaneCmd(); return true;
    case TzCommandId::kPrevPane: OnPrevPaneCmd(); return true;
    case TzCommandId::kHelp: OnHelp(); return true;
    case TzCommandId::kCopy: grid->Copy(); return true;
    case TzCommandId::kCut: grid->Cut(); return true;
    case TzCommandId::kPaste: grid->Paste(); return true;
    default: return false;
    }
}

long TzScopeView::OnVtMessage(unsigned type, long argument)
{
    return TzTestBlock::AnswerCellQuery(GetGrid(), type, argument);
}

// ---- capture and plotting ------------------------------------------------------------

void TzScopeView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (!m_pScope)
        return;
    // The subject is not compared here, because idle messages come from the idle controller and
    // not from the scope. PollTrigger decides whether a finished capture is waiting to be
    // collected.
    if (reason == TzUpdate::Idle) {
        if (m_pScope->PollTrigger())
            PlotData(true);
    } else if (reason == TzUpdate::ValueChanged && subject == m_pScope) {
        // The scope already holds the changed values, so the plot is redrawn without reading the
        // channels or arming the trigger.
        PlotData(false);
    } else if (reason == TzUpdate::Destroying && subject == m_pScope) {
        // Clearing the pointer keeps the destructor and SetObject from calling RemoveObserver on a
        // scope that no longer exists.
        m_pScope = nullptr;
    }
}

void TzScopeView::PlotData(bool collect)
{
    if (!m_pScope)
        return;
    // A new capture, or the first plot, takes the scope's own sample count. Otherwise the last
    // count stays: after a file of 300 rows, a changed setting plots 300 points again even if the
    // scope is set to 1000 samples.
    PlotData(collect, collect || m_points < 0 ? m_pScope->GetNumSamples() : m_points);
}

// Works in three steps: collect if asked, give each shown channel a display with its curve and
// range, then remove displays left over from a plot with more channels. Without a scope nothing
// changes.
void TzScopeView::PlotData(bool collect, int points)
{
    if (!m_pScope)
        return;
    TzScope& scope = *m_pScope;
    const double dt = scope.GetSampleInterval();
    TzGraph* graph = GetGraphControl()->GetGraph();
    graph->KillData();
    const int channels = std::clamp(scope.GetChannelsNum(), 0, TzScope::kMaxChannels);
    // All enabled channels are read before the trigger is armed again; arming inside the loop
    // could start the next capture while some channels were still unread.
    if (collect) {
        for (int channel = 0; channel < channels; ++channel) {
            if (scope.IsChannelEnabled(channel))
                scope.ReadChannelData(channel);
        }
        if (scope.GetRunContinuous())
            scope.ArmTrigger();
        else
            scope.Idle();
    }
    // A negative count becomes 0, since the cast to an unsigned size would otherwise ask for a
    // huge buffer.
    m_points = std::max(points, 0);
    m_buffer.assign(static_cast<std::size_t>(m_points), 0.0);
    const std::size_t n = m_buffer.size();
    // Cleared on each pass, so that a channel sharing another's range cannot pick up one from an
    // earlier plot.
    m_ranges = {};
    m_shown = {};
    int shown = 0;
    for (int channel = 0; channel < channels; ++channel) {
        // An empty label text hides the channel's label and colour button. `shown` does not
        // advance, so displays stay packed: with channels 0 and 2 shown, channel 2 gets display 1.
        if (!scope.IsChannelEnabled(channel) || !scope.IsChannelDataValid(channel)) {
            m_pServices->SetLabelText(channel, {});
            continue;
        }
        TzGraphDisplay* display = graph->GetComponent(shown);
        // Displays from the last plot are reused; a new one is made only when more channels are
        // shown than before.
        if (!display) {
            display = new TzGraphDisplay;
            graph->AddComponent(display);
        }
        TzSwatchButton* swatch = m_pServices->GetLabelColorCtrl(channel);
        display->SetChannel(channel);
        display->SetYLabels(m_yLabels);
        display->SetLabelColorCtrl(swatch);

        // The buffer is shared by all channels, so it is zeroed to keep the previous channel's
        // samples out of this curve.
        std::fill(m_buffer.begin(), m_buffer.end(), 0.0);
        scope.GetChannelData(channel, m_buffer);
        // Brings the buffer back to n values whatever size the call left, so the loop below stays
        // in bounds and all curves have the same length.
        m_buffer.resize(n);
        QList<QPointF> curve;
        curve.reserve(static_cast<qsizetype>(n));
        for (std::size_t k = 0; k < n; ++k)
            curve.append(QPointF(static_cast<double>(k) * dt, m_buffer[k]));
        display->SetData(curve, swatch ? swatch->GetColor() : QColor(Qt::black));

        TzScopeRange range;
        const int type = scope.GetScaleType_MultiLang(channel);
        const double manualScale = scope.GetChannelScale(channel);
        // A manual scale of zero gives no usable range, so it falls through to the automatic case.
        if (type == TzScope::kManual && manualScale != 0.0) {
            range = TzScopeRange::Manual(scope.GetChannelOffset(channel), manualScale);
        } else if (const int other = type - TzScope::kSameAsA;
                   type >= TzScope::kSameAsA && other < channel && m_shown[static_cast<std::size_t>(other)]) {
            // Only a lower channel already shown in this pass has a range to share. Type kSameAsA
            // on channel 2 gives other = 0 and copies channel 0's range; kSameAsA + 3 on channel 1
            // gives other = 3, which is not below 1, so the range is automatic.
            range = m_ranges[static_cast<std::size_t>(other)];
        } else {
            // Automatic, manual without a scale, or the same range as a channel that has
            // none in this pass (not shown, or shown later).
            range = TzScopeRange::Automatic(m_buffer);
        }
        // The test on n keeps n - 1 from wrapping round when there are no samples. With 1000
        // samples 0.001 apart the last lies at 0.999 and the axis ends at 1.0; with none the axis
        // still has the width dt.
        const double lastX = n ? static_cast<double>(n - 1) * dt : 0.0;
        display->SetTimeBetweenDivisions(dt * scope.GetSamplesPerDiv());
        display->SetRangeX(0.0, lastX + dt);
        display->SetRangeY(range.minimum, range.maximum);
        m_pServices->SetLabelText(
            channel, TzScopeRange::GridLabel(scope.GetChannelLegend(channel), range.step, scope.GetChannelUnits(channel)));
        // Stored after the range is final, because higher channels in this loop, and callers of
        // GetLastRanges, read it from here.
        m_ranges[static_cast<std::size_t>(channel)] = range;
        m_shown[static_cast<std::size_t>(channel)] = true;
        ++shown;
    }
    // Goes from the highest index down, so a removal does not shift the displays still to be
    // removed.
    for (int index = graph->GetComponentCount() - 1; index >= shown; --index)
        graph->RemoveComponent(index);
    GetGraphControl()->viewport()->update();
    if (scope.IsSnapShotTuning())
        scope.ShowSnapShotTuning();
}

// ---- scope data files ----------------------------------------------------------------

TzScopeData TzScopeView::CollectColumns()
{
    TzScopeData data;
    if (!m_pScope)
        return data;
    TzScope& scope = *m_pScope;
    // No lower bound is needed: a count of zero or less simply skips the loop and leaves the
    // columns empty.
    const int channels = std::min(scope.GetChannelsNum(), TzScope::kMaxChannels);
    for (int channel = 0; channel < channels; ++channel) {
        if (!scope.IsChannelEnabled(channel) || !scope.IsChannelDataValid(channel))
            continue;
        TzScopeData::Column column;
        // Each column has the length of the last plot's buffer, so the file holds as many rows as
        // the chart shows points.
        column.values.assign(m_buffer.size(), 0.0);
        scope.GetChannelData(channel, column.values);
        column.values.resize(m_buffer.size());
        column.title = TzScopeData::ColumnTitle(scope.GetChnNameNum(channel), scope.GetChannelLegend(channel),
                                                scope.GetChannelUnits(channel));
        data.columns.push_back(std::move(column));
    }
    return data;
}

void TzScopeView::OnSaveData()
{
    if (!m_pScope)
        return;
    m_pScope->UpdateSweepParameters(0);
    // Tested before the dialog, so that nobody is asked for a path when there is nothing to write.
    if (m_pScope->GetChannelsNum() <= 0 || CollectColumns().columns.empty()) {
        TzMsgBox().Show(kNoDataToSave);
        return;
    }
    const std::string path = TzFileDialog::Choose(ScopeFileRequest(true), this);
    if (!path.empty())
        SaveData(path);
}

// Can be called without OnSaveData, so it tests the scope and the columns again and shows its own
// messages on failure.
bool TzScopeView::SaveData(const std::string& path)
{
    if (!m_pScope)
        return false;
    TzScope& scope = *m_pScope;
    TzWaitCursor wait;
    scope.UpdateSweepParameters(0);
    TzScopeData data = CollectColumns();
    if (data.columns.empty()) {
        TzMsgBox().Show(kNoDataToSave);
        return false;
    }
    data.samplePeriod = scope.GetSamplePeriod();
    data.samplesPerDivision = scope.GetSamplesperdivision();
    data.triggerSignalNum = scope.GetTriggerSignalNum();
    data.triggerSignal = scope.GetTriggerSignal();
    data.triggerModeNum = scope.GetTriggerModeNum();
    data.triggerMode = scope.GetTriggerMode();
    data.triggerThreshold = scope.GetTriggerThreshold();
    data.pretrigger = scope.GetPretrigger();
    const std::string text = data.Format(scope.GetSampleInterval());

    std::string reason;
    if (TzTraceWindow::WriteFile(path, text, reason))
        return true;
    TzMsgBox().Show("The scope data could not be saved to \"" + path + "\": " + reason);
    return false;
}

void TzScopeView::OnOpenData()
{
    if (!m_pScope)
        return;
    GetGraphControl()->GetGraph()->KillData();
    const std::string path = TzFileDialog::Choose(ScopeFileRequest(false), this);
    if (!path.empty())
        OpenData(path);
}

bool TzScopeView::OpenData(const std::string& path)
{
    if (!m_pScope)
        return false;
    TzScope& scope = *m_pScope;
    GetGraphControl()->GetGraph()->KillData();
    TzScopeData data;
    {
        TzWaitCursor wait;
        QFile file(QString::fromStdString(path));
        try {
            // A file that cannot be opened is thrown as the same error type as one that cannot be
            // parsed, so both end in the one handler below, with the scope untouched.
            if (!file.open(QIODevice::ReadOnly))
                throw TzError(0, TzScopeData::kLoadError);
            const QByteArray bytes = file.readAll();
            data = TzScopeData::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        } catch (const TzError& error) {
            TzMsgBox().Show(error.GetMessage());
            return false;
        }
    }
    // A signal or trigger mode code that is no number names no signal: the file is refused
    // as a setting the scope cannot take is.
    if (data.unreadable) {
        TzMsgBox().Show(platform::FillIn(TzViewStrings::Load(TzViewStrings::kScopeFileValue),
                                         {path, data.unreadable->row, data.unreadable->text, "Invalid Entry"}));
        return false;
    }
    // A file longer than the scope keeps would come back cut, or padded with zeros.
    if (const int capacity = scope.GetChannelCapacity(); data.rows.size() > static_cast<std::size_t>(capacity)) {
        // A file with exactly as many rows as the capacity is accepted; with a capacity of 1000,
        // the refusal starts at 1001 rows.
        TzMsgBox().Show(platform::FillIn(TzViewStrings::Load(TzViewStrings::kScopeFileTooLong),
                                         {path, std::to_string(data.rows.size()), std::to_string(capacity)}));
        return false;
    }
    // What the file does not give stays as the scope holds it; what the scope cannot take
    // refuses the file before anything of it goes to the drive.
    scope.UpdateSweepParameters(0);
    // Each setting is optional and passed on only if the file has it. The values are on trial
    // until CheckSweepParameters accepts them; only the later call with 1 applies them.
    if (data.samplePeriod)
        scope.SetSamplePeriod(*data.samplePeriod);
    if (data.samplesPerDivision)
        scope.SetSamplesperdivision(*data.samplesPerDivision);
    if (data.triggerSignalNum)
        scope.SetTriggerSignalNum(*data.triggerSignalNum);
    if (data.triggerModeNum)
        scope.SetTriggerModeNum(*data.triggerModeNum);
    if (data.triggerThreshold)
        scope.SetTriggerThreshold(*data.triggerThreshold);
    if (data.pretrigger)
        scope.SetPretrigger(*data.pretrigger);
    const int channels = std::clamp(scope.GetChannelsNum(), 0, TzScope::kMaxChannels);
    // Stops at the smaller of the two counts: with four scope channels and two in the file,
    // channels 0 and 1 get their signals here and channels 2 and 3 are switched off further down.
    for (int channel = 0; channel < channels && static_cast<std::size_t>(channel) < data.channelNums.size(); ++channel)
        scope.SetChnNameNum(channel, data.channelNums[static_cast<std::size_t>(channel)]);
    if (TzScope::Refusal refusal; !scope.CheckSweepParameters(refusal)) {
        // The trial values are dropped before the message appears, so a refused file does not
        // leave half its settings behind.
        scope.UpdateSweepParameters(0);
        TzMsgBox().Show(platform::FillIn(TzViewStrings::Load(TzViewStrings::kScopeFileValue),
                                         {path, refusal.row, refusal.value, refusal.reason}));
        return false;
    }
    // Channels the file does not name are switched off, or they would be plotted beside the file's
    // curves with samples that do not belong to them.
    for (int channel = static_cast<int>(data.channelNums.size()); channel < channels; ++channel)
        scope.EnableChannel(channel, false);
    scope.UpdateSweepParameters(1);

    // Columns go to channels by position, whatever their titles say.
    const std::size_t rows = data.rows.size();
    m_buffer.assign(rows, 0.0);
    for (int channel = 0; channel < channels; ++channel) {
        // The index runs over all the scope's channels, not just those the file names, so each row
        // needs at least that many values.
        for (std::size_t row = 0; row < rows; ++row)
            m_buffer[row] = data.rows[row][static_cast<std::size_t>(channel)];
        scope.SetChannelData(channel, m_buffer);
    }
    // The row count is passed explicitly, because the short form would reuse the count of the
    // previous plot. It also becomes m_points, which later redraws keep.
    PlotData(false, static_cast<int>(rows));
    // The file's signals are shown by other names: the columns take their new widths.
    GetGrid()->RowsShownChanged();
    // Has to follow RowsShownChanged, as it measures the column widths that call renews.
    FitGridToValues();
    return true;
}

// ---- panes ---------------------------------------------------------------------------

void TzScopeView::FitGridToValues()
{
    TzPropertiesGrid* grid = GetGrid();
    // A hidden grid pane has no meaningful width to measure, and setting sizes would bring it back
    // into the window.
    if (!grid || !m_pProps->isVisible())
        return;
    constexpr int kNameCol = 2;
    const int valueCol = TzAttributeRow::kValueCol;
    // Adds up the visible columns from 0 to `last`, that one included.
    const auto widthTo = [grid](int last) {
        int width = 0;
        for (int col = 0; col <= last; ++col)
            if (!grid->isColumnHidden(col))
                width += grid->GetColWidth(col);
        return width;
    };
    const QList<int> sizes = m_pOuter->sizes();
    if (sizes.size() < 2)
        return;
    const int total = sizes[0] + sizes[1];
    // The part of the pane's width that columns cannot use. A scroll bar not yet visible is
    // counted too, so that its later appearance does not cover the values.
    const int chrome = m_pProps->width() - grid->viewport()->width() +
                       (grid->verticalScrollBar()->isVisible() ? 0 : grid->verticalScrollBar()->sizeHint().width());
    // With a total of 1000 the pane gets 400 to 600. Columns of 700 and a chrome of 30 ask for 730
    // and get 600, which leaves a room of 570 and an excess of 130.
    const int wanted = std::clamp(widthTo(valueCol) + chrome, total * 2 / 5, total * 3 / 5);
    m_pOuter->setSizes({total - wanted, wanted});
    const int room = wanted - chrome;
    const int over = widthTo(valueCol) - room;
    // The names give up the room the values need, wrapping their longer texts.
    if (over > 0)
        grid->CapColumnWidth(kNameCol,
                             std::max(grid->TextWidth("Sample Period") + 8, grid->GetColWidth(kNameCol) - over));
    // Scrolls back to the left edge, since an offset from before would hide the first columns
    // although they now fit.
    grid->horizontalScrollBar()->setValue(0);
}

// The remembered width is separate from the height used by OnShowCommands, so hiding one pane does
// not disturb the size the other returns to.
void TzScopeView::OnShowProperties()
{
    TzTraceWindow::ShowSecond(m_pOuter, m_pShowProperties->isChecked(), m_hiddenWidth, 0.6);
}

void TzScopeView::OnShowCommands()
{
    TzTraceWindow::ShowSecond(m_pInner, m_pShowCommands->isChecked(), m_hiddenHeight, 0.8);
}

void TzScopeView::OnSimpleGrid()
{
    TzPropertiesGrid* grid = GetGrid();
    // A toggle: the first call stores the four widths and sets them to zero, the next puts them
    // back. The widths must be read before they are zeroed, or there would be nothing to restore.
    if (!m_bSimple) {
        for (std::size_t i = 0; i < m_savedWidths.size(); ++i) {
            m_savedWidths[i] = grid->GetColWidth(kSimpleColumns[i]);
            grid->SetColWidth(kSimpleColumns[i], 0);
        }
    } else {
        for (std::size_t i = 0; i < m_savedWidths.size(); ++i)
            grid->SetColWidth(kSimpleColumns[i], m_savedWidths[i]);
    }
    m_bSimple = !m_bSimple;
}

void TzScopeView::OnRevert()
{
    GetGrid()->Revert();
}

void TzScopeView::OnHelp()
{
    TzTraceWindow::ShowHelp(this);
}

void TzScopeView::OnNextPaneCmd()
{
    GetGrid()->setFocus();
}

void TzScopeView::OnPrevPaneCmd()
{
    if (QPushButton* arm = m_pServices->GetArmTriggerCtrl())
        arm->setFocus();
}

void TzScopeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // m_lastClient is replaced only after a successful layout, and Layout still reads the old
    // value. If the window gets too small, the last good size remains the reference for the next
    // attempt.
    if (Layout(event->size().width(), event->size().height()))
        m_lastClient = rect();
}

bool TzScopeView::Layout(int cx, int cy)
{
    // The design's places, grown to what the texts need: buttons 5 pixels apart and off
    // the right and bottom edges, the two boxes stacked at the left, at least 45 pixels of
    // band below the panes.
    const std::vector<TzControlBand::Control> buttons = {{m_pHelp, {60, 30}},   {m_pClose, {60, 30}},
                                                         {m_pRevert, {60, 30}}, {m_pSave, {60, 30}},
                                                         {m_pOpen, {60, 30}},   {m_pSimple, {105, 30}}};
    const std::vector<TzControlBand::Control> boxes = {{m_pShowCommands, {148, 17}}, {m_pShowProperties, {148, 20}}};
    // The buttons start right of the boxes: a stack 148 wide gives left = 155. The value is needed
    // first, because the width left for the buttons decides how many rows they take and so how
    // high the band is.
    const int left = 2 + TzControlBand::StackWidth(boxes) + 5;
    const int band = std::max(
        {45, TzControlBand::RowsHeight(buttons, left, cx - 5, 5) + 13, TzControlBand::StackHeight(boxes, 2) + 4});
    const bool laidOut = TzTraceWindow::LayoutSplitters(m_pOuter, m_pInner, m_lastClient, cx, cy, band,
                                                        m_pShowProperties->isChecked(), m_pShowCommands->isChecked());
    // The band is placed even if the panes found no room, so the buttons follow the window's edges
    // at any size; the result reports on the panes alone.
    TzControlBand::PlaceRows(buttons, left, cx - 5, cy - 5, 5);
    TzControlBand::PlaceStack(boxes, 2, cy - 2, 2);
    return laidOut;
}
