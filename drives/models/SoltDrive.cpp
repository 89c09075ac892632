#include "drives/models/SoltDrive.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/SoltAnalogOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/models/DriveRules.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SerialDriveParts.h"
#include "drives/models/SoltParameters.h"
#include "drives/models/VexaAnalogUpdateGuard.h"
#include "drives/motor/SoltEncoder.h"
#include "drives/motor/SoltMotor.h"
#include "drives/params/SoltOperMode.h"
#include "drives/scope/SoltScope.h"
#include "drives/service/SoltFaults.h"
#include "drives/service/SoltServiceInfo.h"
#include "drives/tuning/SoltTuning.h"
#include "drives/units/SoltUnitObjects.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <cmath>
#include <stdexcept>

namespace {

bool s_updating = false; // shared by all Solt drives while one writes dependent attributes

constexpr double kRateTimeProduct = 600000; // rate x time of the coupled acceleration pair
constexpr const char* kDualCurrent = "Dual Current Control/None";
constexpr int kOffLineText = 33040;

TzUlongAttribute& Ulong(TzAttribute& attribute)
{
    return static_cast<TzUlongAttribute&>(attribute);
}

// The number a character of an allocation text names (a decimal digit); 0 for any other.
int DigitOf(const std::string& text, std::size_t position)
{
    return position < text.size() && text[position] >= '0' && text[position] <= '9' ? text[position] - '0' : 0;
}

} // namespace

SoltDrive::SoltDrive()
    : m_params(this, GetDevice()), m_operMode(new SoltOperMode), m_digIn(new SoltDigIn), m_digOut(new SoltDigOut),
      m_scope(new SoltScope), m_motor(new SoltMotor), m_encoder(new SoltEncoder), m_tuning(new SoltTuning),
      m_analogOut(new SoltAnalogOut), m_monitor(std::make_unique<TzMonitor>()), m_faults(new SoltFaults),
      m_serviceInfo(new SoltServiceInfo)
{
    SetClass(kClassId);
    SetVersion(kNewVersion);
    m_commands = serial_drive::MakeCommands(GetDevice(), solt::Commands().size());
    m_velocityScale = std::make_unique<SoltVelocityScale>(this);
    m_positionScale = std::make_unique<SoltPositionScale>(this);
    m_accelScale = std::make_unique<SoltAccelScale>(this);
    m_currentScale = std::make_unique<SoltCurrentScale>(this);
    m_velocityUnits = std::make_unique<SoltVelocityUnits>(this);
    m_positionUnits = std::make_unique<SoltPositionUnits>(this);
    m_accelUnits = std::make_unique<SoltAccelUnits>(this);
    m_accelUserUnits = std::make_unique<SoltAccelUserUnits>(this);
    m_velocityUserUnits = std::make_unique<SoltVelocityUserUnits>(this);
    m_analogVelocityScale = std::make_unique<SoltAnalogVelocityScale>(this);
    m_analogVelocityUnits = std::make_unique<SoltAnalogVelocityUnits>(this);
}

SoltDrive::~SoltDrive()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    if (m_overrideAllocation)
        m_overrideAllocation->RemoveObserver(this);
    // Before the attributes go: each object tells its attributes to drop it.
    m_velocityScale.reset();
    m_positionScale.reset();
    m_accelScale.reset();
    m_currentScale.reset();
    m_velocityUnits.reset();
    m_positionUnits.reset();
    m_accelUnits.reset();
    m_accelUserUnits.reset();
    m_velocityUserUnits.reset();
    m_analogVelocityScale.reset();
    m_analogVelocityUnits.reset();
    m_windowName.reset();
    if (!m_initialised) {
        // The pages become children in Init; before that the drive holds them alone.
        for (TzObject* page : Pages())
            delete page;
    }
}

std::vector<TzObject*> SoltDrive::Pages() const
{
    return {m_operMode, m_digIn,     m_digOut, m_scope,  m_motor,
            m_encoder,  m_tuning,    m_analogOut, m_faults, m_serviceInfo};
}

TzObject* SoltDrive::GetChild(int classId)
{
    return serial_drive::PageOf(Pages(), classId);
}

