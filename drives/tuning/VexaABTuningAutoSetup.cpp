/*
 * Runs a drive's autosetup from a dialog: the operator edits the conditions and starts the motion,
 * and a timer then refreshes the values and turns the drive's state code into three labels and a
 * message. The values live in attributes of the drive and its pages; the widgets only mirror them.
 * One m_refresh flag per condition settles who owns a field: focus clears it, so the timer leaves
 * the typing alone, and Commit sets it again. RunningMotions is told of the start and the end, and
 * closing the dialog stops the motion.
 */
#include "drives/tuning/VexaABTuningAutoSetup.h"

#include "app/factory/DriveCommand.h"
#include "drives/motion/RunningMotions.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/Resonant.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningWindowParts.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/views/TzLiveWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace tuning;

namespace {

// Disabled, so a result never takes the focus and cannot be typed into. The parent widget owns it.
QLineEdit* ResultDisplay(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setEnabled(false);
    edit->setMinimumWidth(70);
    return edit;
}

} // namespace

// Delegates to the OwnLayout constructor, which creates no widgets, and then builds them. Build
// has to come before ShowValues, which writes to the combo boxes and edits without testing for
// null.
VexaABTuningAutoSetup::VexaABTuningAutoSetup(TzObject* drive, const AutoSetupRecord& record)
    : VexaABTuningAutoSetup(drive, record, OwnLayout{})
{
    Build();
    ShowValues();
    CentreOnMainWindow(*this);
}

VexaABTuningAutoSetup::VexaABTuningAutoSetup(TzObject* drive, const AutoSetupRecord& record, OwnLayout)
    : QDialog(nullptr), m_record(record), m_drive(drive),
      m_timer(std::make_unique<QTimer>())
{
    // Nobody is editing yet, so every condition may be refreshed.
    m_refresh.fill(true);
    // A single-shot timer is started again only at the end of OnTimer, so a slow read from the
    // drive cannot make ticks pile up.
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, this, [this] { OnTimer(); });
    setWindowTitle(QStringLiteral("Smart Tuning Autosetup"));
    // The drive's pages of either Vexa line.
    m_tuningless = ChildOf<TzTuningless>(m_drive);
    // A drive may lack any of these pages. The pointers can stay null, and the methods below test
    // them before use.
    m_resonant = ChildOf<Resonant>(m_drive);
    m_scope = ChildOf<VexaAScope>(m_drive);
}

VexaABTuningAutoSetup::~VexaABTuningAutoSetup()
{
    m_timer->stop();
}

TzAttribute* VexaABTuningAutoSetup::Own(const char* name) const
{
    // A record may leave a name null, which gives no attribute.
    return m_tuningless && name ? m_tuningless->Find(name) : nullptr;
}

// The one place that ties a condition to its attribute; showing, refreshing and committing all go
// through it. Sources differ: some conditions have a getter on the page, others are found by a
// name from the record.
TzAttribute* VexaABTuningAutoSetup::ConditionAttribute(Condition condition) const
{
    if (!m_tuningless)
        return nullptr;
    switch (condition) {
    case kTargetPosition: return m_tuningless->GetTargetPositionAttribute();
    case kTargetVelocity: return m_tuningless->GetTargetVelocityAttribute();
    case kAccDecTime: return m_tuningless->GetAccDecTimeAttribute();
    case kLoadType: return Own(m_record.loadType);
    // The in-position size is looked up on the drive rather than among the page's own attributes.
    case kInPosition: return DriveAttribute(m_tuningless, m_record.inPositionSize);
    case kTactTime: return Own(m_record.targetTactTime);
    case kDirection: return m_tuningless->GetDirectionAttribute();
    // kConditions is the number of conditions, used as the loop limit elsewhere, and not a
    // condition itself.
    case kConditions: break;
    }
    return nullptr;
}

