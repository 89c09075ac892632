/*
 * Window that runs a programmed move on a drive and shows its tact time, overshoot, peak velocity,
 * current and load. Inputs and results are attributes of the drive and of its tuningless, gain
 * tuning and resonance pages, which the constructor looks up once. StartRefresh arms a one-shot
 * timer, and each tick reads the drive and arms the next while the window is visible. m_refresh
 * says which inputs a tick may overwrite: gaining focus clears it for a field, and Commit sets it
 * again when the edit is written. Escape and closing both give stop commands.
 */
#include "drives/tuning/TuningMeasureTactTime.h"

#include "app/factory/Drive.h"
#include "app/factory/DriveCommand.h"
#include "drives/motion/RunningMotions.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/Resonant.h"
#include "drives/tuning/Tuning.h"
#include "drives/tuning/Tuningless.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningWindowParts.h"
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
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace tuning;

namespace {

// The pages hand out command pointers that may be null; such a command is passed over.
void Run(DriveCommand* command)
{
    if (command)
        command->Execute(true);
}

} // namespace

// A drive object that is no Drive leaves m_drive null, and the page pointers can be null too, so
// later code tests them before use. Build has to run before ShowGainRow and ShowValues, which
// write into its widgets. The timer is not started here; StartRefresh does that.
TuningMeasureTactTime::TuningMeasureTactTime(TzObject* drive, bool showUnits)
    : QDialog(nullptr), m_driveObject(drive), m_drive(dynamic_cast<Drive*>(drive)), m_showUnits(showUnits),
      m_tuning(ChildOf<Tuning>(drive)), m_tuninglessPage(ChildOf<Tuningless>(drive)),
      m_resonant(ChildOf<Resonant>(drive)), m_scope(ChildOf<VexaAScope>(drive)), m_timer(std::make_unique<QTimer>())
{
    // True lets a tick overwrite the input; no field is being edited yet.
    m_refresh.fill(true);
    // OnTimer starts the next wait itself when it is done, so a slow read delays the next tick
    // instead of piling ticks up.
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, this, [this] { OnTimer(); });
    setWindowTitle(QStringLiteral("Tuning with Programmed Run"));
    Build();
    ShowGainRow();
    ShowValues();
    CentreOnMainWindow(*this);
}

TuningMeasureTactTime::~TuningMeasureTactTime()
{
    m_timer->stop();
}

// One field serves two settings: the tuningless gain in tuningless mode, otherwise the system
// gain. If the page for the current mode is missing the result is null, even when the other page
// exists.
TzAttribute* TuningMeasureTactTime::GainAttribute() const
{
    if (m_tuningless)
        return m_tuninglessPage ? m_tuninglessPage->GetTuninglessGainAttribute() : nullptr;
    return m_tuning ? m_tuning->GetSystemGainAttribute() : nullptr;
}

// The one place that ties an input to its attribute, so that showing, refreshing and committing
// agree. The dwell time and the filter switch come from the resonance page, the gain depends on
// the mode, and the rest belong to the tuningless page.
TzAttribute* TuningMeasureTactTime::InputAttribute(Input input) const
{
    Tuningless* page = m_tuninglessPage;
    switch (input) {
    case kTargetPosition: return page ? page->GetTargetPositionAttribute() : nullptr;
    case kTargetVelocity: return page ? page->GetTargetVelocityAttribute() : nullptr;
    case kAccDecTime: return page ? page->GetAccDecTimeAttribute() : nullptr;
    case kGain: return GainAttribute();
    case kDwellTime: return m_resonant ? m_resonant->GetDwellTimeAttribute() : nullptr;
    case kDirection: return page ? page->GetDirectionAttribute() : nullptr;
    case kAnf: return m_resonant ? m_resonant->GetAnfFunctionAttribute() : nullptr;
    case kInputs: break;
    }
    return nullptr;
}

// Null for the direction and the filter switch, which are combo boxes and are handled apart
// wherever inputs are looped over.
QLineEdit* TuningMeasureTactTime::InputEdit(Input input) const
{
    switch (input) {
    case kTargetPosition: return m_targetPosition;
    case kTargetVelocity: return m_targetVelocity;
    case kAccDecTime: return m_accDecTime;
    case kGain: return m_gain;
    case kDwellTime: return m_dwellTime;
    default: return nullptr;
    }
}

