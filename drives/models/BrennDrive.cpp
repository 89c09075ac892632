/*
 * Ties a Brenn drive together: parameter table, unit objects, commands and pages, through attach,
 * copy and reset. The constructor creates the parts, Init builds the table, links the parts and
 * only then starts observing, and an attach settles the firmware version and applies the gates
 * that depend on it. From then on OnUpdate is the hub: a changed attribute leads to the
 * acceleration limits, the current operating mode or a deferred reset prompt. The flag s_updating
 * keeps values derived there from being taken as new input. Copies are taken from another Brenn
 * drive or from a Pramo drive.
 */
#include "drives/models/BrennDrive.h"

#include "app/factory/DriveCommand.h"
#include "app/online/TzDriveStorage.h"
#include "app/online/TzDriveText.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/BrennAnalogOut.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/BrennParameters.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SerialDriveParts.h"
#include "drives/models/VexaAnalogUpdateGuard.h"
#include "drives/motion/SerialHoming.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/BrennMotor.h"
#include "drives/params/BrennOperMode.h"
#include "drives/scope/BrennScope.h"
#include "drives/service/BrennFaults.h"
#include "drives/service/BrennServiceInfo.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/units/BrennUnitObjects.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Set through VexaAnalogUpdateGuard around every call into AccelerationLimits. While it is set,
// OnUpdate ignores changed values, so a rate written from its parameter does not write that
// parameter again.
bool s_updating = false; // shared by all Brenn drives while one writes dependent attributes

// These texts are lookup keys: Attr finds the two version attributes by them, so they must match
// the names in the parameter tables.
constexpr const char* kFirmwareName = "Brenn Current Firmware Version";
constexpr const char* kCpldName = "CPLD Version";

std::function<void(bool)>& Notice()
{
    // One notice serves all Brenn drives. Being a local static, it is constructed at the first
    // use, whichever function asks first.
    static std::function<void(bool)> s_notice;
    return s_notice;
}

TzUlongAttribute& Ulong(TzAttribute& attribute)
{
    // The cast is unchecked: the caller must know that the attribute is an unsigned long one.
    return static_cast<TzUlongAttribute&>(attribute);
}

// The attribute of that name in an object's lists.
TzAttribute* FindIn(TzObject& object, const std::string& name)
{
    for (auto* list : {&object.GetProperties(), &object.GetStatus(), &object.GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == name)
                return attribute;
    return nullptr;
}

TzObject* ChildOfClass(TzObject& object, int classId)
{
    for (TzObject* child : object.GetChildren())
        if (child->GetClass() == classId)
            return child;
    return nullptr;
}

int IndexOf(TzAttribute* attribute)
{
    // A null attribute and one that is no selection both give -1, so callers can pass a failed
    // lookup straight in and test for a negative index.
    auto* selection = dynamic_cast<TzIndexSelection*>(attribute);
    return selection ? selection->GetValue() : -1;
}

} // namespace

void BrennDrive::SetHardwareNotice(std::function<void(bool)> notice)
{
    // Replaces the notice given before; an empty function switches it off, since CheckHardware
    // tests it before the call.
    Notice() = std::move(notice);
}

BrennDrive::BrennDrive()
    : m_params(this, GetDevice()), m_operMode(new BrennOperMode), m_digIn(new BrennDigIn),
      m_digOut(new BrennDigOut), m_scope(new BrennScope), m_motor(new BrennMotor), m_encoder(new BrennEncoder),
      m_tuning(new BrennTuning), m_analogOut(new BrennAnalogOut), m_monitor(std::make_unique<TzMonitor>()),
      m_faults(new BrennFaults), m_serviceInfo(new BrennServiceInfo)
{
    SetClass(kClassId);
    SetVersion(kNewVersion);
    m_commands = serial_drive::MakeCommands(GetDevice(), brenn::Commands().size());
    // The unit objects are only created here. Their sources are attributes that do not exist until
    // Init builds the table, so they start following them in ObserveUnitSources.
    m_velocityScale = std::make_unique<BrennVelocityScale>(this);
    m_velocityUnits = std::make_unique<BrennVelocityUnits>(this);
    m_currentScale = std::make_unique<BrennCurrentScale>(this);
    m_positionScale = std::make_unique<BrennPositionScale>(this);
    m_positionMeterScale = std::make_unique<BrennPositionMeterScale>(this);
    m_accelScale = std::make_unique<BrennAccelScale>(this);
    m_positionUnits = std::make_unique<BrennPositionUnits>(this);
    m_accelUnits = std::make_unique<BrennAccelUnits>(this);
    m_accelUserUnits = std::make_unique<BrennAccelUserUnits>(this);
    m_velocityUserUnits = std::make_unique<BrennVelocityUserUnits>(this);
    m_analogVelocityScale = std::make_unique<BrennAnalogVelocityScale>(this);
    m_analogVelocityUnits = std::make_unique<BrennAnalogVelocityUnits>(this);
    m_analogOut1Units = std::make_unique<BrennAnalogOut1Units>(this);
    m_analogOut2Units = std::make_unique<BrennAnalogOut2Units>(this);
}

