#include "app/shell/CFaultDetailView.h"

#include "app/shell/CFaultDetailServicesView.h"
#include "app/shell/TzAppStrings.h"
#include "drives/service/Faults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropsView.h"
#include "framework/views/TzScopeChartView.h"
#include "framework/views/TzSwatchButton.h"
#include "framework/views/TzTraceWindow.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"

#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A page refuses the copy of a trace shorter than its points at the first missing sample:
// the samples before it stay, the rest keep their zeros.
void CopyTrace(Faults& faults, int channel, std::vector<float>& samples)
{
    try {
        faults.GetTraceData(channel, samples);
    } catch (const std::invalid_argument&) {
    }
}
constexpr int kChannels = 4;
constexpr int kNoDataToSave = 45513;

// The time of sample k: a whole number of milliseconds without decimals, else six
// significant digits.
std::string TimeText(std::size_t k, double period)
{
    const double time = static_cast<double>(k) * period;
    if (std::isfinite(period) && period == std::trunc(period) && std::fabs(time) < 9e15)
        return platform::FormatC("%lld", static_cast<long long>(time));
    return platform::FormatC("%g", time);
}
} // namespace

CFaultDetailView::CFaultDetailView(QWidget* parent)
    : QWidget(parent), m_pOuter(new QSplitter(Qt::Horizontal, this)), m_pSave(new QPushButton(QStringLiteral("Save..."), this)),
      m_pShowProperties(new QCheckBox(QStringLiteral("Show Properties"), this)),
      m_pShowCommands(new QCheckBox(QStringLiteral("Show Commands"), this)),
      m_pHelp(new QPushButton(QStringLiteral("Help"), this)), m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    m_pInner = new QSplitter(Qt::Vertical, m_pOuter);
    m_pInner->setFrameShape(QFrame::Box);
    m_pProps = new TzPropsView(m_pOuter);
    m_pChart = new TzScopeChartView(m_pInner);
    m_pServices = new CFaultDetailServicesView(m_pInner);
    m_pOuter->addWidget(m_pInner);
    m_pOuter->addWidget(m_pProps);
    m_pInner->addWidget(m_pChart);
    m_pInner->addWidget(m_pServices);

    TzTraceWindow::TieShowButtons(m_pOuter, m_pShowProperties, m_pInner, m_pShowCommands);
    GetGrid()->SetTitle("Property");
    m_pServices->SetFaultView(this);
    GetGrid()->SetPanes(m_pServices->GetRefreshButton(), m_pHelp);
    m_pServices->SetFocusTargets(m_pShowProperties, GetGrid());

    const QFont font = TzTraceWindow::ButtonFont();
    for (QWidget* button : std::initializer_list<QWidget*>{m_pSave, m_pShowProperties, m_pShowCommands, m_pHelp, m_pClose})
        button->setFont(font);
    m_pShowProperties->setChecked(true);
    m_pShowCommands->setChecked(true);

    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_pShowProperties, &QCheckBox::clicked, this, [this] { OnShowProperties(); });
    connect(m_pShowCommands, &QCheckBox::clicked, this, [this] { OnShowCommands(); });
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { TzTraceWindow::CloseFrame(this); });
}

CFaultDetailView::~CFaultDetailView()
{
    UpdateAllObservers(TzUpdate::Destroying);
    if (m_pFaults)
        m_pFaults->RemoveObserver(this);
}

void CFaultDetailView::SetObject(Faults* faults)
{
    if (m_pFaults)
        m_pFaults->RemoveObserver(this);
    m_pFaults = faults;
    if (faults)
        faults->AddObserver(this);
}

TzGraphControl* CFaultDetailView::GetGraphControl() const
{
    return m_pChart->GetGraphControl();
}

TzPropertiesGrid* CFaultDetailView::GetGrid() const
{
    return m_pProps->GetGrid();
}

QPushButton* CFaultDetailView::GetButton(unsigned id) const
{
    return id == kSave ? m_pSave : id == kHelp ? m_pHelp : id == kClose ? m_pClose : nullptr;
}

