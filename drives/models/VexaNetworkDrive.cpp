/*
 * Builds, attaches, copies and resets one network or linear drive as its family record directs.
 * Init creates the parameters and status values first, then the commands and pages, and registers
 * the drive as observer near its end. From then on value changes arrive in OnUpdate, which hands
 * them to the acceleration, touch probe or linear handlers. The handlers share m_updating, which
 * keeps their own writes from coming back to them as new changes. Copy can leave a pending
 * EtherCAT save or a pending special reset, which the reset methods later consume.
 */
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/TzMotorValues.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveRules.h"
#include "drives/models/StoredChildren.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaAnalogUpdateGuard.h"
#include "drives/models/VexaAStatusText.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAnalogGearUpdateMgr.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/service/VexaAFaults.h"
#include "drives/units/UnitObjectSet.h"
#include "drives/params/GroupModeOwners.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/Pause.h"

#include <stdexcept>

namespace {

// The Statuses fields and the name that "Current Operating Mode" gives the window flag.
constexpr const char* kWindowNames[] = {"Within Position Window", "Within Speed Window", "Within Position Window",
                                        "Within Speed Window", "Within Position Window"};

// Node 2, for example, gives "Drive-B"; a node outside 1 to 3 gives a single space, not an empty
// name.
std::string AxisName(int node)
{
    switch (node) {
    case 1: return "Drive-A";
    case 2: return "Drive-B";
    case 3: return "Drive-C";
    default: return " ";
    }
}

} // namespace

VexaNetworkDrive::VexaNetworkDrive(const VexaNetworkFamily& family) : m_family(family), m_params(this, GetDevice())
{
    SetClass(m_family.classId);
    // The commands are made blank, one per table entry. Init later defines the command at index i
    // from entry i, so both must walk the same table in the same order.
    for (std::size_t i = 0; i < Commands().size(); ++i)
        m_commands.push_back(std::make_unique<DriveCommand>(GetDevice()));
    SetVersion(m_family.newVersion);
    // The lookup is a callback because neither the pages nor the parameters exist yet; m_motor is
    // read at each call, so the motor page that the family's constructor adds later is found.
    m_unitObjects = std::make_unique<vexaa_units::UnitObjectSet>(
        this,
        [this](const char* name) -> TzAttribute* {
            if (TzAttribute* motor = vexaa_units::MotorSource(m_motor, name))
                return motor;
            return Find(name);
        },
        m_family.word);
}

VexaNetworkDrive::~VexaNetworkDrive()
{
    // Unregistering comes first, while the attributes still exist. Those destroyed earlier have
    // already been struck from the list by OnUpdate.
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    if (m_observedInput)
        m_observedInput->RemoveObserver(this);
    m_windowName.reset();
    m_gear.reset();
    // Init gives the monitor a parent but does not add it to the child list, so the drive deletes
    // it in both states.
    delete m_monitor;
    if (!m_initialised) {
        // Pages become children in Init; before that the drive holds them alone.
        for (const PageSlot& slot : m_pages)
            delete slot.page;
    }
}

TzObject* VexaNetworkDrive::GetPage(Page kind) const
{
    for (const PageSlot& slot : m_pages)
        if (slot.kind == kind)
            return slot.page;
    return nullptr;
}

TzObject* VexaNetworkDrive::PageOf(int classId) const
{
    for (const PageSlot& slot : m_pages)
        if (slot.page->GetClass() == classId)
            return slot.page;
    return nullptr;
}

TzObject* VexaNetworkDrive::GetChild(int classId)
{
    // PageOf also finds the index table, which is filtered out here. In a family without one
    // GetPage gives null, and the test then matches just a missing page, for which the answer is
    // null too.
    TzObject* page = PageOf(classId);
    return page == GetPage(Page::Index) ? nullptr : page;
}

TzAttribute* VexaNetworkDrive::GetCurrentFeedbackAttribute()
{
    return Find("Current Feedback(RMS)");
}

std::span<const vexaa::CommandDef> VexaNetworkDrive::Commands() const
{
    return m_family.commands.empty() ? vexan::Commands() : m_family.commands;
}

DriveCommand* VexaNetworkDrive::FindCommand(const std::string& mnemonic, const std::string& argument) const
{
    // An empty argument matches every command of the mnemonic, so table order decides which one is
    // returned when several share it.
    for (const auto& command : m_commands)
        if (command->GetMnemonic() == mnemonic && (argument.empty() || command->GetArgument() == argument))
            return command.get();
    return nullptr;
}

