/*
 * Binds the public members of a Protection row to their column names for the append done through
 * TzAppendRS.
 */
#include "app/shell/TzProtectionRS.h"

TzProtectionRS::TzProtectionRS(platform::Database* db) : TzAppendRS(db)
{
    // Must match the number of pairs DoFieldExchange returns.
    m_fieldCount = 5;
}

std::vector<TzAppendRS::Field> TzProtectionRS::DoFieldExchange()
{
    return {{"[MotorID]", &m_MotorID}, {"[CthWA]", &m_CthWA}, {"[CthWE]", &m_CthWE},
            {"[RthWA]", &m_RthWA},     {"[RthWE]", &m_RthWE}};
}
