#include "app/shell/CFaultDetailServicesView.h"

#include "app/shell/CFaultDetailView.h"
#include "drives/service/Faults.h"
#include "framework/views/TzDropComboBox.h"
#include "framework/views/TzSwatchButton.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {
const QColor kChannelColors[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0), QColor(0, 255, 0)};
} // namespace

CFaultDetailServicesView::CFaultDetailServicesView(QWidget* parent)
    : QWidget(parent), m_yLabels(new TzDropComboBox(this)), m_refresh(new QPushButton(QStringLiteral("Refresh Data"), this))
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    font.setStyleHint(QFont::SansSerif);
    m_refresh->setFont(font);
    m_refresh->setGeometry(8, 8, 140, 30);
    auto* caption = new QLabel(QStringLiteral("y-axis Labels:"), this);
    caption->setFont(font);
    caption->move(8, 50);
    caption->adjustSize();
    m_yLabels->setFont(font);
    m_yLabels->setGeometry(8, 78, 140, 30);
    for (int channel = 0; channel < 4; ++channel) {
        auto* swatch = new TzSwatchButton(this);
        swatch->SetColor(kChannelColors[channel]);
        swatch->setGeometry(170, 10 + channel * 28, 22, 22);
        swatch->hide();
        auto* label = new QLabel(QStringLiteral("Channel %1").arg(QChar('A' + channel)), this);
        label->setFont(font);
        label->setGeometry(198, 10 + channel * 28, 420, 24);
        label->hide();
        m_swatches[static_cast<std::size_t>(channel)] = swatch;
        m_labels[static_cast<std::size_t>(channel)] = label;
    }
    m_yLabels->SetBeforePopup([this] { OnDropDownYLabels(); });
    connect(m_yLabels, &QComboBox::activated, this, [this](int) { OnSelChangeYLabels(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { OnRefreshData(); });
}

void CFaultDetailServicesView::SetFocusTargets(QWidget* first, QWidget* second)
{
    m_first = first;
    m_second = second;
}

TzSwatchButton* CFaultDetailServicesView::GetSwatch(int channel) const
{
    return channel >= 0 && channel < 4 ? m_swatches[static_cast<std::size_t>(channel)] : nullptr;
}

QLabel* CFaultDetailServicesView::GetChannelLabel(int channel) const
{
    return channel >= 0 && channel < 4 ? m_labels[static_cast<std::size_t>(channel)] : nullptr;
}

void CFaultDetailServicesView::SetChannelLabel(int channel, const std::string& text)
{
    QLabel* label = GetChannelLabel(channel);
    if (!label)
        return;
    label->setText(QString::fromStdString(text));
    label->setVisible(!text.empty());
    m_swatches[static_cast<std::size_t>(channel)]->setVisible(!text.empty());
    PlaceLegend();
}

void CFaultDetailServicesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLegend();
}

void CFaultDetailServicesView::PlaceLegend()
{
    constexpr int kBeside = 198;
    constexpr int kBelow = 118;
    int widest = 0;
    for (QLabel* label : m_labels)
        if (!label->text().isEmpty())
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    const bool beside = kBeside + widest + 8 <= width();
    for (int channel = 0; channel < 4; ++channel) {
        const int x = beside ? kBeside - 28 : 8;
        const int y = (beside ? 10 : kBelow) + channel * 28;
        m_swatches[static_cast<std::size_t>(channel)]->setGeometry(x, y, 22, 22);
        m_labels[static_cast<std::size_t>(channel)]->setGeometry(x + 28, y, std::max(420, widest + 8), 24);
    }
}

void CFaultDetailServicesView::OnDropDownYLabels()
{
    m_yLabels->clear();
    m_yLabels->addItems({QStringLiteral("Default"), QStringLiteral("Channel A"), QStringLiteral("Channel B"),
                         QStringLiteral("Channel C"), QStringLiteral("Channel D")});
}

void CFaultDetailServicesView::OnSelChangeYLabels()
{
    if (!m_view)
        return;
    m_view->SetYLabelChannel(m_yLabels->currentIndex() - 1);
    m_view->UpdateGraphs();
}

void CFaultDetailServicesView::OnRefreshData()
{
    Faults* faults = m_view ? m_view->GetObject() : nullptr;
    if (!faults)
        return;
    for (int channel = 0; channel < 4; ++channel)
        faults->ReadTraceChannel(channel);
    m_view->UpdateGraphs();
}

void CFaultDetailServicesView::OnNextPane()
{
    if (m_first)
        m_first->setFocus();
}

void CFaultDetailServicesView::OnPrevPane()
{
    if (m_second)
        m_second->setFocus();
}
