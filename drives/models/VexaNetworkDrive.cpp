#include "drives/models/VexaNetworkDrive.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAnalogGearUpdateMgr.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "drives/motor/VexaNetworkMotor.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <chrono>
#include <thread>

VexaNetworkDrive::VexaNetworkDrive(const VexaNetworkFamily& family) : m_family(family), m_params(this, GetDevice())
{
    SetClass(m_family.classId);
    for (std::size_t i = 0; i < vexan::Commands().size(); ++i)
        m_commands.push_back(std::make_unique<DriveCommand>(GetDevice()));
    SetVersion(m_family.newVersion);
}

VexaNetworkDrive::~VexaNetworkDrive()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
    m_gear.reset();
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
    TzObject* page = PageOf(classId);
    return page == GetPage(Page::Index) ? nullptr : page;
}

TzAttribute* VexaNetworkDrive::GetCurrentFeedbackAttribute()
{
    return Find("Current Feedback(RMS)");
}

DriveCommand& VexaNetworkDrive::GetServoOffCommand()
{
    return *m_commands[vexan::kServoOff];
}

DriveCommand& VexaNetworkDrive::GetServoOnCommand()
{
    return *m_commands[vexan::kServoOn];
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
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

VexaADefault* VexaNetworkDrive::NewMotorDefault(const std::string& rotary, const std::string& linear)
{
    std::unique_ptr<VexaADefault> made = m_makeDefault(this);
    if (m_motor)
        made->AttachMotorType(&m_motor->GetMotorType());
    made->SetBaseDefault(rotary);
    made->SetLinearDefault(linear);
    m_defaults.push_back(std::move(made));
    return m_defaults.back().get();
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

    m_monitor->SetParent(this);
    for (const PageSlot& slot : m_pages)
        AddChild(slot.page, false);
    m_initialised = true;

    // The pages the defaults follow must exist before any attribute takes one.
    if (m_motor)
        m_motor->Init();

    m_params.onMotorDefault = [this](TzAttribute& attribute, const drive_param::Def& def) {
        attribute.SetDefaultObject(NewMotorDefault(def.rotary, def.linear));
    };
    m_params.SetFirstVersions(m_family.firmwareGates);
    m_params.Build(m_family.tables->settings);
    static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName)).SetInternalValue(GetVersion());
    m_params.Build(m_family.tables->status);
    m_params.LinkRefreshPartners();
    if (m_family.firmwareGates && FirmwareVersion() < 512)
        vexaa::DefineStatusesBefore512(m_params);

    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const vexaa::CommandDef& def = vexan::Commands()[i];
        m_commands[i]->SetObject(this);
        m_commands[i]->Define(def.mnemonic, def.argument, def.kind);
    }

    for (const char* property : m_family.tables->properties)
        AddProperty(&Attr(property));
    for (const char* status : m_family.tables->statusOrder)
        AddStatus(&Attr(status));
    for (auto& command : m_commands)
        AddCommand(command.get());

    for (const PageSlot& slot : m_pages)
        if (slot.page != m_motor && !IsLeftAlone(slot.kind))
            slot.page->Init();
    m_monitor->Init();

    m_gear = m_makeGearMgr(this);
    m_observed.push_back(&Attr("Touch Probe Function"));
    for (const vexa_touch_probe::Bit& bit : vexa_touch_probe::Bits())
        if (TzAttribute* choice = Find(bit.name))
            m_observed.push_back(choice);
    for (TzAttribute* attribute : m_observed)
        attribute->AddObserver(this);
}

void VexaNetworkDrive::Attach(TzDevice* device, int instance, std::uint32_t)
{
    TzObject::Attach(device, instance, 0);
    Attr(m_family.firmwareName).Refresh(true);
}

void VexaNetworkDrive::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    if (!device || !dynamic_cast<DBStorage*>(device->GetStorage()))
        return;
    // The stored firmware version is the version of the drive the values came from.
    auto& firmware = static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName));
    firmware.Refresh(true);
    if (firmware.GetInternalValue() != 0)
        SetVersion(firmware.GetInternalValue());
    drive_rules::AttachStoredChildren(*this, [this](int classId) { return PageOf(classId); });
    m_monitor->Attach(device, -1, 0);
}