DriveCommand& VexaNetworkDrive::GetServoOffCommand()
{
    return *FindCommand("SVROF");
}

DriveCommand& VexaNetworkDrive::GetServoOnCommand()
{
    return *FindCommand("SVRON");
}

std::uint32_t VexaNetworkDrive::FirmwareVersion() const
{
    return static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName)).GetInternalValue();
}

void VexaNetworkDrive::Wait(int milliseconds) const
{
    if (m_wait)
        m_wait(milliseconds);
    else
        platform::Pause(milliseconds);
}

std::unique_ptr<VexaADefault> VexaNetworkDrive::MakeMotorDefault(const std::string& rotary, const std::string& linear)
{
    std::unique_ptr<VexaADefault> made = m_makeDefault(this);
    if (m_motor)
        made->AttachMotorType(&m_motor->GetMotorType());
    made->SetBaseDefault(rotary);
    made->SetLinearDefault(linear);
    return made;
}

VexaADefault* VexaNetworkDrive::NewMotorDefault(const std::string& rotary, const std::string& linear)
{
    // The vector owns the object through a unique_ptr, so the returned pointer stays valid when
    // later additions make the vector grow.
    m_defaults.push_back(MakeMotorDefault(rotary, linear));
    return m_defaults.back().get();
}

TzAttribute& VexaNetworkDrive::TouchProbeFunction() const
{
    TzAttribute* function = Find(vexa_touch_probe::kFunctionName, vexa_touch_probe::kFunctionId);
    if (!function)
        throw std::out_of_range(vexa_touch_probe::kFunctionName);
    return *function;
}

vexa_touch_probe::Lookup VexaNetworkDrive::FindByName() const
{
    return [this](const char* name) { return Find(name); };
}

