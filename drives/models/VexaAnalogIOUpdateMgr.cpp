#include "drives/models/VexaAnalogIOUpdateMgr.h"

#include "drives/models/VexaAnalogUpdateGuard.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <cctype>
#include <utility>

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

// The input or output number of an allocation digit (hexadecimal, 'A' is pin 10); 0 for
// '0' and any character that is no digit.
int NumberOfDigit(char digit)
{
    const int value = TzStringAttribute::ToHexVal(digit);
    return value > 0 ? value : 0;
}

} // namespace

VexaAnalogIOUpdateMgr::~VexaAnalogIOUpdateMgr()
{
    Clear();
}

void VexaAnalogIOUpdateMgr::Clear()
{
    for (const Allocation& allocation : m_texts)
        if (allocation.text)
            allocation.text->RemoveObserver(this);
    for (TzIndexSelection* selection : m_functions)
        if (selection && selection->GetNum_Observer() > 0)
            selection->RemoveObserver(this);
    for (TzLongBitField* field : m_inputs)
        if (field)
            field->RemoveObserver(this);
    m_texts.clear();
    m_functions.clear();
    m_inputs.clear();
    m_joined.clear();
    m_pattern.clear();
}

void VexaAnalogIOUpdateMgr::ReadTexts()
{
    for (std::size_t k = 0; k < m_texts.size(); ++k) {
        if (!m_texts[k].text)
            continue;
        switch (m_mode) {
        case Mode::FunctionChoices: OnTextChanged(k); break;
        case Mode::InputBitFields: OnInputTextChanged(k); break;
        case Mode::OutputChoices:
        case Mode::PinChoices: OnOutputTextChanged(k); break;
        }
    }
}

void VexaAnalogIOUpdateMgr::AddAllocationString(TzStringAttribute* text, const std::string& initial)
{
    const auto fourOf = [](std::string chars) {
        chars = chars.substr(0, kCharsPerText);
        chars.resize(kCharsPerText, '0');
        return chars;
    };
    text->AddObserver(this);
    m_texts.push_back({text, m_mode != Mode::FunctionChoices});
    switch (m_mode) {
    case Mode::FunctionChoices: m_joined += fourOf(initial); break;
    case Mode::InputBitFields:
        m_joined += fourOf(text->GetValue());
        m_pattern += fourOf(initial);
        break;
    case Mode::OutputChoices:
        m_joined += "0000";
        m_pattern += "0000";
        break;
    case Mode::PinChoices:
        m_joined += fourOf(initial);
        m_pattern += fourOf(initial);
        break;
    }
}

void VexaAnalogIOUpdateMgr::AddFunctionAttribute(TzLongBitField* field)
{
    field->AddObserver(this);
    m_inputs.push_back(field);
}

bool VexaAnalogIOUpdateMgr::FindSelection(const TzAttribute* attribute, int& position) const
{
    for (std::size_t i = 0; i < m_functions.size(); ++i)
        if (attribute && static_cast<const TzAttribute*>(m_functions[i]) == attribute) {
            position = static_cast<int>(i) + 1;
            return true;
        }
    for (std::size_t i = 0; i < m_inputs.size(); ++i)
        if (attribute && static_cast<const TzAttribute*>(m_inputs[i]) == attribute) {
            position = static_cast<int>(i) + 1;
            return true;
        }
    return false;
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

bool VexaAnalogIOUpdateMgr::FindStringAttribute(const TzStringAttribute* text, std::size_t& index) const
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
        for (TzLongBitField*& field : m_inputs)
            if (field && static_cast<platform::Subject*>(field) == subject) {
                field->RemoveObserver(this);
                field = nullptr;
                return;
            }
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
            m_mode == Mode::FunctionChoices ? OnFunctionChosen(p) : OnOutputChosen(p);
            return;
        }
    for (std::size_t p = 0; p < m_inputs.size(); ++p)
        if (m_inputs[p] && static_cast<platform::Subject*>(m_inputs[p]) == subject) {
            OnInputChanged(p);
            return;
        }
    // Which pin text changed.
    std::size_t k = 0;
    if (!FindStringAttribute(dynamic_cast<const TzStringAttribute*>(subject), k))
        return;
    switch (m_mode) {
    case Mode::FunctionChoices: OnTextChanged(k); break;
    case Mode::InputBitFields: OnInputTextChanged(k); break;
    case Mode::OutputChoices:
    case Mode::PinChoices: OnOutputTextChanged(k); break;
    }
}

