#include "drives/models/PramoDrive.h"

#include "app/factory/DriveCommand.h"
#include "app/online/TzDriveText.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/PramoAnalogOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"
#include "drives/models/DriveRules.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoParameters.h"
#include "drives/models/SerialDriveParts.h"
#include "drives/models/VexaAnalogUpdateGuard.h"
#include "drives/motion/SerialHoming.h"
#include "drives/motor/PramoEncoder.h"
#include "drives/motor/PramoMotor.h"
#include "drives/params/PramoOperMode.h"
#include "drives/scope/PramoScope.h"
#include "drives/service/PramoFaults.h"
#include "drives/service/PramoServiceInfo.h"
#include "drives/tuning/PramoTuning.h"
#include "drives/units/PramoUnitObjects.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <cmath>
#include <stdexcept>

namespace {

// Shared by all Pramo drives while one zeroes its ramps for inactive acceleration limits.
bool s_updating = false;

constexpr const char* kRampTimes[] = {"Acceleration Time", "Deceleration Time"};
constexpr const char* kRates[] = {"Acceleration", "Deceleration"};

TzUlongAttribute& Ulong(TzAttribute& attribute)
{
    return static_cast<TzUlongAttribute&>(attribute);
}

} // namespace

double AccelTimeToRate(double timeMs)
{
    return 100000.0 / timeMs;
}

PramoDrive::PramoDrive()
    : m_params(this, GetDevice()), m_operMode(new PramoOperMode), m_digIn(new PramoDigIn),
      m_digOut(new PramoDigOut), m_scope(new PramoScope), m_motor(new PramoMotor), m_encoder(new PramoEncoder),
      m_tuning(new PramoTuning), m_analogOut(new PramoAnalogOut), m_monitor(std::make_unique<TzMonitor>()),
      m_faults(new PramoFaults), m_serviceInfo(new PramoServiceInfo)
{
    SetClass(kClassId);
    SetVersion(kModelVersion);
    m_commands = serial_drive::MakeCommands(GetDevice(), pramo::Commands().size());
    m_velocityScale = std::make_unique<PramoVelocityScale>(this);
    m_velocityUnits = std::make_unique<PramoVelocityUnits>(this);
    m_currentScale = std::make_unique<PramoCurrentScale>(this);
    m_positionScale = std::make_unique<PramoPositionScale>(this);
    m_accelScale = std::make_unique<PramoAccelScale>(this);
    m_positionUnits = std::make_unique<PramoPositionUnits>(this);
    m_accelUnits = std::make_unique<PramoAccelUnits>(this);
    m_accelUserUnits = std::make_unique<PramoAccelUserUnits>(this);
    m_velocityUserUnits = std::make_unique<PramoVelocityUserUnits>(this);
    m_analogVelocityScale = std::make_unique<PramoAnalogVelocityScale>(this);
    m_analogVelocityUnits = std::make_unique<PramoAnalogVelocityUnits>(this);
}

PramoDrive::~PramoDrive()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    if (m_overrideAllocation)
        m_overrideAllocation->RemoveObserver(this);
    // Before the attributes go: each object tells its attributes to drop it.
    m_velocityScale.reset();
    m_velocityUnits.reset();
    m_currentScale.reset();
    m_positionScale.reset();
    m_accelScale.reset();
    m_positionUnits.reset();
    m_accelUnits.reset();
    m_accelUserUnits.reset();
    m_velocityUserUnits.reset();
    m_analogVelocityScale.reset();
    m_analogVelocityUnits.reset();
    m_windowName.reset();
    if (!m_initialised)
        for (TzObject* page : Pages())
            delete page;
}

std::vector<TzObject*> PramoDrive::Pages() const
{
    return {m_operMode, m_digIn, m_digOut, m_scope, m_motor, m_encoder, m_tuning, m_analogOut, m_faults, m_serviceInfo};
}

TzObject* PramoDrive::GetChild(int classId)
{
    return serial_drive::PageOf(Pages(), classId);
}

TzAttribute* PramoDrive::GetCurrentFeedbackAttribute()
{
    throw std::logic_error("The method or operation is not implemented.");
}

DriveCommand& PramoDrive::GetDisableCommand()
{
    return Command("SVROF");
}

DriveCommand& PramoDrive::GetServoOnCommand()
{
    return Command("SVRON");
}

DriveCommand& PramoDrive::Command(const std::string& mnemonic, const std::string& argument) const
{
    return serial_drive::FindCommand(m_commands, mnemonic, argument, "Pramo");
}