void VexaNetworkDrive::Init()
{
    Drive::Init();
    SetClass(m_family.classId);

    vexa_drive::DefineDriveName(*GetName());
    if (m_family.axisNames)
        GetName()->SetValue(AxisName(GetNodeNum()), TzValueOrigin::Own);

    m_monitor->SetParent(this);
    for (const PageSlot& slot : m_pages)
        AddChild(slot.page, false);
    // Set right after the hand-over: if a later step of Init throws, the destructor must not
    // delete pages the child list already holds.
    m_initialised = true;

    // The pages the defaults follow must exist before any attribute takes one.
    if (m_motor)
        m_motor->Init();

    m_params.onMotorDefault = [this](TzAttribute& attribute, const drive_param::Def& def) {
        attribute.SetDefaultObject(NewMotorDefault(def.rotary, def.linear));
    };
    m_params.SetFirstVersions(m_family.firmwareGates || m_family.attributeVersions);
    m_params.Build(m_family.tables->settings);
    // FirmwareVersion() reads this attribute, so it is seeded from the drive's version here, ahead
    // of the 512 test below.
    static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName)).SetInternalValue(GetVersion());
    m_params.Build(m_family.tables->status);
    m_params.LinkRefreshPartners();
    // The scale and units objects observe the motor type, the units choice and the user
    // scaling before any attribute takes one.
    m_unitObjects->ObserveAll();
    m_params.unitsObjectOf = [this](const char* kind) { return m_unitObjects->UnitsOf(kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return m_unitObjects->ScaleOf(kind); };
    m_params.AssignUnitObjects();
    // With the firmware gates on, version 511 gets the special "Statuses" definition, while 512
    // keeps the one from the table.
    if (m_family.firmwareGates && FirmwareVersion() < 512)
        vexaa::DefineStatusesBefore512(m_params);
    if (KeepsLinearRules()) {
        // The mode's number selects the flag's name: 0, 2 and 4 show "Within Position Window", 1
        // and 3 "Within Speed Window". The count of 5 has to match kWindowNames, which the loop
        // indexes.
        auto* mode = static_cast<TzIndexSelection*>(Find("Current Operating Mode"));
        m_windowName = std::make_unique<TzIndexedName>(mode, Find("Within Velocity/Position Window"), 5);
        for (int value = 0; value < 5; ++value)
            m_windowName->AddName(value, kWindowNames[value]);
    }

    const std::span<const vexaa::CommandDef> commands = Commands();
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const vexaa::CommandDef& def = commands[i];
        m_commands[i]->SetObject(this);
        m_commands[i]->Define(def.mnemonic, def.argument, def.kind);
    }

    for (const char* property : m_family.tables->properties)
        AddProperty(&Attr(property));
    for (const char* status : m_family.tables->statusOrder)
        AddStatus(&Attr(status));
    // Zero means that all commands are listed. With 12 commands and a listedCommands of 10, the
    // last two are left off the list but can still be reached by FindCommand or by index.
    const std::size_t listed = m_family.listedCommands ? m_family.listedCommands : m_commands.size();
    for (std::size_t i = 0; i < listed; ++i)
        AddCommand(m_commands[i].get());

    // The motor was initialised above, ahead of the defaults that follow it, so it is passed over
    // here; an index page takes part only if the family marks it as its index table.
    for (const PageSlot& slot : m_pages)
        if (slot.page != m_motor && !IsLeftUnattached(slot.kind))
            slot.page->Init();
    m_monitor->Init();
    m_listed = group_mode::CompleteOwners(*this);

    m_gear = m_makeGearMgr(this);
    if (KeepsLinearRules()) {
        m_observed = m_params.Observed();
        if (auto* digIn = dynamic_cast<TzDigitalIOPage*>(GetPage(Page::DigIn))) {
            // The override input belongs to the input page, not to m_params, so it is kept apart
            // from m_observed and has its own removal in the destructor and in OnUpdate. A family
            // whose input page is of another class goes without it.
            m_observedInput = &digIn->GetOverrideAllocation();
            Attr("Current Operating Mode").AddRefreshAttribute(m_observedInput);
            m_observedInput->AddObserver(this);
        }
    } else {
        m_observed.push_back(&TouchProbeFunction());
        for (const vexa_touch_probe::Bit& bit : vexa_touch_probe::Bits())
            if (TzAttribute* choice = Find(bit.name))
                m_observed.push_back(choice);
        for (const char* name : {"Acceleration Time", "Deceleration Time", "Acceleration Limits", "Acceleration",
                                 "Deceleration"})
            m_observed.push_back(&Attr(name));
    }
    // Registration waits until the tables, pages and defaults are set up, so that their initial
    // values do not start the handlers.
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
    if (!KeepsLinearRules()) {
        // The bit choices show the composite as it stands once every attribute has its
        // initial value (a family that holds the settings as digits too has set the composite
        // through their fields): a read that finds the drive holding the same sets no choice.
        VexaAnalogUpdateGuard guard(m_updating);
        vexa_touch_probe::ApplyFunction(TouchProbeFunction().GetAsString(), FindByName());
    }
    // The switch is turned on without the guard, so a change already reaches OnAccelerationValue;
    // the direct call below covers a switch that was on before and sent no change.
    static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).SetValue(true, TzValueOrigin::Own);
    VexaAnalogUpdateGuard guard(m_updating);
    AccelerationLimits::OnLimitsChanged(Acceleration(), RampOf());
}

void VexaNetworkDrive::Attach(TzDevice* device, int instance, std::uint32_t)
{
    {
        // The switch goes off before any value is read, and under the guard, so that turning it
        // off does not recalculate the rates and times.
        VexaAnalogUpdateGuard guard(m_updating);
        static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")).SetValue(false, TzValueOrigin::Own);
    }
    TzObject::Attach(device, instance, 0);
    if (!KeepsLinearRules())
        Attr(m_family.firmwareName).Refresh(true);
    // The rate parameters before the scales they are shown in: the limits follow what the
    // drive (or the stored drive) holds.
    for (const char* name : {"Acceleration Time", "Acceleration Time to Max Speed", "Deceleration Time",
                             "Deceleration Time to Max Speed", "Displayed Units", "Position Scaling Label",
                             "Position Scaling Data", "Velocity Scaling Label", "Velocity Scaling Data",
                             "Acceleration Scaling Label", "Acceleration Scaling Data"})
        Attr(name).Refresh(true);
    {
        // The times were read before the units and scales, so a recalculation started during those
        // reads may have used old scales. This last pass runs when all of them are current.
        VexaAnalogUpdateGuard guard(m_updating);
        AccelerationLimits::OnParametersChanged(Acceleration(), RampOf());
    }
    if (!KeepsLinearRules())
        return;
    LimitLineLossCheck();
    GateSpecialFirmwareParameters();
}

