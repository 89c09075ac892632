#include "drives/models/VexaAnalogIOUpdateMgr.h"

#include "drives/models/VexaAnalogUpdateGuard.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <cctype>

namespace {

constexpr std::size_t kCharsPerText = 4;

char HexDigit(int value)
{
    return "0123456789ABCDEF"[value & 0xF];
}

bool IsExclusivePin(int value)
{
    return value >= 1 && value <= 10;
}

} // namespace

VexaAnalogIOUpdateMgr::~VexaAnalogIOUpdateMgr()
{
    for (const Allocation& allocation : m_texts)
        if (allocation.text)
            allocation.text->RemoveObserver(this);
    for (TzIndexSelection* selection : m_functions)
        if (selection && selection->GetNum_Observer() > 0)
            selection->RemoveObserver(this);
}

void VexaAnalogIOUpdateMgr::AddAllocationString(TzStringAttribute* text, const std::string& initial)
{
    std::string chars = initial.substr(0, kCharsPerText);
    chars.resize(kCharsPerText, '0');
    text->AddObserver(this);
    m_texts.push_back({text, false});
    m_joined += chars;
}

void VexaAnalogIOUpdateMgr::AddFunctionAttribute(TzIndexSelection* selection)
{
    selection->AddObserver(this);
    m_functions.push_back(selection);
}

int VexaAnalogIOUpdateMgr::PinOf(int index) const
{
    if (m_pins.empty())
        return index;
    return index >= 0 && static_cast<std::size_t>(index) < m_pins.size() ? m_pins[static_cast<std::size_t>(index)] : 0;
}

int VexaAnalogIOUpdateMgr::IndexOf(char pin) const
{
    const int value = TzStringAttribute::ToHexVal(pin);
    if (m_pins.empty() || m_readByValue)
        return value;
    for (std::size_t i = 0; i < m_pins.size(); ++i)
        if (m_pins[i] == value)
            return static_cast<int>(i);
    return 0;
}

bool VexaAnalogIOUpdateMgr::FindAllocationString(const TzStringAttribute* text, std::size_t& index) const
{
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if (text && m_texts[i].text == text) {
            index = i;
            return true;
        }
    return false;
}

void VexaAnalogIOUpdateMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        for (TzIndexSelection*& selection : m_functions)
            if (selection && static_cast<platform::Subject*>(selection) == subject) {
                selection->RemoveObserver(this);
                selection = nullptr;
                return;
            }
        for (Allocation& allocation : m_texts)
            if (allocation.text && static_cast<platform::Subject*>(allocation.text) == subject) {
                allocation.text->RemoveObserver(this);
                allocation.text = nullptr;
                return;
            }
        return;
    }
    if (reason != TzUpdate::ValueChanged || m_guard)
        return;
    for (std::size_t p = 0; p < m_functions.size(); ++p)
        if (m_functions[p] && static_cast<platform::Subject*>(m_functions[p]) == subject) {
            OnFunctionChosen(p);
            return;
        }
    for (std::size_t k = 0; k < m_texts.size(); ++k)
        if (m_texts[k].text && static_cast<platform::Subject*>(m_texts[k].text) == subject) {
            OnTextChanged(k);
            return;
        }
}

void VexaAnalogIOUpdateMgr::OnFunctionChosen(std::size_t function)
{
    const std::string before = m_joined;
    {
        VexaAnalogUpdateGuard guard(m_guard);
        const int value = PinOf(m_functions[function]->GetValue());
        if (value < 0 || value > 0xF || function >= m_joined.size())
            return; // no valid choice: nothing to assign
        const char digit = HexDigit(value);
        if (IsExclusivePin(value))
            for (char& c : m_joined)
                if (c == digit)
                    c = '0';
        m_joined[function] = digit;
    }
    for (std::size_t j = 0; j < m_texts.size(); ++j) {
        Allocation& allocation = m_texts[j];
        if (!allocation.text)
            continue;
        const std::size_t first = j * kCharsPerText;
        // A text that never reported its value keeps it unless this choice changed it:
        // its characters here are placeholders, not what the drive holds.
        const bool touched = m_joined.compare(first, kCharsPerText, before, first, kCharsPerText) != 0;
        if (!allocation.known && !touched)
            continue;
        allocation.text->SetValue(m_joined.substr(first, kCharsPerText));
        if (m_texts[j].text)
            OnTextChanged(j);
    }
}

void VexaAnalogIOUpdateMgr::OnTextChanged(std::size_t index)
{
    if (m_wholeTextOnly && m_joined.size() != m_functions.size())
        return;
    VexaAnalogUpdateGuard guard(m_guard);
    Allocation& allocation = m_texts[index];
    allocation.known = true;
    const std::string value = allocation.text->GetValue();
    // Only hexadecimal digits are taken; a short or foreign character leaves that
    // function's character as it was, so no function takes another's pin.
    for (std::size_t i = 0; i < kCharsPerText && i < value.size(); ++i)
        if (std::isxdigit(static_cast<unsigned char>(value[i])))
            m_joined[index * kCharsPerText + i] =
                static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
    for (std::size_t p = 0; p < m_functions.size() && p < m_joined.size(); ++p)
        if (m_functions[p])
            m_functions[p]->SetValue(IndexOf(m_joined[p]));
}