void VexaAnalogIOUpdateMgr::OnFunctionChosen(std::size_t function)
{
    const int value = PinOf(m_functions[function]->GetValue());
    if (value < 0 || value > 0xF || function >= m_joined.size())
        return; // no valid choice: nothing to assign
    const char digit = HexDigit(value);
    // The function takes the pin; a real pin leaves any other function that had it.
    const auto assign = [&] {
        if (IsExclusivePin(value))
            for (char& c : m_joined)
                if (c == digit)
                    c = '0';
        m_joined[function] = digit;
    };
    const std::string before = m_joined;
    assign();
    std::vector<bool> written;
    bool done = false;
    {
        VexaAnalogUpdateGuard guard(m_guard);
        // A real pin may sit on any function in a text not read: the pin is assigned again
        // over the drive's characters, so the function that has it on the drive gives it up.
        done = WriteTexts(before, IsExclusivePin(value) ? std::function<void()>(assign) : nullptr, &written);
    }
    if (!done) {
        // Nothing was sent: the choices show the assignment as it was.
        m_joined = before;
        ShowFunctionChoices();
        return;
    }
    // The choices show what the texts now hold: a text the drive refused keeps its value.
    for (std::size_t j = 0; j < m_texts.size(); ++j)
        if (written[j] && m_texts[j].text)
            OnTextChanged(j);
}

void VexaAnalogIOUpdateMgr::OnTextChanged(std::size_t index)
{
    if (m_wholeTextOnly && m_joined.size() != m_functions.size())
        return;
    VexaAnalogUpdateGuard guard(m_guard);
    Allocation& allocation = m_texts[index];
    allocation.known = true;
    const std::string value = allocation.text->GetValue();
    // A text of another length than four characters changes nothing: no choice moves.
    if (value.size() != kCharsPerText)
        return;
    // Only hexadecimal digits are taken; a foreign character leaves that function's
    // character as it was, so no function takes another's pin.
    for (std::size_t i = 0; i < kCharsPerText; ++i)
        if (std::isxdigit(static_cast<unsigned char>(value[i])))
            m_joined[index * kCharsPerText + i] =
                static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
    ShowFunctionChoices();
}

void VexaAnalogIOUpdateMgr::ShowFunctionChoices()
{
    VexaAnalogUpdateGuard guard(m_guard);
    // Each choice from the text that holds its character.
    for (std::size_t p = 0; p < m_functions.size() && p < m_joined.size(); ++p)
        if (m_functions[p]) {
            const std::size_t text = p / kCharsPerText;
            const TzDerivedWrite fromText{text < m_texts.size() ? m_texts[text].text : nullptr};
            m_functions[p]->SetValue(IndexOf(m_joined[p]), TzValueOrigin::Own);
        }
}

bool VexaAnalogIOUpdateMgr::CopyText(std::size_t index)
{
    const std::string value = m_texts[index].text->GetValue();
    // A text of another length than four characters changes nothing.
    if (value.size() != kCharsPerText || (index + 1) * kCharsPerText > m_joined.size())
        return false;
    for (std::size_t i = 0; i < kCharsPerText; ++i)
        m_joined[index * kCharsPerText + i] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
    return true;
}