void VexaNetworkDrive::LimitLineLossCheck()
{
    // A limit of 0 turns the rule off: the service page is then not even looked up, and the method
    // ends at the null test below.
    TzObject* service = m_family.lineLossLimitFrom > 0 ? GetPage(Page::ServiceInfo) : nullptr;
    TzIndexSelection* model = nullptr;
    if (service)
        for (TzAttribute* attribute : service->GetProperties())
            if (attribute->GetName() == "Drive Model")
                model = dynamic_cast<TzIndexSelection*>(attribute);
    auto* lineLoss = dynamic_cast<TzIndexSelection*>(Find("AC Line Loss Check"));
    if (!model || !lineLoss)
        return;
    // The model is read afresh because the decision rests on its selection number. With a limit of
    // 10, for example, selection 10 is restricted and 9 is not.
    model->Refresh(true);
    if (model->GetValue() >= m_family.lineLossLimitFrom)
        drive_rules::OfferLineLossEnableDisable(*lineLoss, this);
}

void VexaNetworkDrive::GateSpecialFirmwareParameters()
{
    if (m_listed)
        m_listed->Gate(group_mode::SpecialsOf(*this));
    if (IsOsSpecialFW_NZYN_CollisionDetection())
        return;
    // With any other firmware the parameters stay in place but are disabled and can be neither
    // read nor written; a name the drive lacks is skipped.
    for (const char* name : m_family.specialFirmwareParameters)
        if (TzAttribute* attribute = Find(name)) {
            attribute->SetEnabled(false);
            attribute->SetReadable(false);
            attribute->SetWritable(false);
        }
}

void VexaNetworkDrive::CheckSpecialFirmware()
{
    std::string text;
    if (TzObject* service = GetPage(Page::ServiceInfo))
        for (TzAttribute* attribute : service->GetStatus())
            if (attribute && attribute->GetName() == "Firmware Version") {
                attribute->Refresh(true);
                text = attribute->GetAsString();
            }
    SetDulanOhtV82SpecialFW(false);
    SetOsSpecialFW_NZYN_CollisionDetection(false);
    if (text == "1.08.61.02")
        SetDulanOhtV82SpecialFW(true);
    else if (text == "1.08.75.02")
        SetOsSpecialFW_NZYN_CollisionDetection(true);
}

void VexaNetworkDrive::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    if (!device || !dynamic_cast<DBStorage*>(device->GetStorage()))
        return;
    // The stored firmware version is the version of the drive the values came from.
    auto& firmware = static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName));
    if (m_family.storedVersionBase) {
        SetVersion(m_family.storedVersionBase);
        firmware.Refresh(true);
        // An older form kept the version shifted by eight more bits.
        if (firmware.GetInternalValue() >= 65536)
            firmware.SetInternalValue(firmware.GetInternalValue() / 256);
        // A stored 131072 has been brought to 512 by the division above, while 65535 would pass
        // unchanged.
        SetVersion(firmware.GetInternalValue());
        Attr("CPLD Version").Refresh(true);
    } else {
        firmware.Refresh(true);
        // Here a stored 0 counts as no version, and the drive keeps the one it had.
        if (firmware.GetInternalValue() != 0)
            SetVersion(firmware.GetInternalValue());
    }
    if (!m_family.specialFirmware) {
        drive_rules::AttachStoredChildren(*this, [this](int classId) { return PageOf(classId); });
        m_monitor->Attach(device, -1, 0);
        return;
    }
    // The service page first: its firmware text tells the special firmware, which the other
    // pages are attached under.
    if (auto* vexaDevice = dynamic_cast<VexaDevice*>(device))
        vexaDevice->SetDrive(this);
    TzObject* service = GetPage(Page::ServiceInfo);
    // The database may list the service page after others, so those are set aside with their
    // instance numbers and attached once the special firmware is known, in the order in which they
    // were found.
    std::vector<std::pair<TzObject*, int>> later;  // page, instance
    stored_children::ForEachAt(*this, "Corrupted project database. Data may have been lost.",
                               {.pageOf = [this](std::size_t, int classId, int) { return PageOf(classId); },
                                .attach =
                                    [&](TzObject& page, std::size_t, int instance) {
                                        if (&page == service)
                                            page.Attach(device, instance, 0);
                                        else
                                            later.emplace_back(&page, instance);
                                    }});
    CheckSpecialFirmware();
    for (const auto& [page, instance] : later)
        page->Attach(device, instance, 0);
    m_monitor->Attach(device, -1, 0);
}

