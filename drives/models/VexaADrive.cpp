#include "drives/models/VexaADrive.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/VexaAAnalogOut.h"
#include "drives/io/VexaADigIn.h"
#include "drives/io/VexaADigOut.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/io/BrennDigOut.h"
#include "drives/motor/BrennMotor.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaACopyFromVexaN.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaADriveParts.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAStatusText.h"
#include "drives/models/VexaAnalogUpdateGuard.h"
#include "drives/models/VexaTouchProbe.h"
#include "drives/motion/VexaAControlPanel.h"
#include "drives/motor/VexaAEncoder.h"
#include "drives/motor/VexaAFullyClosed.h"
#include "drives/motor/VexaALinear.h"
#include "drives/motor/VexaAMotor.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/params/VexaAGroupMode.h"
#include "drives/params/VexaAOperMode.h"
#include "drives/scope/VexaAScope.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/tuning/VexaABodePlot.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaAVibration.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "drives/params/GroupModeOwners.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "framework/model/TzUlongOptions.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

TzUlongAttribute& Ulong(TzAttribute& attribute)
{
    return static_cast<TzUlongAttribute&>(attribute);
}

void Range(TzAttribute& attribute, double min, double max)
{
    auto* range = new TzValRangeValidation();
    range->SetMin(min);
    range->SetMax(max);
    attribute.SetRangeValidation(range);
}

} // namespace

namespace vexaa {

namespace {
bool s_updating = false;
} // namespace

const VexaAnalogFamily& Family()
{
    static const VexaAnalogFamily family{
        .classId = VexaADrive::kClassId,
        .newVersion = VexaADrive::kNewVersion,
        .firmwareName = "VexaA Current Firmware Version",
        .advancedProduct = "ZYN : VexaA Advanced",
        .settings = SettingsTable(),
        .status = StatusTable(),
        .properties = PropertyOrder(),
        .statusOrder = StatusOrder(),
        .copies = {vexa_analog_copy::kOwnFamily, vexa_analog_copy::kFromVexaN, vexa_analog_copy::kFromBrenn},
        .updating = &s_updating,
    };
    return family;
}

} // namespace vexaa

// The VexaA classes of the pages and the scale and units objects.
struct VexaAParts {
    TZ_VEXA_ANALOG_PARTS(VexaA);
    using ExtraPage = VexaAFullyClosed;
    using VelocityScale100 = VexaAVelocityScale100;
    using ViscousFrictionCoefficientUnits = VexaAViscousFrictionCoefficientUnits;
    using TuningInPositionSizeUnits = void;
};

VexaADrive::VexaADrive() : VexaADrive(vexaa::Family())
{
    MakeParts<VexaAParts>();
}

VexaADrive::VexaADrive(const VexaAnalogFamily& family)
    : m_family(family), m_updating(*family.updating), m_params(this, GetDevice())
{
    SetClass(m_family.classId);
    for (std::size_t i = 0; i < vexaa::Commands().size(); ++i)
        m_commands.push_back(std::make_unique<DriveCommand>(GetDevice()));
    SetVersion(m_family.newVersion);
}

VexaADrive::~VexaADrive()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    if (m_observedInput)
        m_observedInput->RemoveObserver(this);
    delete m_monitor;
    // Before the attributes go: each object tells its attributes to drop it.
    DeleteUnitObjects();
    m_windowName.reset();
    if (!m_initialised) {
        // Pages become children in Init; before that the drive holds them alone.
        for (const PageSlot& slot : Pages())
            delete slot.page;
    }
}

std::vector<VexaADrive::PageSlot> VexaADrive::Pages() const
{
    std::vector<TzObject*> pages{m_operMode, m_digIn,    m_digOut,     m_scope,     m_motor,
                                 m_linear,   m_encoder,  m_tuning,     m_tuningless, m_resonant,
                                 m_vibration, m_bodePlot, m_analogOut, m_faults,    m_serviceInfo,
                                 m_groupMode, m_controlPanel};
    if (m_family.extraPageAfterLinear)
        pages.insert(pages.begin() + 6, m_extraPage);
    else
        pages.push_back(m_extraPage);
    std::vector<PageSlot> pageSlots;
    for (TzObject* page : pages)
        pageSlots.push_back({page->GetClass(), page});
    return pageSlots;
}

TzObject* VexaADrive::PageOf(int classId) const
{
    for (const PageSlot& slot : Pages())
        if (slot.classId == classId)
            return slot.page;
    return nullptr;
}

TzScale* VexaADrive::ScaleObjectOf(const std::string& kind) const
{
    const std::pair<const char*, TzScale*> scales[] = {
        {"VelocityScale", m_velocityScale.get()},     {"VelocityScale100", m_velocityScale100.get()},
        {"PositionScale", m_positionScale.get()},     {"PositionMeterScale", m_positionMeterScale.get()},
        {"AccelScale", m_accelScale.get()},           {"CurrentScale", m_currentScale.get()},
        {"AnalogVelocityScale", m_analogVelocityScale.get()}};
    for (const auto& [name, scale] : scales)
        if (kind == name)
            return scale; // null where the variant has none
    throw std::out_of_range("no VexaA scale object " + kind);
}