void TuningMeasureTactTime::Build()
{
    auto* top = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const auto button = [this](const char* id, const char* text) {
        auto* push = new QPushButton(QString::fromLatin1(text), this);
        push->setObjectName(QString::fromLatin1(id));
        // An auto-default button that has the focus takes Enter as a click, which could start the
        // run; here Enter is meant to write the edits.
        push->setAutoDefault(false);
        return push;
    };
    m_servo = button("1321", "Servo On");
    // A click has already flipped the checked state when OnServo reads it.
    m_servo->setCheckable(true);
    QPushButton* start = button("1254", "Start");
    QPushButton* stop = button("1255", "Stop");
    QObject::connect(m_servo, &QPushButton::clicked, this, [this] { OnServo(); });
    QObject::connect(start, &QPushButton::clicked, this, [this] { OnStart(); });
    QObject::connect(stop, &QPushButton::clicked, this, [this] { OnStop(); });
    // The stop and the close box act while the window's own refresh waits on the line.
    TzLiveWindow::MarkStop(stop);
    TzLiveWindow::MarkClosesAtOnce(this);
    for (QPushButton* push : {m_servo, start, stop})
        buttons->addWidget(push);
    buttons->addStretch();
    top->addLayout(buttons);

    auto* condition = new QGroupBox(QStringLiteral("Condition"), this);
    auto* grid = new QGridLayout(condition);
    const auto label = [condition](const QString& text, const char* id = nullptr) {
        auto* l = new QLabel(text, condition);
        if (id)
            l->setObjectName(QString::fromLatin1(id));
        return l;
    };
    const auto edit = [&](const char* id) {
        auto* line = new QLineEdit(condition);
        line->setObjectName(QString::fromLatin1(id));
        line->setMinimumWidth(80);
        // Focus events seen by the filter open and end an edit. A new text input also needs its
        // place in the input lists of eventFilter, OnTimer and keyPressEvent.
        line->installEventFilter(this);
        return line;
    };
    TzAttribute* position = InputAttribute(kTargetPosition);
    TzAttribute* velocity = InputAttribute(kTargetVelocity);
    const QString positionUnits = position ? QString::fromStdString(position->GetUnits()) : QStringLiteral("Turn");
    m_targetPosition = edit("1244");
    m_targetVelocity = edit("1245");
    m_accDecTime = edit("1246");
    m_gain = edit("1248");
    m_dwellTime = edit("1249");
    m_anf = new QComboBox(condition);
    m_anf->setObjectName(QStringLiteral("1272"));
    m_anf->addItems({QStringLiteral("Disable"), QStringLiteral("Enable")});
    m_direction = new QComboBox(condition);
    m_direction->setObjectName(QStringLiteral("1253"));
    m_direction->addItems({QStringLiteral("Forward +"), QStringLiteral("Reverse -")});
    // Qt emits activated for a choice by the person and not for setCurrentIndex, so values put in
    // by ShowValues and OnTimer are not written back to the drive.
    QObject::connect(m_anf, &QComboBox::activated, this, [this](int) { Commit(kAnf); });
    QObject::connect(m_direction, &QComboBox::activated, this, [this](int) { Commit(kDirection); });
    m_gainName = label(QString(), "1273");
    m_gainRange = label(QString(), "1274");
    m_gainUnits = label(QString(), "1324");
    int row = 0;
    // Each call takes the next grid row. The note under the target position is placed without this
    // helper and advances `row` itself.
    const auto add = [&](QWidget* name, QWidget* control, QWidget* units, QWidget* range) {
        grid->addWidget(name, row, 0);
        grid->addWidget(control, row, 1);
        if (units)
            grid->addWidget(units, row, 2);
        if (range)
            grid->addWidget(range, row, 3);
        ++row;
    };
    add(label(QStringLiteral("ANF Function : ")), m_anf, nullptr, nullptr);
    add(label(QStringLiteral("Target Position : ")), m_targetPosition, label(positionUnits, "1330"),
        label(RangeText(position, QStringLiteral("(Range : 0 - 6000)")), "1276"));
    grid->addWidget(label(QStringLiteral("(Actual distance(mm) = Motor per revolution(mm) x %1)").arg(positionUnits),
                          "1362"),
                    row++, 1, 1, 3);
    add(label(QStringLiteral("Target Velocity : ")), m_targetVelocity,
        label(velocity ? QString::fromStdString(velocity->GetUnits()) : QStringLiteral("RPM"), "1265"),
        label(RangeText(velocity, QStringLiteral("(Range : 0 - 6000)")), "1275"));
    add(label(QStringLiteral("Acc/Dec Time : ")), m_accDecTime, label(QStringLiteral("ms")),
        label(QStringLiteral("(Range : 0 - 1000)")));
    add(label(QStringLiteral("Direction : ")), m_direction, nullptr, nullptr);
    add(m_gainName, m_gain, m_gainUnits, m_gainRange);
    add(label(QStringLiteral("Dwell Time : ")), m_dwellTime, label(QStringLiteral("ms")), nullptr);
    top->addWidget(condition);

    auto* results = new QGroupBox(QStringLiteral("Results"), this);
    auto* resultGrid = new QGridLayout(results);
    // Names, ids and units share one index with the attribute lists in ShowValues and OnTimer.
    // Index 1, for example, is Overshoot, in pulses, in all of them; a result added or moved in
    // one has to follow in the others.
    const char* names[] = {"Tact Time : ", "Overshoot : ", "Velocity (Peak) : ", "Current Feedback (RMS) : ",
                           "Maximum Motor Utilization : "};
    const char* ids[] = {"1242", "1243", "1268", "1269", "1270"};
    const char* units[] = {"ms", "pulse", "RPM", "%", "%"};
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        auto* shown = new QLineEdit(results);
        shown->setObjectName(QString::fromLatin1(ids[i]));
        shown->setReadOnly(true);
        shown->setMinimumWidth(80);
        m_results[i] = shown;
        const int r = static_cast<int>(i);
        resultGrid->addWidget(new QLabel(QString::fromLatin1(names[i]), results), r, 0);
        resultGrid->addWidget(shown, r, 1);
        resultGrid->addWidget(new QLabel(QString::fromLatin1(units[i]), results), r, 2);
    }
    top->addWidget(results);
}