BrennDrive::~BrennDrive()
{
    // Observers are removed first, so that nothing torn down below can call OnUpdate on a drive
    // that is half gone. Attributes that were destroyed earlier have already been dropped from
    // m_observed by OnUpdate.
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    if (m_overrideAllocation)
        m_overrideAllocation->RemoveObserver(this);
    // Done in the destructor's body, so the unit objects go while m_params still exists; the
    // members are destroyed only after the body has ended.
    DeleteUnitObjects();
    m_windowName.reset();
    // Until Init has added the pages as children, nobody but the drive holds them, so it deletes
    // them itself. After Init it must leave them alone, or they would be deleted twice.
    if (!m_initialised)
        for (TzObject* page : Pages())
            delete page;
}

void BrennDrive::DeleteUnitObjects()
{
    m_velocityScale.reset();
    m_velocityUnits.reset();
    m_currentScale.reset();
    m_positionScale.reset();
    m_positionMeterScale.reset();
    m_accelScale.reset();
    m_positionUnits.reset();
    m_accelUnits.reset();
    m_accelUserUnits.reset();
    m_velocityUserUnits.reset();
    m_analogVelocityScale.reset();
    m_analogVelocityUnits.reset();
    m_analogOut1Units.reset();
    m_analogOut2Units.reset();
}

std::vector<TzObject*> BrennDrive::Pages() const
{
    // The monitor is not in this list: it is held by a unique_ptr, and Init and both attaches
    // handle it separately.
    return {m_operMode, m_digIn, m_digOut, m_scope, m_motor, m_encoder, m_tuning, m_analogOut, m_faults, m_serviceInfo};
}

TzObject* BrennDrive::GetChild(int classId)
{
    // Searches the page members and not the child list, so a page is found by its class also
    // before Init has added it as a child.
    return serial_drive::PageOf(Pages(), classId);
}

TzAttribute* BrennDrive::GetCurrentFeedbackAttribute()
{
    throw std::logic_error("The method or operation is not implemented.");
}

DriveCommand& BrennDrive::GetServoOffCommand()
{
    return Command("SVROF");
}

DriveCommand& BrennDrive::GetServoOnCommand()
{
    return Command("SVRON");
}

bool BrennDrive::RefreshEnabled()
{
    // The composite is read from the drive first, because "Enabled" is one of its fields and would
    // otherwise show the state of the last read.
    Attr("Statuses").Refresh(false);
    return static_cast<TzBoolAttribute&>(Attr("Enabled")).GetValue();
}

DriveCommand& BrennDrive::Command(const std::string& mnemonic, const std::string& argument) const
{
    return serial_drive::FindCommand(m_commands, mnemonic, argument, "Brenn");
}

void BrennDrive::ObserveUnitSources()
{
    m_velocityScale->ObserveSources();
    m_velocityUnits->ObserveSources();
    m_positionScale->ObserveSources();
    m_positionMeterScale->ObserveSources();
    m_accelScale->ObserveSources();
    m_currentScale->ObserveSources();
    m_positionUnits->ObserveSources();
    m_accelUnits->ObserveSources();
    m_accelUserUnits->ObserveSources();
    m_velocityUserUnits->ObserveSources();
    m_analogVelocityScale->ObserveSources();
    m_analogVelocityUnits->ObserveSources();
    m_analogOut1Units->ObserveSources();
    m_analogOut2Units->ObserveSources();
}

