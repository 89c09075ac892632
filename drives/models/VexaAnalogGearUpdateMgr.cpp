#include "drives/models/VexaAnalogGearUpdateMgr.h"

#include "drives/models/VexaAnalogUpdateGuard.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/CText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Two numbers around a colon: white space may stand before each number, not between the
// first number and the colon; whatever follows the second number is ignored.
bool ParseRatio(const std::string& text, double& first, double& second)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    first = std::strtod(begin, &end);
    if (end == begin || *end != ':')
        return false;
    const char* rest = end + 1;
    second = std::strtod(rest, &end);
    return end != rest;
}

// One unsigned whole number of 32 bits at `pos` (after blanks); pos moves past it.
bool ReadUnsigned(const std::string& text, std::size_t& pos, unsigned long long& value)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    const std::size_t first = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        if (value > 0xFFFFFFFFull)
            return false;
        ++pos;
    }
    return pos > first;
}

// The count text of an entered number, truncated toward zero; empty when no count could
// hold it.
std::string CountText(double value)
{
    if (!std::isfinite(value) || value <= -1.0 || value >= 4294967296.0)
        return {};
    return platform::FormatC("%u", static_cast<unsigned>(std::trunc(value) < 0 ? 0 : std::trunc(value)));
}

} // namespace

VexaAnalogGearUpdateMgr::VexaAnalogGearUpdateMgr(TzAttribute* numerator, TzAttribute* denominator,
                                                 TzStringAttribute* ratio, bool& guard, Rule rule)
    : m_numerator(numerator), m_denominator(denominator), m_ratio(ratio), m_guard(guard), m_rule(rule)
{
    if (m_numerator)
        m_numerator->AddObserver(this);
    if (m_denominator)
        m_denominator->AddObserver(this);
    if (m_ratio)
        m_ratio->AddObserver(this);
}

VexaAnalogGearUpdateMgr::~VexaAnalogGearUpdateMgr()
{
    if (m_numerator)
        m_numerator->RemoveObserver(this);
    if (m_denominator)
        m_denominator->RemoveObserver(this);
    if (m_ratio)
        m_ratio->RemoveObserver(this);
}

void VexaAnalogGearUpdateMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        // The first of the three that is the subject is forgotten.
        const auto forget = [&](auto*& kept) {
            if (!kept || static_cast<platform::Subject*>(kept) != subject)
                return false;
            kept->RemoveObserver(this);
            kept = nullptr;
            return true;
        };
        if (!forget(m_numerator) && !forget(m_denominator))
            forget(m_ratio);
        return;
    }
    if (reason != TzUpdate::ValueChanged || m_guard)
        return;
    if (!m_numerator || !m_ratio || !m_denominator)
        return;
    if (subject == static_cast<platform::Subject*>(m_numerator) ||
        subject == static_cast<platform::Subject*>(m_denominator))
        OnCountChanged();
    else if (subject == static_cast<platform::Subject*>(m_ratio))
        m_rule == Rule::Validated ? OnRatioEdited() : OnUnsignedRatioEdited();
}

void VexaAnalogGearUpdateMgr::OnCountChanged()
{
    VexaAnalogUpdateGuard guard(m_guard);
    ShowCounts();
}

void VexaAnalogGearUpdateMgr::ShowCounts()
{
    // The text derives from both counts: it is the drive's only when both are.
    const TzDerivedWrite fromCounts{m_numerator, m_denominator};
    m_ratio->SetAsString(m_numerator->GetAsString() + ":" + m_denominator->GetAsString(), TzValueOrigin::Own);
}

void VexaAnalogGearUpdateMgr::OnRatioEdited()
{
    double first = 0;
    double second = 0;
    if (!ParseRatio(m_ratio->GetAsString(), first, second)) {
        TzMsgBox().Show("Invalid Ratio Format");
        // The text goes back to what the counts hold.
        VexaAnalogUpdateGuard guard(m_guard);
        ShowCounts();
        return;
    }
    VexaAnalogUpdateGuard guard(m_guard);
    const bool numeratorValid = m_numerator->Validate(platform::FormatC("%f", first));
    const bool denominatorValid = m_denominator->Validate(platform::FormatC("%f", second));
    const std::string numeratorText = CountText(first);
    const std::string denominatorText = CountText(second);
    if (numeratorValid && denominatorValid && !numeratorText.empty() && !denominatorText.empty()) {
        m_numerator->SetAsString(numeratorText, TzValueOrigin::Given);
        m_denominator->SetAsString(denominatorText, TzValueOrigin::Given);
    }
    // From the counts, so that a refused write never shows a ratio the drive does not hold.
    ShowCounts();
}

void VexaAnalogGearUpdateMgr::OnUnsignedRatioEdited()
{
    const std::string text = m_ratio->GetAsString();
    std::size_t pos = 0;
    unsigned long long first = 0;
    unsigned long long second = 0;
    if (!ReadUnsigned(text, pos, first) || pos >= text.size() || text[pos] != ':' || !ReadUnsigned(text, ++pos, second)) {
        TzMsgBox().Show("Invalid Ratio Format");
        return;
    }
    VexaAnalogUpdateGuard guard(m_guard);
    const bool numeratorSet = m_numerator->SetAsString(platform::FormatC("%llu", first), TzValueOrigin::Given);
    const bool denominatorSet = m_denominator->SetAsString(platform::FormatC("%llu", second), TzValueOrigin::Given);
    if (m_rule == Rule::UnsignedRestoring && !(numeratorSet && denominatorSet))
        ShowCounts();
}
