/*
 * Builds a pane of buttons, captions, channel legends and a y-axis label choice, and places them
 * itself without a Qt layout. Plan works out the rectangles and the total height for a width;
 * Arrange applies them and heightForWidth takes just the height, so the two agree. Resizes, layout
 * requests and the showing or hiding of a control lead back to Arrange. Controls are looked up by
 * id in m_controls, and a button's id is also the command sent to the node manager. A y-axis
 * choice goes to the scope view.
 */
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
#include <QResizeEvent>

#include <algorithm>
#include <map>

namespace {
struct ButtonDef {
    unsigned id;
    const char* text;
    bool shown;
    int width; // the narrowest width; a longer text makes it wider
};
// In their groups' order: measurement, signal sets and tact, other signal sets; the
// recorder's buttons (hidden until the recorder layout) take the measurement's place.
constexpr ButtonDef kButtons[] = {
    {TzScopeServicesView::kArm, "Arm Trigger", true, 120},
    {TzScopeServicesView::kRun, "Run Continuous", true, 130},
    {TzScopeServicesView::kStop, "Stop Triggering", true, 130},
    {TzScopeServicesView::kSnapShot, "Snap Shot", true, 100},
    {TzScopeServicesView::kRecorderStart, "Start", false, 120},
    {TzScopeServicesView::kRecorderRecall, "Recall", false, 130},
    {TzScopeServicesView::kRecorderSnapShot, "Snap Shot", false, 130},
    {TzScopeServicesView::kPositionControl, "Position Cont.", true, 120},
    {TzScopeServicesView::kVelocityControl, "Velocity Cont.", true, 130},
    {TzScopeServicesView::kCurrentControl, "Current Cont.", true, 130},
    {TzScopeServicesView::kTactTime, "Tact Time", false, 120},
    {TzScopeServicesView::kReCollection, "Re-Collection", false, 100},
    {TzScopeServicesView::kShortAngle1, "Short Angle 1", true, 120},
    {TzScopeServicesView::kShortAngle2, "Short Angle 2", true, 130},
};

struct LabelDef {
    unsigned id;
    const char* text;
};
constexpr LabelDef kGroups[] = {
    {TzScopeServicesView::kMeasurement, "  Measurement  "},
    {TzScopeServicesView::kSignalSet, " Signal Set & Tact "},
    {TzScopeServicesView::kOtherSignalSet, "Other Signal Set"},
    {TzScopeServicesView::kService, "Service"},
    {TzScopeServicesView::kChannelGroup, "  Channel  "},
};

// The groups from the top: a title and the buttons under it.
struct GroupPlan {
    unsigned title;
    std::vector<unsigned> buttons;
};
// Each button id listed here must also be in kButtons, because Plan reads its width with at(),
// which throws for an unknown id.
const GroupPlan kPlan[] = {
    {TzScopeServicesView::kMeasurement,
     {TzScopeServicesView::kArm, TzScopeServicesView::kRun, TzScopeServicesView::kStop, TzScopeServicesView::kSnapShot,
      TzScopeServicesView::kRecorderStart, TzScopeServicesView::kRecorderRecall, TzScopeServicesView::kRecorderSnapShot}},
    {TzScopeServicesView::kSignalSet,
     {TzScopeServicesView::kPositionControl, TzScopeServicesView::kVelocityControl, TzScopeServicesView::kCurrentControl,
      TzScopeServicesView::kTactTime, TzScopeServicesView::kReCollection}},
    {TzScopeServicesView::kOtherSignalSet, {TzScopeServicesView::kShortAngle1, TzScopeServicesView::kShortAngle2}},
    {TzScopeServicesView::kService, {}},
};
constexpr int kMargin = 8;
constexpr int kGap = 4;
// A channel's legend starts right of its colour button.
constexpr int kLegendLeft = kMargin + 32;

// The width of a legend's longest word, with the label's own margins: the narrowest the
// legend can wrap to.
int LegendWordsWidth(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    int widest = 0;
    // An empty legend has no words, so the result is then the margins and frame plus 2.
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest + 2 * (label.margin() + label.frameWidth()) + 2;
}

// Indexed by channel: A red, B blue, C black, D green.
const QColor kChannelColors[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0), QColor(0, 255, 0)};