bool VexaAnalogIOUpdateMgr::WriteTexts(const std::string& before, const std::function<void()>& reassign,
                                       std::vector<bool>* done)
{
    // On a connected drive the joined text holds placeholders for a text not read (or read
    // with no notice, its value unchanged): each text written keeps the drive's characters
    // where the change did not alter them. A text not read is read now where the change
    // reaches it, and left alone elsewhere; a failed read stops the step before anything is
    // written; a text the drive holds in another length than four is left as it is. Off line
    // the manager's characters are the file's.
    std::vector<bool> written(m_texts.size(), false);
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        TzStringAttribute* text = m_texts[i].text;
        if (!text)
            continue;
        const std::size_t first = i * kCharsPerText;
        const bool changed = m_joined.compare(first, kCharsPerText, before, first, kCharsPerText) != 0;
        // A text that never reported its value holds placeholders here: left alone unless
        // the change alters it.
        if (!m_texts[i].known && !changed)
            continue;
        // A change made again over the drive's characters may reach any text.
        const bool reached = changed || reassign;
        if (const TzObject* owner = text->GetObject(); owner && owner->IsBoundOnLine()) {
            if (!text->IsDriveValue()) {
                if (!reached)
                    continue;
                if (!TzReadDriveValuesOrSay({text}))
                    return false;
            }
            const std::string held = text->GetValue();
            if (held.size() != kCharsPerText)
                continue;
            for (std::size_t c = 0; c < kCharsPerText; ++c)
                if (m_joined[first + c] == before[first + c])
                    m_joined[first + c] = static_cast<char>(std::toupper(static_cast<unsigned char>(held[c])));
        }
        written[i] = true;
    }
    if (reassign)
        reassign();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if (written[i] && m_texts[i].text)
            m_texts[i].text->SetValue(m_joined.substr(i * kCharsPerText, kCharsPerText), TzValueOrigin::Own);
    if (done)
        *done = std::move(written);
    return true;
}

void VexaAnalogIOUpdateMgr::OnInputChanged(std::size_t input)
{
    TzLongBitField& field = *m_inputs[input];
    const char digit = HexDigit(static_cast<int>(input) + 1);
    std::string work = m_joined;
    {
        VexaAnalogUpdateGuard guard(m_guard);
        // The input's old assignments are released.
        for (std::size_t p = 0; p < work.size(); ++p)
            if (work[p] == digit)
                work[p] = m_pattern[p];
        const std::int32_t value = field.GetValue();
        for (int i = 1; i < static_cast<int>(field.GetStrings().size()); ++i) {
            const std::int32_t code = field.GetDataCode(i);
            const int p = TzLongBitField::GetBitPosition(static_cast<std::uint32_t>(code));
            if (code == 0 || (value & code) == 0 || p < 0 || p >= static_cast<int>(work.size()))
                continue;
            // A function ticked here moves from the input that had it.
            const int other = NumberOfDigit(work[p]);
            if (work[p] != m_alwaysOn && other != 0 && work[p] != digit && other <= static_cast<int>(m_inputs.size()))
                if (TzLongBitField* owner = m_inputs[other - 1])
                    owner->SetValue(owner->GetValue() & ~code, TzValueOrigin::Own);
            work[p] = digit;
        }
        for (std::size_t p = 0; p < work.size(); ++p) {
            if (work[p] != m_alwaysOn || m_joined[p] == m_alwaysOn)
                continue;
            const int index = p < 32 ? field.GetIndex(static_cast<std::int32_t>(1u << p)) : -1;
            if (!MayBecomeAlwaysOn(index >= 0 ? field.GetIndexedString(index) : std::string())) {
                m_guard = false;
                // Nothing is written: the inputs show the unchanged assignment again.
                for (std::size_t e = 0; e < m_texts.size(); ++e)
                    if (m_texts[e].text)
                        OnInputTextChanged(e);
                return;
            }
        }
        const std::string before = m_joined;
        m_joined = work;
        WriteTexts(before);
    }
    // The inputs show what the texts now hold: a text the drive refused keeps its old
    // value there, as on the output pages.
    for (std::size_t e = 0; e < m_texts.size(); ++e)
        if (m_texts[e].text)
            OnInputTextChanged(e);
}

void VexaAnalogIOUpdateMgr::OnInputTextChanged(std::size_t index)
{
    VexaAnalogUpdateGuard guard(m_guard);
    if (!CopyText(index))
        return;
    for (TzLongBitField* field : m_inputs)
        if (field)
            field->SetValue(0, TzValueOrigin::Own);
    for (std::size_t p = 0; p < m_joined.size() && p < 32; ++p) {
        const int pin = NumberOfDigit(m_joined[p]);
        if (m_joined[p] == m_alwaysOn || pin == 0 || pin > static_cast<int>(m_inputs.size()) || !m_inputs[pin - 1])
            continue;
        TzLongBitField& field = *m_inputs[pin - 1];
        const auto code = static_cast<std::int32_t>(1u << p);
        if (field.GetIndex(code) > 0)
            field.SetValue(field.GetValue() | code, TzValueOrigin::Own);
    }
}