void VexaNetworkDrive::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    TzDevice* device = GetDevice();
    auto* vexaDevice = dynamic_cast<VexaDevice*>(device);
    const std::uint32_t version = GetVersion();
    TzObject* service = GetPage(Page::ServiceInfo);
    if (m_family.specialFirmware) {
        // The device routes its operations to the linked drive, so the link is made before the
        // service page is attached and its firmware text read.
        if (vexaDevice)
            vexaDevice->SetDrive(this);
        if (service)
            service->Attach(device, 1, version);
        CheckSpecialFirmware();
    }
    // The service page was attached above when the family has special firmware, and must not be
    // attached twice. The index page is given version 0 instead of the drive's own.
    for (const PageSlot& slot : m_pages)
        if (!(m_family.specialFirmware && slot.page == service) && !IsLeftUnattached(slot.kind))
            slot.page->Attach(device, 1, slot.kind == Page::Index ? 0 : version);
    m_monitor->Attach(device, -1, 0);
    drive_rules::NameNamelessDrive(*GetName());
    EnableStoOnLine();
    // For families without special firmware this is the first link, made once the pages are
    // attached; for the others it repeats the earlier one.
    if (vexaDevice)
        vexaDevice->SetDrive(this);
}

void VexaNetworkDrive::EnableStoOnLine()
{
    if (!m_family.stoOnLine)
        return;
    TzObject* service = GetPage(Page::ServiceInfo);
    TzIndexSelection* product = nullptr;
    // Without a service page the loop runs over an empty list and product stays null. If several
    // properties carry the number 702, the last one decides.
    for (TzAttribute* attribute : service ? service->GetProperties() : TzObject::AttributeList{})
        if (attribute->GetAttribute() == 702)
            product = dynamic_cast<TzIndexSelection*>(attribute);
    if (!product)
        return;
    product->Refresh(true);
    if (!m_family.stoProduct || product->GetAsString() == m_family.stoProduct)
        Attr("STO Circuit Verification Mode").SetEnabled(true);
}

namespace {

constexpr int kVexaADriveClass = -600;
constexpr int kBrennDriveClass = -119;

} // namespace

void VexaNetworkDrive::Copy(TzObject* source, bool)
{
    if (m_family.copyResetsWithCommand) {
        // "SF1" runs and the flag is set before the source is examined. The flag later makes
        // PromptResetNow end in "SF2" rather than in the ordinary reset.
        FindCommand("SF1")->Execute(true);
        m_resetAfterCopy = true;
    }
    // A VexaA or Brenn drive: each page the family lists for it is given the whole drive
    // and takes what its own copy rules say; a family that lists none takes nothing.
    if (source && (source->GetClass() == kVexaADriveClass || source->GetClass() == kBrennDriveClass)) {
        const auto pages = source->GetClass() == kVexaADriveClass ? m_family.fromVexaA : m_family.fromBrenn;
        // A cancelled copy does not leave the loop; it makes each remaining page be skipped.
        for (Page kind : pages) {
            TzObject* page = GetPage(kind);
            if (!page || CopyCancelled())
                continue;
            page->Copy(source, kind != Page::DigIn && kind != Page::DigOut && kind != Page::Linear);
        }
        return;
    }
    auto* from = dynamic_cast<VexaNetworkDrive*>(source);
    // The class id alone is not enough: both drives must refer to the same family record object,
    // compared by address.
    if (!from || source->GetClass() != m_family.classId || &from->m_family != &m_family)
        return;  // a drive of another family is not copied into this one
    auto& firmware = static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName));
    TzAttribute* cpld = Find("CPLD Version");
    // The base copy below can overwrite the drive's values, so the numbers that describe the
    // connected hardware are put aside first.
    const std::uint32_t ownVersion = FirmwareVersion();
    const std::string ownCpld = cpld ? cpld->GetAsString() : std::string();
    const bool ordered = !m_family.copyOrder.empty();
    if (ordered) {
        if (!GetDevice()) {
            firmware.SetInternalValue(from->FirmwareVersion());
            if (cpld)
                cpld->SetAsString(from->Attr("CPLD Version").GetAsString(), TzValueOrigin::Held);
        }
        if (m_motor && from->m_motor)
            m_motor->Copy(from->m_motor, true);
        if (CopyCancelled())
            return;
    }
    TzObject::Copy(from, false);
    if (GetDevice()) {
        firmware.SetInternalValue(ownVersion);  // a connected drive keeps its own
        if (cpld && ordered)
            cpld->SetAsString(ownCpld, TzValueOrigin::Held);
    } else {
        SetVersion(from->FirmwareVersion());
    }
    if (CopyCancelled())
        return;
    CopyPages(*from);
    if (CopyCancelled())
        return;
    if (GetDevice() && !GetDevice()->IsOffLine() && m_motor)
        m_motor->WarnBissAngleSearch();
    if (m_family.savesAfterCopy) {
        // The flag is lowered before the save so that the next reset does not save the same
        // objects again. In a family that does not save after a copy it stays up until a reset
        // handles it.
        if (m_ecatSavePending) {
            m_ecatSavePending = false;
            SaveEcatObjects();
        }
        SaveParameters();
    }
}

