/*
 * Renames an attribute to follow a selection: each value change looks the selection's number up in
 * a table of names and passes the result to SetName. The table is two parallel vectors filled by
 * AddName, where equal positions belong together. Attaching a selection does not rename anything
 * by itself; the first change message after it does.
 */
#include "framework/model/TzIndexedName.h"

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringTable.h"

#include <stdexcept>

namespace {

const char* const kInvalidName = "?Invalid?";

} // namespace

// A negative capacity becomes 0, and each AddName is then refused.
TzIndexedName::TzIndexedName(TzIndexSelection* selection, TzAttribute* attribute, int capacity)
    : m_capacity(capacity > 0 ? capacity : 0), m_pAttribute(attribute)
{
    SetSelection(selection);
}

TzIndexedName::~TzIndexedName()
{
    SetSelection(nullptr);
}

bool TzIndexedName::QueryGuid(const TzGuid&, void** out)
{
    if (out)
        *out = nullptr;
    return false;
}

platform::Subject* TzIndexedName::SelectionSubject() const
{
    return m_pSelection;
}

// Detaches from the old selection before attaching to the new one; null only detaches, which is
// how the destructor uses it.
void TzIndexedName::SetSelection(TzIndexSelection* selection)
{
    if (m_pSelection)
        m_pSelection->RemoveObserver(this);
    m_pSelection = selection;
    if (m_pSelection)
        m_pSelection->AddObserver(this);
}

bool TzIndexedName::AddName(std::int32_t value, const std::string& text)
{
    if (static_cast<int>(m_names.size()) >= m_capacity)
        return false;
    // Both vectors must grow together, because an entry found in one is used as the position in
    // the other.
    m_values.push_back(value);
    m_names.push_back(text);
    return true;
}

bool TzIndexedName::AddName(std::int32_t value, int textId)
{
    return AddName(value, TzStringTable::Load(textId));
}

// Throws for a bad entry, unlike GetStringFromIndex, which answers with the invalid name.
std::int32_t TzIndexedName::GetData(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(m_values.size()))
        throw std::invalid_argument("indexed name entry out of range");
    return m_values[static_cast<std::size_t>(entry)];
}

bool TzIndexedName::GetIndex(std::int32_t value, int& entry) const
{
    // Duplicates are accepted by AddName, and the first one added wins here. On a miss entry is
    // left unchanged.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i] == value) {
            entry = static_cast<int>(i);
            return true;
        }
    return false;
}

bool TzIndexedName::GetIndex(const std::string& text, int& entry) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == text) {
            entry = static_cast<int>(i);
            return true;
        }
    return false;
}

std::string TzIndexedName::GetStringFromData(std::int32_t value) const
{
    int entry = 0;
    return GetIndex(value, entry) ? m_names[static_cast<std::size_t>(entry)] : kInvalidName;
}

std::string TzIndexedName::GetStringFromIndex(int entry) const
{
    // Entries not added yet (within the capacity) have no name either.
    if (entry < 0 || entry >= m_capacity || entry >= static_cast<int>(m_names.size()))
        return kInvalidName;
    return m_names[static_cast<std::size_t>(entry)];
}

void TzIndexedName::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_pSelection || subject != SelectionSubject())
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged) {
        // For a plain TzIndexSelection this number is the option index, so a name added with value
        // 2 appears when option 2 is chosen. The cast turns 0xFFFFFFFF, no choice, back into -1. A
        // number without an entry names the attribute "?Invalid?".
        if (m_pAttribute)
            m_pAttribute->SetName(GetStringFromData(static_cast<std::int32_t>(m_pSelection->GetInternalAsUINT())));
    } else if (reason == TzUpdate::Destroying) {
        // The pointer is cleared so that a later SetSelection or the destructor does not call into
        // the destroyed selection.
        m_pSelection->RemoveObserver(this);
        m_pSelection = nullptr;
    }
}
