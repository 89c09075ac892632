#include "drives/motor/TzPalletModule.h"

#include "app/factory/DriveCommand.h"
#include "framework/model/TzUpdate.h"

#include <vector>

namespace pallet_module {

const Record& Ostrel()
{
    static const Record record{.page = setup_object::OstrelTravex(), .ftBase = 8000, .axes = 3};
    return record;
}

const Record& Travex()
{
    static const Record record{.page = setup_object::TravexTravex(), .ftBase = 4000, .axes = 1};
    return record;
}

} // namespace pallet_module

TzPalletModule::TzPalletModule(const pallet_module::Record& record)
    : TzSetupObject(record.page),
      m_module(record),
      m_pallets(std::make_unique<TravexPalletRecord[]>(pallet_module::kPallets)),
      m_monitor(std::make_unique<TravexPalletMonitor>(record.axes))
{
}

TzPalletModule::~TzPalletModule()
{
    if (m_cutoff)
        m_cutoff->RemoveObserver(this);
}

void TzPalletModule::Init()
{
    if (m_cutoff)
        m_cutoff->RemoveObserver(this);
    m_cutoff = nullptr;
    for (int i = 0; i < pallet_module::kPallets; ++i)
        GetPalletRecord(i).Define(this, i + 1, m_module.ftBase);
    m_monitor->Define(this, m_module.ftBase);
    TzSetupObject::Init();
    // "Plx Pallet ID" names a parameter and a monitor: each list keeps its own kind.
    const auto dataClass = [](const TzAttribute* attribute) { return (attribute->GetAttribute() >> 16) & 0x1FF; };
    std::erase_if(GetProperties(), [&](const TzAttribute* attribute) {
        return attribute->GetAttribute() > 0 && (dataClass(attribute) == 4 || dataClass(attribute) == 5);
    });
    std::erase_if(GetStatus(), [&](const TzAttribute* attribute) {
        return attribute->GetAttribute() > 0 && dataClass(attribute) == 0;
    });
    m_cutoff = Find(pallet_module::kCutoff);
    if (m_cutoff)
        m_cutoff->AddObserver(this);
    ApplyEnableRule();
}

void TzPalletModule::AddLeadingProperties()
{
    for (int i = 0; i < pallet_module::kPallets; ++i)
        for (int f = 0; f < TravexPalletRecord::kFields; ++f)
            AddProperty(&GetPalletRecord(i).Field(f));
    for (int a = 0; a < m_monitor->Axes(); ++a)
        for (int f = 0; f < TravexPalletRecord::kFields; ++f)
            AddProperty(&m_monitor->Value(a, f));
}

void TzPalletModule::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Refresh();
    TzSetupObject::Attach(device, instance, version);
    ApplyEnableRule();
}

void TzPalletModule::Copy(TzObject* source, bool deep)
{
    if (!source || !GetParent() || source->GetClass() != GetClass())
        return;
    TzSetupObject::Copy(source, deep);
}

void TzPalletModule::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_cutoff && subject == static_cast<platform::Subject*>(m_cutoff)) {
        const int reason = TzUpdate::ReasonOf(message);
        if (reason == TzUpdate::Destroying) {
            m_cutoff = nullptr;
            return;
        }
        if (reason == TzUpdate::ValueChanged)
            ApplyEnableRule();
        return;
    }
    TzSetupObject::OnUpdate(subject, message);
}

void TzPalletModule::ApplyEnableRule()
{
    if (!GetParent() || !m_cutoff)
        return;
    if (TzAttribute* loop = Find(pallet_module::kLoopFeedback))
        loop->SetEnabled(m_cutoff->GetInternalAsUINT() != 0);
}

bool TzPalletModule::ReadMonitor()
{
    DriveCommand* read = Command("ERD");
    if (!read || !read->ExecuteWithData("*", true))
        return false;
    m_monitor->SetFrom(read->GetReply());
    return true;
}

bool TzPalletModule::ReadPallet(int i)
{
    DriveCommand* read = Command("ERD");
    TravexPalletRecord& record = GetPalletRecord(i);
    if (!read || !read->ExecuteWithData(record.ReadArgument(), true))
        return false;
    record.SetFrom(read->GetReply());
    return true;
}

bool TzPalletModule::WritePallet(int i)
{
    DriveCommand* write = Command("EWR");
    return write && write->ExecuteWithData(GetPalletRecord(i).WriteArgument(), true);
}

bool TzPalletModule::RunTableCommand(const char* mnemonic)
{
    DriveCommand* command = Command(mnemonic);
    return command && command->Execute(true);
}