void PramoDrive::ObserveUnitSources()
{
    m_velocityScale->ObserveSources();
    m_velocityUnits->ObserveSources();
    m_currentScale->ObserveSources();
    m_positionScale->ObserveSources();
    m_accelScale->ObserveSources();
    m_positionUnits->ObserveSources();
    m_accelUnits->ObserveSources();
    m_accelUserUnits->ObserveSources();
    m_velocityUserUnits->ObserveSources();
    m_analogVelocityScale->ObserveSources();
    m_analogVelocityUnits->ObserveSources();
}

serial_drive::UnitObjects PramoDrive::UnitObjects() const
{
    return {.velocityScale = m_velocityScale.get(),
            .positionScale = m_positionScale.get(),
            .accelScale = m_accelScale.get(),
            .currentScale = m_currentScale.get(),
            .velocityUnits = m_velocityUnits.get(),
            .positionUnits = m_positionUnits.get(),
            .accelUnits = m_accelUnits.get(),
            .accelUserUnits = m_accelUserUnits.get(),
            .velocityUserUnits = m_velocityUserUnits.get(),
            .analogVelocityScale = m_analogVelocityScale.get(),
            .analogVelocityUnits = m_analogVelocityUnits.get()};
}

void PramoDrive::Init()
{
    Drive::Init();
    SetClass(kClassId);
    SetVersion(kModelVersion);
    serial_drive::DefineName(*this);

    m_monitor->SetParent(this);
    for (TzObject* page : Pages())
        AddChild(page, false);
    m_initialised = true;

    serial_drive::UseUnitObjects(m_params, UnitObjects());
    m_settings = pramo::SettingsTable();
    m_status = pramo::StatusTable();
    m_params.Build(m_settings);
    m_params.Build(m_status);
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

    serial_drive::DefineCommands(*this, m_commands, pramo::Commands());
    for (const char* property : pramo::PropertyOrder())
        AddProperty(&Attr(property));
    for (const char* status : pramo::StatusOrder())
        AddStatus(&Attr(status));
    for (auto& command : m_commands)
        AddCommand(command.get());

    for (TzObject* page : {static_cast<TzObject*>(m_operMode), static_cast<TzObject*>(m_digIn),
                           static_cast<TzObject*>(m_digOut), static_cast<TzObject*>(m_scope),
                           static_cast<TzObject*>(m_encoder), static_cast<TzObject*>(m_tuning),
                           static_cast<TzObject*>(m_analogOut), static_cast<TzObject*>(m_monitor.get()),
                           static_cast<TzObject*>(m_faults), static_cast<TzObject*>(m_serviceInfo)})
        page->Init();
    for (TzObject* page : m_operMode->GetChildren())
        if (auto* homing = dynamic_cast<motion::SerialHoming*>(page))
            homing->TakeShownDefaults();

    m_overrideAllocation = &m_digIn->GetAllocation(1);
    Attr("Current Operating Mode").AddRefreshAttribute(m_overrideAllocation);
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
    m_overrideAllocation->AddObserver(this);
}

void PramoDrive::AttachDBChildren()
{
    drive_rules::AttachStoredChildren(*this, [this](int classId) { return GetChild(classId); });
    m_monitor->Attach(GetDevice(), -1, 0);
    m_motor->RefreshUnitSources();
}

void PramoDrive::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    TzDevice* device = GetDevice();
    m_operMode->Attach(device, 1, 0);
    m_digIn->AttachOnLine(device, 1);
    m_digOut->AttachOnLine(device, 1);
    m_scope->Attach(device, 1, 0);
    m_motor->AttachOnLine(device, 1);
    m_encoder->Attach(device, 1, 0);
    m_tuning->Attach(device, 1, 0);
    m_analogOut->Attach(device, 1, 0);
    m_faults->Attach(device, 1, 0);
    m_serviceInfo->AttachOnLine(device, 1);
    m_monitor->Attach(device, -1, 0);
    drive_rules::NameNamelessDrive(*GetName());
    if (auto* pramo = dynamic_cast<VexaDevice*>(device))
        pramo->SetDrive(this);
}

void PramoDrive::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<PramoDrive*>(source);
    if (!from || source->GetClass() != kClassId)
        return;
    TzObject::Copy(from, false);
    const std::pair<TzObject*, TzObject*> steps[] = {
        {m_operMode, from->m_operMode}, {m_digIn, from->m_digIn},         {m_digOut, from->m_digOut},
        {m_motor, from->m_motor},       {m_encoder, from->m_encoder},     {m_tuning, from->m_tuning},
        {m_analogOut, from->m_analogOut}, {m_scope, from->m_scope},       {m_faults, from->m_faults},
        {m_serviceInfo, from->m_serviceInfo},
    };
    for (const auto& [to, page] : steps) {
        if (CopyCancelled())
            return;
        to->Copy(page, true);
    }
}

