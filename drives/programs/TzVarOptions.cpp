/*
 * Maps a variable's value to an option index and back, through a value list kept in step with the
 * option texts.
 */
#include "drives/programs/TzVarOptions.h"

#include "drives/programs/TzVarValue.h"

void TzVarOptions::Add(std::int32_t value, const std::string& text, std::uint32_t firstVersion)
{
    AddOption(text, firstVersion, false);
    m_values.push_back(value);
}

void TzVarOptions::AddInvalid()
{
    Add(kInvalidValue, kInvalidText, 0);
}

bool TzVarOptions::ReadValue(TzStorage*, int, int, int, int& index)
{
    if (!m_pElement || !m_pElement->Refresh(false))
        return false;
    return FindFirst(m_values, TzVarValue::Truncated(m_pElement->GetValue()), index);
}

bool TzVarOptions::WriteValue(TzStorage*, int, int, int, int index)
{
    if (!m_pElement || !IsValid(index))
        return false;
    // Passing through uint32_t sends a negative option value as its unsigned pattern: -1 goes out
    // as 4294967295.
    return m_pElement->SetValue(static_cast<double>(static_cast<std::uint32_t>(GetData(index))), TzValueOrigin::Given);
}