void VexaNetworkDrive::CopyPages(VexaNetworkDrive& from)
{
    const auto copy = [&](Page kind) {
        // A page missing on either side counts as done and returns true; false means that the copy
        // was cancelled and the caller stops.
        TzObject* page = GetPage(kind);
        TzObject* fromPage = from.GetPage(kind);
        if (!page || !fromPage)
            return true;
        // The EtherCAT objects folder comes last; its copy raises the flag again when it
        // brings PDO maps.
        if (kind == Page::EcatObjects)
            m_ecatSavePending = false;
        page->Copy(fromPage, kind != Page::EcatObjects || m_family.copyOrder.empty());
        return !CopyCancelled();
    };
    // With a copy order, pages outside the list are not copied, apart from the EtherCAT objects
    // page, which goes last.
    if (!m_family.copyOrder.empty()) {
        for (Page kind : m_family.copyOrder)
            if (!copy(kind))
                return;
        copy(Page::EcatObjects);
        return;
    }
    const std::uint32_t version = FirmwareVersion();
    for (const PageSlot& slot : m_pages) {
        if (IsLeftAlone(slot.kind))
            continue;
        // A vibrationFrom of 0 drops both conditions. With 768, say, a drive at 767 skips the
        // page, and one at 768 copies it unless the linear option is set.
        if (slot.kind == Page::Vibration && m_family.vibrationFrom &&
            (version < m_family.vibrationFrom || vexa_drive::LinearOption()))
            continue;
        if (!copy(slot.kind))
            return;
    }
}

void VexaNetworkDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // A dying attribute is removed from the lists at once, since the destructor calls
    // RemoveObserver on whatever they still hold.
    if (reason == TzUpdate::Destroying) {
        if (m_observedInput && subject == static_cast<platform::Subject*>(m_observedInput)) {
            m_observedInput->RemoveObserver(this);
            m_observedInput = nullptr;
        }
        std::erase_if(m_observed, [subject](TzAttribute* a) { return static_cast<platform::Subject*>(a) == subject; });
        return;
    }
    // Write notices are handled before the m_updating test below, so a write made during an
    // internal update can also schedule the reset prompt.
    if (reason == TzUpdate::ValueWritten) {
        if (KeepsLinearRules())
            OnValueWritten(subject);
        return;
    }
    if (reason != TzUpdate::ValueChanged || m_updating)
        return;
    if (KeepsLinearRules()) {
        OnLinearValue(subject);
        return;
    }
    if (OnAccelerationValue(subject))
        return;
    // Without linear rules the link works both ways: the composite sets its bit choices, and a bit
    // choice rebuilds the composite.
    if (subject == static_cast<platform::Subject*>(&TouchProbeFunction()))
        OnTouchProbeFunction();
    else if (vexa_touch_probe::IsBitChoice(subject, FindByName()))
        OnTouchProbeBit();
}

void VexaNetworkDrive::OnValueWritten(platform::Subject* subject)
{
    if (TzAttribute* modes = Find("Operation Modes (Main/Override)");
        modes && subject == static_cast<platform::Subject*>(modes)) {
        // The operation modes ask for a reset only when the text has changed, while the auxiliary
        // function does so at every write, even of the same value.
        if (modes->GetPrevAsString() != modes->GetAsString())
            ScheduleResetPrompt();
    } else if (subject == static_cast<platform::Subject*>(Find("Auxiliary Function Selection 1"))) {
        ScheduleResetPrompt();
    }
}

bool VexaNetworkDrive::OnAccelerationValue(platform::Subject* subject)
{
    auto is = [&](const char* name) {
        TzAttribute* attribute = Find(name);
        return attribute && subject == static_cast<platform::Subject*>(attribute);
    };
    const bool limits = is("Acceleration Limits");
    const bool rate = is("Acceleration") || is("Deceleration");
    if (!limits && !rate && !is("Acceleration Time") && !is("Deceleration Time"))
        return false;
    // Writing the dependent values raises further change notices; the guard makes OnUpdate drop
    // them, so one change gives one calculation.
    VexaAnalogUpdateGuard guard(m_updating);
    if (limits)
        AccelerationLimits::OnLimitsChanged(Acceleration(), RampOf());
    else if (rate)
        AccelerationLimits::OnRateChanged(Acceleration(), is("Acceleration") ? 0 : 1, RampOf());
    else
        AccelerationLimits::OnParametersChanged(Acceleration(), RampOf());
    return true;
}

