#include "framework/views/TzScopeServicesView.h"

#include "framework/model/TzScope.h"
#include "framework/views/TzDropComboBox.h"
#include "framework/views/TzFormFont.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzSwatchButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {
struct ButtonDef {
    unsigned id;
    const char* text;
    bool shown;
    int x, y, width;
};
// Measurement buttons on the first row, signal sets on the second, the recorder's
// buttons (hidden until the recorder layout) where the capture buttons were.
constexpr ButtonDef kButtons[] = {
    {TzScopeServicesView::kArm, "Arm Trigger", true, 8, 24, 120},
    {TzScopeServicesView::kRun, "Run Continuous", true, 132, 24, 130},
    {TzScopeServicesView::kStop, "Stop Triggering", true, 266, 24, 130},
    {TzScopeServicesView::kSnapShot, "Snap Shot", true, 400, 24, 100},
    {TzScopeServicesView::kTactTime, "Tact Time", false, 8, 94, 120},
    {TzScopeServicesView::kPositionControl, "Position Cont.", true, 8, 84, 120},
    {TzScopeServicesView::kVelocityControl, "Velocity Cont.", true, 132, 84, 130},
    {TzScopeServicesView::kCurrentControl, "Current Cont.", true, 266, 84, 130},
    {TzScopeServicesView::kReCollection, "Re-Collection", false, 400, 84, 100},
    {TzScopeServicesView::kShortAngle1, "Short Angle 1", true, 8, 144, 120},
    {TzScopeServicesView::kShortAngle2, "Short Angle 2", true, 132, 144, 130},
    {TzScopeServicesView::kRecorderStart, "Start", false, 8, 24, 120},
    {TzScopeServicesView::kRecorderRecall, "Recall", false, 132, 24, 130},
    {TzScopeServicesView::kRecorderSnapShot, "Snap Shot", false, 266, 24, 130},
};

struct LabelDef {
    unsigned id;
    const char* text;
    int x, y;
};
constexpr LabelDef kGroups[] = {
    {TzScopeServicesView::kMeasurement, "  Measurement  ", 8, 2},
    {TzScopeServicesView::kSignalSet, " Signal Set & Tact ", 8, 62},
    {TzScopeServicesView::kOtherSignalSet, "Other Signal Set", 8, 122},
    {TzScopeServicesView::kService, "Service", 266, 122},
    {TzScopeServicesView::kChannelGroup, "  Channel  ", 8, 182},
};

const QColor kChannelColors[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0), QColor(0, 255, 0)};

QFont Tahoma(int cellHeight, QFont::Weight weight)
{
    return TzFormFont::Make(QStringLiteral("Tahoma"), cellHeight, weight);
}
} // namespace

TzScopeServicesView::TzScopeServicesView(QWidget* parent) : QWidget(parent), m_yLabels(new TzDropComboBox(this))
{
    const QFont buttonFont = Tahoma(20, QFont::Normal);
    // The design's places; a button whose text needs more room grows and pushes the
    // buttons to its right on the same row along.
    std::map<int, int> rowEnds;
    for (const ButtonDef& def : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(def.text), this);
        button->setFont(buttonFont);
        const QSize size = QSize(def.width, 30).expandedTo(button->sizeHint());
        int& rowEnd = rowEnds[def.y * 2 + (def.shown ? 1 : 0)];
        const int x = std::max(def.x, rowEnd);
        button->setGeometry(x, def.y, size.width(), size.height());
        rowEnd = x + size.width() + 4;
        button->setVisible(def.shown);
        const unsigned id = def.id;
        connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
        m_controls[def.id] = button;
    }
    const QFont groupFont = Tahoma(20, QFont::ExtraLight);
    for (const LabelDef& def : kGroups) {
        auto* label = new QLabel(QString::fromLatin1(def.text), this);
        label->setFont(groupFont);
        label->move(def.x, def.y);
        label->adjustSize();
        m_controls[def.id] = label;
    }
    const QFont channelFont = Tahoma(19, QFont::Normal);
    for (int channel = 0; channel < 4; ++channel) {
        auto* swatch = new TzSwatchButton(this);
        swatch->SetColor(kChannelColors[channel]);
        swatch->setGeometry(12, 208 + channel * 26, 22, 22);
        swatch->hide();
        auto* label = new QLabel(QStringLiteral("Channel %1").arg(QChar('A' + channel)), this);
        label->setFont(channelFont);
        label->setGeometry(40, 208 + channel * 26, 360, 22);
        label->hide();
        m_swatches[static_cast<std::size_t>(channel)] = swatch;
        m_channelLabels[static_cast<std::size_t>(channel)] = label;
        m_controls[kSwatchA + static_cast<unsigned>(channel)] = swatch;
        m_controls[kChannelLabelA + static_cast<unsigned>(channel)] = label;
    }
    auto* caption = new QLabel(QStringLiteral("y-axis Labels:"), this);
    caption->setFont(buttonFont);
    caption->move(400, 212);
    caption->adjustSize();
    m_controls[kYLabelsCaption] = caption;
    m_yLabels->setFont(buttonFont);
    m_yLabels->addItems({QStringLiteral("Default"), QStringLiteral("Channel A"), QStringLiteral("Channel B"),
                         QStringLiteral("Channel C"), QStringLiteral("Channel D")});
    m_yLabels->setGeometry(QRect(QPoint(400, 240), QSize(140, 30).expandedTo(m_yLabels->sizeHint())));
    m_yLabels->SetBeforePopup([this] { OnCbnDropdownCboYlabel(); });
    connect(m_yLabels, &QComboBox::activated, this, [this](int) { OnSelchangeCboYlabel(); });
    m_controls[kYLabels] = m_yLabels;
}