// Null for the load type and the direction, which are combo boxes; RefreshValues relies on that to
// tell the two kinds of control apart.
QLineEdit* VexaABTuningAutoSetup::ConditionEdit(Condition condition) const
{
    switch (condition) {
    case kTargetPosition: return m_targetPosition;
    case kTargetVelocity: return m_targetVelocity;
    case kAccDecTime: return m_accDecTime;
    case kInPosition: return m_inPosition;
    case kTactTime: return m_tactTime;
    default: return nullptr;
    }
}

QHBoxLayout* VexaABTuningAutoSetup::BuildButtons()
{
    auto* buttons = new QHBoxLayout;
    auto* start = new QPushButton(QStringLiteral("Start Autosetup"), this);
    start->setObjectName(QStringLiteral("1254"));
    // In a QDialog, push buttons are auto-default unless told otherwise. Enter here commits the
    // edits, so it must not start the motion.
    start->setAutoDefault(false);
    auto* stop = new QPushButton(QStringLiteral("Emergency Stop"), this);
    stop->setObjectName(QStringLiteral("1255"));
    stop->setAutoDefault(false);
    QObject::connect(start, &QPushButton::clicked, this, [this] { OnStartAutosetup(); });
    QObject::connect(stop, &QPushButton::clicked, this, [this] { OnEmergencyStop(); });
    // The stop and the close box act while the window's own refresh waits on the line.
    TzLiveWindow::MarkStop(stop);
    TzLiveWindow::MarkClosesAtOnce(this);
    buttons->addWidget(start);
    buttons->addWidget(stop);
    buttons->addStretch();
    return buttons;
}