serial_drive::UnitObjects BrennDrive::UnitObjects() const
{
    // The pointers are borrowed and the drive stays the owner. The units of the two analog outputs
    // are not among them; those are handed out by GetAnalogOutUnits.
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

void BrennDrive::Init()
{
    Drive::Init();
    SetClass(kClassId);
    SetVersion(kNewVersion);
    serial_drive::DefineName(*this);

    m_monitor->SetParent(this);
    for (TzObject* page : Pages())
        AddChild(page, false);
    m_initialised = true;

    // The unit objects must be known to m_params before the tables are built and assigned further
    // down, once their sources are observed. Settings and statuses are both built before the
    // refresh partners are linked, since a partner can only be linked when it exists.
    serial_drive::UseUnitObjects(m_params, UnitObjects());
    m_settings = brenn::SettingsTable();
    m_params.Build(m_settings);
    m_params.Build(brenn::StatusTable());
    m_params.LinkRefreshPartners();
    // The motor page before the units, which follow its motor values; after the drive's
    // parameters, whose composite holds its identification switch.
    m_motor->Init();
    ObserveUnitSources();
    m_params.AssignUnitObjects();
    // Named twice (shown rate and drive parameter): the parameters are linked by id.
    TzAttribute& limits = Attr("Acceleration Limits");
    for (TzAttribute* partner : {Find("Acceleration", 202), Find("Deceleration", 203),
                                 Find("Acceleration Time to Max Speed"), Find("Deceleration Time to Max Speed")})
        limits.AddRefreshAttribute(partner);
    Attr("Current Operating Mode").AddRefreshAttribute(&m_digIn->GetOverrideAllocation());

    // The name of this status follows the operating mode by index: modes 0, 2 and 4 show "Within
    // Position Window", modes 1 and 3 "Within Speed Window". The number 5 given to TzIndexedName
    // has to match the length of the list below.
    auto* mode = static_cast<TzIndexSelection*>(Find("Current Operating Mode"));
    m_windowName = std::make_unique<TzIndexedName>(mode, Find("Within Speed Window"), 5);
    const char* windows[] = {"Within Position Window", "Within Speed Window", "Within Position Window",
                             "Within Speed Window", "Within Position Window"};
    for (int value = 0; value < 5; ++value)
        m_windowName->AddName(value, windows[value]);

    serial_drive::DefineCommands(*this, m_commands, brenn::Commands());
    // Two names stand for two attributes each, so they are picked by parameter number: the drive's
    // property list gets parameters 202 and 203, not the shown rates, which are found with -1.
    for (const char* property : brenn::PropertyOrder()) {
        const std::string text = property;
        AddProperty(text == "Acceleration"   ? Find(text, 202)
                    : text == "Deceleration" ? Find(text, 203)
                                             : &Attr(text));
    }
    for (const char* status : brenn::StatusOrder())
        AddStatus(&Attr(status));
    for (auto& command : m_commands)
        AddCommand(command.get());

    // The motor page is left out because its Init ran above, before the unit objects needed its
    // values. The monitor is added here, as it is not one of Pages().
    for (TzObject* page : {static_cast<TzObject*>(m_operMode), static_cast<TzObject*>(m_digIn),
                           static_cast<TzObject*>(m_digOut), static_cast<TzObject*>(m_scope),
                           static_cast<TzObject*>(m_encoder), static_cast<TzObject*>(m_tuning),
                           static_cast<TzObject*>(m_analogOut), static_cast<TzObject*>(m_monitor.get()),
                           static_cast<TzObject*>(m_faults), static_cast<TzObject*>(m_serviceInfo)})
        page->Init();
    // The homing pages are children of the operating mode page, so they are asked only after that
    // page's Init.
    for (TzObject* page : m_operMode->GetChildren())
        if (auto* homing = dynamic_cast<motion::SerialHoming*>(page))
            homing->TakeShownDefaults();

    // Observation starts only now, so the values set while the table and the pages were being
    // built do not run the update logic on a half-built drive.
    m_overrideAllocation = &m_digIn->GetOverrideAllocation();
    m_observed = m_params.Observed();
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
    m_overrideAllocation->AddObserver(this);

    // The limits start switched on, as the program's own value. The direct call then brings rates,
    // parameters, times and visibility into line without relying on a notification from the
    // switch, and the guard keeps the writes it makes from coming back through OnUpdate.
    static_cast<TzBoolAttribute&>(limits).SetValue(true, TzValueOrigin::Own);
    VexaAnalogUpdateGuard guard(s_updating);
    AccelerationLimits::OnLimitsChanged(Acceleration(), RampOf());
}

// ---- versions and gating --------------------------------------------------------------

TzUnits* BrennDrive::GetAnalogOutUnits(int channel) const
{
    // Every channel other than 2 gets the units of output 1.
    return channel == 2 ? static_cast<TzUnits*>(m_analogOut2Units.get()) : m_analogOut1Units.get();
}

std::uint32_t BrennDrive::FirmwareVersion() const
{
    return Ulong(Attr(kFirmwareName)).GetInternalValue();
}

std::uint32_t BrennDrive::CpldVersion() const
{
    return Ulong(Attr(kCpldName)).GetInternalValue();
}

void BrennDrive::SetFirmwareVersion(std::uint32_t version)
{
    Ulong(Attr(kFirmwareName)).SetInternalValue(version);
}

void BrennDrive::SetCpldVersion(std::uint32_t version)
{
    Ulong(Attr(kCpldName)).SetInternalValue(version);
}

void BrennDrive::ReduceModbusInput()
{
    // Both attaches and a copy can ask for the reduction, so the flag lets it happen once per
    // drive object. Nothing here brings the full list back.
    if (m_modbusReduced)
        return;
    m_modbusReduced = true;
    auto& selection = static_cast<TzIndexSelection&>(Attr("MODBUS Input Function Control"));
    auto* options = new TzLongOptions(this, 2);
    for (const drive_param::Option& option : brenn::ReducedModbusInputOptions().entries)
        options->Add(option.value, option.text);
    selection.SetOptions(options); // deletes the list the field also read through
    if (TzAttributeField* field = selection.GetField())
        field->SetLongOptions(options);
}

void BrennDrive::ApplyFirmwareGates(std::uint32_t version)
{
    // The gates work in one direction: a lower version shortens the MODBUS list or shows the motor
    // identification, while a higher one leaves things as they are. A version of 0, which the
    // on-line attach uses when the drive gave none, therefore counts as the oldest firmware.
    if (version < kFirstFullModbus)
        ReduceModbusInput();
    if (version < kFirstHiddenIden)
        m_motor->GetAutoMotorIden().SetHidden(false);
}

void BrennDrive::CheckHardware()
{
    // Old firmware on new hardware is the one pairing that warns. The notice is also called with
    // false, so its receiver learns that the present drive is fine and can take an earlier warning
    // back.
    const bool warn = FirmwareVersion() <= kLastOldFirmware && CpldVersion() >= kNewHardware;
    if (Notice())
        Notice()(warn);
}

void BrennDrive::AttachDBChildren()
{
    // A stored drive without a version record gets a default: 65536 is version 1.0 in the present
    // form, and 100 stands in for the CPLD.
    for (const auto& [name, absent] : {std::pair{kFirmwareName, 65536u}, std::pair{kCpldName, 100u}}) {
        TzAttribute& version = Attr(name);
        if (version.Exists())
            version.Refresh(false);
        else
            Ulong(version).SetInternalValue(absent);
    }
    std::uint32_t version = FirmwareVersion();
    // Version 1.5 in the older form is 1 x 256 + 5 = 261; times 256 it becomes 66816, the present
    // form. Values from 65536 up are already in that form, which is why the default above passes
    // through unchanged and a second attach does not scale again.
    if (version < 65536) {
        // Stored in the older form major x 256 + minor.
        version *= 256;
        SetFirmwareVersion(version);
    }
    // The stored children are attached to the pages this drive already has, found by class through
    // GetChild, instead of to new objects.
    drive_rules::AttachStoredChildren(*this, [this](int classId) { return GetChild(classId); });
    m_monitor->Attach(GetDevice(), -1, 0);
    // Comes after the stored children, so that the motor values the units depend on have been
    // loaded.
    m_motor->RefreshUnitSources();
    ApplyFirmwareGates(version);
}

void BrennDrive::AttachOnLineChildren()
{
    TzDevice* device = GetDevice();
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    std::uint32_t version = 0;
    // A failed read sets the version back to 0, whatever the call may have left in it.
    if (!storage || !storage->GetVersion(GetClass(), GetInstance(), version))
        version = 0;
    SetFirmwareVersion(version);
    std::uint32_t cpld = 0;
    auto* drive = dynamic_cast<TzDriveStorage*>(storage);
    if (!drive || !drive->GetHardwareVersion(GetClass(), GetInstance(), cpld))
        cpld = 0;
    TzAttribute& cpldAttribute = Attr(kCpldName);
    // The CPLD version is only to be shown. With the attribute not writable for a moment, setting
    // it does not send the value to the drive.
    cpldAttribute.SetWritable(false);
    SetCpldVersion(cpld);
    cpldAttribute.SetWritable(true);

    TzObject::AttachOnLineChildren();
    // Each page is attached to instance 1 on the same device, only the monitor to -1. The versions
    // are already in place by then.
    m_operMode->Attach(device, 1, 0);
    m_digIn->AttachOnLine(device, 1);
    m_digOut->AttachOnLine(device, 1);
    m_scope->Attach(device, 1, 0);
    m_motor->AttachOnLine(device, 1);
    m_encoder->Attach(device, 1, 0);
    m_tuning->Attach(device, 1, 0);
    m_analogOut->AttachOnLine(device, 1);
    m_faults->Attach(device, 1, 0);
    m_serviceInfo->AttachOnLine(device, 1);
    m_monitor->Attach(device, -1, 0);
    drive_rules::NameNamelessDrive(*GetName());
    // From here on the device can pass its enable, reset, save and clear-fault calls to this
    // drive; before the link they do nothing.
    if (auto* brenn = dynamic_cast<BrennDevice*>(device))
        brenn->SetDrive(this);
    ApplyFirmwareGates(version);
    // Needs both versions, which were set at the top of this method.
    CheckHardware();
}

// ---- copy ---------------------------------------------------------------------------------

namespace {

// The writable ones of the attributes are not written while it lives.
class WriteHold {
public:
    explicit WriteHold(std::vector<TzAttribute*> attributes)
    {
        // Only attributes that are writable now are remembered. Read-only ones are skipped, as the
        // destructor would otherwise leave them writable.
        for (TzAttribute* attribute : attributes)
            if (attribute->IsWritable()) {
                attribute->SetWritable(false);
                m_held.push_back(attribute);
            }
    }
    ~WriteHold()
    {
        for (TzAttribute* attribute : m_held)
            attribute->SetWritable(true);
    }
    // A copy of the hold would release the attributes when the first of the two ends, while the
    // other still counts on them.
    WriteHold(const WriteHold&) = delete;
    WriteHold& operator=(const WriteHold&) = delete;

private:
    // The attributes are not owned and have to outlive the hold.
    std::vector<TzAttribute*> m_held;
};

} // namespace

void BrennDrive::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    // The class id chooses the kind of copy and the cast confirms it. A null source or one of
    // another class changes nothing, and the flag is not used.
    if (source->GetClass() == kClassId) {
        if (auto* from = dynamic_cast<BrennDrive*>(source))
            CopyFromBrenn(*from);
    } else if (source->GetClass() == kPramoClassId) {
        CopyFromPramo(*source);
    }
}