QPushButton* TzScopeServicesView::Button(unsigned id) const
{
    return qobject_cast<QPushButton*>(GetControl(id));
}

QLabel* TzScopeServicesView::Label(unsigned id) const
{
    return qobject_cast<QLabel*>(GetControl(id));
}

QWidget* TzScopeServicesView::GetControl(unsigned id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

TzSwatchButton* TzScopeServicesView::GetLabelColorCtrl(int channel) const
{
    return channel >= 0 && channel < 4 ? m_swatches[static_cast<std::size_t>(channel)] : nullptr;
}

QLabel* TzScopeServicesView::GetChannelLabel(int channel) const
{
    return channel >= 0 && channel < 4 ? m_channelLabels[static_cast<std::size_t>(channel)] : nullptr;
}

void TzScopeServicesView::SetLabelText(int index, const std::string& text)
{
    static constexpr unsigned kGroupIds[] = {kMeasurement, kSignalSet, kChannelGroup, kOtherSignalSet, kService};
    QLabel* label = nullptr;
    if (index >= 0 && index < 4)
        label = m_channelLabels[static_cast<std::size_t>(index)];
    else if (index >= 4 && index <= 8)
        label = Label(kGroupIds[index - 4]);
    if (!label)
        return;
    const bool shown = !text.empty();
    label->setText(QString::fromStdString(text));
    if (index >= 4)
        label->adjustSize();
    label->setVisible(shown);
    if (index < 4)
        m_swatches[static_cast<std::size_t>(index)]->setVisible(shown);
}

void TzScopeServicesView::ShowSnapShotButton(bool show)
{
    GetControl(kSnapShot)->setVisible(show);
}

void TzScopeServicesView::SetBlackboxPane()
{
    for (unsigned id : {kRecorderStart, kRecorderRecall, kRecorderSnapShot})
        GetControl(id)->show();
    for (unsigned id : {kMeasurement, kSignalSet, kChannelGroup, kYLabelsCaption, kOtherSignalSet, kService, kArm, kRun,
                        kStop, kYLabels, kSnapShot, kTactTime, kPositionControl, kVelocityControl, kCurrentControl,
                        kReCollection, kShortAngle1, kShortAngle2})
        GetControl(id)->hide();
}

void TzScopeServicesView::SetPanes(QWidget* next, QWidget* previous)
{
    m_next = next;
    m_previous = previous;
}

void TzScopeServicesView::OnButton(unsigned id)
{
    if (m_cmdNodeMgr)
        m_cmdNodeMgr->DoCommand(id);
}

void TzScopeServicesView::OnCbnDropdownCboYlabel()
{
    TzScope* scope = m_scopeView ? m_scopeView->GetScope() : nullptr;
    const int channels = scope ? scope->GetChannelsNum() : 4;
    if (channels != 2 && channels != 4)
        return;
    const int selected = m_yLabels->currentIndex();
    m_yLabels->clear();
    m_yLabels->addItem(QStringLiteral("Default"));
    for (int channel = 0; channel < channels; ++channel)
        m_yLabels->addItem(QStringLiteral("Channel %1").arg(QChar('A' + channel)));
    m_yLabels->setCurrentIndex(selected < m_yLabels->count() ? selected : -1);
}

void TzScopeServicesView::OnSelchangeCboYlabel()
{
    m_yLabelIndex = m_yLabels->currentIndex();
    if (!m_scopeView)
        return;
    m_scopeView->SetYLabels(m_yLabelIndex - 1);
    m_scopeView->PlotData(false);
}

void TzScopeServicesView::FocusPane(QWidget* pane)
{
    if (!pane)
        return;
    pane->setFocus();
}

void TzScopeServicesView::OnNextPaneCmd()
{
    FocusPane(m_next);
}

void TzScopeServicesView::OnPrevPaneCmd()
{
    FocusPane(m_previous);
}
