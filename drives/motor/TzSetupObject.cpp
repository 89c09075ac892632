#include "drives/motor/TzSetupObject.h"

#include "drives/models/CompositeCopy.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/service/VexaAFaults.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValRangeValidation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace setup_object {

bool IsCompositeText(const std::string& text)
{
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

TzObject* LinearPageOf(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->GetLinear();
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetLinear();
    return nullptr;
}

TzObject* RotaryPageOf(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->GetExtraPage();
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetPage(VexaNetworkDrive::Page::Rotary);
    return nullptr;
}

TzObject* FaultPageOf(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->GetFaults();
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetFaults();
    return nullptr;
}

} // namespace setup_object

namespace {

// The firmware of a drive of either Vexa line (0 for any other object).
std::uint32_t FirmwareOf(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->FirmwareVersion();
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->FirmwareVersion();
    return 0;
}

} // namespace

TzSetupObject::TzSetupObject(const setup_object::Record& record)
    : m_record(record), m_params(this, GetDevice()), m_image(this, GetDevice())
{
    SetClass(record.classId);
    SetVersion(record.version);
}

TzSetupObject::~TzSetupObject()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzSetupObject::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(m_record.name, TzValueOrigin::Own);
    // Velocity levels take the drive's units and scale objects and a default that follows
    // its motor type; an object made without its drive keeps none.
    m_params.unitsObjectOf = [this](const char* kind) { return tuning::DriveUnits(this, kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return tuning::DriveScale(this, kind); };
    if (VexaNetworkDrive* drive = tuning::NetworkDrive(this))
        m_params.onMotorDefault = [drive](TzAttribute& attribute, const drive_param::Def& def) {
            attribute.SetDefaultObject(drive->MakeMotorDefault(def.rotary, def.linear).release());
        };
    m_params.Build(m_record.table);
    m_params.SetModbusAddresses(m_record.modbus);
    m_params.LinkRefreshPartners();
    m_params.AssignUnitObjects();
    for (const drive_param::Command& def : m_record.commands) {
        auto& command = *m_commands.emplace_back(std::make_unique<DriveCommand>(GetDevice()));
        command.SetObject(this);
        command.Define(def.mnemonic, def.argument, def.kind);
        const auto& unlisted = m_record.unlistedCommands;
        if (std::none_of(unlisted.begin(), unlisted.end(),
                         [&](const char* mnemonic) { return std::string(mnemonic) == def.mnemonic; }))
            AddCommand(&command);
    }
    AddLeadingProperties();
    // A name listed once adds every attribute of that name; listed again and again, the
    // next one each time.
    std::map<std::string, std::size_t> listings;
    const std::uint32_t firmware = tuning::DriveFirmware(this);
    const bool listed = !m_record.propertiesFrom || firmware == 0 || firmware >= m_record.propertiesFrom;
    for (const char* name : m_record.properties)
        ++listings[name];
    std::map<std::string, std::size_t> taken;
    for (const char* name : listed ? m_record.properties : std::span<const char* const>()) {
        const std::vector<TzAttribute*> all = All(name);
        if (listings[name] == 1) {
            for (TzAttribute* attribute : all)
                AddProperty(attribute);
        } else if (std::size_t& next = taken[name]; next < all.size()) {
            AddProperty(all[next++]);
        }
    }
    if (m_record.image == setup_object::ImageList::BytesThenComposed)
        for (int k = 0; k < converter::kBytes; ++k)
            AddStatus(&m_image.Byte(k));
    if (m_record.image != setup_object::ImageList::None)
        for (int j = 0; j < converter::kComposed; ++j)
            AddStatus(&m_image.Composed(j));
    for (const char* name : m_record.status)
        for (TzAttribute* attribute : All(name))
            AddStatus(attribute);
    for (const char* name : m_record.resetTriggers)
        if (TzAttribute* attribute = Find(name)) {
            attribute->AddObserver(this);
            m_observed.push_back(attribute);
        }
}

TzAttribute* TzSetupObject::Find(const std::string& name) const
{
    if (TzAttribute* attribute = m_params.Find(name))
        return attribute;
    return m_image.Find(name);
}

TzAttribute& TzSetupObject::Attr(const std::string& name) const
{
    return m_params.Get(name);
}

