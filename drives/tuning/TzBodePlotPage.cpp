#include "drives/tuning/TzBodePlotPage.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/VexaADrive.h"
#include "drives/motion/RunningMotions.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/Resonant.h"
#include "drives/tuning/TzBodePlot.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningWindowParts.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

using namespace tuning;

namespace tuning {

namespace {

Waiter& TheWaiter()
{
    static Waiter waiter;
    return waiter;
}

} // namespace

void SetWaiter(Waiter waiter)
{
    TheWaiter() = std::move(waiter);
}

void Wait(int ms)
{
    if (TheWaiter()) {
        TheWaiter()(ms);
        return;
    }
    platform::Pause(ms);
}

} // namespace tuning

namespace {

void Tell(const std::string& message)
{
    TzMsgBox().Show(message, 0);
}

// The page's drive of either Vexa line and its sibling pages.
Drive* DriveOf(const TzObject* page)
{
    return page ? dynamic_cast<Drive*>(page->GetParent()) : nullptr;
}

// A sibling page of that kind (every family lists its pages as the drive's children).
template <class PageT>
PageT* SiblingOf(const TzObject* page)
{
    return page ? ChildOf<PageT>(page->GetParent()) : nullptr;
}

} // namespace

namespace {

constexpr unsigned kQuestion = 0x4 | 0x20 | 0x100; // Yes/No, question icon, No the default
constexpr int kYes = 6;
// The run stops before it writes anything: what it would put back is not the drive's.
constexpr int kNotReadText = 44135;

// The "&"-separated hexadecimal numbers of a reply, each the bit pattern of a single.
std::vector<double> Samples(const std::string& reply)
{
    std::vector<double> samples;
    std::size_t start = 0;
    while (start < reply.size()) {
        std::size_t end = reply.find('&', start);
        if (end == std::string::npos)
            end = reply.size();
        const std::string token = reply.substr(start, end - start);
        unsigned bits = 0;
        char tail = 0;
        if (std::sscanf(token.c_str(), "%X%c", &bits, &tail) == 1) {
            const std::uint32_t pattern = bits;
            float value = 0;
            std::memcpy(&value, &pattern, sizeof value);
            samples.push_back(value);
        }
        start = end + 1;
    }
    return samples;
}

} // namespace

TzBodePlotPage::TzBodePlotPage(const BodePlotRecord& record)
    : m_record(record), m_body(this, GetDevice()), m_pollLimitMs(record.pollLimitMs)
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

TzBodePlotPage::~TzBodePlotPage()
{
    WatchIdle(false);
}

void TzBodePlotPage::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
}

void TzBodePlotPage::Copy(TzObject* source, bool)
{
    CopyByRule(*this, m_body, source, m_record.copy);
}

void TzBodePlotPage::SetStatus(int status)
{
    SetShown(Find(m_record.status), status, TzValueOrigin::Own);
}

void TzBodePlotPage::WatchIdle(bool on)
{
    TzIdleController* idle = TzIdleController::Instance();
    if (!idle || on == m_watchingIdle)
        return;
    if (on)
        idle->AddObserver(this);
    else
        idle->RemoveObserver(this);
    m_watchingIdle = on;
}

void TzBodePlotPage::OnUpdate(platform::Subject*, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        m_watchingIdle = false;
        return;
    }
    if (reason == TzUpdate::Idle && m_pending && IsMeasurementDone())
        ReadMeasuredData();
}

std::vector<TzAttribute*> TzBodePlotPage::SavedAttributes() const
{
    std::vector<TzAttribute*> saved;
    auto* tuning = SiblingOf<TzGainTuning>(this);
    TzObject* resonant = SiblingOf<Resonant>(this);
    const auto filter = [resonant](const char* name) -> TzAttribute* {
        if (!resonant)
            return nullptr;
        for (TzAttribute* attribute : resonant->GetProperties())
            if (attribute->GetName() == name)
                return attribute;
        return nullptr;
    };
    for (const char* name : m_record.gains)
        saved.push_back(tuning ? tuning->Find(name) : nullptr);
    for (const char* name : m_record.filters)
        saved.push_back(filter(name));
    if (InEdition(Edition::Wexo))
        for (const char* name : m_record.wexoFilters)
            saved.push_back(filter(name));
    if (m_record.otherFilter)
        saved.push_back(attribute_lookup::OnSiblings(this, m_record.otherFilter));
    return saved;
}

TzAttribute* TzBodePlotPage::AnfAttribute() const
{
    auto* resonant = SiblingOf<Resonant>(this);
    return resonant ? resonant->GetAnfFunctionAttribute() : nullptr;
}