// The range texts are fixed labels; what is accepted is decided by the attribute's Validate in
// Commit.
void TuningMeasureTactTime::ShowGainRow()
{
    m_gainName->setText(m_tuningless ? QStringLiteral("Tuningless Gain") : QStringLiteral("System Gain"));
    m_gainRange->setText(m_tuningless ? QStringLiteral("(Range : 0 - 100)") : QStringLiteral("(Range : 10 - 500)"));
    m_gainUnits->setText(m_showUnits ? (m_tuningless ? QStringLiteral("%") : QStringLiteral("Hz")) : QString());
    m_gainUnits->setVisible(m_showUnits);
    if (TzAttribute* gain = GainAttribute())
        m_gain->setText(TextOf(gain));
}

// Shows the attributes without refreshing them and overwrites the fields whatever m_refresh says;
// only the ticks spare a field being edited.
void TuningMeasureTactTime::ShowValues()
{
    for (Input input : {kTargetPosition, kTargetVelocity, kAccDecTime, kDwellTime})
        ShowIn(InputEdit(input), InputAttribute(input));
    // The attribute's value is the item index, 0 for Forward and 1 for Reverse, so the order of
    // the items in Build must match the values. The same holds for the filter, 0 Disable and 1
    // Enable.
    m_direction->setCurrentIndex(static_cast<int>(Shown(InputAttribute(kDirection))));
    m_anf->setCurrentIndex(static_cast<int>(Shown(InputAttribute(kAnf))));
    Tuningless* page = m_tuninglessPage;
    TzAttribute* shown[] = {page ? page->GetTactTimeAttribute() : nullptr, page ? page->GetOvershootAttribute() : nullptr,
                            page ? page->GetVelocityFeedbackPeakAttribute() : nullptr,
                            m_drive ? m_drive->GetCurrentFeedbackAttribute() : nullptr,
                            page ? page->GetLoadFactorPeakAttribute() : nullptr};
    for (std::size_t i = 0; i < m_results.size(); ++i)
        ShowIn(m_results[i], shown[i]);
}

// Fills the window at once from the attributes; the first refresh comes kTimerMs later. The result
// is a fixed constant, not an id from Qt.
int TuningMeasureTactTime::StartRefresh()
{
    ShowGainRow();
    ShowValues();
    m_timer->start(kTimerMs);
    return kTimerId;
}

void TuningMeasureTactTime::StopTimer()
{
    StopAndWait(*m_timer);
}

// False while a tick is at work, since OnTimer stops the timer first and restarts it at the end.
bool TuningMeasureTactTime::IsTimerRunning() const
{
    return m_timer->isActive();
}

