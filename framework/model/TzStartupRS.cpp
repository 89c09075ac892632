/*
 * Ties the StartupTypes table and two of its columns to the recordset's members.
 */
#include "framework/model/TzStartupRS.h"

std::string TzStartupRS::GetDefaultSQL() const
{
    return "[StartupTypes]";
}

void TzStartupRS::DoFieldExchange(FieldExchange& fx)
{
    fx.Long("[StartupID]", m_StartupID);
    fx.Text("[StartupName]", m_StartupName);
}