namespace {

// The drive's scale and units objects by kind.
serial_drive::UnitObjects UnitObjectsOf(const SoltDrive& drive)
{
    return {.velocityScale = drive.GetVelocityScale(),
            .positionScale = drive.GetPositionScale(),
            .accelScale = drive.GetAccelScale(),
            .currentScale = drive.GetCurrentScale(),
            .velocityUnits = drive.GetVelocityUnits(),
            .positionUnits = drive.GetPositionUnits(),
            .accelUnits = drive.GetAccelUnits(),
            .accelUserUnits = drive.GetAccelUserUnits(),
            .velocityUserUnits = drive.GetVelocityUserUnits(),
            .analogVelocityScale = drive.GetAnalogVelocityScale(),
            .analogVelocityUnits = drive.GetAnalogVelocityUnits()};
}

} // namespace

TzScale* SoltDrive::ScaleObjectOf(const std::string& kind) const
{
    return UnitObjectsOf(*this).Scale(kind);
}

TzUnits* SoltDrive::UnitsObjectOf(const std::string& kind) const
{
    return UnitObjectsOf(*this).Units(kind);
}

DriveCommand& SoltDrive::Command(const std::string& mnemonic) const
{
    return serial_drive::FindCommand(m_commands, mnemonic, {}, "Solt");
}

void SoltDrive::ObserveUnitSources()
{
    m_velocityScale->ObserveSources();
    m_positionScale->ObserveSources();
    m_accelScale->ObserveSources();
    m_currentScale->ObserveSources();
    m_velocityUnits->ObserveSources();
    m_positionUnits->ObserveSources();
    m_accelUnits->ObserveSources();
    m_accelUserUnits->ObserveSources();
    m_velocityUserUnits->ObserveSources();
    m_analogVelocityScale->ObserveSources();
    m_analogVelocityUnits->ObserveSources();
}

void SoltDrive::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(kNewVersion);
    TzStringAttribute* name = GetName();
    name->Define(951);
    name->SetLengthValidation(new TzValStringLength(32, 0));
    name->AddValidation(new TzValUniqueName());

    m_monitor->SetParent(this);
    for (TzObject* page : Pages())
        AddChild(page, false);
    m_initialised = true;

    serial_drive::UseUnitObjects(m_params, UnitObjectsOf(*this));
    m_params.Build(solt::SettingsTable());
    m_params.Build(solt::StatusTable());
    m_params.LinkRefreshPartners();
    // The motor page before the units, which follow its motor values; after the drive's
    // parameters, whose composite holds its identification switch.
    m_motor->Init();
    ObserveUnitSources();
    m_params.AssignUnitObjects();

    auto* mode = static_cast<TzIndexSelection*>(Find("Current Operating Mode"));
    m_windowName = std::make_unique<TzIndexedName>(mode, Find("In Speed Window"), 5);
    const char* windows[] = {"In Position", "In Speed Window", "In Position", "In Speed Window", "In Position"};
    for (int value = 0; value < 5; ++value)
        m_windowName->AddName(value, windows[value]);

    serial_drive::DefineCommands(*this, m_commands, solt::Commands());
    for (const char* property : solt::PropertyOrder())
        AddProperty(property == std::string("Up to Speed") ? Find(property, 0x1F7) : &Attr(property));
    for (const char* status : solt::StatusOrder())
        AddStatus(&Attr(status));
    for (auto& command : m_commands)
        AddCommand(command.get());

    for (TzObject* page : {static_cast<TzObject*>(m_operMode), static_cast<TzObject*>(m_digIn),
                           static_cast<TzObject*>(m_digOut), static_cast<TzObject*>(m_scope),
                           static_cast<TzObject*>(m_encoder), static_cast<TzObject*>(m_tuning),
                           static_cast<TzObject*>(m_analogOut), static_cast<TzObject*>(m_monitor.get()),
                           static_cast<TzObject*>(m_faults), static_cast<TzObject*>(m_serviceInfo)})
        page->Init();

    m_overrideAllocation = &m_digIn->GetAllocation(1);
    Attr("Current Operating Mode").AddRefreshAttribute(m_overrideAllocation);
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
    m_overrideAllocation->AddObserver(this);
}

void SoltDrive::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    TzDevice* device = GetDevice();
    m_operMode->Attach(device, 1, 0);
    m_digIn->AttachToDevice(device, 1);
    m_digOut->AttachToDevice(device, 1);
    m_scope->Attach(device, 1, 0);
    m_motor->AttachToDevice(device, 1);
    m_encoder->Attach(device, 1, 0);
    m_tuning->Attach(device, 1, 0);
    m_analogOut->Attach(device, 1, 0);
    m_faults->Attach(device, 1, 0);
    m_serviceInfo->AttachToDevice(device, 1);
    m_monitor->Attach(device, -1, 0);
    drive_rules::NameNamelessDrive(*GetName());
    if (auto* solt = dynamic_cast<SoltDevice*>(device))
        solt->SetDrive(this);
}