bool BrennDrive::CopyPages(const std::function<TzObject*(TzObject* page)>& sourceOf)
{
    // A cancel is looked for before the first page and after each one. Pages copied by then keep
    // their new values, so false means stopped part way and not undone. A page for which sourceOf
    // gives null is skipped.
    if (CopyCancelled())
        return false;
    for (TzObject* page : {static_cast<TzObject*>(m_operMode), static_cast<TzObject*>(m_digIn),
                           static_cast<TzObject*>(m_digOut), static_cast<TzObject*>(m_motor),
                           static_cast<TzObject*>(m_encoder), static_cast<TzObject*>(m_tuning),
                           static_cast<TzObject*>(m_analogOut), static_cast<TzObject*>(m_scope),
                           static_cast<TzObject*>(m_faults), static_cast<TzObject*>(m_serviceInfo)}) {
        if (TzObject* from = sourceOf(page))
            page->Copy(from, true);
        if (CopyCancelled())
            return false;
    }
    return true;
}

void BrennDrive::CopyFromBrenn(BrennDrive& from)
{
    // One copy, also where no caller opened one: each composite goes over once.
    const TzCopyScope copy;
    // All four versions are taken before anything is copied, since both the hardware comparison
    // and the gates need the values as they stood at the start.
    const std::uint32_t sourceFirmware = from.FirmwareVersion();
    const std::uint32_t sourceCpld = from.CpldVersion();
    std::uint32_t firmware = FirmwareVersion();
    std::uint32_t cpld = CpldVersion();
    // Only a drive has hardware to compare: a copy without a device (the clipboard's, a new
    // drive's) holds the default CPLD version until it takes the source's below.
    if (GetDevice() && (cpld >= kNewHardware) != (sourceCpld >= kNewHardware))
        TzMsgBox().Show("Source drive and destination drive does not match hardware spec. Please check digital "
                        "filters ",
                        platform::MsgType::kOk);
    // A drive without a device becomes what the source is, so it takes the source's versions, and
    // the locals follow so that the MODBUS gate below judges by the new firmware.
    if (!GetDevice()) {
        SetFirmwareVersion(sourceFirmware);
        SetCpldVersion(sourceCpld);
        firmware = sourceFirmware;
        cpld = sourceCpld;
    }
    // The option list is shortened before the values arrive, so the copied MODBUS setting is
    // matched against the list that this firmware has.
    if (firmware < kFirstFullModbus)
        ReduceModbusInput();
    // Parameter 6, which holds the motor's identification, goes over first where the source's
    // model decides the identification: the source's text with it, once; the copy below
    // leaves it so.
    m_motor->TakeIdentifiedComposite(*from.m_motor);
    {
        // The versions are no values of the copy; each gets back the access it had however the
        // copy ends.
        TzAttribute* versions[] = {&Attr(kFirmwareName), &Attr(kCpldName), &from.Attr(kFirmwareName),
                                   &from.Attr(kCpldName)};
        TzKeptAccess kept;
        kept.Keep(versions);
        // With neither reading nor writing allowed on either side, the general copy below has no
        // version to take or give.
        for (TzAttribute* version : versions) {
            version->SetReadable(false);
            version->SetWritable(false);
        }
        // The motor type first: the destination motor takes its attribute set before the rest.
        // It goes over as held (a type that no option names too), as the motor page's own copy
        // gives it again: one value for the parameter.
        TzCopyProperty(from.m_motor->GetMotorType(), m_motor->GetMotorType(), true);
        TzObject::Copy(&from, false);
        // A drive on a device keeps describing its own hardware, so its versions are put back
        // after the copy. Without a device the source's versions, set above, remain.
        if (GetDevice()) {
            SetFirmwareVersion(firmware);
            SetCpldVersion(cpld);
        }
    }
    // What the drive's own copy gave goes over once: its attributes that a page lists too
    // (the tuning page's auxiliary function composites) are not written again by the pages.
    const WriteHold given(ListedByPages());
    // Each page is copied from the source page of the same class.
    CopyPages([&from](TzObject* page) { return from.GetChild(page->GetClass()); });
}

