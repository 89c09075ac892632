#include "framework/model/TzMotorOptions.h"

#include "framework/model/TzMotorRS.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"

TzMotorOptions::TzMotorOptions(TzObject* owner, TzMotorRS* recordset, const std::string& filter,
                               std::vector<TzDynasetRS::Parameter> parameters)
    : TzOptions(owner), m_pRecordset(recordset)
{
    recordset->SetFilter(filter, std::move(parameters));
    recordset->SetSort("[Model]");
    recordset->Open();
    recordset->MoveLast();
    recordset->MoveFirst();
    const int count = recordset->GetRecordCount();
    for (int i = 0; i < count && !recordset->IsEOF(); ++i) {
        Add(recordset->m_MotorID, recordset->m_Model);
        recordset->MoveNext();
    }
    m_unreadable = recordset->GetUnreadable();
    recordset->Close();
}

namespace {

constexpr int kUnreadableTextId = 20034;

} // namespace

std::string TzMotorOptions::UnreadableText() const
{
    if (m_unreadable.empty())
        return {};
    return platform::FillIn(TzStringTable::Load(kUnreadableTextId), {TzDynasetRS::UnreadableLines(m_unreadable)});
}

void TzMotorOptions::Add(std::int32_t motorId, const std::string& model)
{
    AddOption(model, 0, false);
    m_motorIds.push_back(motorId);
}

std::int32_t TzMotorOptions::GetData(int index) const
{
    CheckIndex(index);
    return m_motorIds[static_cast<std::size_t>(index)];
}

bool TzMotorOptions::GetIndex(std::int32_t motorId, int& index) const
{
    return FindFirst(m_motorIds, motorId, index);
}

void TzMotorOptions::AddInvalid()
{
    Add(kInvalidValue, kInvalidText);
}

bool TzMotorOptions::ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index)
{
    std::int32_t motorId = 0;
    return storage->ReadLong(classId, instance, attribute, motorId, 4) && GetIndex(motorId, index);
}

bool TzMotorOptions::WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index)
{
    if (!IsValid(index))
        return false;
    storage->WriteLong(classId, instance, attribute, m_motorIds[static_cast<std::size_t>(index)], 4);
    return true;
}