QCheckBox* CFaultDetailView::GetCheckBox(unsigned id) const
{
    return id == kShowProperties ? m_pShowProperties : id == kShowCommands ? m_pShowCommands : nullptr;
}

void CFaultDetailView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_pFaults || subject != m_pFaults)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged) {
        UpdateGraphs();
    } else if (reason == TzUpdate::Destroying) {
        m_pFaults->RemoveObserver(this);
        m_pFaults = nullptr;
    }
}

bool CFaultDetailView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != TzCommandId::kNextPane && commandId != TzCommandId::kPrevPane && commandId != TzCommandId::kHelp)
        return false;
    if (ui)
        ui->Enable(true);
    else if (commandId == TzCommandId::kNextPane)
        OnNextPane();
    else if (commandId == TzCommandId::kPrevPane)
        OnPrevPane();
    else
        OnHelp();
    return true;
}

TzScopeRange CFaultDetailView::AxisOf(int channel, const std::vector<double>& samples) const
{
    const std::string type = m_pFaults->GetTraceScaleTypeText(channel);
    const double scale = m_pFaults->GetTraceScale(channel);
    if (type == "Manual" && scale != 0.0)
        return TzScopeRange::Manual(m_pFaults->GetTraceOffset(channel), scale);
    if (type != "Auto" && type != "Manual") {
        const TzIndexSelection* selection = m_pFaults->GetTraceScaleTypeAttr(channel);
        const int other = selection ? selection->GetValue() - 2 : -1;
        if (other >= 0 && other < channel && m_shown[static_cast<std::size_t>(other)])
            return m_ranges[static_cast<std::size_t>(other)];
        // The borrowed channel is not drawn in this rebuild: the channel ranges itself.
    }
    return TzScopeRange::Automatic(samples, false);
}

void CFaultDetailView::UpdateGraphs()
{
    if (!m_pFaults)
        return;
    Faults& faults = *m_pFaults;
    const double period = faults.GetSamplePeriod();
    TzGraph* graph = GetGraphControl()->GetGraph();
    graph->KillData();
    const std::size_t n = static_cast<std::size_t>(std::max(0, faults.GetNumTracePoints()));
    m_samples.assign(n, 0.0f);
    m_ranges = {};
    m_shown = {};
    int shown = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const TzBoolAttribute* visible = faults.GetTraceVisibleAttr(channel);
        if (!faults.IsTraceChannelValid(channel) || (visible && !visible->GetValue())) {
            m_pServices->SetChannelLabel(channel, {});
            continue;
        }
        TzGraphDisplay* display = graph->GetComponent(shown);
        if (!display) {
            display = new TzGraphDisplay;
            graph->AddComponent(display);
        }
        ++shown;
        TzSwatchButton* swatch = m_pServices->GetSwatch(channel);
        display->SetChannel(channel);
        display->SetYLabels(m_yLabels);
        display->SetLabelColorCtrl(swatch);

        std::fill(m_samples.begin(), m_samples.end(), 0.0f);
        CopyTrace(faults, channel, m_samples);
        std::vector<double> values(m_samples.begin(), m_samples.end());
        QList<QPointF> curve;
        double time = 0.0;
        double lastTime = 0.0;
        for (double value : values) {
            curve.append(QPointF(time, value));
            lastTime = time;
            time += period;
        }
        display->SetData(curve, swatch->GetColor());

        const TzScopeRange axis = AxisOf(channel, values);
        display->SetTimeBetweenDivisions(faults.GetSamplesPerDivision() * period);
        display->SetRangeX(0.0, lastTime + period);
        display->SetRangeY(axis.minimum, axis.maximum);
        m_pServices->SetChannelLabel(channel,
                                     platform::FormatC("%s: %g %s/grid", faults.GetTraceSignalName(channel).c_str(),
                                                       axis.step, faults.GetTraceUnits(channel).c_str()));
        m_ranges[static_cast<std::size_t>(channel)] = axis;
        m_shown[static_cast<std::size_t>(channel)] = true;
    }
    if (shown > 0) {
        for (int index = kChannels - 1; index >= shown; --index)
            graph->RemoveComponent(index);
    }
    GetGraphControl()->viewport()->update();
}