void VexaNetworkDrive::AttachOnLineChildren()
{
    TzObject::AttachOnLineChildren();
    TzDevice* device = GetDevice();
    const std::uint32_t version = GetVersion();
    for (const PageSlot& slot : m_pages)
        slot.page->Attach(device, 1, version);
    m_monitor->Attach(device, -1, 0);
    if (GetName()->GetValue().empty())
        GetName()->SetValue("Drive");
    if (auto* vexaDevice = dynamic_cast<VexaDevice*>(device))
        vexaDevice->SetDrive(this);
}

void VexaNetworkDrive::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<VexaNetworkDrive*>(source);
    if (!from || source->GetClass() != m_family.classId || &from->m_family != &m_family)
        return;  // the copies from the other families belong to the pages, not built yet
    auto& firmware = static_cast<TzUlongAttribute&>(Attr(m_family.firmwareName));
    const std::uint32_t ownVersion = FirmwareVersion();
    TzObject::Copy(from, false);
    if (GetDevice())
        firmware.SetInternalValue(ownVersion);  // a connected drive keeps its own
    else
        SetVersion(from->FirmwareVersion());
    if (CopyCancelled())
        return;

    const std::uint32_t version = FirmwareVersion();
    for (const PageSlot& slot : m_pages) {
        if (IsLeftAlone(slot.kind))
            continue;
        if (slot.kind == Page::Vibration && m_family.vibrationFrom &&
            (version < m_family.vibrationFrom || vexa_drive::LinearOption()))
            continue;
        TzObject* fromPage = from->GetPage(slot.kind);
        if (!fromPage)
            continue;
        // The EtherCAT objects folder comes last; its copy raises the flag again when it
        // brings PDO maps.
        if (slot.kind == Page::EcatObjects)
            m_ecatSavePending = false;
        slot.page->Copy(fromPage, true);
        if (CopyCancelled())
            return;
    }
    if (GetDevice() && !GetDevice()->IsOffLine() && m_motor)
        m_motor->WarnBissAngleSearch();
}

void VexaNetworkDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase_if(m_observed, [subject](TzAttribute* a) { return static_cast<platform::Subject*>(a) == subject; });
        return;
    }
    if (reason != TzUpdate::ValueChanged || m_updating)
        return;
    if (subject == static_cast<platform::Subject*>(Find("Touch Probe Function")))
        OnTouchProbeFunction();
    else if (vexa_touch_probe::IsBitChoice(subject, FindByName()))
        OnTouchProbeBit();
}

void VexaNetworkDrive::OnTouchProbeFunction()
{
    const std::string text = Attr("Touch Probe Function").GetAsString();
    m_updating = true;
    vexa_touch_probe::ApplyFunction(text, FindByName());
    m_updating = false;
}

void VexaNetworkDrive::OnTouchProbeBit()
{
    const std::string text = vexa_touch_probe::FunctionText(FindByName());
    m_updating = true;
    Attr("Touch Probe Function").SetAsString(text);
    m_updating = false;
}

void VexaNetworkDrive::SaveParameters()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine())
        return;
    TzAttribute& save = Attr("Save Powerup");
    save.Refresh(true);
    save.Save();
    Wait(100);
}

void VexaNetworkDrive::SaveEcatObjects()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine() || FirmwareVersion() < m_family.ecatSaveFrom)
        return;
    m_commands[vexan::kSaveEcatObjects]->Execute(true);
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
        const bool ecatSave = m_ecatSavePending && FirmwareVersion() >= m_family.ecatSaveFrom;
        m_ecatSavePending = false;
        if (ecatSave)
            SaveEcatObjects();
        else
            SaveParameters();
    };
    if (!drive_rules::ResetAndWait(GetDevice(), ask, save, *m_commands[vexan::kReset], m_family.resetWaitMs,
                                   [this](int milliseconds) { Wait(milliseconds); }, GetLiveCommand()))
        return;
    Attr("Statuses").Refresh(true);
    if (m_motor)
        m_motor->RefreshFromDrive();
}

void VexaNetworkDrive::PromptResetNow()
{
    const auto warning = [this] {
        if (m_motor)
            m_motor->WarnBissAngleSearchIfPending();
    };
    if (drive_rules::ConfirmDeferredReset(GetDevice(), warning))
        ResetDrive(false);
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
