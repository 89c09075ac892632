#include "framework/model/TzChannelOption.h"

#include "framework/model/TzStringTable.h"

TzChannelOption::TzChannelOption(std::uint32_t index, TzChannelScale* scale, TzUnits* units, bool analog,
                                 bool data16)
    : m_index(index), m_b16Bit(data16), m_bAnalog(analog), m_pUnits(units), m_pScale(scale)
{
}

void TzChannelOption::SetName(int stringId)
{
    m_name = TzStringTable::Load(stringId);
}

bool TzChannelOption::IsName(int stringId) const
{
    return m_name == TzStringTable::Load(stringId);
}