void SoltDrive::AttachDBChildren()
{
    drive_rules::AttachStoredChildren(*this, [this](int classId) { return GetChild(classId); });
    m_monitor->Attach(GetDevice(), -1, 0);
    m_motor->RefreshUnitSources();
}

void SoltDrive::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<SoltDrive*>(source);
    if (!from || source->GetClass() != kClassId)
        return;
    TzObject::Copy(from, false);
    const std::pair<TzObject*, TzObject*> steps[] = {
        {m_operMode, from->m_operMode}, {m_digIn, from->m_digIn},       {m_digOut, from->m_digOut},
        {m_motor, from->m_motor},       {m_encoder, from->m_encoder},   {m_tuning, from->m_tuning},
        {m_analogOut, from->m_analogOut}, {m_scope, from->m_scope},     {m_faults, from->m_faults},
        {m_serviceInfo, from->m_serviceInfo},
    };
    for (const auto& [to, page] : steps) {
        if (CopyCancelled())
            return;
        to->Copy(page, true);
    }
    CopyCancelled();
}

void SoltDrive::Reattach(TzDevice* device, int instance)
{
    TzObject::Attach(device, instance, 0);
    for (const char* name : {"Acceleration Time", "Deceleration Time", "Displayed Units", "Position Label",
                             "Position Scale", "Velocity Label", "Velocity Scale", "Acceleration Label",
                             "Acceleration Scale"})
        Attr(name).Refresh(false);
}

bool SoltDrive::SaveParameters()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine())
        return true;
    return drive_rules::SaveParameters(device, Attr("Save Powerup"));
}

void SoltDrive::WaitForReset()
{
    if (m_resetWait)
        m_resetWait(3000);
    else
        platform::Pause(3000);
}

void SoltDrive::Reset(bool confirm)
{
    TzDevice* device = GetDevice();
    if (!device) {
        TzMsgBox().Show(TzAppStrings::Load(kOffLineText), platform::MsgType::kOk);
        return;
    }
    if (!drive_rules::MayReset(device, confirm, true, {.enableInput = [this] { return IsEnableInputActive(); }}))
        return;
    SaveParameters();
    Command("HWR").Execute(true);
    WaitForReset();
    m_motor->RefreshFromDrive();
}

void SoltDrive::ScheduleResetPrompt()
{
    m_deferredReset.Schedule(GetDevice());
}

void SoltDrive::ResetPrompt()
{
    if (drive_rules::AskDeferredReset(GetDevice()))
        Reset(false);
}

std::uint64_t SoltDrive::InputStates()
{
    std::uint64_t value = 0;
    for (char c : Attr("IO Status").GetAsString()) {
        const int digit = TzStringAttribute::ToHexVal(c);
        if (digit < 0 || value >> 60)
            return 0;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

bool SoltDrive::IsEnableInputActive()
{
    const int input = DigitOf(m_digIn->GetAllocation(0).GetAsString(), 3);
    Attr("IO Status").Refresh(false);
    return input != 0 && ((InputStates() >> (input - 1)) & 1u);
}

void SoltDrive::SetCurrentOperatingMode(bool second)
{
    Attr("Current Operating Mode")
        .SetAsString(drive_rules::OperatingModeText(Attr("Control Mode").GetAsString(), second), TzValueOrigin::Own);
}

void SoltDrive::ShowRates(bool shown)
{
    for (const char* name : {"Acceleration", "Deceleration", "S-Curve Time"})
        Attr(name).SetHidden(!shown);
}

void SoltDrive::OnAccelerationLimits()
{
    VexaAnalogUpdateGuard guard(s_updating);
    const bool active = static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).GetValue();
    ShowRates(active);
    const char* names[] = {"Acceleration Time", "Deceleration Time"};
    for (int i = 0; i < 2; ++i) {
        auto& time = Ulong(Attr(names[i]));
        if (!active) {
            // Switched off, each time is kept as it stands (a read that found it unchanged
            // saved nothing) and goes to 0.
            if (time.GetInternalValue() != 0) {
                m_savedTime[i] = time.GetInternalValue();
                m_savedFromDrive[i] = time.IsDriveValue();
            }
            time.SetInternalValue(0);
            continue;
        }
        // Switched on, each time goes back to what it held before it was switched off, when
        // that was the drive's value or the user switched them on.
        const TzDerivedWrite putBack{TzDerivedWrite::PutBack{m_savedFromDrive[i], true}};
        time.SetInternalValue(m_savedTime[i]);
    }
}

void SoltDrive::OnRateChanged(bool deceleration)
{
    if (!static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).GetValue())
        return;
    const std::uint32_t rate = Ulong(Attr(deceleration ? "Deceleration" : "Acceleration")).GetInternalValue();
    if (rate == 0)
        return; // no time for a rate of 0: the time stays
    VexaAnalogUpdateGuard guard(s_updating);
    auto& time = Ulong(Attr(deceleration ? "Deceleration Time" : "Acceleration Time"));
    // The rate also announces a change of its scale with its value unchanged: a time that
    // holds the drive's value already (it has no scale: what it holds is what it shows) is
    // not written again. A time not read is written when the write may go (TzDerivedWrite:
    // a rate that is the drive's, or the user's command); the program's own rate gives a
    // time holding its value nothing.
    const double shown = kRateTimeProduct / rate;
    const bool same = static_cast<double>(time.GetInternalValue()) == std::floor(shown + 0.5);
    if (!same || (!time.IsDriveValue() && TzDerivedWrite::Allows()))
        time.SetValue(shown, TzValueOrigin::Own);
    m_savedTime[deceleration ? 1 : 0] = time.GetInternalValue();
    m_savedFromDrive[deceleration ? 1 : 0] = time.IsDriveValue();
}