TzUnits* VexaADrive::UnitsObjectOf(const std::string& kind) const
{
    const std::pair<const char*, TzUnits*> units[] = {
        {"VelocityUnits", m_velocityUnits.get()},
        {"PositionUnits", m_positionUnits.get()},
        {"AccelUnits", m_accelUnits.get()},
        {"AccelUserUnits", m_accelUserUnits.get()},
        {"VelocityUserUnits", m_velocityUserUnits.get()},
        {"AnalogVelocityUnits", m_analogVelocityUnits.get()},
        {"AnalogOut1Units", m_analogOut1Units.get()},
        {"AnalogOut2Units", m_analogOut2Units.get()},
        {"ViscousFrictionCoefficientUnits", m_viscousFrictionUnits.get()},
        {"TuningInPositionSizeUnits", m_tuningInPositionSizeUnits.get()}};
    for (const auto& [name, object] : units)
        if (kind == name)
            return object;
    throw std::out_of_range("no VexaA units object " + kind);
}

void VexaADrive::ObserveUnitSources()
{
    // In the order the sources are told; a variant may lack some of the objects.
    for (auto* object : std::initializer_list<vexaa_units::SourceScale*>{
             m_velocityScale.get(), m_velocityScale100.get()})
        if (object)
            object->ObserveSources();
    m_velocityUnits->ObserveSources();
    m_positionScale->ObserveSources();
    m_positionMeterScale->ObserveSources();
    m_accelScale->ObserveSources();
    m_currentScale->ObserveSources();
    for (auto* object : std::initializer_list<vexaa_units::SourceUnits*>{
             m_positionUnits.get(), m_accelUnits.get(), m_accelUserUnits.get(), m_velocityUserUnits.get()})
        object->ObserveSources();
    m_analogVelocityScale->ObserveSources();
    for (auto* object : std::initializer_list<vexaa_units::SourceUnits*>{
             m_analogVelocityUnits.get(), m_viscousFrictionUnits.get(), m_tuningInPositionSizeUnits.get()})
        if (object)
            object->ObserveSources();
}

void VexaADrive::DeleteUnitObjects()
{
    m_positionScale.reset();
    m_positionMeterScale.reset();
    m_accelScale.reset();
    m_accelUnits.reset();
    m_accelUserUnits.reset();
    m_velocityUserUnits.reset();
    m_positionUnits.reset();
    m_analogVelocityScale.reset();
    m_analogVelocityUnits.reset();
    m_analogOut1Units.reset();
    m_analogOut2Units.reset();
    m_currentScale.reset();
    m_velocityScale.reset();
    m_velocityScale100.reset();
    m_velocityUnits.reset();
    m_viscousFrictionUnits.reset();
    m_tuningInPositionSizeUnits.reset();
}

TzObject* VexaADrive::GetChild(int classId)
{
    return PageOf(classId);
}

TzObject* VexaADrive::GetTuning() { return m_family.pagesThroughDrive ? m_tuning : nullptr; }
TzObject* VexaADrive::GetTuningless() { return m_family.pagesThroughDrive ? m_tuningless : nullptr; }
TzObject* VexaADrive::GetResonant() { return m_family.pagesThroughDrive ? m_resonant : nullptr; }
TzObject* VexaADrive::GetScope() { return m_family.pagesThroughDrive ? m_scope : nullptr; }

TzAttribute* VexaADrive::GetCurrentFeedbackAttribute()
{
    return Find("Current Feedback(RMS)");
}

DriveCommand& VexaADrive::GetServoOffCommand()
{
    return *m_commands[6];
}

DriveCommand& VexaADrive::GetServoOnCommand()
{
    return *m_commands[7];
}

std::unique_ptr<VexaADefault> VexaADrive::MakeMotorDefault(const std::string& rotary, const std::string& linear)
{
    std::unique_ptr<VexaADefault> made = m_makeDefault(this);
    made->AttachToMotorType();
    made->SetBaseDefault(rotary);
    made->SetLinearDefault(linear);
    return made;
}

VexaADefault* VexaADrive::NewMotorDefault(const std::string& rotary, const std::string& linear)
{
    m_defaults.push_back(MakeMotorDefault(rotary, linear));
    return m_defaults.back().get();
}

std::uint32_t VexaADrive::FirmwareVersion()
{
    return Ulong(Attr(m_family.firmwareName)).GetInternalValue();
}