QGroupBox* VexaABTuningAutoSetup::BuildStateBox()
{
    auto* state = new QGroupBox(QStringLiteral("Setup State"), this);
    auto* stateLayout = new QVBoxLayout(state);
    const char* names[] = {"Inetia Estimation", "Gain Search", "Finalize"};
    const char* ids[] = {"1250", "1251", "1252"};
    // The index becomes the label's number for SetLook and Toggle: 0 is the inertia estimation, 1
    // the gain search and 2 the final result.
    for (int i = 0; i < 3; ++i) {
        m_states[static_cast<std::size_t>(i)] = new QLabel(QString::fromLatin1(names[i]), state);
        QLabel* label = m_states[static_cast<std::size_t>(i)];
        label->setObjectName(QString::fromLatin1(ids[i]));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // SetLook colours the label through its palette's Window role, which a plain label paints
        // only with this switched on.
        label->setAutoFillBackground(true);
        label->setMinimumHeight(label->fontMetrics().height() * 2);
        stateLayout->addWidget(label);
        SetLook(i, Look::Initial);
    }
    m_message = new QLabel(state);
    m_message->setObjectName(QStringLiteral("1271"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    stateLayout->addWidget(m_message, 1);
    return state;
}

void VexaABTuningAutoSetup::Build()
{
    auto* top = new QVBoxLayout(this);
    top->addLayout(BuildButtons());

    auto* middle = new QHBoxLayout;
    auto* condition = new QGroupBox(QStringLiteral("Condition"), this);
    auto* grid = new QGridLayout(condition);
    grid->setVerticalSpacing(2);
    // Makes an edit for a condition. The event filter is what brings its focus changes to
    // eventFilter, and with them the commit on leaving; an edit made without it would never be
    // committed.
    const auto edit = [&](const char* id) {
        auto* line = new QLineEdit(condition);
        line->setObjectName(QString::fromLatin1(id));
        line->setMinimumWidth(80);
        line->installEventFilter(this);
        return line;
    };
    const auto range = [](TzAttribute* attribute) { return RangeText(attribute); };
    TzAttribute* position = ConditionAttribute(kTargetPosition);
    TzAttribute* velocity = ConditionAttribute(kTargetVelocity);
    m_targetPosition = edit("1244");
    m_targetVelocity = edit("1245");
    m_accDecTime = edit("1246");
    m_inPosition = edit("1248");
    m_tactTime = edit("1249");
    m_direction = new QComboBox(condition);
    m_direction->setObjectName(QStringLiteral("1253"));
    // The position in the list is the value: Commit writes the combo's index to the attribute and
    // the refresh reads it back as an index. The same holds for the load types below, so neither
    // list may be reordered alone.
    m_direction->addItems({QStringLiteral("Forward +"), QStringLiteral("Reverse -")});
    m_loadType = new QComboBox(condition);
    m_loadType->setObjectName(QStringLiteral("1247"));
    m_loadType->addItems({QStringLiteral("Ball screw"), QStringLiteral("Belt"), QStringLiteral("Linear")});
    // `activated` fires when the user chooses, not when setCurrentIndex is called, so a refresh
    // from the drive is not written back to it.
    QObject::connect(m_direction, &QComboBox::activated, this, [this](int) { Commit(kDirection); });
    QObject::connect(m_loadType, &QComboBox::activated, this, [this](int) { Commit(kLoadType); });
    // Without an attribute to ask, the labels fall back to fixed units: "Turn" here and "RPM" for
    // the velocity.
    const QString units = position ? QString::fromStdString(position->GetUnits()) : QStringLiteral("Turn");
    m_positionUnits = new QLabel(units, condition);
    m_positionUnits->setObjectName(QStringLiteral("1363"));
    m_distance = new QLabel(QStringLiteral("(Actual distance(mm) = Motor per revolution(mm) x %1)").arg(units), condition);
    m_distance->setObjectName(QStringLiteral("1362"));
    auto* positionRange = new QLabel(range(position), condition);
    positionRange->setObjectName(QStringLiteral("1276"));
    auto* velocityUnits =
        new QLabel(velocity ? QString::fromStdString(velocity->GetUnits()) : QStringLiteral("RPM"), condition);
    velocityUnits->setObjectName(QStringLiteral("1265"));
    auto* velocityRange = new QLabel(range(velocity), condition);
    velocityRange->setObjectName(QStringLiteral("1275"));
    // `add` advances this counter itself, so rows can be inserted without renumbering. The
    // distance text takes a row of its own across columns 1 to 3 and advances the counter in its
    // call.
    int row = 0;
    const auto add = [&](const char* label, QWidget* control, QWidget* unitsLabel, QWidget* rangeLabel) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), condition), row, 0);
        grid->addWidget(control, row, 1);
        if (unitsLabel)
            grid->addWidget(unitsLabel, row, 2);
        if (rangeLabel)
            grid->addWidget(rangeLabel, row, 3);
        ++row;
    };
    add("Target Position : ", m_targetPosition, m_positionUnits, positionRange);
    grid->addWidget(m_distance, row++, 1, 1, 3);
    add("Target Velocity : ", m_targetVelocity, velocityUnits, velocityRange);
    add("Acc/Dec Time : ", m_accDecTime, new QLabel(QStringLiteral("ms"), condition),
        new QLabel(range(ConditionAttribute(kAccDecTime)), condition));
    add("Direction : ", m_direction, nullptr, nullptr);
    add("Load Type : ", m_loadType, nullptr, nullptr);
    add("Inposition Size : ", m_inPosition, new QLabel(QStringLiteral("pulse"), condition), nullptr);
    add("Target Tact Time : ", m_tactTime, new QLabel(QStringLiteral("ms"), condition),
        new QLabel(range(ConditionAttribute(kTactTime)), condition));
    middle->addWidget(condition, 3);

    middle->addWidget(BuildStateBox(), 2);
    top->addLayout(middle);

    auto* results = new QGroupBox(QStringLiteral("Results"), this);
    auto* resultGrid = new QGridLayout(results);
    // Rows close together: the window fits a 1280 by 800 screen at 150 %.
    resultGrid->setVerticalSpacing(2);
    m_inertia = ResultDisplay(results);
    m_gain = ResultDisplay(results);
    m_tactTarget = ResultDisplay(results);
    m_tactResult = ResultDisplay(results);
    m_overshootTarget = ResultDisplay(results);
    m_overshootResult = ResultDisplay(results);
    m_velocityPeak = ResultDisplay(results);
    m_loadRms = ResultDisplay(results);
    m_loadPeak = ResultDisplay(results);
    const std::pair<QLineEdit*, const char*> named[] = {
        {m_inertia, "1240"},        {m_gain, "1241"},       {m_tactResult, "1242"},
        {m_overshootResult, "1243"}, {m_overshootTarget, "1266"}, {m_tactTarget, "1267"},
        {m_velocityPeak, "1268"},   {m_loadRms, "1269"},    {m_loadPeak, "1270"}};
    for (const auto& [edit, id] : named)
        edit->setObjectName(QString::fromLatin1(id));
    const auto label = [results](const char* text) { return new QLabel(QString::fromLatin1(text), results); };
    resultGrid->addWidget(label("Inetia Ratio of Load : "), 0, 0);
    resultGrid->addWidget(m_inertia, 0, 1);
    resultGrid->addWidget(label("Tuningless Gain : "), 0, 2);
    resultGrid->addWidget(m_gain, 0, 3);
    resultGrid->addWidget(label("Target"), 1, 1);
    resultGrid->addWidget(label("Result"), 1, 2);
    resultGrid->addWidget(label("Tact Time : "), 2, 0);
    resultGrid->addWidget(m_tactTarget, 2, 1);
    resultGrid->addWidget(m_tactResult, 2, 2);
    resultGrid->addWidget(label("ms"), 2, 3);
    resultGrid->addWidget(label("Overshoot : "), 3, 0);
    resultGrid->addWidget(m_overshootTarget, 3, 1);
    resultGrid->addWidget(m_overshootResult, 3, 2);
    resultGrid->addWidget(label("pulse"), 3, 3);
    resultGrid->addWidget(label("Velocity (Peak) : "), 4, 0);
    resultGrid->addWidget(m_velocityPeak, 4, 1);
    resultGrid->addWidget(label("RPM"), 4, 2);
    resultGrid->addWidget(label("Load Factor (RMS) : "), 5, 0);
    resultGrid->addWidget(m_loadRms, 5, 1);
    resultGrid->addWidget(label("%"), 5, 2);
    resultGrid->addWidget(label("Load Factor (Peak) : "), 6, 0);
    resultGrid->addWidget(m_loadPeak, 6, 1);
    resultGrid->addWidget(label("%"), 6, 2);
    resultGrid->addWidget(label("Frequency"), 0, 5);
    resultGrid->addWidget(label("Width"), 0, 6);
    resultGrid->addWidget(label("Depth"), 0, 7);
    for (int filter = 0; filter < 3; ++filter) {
        resultGrid->addWidget(label(filter == 0 ? "Notch Filter 1 : " : filter == 1 ? "Notch Filter 2 : "
                                                                                    : "Notch Filter 3 : "),
                              filter + 1, 4);
        for (int column = 0; column < 3; ++column) {
            QLineEdit* notch = ResultDisplay(results);
            // Names run filter by filter: the second filter (1) with its depth (2) gives 1256 + 3
            // + 2 = 1261, slot 5 of m_notches and grid cell row 2, column 7. The slot is also the
            // index into the record's notches, so both need the same order.
            notch->setObjectName(QString::number(1256 + filter * 3 + column));
            m_notches[static_cast<std::size_t>(filter * 3 + column)] = notch;
            resultGrid->addWidget(notch, filter + 1, 5 + column);
        }
    }
    top->addWidget(results);
}