QFont Tahoma(int cellHeight, QFont::Weight weight)
{
    return TzFormFont::Make(QStringLiteral("Tahoma"), cellHeight, weight);
}
} // namespace

TzScopeServicesView::TzScopeServicesView(QWidget* parent) : QWidget(parent), m_yLabels(new TzDropComboBox(this))
{
    const QFont buttonFont = Tahoma(20, QFont::Normal);
    for (const ButtonDef& def : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(def.text), this);
        button->setFont(buttonFont);
        m_designWidths[def.id] = def.width;
        // A button that starts hidden still gets its entry in m_controls, so it can be shown later
        // by id.
        button->setVisible(def.shown);
        const unsigned id = def.id;
        connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
        m_controls[def.id] = button;
    }
    const QFont groupFont = Tahoma(20, QFont::ExtraLight);
    for (const LabelDef& def : kGroups) {
        auto* label = new QLabel(QString::fromLatin1(def.text), this);
        label->setFont(groupFont);
        m_controls[def.id] = label;
    }
    const QFont channelFont = Tahoma(19, QFont::Normal);
    for (int channel = 0; channel < 4; ++channel) {
        auto* swatch = new TzSwatchButton(this);
        swatch->SetColor(kChannelColors[channel]);
        // The colour button and its legend stay hidden until SetLabelText gives the channel a
        // text.
        swatch->hide();
        auto* label = new QLabel(QStringLiteral("Channel %1").arg(QChar('A' + channel)), this);
        label->setFont(channelFont);
        // A legend longer than the pane is wide goes on over more lines, never out of sight.
        label->setWordWrap(true);
        label->hide();
        m_swatches[static_cast<std::size_t>(channel)] = swatch;
        m_channelLabels[static_cast<std::size_t>(channel)] = label;
        m_controls[kSwatchA + static_cast<unsigned>(channel)] = swatch;
        m_controls[kChannelLabelA + static_cast<unsigned>(channel)] = label;
    }
    auto* caption = new QLabel(QStringLiteral("y-axis Labels:"), this);
    caption->setFont(buttonFont);
    m_controls[kYLabelsCaption] = caption;
    m_yLabels->setFont(buttonFont);
    m_yLabels->addItems({QStringLiteral("Default"), QStringLiteral("Channel A"), QStringLiteral("Channel B"),
                         QStringLiteral("Channel C"), QStringLiteral("Channel D")});
    m_yLabels->SetBeforePopup([this] { OnCbnDropdownCboYlabel(); });
    // The activated signal follows a user's choice only, so rebuilding the list in code does not
    // replot the chart.
    connect(m_yLabels, &QComboBox::activated, this, [this](int) { OnSelchangeCboYlabel(); });
    m_controls[kYLabels] = m_yLabels;

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Rows wrap, so the height depends on the width; this flag makes a parent layout ask
    // heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A control shown, hidden or given a longer text moves the others.
    for (const auto& [id, control] : m_controls)
        control->installEventFilter(this);
    // The filters went in after the initial shows and hides, so the first placement has to be
    // asked for here.
    Arrange();
}