void VexaADrive::Init()
{
    Drive::Init();
    SetClass(m_family.classId);

    TzStringAttribute* name = GetName();
    vexa_drive::DefineDriveName(*name);

    m_monitor->SetParent(this);
    for (const PageSlot& slot : Pages())
        AddChild(slot.page, false);
    m_initialised = true;

    // The pages the defaults follow must exist before any attribute takes one.
    m_motor->Init();

    m_params.unitsObjectOf = [this](const char* kind) { return UnitsObjectOf(kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return ScaleObjectOf(kind); };
    m_params.onMotorDefault = [this](TzAttribute& attribute, const drive_param::Def& def) {
        attribute.SetDefaultObject(NewMotorDefault(def.rotary, def.linear));
    };
    m_params.SetFirstVersions(m_family.firmwareGates);
    m_params.Build(m_family.settings);
    Ulong(Attr(m_family.firmwareName)).SetInternalValue(GetVersion());
    m_params.Build(m_family.status);
    std::vector<drive_param::ModbusAddress> registers;
    for (const drive_param::ModbusAddress& entry : m_family.modbus) {
        if (entry.id == 951)
            name->SetModbusAddress(entry.address); // the object name
        else
            registers.push_back(entry);
    }
    m_params.SetModbusAddresses(registers);
    m_params.LinkRefreshPartners();
    // The scale and units objects follow the motor type, the units choice and the user
    // scaling; they observe those before any attribute takes one.
    ObserveUnitSources();
    m_params.AssignUnitObjects();
    DefineFirmwareDependent();

    auto* mode = static_cast<TzIndexSelection*>(Find("Current Operating Mode"));
    m_windowName = std::make_unique<TzIndexedName>(mode, Find("Within Velocity/Position Window"), 5);
    const char* windows[] = {"Within Position Window", "Within Speed Window", "Within Position Window",
                             "Within Speed Window", "Within Position Window"};
    for (int value = 0; value < 5; ++value)
        m_windowName->AddName(value, windows[value]);

    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const vexaa::CommandDef& def = vexaa::Commands()[i];
        m_commands[i]->SetObject(this);
        m_commands[i]->Define(def.mnemonic, def.argument, def.kind);
    }

    for (const char* property : m_family.properties)
        AddProperty(&Attr(property));
    for (const char* status : m_family.statusOrder)
        AddStatus(&Attr(status));
    for (auto& command : m_commands)
        AddCommand(command.get());

    for (const PageSlot& slot : Pages())
        if (slot.page != m_motor)
            slot.page->Init();
    m_monitor->Init();
    m_listed = group_mode::CompleteOwners(*this);
    // The output units follow the analog-output page's selections, which exist now.
    for (vexaa_units::SourceUnits* units : {static_cast<vexaa_units::SourceUnits*>(m_analogOut1Units.get()),
                                            static_cast<vexaa_units::SourceUnits*>(m_analogOut2Units.get())})
        units->ObserveSources();

    m_observedInput = &m_digIn->GetOverrideAllocation();
    Attr("Current Operating Mode").AddRefreshAttribute(m_observedInput);
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
    m_observedInput->AddObserver(this);

    static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).SetValue(true, TzValueOrigin::Own);
    OnAccelerationLimits();
}

void VexaADrive::DefineFirmwareDependent()
{
    const std::uint32_t version = m_family.firmwareGates ? FirmwareVersion() : m_family.builtVersion;
    if (version < 512)
        vexaa::DefineStatusesBefore512(m_params);
    SetZeroClamp(version);
}

void VexaADrive::SetZeroClamp(std::uint32_t version)
{
    auto& zeroClamp = static_cast<TzValAttribute&>(Attr("Zero Clamp"));
    if (version >= 517) {
        zeroClamp.SetDefaultObject(NewMotorDefault("0.00", "0.00000"));
        zeroClamp.SetScaleObject(m_velocityScale100.get());
    } else {
        zeroClamp.SetDefaultObject(NewMotorDefault("0", "0.000"));
        zeroClamp.SetScaleObject(m_velocityScale.get());
    }
}

void VexaADrive::Attach(TzDevice* device, int instance, std::uint32_t)
{
    // The refreshes below and those of the base attach read each value once.
    TzStorage::Fill fill(device ? device->GetStorage() : nullptr);
    TzAttribute& firmware = Attr(m_family.firmwareName);
    firmware.Refresh(true);
    {
        VexaAnalogUpdateGuard guard(m_updating);
        static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).SetValue(false, TzValueOrigin::Own);
    }
    TzObject::Attach(device, instance, 0);
    firmware.Refresh(true);
    for (const char* name : {"Acceleration Time", "Acceleration Time to Max Speed", "Deceleration Time", "Deceleration Time to Max Speed", "Displayed Units",
                             "Position Scaling Label", "Position Scaling Data", "Velocity Scaling Label",
                             "Velocity Scaling Data", "Acceleration Scaling Label", "Acceleration Scaling Data"})
        Attr(name).Refresh(true);
    OnAccelerationTimes();

    if (m_family.lineLossByDriveModel)
        LimitLineLossCheck();
    if (!m_family.firmwareGates)
        return;
    const std::uint32_t version = GetVersion();
    if (version < 259) {
        Range(Attr("In Position Size"), 0, 2500);
        Range(Attr("Near Position Size"), 0, 2500);
        Attr("ZYN Motor Model").SetReadable(false);
        Attr("ZYN Motor Model").SetWritable(false);
    }
    if (version < 517) {
        Range(Attr("In Position Size"), 0, 2500);
        Range(Attr("Near Position Size"), 0, 2500);
        SetZeroClamp(version);
    }
}

