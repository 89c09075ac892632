/*
 * Builds an error whose message is loaded from the string table.
 */
#include "framework/model/TzError.h"

#include "framework/model/TzStringTable.h"

TzError::TzError(int code, int stringId) : m_error(code), m_message(TzStringTable::Load(stringId))
{
}
