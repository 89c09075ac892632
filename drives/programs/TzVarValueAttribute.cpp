/*
 * Forwards each operation to the bound element, which holds the value and does the storage work.
 */
#include "drives/programs/TzVarValueAttribute.h"

#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"

void TzVarValueAttribute::Bind(TzVariable* variable, int index)
{
    m_pElement = variable ? variable->GetElement(index) : nullptr;
}

bool TzVarValueAttribute::Exists()
{
    return m_pElement && m_pElement->Exists();
}

std::string TzVarValueAttribute::GetAsString()
{
    return m_pElement ? m_pElement->GetAsString() : std::string();
}

bool TzVarValueAttribute::Refresh(bool force)
{
    // Without an element there is nothing to read, so this succeeds, as Save does;
    // SetGivenAsString fails instead because the text would be lost.
    return !m_pElement || m_pElement->Refresh(force);
}

bool TzVarValueAttribute::Save()
{
    return !m_pElement || m_pElement->Save();
}

bool TzVarValueAttribute::SetGivenAsString(const std::string& text)
{
    return m_pElement && m_pElement->SetAsString(text, TzValueOrigin::Given);
}
