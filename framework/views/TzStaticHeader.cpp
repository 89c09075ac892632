/*
 * Keeps a fixed number and name and writes them to cells 1 and 2.
 */
#include "framework/views/TzStaticHeader.h"

#include "framework/views/TzViewStrings.h"

TzStaticHeader::TzStaticHeader(int nameId, const std::string& number)
    : m_name(TzViewStrings::Load(nameId)), m_number(number)
{
}

void TzStaticHeader::Refresh()
{
    WriteCell(1, m_number);
    WriteCell(2, m_name);
}