// ---- saving --------------------------------------------------------------------------

void CFaultDetailView::OnSave()
{
    if (!m_pFaults)
        return;
    bool any = false;
    for (int channel = 0; channel < kChannels && !any; ++channel)
        any = m_pFaults->IsTraceChannelValid(channel);
    if (!any) {
        TzMsgBox().Show(TzAppStrings::Load(kNoDataToSave));
        return;
    }
    TzFileDialog::Request request;
    request.save = true;
    request.title = "Save To:";
    request.fileName = "FaultDetails.txt";
    request.extension = "txt";
    request.filter = "Fault details file (*.txt);;All Files (*)";
    const std::string path = TzFileDialog::Choose(request, this);
    if (!path.empty())
        SaveTo(path);
}

bool CFaultDetailView::SaveTo(const std::string& path)
{
    if (!m_pFaults)
        return false;
    Faults& faults = *m_pFaults;
    const std::size_t n = m_samples.size();
    std::vector<std::vector<float>> columns;
    std::string text = "Time (ms)";
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!faults.IsTraceChannelValid(channel))
            continue;
        // The page fills as many samples as it has; the file takes those of the last rebuild.
        std::vector<float> data(std::max(n, static_cast<std::size_t>(std::max(0, faults.GetNumTracePoints()))), 0.0f);
        CopyTrace(faults, channel, data);
        data.resize(n);
        columns.push_back(std::move(data));
        text += "\t" + platform::FormatC("%s (%s)", faults.GetTraceSignalName(channel).c_str(),
                                         faults.GetTraceUnits(channel).c_str());
    }
    if (columns.empty()) {
        TzMsgBox().Show(TzAppStrings::Load(kNoDataToSave));
        return false;
    }
    text += "\r\n";
    const double period = faults.GetSamplePeriod();
    for (std::size_t k = 0; k < n; ++k) {
        text += TimeText(k, period);
        for (const auto& column : columns)
            text += platform::FormatC("\t%.3f", static_cast<double>(column[k]));
        text += "\r\n";
    }

    TzWaitCursor wait;
    std::string reason;
    if (TzTraceWindow::WriteFile(path, text, reason))
        return true;
    TzMsgBox().Show("The fault trace could not be saved to \"" + path + "\": " + reason);
    return false;
}

// ---- panes ---------------------------------------------------------------------------

void CFaultDetailView::OnShowCommands()
{
    TzTraceWindow::ShowSecond(m_pInner, m_pShowCommands->isChecked(), m_servicesHeight, 0.8);
}

void CFaultDetailView::OnShowProperties()
{
    TzTraceWindow::ShowSecond(m_pOuter, m_pShowProperties->isChecked(), m_propertiesWidth, 0.6);
}

void CFaultDetailView::OnHelp()
{
    TzTraceWindow::ShowHelp(this);
}

void CFaultDetailView::OnNextPane()
{
    GetGrid()->setFocus();
}

void CFaultDetailView::OnPrevPane()
{
    m_pServices->GetRefreshButton()->setFocus();
}

void CFaultDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int cx = event->size().width();
    const int cy = event->size().height();
    const bool laidOut = TzTraceWindow::LayoutSplitters(m_pOuter, m_pInner, m_lastClient, cx, cy, 42,
                                                        m_pShowProperties->isChecked(), m_pShowCommands->isChecked());
    m_pHelp->setGeometry(cx - 65, cy - 35, 60, 30);
    m_pClose->setGeometry(cx - 130, cy - 35, 60, 30);
    m_pSave->setGeometry(cx - 195, cy - 35, 60, 30);
    // As wide as their texts need.
    m_pShowProperties->setGeometry(2, cy - 41, std::max(148, m_pShowProperties->sizeHint().width()), 20);
    m_pShowCommands->setGeometry(2, cy - 19, std::max(148, m_pShowCommands->sizeHint().width()), 17);
    if (laidOut)
        m_lastClient = rect();
}