void SoltDrive::OnTimesChanged()
{
    VexaAnalogUpdateGuard guard(s_updating);
    auto& accelTime = Ulong(Attr("Acceleration Time"));
    auto& decelTime = Ulong(Attr("Deceleration Time"));
    accelTime.Refresh(false);
    decelTime.Refresh(false);
    auto& limits = static_cast<TzBoolAttribute&>(Attr("Acceleration Limits"));
    const bool limited = accelTime.GetInternalValue() != 0 || decelTime.GetInternalValue() != 0;
    {
        const TzDerivedWrite fromBoth{&accelTime, &decelTime};
        limits.SetValue(limited, TzValueOrigin::Own);
    }
    ShowRates(limited);
    if (!limited)
        return;
    const TzUlongAttribute* times[] = {&accelTime, &decelTime};
    const char* rates[] = {"Acceleration", "Deceleration"};
    for (int i = 0; i < 2; ++i) {
        const TzDerivedWrite fromTime{times[i]};
        const std::uint32_t time = times[i]->GetInternalValue();
        m_savedTime[i] = time;
        m_savedFromDrive[i] = times[i]->IsDriveValue();
        // A time of 0 has no rate: the rate stays.
        if (time != 0)
            Ulong(Attr(rates[i])).SetInternalValue(static_cast<std::uint32_t>(kRateTimeProduct / time));
    }
}

void SoltDrive::OnOverrideInput()
{
    const int input = m_overrideAllocation ? DigitOf(m_overrideAllocation->GetAsString(), 0) : 0;
    const bool active = input != 0 && ((InputStates() >> (input - 1)) & 1u);
    VexaAnalogUpdateGuard guard(s_updating);
    SetCurrentOperatingMode(active);
}

void SoltDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    auto is = [&](const char* name) { return subject == static_cast<platform::Subject*>(Find(name)); };
    switch (reason) {
    case TzUpdate::ValueWritten:
        if (is("Operation Mode")) {
            TzAttribute& mode = Attr("Operation Mode");
            const std::string before = mode.GetPrevAsString();
            const std::string now = mode.GetAsString();
            if (before != now && (before == kDualCurrent || now == kDualCurrent))
                ScheduleResetPrompt();
        }
        return;
    case TzUpdate::Destroying:
        if (m_overrideAllocation && subject == static_cast<platform::Subject*>(m_overrideAllocation)) {
            m_overrideAllocation->RemoveObserver(this);
            m_overrideAllocation = nullptr;
        }
        std::erase_if(m_observed, [subject](TzAttribute* a) { return static_cast<platform::Subject*>(a) == subject; });
        return;
    case TzUpdate::ValueChanged:
        break;
    default:
        return;
    }
    if (s_updating)
        return;
    if (is("Acceleration Limits"))
        OnAccelerationLimits();
    else if (is("Acceleration") || is("Deceleration"))
        OnRateChanged(is("Deceleration"));
    else if (is("Acceleration Time") || is("Deceleration Time"))
        OnTimesChanged();
    else if (is("Control Mode") || is("IO Status") ||
             (m_overrideAllocation && subject == static_cast<platform::Subject*>(m_overrideAllocation)))
        OnOverrideInput();
}