// Shows what the attributes hold now, without calling Refresh on them; RefreshValues is the
// counterpart that does.
void VexaABTuningAutoSetup::ShowValues()
{
    for (int c = 0; c < kConditions; ++c) {
        const auto condition = static_cast<Condition>(c);
        // The combo boxes have no edit and are set after the loop.
        if (QLineEdit* line = ConditionEdit(condition))
            ShowIn(line, ConditionAttribute(condition));
    }
    m_loadType->setCurrentIndex(static_cast<int>(Shown(ConditionAttribute(kLoadType))));
    m_direction->setCurrentIndex(static_cast<int>(Shown(ConditionAttribute(kDirection))));
    ShowIn(m_inertia, Own(m_record.estimatedInertia));
    ShowIn(m_gain, m_tuningless ? m_tuningless->GetTuninglessGainAttribute() : nullptr);
    ShowIn(m_tactResult, m_tuningless ? m_tuningless->GetTactTimeAttribute() : nullptr);
    ShowIn(m_overshootResult, m_tuningless ? m_tuningless->GetOvershootAttribute() : nullptr);
    // The overshoot target is the in-position size and the tact target the tact time. Both are
    // copied from the edits, so this has to follow the loop that fills them.
    m_overshootTarget->setText(m_inPosition->text());
    m_tactTarget->setText(m_tactTime->text());
    ShowIn(m_velocityPeak, m_tuningless ? m_tuningless->GetVelocityFeedbackPeakAttribute() : nullptr);
    ShowIn(m_loadRms, DriveAttribute(m_tuningless, m_record.currentFeedback));
    ShowIn(m_loadPeak, m_tuningless ? m_tuningless->GetLoadFactorPeakAttribute() : nullptr);
    for (std::size_t i = 0; i < m_notches.size(); ++i) {
        TzAttribute* notch = nullptr;
        // Looked up by name among the resonance page's properties; with no page or no match,
        // ShowIn is given null.
        if (m_resonant)
            for (TzAttribute* attribute : m_resonant->GetProperties())
                if (attribute->GetName() == m_record.notches[i])
                    notch = attribute;
        ShowIn(m_notches[i], notch);
    }
}

