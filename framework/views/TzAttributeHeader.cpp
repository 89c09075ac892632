/*
 * Reads the name afresh at each refresh; without an attribute it writes nothing.
 */
#include "framework/views/TzAttributeHeader.h"

#include "framework/model/TzAttribute.h"

void TzAttributeHeader::Refresh()
{
    if (m_attribute)
        WriteCell(2, m_attribute->GetName());
}