TzIndexSelection* TzBodePlotPage::MotorTypeAttribute() const
{
    TzMotorValues* motor = SiblingOf<TzMotorValues>(this);
    return motor ? &motor->GetMotorType() : nullptr;
}

bool TzBodePlotPage::ReadHeldValues(bool testGains)
{
    // A page whose window was never opened holds the program's values: what the run keeps
    // to put back, and the filter and motor type it decides by, are read from the drive.
    std::vector<TzAttribute*> values{AnfAttribute()};
    if (testGains) {
        const std::vector<TzAttribute*> saved = SavedAttributes();
        values.insert(values.end(), saved.begin(), saved.end());
        values.push_back(MotorTypeAttribute());
    }
    return TzReadDriveValues(values);
}

void TzBodePlotPage::SaveAndSetTestGains()
{
    const std::vector<TzAttribute*> attributes = SavedAttributes();
    // Each value as the attribute holds it: put back so, nothing is rounded through the
    // units it is shown in.
    m_gainsKept.Clear();
    for (TzAttribute* attribute : attributes)
        m_gainsKept.Keep(attribute);
    TzIndexSelection* motorType = MotorTypeAttribute();
    const bool rotary = !motorType || motorType->GetValue() == 0;
    const double* test = rotary ? m_record.rotaryGains : m_record.otherGains;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        double value = 0;
        const bool other = m_record.otherFilter && i + 1 == attributes.size();
        if (i < 3)
            value = test[i];
        else if (i == 3 || other)
            value = m_record.lpfTest;
        else
            value = m_record.filterTest[(i - 4) % 3];
        if (attributes[i])
            SetShown(attributes[i], value, TzValueOrigin::Own);
    }
}

void TzBodePlotPage::RestoreGains()
{
    // The gains and filters in the order saved, the filter's switch last.
    m_gainsKept.Append(m_anfKept);
    m_gainsKept.PutBackOrSay();
    SetStatus(0);
}

bool TzBodePlotPage::SwitchAnfOff()
{
    TzAttribute* anf = AnfAttribute();
    if (!anf)
        return true;
    // By option position: the texts depend on the resource library.
    const int option = static_cast<int>(Shown(anf));
    if (option == 0)
        return true;
    TzDriveRestore kept;
    kept.Keep(anf);
    if (!SetShown(anf, 0, TzValueOrigin::Own))
        return false;
    m_anfKept = std::move(kept);
    return true;
}

void TzBodePlotPage::RestoreAnf()
{
    m_anfKept.PutBackOrSay();
}

void TzBodePlotPage::Fail(const char* message, bool gains)
{
    // The filter goes back on with every failure once it was switched off.
    if (gains)
        RestoreGains();
    else
        RestoreAnf();
    SetStatus(0);
    if (message)
        Tell(message);
}

void TzBodePlotPage::MeasureWithTestGains()
{
    Measure(true);
}

void TzBodePlotPage::MeasureWithUserGains()
{
    Measure(false);
}

void TzBodePlotPage::Measure(bool testGains)
{
    if (Shown(Find(m_record.enable)) == 0) {
        Tell("Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot Function Enable Flag.");
        return;
    }
    if (!IsOnLine(this)) {
        Tell("The Drive is Offline.");
        return;
    }
    if (TzMsgBox().Show("Caution! Do you want to test the frequncy response?", kQuestion) != kYes)
        return;
    TzWaitCursor wait;
    const TzObjectInUse inUse(this);
    SetStatus(1);
    m_anfKept.Clear();
    m_gainsKept.Clear();
    if (!ReadHeldValues(testGains)) {
        Fail(TzAppStrings::Load(kNotReadText).c_str(), false);
        return;
    }
    if (!SwitchAnfOff()) {
        Fail("Please, check the Driver Enabled!!", false);
        return;
    }
    DriveCommand* start = m_body.Command(m_record.startCommand);
    if (!start || !start->ExecuteMotion(kMotion, "", true)) {
        Fail("Please, check the Bode Plot Parameters or Driver Enabled!!", false);
        return;
    }
    // The excitation runs until the servo goes off: a run that ends early (a failed poll,
    // a lost line) leaves it to the window's close or Exit.
    if (Drive* drive = DriveOf(this)) {
        DriveCommand* servoOff = &drive->GetServoOffCommand();
        motion::RunningMotions::Started(drive, kMotion, [servoOff] {
            servoOff->GiveStop();
            return true;
        });
    }
    if (testGains)
        SaveAndSetTestGains();
    DriveCommand* arm = m_body.Command(m_record.armCommand);
    if (!arm || !arm->Execute(true)) {
        Fail("Please, check the Bode Plot Parameters!!", testGains);
        return;
    }
    DriveCommand* poll = m_body.Command(m_record.pollCommand);
    m_pending = true;
    Wait(1000);
    int waited = 0;
    while (m_pending) {
        if (!poll || !poll->Execute(true)) {
            // The idle completion goes on polling and reads the data once the drive is done;
            // the run with the user's gains says why it ended.
            WatchIdle(true);
            Fail(testGains ? nullptr : "Please, check the Bode Plot Parameters!!", testGains);
            return;
        }
        if (poll->GetReply() == "TOK") {
            m_pending = false;
            break;
        }
        if (waited >= m_pollLimitMs) {
            // Past the limit the run ends as a failed poll.
            WatchIdle(true);
            Fail("Please, check the Bode Plot Parameters!!", testGains);
            return;
        }
        Wait(100);
        waited += 100;
    }
    Wait(100);
    if (Drive* drive = DriveOf(this)) {
        drive->GetServoOffCommand().GiveStop();
        motion::RunningMotions::Stopped(drive, kMotion);
    }
    Wait(100);
    // The filter switched off for the run goes back on with either kind of run.
    if (testGains)
        RestoreGains();
    else
        RestoreAnf();
    SetStatus(2);
    ReadMeasuredData();
    SetStatus(0);
}