void VexaADrive::LimitLineLossCheck()
{
    TzIndexSelection* model = GetDriveModel();
    if (!model)
        return;
    model->Refresh(true);
    auto* codes = dynamic_cast<TzUlongOptions*>(model->GetOptions());
    const int index = model->GetValue();
    if (!codes || !codes->IsValid(index) || codes->GetData(index) < 7)
        return;
    drive_rules::OfferLineLossEnableDisable(static_cast<TzIndexSelection&>(Attr("AC Line Loss Check")), this);
}

void VexaADrive::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    if (!device || !dynamic_cast<DBStorage*>(device->GetStorage()))
        return;
    auto& firmware = Ulong(Attr(m_family.firmwareName));
    if (m_family.versionFromDatabase) {
        SetVersion(256);
        firmware.Refresh(true);
        if (firmware.GetInternalValue() >= 65536)
            firmware.SetInternalValue(firmware.GetInternalValue() / 256);
        SetVersion(firmware.GetInternalValue());
    } else {
        firmware.Refresh(true);
        // The attach read the stored object version into the field; this drive keeps its own.
        SetVersion(m_family.newVersion);
    }
    Attr("CPLD Version").Refresh(true);
    drive_rules::AttachStoredChildren(
        *this, [this](int classId) { return PageOf(classId); },
        [this](int classId) { return std::ranges::find(m_family.keptPages, classId) != m_family.keptPages.end(); });
    m_monitor->Attach(device, -1, 0);
}

void VexaADrive::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    TzDevice* device = GetDevice();
    const std::uint32_t version = GetVersion();
    for (TzObject* page : std::initializer_list<TzObject*>{
             m_operMode, m_digIn, m_digOut, m_scope, m_motor, m_linear, m_extraPage, m_encoder, m_tuning,
             m_tuningless, m_resonant, m_vibration, m_bodePlot, m_analogOut, m_faults, m_serviceInfo,
             m_groupMode, m_controlPanel})
        page->Attach(device, 1, version);
    m_monitor->Attach(device, -1, 0);
    drive_rules::NameNamelessDrive(*GetName());
    TzIndexSelection& product = m_serviceInfo->GetProductCode();
    product.Refresh(true);
    if (product.GetAsString() == m_family.advancedProduct)
        Attr("STO Circuit Verification Mode").SetEnabled(true);
    if (auto* vexaDevice = dynamic_cast<VexaADevice*>(device))
        vexaDevice->SetDrive(this);
}

void VexaADrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueWritten) {
        if (subject == Find("Operation Modes (Main/Override)")) {
            TzAttribute& modes = Attr("Operation Modes (Main/Override)");
            if (modes.GetPrevAsString() != modes.GetAsString())
                ScheduleResetPrompt();
        } else if (subject == Find("Auxiliary Function Selection 1")) {
            ScheduleResetPrompt();
        }
        return;
    }
    if (reason == TzUpdate::Destroying) {
        if (m_observedInput && subject == m_observedInput) {
            m_observedInput->RemoveObserver(this);
            m_observedInput = nullptr;
        }
        std::erase_if(m_observed, [subject](TzAttribute* a) { return a == subject; });
        return;
    }
    if (reason != TzUpdate::ValueChanged || m_updating)
        return;

    auto is = [&](const char* name) { return subject == Find(name); };
    if (is("Acceleration Limits")) {
        OnAccelerationLimits();
    } else if (is("Acceleration") || is("Deceleration")) {
        // A rate also announces a change of its scale (the attach's units, the motor's
        // speed): its time goes to the drive only when the rate itself was changed.
        VexaAnalogUpdateGuard guard(m_updating);
        AccelerationLimits::OnRateChanged(Acceleration(), is("Acceleration") ? 0 : 1, RampOf());
    } else if (is("Acceleration Time") || is("Deceleration Time")) {
        OnAccelerationTimes();
    } else if (is("Control Mode") || is("IO Status") || (m_observedInput && subject == m_observedInput)) {
        OnOverrideInput();
    } else if (is("Statuses")) {
        ApplyStatusText();
    } else if (subject == Find(vexa_touch_probe::kFunctionName, vexa_touch_probe::kFunctionId)) {
        OnTouchProbeFunction();
    } else if (vexa_touch_probe::IsBitChoice(subject, FindByName())) {
        OnTouchProbeBit();
    }
}

AccelerationLimits::Attributes VexaADrive::Acceleration()
{
    return {&static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")),
            {&Ulong(Attr("Acceleration")), &Ulong(Attr("Deceleration"))},
            {&Ulong(Attr("Acceleration Time")), &Ulong(Attr("Deceleration Time"))},
            {&Ulong(Attr("Acceleration Time to Max Speed")), &Ulong(Attr("Deceleration Time to Max Speed"))},
            &Attr("S-Curve Time")};
}

AccelerationLimits::RampTime VexaADrive::RampOf()
{
    return [this](double rate) { return CalcTimeToMaxSpeed(rate); };
}