void PramoDrive::AttachAndRefresh(TzDevice* device, int instance)
{
    TzObject::Attach(device, instance, 0);
    for (const char* name : {"Acceleration Time", "Acceleration", "Deceleration Time", "Deceleration",
                             "Displayed Units", "Position Label", "Position Scale", "Velocity Label", "Velocity Scale",
                             "Acceleration Label", "Acceleration Scale"})
        Attr(name).Refresh(false);
}

// ---- drive operations -------------------------------------------------------------------

void PramoDrive::SaveParameters()
{
    drive_rules::SaveParameters(GetDevice(), Attr("Save Powerup"));
}

bool PramoDrive::RefreshEnabled()
{
    Attr("Statuses").Refresh(false);
    return static_cast<TzBoolAttribute&>(Attr("Soft Enabled")).GetValue();
}

bool PramoDrive::IsInputOn(char allocation)
{
    const int input = allocation >= '0' && allocation <= '9' ? allocation - '0' : 0;
    std::int64_t states = 0;
    std::size_t pos = 0;
    if (!TzDriveText::ReadDecimal(Attr("IO Status").GetAsString(), pos, states))
        states = 0;
    return input != 0 && ((static_cast<std::uint64_t>(states) >> (input - 1)) & 1u);
}

bool PramoDrive::IsEnableInputActive()
{
    TzStringAttribute& allocation = m_digIn->GetAllocation(0);
    allocation.Refresh(false);
    Attr("IO Status").Refresh(false);
    const std::string text = allocation.GetAsString();
    return IsInputOn(text.size() > 3 ? text[3] : '0');
}

void PramoDrive::ResetDrive(bool ask)
{
    drive_rules::ResetGuard guard{.enableInput = [this] { return IsEnableInputActive(); }};
    if (drive_rules::ResetAndWait(GetDevice(), ask, [this] { SaveParameters(); }, Command("ETC16"), 3000, m_resetWait,
                                  GetLiveCommand(), guard))
        m_motor->RefreshFromDrive();
}

void PramoDrive::AskResetNow()
{
    if (drive_rules::AskDeferredReset(GetDevice()))
        ResetDrive(false);
}

void PramoDrive::ScheduleResetPrompt()
{
    m_deferredReset.Schedule(GetDevice());
}

void PramoDrive::ShowCurrentOperatingMode(bool overrideActive)
{
    Attr("Current Operating Mode")
        .SetAsString(drive_rules::OperatingModeText(Attr("Control Mode").GetAsString(), overrideActive), TzValueOrigin::Own);
}

// ---- keeping the values consistent ----------------------------------------------------

void PramoDrive::OnAccelerationLimits()
{
    VexaAnalogUpdateGuard guard(s_updating);
    const bool active = static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).GetValue();
    if (!active)
        for (const char* name : {kRampTimes[0], kRates[0], kRampTimes[1], kRates[1]})
            Ulong(Attr(name)).SetValue(0, TzValueOrigin::Own);
    for (const char* name : {kRampTimes[0], kRates[0], kRampTimes[1], kRates[1], "S-Curve Time"})
        Attr(name).SetHidden(!active);
}

void PramoDrive::OnRampTime(bool deceleration)
{
    const std::uint32_t time = Ulong(Attr(kRampTimes[deceleration])).GetInternalValue();
    const double rate = time == 0 ? 0 : std::trunc(AccelTimeToRate(time));
    Ulong(Attr(kRates[deceleration])).SetInternalValue(static_cast<std::uint32_t>(rate));
}

void PramoDrive::OnOverrideInput()
{
    if (!m_overrideAllocation)
        return;
    const std::string allocation = m_overrideAllocation->GetAsString();
    ShowCurrentOperatingMode(IsInputOn(allocation.empty() ? '0' : allocation[0]));
}

void PramoDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const auto is = [&](const char* name) { return subject == static_cast<platform::Subject*>(Find(name)); };
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueWritten:
        if (is("Operation Modes (Main/Override)")) {
            TzAttribute& modes = Attr("Operation Modes (Main/Override)");
            if (modes.GetPrevAsString() != modes.GetAsString())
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
    case TzUpdate::ValueChanged: break;
    default: return;
    }
    if (s_updating)
        return;
    if (is("Acceleration Limits"))
        OnAccelerationLimits();
    else if (is(kRampTimes[0]) || is(kRampTimes[1]))
        OnRampTime(is(kRampTimes[1]));
    else if (is("Control Mode") || is("IO Status") ||
             (m_overrideAllocation && subject == static_cast<platform::Subject*>(m_overrideAllocation)))
        OnOverrideInput();
}