std::vector<TzAttribute*> BrennDrive::ListedByPages() const
{
    std::vector<TzAttribute*> listed;
    // Collects the attributes that belong to the drive but also appear in a page's property list.
    // One that is listed by several pages is taken once, so the order of first appearance is kept.
    for (TzObject* page : Pages())
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetObject() == this && std::find(listed.begin(), listed.end(), attribute) == listed.end())
                listed.push_back(attribute);
    return listed;
}

void BrennDrive::CopyFromPramo(TzObject& from)
{
    // Maps the settings of a Pramo drive one group at a time, as the two families differ in names,
    // list order and scales. For braking, the index moves by two places: 0 becomes 2, 1 becomes 3,
    // 2 becomes 0 and 3 becomes 1, so Brake and Hold, third in the Pramo list, is first here. An
    // index outside 0 to 3 leaves the setting as it is.
    constexpr int kPramoMotor = -127;
    TzObject* fromMotor = ChildOfClass(from, kPramoMotor);
    // The source is read anew, motor first, so that the copy gives current values. A cancel during
    // this reading leaves the destination untouched.
    if (fromMotor)
        fromMotor->Refresh();
    from.Refresh();
    if (CopyCancelled())
        return;
    // The settings given to characters of one composite go to the drive in one write, the
    // characters no step maps as the drive holds them.
    TzCopyScope::Parts parts(*this);
    if (from.GetName())
        GetName()->SetAsString(from.GetName()->GetAsString(), TzValueOrigin::Held);
    // These two are not looked up in the source; they are set to Disable as the program's own
    // value.
    Attr("MODBUS Input Function Control").SetAsString("Disable", TzValueOrigin::Own);
    Attr("MODBUS Run Function Control").SetAsString("Disable", TzValueOrigin::Own);

    // The motor model: a model of the maker's series is taken when the catalogue has it.
    TzAttribute* pramoModel = nullptr;
    // The model is recognised by its attribute number 1, not by a name. Without a motor page or
    // such an attribute the text stays empty.
    if (fromMotor)
        for (TzAttribute* attribute : fromMotor->GetProperties())
            if (attribute->GetAttribute() == 1)
                pramoModel = attribute;
    const std::string model = pramoModel ? pramoModel->GetAsString() : std::string();
    TzAttribute& qxk = Attr("QXK Motor Model");
    // A series model found in the catalogue goes over unchanged, one that is not there is replaced
    // by the default model. For any other motor only the "QXK Motor Model" setting changes, to the
    // first catalogue entry, and the motor page's model attribute is not touched here.
    if (brenn::IsMakerSeries(model)) {
        const std::string taken = brenn::IsCatalogueModel(model) ? model : brenn::DefaultMotorModel();
        m_motor->GetModelAttribute().SetAsString(taken, TzValueOrigin::Held);
        qxk.SetAsString(taken, TzValueOrigin::Held);
    } else {
        qxk.SetAsString(brenn::MotorModels().front().name, TzValueOrigin::Held);
    }

    // The software limits are not taken from the source. They are switched off and opened to the
    // full range, with both deceleration distances at 0.
    static_cast<TzBoolAttribute&>(Attr("Enable Software Limits")).SetValue(false, TzValueOrigin::Own);
    for (const auto& [name, value] : {std::pair{"Positive Software Limit", "2147483647"},
                                      std::pair{"Negative Software Limit", "-2147483647"},
                                      std::pair{"Positive Decel Distance", "0"},
                                      std::pair{"Negative Decel Distance", "0"}})
        Attr(name).SetInternalAsString(value);

    // A Pramo drive's attribute by name, its composite fields included.
    auto* pramo = dynamic_cast<PramoDrive*>(&from);
    // Looks in the Pramo parameter table first, which also knows composite fields, then in the
    // object's plain lists. Null means the source has no such value, and the steps below then
    // leave the destination's as it is.
    const auto same = [&](const char* name) {
        TzAttribute* attribute = pramo ? pramo->Find(name) : nullptr;
        return attribute ? attribute : FindIn(from, name);
    };
    // Copies a selection by its index and not by its text, so it is used only for lists whose
    // entries stand at the same places in both families.
    const auto position = [&](const char* name) {
        const int index = IndexOf(same(name));
        if (index >= 0)
            static_cast<TzIndexSelection&>(Attr(name)).SetValue(index, TzValueOrigin::Held);
    };
    position("Operation Modes (Main/Override)");
    // The Pramo list reads Free Stop, Free Stop and Hold, Brake and Hold, Brake and Release.
    if (const int braking = IndexOf(same("Fault and Disable Braking")); braking >= 0 && braking < 4)
        static_cast<TzIndexSelection&>(Attr("Fault and Disable Braking")).SetValue((braking + 2) % 4, TzValueOrigin::Held);
    position("AC Line Loss Check");
    for (const char* name : {"Command Polarity", "Over Travel Stop Method", "Manual Velocity Limit"})
        if (TzAttribute* attribute = same(name))
            Attr(name).SetInternalAsString(attribute->GetInternalAsString());
    position("Velocity Limit Mode");
    position("Displayed Units");
    for (const char* name : {"Auxiliary Function Selection 1", "Auxiliary Function Selection 2"})
        if (TzAttribute* attribute = same(name))
            Attr(name).SetAsString(attribute->GetAsString(), TzValueOrigin::Held);
    for (const auto& [name, id] : {std::pair{"Acceleration", 202}, std::pair{"Deceleration", 203}}) {
        // The Pramo drive's rate as it shows it (100000 / ramp time).
        TzAttribute* rate = same(name);
        // A rate that is missing or does not read as a number is passed over, and the destination
        // keeps its own.
        if (!rate)
            continue;
        std::int64_t value = 0;
        std::size_t pos = 0;
        if (!TzDriveText::ReadDecimal(rate->GetInternalAsString(), pos, value))
            continue;
        // One Pramo unit is 100 here: a ramp time of 200 is shown there as 100000 / 200 = 500 and
        // becomes 50000. A product of 0 is replaced by 41667, so the drive is never given a rate
        // of 0. The value goes into parameter 202 or 203; the shown rate and its time follow
        // through OnUpdate.
        const std::int64_t product = value * 100;
        Ulong(*Find(name, id)).SetInternalValue(product == 0 ? 41667u : static_cast<std::uint32_t>(product));
    }
    for (const char* name : {"S-Curve Time", "Positive Internal", "Negative Internal", "Positive External",
                             "Negative External", "Maximum Stopping Current", "Speed Window", "Up to Speed",
                             "Zero Clamp", "Braking Application Speed", "In Position Size", "Near Position Size",
                             "Disable Delay", "Velocity Command", "Initial Current Bias"})
        if (TzAttribute* attribute = same(name))
            Attr(name).SetInternalAsString(attribute->GetInternalAsString());
    for (const char* name : {"Pr-3.00", "Position Label", "Position Scale", "Velocity Label", "Velocity Scale",
                             "Acceleration Label", "Acceleration Scale"})
        if (TzAttribute* attribute = same(name))
            Attr(name).SetAsString(attribute->GetAsString(), TzValueOrigin::Held);
    // The collected composite characters are written before the first page is copied, so a cancel
    // among the pages does not lose them.
    parts.Write();
    // Every page is given the whole Pramo drive and takes what its own copy rules say.
    CopyPages([&from](TzObject*) { return &from; });
}