bool VexaAnalogIOUpdateMgr::MayBecomeAlwaysOn(const std::string& name) const
{
    const std::string question = platform::FormatC(
        "Removing \"%s\" from selections. This will cause the %s to ALWAYS be ON.\n Are you sure you want to do "
        "this?",
        name.c_str(), name.c_str());
    return TzMsgBox().Show(question, platform::MsgType::kOkCancel | platform::MsgType::kIconWarning) !=
           platform::MsgAnswer::kCancel;
}

void VexaAnalogIOUpdateMgr::OnOutputChosen(std::size_t output)
{
    TzIndexSelection& selection = *m_functions[output];
    auto* options = dynamic_cast<TzLongOptions*>(selection.GetOptions());
    const int index = selection.GetValue();
    if (!options || !options->IsValid(index))
        return;
    const std::int32_t chosen = options->GetData(index);
    const char digit = HexDigit(static_cast<int>(output) + 1);
    if (chosen < 0 || chosen > static_cast<std::int32_t>(m_joined.size()))
        return;
    // A function chosen again for the pin that already carries it changes nothing.
    if (chosen != 0 && m_joined[static_cast<std::size_t>(chosen - 1)] == digit)
        return;
    VexaAnalogUpdateGuard guard(m_guard);
    const std::string before = m_joined;
    const std::size_t held = m_joined.find(digit);
    if (chosen == 0) {
        if (held == std::string::npos)
            return;
        char left = '0';
        if (m_pattern[held] == m_alwaysOn) {
            int option = -1;
            const bool named = options->GetIndex(static_cast<std::int32_t>(held + 1), option);
            if (!MayBecomeAlwaysOn(named ? options->GetAsString(option) : std::string())) {
                // Nothing is written: the pins show the unchanged assignment again.
                ShowOutputTexts();
                return;
            }
            left = m_alwaysOn;
        }
        m_joined[held] = left;
    } else {
        // The pin gives up what it carried; the pattern of the first such place decides
        // what every such place keeps.
        const char left = held != std::string::npos && m_pattern[held] == m_alwaysOn ? m_alwaysOn : '0';
        for (char& c : m_joined)
            if (c == digit)
                c = left;
        m_joined[static_cast<std::size_t>(chosen - 1)] = digit;
    }
    WriteTexts(before);
    // The pins show what the texts now hold: one that had the function shows "Unassigned",
    // and a text the drive refused keeps its old value there.
    ShowOutputTexts();
}

void VexaAnalogIOUpdateMgr::ShowOutputTexts()
{
    for (std::size_t e = 0; e < m_texts.size(); ++e)
        if (m_texts[e].text)
            OnOutputTextChanged(e);
}

void VexaAnalogIOUpdateMgr::OnOutputTextChanged(std::size_t index)
{
    VexaAnalogUpdateGuard guard(m_guard);
    if (!CopyText(index))
        return;
    for (TzIndexSelection* selection : m_functions)
        if (selection)
            selection->SetValue(0, TzValueOrigin::Own);
    for (std::size_t p = 0; p < m_joined.size(); ++p) {
        const int pin = NumberOfDigit(m_joined[p]);
        if (pin == 0 || pin > static_cast<int>(m_functions.size()) || !m_functions[pin - 1])
            continue;
        TzIndexSelection& selection = *m_functions[pin - 1];
        int option = 0;
        if (auto* options = dynamic_cast<TzLongOptions*>(selection.GetOptions());
            options && options->GetIndex(static_cast<std::int32_t>(p + 1), option))
            selection.SetValue(option, TzValueOrigin::Own);
        else if (m_mode == Mode::PinChoices)
            selection.SetValue(-1, TzValueOrigin::Own); // its function is not in the pin's list
    }
}