std::vector<TzAttribute*> TzSetupObject::All(const std::string& name) const
{
    std::vector<TzAttribute*> found;
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetName() == name)
            found.push_back(attribute);
    return found;
}

DriveCommand* TzSetupObject::Command(const std::string& mnemonic) const
{
    for (const auto& command : m_commands)
        if (command->GetMnemonic() == mnemonic)
            return command.get();
    return nullptr;
}

void TzSetupObject::ApplyFirmwareGate()
{
    ApplyFirmwareGate(tuning::DriveFirmware(this));
}

void TzSetupObject::ApplyFirmwareGate(std::uint32_t firmware)
{
    if ((!m_record.gateVersion && m_record.thresholds.empty()) ||
        (!tuning::AnalogDrive(this) && !tuning::NetworkDrive(this)))
        return;
    const auto gate = [&](const char* name, std::uint32_t from) {
        const bool on = firmware >= from;
        // A monitor stays read-only above its gate.
        const auto def = std::find_if(m_record.table.begin(), m_record.table.end(),
                                      [&](const drive_param::Def& row) { return std::string(name) == row.name; });
        const bool readOnly = def != m_record.table.end() && (def->flags & drive_param::Flag::ReadOnly);
        for (TzAttribute* attribute : All(name)) {
            attribute->SetReadable(on);
            attribute->SetWritable(on && !readOnly);
            attribute->SetHidden(!on || std::string(name) == "Converter EEPROM");
        }
    };
    if (m_record.gateVersion)
        for (const char* name : m_record.gated)
            gate(name, static_cast<std::uint32_t>(m_record.gateVersion));
    for (const setup_object::Threshold& threshold : m_record.thresholds)
        gate(threshold.name, threshold.from);
}

void TzSetupObject::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // On line the drive attaches its pages with its firmware version, which its own
    // attribute may not hold yet.
    const bool onLine = device && !device->IsOffLine();
    const std::uint32_t gateFirmware = onLine && version ? version : tuning::DriveFirmware(this);
    ApplyFirmwareGate(gateFirmware);
    const bool hasDrive = tuning::AnalogDrive(this) || tuning::NetworkDrive(this);
    const bool open = !m_record.propertiesFrom || !hasDrive || gateFirmware >= m_record.propertiesFrom;
    for (const char* name : m_record.enabledOnAttach)
        for (TzAttribute* attribute : All(name)) {
            attribute->SetEnabled(open);
            if (m_record.showOnAttach && open)
                attribute->SetHidden(false);
        }
    TzObject::Attach(device, instance, m_record.attachUnversioned ? 0 : version);
    if (m_record.notchFollows && open) {
        // The loop choice as the drive holds it now.
        if (TzAttribute* loop = Find(m_record.notchFollows))
            loop->Refresh(true);
        ApplyNotchRule();
    }
    if (m_record.olderRanges.empty() || !GetParent())
        return;
    const std::uint32_t firmware = tuning::DriveFirmware(this);
    for (const setup_object::OlderRange& older : m_record.olderRanges)
        if (TzAttribute* attribute = Find(older.name)) {
            auto* range = new TzValRangeValidation;
            const bool old = firmware < older.below;
            const auto found = std::find_if(m_record.table.begin(), m_record.table.end(),
                                            [&](const drive_param::Def& row) { return older.name == std::string(row.name); });
            const drive_param::Def* def = found == m_record.table.end() ? nullptr : &*found;
            range->SetMin(old || !def ? older.min : def->min);
            range->SetMax(old || !def ? older.max : def->max);
            attribute->DeleteAllValidation(); // the range is the attribute's only check
            attribute->SetRangeValidation(range);
        }
}

