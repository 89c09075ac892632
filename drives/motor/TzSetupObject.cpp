#include "drives/motor/TzSetupObject.h"

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/VexaNetworkLinear.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace setup_object {

bool IsCompositeText(const std::string& text)
{
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace setup_object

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

VexaADrive* TzSetupObject::Drive() const
{
    return dynamic_cast<VexaADrive*>(GetParent());
}

void TzSetupObject::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(m_record.name);
    m_params.Build(m_record.table);
    m_params.LinkRefreshPartners();
    for (const drive_param::Command& def : m_record.commands) {
        auto& command = *m_commands.emplace_back(std::make_unique<DriveCommand>(GetDevice()));
        command.SetObject(this);
        command.Define(def.mnemonic, def.argument, def.kind);
        AddCommand(&command);
    }
    for (const char* name : m_record.properties)
        for (TzAttribute* attribute : All(name))
            AddProperty(attribute);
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
    VexaADrive* drive = Drive();
    if (!m_record.gateVersion || !drive)
        return;
    TzAttribute* firmware = drive->Find(drive->Family().firmwareName);
    auto* version = dynamic_cast<TzValAttribute*>(firmware);
    const bool on = version && std::trunc(version->GetValue()) >= m_record.gateVersion;
    for (const char* name : m_record.gated)
        for (TzAttribute* attribute : All(name)) {
            attribute->SetReadable(on);
            attribute->SetWritable(on);
            attribute->SetHidden(!on || std::string(name) == "Converter EEPROM");
        }
}

void TzSetupObject::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    ApplyFirmwareGate();
    for (const char* name : m_record.enabledOnAttach)
        for (TzAttribute* attribute : All(name)) {
            attribute->SetEnabled(true);
            if (m_record.showOnAttach)
                attribute->SetHidden(false);
        }
    TzObject::Attach(device, instance, version);
}

void TzSetupObject::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == m_record.classId) {
        auto* from = dynamic_cast<TzSetupObject*>(source);
        if (!from)
            return;
        std::vector<std::string> taken;
        for (const char* name : m_record.copyMembers) {
            TzAttribute* member = from->Find(name);
            if (member)
                member->Refresh(false);
            taken.push_back(member ? member->GetAsString() : std::string());
        }
        ApplyFirmwareGate();
        from->ApplyFirmwareGate();
        TzObject::Copy(source, false);
        if (m_record.copyResetComposite) {
            Attr(m_record.copyResetComposite).SetAsString("0000");
            ApplyFirmwareGate();
            from->ApplyFirmwareGate();
        }
        for (std::size_t i = 0; i < m_record.copyMembers.size(); ++i) {
            TzAttribute* member = Find(m_record.copyMembers[i]);
            if (!member)
                continue;
            if (member->IsWritable())
                member->SetAsString(taken[i]);
            member->Refresh(false);
        }
        return;
    }
    if (source->GetClass() == VexaADrive::kVexaNClassId && m_record.copyResetComposite)
        if (auto* vexaN = dynamic_cast<VexaNetworkDrive*>(source))
            if (TzObject* linear = vexaN->GetLinear())
                for (TzAttribute* attribute : linear->GetProperties())
                    if (attribute->GetName() == "Converter EEPROM") {
                        // Anything but four hexadecimal digits would corrupt the composite.
                        const std::string text = attribute->GetAsString();
                        if (setup_object::IsCompositeText(text))
                            Attr("Converter EEPROM").SetAsString(text);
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
    if (reason != TzUpdate::ValueWritten)
        return;
    if (std::find(m_observed.begin(), m_observed.end(), static_cast<TzAttribute*>(subject)) != m_observed.end())
        if (VexaADrive* drive = Drive())
            drive->ScheduleResetPrompt();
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
