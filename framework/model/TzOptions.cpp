/*
 * Keeps the texts, first versions and backup flags of a choice in parallel lists, where one index
 * names the same option in each. AddOption extends them together. OffersEverything then decides
 * whether firmware limits the choice at all, before versions are compared.
 */
#include "framework/model/TzOptions.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"

#include <stdexcept>
#include <utility>

void TzOptions::AddOption(std::string text, std::uint32_t firstVersion, bool useBackup)
{
    m_texts.push_back(std::move(text));
    m_firstVersions.push_back(firstVersion);
    m_useBackup.push_back(useBackup ? 1 : 0);
}

bool TzOptions::ReadHeld(TzStorage*, int, int, int, std::optional<std::int64_t>&)
{
    return false;
}

bool TzOptions::IndexOfHeld(std::int64_t, int&) const
{
    return false;
}

bool TzOptions::WriteHeld(TzStorage*, int, int, int, std::int64_t)
{
    return false;
}

bool TzOptions::HeldAt(int, std::int64_t&) const
{
    return false;
}

void TzOptions::Reserve(std::size_t count)
{
    m_texts.reserve(count);
    m_firstVersions.reserve(count);
    m_useBackup.reserve(count);
}

void TzOptions::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("Option index " + std::to_string(index) + " is outside the list.");
}

std::string TzOptions::GetAsString(int index)
{
    if (index < 0 || index >= GetCount())
        return "?Invalid?";
    return m_texts[static_cast<std::size_t>(index)];
}

bool TzOptions::GetIndex(const std::string& text, int& index)
{
    return FindFirst(m_texts, text, index);
}

bool TzOptions::OffersEverything() const
{
    // No owner counts as no device, so a false answer also guarantees that m_pOwner can be read.
    TzDevice* device = m_pOwner ? m_pOwner->GetDevice() : nullptr;
    return !device || device->IsOffLine();
}

const std::vector<std::string>& TzOptions::GetStrings()
{
    if (OffersEverything())
        return m_texts;
    // A complete list is reused; a shorter one is rebuilt at each call, in the same vector the
    // caller was given by reference.
    if (m_offered.size() == m_texts.size())
        return m_offered;
    m_offered.clear();
    const std::uint32_t version = m_pOwner->GetVersion();
    // With first versions 1, 5 and 3 and firmware 3, position 1 here is option 2, so a position in
    // this list is not an option index.
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if (m_firstVersions[i] <= version)
            m_offered.push_back(m_texts[i]);
    return m_offered;
}

bool TzOptions::IsSupported(int index)
{
    CheckIndex(index);
    if (OffersEverything())
        return true;
    return m_pOwner->GetVersion() >= m_firstVersions[static_cast<std::size_t>(index)];
}

bool TzOptions::IsValid(int index)
{
    return index >= 0 && index < GetCount();
}