void VexaADrive::OnAccelerationLimits()
{
    VexaAnalogUpdateGuard guard(m_updating);
    AccelerationLimits::OnLimitsChanged(Acceleration(), RampOf());
}

void VexaADrive::OnAccelerationTimes()
{
    VexaAnalogUpdateGuard guard(m_updating);
    AccelerationLimits::OnParametersChanged(Acceleration(), RampOf());
}

void VexaADrive::OnOverrideInput()
{
    const bool active =
        m_observedInput && drive_rules::OverrideInputOn(m_observedInput->GetAsString(), Attr("IO Status").GetAsString());
    VexaAnalogUpdateGuard guard(m_updating);
    UpdateCurrentOperatingMode(active);
}

void VexaADrive::UpdateCurrentOperatingMode(bool overrideActive)
{
    Attr("Current Operating Mode").SetAsString(drive_rules::OperatingModeText(Attr("Control Mode").GetAsString(), overrideActive), TzValueOrigin::Own);
}

void VexaADrive::ApplyStatusText()
{
    const std::string reply = Attr("Statuses").GetAsString();
    const auto status = m_family.statusTables ? vexaa::ReadWideStatus(reply, *m_family.statusTables)
                                              : vexaa::ReadStatus(reply, FirmwareVersion());
    if (!status)
        return;
    VexaAnalogUpdateGuard guard(m_updating);
    if (status->faultWarning)
        Attr("Fault/Warning").SetAsString(*status->faultWarning, TzValueOrigin::Own);
    Attr("Warning Status").SetAsString(status->warningStatus, TzValueOrigin::Own);
}

vexa_touch_probe::Lookup VexaADrive::FindByName() const
{
    return [this](const char* name) { return Find(name); };
}

void VexaADrive::OnTouchProbeFunction()
{
    const std::string text = Find(vexa_touch_probe::kFunctionName, vexa_touch_probe::kFunctionId)->GetAsString();
    VexaAnalogUpdateGuard guard(m_updating);
    vexa_touch_probe::ApplyFunction(text, FindByName());
}

void VexaADrive::OnTouchProbeBit()
{
    VexaAnalogUpdateGuard guard(m_updating);
    vexa_touch_probe::WriteFunction(*Find(vexa_touch_probe::kFunctionName, vexa_touch_probe::kFunctionId), FindByName());
}

drive_rules::RampBasis VexaADrive::RampBasis()
{
    return {.motorType = m_motor->GetMotorType().GetAsString(),
            .maxLinearSpeed = m_motor->GetMaxLinearSpeed().GetValue(),
            .maxRotarySpeed = m_motor->GetMaxRotarySpeed().GetValue(),
            .displayedUnits = static_cast<TzIndexSelection&>(Attr("Displayed Units")).GetValue(),
            .accelerationScale = static_cast<TzFloatAttribute&>(Attr("Acceleration Scaling Data")).GetValue()};
}

double VexaADrive::CalcTimeToMaxSpeed(double a)
{
    return a == 0 ? 0 : drive_rules::TimeToMaxSpeed(a, RampBasis());
}

double VexaADrive::CalcIndexRampTime(double a, unsigned v)
{
    return a == 0 ? 0 : drive_rules::IndexRampTime(a, v, RampBasis());
}

void VexaADrive::SaveParameters()
{
    drive_rules::SaveParameters(GetDevice(), Attr("Save Powerup"));
}

void VexaADrive::ResetDrive(bool ask)
{
    if (!drive_rules::ResetAndWait(GetDevice(), ask, [this] { SaveParameters(); }, *m_commands[1], m_family.resetWaitMs,
                                   m_resetWait, GetLiveCommand()))
        return;
    m_motor->RefreshFromDrive();
    m_scope->UpdateSampleTimeBase();
}

void VexaADrive::PromptReset()
{
    const auto warning = [this] {
        if (m_family.angleSearchWarning)
            m_motor->WarnBissAngleSearchIfPending();
    };
    if (drive_rules::ConfirmDeferredReset(GetDevice(), warning))
        ResetDrive(false);
}

void VexaADrive::ScheduleResetPrompt()
{
    m_deferredReset.Schedule(GetDevice());
}

bool VexaADrive::RefreshEnabled()
{
    Attr("Statuses").Refresh(true);
    return static_cast<TzBoolAttribute&>(Attr("Drive Enabled")).GetValue();
}

void VexaADrive::ClearFaults()
{
    if (m_faults)
        m_faults->GetClearFaultCommand().Execute(true);
}

void VexaADrive::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    // A kind of source the family lists no pages for changes nothing.
    if (source->GetClass() == kVexaNClassId) {
        if (auto* vexaN = dynamic_cast<VexaNetworkDrive*>(source); vexaN && !m_family.copies.vexaN.empty())
            CopyFromVexaN(*vexaN);
        return;
    }
    if (source->GetClass() == BrennDrive::kClassId) {
        if (auto* brenn = dynamic_cast<BrennDrive*>(source); brenn && !m_family.copies.brenn.empty())
            CopyFromBrenn(*brenn);
        return;
    }
    auto* from = dynamic_cast<VexaADrive*>(source);
    if (!from || source->GetClass() != m_family.classId || &from->m_family != &m_family)
        return; // a drive of another kind is not copied into this one
    CopyFromSameFamily(*from);
}