int VexaABTuningAutoSetup::StartRefresh()
{
    // Held values appear at once, while the first refresh from the drive comes one timer interval
    // later.
    ShowValues();
    m_timer->start(kTimerMs);
    return kTimerId;
}

void VexaABTuningAutoSetup::StopTimer()
{
    StopAndWait(*m_timer);
}

bool VexaABTuningAutoSetup::IsTimerRunning() const
{
    return m_timer->isActive();
}

void VexaABTuningAutoSetup::OnTimer()
{
    m_timer->stop();
    // While the scope is reading, the tick leaves the drive alone, but the timer is still started
    // again below, so refreshing resumes by itself afterwards.
    if (!m_scope || !m_scope->IsReading()) {
        RefreshValues();
        UpdateStateDisplay();
    }
    // A window closed while a tick waited on the line stays closed.
    if (isVisible())
        m_timer->start(kTimerMs);
}

void VexaABTuningAutoSetup::RefreshValues()
{
    {
        // Refreshes the attribute first and then shows it. A missing attribute leaves the old text
        // standing instead of clearing it.
        const auto fresh = [](QLineEdit* line, TzAttribute* attribute) {
            if (!attribute)
                return;
            attribute->Refresh(true);
            ShowIn(line, attribute);
        };
        fresh(m_inertia, Own(m_record.estimatedInertia));
        if (m_tuningless) {
            fresh(m_gain, m_tuningless->GetTuninglessGainAttribute());
            fresh(m_tactResult, m_tuningless->GetTactTimeAttribute());
            fresh(m_overshootResult, m_tuningless->GetOvershootAttribute());
            fresh(m_velocityPeak, m_tuningless->GetVelocityFeedbackPeakAttribute());
        }
        fresh(m_loadRms, DriveAttribute(m_tuningless, m_record.currentFeedback));
        if (m_tuningless)
            fresh(m_loadPeak, m_tuningless->GetLoadFactorPeakAttribute());
        // The conditions only while nobody edits them.
        for (int c = 0; c < kConditions; ++c) {
            const auto condition = static_cast<Condition>(c);
            // The flag is false from the moment an edit gets the focus until it is committed;
            // refreshing in between would replace the half-typed text.
            if (!m_refresh[condition])
                continue;
            TzAttribute* attribute = ConditionAttribute(condition);
            if (!attribute)
                continue;
            attribute->Refresh(true);
            if (QLineEdit* line = ConditionEdit(condition)) {
                ShowIn(line, attribute);
                // The two target displays have no attribute of their own and follow their edits,
                // here and in Commit.
                if (condition == kInPosition)
                    m_overshootTarget->setText(line->text());
                if (condition == kTactTime)
                    m_tactTarget->setText(line->text());
            } else {
                QComboBox* combo = condition == kLoadType ? m_loadType : m_direction;
                const int index = static_cast<int>(Shown(attribute));
                // Sets the index only when it differs, so an unchanged choice is left untouched on
                // every tick.
                if (combo->currentIndex() != index)
                    combo->setCurrentIndex(index);
            }
        }
        for (std::size_t i = 0; i < m_notches.size(); ++i)
            if (m_resonant)
                for (TzAttribute* attribute : m_resonant->GetProperties())
                    if (attribute->GetName() == m_record.notches[i]) {
                        // The attribute is refreshed only on a name match, so the resonance page's
                        // other properties cost no read.
                        attribute->Refresh(true);
                        ShowIn(m_notches[i], attribute);
                    }
    }
}

