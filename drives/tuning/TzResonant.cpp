#include "drives/tuning/TzResonant.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"

using namespace tuning;

TzResonant::TzResonant(const ResonantRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

void TzResonant::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
    if (IsTarsk() && m_record.tarskWidth)
        if (TzAttribute* width = Find(m_record.tarskWidth)) {
            SetShown(width, 15);
            width->UpdateDefaultValue();
        }
}

DriveCommand* TzResonant::GetNotchResetCommand() const
{
    if (m_record.page.commands.empty())
        return nullptr;
    const drive_param::Command& reset = m_record.page.commands.front();
    return m_body.Command(reset.mnemonic, reset.argument);
}

void TzResonant::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    if (TzAttribute* attribute = Find(m_record.restoredDefault))
        attribute->SetDefaultValue(m_record.restoredDefaultText);
}

void TzResonant::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (auto* from = dynamic_cast<TzResonant*>(source); from && source->GetClass() == GetClass()) {
        from->Refresh();
        for (const char* name : m_record.copied) {
            TzAttribute* target = Find(name);
            TzAttribute* value = from->Find(name);
            if (!target || !value)
                continue;
            if (dynamic_cast<TzValAttribute*>(target))
                SetShownChecked(target, Shown(value));
            else
                target->SetAsString(value->GetAsString());
        }
        return;
    }
    CopyFromDrive(m_body, *source, m_record.copies);
}
