#include "framework/model/TzAttributeField.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringOptions.h"
#include "platform/CText.h"

#include <cmath>

namespace {

// Clears the flag on every exit of the scope, also when a write throws.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyScope() { m_flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

TzAttributeField::TzAttributeField(TzAttribute* member, TzCompositeAttribute* composite, int start, int length)
    : m_start(static_cast<std::uint8_t>(start)), m_length(static_cast<std::uint8_t>(length)), m_pMember(member),
      m_pComposite(composite)
{
    if (m_pComposite) {
        m_pComposite->AddObserver(this);
        m_pComposite->AddFieldMember(m_pMember);
    }
}

TzAttributeField::~TzAttributeField()
{
    if (!m_pComposite)
        return;
    m_pComposite->RemoveFieldMember(m_pMember);
    if (m_pComposite->ObserverCount() > 0)
        m_pComposite->RemoveObserver(this);
}

bool TzAttributeField::QueryGuid(const TzGuid&, void** out)
{
    if (out)
        *out = nullptr;
    return false;
}

int TzAttributeField::GetFieldAttribute() const
{
    return m_pComposite ? m_pComposite->GetAttribute() : -1;
}

bool TzAttributeField::Exists() const
{
    return m_pComposite && m_pComposite->Exists();
}

bool TzAttributeField::Refresh(bool force)
{
    return m_pComposite && m_pComposite->Refresh(force);
}

std::string TzAttributeField::HexText(std::uint32_t value) const
{
    return platform::FormatC("%0*X", static_cast<int>(m_length), static_cast<unsigned>(value));
}

double TzAttributeField::Highest() const
{
    if (!m_trueText.empty() || m_length >= 8)
        return 4294967295.0;
    return std::ldexp(1.0, 4 * m_length) - 1.0;
}

std::string TzAttributeField::IndexText(int index) const
{
    if (m_pLongOptions) {
        if (!m_pLongOptions->IsValid(index) || m_pLongOptions->GetAsString(index) == TzOptions::kInvalidText)
            return {};
        return HexText(static_cast<std::uint32_t>(m_pLongOptions->GetData(index)));
    }
    if (m_pStringOptions) {
        if (!m_pStringOptions->IsValid(index) || m_pStringOptions->GetAsString(index) == TzOptions::kInvalidText)
            return {};
        return m_pStringOptions->GetData(index);
    }
    return {};
}

std::string TzAttributeField::OnOffText(bool value) const
{
    if (m_trueText.empty())
        return HexText(value ? 1u : 0u);
    return value ? m_trueText : m_falseText;
}

std::string TzAttributeField::LongText(std::int32_t value) const
{
    return m_trueText.empty() ? HexText(static_cast<std::uint32_t>(value)) : OnOffText(value != 0);
}

bool TzAttributeField::Write(const std::string& text)
{
    return m_pComposite && text.size() == m_length && m_pComposite->SetFieldAsString(text, m_start, m_length);
}

bool TzAttributeField::WriteBusy(const std::string& text)
{
    BusyScope busy(m_bBusy);
    return Write(text);
}

bool TzAttributeField::SaveChanged(const std::string& text, bool busy)
{
    if (text == GetString())
        return SaveComposite();
    return busy ? WriteBusy(text) : Write(text);
}

bool TzAttributeField::SaveComposite()
{
    return !m_pComposite || m_pComposite->Save();
}

void TzAttributeField::ReadBeforePart()
{
    // A copy that gives the composite some characters leaves the others as the target
    // holds them, which its text in memory need not be (a page is read once opened).
    if (m_pComposite && TzCopyScope::FirstPartOf(*m_pComposite))
        m_pComposite->Refresh(false);
}

bool TzAttributeField::SetULong(std::uint32_t value)
{
    if (m_bBusy)
        return true;
    ReadBeforePart();
    return WriteBusy(HexText(value));
}

bool TzAttributeField::SetLong(std::int32_t value)
{
    if (m_bBusy)
        return true;
    ReadBeforePart();
    const std::string text = LongText(value);
    if (!m_trueText.empty() && GetString() == text)
        return true;
    return WriteBusy(text);
}

bool TzAttributeField::SetString(const std::string& text)
{
    if (m_bBusy)
        return true;
    ReadBeforePart();
    if (text.size() != m_length)
        return false;
    return WriteBusy(text);
}

bool TzAttributeField::SetLongIndex(int index)
{
    if (m_bBusy)
        return true;
    ReadBeforePart();
    if (!m_pLongOptions && !m_pStringOptions)
        return true;
    const std::string text = IndexText(index);
    if (text.empty())
        return false;
    // Not busy: the composite's change comes back and re-selects the same option.
    return Write(text);
}

bool TzAttributeField::SetOnOff(bool value)
{
    if (m_bBusy)
        return true;
    ReadBeforePart();
    // A digit that stands for the value without being its text (on is any digit but 0)
    // stays as the drive holds it.
    if (HoldsOnOff(value) && OnOffText(value) != GetString())
        return true;
    return SetLong(value ? 1 : 0);
}

bool TzAttributeField::SaveLong(std::int32_t value)
{
    if (m_bBusy)
        return true;
    return SaveChanged(LongText(value), true);
}

bool TzAttributeField::SaveULong(std::uint32_t value)
{
    if (m_bBusy)
        return true;
    return SaveChanged(HexText(value), true);
}

bool TzAttributeField::SaveLongIndex(int index)
{
    if (m_bBusy)
        return true;
    if (!m_pLongOptions && !m_pStringOptions)
        return SaveComposite();
    // A choice that cannot name what the characters hold leaves them.
    const std::string text = IndexText(index);
    if (text.empty())
        return SaveComposite();
    return SaveChanged(text, false);
}

bool TzAttributeField::SaveOnOff(bool value)
{
    if (m_bBusy)
        return true;
    if (HoldsOnOff(value))
        return SaveComposite();
    return SaveChanged(OnOffText(value), true);
}

bool TzAttributeField::HoldsOnOff(bool value) const
{
    const std::string held = GetString();
    const bool on = m_trueText.empty() ? held != "0" : held == m_trueText;
    return on == value;
}

bool TzAttributeField::SameRangeAs(const TzAttributeField& other) const
{
    return m_pComposite && other.m_pComposite && GetFieldAttribute() == other.GetFieldAttribute()
        && m_start == other.m_start && m_length == other.m_length;
}

bool TzAttributeField::GetLong(std::int32_t& value) const
{
    std::uint32_t raw = 0;
    if (!GetULong(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool TzAttributeField::GetULong(std::uint32_t& value) const
{
    unsigned raw = 0;
    if (platform::ScanC(GetString(), "%X", &raw) != 1)
        return false;
    value = raw;
    return true;
}

std::string TzAttributeField::GetString() const
{
    return m_pComposite ? m_pComposite->GetFieldAsString(m_start, m_length) : std::string();
}

bool TzAttributeField::GetIndex(int& index) const
{
    if (m_pLongOptions) {
        std::int32_t value = 0;
        return GetLong(value) && m_pLongOptions->GetIndex(value, index);
    }
    return m_pStringOptions && m_pStringOptions->FindIndexByStrData(GetString(), index);
}

void TzAttributeField::UpdateMember()
{
    std::string text;
    if (m_pLongOptions || m_pStringOptions) {
        int index = -1;
        if (!GetIndex(index)) {
            if (auto* selection = dynamic_cast<TzIndexSelection*>(m_pMember))
                selection->SetInvalid();
            return;
        }
        text = platform::FormatC("%X", static_cast<unsigned>(index));
    } else {
        text = GetString();
        if (!m_trueText.empty())
            text = text == m_trueText ? "1" : "0";
    }
    BusyScope busy(m_bBusy);
    m_pMember->SetInternalAsFormattedString(text, 2);
}

void TzAttributeField::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_pComposite || subject != static_cast<platform::Subject*>(m_pComposite))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        // The composite's own parts are gone by now (its member list with them).
        m_pComposite->RemoveObserver(this);
        m_pComposite = nullptr;
    } else if (reason == TzUpdate::ValueChanged && !m_bBusy && m_pMember) {
        UpdateMember();
    }
}