void VexaABTuningAutoSetup::SetLook(int label, Look look)
{
    // The look is stored beside the palette because Toggle decides by it. A colour set on the
    // widget directly would leave the two out of step.
    m_looks.at(static_cast<std::size_t>(label)) = look;
    QLabel* widget = m_states.at(static_cast<std::size_t>(label));
    QPalette palette = widget->palette();
    // A default-constructed palette holds the application's colours. Starting from these, not from
    // the label's current ones, keeps red or yellow from an earlier look out of the next.
    const QPalette system;
    QColor background = system.color(QPalette::Button);
    QColor text = system.color(QPalette::WindowText);
    switch (look) {
    case Look::Initial: break;
    case Look::Normal: text = system.color(QPalette::Disabled, QPalette::WindowText); break;
    case Look::Highlighted:
        background = QColor(255, 255, 128);
        text = QColor(255, 0, 0);
        break;
    case Look::Failed:
        background = QColor(255, 0, 0);
        text = QColor(255, 255, 255);
        break;
    }
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->update();
}

void VexaABTuningAutoSetup::Toggle(int label)
{
    const Look look = LabelLook(label);
    // Initial and Normal become Highlighted; Highlighted and Failed become Normal.
    SetLook(label, look == Look::Initial || look == Look::Normal ? Look::Highlighted : Look::Normal);
}

QString VexaABTuningAutoSetup::FinalText() const
{
    return m_states[2]->text();
}

QString VexaABTuningAutoSetup::MessageText() const
{
    return m_message->text();
}