// ---- status logic -------------------------------------------------------------------

AccelerationLimits::Attributes BrennDrive::Acceleration()
{
    // In each pair index 0 is acceleration and 1 deceleration, the order that OnUpdate relies on
    // when it passes 0 or 1. The lookups are dereferenced unchecked, so this may be called only
    // after Init has built the table.
    return {&static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")),
            {&Ulong(*Find("Acceleration", -1)), &Ulong(*Find("Deceleration", -1))},
            {&Ulong(*Find("Acceleration", 202)), &Ulong(*Find("Deceleration", 203))},
            {&Ulong(Attr("Acceleration Time to Max Speed")), &Ulong(Attr("Deceleration Time to Max Speed"))},
            &Attr("S-Curve Time")};
}

AccelerationLimits::RampTime BrennDrive::RampOf()
{
    // The function holds a plain pointer to the drive and must not be kept longer than the drive
    // lives; here it is made anew for each call.
    return [this](double rate) { return CalcRampTime(rate); };
}

drive_rules::RampBasis BrennDrive::RampBasis()
{
    // Read from the attributes at each call and not cached, so a ramp time reflects the motor and
    // the units as they are at that moment.
    return {.motorType = m_motor->GetMotorType().GetAsString(),
            .maxLinearSpeed = m_motor->GetMaxLinearSpeed().GetValue(),
            .maxRotarySpeed = m_motor->GetMaxRotarySpeed().GetValue(),
            .displayedUnits = static_cast<TzIndexSelection&>(Attr("Displayed Units")).GetValue(),
            .accelerationScale = static_cast<TzFloatAttribute&>(Attr("Acceleration Scale")).GetValue()};
}