// A missing drive object or device counts as off line. True therefore also means that GetDevice
// gave a device, which OnTimer relies on.
bool TuningMeasureTactTime::OnLine() const
{
    TzDevice* device = m_driveObject ? m_driveObject->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

// Changes only the button: setChecked emits no clicked signal, so no servo command goes out.
void TuningMeasureTactTime::ShowServo(bool enabled)
{
    m_servo->setChecked(enabled);
    const QString caption = enabled ? QStringLiteral("Servo Off (ESC)") : QStringLiteral("Servo On");
    if (m_servo->text() != caption)
        m_servo->setText(caption);
}

// Refreshes the results, the servo button and then the inputs nobody is editing. A refresh can
// wait on the line while the person goes on using the window, so m_refresh is asked anew for each
// input and visibility is tested at the end.
void TuningMeasureTactTime::OnTimer()
{
    m_timer->stop();
    // While the scope reads a capture the drive is left alone.
    if (!m_scope || !m_scope->IsReading()) {
        // Without an attribute the field keeps its text.
        const auto fresh = [](QLineEdit* line, TzAttribute* attribute) {
            if (!attribute)
                return;
            attribute->Refresh(true);
            ShowIn(line, attribute);
        };
        Tuningless* page = m_tuninglessPage;
        TzAttribute* results[] = {page ? page->GetTactTimeAttribute() : nullptr,
                                  page ? page->GetOvershootAttribute() : nullptr,
                                  page ? page->GetVelocityFeedbackPeakAttribute() : nullptr,
                                  m_drive ? m_drive->GetCurrentFeedbackAttribute() : nullptr,
                                  page ? page->GetLoadFactorPeakAttribute() : nullptr};
        for (std::size_t i = 0; i < m_results.size(); ++i)
            fresh(m_results[i], results[i]);
        // The device's state replaces what the last click showed. OnLine comes first because it
        // guards the device pointer.
        ShowServo(OnLine() && m_driveObject->GetDevice()->IsEnabled());
        // The inputs only while nobody edits them; the tuningless gain is read in either mode.
        if (m_refresh[kGain] && page && page->GetTuninglessGainAttribute())
            page->GetTuninglessGainAttribute()->Refresh(true);
        for (Input input : {kTargetPosition, kTargetVelocity, kAccDecTime, kGain, kDwellTime})
            if (m_refresh[input])
                fresh(InputEdit(input), InputAttribute(input));
        for (Input input : {kDirection, kAnf}) {
            TzAttribute* attribute = InputAttribute(input);
            if (!m_refresh[input] || !attribute)
                continue;
            attribute->Refresh(true);
            QComboBox* combo = input == kDirection ? m_direction : m_anf;
            const int index = static_cast<int>(Shown(attribute));
            if (combo->currentIndex() != index)
                combo->setCurrentIndex(index);
        }
    }
    // A window closed while a tick waited on the line stays closed.
    if (isVisible())
        m_timer->start(kTimerMs);
}

// Writes one input to its attribute. A combo box index goes in directly; a text only if it differs
// from m_taken and passes validation. Typing 60 over a gain of 50: m_taken is 50, the texts
// differ, 60 is validated and written, and m_taken then follows the text the field shows.
void TuningMeasureTactTime::Commit(Input input)
{
    TzAttribute* attribute = InputAttribute(input);
    if (!attribute)
        return;
    if (input == kDirection || input == kAnf) {
        SetChosen(attribute, (input == kDirection ? m_direction : m_anf)->currentIndex());
        m_refresh[input] = true;
        return;
    }
    // An edit is taken once: the box of a refusal takes the keyboard from the field, and
    // what that loss of focus asks is no edit of the person's.
    if (m_committing)
        return;
    // Falls back to false on every way out, the early return included; if it stayed set, no later
    // edit would be taken.
    const QScopedValueRollback committing(m_committing, true);
    QLineEdit* line = InputEdit(input);
    const std::string text = line->text().toStdString();
    // Ticks may fill the field again even if the text is refused; keyPressEvent puts the flag back
    // for a field that stays in editing.
    m_refresh[input] = true;
    // A field left as it was gives nothing: the drive's value stays as it holds it.
    if (line->text() == m_taken[input])
        return;
    // Every input, the gain too, is checked against its attribute first; a refused text
    // writes nothing (the validation says why).
    const bool integer = input == kAccDecTime || input == kDwellTime || input == kGain;
    if (attribute->Validate(text))
        SetShown(attribute, LeadingNumber(text, integer), TzValueOrigin::Given);
    // After a refusal this brings back the value the attribute still holds; after a write it shows
    // the new value in the attribute's own format.
    line->setText(TextOf(attribute));
    // Enter and then leaving the field commit twice. With the shown text remembered, the second
    // call finds no change and writes nothing.
    m_taken[input] = line->text();
}

void TuningMeasureTactTime::OnServo()
{
    if (m_tuninglessPage)
        Run(m_tuninglessPage->GetServoOnCommand());
    // The click has already flipped the button, so off line it is set back to off.
    if (!OnLine()) {
        ShowServo(false);
        return;
    }
    // Shows the clicked state for the moment; the next tick that reads the drive replaces it with
    // the device's own.
    ShowServo(m_servo->isChecked());
}

void TuningMeasureTactTime::OnStart()
{
    DriveCommand* start = m_tuninglessPage ? m_tuninglessPage->GetProgrammedRunStartCommand() : nullptr;
    DriveCommand* stop = m_tuninglessPage ? m_tuninglessPage->GetProgrammedRunStopCommand() : nullptr;
    // A run is registered only when its start reports success. The callback holds the command
    // pointer and not the window, so it does not depend on the window, but the page that owns the
    // command must outlive the registration.
    if (start && start->ExecuteMotion(kMotion, "", true) && stop)
        motion::RunningMotions::Started(m_driveObject, kMotion, [stop] {
            stop->GiveStop();
            return true;
        });
}

void TuningMeasureTactTime::OnStop()
{
    GiveStop(m_tuninglessPage ? m_tuninglessPage->GetProgrammedRunStopCommand() : nullptr);
}

// The window's run stop, run-end and servo-off commands all pass through here. A null command
// returns early, so nothing is reported as stopped when nothing was sent.
void TuningMeasureTactTime::GiveStop(DriveCommand* stop)
{
    if (!stop)
        return;
    // A stop goes whatever the line does (TzDriveStop); off line the command says so.
    if (OnLine())
        stop->GiveStop();
    else
        stop->Execute(true);
    // Uses the same drive and kMotion as Started in OnStart. It is also reached after a servo-off
    // and when no run was registered.
    motion::RunningMotions::Stopped(m_driveObject, kMotion);
}

// Entering a field bars the ticks from it and remembers its text; leaving it commits if the edit
// is still open. The event is passed on in each case, as the field needs it for its own focus
// handling.
bool TuningMeasureTactTime::eventFilter(QObject* watched, QEvent* event)
{
    for (Input input : {kTargetPosition, kTargetVelocity, kAccDecTime, kGain, kDwellTime})
        if (watched == InputEdit(input)) {
            // Focus that comes back while Commit is still at work does not open a new edit.
            if (event->type() == QEvent::FocusIn && !m_committing) {
                m_refresh[input] = false;
                m_taken[input] = InputEdit(input)->text();
            }
            else if (event->type() == QEvent::FocusOut && !m_refresh[input])
                Commit(input);
        }
    return QDialog::eventFilter(watched, event);
}

void TuningMeasureTactTime::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The edit under way is written and stays in editing.
        const auto kept = m_refresh;
        for (Input input : {kTargetPosition, kTargetVelocity, kAccDecTime, kGain, kDwellTime})
            if (!m_refresh[input])
                Commit(input);
        // Commit has set the flags to true; putting the old ones back keeps ticks out of the field
        // under the cursor, and leaving it still goes through Commit.
        for (Input input : {kTargetPosition, kTargetVelocity, kAccDecTime, kGain, kDwellTime})
            m_refresh[input] = kept[input];
        // QDialog would answer Enter by pressing its default button.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // QDialog would close on Escape; here the window stays open, the run is stopped first and
        // the servo switched off after it. The button shows off before the commands go out.
        ShowServo(false);
        OnStop();
        if (m_drive)
            GiveStop(&m_drive->GetServoOffCommand());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TuningMeasureTactTime::closeEvent(QCloseEvent* event)
{
    // No new tick may read the drive while the stops go out. A tick already waiting finds the
    // window hidden and does not arm another.
    m_timer->stop();
    // The run-end command ends a run under way as well.
    GiveStop(m_tuninglessPage ? m_tuninglessPage->GetStopCommand() : nullptr);
    // The run is ended before the servo goes off. Off line the servo-off is left out, while the
    // run-end command above is still given, through Execute.
    if (OnLine() && m_drive) {
        GiveStop(&m_drive->GetServoOffCommand());
        ShowServo(false);
    }
    QDialog::closeEvent(event);
}