TzObject* VexaADrive::CopiedPage(VexaAnalogCopyPage page) const
{
    using enum VexaAnalogCopyPage;
    switch (page) {
    case OperMode: return m_operMode;
    case DigIn: return m_digIn;
    case DigOut: return m_digOut;
    case Motor: return m_motor;
    case Linear: return m_linear;
    case ExtraPage: return m_extraPage;
    case Encoder: return m_encoder;
    case Tuning: return m_tuning;
    case Tuningless: return m_tuningless;
    case Resonant: return m_resonant;
    case Vibration: return m_vibration;
    case AnalogOut: return m_analogOut;
    case Scope: return m_scope;
    case BodePlot: return m_bodePlot;
    case Faults: return m_faults;
    case ServiceInfo: return m_serviceInfo;
    case GainBank: return nullptr;
    }
    return nullptr;
}

bool VexaADrive::CopyPages(std::span<const VexaAnalogCopyStep> steps,
                           const std::function<TzObject*(VexaAnalogCopyPage)>& sourceOf)
{
    const std::uint32_t version = FirmwareVersion();
    for (const VexaAnalogCopyStep& step : steps) {
        if (m_family.firmwareGates && version < step.since)
            continue;
        if (step.page == VexaAnalogCopyPage::GainBank) {
            SetGainBankAgain();
            continue;
        }
        TzObject* page = CopiedPage(step.page);
        if (TzObject* from = page ? sourceOf(step.page) : nullptr)
            page->Copy(from, true);
        if (CopyCancelled())
            return false;
    }
    return true;
}

void VexaADrive::SetGainBankAgain()
{
    // The index page is a child of the mode configuration.
    for (TzObject* child : m_operMode->GetChildren())
        for (TzAttribute* attribute : child->GetProperties())
            if (attribute->GetName() == "Gain Bank Select") {
                // Its own value once more, as it holds it (a value no option names too): a
                // text would give the option it shows instead.
                attribute->TakeValueOf(*attribute);
                return;
            }
}

void VexaADrive::WarnAngleSearchOnLine()
{
    if (GetDevice() && !GetDevice()->IsOffLine())
        m_motor->WarnBissAngleSearchIfPending();
}

TzAttribute* VexaADrive::ByNumber(int id) const
{
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == id)
            return attribute;
    return nullptr;
}

void VexaADrive::CopyFromVexaN(VexaNetworkDrive& from)
{
    from.Refresh();
    if (CopyCancelled())
        return;
    {
        // The settings given to characters of one composite go to the drive in one write.
        TzCopyScope::Parts parts(*this);
        CopyParametersFromVexaN(*this, from);
        parts.Write();
    }
    // Each page is given the whole VexaN drive and takes what its own copy rules say.
    if (CopyCancelled())
        return;
    if (CopyPages(m_family.copies.vexaN, [&from](VexaAnalogCopyPage) { return &from; }))
        WarnAngleSearchOnLine();
}