void VexaNetworkDrive::OnLinearValue(platform::Subject* subject)
{
    auto is = [&](const char* name) {
        TzAttribute* attribute = Find(name);
        return attribute && subject == static_cast<platform::Subject*>(attribute);
    };
    if (OnAccelerationValue(subject))
        return;
    if (is("Control Mode") || is("IO Status") ||
        (m_observedInput && subject == static_cast<platform::Subject*>(m_observedInput))) {
        // Without an override input the mode follows "Control Mode" alone, as the condition yields
        // false before the texts are compared.
        UpdateCurrentOperatingMode(m_observedInput && drive_rules::OverrideInputOn(m_observedInput->GetAsString(),
                                                                                   Attr("IO Status").GetAsString()));
    } else if (is("Statuses")) {
        ApplyStatusText();
    } else if (vexa_touch_probe::IsBitChoice(subject, FindByName())) {
        // The touch probe choices make the composite; the composite does not set them.
        OnTouchProbeBit();
    }
}

void VexaNetworkDrive::ApplyStatusText()
{
    const std::string reply = Attr("Statuses").GetAsString();
    // The fault code takes characters 7 to 11 of the reply, counted from 0: if the tables hold no
    // text for the code in "abcdefgF1234", the display reads "Unrecognized Fault : F1234". A reply
    // that gives no status clears the texts only with a 'W' at position 7; otherwise the last ones
    // stay.
    auto status = vexaa::ReadWideStatus(reply, *m_family.statusTables);
    if (!status && reply.size() > 7 && reply[7] == 'W')
        status = vexaa::StatusText{std::string(), std::string(16, '0')};  // an unreadable word counts as 0
    if (!status)
        return;
    // A code the table does not hold is shown as it is, not left as the last text.
    if (!status->faultWarning)
        status->faultWarning = "Unrecognized Fault : " + reply.substr(7, 5);
    VexaAnalogUpdateGuard guard(m_updating);
    Attr("Fault/Warning").SetAsString(*status->faultWarning, TzValueOrigin::Own);
    Attr("Warning Status").SetAsString(status->warningStatus, TzValueOrigin::Own);
}

void VexaNetworkDrive::UpdateCurrentOperatingMode(bool overrideActive)
{
    VexaAnalogUpdateGuard guard(m_updating);
    Attr("Current Operating Mode")
        .SetAsString(drive_rules::OperatingModeText(Attr("Control Mode").GetAsString(), overrideActive), TzValueOrigin::Own);
}

AccelerationLimits::Attributes VexaNetworkDrive::Acceleration()
{
    const auto ulong = [this](const char* name) { return &static_cast<TzUlongAttribute&>(Attr(name)); };
    // Each pair holds acceleration at index 0 and deceleration at index 1, the index that
    // OnAccelerationValue passes to OnRateChanged.
    return {&static_cast<TzBoolAttribute&>(Attr("Acceleration Limits")),
            {ulong("Acceleration"), ulong("Deceleration")},
            {ulong("Acceleration Time"), ulong("Deceleration Time")},
            {ulong("Acceleration Time to Max Speed"), ulong("Deceleration Time to Max Speed")},
            &Attr("S-Curve Time")};
}

AccelerationLimits::RampTime VexaNetworkDrive::RampOf()
{
    return [this](double rate) { return CalcTimeToMaxSpeed(rate); };
}

drive_rules::RampBasis VexaNetworkDrive::RampBasis()
{
    return {.motorType = m_motor->GetMotorType().GetAsString(),
            .maxLinearSpeed = m_motor->GetMaxLinearSpeed().GetValue(),
            .maxRotarySpeed = m_motor->GetMaxRotarySpeed().GetValue(),
            .displayedUnits = static_cast<TzIndexSelection&>(Attr("Displayed Units")).GetValue(),
            .accelerationScale = static_cast<TzFloatAttribute&>(Attr("Acceleration Scaling Data")).GetValue()};
}

