/*
 * Translates the code held by an attribute into an option name and writes it to column 2 of its
 * grid row, on request through Refresh and on a value change through OnUpdate.
 */
#include "framework/views/TzChannelHeader.h"

#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzGridWnd.h"

#include <cmath>

TzChannelHeader::TzChannelHeader(TzUlongAttribute* attribute, TzChannelOptionList* options)
    : m_pAttribute(attribute), m_pOptions(options)
{
    if (m_pAttribute)
        m_pAttribute->AddObserver(this);
}

TzChannelHeader::~TzChannelHeader()
{
    if (m_pAttribute)
        m_pAttribute->RemoveObserver(this);
}

std::string TzChannelHeader::SelectedName() const
{
    if (!m_pAttribute || !m_pOptions)
        return {};
    const double value = m_pAttribute->GetValue();
    // This test must precede the cast, since converting a NaN or a double too large for
    // std::uint32_t is undefined. A value of 7.9 passes and looks up code 7.
    if (!std::isfinite(value) || value < 0 || value > 4294967295.0)
        return {};
    const TzChannelOption* option = m_pOptions->FindOption(static_cast<std::uint32_t>(std::trunc(value)));
    return option ? option->GetName() : std::string();
}

void TzChannelHeader::Refresh()
{
    const std::string name = SelectedName();
    if (GetGrid() && GetRow() >= 0 && GetGrid()->GetValueRowCol(GetRow(), 2) != name)
        WriteCell(2, name);
}

void TzChannelHeader::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Dropping the pointer on Destroying keeps the destructor from calling RemoveObserver on an
    // attribute that is gone.
    if (subject == m_pAttribute && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
        WriteCell(2, SelectedName());
    else if (subject == m_pAttribute && TzUpdate::ReasonOf(message) == TzUpdate::Destroying)
        m_pAttribute = nullptr;
}