void VexaADrive::CopyFromBrenn(BrennDrive& from)
{
    from.Refresh();
    if (CopyCancelled())
        return;
    // Each parameter read as the copy takes it (not each is one of the drive's properties).
    const auto brenn = [&](int id) -> TzAttribute& {
        for (TzAttribute* attribute : from.Parameters().All())
            if (attribute->GetAttribute() == id)
                return TzReadForCopy(*attribute);
        throw std::out_of_range("no Brenn parameter " + std::to_string(id));
    };
    const auto text = [](TzAttribute& attribute, std::initializer_list<std::size_t> zeroed) {
        std::string value = attribute.GetAsString();
        for (std::size_t position : zeroed)
            if (position < value.size())
                value[position] = '0';
        return value;
    };
    // A value the Brenn drive's file could not give leaves the own one.
    const auto byText = [&](TzAttribute& to, int id, std::initializer_list<std::size_t> zeroed) {
        TzAttribute& value = brenn(id);
        if (TzGivenForCopy(value, to))
            to.SetAsString(text(value, zeroed), TzValueOrigin::Held);
    };
    // The settings given to characters of one composite ("Velocity Limit Mode") go to the
    // drive in one write, the characters no step maps ("Field Weakening Mode") as it holds them.
    TzCopyScope::Parts parts(*this);
    GetName()->SetAsString(from.GetName()->GetAsString(), TzValueOrigin::Held);
    byText(Attr("Serial Port Cfg"), 9, {0});
    byText(Attr("Io Control Authority"), 32, {});
    // The motor model by its code, which both lists share.
    auto& model = static_cast<TzIndexSelection&>(Attr("ZYN Motor Model"));
    auto& brennModel = static_cast<TzIndexSelection&>(brenn(1));
    auto* codes = dynamic_cast<TzLongOptions*>(brennModel.GetOptions());
    auto* ownCodes = dynamic_cast<TzLongOptions*>(model.GetOptions());
    int index = 0;
    if (codes && ownCodes && codes->IsValid(brennModel.GetValue()) &&
        ownCodes->GetIndex(codes->GetData(brennModel.GetValue()), index))
        model.SetValue(index, TzValueOrigin::Held);
    static_cast<TzIndexSelection&>(Attr("Displayed Units"))
        .SetValue(static_cast<TzIndexSelection&>(from.Attr("Displayed Units")).GetValue(), TzValueOrigin::Held);
    for (const auto& [own, theirs] : {std::pair{"Position Scaling Label", "Position Label"},
                                      std::pair{"Position Scaling Data", "Position Scale"},
                                      std::pair{"Velocity Scaling Label", "Velocity Label"},
                                      std::pair{"Velocity Scaling Data", "Velocity Scale"},
                                      std::pair{"Acceleration Scaling Label", "Acceleration Label"},
                                      std::pair{"Acceleration Scaling Data", "Acceleration Scale"}})
        Attr(own).SetAsString(from.Attr(theirs).GetAsString(), TzValueOrigin::Held);
    byText(Attr("Operation Modes (Main/Override)"), 0, {});
    byText(Attr("Selection of 4 Basic Modes"), 2, {});
    byText(Attr("Auxiliary Function Selection 1"), 5, {2});
    byText(Attr("Auxiliary Function Selection 2"), 6, {3, 2});
    const auto internal = [](TzAttribute& to, TzAttribute& value) {
        if (TzGivenForCopy(value, to))
            to.SetInternalAsString(value.GetInternalAsString());
    };
    internal(Attr("Jog Velocity Command"), brenn(201));
    internal(Attr("Acceleration Time"), brenn(202));
    internal(Attr("Deceleration Time"), brenn(203));
    for (const auto& [own, theirs] : {std::pair{"S-Curve Time", 204}, std::pair{"Manual Velocity Limit", 212},
                                      std::pair{"Velocity Window", 503}, std::pair{"Up to Velocity", 504},
                                      std::pair{"Zero Clamp", 505}, std::pair{"In Position Size", 500},
                                      std::pair{"Near Position Size", 502}, std::pair{"Disable Delay", 507},
                                      std::pair{"Braking Application Velocity", 509}})
        internal(Attr(own), brenn(theirs));
    byText(Attr("Velocity Limit Mode"), 213, {});
    byText(Attr("Follower"), 300, {});
    for (int i = 0; i < 6; ++i)
        if (TzAttribute* own = ByNumber(407 + i))
            internal(*own, brenn(401 + i));
    for (const auto& [id, value] : {std::pair{423, "10"}, std::pair{424, "350"}, std::pair{425, "350"}})
        if (TzAttribute* own = ByNumber(id))
            own->SetInternalAsString(value);
    // The values of the Brenn drive's pages are read first: a page may never have been opened.
    for (const auto& [own, theirs] : {std::pair{"Brake Inactive Delay", 506}, std::pair{"Brake Active Delay", 508}})
        for (TzAttribute* attribute : from.GetDigOut()->GetProperties())
            if (attribute->GetAttribute() == theirs)
                internal(Attr(own), TzReadForCopy(*attribute));
    if (TzAttribute* monitor = ByNumber(510))
        monitor->SetAsString("0000", TzValueOrigin::Own);
    // A variant without firmware gates has the choice at every version.
    if (!m_family.firmwareGates || FirmwareVersion() >= 512)
        Attr("STO Circuit Verification Mode").SetAsString("Disable", TzValueOrigin::Own);

    // A model of the maker's series is taken when the list has it; another maker's motor
    // is the standard entry (the list's first).
    const std::string brennText = TzReadForCopy(from.GetMotor()->GetModelAttribute()).GetAsString();
    if (brenn::IsMakerSeries(brennText)) {
        std::string taken;
        if (ownCodes && ownCodes->GetIndex(brennText, index))
            taken = brennText;
        else if (ownCodes)
            for (int i = 0; i < ownCodes->GetCount() && taken.empty(); ++i)
                if (brenn::IsMakerSeries(ownCodes->GetAsString(i)))
                    taken = ownCodes->GetAsString(i);
        if (!taken.empty()) {
            m_motor->GetModelAttribute().SetAsString(taken, TzValueOrigin::Held);
            model.SetAsString(taken, TzValueOrigin::Held);
        }
    } else if (ownCodes && ownCodes->GetCount() > 0) {
        model.SetValue(0, TzValueOrigin::Own);
    }
    parts.Write();
    if (CopyCancelled())
        return;
    // Each page is given the whole Brenn drive and takes what its own copy rules say.
    if (CopyPages(m_family.copies.brenn, [&from](VexaAnalogCopyPage) { return &from; }))
        WarnAngleSearchOnLine();
}