double BrennDrive::CalcRampTime(double rate)
{
    // A rate of 0 gives a time of 0 without entering the ramp calculation.
    return rate == 0 ? 0 : drive_rules::TimeToMaxSpeed(rate, RampBasis());
}

double BrennDrive::CalcIndexRampTime(double rate, unsigned speed)
{
    // As CalcRampTime, but up to the given speed instead of the motor's maximum.
    return rate == 0 ? 0 : drive_rules::IndexRampTime(rate, speed, RampBasis());
}

void BrennDrive::UpdateCurrentOperatingMode(bool overrideActive)
{
    Attr("Current Operating Mode")
        .SetAsString(drive_rules::OperatingModeText(Attr("Control Mode").GetAsString(), overrideActive), TzValueOrigin::Own);
}

void BrennDrive::OnOverrideInput()
{
    const std::string allocation = m_overrideAllocation ? m_overrideAllocation->GetAsString() : std::string();
    // The first character of the allocation names the input: '1' to '9' are inputs 1 to 9, while
    // '0', any other character or an empty text means that no input is assigned.
    const int input = !allocation.empty() && allocation[0] >= '1' && allocation[0] <= '9' ? allocation[0] - '0' : 0;
    std::int64_t states = 0;
    std::size_t pos = 0;
    // A status text that is no number counts as no input active.
    if (!TzDriveText::ReadDecimal(Attr("IO Status").GetAsString(), pos, states))
        states = 0;
    // Input n is bit n - 1 of the status. With an allocation starting with '3' and a status of 4,
    // 4 >> 2 is 1 and the override is active; with a status of 3 the result is 0 and the main mode
    // counts.
    UpdateCurrentOperatingMode(input != 0 && ((static_cast<std::uint64_t>(states) >> (input - 1)) & 1u));
}

void BrennDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // An id of -2 means that the name is enough. The rates need one, since two attributes share
    // each name: -1 is the shown rate, 202 and 203 are the parameters.
    const auto is = [&](const char* name, int id = -2) {
        TzAttribute* attribute = id == -2 ? Find(name) : Find(name, id);
        return attribute && subject == static_cast<platform::Subject*>(attribute);
    };
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueWritten:
        // A written operating mode asks for a reset only when its text differs from the one
        // before, but a write of auxiliary function 1 asks each time.
        if (is("Operation Modes (Main/Override)")) {
            TzAttribute& modes = Attr("Operation Modes (Main/Override)");
            if (modes.GetPrevAsString() != modes.GetAsString())
                ScheduleResetPrompt();
        } else if (is("Auxiliary Function Selection 1")) {
            ScheduleResetPrompt();
        }
        return;
    case TzUpdate::Destroying:
        // An attribute that is going away is forgotten in both places, so the destructor does not
        // call RemoveObserver on a dead object and OnOverrideInput sees null and assumes no input.
        if (m_overrideAllocation && subject == static_cast<platform::Subject*>(m_overrideAllocation)) {
            m_overrideAllocation->RemoveObserver(this);
            m_overrideAllocation = nullptr;
        }
        std::erase_if(m_observed, [subject](TzAttribute* a) { return static_cast<platform::Subject*>(a) == subject; });
        return;
    case TzUpdate::ValueChanged: break;
    default: return;
    }
    // Stands after the two cases above on purpose: reset prompts and destroyed attributes are
    // handled even while another update is running, and only changed values are held back.
    if (s_updating)
        return;
    if (is("Acceleration Limits")) {
        VexaAnalogUpdateGuard guard(s_updating);
        AccelerationLimits::OnLimitsChanged(Acceleration(), RampOf());
    } else if (is("Acceleration", -1) || is("Deceleration", -1)) {
        VexaAnalogUpdateGuard guard(s_updating);
        AccelerationLimits::OnRateChanged(Acceleration(), is("Acceleration", -1) ? 0 : 1, RampOf());
    } else if (is("Acceleration", 202) || is("Deceleration", 203)) {
        // Either parameter leads to the same call, because the switch depends on both of them
        // together.
        VexaAnalogUpdateGuard guard(s_updating);
        AccelerationLimits::OnParametersChanged(Acceleration(), RampOf());
    } else if (is("Control Mode") || is("IO Status") ||
               (m_overrideAllocation && subject == static_cast<platform::Subject*>(m_overrideAllocation))) {
        // The control mode, the input states and the allocation all decide the operating mode
        // shown, so a change of one of them works it out again from all three.
        OnOverrideInput();
    }
}

// ---- drive commands ---------------------------------------------------------------------

void BrennDrive::SaveParameters()
{
    drive_rules::SaveParameters(GetDevice(), Attr("Save Powerup"));
}

void BrennDrive::ResetDrive(bool ask)
{
    // Saving is passed in as a function, so ResetAndWait decides whether and when it runs. The
    // motor page is read again only after a reset that was reported as done.
    if (drive_rules::ResetAndWait(GetDevice(), ask, [this] { SaveParameters(); }, Command("ETC16"), 3000, m_resetWait,
                                  GetLiveCommand()))
        m_motor->RefreshFromDrive();
}

void BrennDrive::PromptReset()
{
    // The user has just been asked here, so the reset itself runs without a second question.
    if (drive_rules::ConfirmDeferredReset(GetDevice()))
        ResetDrive(false);
}

void BrennDrive::ScheduleResetPrompt()
{
    // Only scheduled, because the request comes from inside an update notification, where a
    // question and a reset would interrupt the write that caused it.
    m_deferredReset.Schedule(GetDevice());
}

void BrennDrive::ReattachAfterFactoryReset(TzDevice* device, int instance)
{
    // The switch goes off first, as the program's own value, so that limits from before the reset
    // are not carried into the attach. The attach comes next, and then the rates, times, units,
    // labels and scales are read again one by one.
    static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).SetValue(false, TzValueOrigin::Own);
    TzObject::Attach(device, instance, 0);
    // The two rates are named by parameter number once more, so it is the drive's values that are
    // read and not the shown ones.
    for (TzAttribute* attribute :
         {Find("Acceleration", 202), &Attr("Acceleration Time to Max Speed"), Find("Deceleration", 203),
          &Attr("Deceleration Time to Max Speed"), &Attr("Displayed Units"), &Attr("Position Label"),
          &Attr("Position Scale"), &Attr("Velocity Label"), &Attr("Velocity Scale"), &Attr("Acceleration Label"),
          &Attr("Acceleration Scale")})
        attribute->Refresh(false);
}

void BrennDrive::ClearFaults()
{
    // The command belongs to the faults page, so clearing faults from the device or the drive uses
    // the same command as the page does.
    if (m_faults)
        m_faults->GetClearFaultCommand().Execute(true);
}