bool TzBodePlotPage::IsMeasurementDone()
{
    if (!m_pending)
        return false;
    DriveCommand* poll = m_body.Command(m_record.pollCommand);
    if (!poll || !poll->Execute(true) || poll->GetReply() == "BSY")
        return false;
    m_pending = false;
    WatchIdle(false);
    return true;
}

bool TzBodePlotPage::ReadMeasuredData()
{
    // The reads let the window messages run; no idle step frees the drive meanwhile.
    const TzObjectInUse inUse(this);
    // Each read starts empty.
    m_excitation.clear();
    m_response.clear();
    m_complete = false;
    DriveCommand* read = m_body.Command(m_record.pollCommand);
    if (!read)
        return false;
    int progress = m_record.firstProgress;
    for (int block = 0; block < m_record.maxBlocks && !m_complete; ++block) {
        char number[16];
        std::snprintf(number, sizeof number, "%03X", block);
        // A refused block ends the read: what came before is no measurement.
        if (!read->ExecuteWithData(number, true)) {
            m_excitation.clear();
            m_response.clear();
            break;
        }
        const std::vector<double> samples = Samples(read->GetReply());
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            m_excitation.push_back(samples[i]);
            m_response.push_back(samples[i + 1]);
            // The first pair read into empty buffers is dropped.
            if (i == 0 && m_response.size() == 1) {
                m_excitation.clear();
                m_response.clear();
            }
            if (static_cast<int>(m_response.size()) > m_record.samples - 1) {
                m_complete = true;
                ++m_completedReads;
                break;
            }
        }
        if (!m_complete) {
            SetStatus(progress);
            progress = progress >= m_record.lastProgress ? m_record.firstProgress : progress + 1;
            const TzIdleController::Hold idle;
            QCoreApplication::processEvents();
        }
    }
    return m_complete;
}

std::vector<double> TzBodePlotPage::PlotPairs() const
{
    std::vector<double> pairs;
    const auto first = static_cast<std::size_t>(m_record.plotFirst);
    const auto end = first + static_cast<std::size_t>(m_record.plotPairs);
    if (!m_complete || m_excitation.size() < end || m_response.size() < end)
        return pairs;
    pairs.reserve(2 * (end - first));
    for (std::size_t i = first; i < end; ++i) {
        pairs.push_back(m_excitation[i]);
        pairs.push_back(m_response[i]);
    }
    return pairs;
}

int TzBodePlotPage::ReadSamplePeriod()
{
    auto* scope = SiblingOf<VexaAScope>(this);
    if (!scope)
        return 0;
    scope->GetSampleTime().Refresh(true);
    return static_cast<int>(std::trunc(scope->GetSampleTime().GetValue()));
}

bool TzBodePlotPage::PreparePlot()
{
    const std::vector<double> pairs = PlotPairs();
    if (pairs.empty())
        return false;
    m_frequencyResponse.SetSamplePeriod(ReadSamplePeriod());
    m_frequencyResponse.SetMeasuredData(pairs.data(), static_cast<int>(pairs.size() * sizeof(double)));
    return true;
}

TzBodePlot& TzBodePlotPage::MakeWindow()
{
    if (!m_window)
        m_window = std::make_unique<TzBodePlot>(m_frequencyResponse);
    return *m_window;
}

void TzBodePlotPage::ShowPlot()
{
    if (PreparePlot())
        MakeWindow().DoModal();
}