double VexaNetworkDrive::CalcTimeToMaxSpeed(double acceleration)
{
    // Without a motor, or at zero acceleration, the answer is 0 and RampBasis, which needs the
    // motor, is not called. The same holds for the index ramp below.
    return m_motor && acceleration != 0 ? drive_rules::TimeToMaxSpeed(acceleration, RampBasis()) : 0;
}

double VexaNetworkDrive::CalcIndexRampTime(double acceleration, unsigned velocity)
{
    return m_motor && acceleration != 0 ? drive_rules::IndexRampTime(acceleration, velocity, RampBasis()) : 0;
}

void VexaNetworkDrive::OnTouchProbeFunction()
{
    const std::string text = TouchProbeFunction().GetAsString();
    // Without the flag each bit choice set here would come back through OnTouchProbeBit and
    // rebuild the composite from a half-applied set.
    m_updating = true;
    vexa_touch_probe::ApplyFunction(text, FindByName());
    m_updating = false;
}

void VexaNetworkDrive::OnTouchProbeBit()
{
    // The flag stops the write of the composite from being applied back to the choices it was just
    // built from.
    m_updating = true;
    vexa_touch_probe::WriteFunction(TouchProbeFunction(), FindByName());
    m_updating = false;
}

void VexaNetworkDrive::SaveParameters()
{
    if (drive_rules::SaveParameters(GetDevice(), Attr("Save Powerup")))
        Wait(100);
}

void VexaNetworkDrive::SaveEcatObjects()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine() || FirmwareVersion() < m_family.ecatSaveFrom)
        return;
    FindCommand("PDW00101003TT&SAVE")->Execute(true);
    Wait(100);
}

bool VexaNetworkDrive::RefreshEnabled()
{
    Attr("Statuses").Refresh(true);
    return static_cast<TzBoolAttribute&>(Attr("Drive Enabled")).GetValue();
}

void VexaNetworkDrive::ResetDrive(bool ask)
{
    // The EtherCAT save stores the parameters with the PDO maps. A drive that has no
    // EtherCAT save yet stores its parameters instead, so that nothing written is lost.
    const auto save = [this] {
        // The flag is read before it is cleared, and cleared whichever save runs, so an EtherCAT
        // save is not carried over to the next reset.
        const bool ecatSave = m_ecatSavePending && FirmwareVersion() >= m_family.ecatSaveFrom;
        m_ecatSavePending = false;
        if (ecatSave)
            SaveEcatObjects();
        else
            SaveParameters();
    };
    // The save is passed as a function, which leaves it to ResetAndWait when to run it. A false
    // result ends the method here, and nothing is read again.
    if (!drive_rules::ResetAndWait(GetDevice(), ask, save, *FindCommand("ETC16"), m_family.resetWaitMs,
                                   [this](int milliseconds) { Wait(milliseconds); }, GetLiveCommand()))
        return;
    if (m_family.statusesAfterReset)
        Attr("Statuses").Refresh(true);
    if (m_motor)
        m_motor->RefreshFromDrive();
    if (!m_family.statusesAfterReset && m_scope)
        m_scope->UpdateSampleTimeBase();
}

void VexaNetworkDrive::PromptResetNow()
{
    const auto warning = [this] {
        if (m_motor)
            m_motor->WarnBissAngleSearchIfPending();
    };
    // After a copy the drive resets with "SF2", without a question.
    if (m_resetAfterCopy) {
        // If the reset is not allowed now, m_resetAfterCopy stays set, and the next prompt tries
        // again.
        if (drive_rules::MayReset(GetDevice(), false, false)) {
            warning();
            ResetAfterCopy();
        }
        return;
    }
    if (drive_rules::ConfirmDeferredReset(GetDevice(), warning))
        ResetDrive(false);
}

// After a copy the drive resets with "SF2", without a question.
bool VexaNetworkDrive::ResetAfterCopy()
{
    if (!m_resetAfterCopy)
        return false;
    // Lowered before the commands run, so that one copy leads to a single reset.
    m_resetAfterCopy = false;
    if (m_ecatSavePending) {
        m_ecatSavePending = false;
        SaveEcatObjects();
    } else {
        SaveParameters();
    }
    FindCommand("SF2")->Execute(true);
    Wait(3000);
    GetLiveCommand().Execute_withTimeoutAndRetry(true, 500, 10);
    return true;
}

void VexaNetworkDrive::ScheduleResetPrompt()
{
    m_deferredReset.Schedule(GetDevice());
}

void VexaNetworkDrive::ClearFaults()
{
    if (m_faults)
        m_faults->GetClearFaultCommand().Execute(true);
}