// Walks down the pane with y as the top of the next row and moves no widget, which lets const
// callers use it as a dry run. Hidden controls take no room, and the total height comes back
// through the reference.
std::vector<TzScopeServicesView::Place> TzScopeServicesView::Plan(int width, int& height) const
{
    std::vector<Place> places;
    const int right = width - kMargin;
    int y = 2;
    const auto shown = [this](unsigned id) {
        QWidget* control = GetControl(id);
        // isHidden tells whether the control itself was hidden; isVisible would also be false for
        // all controls while the pane is not on screen, and the plan would come out empty.
        return control && !control->isHidden();
    };
    const auto title = [&](unsigned id) {
        if (!shown(id))
            return;
        QWidget* label = GetControl(id);
        const QSize size = label->sizeHint();
        places.push_back({label, QRect(QPoint(kMargin, y), size)});
        y += size.height() + 2;
    };
    for (const GroupPlan& group : kPlan) {
        title(group.title);
        int x = kMargin;
        int rowHeight = 0;
        for (unsigned id : group.buttons) {
            if (!shown(id))
                continue;
            QWidget* button = GetControl(id);
            // The design size is a lower limit: a 120 wide button whose text needs 150 gets 150.
            const QSize size = QSize(m_designWidths.at(id), 30).expandedTo(button->sizeHint());
            // Wraps when the button would pass the right margin. At width 300 the limit is 292: at
            // their design widths Arm ends at 128 and Run at 262, while Stop would end at 396 and
            // starts a new row. The first test keeps a button that is too wide by itself in its
            // row instead of wrapping forever onto blank ones.
            if (x > kMargin && x + size.width() > right) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            places.push_back({button, QRect(QPoint(x, y), size)});
            x += size.width() + kGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        // A group without shown buttons adds no row, and the space between groups is added only if
        // its title or a button was placed.
        if (rowHeight > 0)
            y += rowHeight + kGap;
        if (shown(group.title) || rowHeight > 0)
            y += 4;
    }
    // The channels: a colour button and a legend each, then the y-axis label choice.
    title(kChannelGroup);
    for (int channel = 0; channel < 4; ++channel) {
        QLabel* label = m_channelLabels[static_cast<std::size_t>(channel)];
        // The legend decides for its colour button too; SetLabelText shows and hides them
        // together.
        if (label->isHidden())
            continue;
        // In a narrow pane the legend keeps the width of its longest word and may pass the right
        // margin; at width 300 the room is otherwise 292 - 40 = 252.
        const int room = std::max(right - kLegendLeft, LegendWordsWidth(*label));
        // A row is at least as high as the 22 pixel colour button and grows with the wrapped
        // lines.
        const int rowHeight = std::max(22, label->heightForWidth(room));
        places.push_back({m_swatches[static_cast<std::size_t>(channel)], QRect(kMargin + 4, y, 22, 22)});
        places.push_back({label, QRect(kLegendLeft, y, room, rowHeight)});
        y += rowHeight + kGap;
    }
    if (shown(kYLabels)) {
        QWidget* caption = GetControl(kYLabelsCaption);
        const QSize captionSize = caption->isHidden() ? QSize() : caption->sizeHint();
        const QSize comboSize = QSize(140, 30).expandedTo(m_yLabels->sizeHint());
        int x = kMargin;
        if (!caption->isHidden()) {
            // The caption stands beside the combo box if both fit, else above it. With a caption
            // of 90 and a combo box of 140 they need 8 + 90 + 6 + 140 = 244, which fits a pane 300
            // wide (limit 292) but not one 240 wide (limit 232).
            if (kMargin + captionSize.width() + 6 + comboSize.width() <= right) {
                places.push_back({caption, QRect(QPoint(x, y + (comboSize.height() - captionSize.height()) / 2),
                                                 captionSize)});
                x += captionSize.width() + 6;
            } else {
                places.push_back({caption, QRect(QPoint(x, y), captionSize)});
                y += captionSize.height() + 2;
            }
        }
        places.push_back({m_yLabels, QRect(QPoint(x, y), comboSize)});
        y += comboSize.height() + kGap;
    }
    height = y + kMargin;
    return places;
}

void TzScopeServicesView::Arrange()
{
    int height = 0;
    for (const Place& place : Plan(width(), height))
        place.widget->setGeometry(place.rect);
    // Tells the parent layout that the size hints may have changed. The request goes to the parent
    // and not to this pane, so it does not call Arrange again by itself.
    updateGeometry();
}

int TzScopeServicesView::heightForWidth(int width) const
{
    int height = 0;
    Plan(width, height);
    return height;
}

QSize TzScopeServicesView::minimumSizeHint() const
{
    // The widest control and the margins; narrower panes scroll sideways.
    // A legend wraps: its longest word counts, right of its colour button.
    int widest = 0;
    // The legends are left out by id, which relies on the four ids from kChannelLabelA being
    // consecutive; they are measured by their longest word below.
    for (const auto& [id, control] : m_controls)
        if (!control->isHidden() && (id < kChannelLabelA || id > kChannelLabelA + 3))
            widest = std::max(widest, control->sizeHint().width());
    // Plan never makes a button narrower than its design width, so that width counts even where
    // the size hint is smaller.
    for (const auto& [id, width] : m_designWidths)
        if (!GetControl(id)->isHidden())
            widest = std::max(widest, width);
    for (QLabel* label : m_channelLabels)
        if (!label->isHidden())
            widest = std::max(widest, kLegendLeft - kMargin + LegendWordsWidth(*label));
    // The height is left at 0 because it depends on the width and comes from heightForWidth.
    return {widest + 2 * kMargin, 0};
}

QSize TzScopeServicesView::sizeHint() const
{
    // Prefers 420, or more if the widest control needs it: a minimum of 500 gives 500.
    const int width = std::max(minimumSizeHint().width(), 420);
    return {width, heightForWidth(width)};
}

bool TzScopeServicesView::event(QEvent* event)
{
    // With no layout installed, a child whose size hint changes, for example through a longer
    // text, posts this event to the visible pane.
    if (event->type() == QEvent::LayoutRequest)
        Arrange();
    return QWidget::event(event);
}

bool TzScopeServicesView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // These events report a control's own show or hide even while the pane is off screen, when
    // plain Show and Hide events would not come.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        Arrange();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TzScopeServicesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

QPushButton* TzScopeServicesView::Button(unsigned id) const
{
    // Gives null both for an unknown id and for a control that is not a push button; Label works
    // the same way for labels.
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

// Indexes 0 to 3 are the channel legends and 4 to 8 the group titles in the order of kGroupIds,
// which differs from the order on screen: 6 is the channel title. Other indexes are ignored, and
// an empty text hides the label.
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
    label->setVisible(shown);
    // Negative indexes have already returned, so this test leaves just the four channels, whose
    // colour button follows the legend.
    if (index < 4)
        m_swatches[static_cast<std::size_t>(index)]->setVisible(shown);
    // A new text on a label that is already shown causes no show event for the filter, so the
    // placement is redone here.
    Arrange();
}

void TzScopeServicesView::ShowSnapShotButton(bool show)
{
    // The event filter sees the change and closes or opens the gap in the row.
    GetControl(kSnapShot)->setVisible(show);
}

// Swaps the scope buttons for the recorder's. Channel legends and colour buttons are not in the
// list, so they keep the state SetLabelText gave them.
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
    // Without a node manager a click does nothing.
    if (m_cmdNodeMgr)
        m_cmdNodeMgr->DoCommand(id);
}