void VexaADrive::CopyFromSameFamily(VexaADrive& from)
{
    auto& firmware = Ulong(Attr(m_family.firmwareName));
    auto& cpld = Ulong(Attr("CPLD Version"));
    auto& fromCpld = Ulong(from.Attr("CPLD Version"));
    const std::uint32_t sourceVersion = from.FirmwareVersion();
    const std::uint32_t ownVersion = FirmwareVersion();
    const std::uint32_t ownCpld = cpld.GetInternalValue();
    if (!GetDevice()) {
        firmware.SetInternalValue(sourceVersion);
        if (m_family.versionFromDatabase) {
            SetVersion(sourceVersion);
            firmware.Save();
        }
        cpld.SetInternalValue(fromCpld.GetInternalValue());
    }
    // The variants other than VexaA copy as between two drives of the newest firmware.
    const bool gated = m_family.firmwareGates;
    const std::uint32_t version = gated ? FirmwareVersion() : m_family.builtVersion;

    m_motor->Copy(from.m_motor, true);
    if (CopyCancelled())
        return;

    if (!gated || (sourceVersion >= 512 && version >= 512)) {
        TzAttribute& zeroClamp = Attr("Zero Clamp");
        zeroClamp.SetWritable(!m_family.copyZeroClamp);
        TzObject::Copy(&from, false);
        zeroClamp.SetWritable(true);
        if (!m_family.copyZeroClamp && CopyCancelled())
            return;
    } else {
        if (sourceVersion < 512)
            for (const char* name : {"Shunt Resistor Connection", "External Shunt Resistance",
                                     "External Shunt Resistor Power Rate"})
                from.Attr(name).SetReadable(false);
        from.Refresh();
        GetName()->SetAsString(from.GetName()->GetAsString(), TzValueOrigin::Held);
        const bool sameClass = from.GetClass() == GetClass();
        auto copyText = [&](const char* name) { TzCopyProperty(from.Attr(name), Attr(name), sameClass); };
        for (const char* name :
             {"Serial Port Cfg", "Io Control Authority", "ZYN Motor Model", "Displayed Units", "Position Scaling Label",
              "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data", "Acceleration Scaling Label",
              "Acceleration Scaling Data", "Operation Modes (Main/Override)", "Selection of 4 Basic Modes",
              "Auxiliary Function Selection 1", "Auxiliary Function Selection 2", "Jog Velocity Command"})
            copyText(name);
        Ulong(Attr("Acceleration Time")).SetInternalValue(Ulong(from.Attr("Acceleration")).GetInternalValue());
        Ulong(Attr("Deceleration Time")).SetInternalValue(Ulong(from.Attr("Deceleration")).GetInternalValue());
        Attr("Acceleration Time").Save();
        Attr("Deceleration Time").Save();
        for (const char* name :
             {"S-Curve Time", "Manual Velocity Limit", "Velocity Limit Mode", "Velocity Window", "Up to Velocity",
              "Zero Clamp", "Follower", "In Position Size", "Near Position Size", "Positive Internal Current Limit",
              "Negative Internal Current Limit", "Positive External Current Limit", "Negative External Current Limit",
              "Maximum Stopping Current", "Initial Current Bias", "Current Feedback Squared Integrator Interval",
              "RMS Current Feedback Threshold 1", "RMS Current Feedback Threshold 2", "Brake Inactive Delay",
              "Disable Delay", "Brake Active Delay", "Braking Application Velocity",
              "Display Monitoring Variable on Status Display Mode", "Power Sag Warning Enable",
              "Power Sag Current Limit", "Power Sag Current Limit Release Time"})
            copyText(name);
        if (version >= 512) {
            Attr("STO Circuit Verification Mode").SetAsString("Disable", TzValueOrigin::Own);
            Attr("Shunt Resistor Connection").SetAsString("Internal", TzValueOrigin::Own);
            Attr("External Shunt Resistance").SetAsString("0", TzValueOrigin::Own);
            Attr("External Shunt Resistor Power Rate").SetAsString("0", TzValueOrigin::Own);
        }
    }
    if (GetDevice()) {
        firmware.SetInternalValue(ownVersion);
        cpld.SetInternalValue(ownCpld);
    }

    if (m_family.copyZeroClamp) {
        TzAttribute& fromZero = from.Attr("Zero Clamp");
        fromZero.Refresh(true);
        const std::uint32_t zero = Ulong(fromZero).GetInternalValue();
        auto& zeroClamp = Ulong(Attr("Zero Clamp"));
        SetZeroClamp(version);
        zeroClamp.Refresh(true);
        // The limit in drive units, as the value (GetMax answers in shown units).
        double max = zeroClamp.GetMax();
        if (TzScale* scale = zeroClamp.GetScaleObject())
            scale->UnscaleValue(max);
        zeroClamp.SetInternalValue(zero > max ? static_cast<std::uint32_t>(std::floor(max + 0.5)) : zero);
        zeroClamp.Save();
    }
    if (CopyCancelled())
        return;

    // Each page from the source's page of its kind; the service page read again first.
    const auto sourceOf = [&from](VexaAnalogCopyPage kind) -> TzObject* {
        if (kind == VexaAnalogCopyPage::ServiceInfo)
            from.m_serviceInfo->Refresh();
        return from.CopiedPage(kind);
    };
    if (CopyPages(m_family.copies.ownFamily, sourceOf))
        WarnAngleSearchOnLine();
}