void TzSetupObject::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == m_record.classId) {
        auto* from = dynamic_cast<TzSetupObject*>(source);
        if (!from)
            return;
        // The composite of the copied members goes over whole, as the source holds it,
        // written once after the other values; where the record says so, a member this
        // firmware does not write starts from 0. (A member of no composite goes by its text.)
        const auto copiedMembers = [this](const TzSetupObject& page) {
            std::vector<TzAttribute*> members;
            for (const char* name : m_record.copyMembers)
                if (TzAttribute* member = page.Find(name))
                    members.push_back(member);
            return members;
        };
        const std::vector<TzAttribute*> members = copiedMembers(*this);
        TzCompositeAttribute* kept = composite_copy::CompositeOf(members);
        TzCompositeAttribute* held = composite_copy::CompositeOf(copiedMembers(*from));
        if (held)
            held->Refresh(false);
        std::vector<std::string> taken;
        for (const char* name : m_record.copyMembers) {
            TzAttribute* member = from->Find(name);
            if (member)
                member->Refresh(false);
            taken.push_back(member ? member->GetAsString() : std::string());
        }
        ApplyFirmwareGate();
        from->ApplyFirmwareGate();
        // The mark the copy clears goes to the drive once, cleared: never as the source held it.
        auto* cleared = m_record.clearedAfterCopy ? dynamic_cast<TzIndexSelection*>(Find(m_record.clearedAfterCopy))
                                                  : nullptr;
        const TzAttribute* const left[] = {kept && held ? kept : nullptr, cleared};
        composite_copy::CopyPropertiesExcept(*this, *from, left);
        if (kept && held)
            kept->SetAsString(composite_copy::ZeroUnwritten(
                held->GetInternalAsString(), m_record.copyResetComposite ? members : std::vector<TzAttribute*>{}), TzValueOrigin::Held);
        for (std::size_t i = 0; i < m_record.copyMembers.size(); ++i) {
            TzAttribute* member = Find(m_record.copyMembers[i]);
            if (!member)
                continue;
            if (member->IsWritable() && !(kept && held && member->GetField()))
                member->SetAsString(taken[i], TzValueOrigin::Held);
            member->Refresh(false);
        }
        if (cleared)
            cleared->SetValue(0, TzValueOrigin::Own);
        return;
    }
    if (!m_record.compositeFrom || source->GetClass() != m_record.compositeFrom)
        return;
    // An older drive's composite means something else: the members start again.
    if (m_record.compositeFromVersion && FirmwareOf(source) < m_record.compositeFromVersion) {
        Attr("Converter EEPROM").SetAsString("0000", TzValueOrigin::Own);
        return;
    }
    if (TzObject* linear = setup_object::LinearPageOf(source))
        for (TzAttribute* attribute : linear->GetProperties())
            if (attribute->GetName() == "Converter EEPROM") {
                // Read first (the page may never have been opened); anything but four
                // hexadecimal digits would corrupt the composite.
                TzAttribute& own = Attr("Converter EEPROM");
                if (!TzGivenForCopy(*attribute, own))
                    break;
                const std::string text = attribute->GetAsString();
                if (setup_object::IsCompositeText(text))
                    own.SetAsString(text, TzValueOrigin::Held);
                break;
            }
}

void TzSetupObject::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    const bool observed =
        std::find(m_observed.begin(), m_observed.end(), static_cast<TzAttribute*>(subject)) != m_observed.end();
    if (reason == TzUpdate::ValueChanged && observed && m_record.notchFollows &&
        subject == Find(m_record.notchFollows))
        ApplyNotchRule();
    if (reason != TzUpdate::ValueWritten)
        return;
    if (observed)
        tuning::ScheduleDriveReset(this);
}

void TzSetupObject::ApplyNotchRule()
{
    auto* loop = dynamic_cast<TzIndexSelection*>(Find(m_record.notchFollows));
    TzObject* drive = GetParent();
    TzObject* resonant = nullptr;
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        resonant = network->GetResonant();
    else if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        resonant = analog->GetResonant();
    auto* page = dynamic_cast<TzResonant*>(resonant);
    TzAttribute* notch = page ? page->Find("ANF Function") : nullptr;
    if (loop && notch)
        notch->SetEnabled(loop->GetValue() != 1);
}

bool TzSetupObject::InitializeConverterEeprom()
{
    return m_image.Initialise([this](const char* name) { return Command(name); }, m_record.mnemonics);
}

bool TzSetupObject::WriteConverterEeprom()
{
    return m_image.Write([this](const char* name) { return Command(name); }, m_record.mnemonics);
}

bool TzSetupObject::ReadConverterEeprom()
{
    return m_image.Read([this](const char* name) { return Command(name); }, m_record.mnemonics);
}