void TzScopeServicesView::OnCbnDropdownCboYlabel()
{
    TzScope* scope = m_scopeView ? m_scopeView->GetScope() : nullptr;
    // Four channels are assumed while there is no scope; a count other than 2 or 4 leaves the list
    // as it is.
    const int channels = scope ? scope->GetChannelsNum() : 4;
    if (channels != 2 && channels != 4)
        return;
    // Read before clear(), which resets the current index.
    const int selected = m_yLabels->currentIndex();
    m_yLabels->clear();
    m_yLabels->addItem(QStringLiteral("Default"));
    for (int channel = 0; channel < channels; ++channel)
        m_yLabels->addItem(QStringLiteral("Channel %1").arg(QChar('A' + channel)));
    // Keeps the choice if the new list still has it. With 2 channels the list has 3 entries: index
    // 2 (Channel B) stays, while index 4 (Channel D) becomes -1, no selection.
    m_yLabels->setCurrentIndex(selected < m_yLabels->count() ? selected : -1);
}

void TzScopeServicesView::OnSelchangeCboYlabel()
{
    // The index is stored even when there is no scope view to tell.
    m_yLabelIndex = m_yLabels->currentIndex();
    if (!m_scopeView)
        return;
    // Entry 0 is Default, so the view gets -1 for it and 0 to 3 for channels A to D; the labels
    // are set before the plot that uses them.
    m_scopeView->SetYLabels(m_yLabelIndex - 1);
    m_scopeView->PlotData(false);
}

void TzScopeServicesView::FocusPane(QWidget* pane)
{
    // A neighbour that was not set is null, and the pane command then leaves the focus where it
    // is.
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