void VexaABTuningAutoSetup::UpdateStateDisplay()
{
    // A hidden window reads no state, so the last state stays as it was.
    if (!isVisible())
        return;
    TzAttribute* attribute = Own(m_record.state);
    if (!attribute)
        return;
    attribute->Refresh(true);
    const int state = static_cast<int>(Shown(attribute));
    // Only a change of code is acted on. Otherwise each tick would toggle the labels again and
    // report the end of the motion repeatedly.
    if (state == m_lastState)
        return;
    // Shared by the codes that end the procedure. It marks the first two steps as passed whatever
    // the result, puts the outcome on the third label, and unlocks the conditions that the start
    // had locked.
    const auto finish = [this](const char* text, Look look, const char* message) {
        SetLook(0, Look::Highlighted);
        SetLook(1, Look::Highlighted);
        m_states[2]->setText(QString::fromLatin1(text));
        SetLook(2, look);
        m_message->setText(QString::fromLatin1(message));
        EnableConditions(true);
        // The drive ended the procedure itself.
        motion::RunningMotions::Stopped(m_drive, kMotion);
    };
    switch (state) {
    // Nothing is running: all three labels go grey and the texts of an earlier run are removed.
    case -1:
    case 0:
        SetLook(0, Look::Normal);
        SetLook(1, Look::Normal);
        m_states[2]->setText(QStringLiteral("Finalize"));
        SetLook(2, Look::Normal);
        m_message->clear();
        break;
    case 1:
        // Inertia estimation in progress: coming from code 0, label 0 is Normal and turns
        // Highlighted, while the two later steps stay grey.
        Toggle(0);
        SetLook(1, Look::Normal);
        m_states[2]->setText(QStringLiteral("Finalize"));
        SetLook(2, Look::Normal);
        m_message->clear();
        break;
    case 2: finish("Fail", Look::Failed, "\n\nFail to estimate the inertia of the load"); break;
    case 3:
        // The gain search follows the estimation, so the first label is set to Highlighted
        // outright and only the second is toggled.
        SetLook(0, Look::Highlighted);
        Toggle(1);
        m_states[2]->setText(QStringLiteral("Finalize"));
        SetLook(2, Look::Normal);
        m_message->clear();
        break;
    case 6: finish("Fail", Look::Failed, "\n\nDrive Fault"); break;
    case 7: finish("Complete", Look::Highlighted, "\n\nSatisfy the condition of tuning State"); break;
    case 8:
    case 9: finish("Complete", Look::Highlighted, "\n\nDetected with resonance"); break;
    case 10:
        finish("Fail", Look::Failed,
               "\nTuningless Gain increased to maximum value(100). Please Adjust the condition of Tuning.");
        break;
    default: break; // 4, 5 and unknown codes show nothing
    }
    // Stored even for codes that show nothing, so going from 3 to 4 and back to 3 counts as two
    // changes and runs case 3 again.
    m_lastState = state;
}

void VexaABTuningAutoSetup::EnableConditions(bool enable)
{
    // The casts give the list one element type, which the loop over a braced list needs.
    for (QWidget* control : {static_cast<QWidget*>(m_targetPosition), static_cast<QWidget*>(m_targetVelocity),
                             static_cast<QWidget*>(m_accDecTime), static_cast<QWidget*>(m_loadType),
                             static_cast<QWidget*>(m_inPosition), static_cast<QWidget*>(m_tactTime),
                             static_cast<QWidget*>(m_direction)})
        control->setEnabled(enable);
}

void VexaABTuningAutoSetup::OnStartAutosetup()
{
    DriveCommand* start = m_tuningless ? m_tuningless->GetAutoSetupCommand() : nullptr;
    // ExecuteMotion reports whether the motion really began; the registration and the locking of
    // the conditions both depend on it.
    const bool started = start && start->ExecuteMotion(kMotion, "", true);
    // Registers how to stop this motion. The callback captures the stop command and not the
    // dialog, so running it does not depend on the dialog's members.
    if (DriveCommand* stop = started ? m_tuningless->GetStopCommand() : nullptr)
        motion::RunningMotions::Started(m_drive, kMotion, [stop] {
            stop->GiveStop();
            return true;
        });
    // A start that failed leaves the conditions open for correction. After a successful one they
    // stay locked until an end state arrives or the emergency stop is pressed.
    EnableConditions(!started);
}

void VexaABTuningAutoSetup::OnEmergencyStop()
{
    // The stop goes whatever the line does (TzDriveStop); off line it says so.
    if (DriveCommand* stop = m_tuningless ? m_tuningless->GetStopCommand() : nullptr) {
        TzDevice* device = m_tuningless->GetDevice();
        // A missing device is treated like one that is off line: the command then takes the
        // ordinary Execute path.
        if (!device || device->IsOffLine())
            stop->Execute(true);
        else
            stop->GiveStop();
        motion::RunningMotions::Stopped(m_drive, kMotion);
    }
    // Outside the test, so the conditions are unlocked even when there is no stop command.
    EnableConditions(true);
}

void VexaABTuningAutoSetup::Commit(Condition condition)
{
    TzAttribute* attribute = ConditionAttribute(condition);
    if (!attribute)
        return;
    // A choice from a list cannot be out of range, so it is written without validation.
    if (condition == kLoadType || condition == kDirection) {
        QComboBox* combo = condition == kLoadType ? m_loadType : m_direction;
        SetChosen(attribute, combo->currentIndex());
        m_refresh[condition] = true;
        return;
    }
    QLineEdit* line = ConditionEdit(condition);
    // The text is taken before ShowIn overwrites the line below.
    const std::string text = line->text().toStdString();
    // Every condition is checked against its attribute's range first; a refused text
    // writes nothing (the validation says why).
    const bool integer = (condition == kAccDecTime && !m_record.accDecReal) || condition == kInPosition;
    if (attribute->Validate(text))
        SetShown(attribute, LeadingNumber(text, integer), TzValueOrigin::Given);
    // Runs whether or not the text was accepted: the line then shows what the attribute holds, and
    // a refused entry disappears.
    ShowIn(line, attribute);
    if (condition == kInPosition)
        m_overshootTarget->setText(line->text());
    if (condition == kTactTime)
        m_tactTarget->setText(line->text());
    // Hands the field back to the timer. FocusOut also tests this flag, so an edit already
    // committed is not written twice.
    m_refresh[condition] = true;
}

void VexaABTuningAutoSetup::CommitPendingEdits()
{
    // A cleared flag means the edit has been entered and not yet committed; untouched fields are
    // skipped and cause no write.
    for (Condition condition : {kTargetPosition, kTargetVelocity, kAccDecTime, kInPosition, kTactTime})
        if (!m_refresh[condition])
            Commit(condition);
}

bool VexaABTuningAutoSetup::eventFilter(QObject* watched, QEvent* event)
{
    for (Condition condition : {kTargetPosition, kTargetVelocity, kAccDecTime, kInPosition, kTactTime})
        if (watched == ConditionEdit(condition)) {
            // Getting the focus is enough to start editing, even before a key is pressed, so the
            // text cannot change under the cursor.
            if (event->type() == QEvent::FocusIn)
                m_refresh[condition] = false;
            else if (event->type() == QEvent::FocusOut && !m_refresh[condition])
                Commit(condition);
        }
    // The event is only observed: passing it on lets the edit handle its own focus change as
    // usual.
    return QDialog::eventFilter(watched, event);
}

void VexaABTuningAutoSetup::keyPressEvent(QKeyEvent* event)
{
    // Both keys are accepted here and kept from QDialog, which would press a default button on
    // Enter and close the window on Escape.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEnter();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape acts as the emergency stop, but only with a device on line; otherwise it does
        // nothing, and in neither case does it close the dialog.
        if (m_tuningless && m_tuningless->GetDevice() && !m_tuningless->GetDevice()->IsOffLine())
            OnEmergencyStop();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VexaABTuningAutoSetup::OnEnter()
{
    // The edit that keeps the focus stays in editing (the tact time is refreshed again).
    const auto kept = m_refresh;
    CommitPendingEdits();
    // Commit has set the flags to true, so the earlier ones are put back. With the cursor in the
    // target velocity, its flag was false, turned true on commit and becomes false again, and the
    // timer keeps off the field until the focus leaves.
    for (Condition condition : {kTargetPosition, kTargetVelocity, kAccDecTime, kInPosition})
        m_refresh[condition] = kept[condition];
}

void VexaABTuningAutoSetup::closeEvent(QCloseEvent* event)
{
    // The timer goes first, so no further tick is due while the motion is being stopped.
    m_timer->stop();
    // The window that started the procedure and shows it does not go leaving it to run.
    motion::RunningMotions::Stop(m_drive, kMotion);
    QDialog::closeEvent(event);
}
