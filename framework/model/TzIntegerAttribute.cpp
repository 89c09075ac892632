#include "framework/model/TzIntegerAttribute.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzValRangeValidation.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

template <typename T>
bool TzIntegerAttribute<T>::FitsSize(T value) const
{
    double low = 0, high = 0;
    return SizeLimits(low, high) && value >= low && value <= high;
}

template <typename T>
bool TzIntegerAttribute<T>::SizeLimits(double& low, double& high) const
{
    switch (GetDataSize()) {
    case 1:
        low = kSigned ? -128.0 : 0.0;
        high = kSigned ? 127.0 : 255.0;
        break;
    case 2:
        low = kSigned ? -32768.0 : 0.0;
        high = kSigned ? 32767.0 : 65535.0;
        break;
    case 3:
        // Three bytes are an unsigned size only.
        if (kSigned)
            return false;
        low = 0.0;
        high = 16777215.0;
        break;
    case 4:
        low = kSigned ? -2147483648.0 : 0.0;
        high = kSigned ? 2147483647.0 : 4294967295.0;
        break;
    default: return false;
    }
    // A field's characters hold no more than their digits: a wider value would be cut.
    if (const TzAttributeField* field = GetField(); field && !kSigned)
        high = std::min(high, field->Highest());
    return true;
}

template <typename T>
bool TzIntegerAttribute<T>::ReadStored(T& value)
{
    if constexpr (kSigned)
        return GetStorage()->ReadLong(OwnerClass(), OwnerInstance(), GetAttribute(), value, GetDataSize());
    else
        return GetStorage()->ReadUlong(OwnerClass(), OwnerInstance(), GetAttribute(), value, GetDataSize());
}

template <typename T>
bool TzIntegerAttribute<T>::WriteStored(T value)
{
    if constexpr (kSigned)
        return GetStorage()->WriteLong(OwnerClass(), OwnerInstance(), GetAttribute(), value, GetDataSize());
    else
        return GetStorage()->WriteUlong(OwnerClass(), OwnerInstance(), GetAttribute(), value, GetDataSize());
}

template <typename T>
double TzIntegerAttribute<T>::GetValue()
{
    double value = m_value;
    return ScaleValue(value) ? value : static_cast<double>(m_value);
}

template <typename T>
bool TzIntegerAttribute<T>::SetValue(double value, TzValueOrigin origin)
{
    const double shown = value;
    if (!UnscaleFromDisplay(value)) {
        ReportInvalidValue();
        return false;
    }
    const double rounded = std::floor(value + 0.5);
    // A held value its data size cannot hold is refused: within a copy or an import, as a line
    // of the step's one message (TzValueNotes), not in a box of its own.
    if (double least = 0, most = 0; origin != TzValueOrigin::Given && TzValueNotes::Collecting() &&
                                    SizeLimits(least, most) && !(rounded >= least && rounded <= most)) {
        double limit = rounded < least ? least : most;
        const std::string end = ScaleValue(limit) ? TzRangeValidation::LimitText("%g", limit) : std::string();
        TzValueNotes::NotTaken(*this, {}, FormatDisplayed(shown),
                               (rounded < least ? "Value cannot be less than " : "Value cannot be more than ") + end);
        return false;
    }
    const double low = kSigned ? -2147483648.0 : 0.0;
    const double high = kSigned ? 2147483647.0 : 4294967295.0;
    if (!(rounded >= low && rounded <= high)) {
        ReportInvalidValue();
        return false;
    }
    // The row's range holds for a given value, not only for one typed into it; a value a
    // drive holds is kept and named.
    std::string message;
    const bool past = GetRangeValidation() && !GetRangeValidation()->Admits(shown, value, message);
    if (past && origin == TzValueOrigin::Given) {
        ReportRefused(message);
        return false;
    }
    if (!SetInternalValue(static_cast<T>(rounded)))
        return false;
    if (past)
        NotePastRange();
    return true;
}

template <typename T>
bool TzIntegerAttribute<T>::PastRange(std::string& why)
{
    double shown = m_value;
    return GetRangeValidation() && ScaleValue(shown) &&
           !GetRangeValidation()->Admits(shown, static_cast<double>(m_value), why);
}

template <typename T>
bool TzIntegerAttribute<T>::SetInternalValue(T value)
{
    if (!FitsSize(value)) {
        ReportInvalidValue();
        return false;
    }
    return SetValueProtocol(m_value, value, [this](T newValue) { return WriteStored(newValue); });
}

template <typename T>
void TzIntegerAttribute<T>::ReportInvalidValue()
{
    ReportRefused("Invalid Entry");
}

template <typename T>
void TzIntegerAttribute<T>::ReportRefused(const std::string& message)
{
    platform::ShowMessageBox(GetName().empty() ? message : GetName() + ": " + message, platform::MsgType::kOk);
    Redisplay();
}

template <typename T>
std::string TzIntegerAttribute<T>::DisplayText()
{
    double value = m_value;
    if (!ScaleValue(value))
        return "Scaling Error";
    return FormatDisplayed(value);
}

template <typename T>
std::string TzIntegerAttribute<T>::GetAsString()
{
    if constexpr (!kSigned) {
        if (IsHex())
            return platform::FormatC("0x%x", static_cast<unsigned>(m_value));
    }
    return DisplayText();
}

template <typename T>
bool TzIntegerAttribute<T>::SetGivenAsString(const std::string& text)
{
    return SetText(text, TzValueOrigin::Given);
}

template <typename T>
bool TzIntegerAttribute<T>::SetText(const std::string& text, TzValueOrigin origin)
{
    if constexpr (!kSigned) {
        if (IsHex()) {
            unsigned value = 0;
            if (platform::ScanC(text, "%x", &value) != 1) {
                ReportInvalidValue();
                return false;
            }
            return SetValue(static_cast<double>(value), origin);
        }
    }
    // The text shown now: the unchanged value is written once more.
    if (text == GetAsString()) {
        if (!SetInternalValue(m_value))
            return false;
        if (origin != TzValueOrigin::Given)
            NotePastRange();
        return true;
    }
    double value = 0;
    if (!ReadDisplayed(text, value)) {
        ReportInvalidValue();
        return false;
    }
    return SetValue(value, origin);
}

template <typename T>
bool TzIntegerAttribute<T>::Holds(const std::string& text)
{
    if (text == GetAsString())
        return true;
    if constexpr (!kSigned) {
        if (IsHex()) {
            unsigned value = 0;
            return platform::ScanC(text, "%x", &value) == 1 && value == m_value;
        }
    }
    double value = 0;
    if (!ReadDisplayed(text, value) || !UnscaleFromDisplay(value))
        return false;
    return std::floor(value + 0.5) == static_cast<double>(m_value);
}

template <typename T>
std::string TzIntegerAttribute<T>::GetInternalAsString()
{
    if constexpr (kSigned)
        return platform::FormatC("%d", m_value);
    else
        return platform::FormatC("%u", m_value);
}

template <typename T>
bool TzIntegerAttribute<T>::SetInternalAsString(const std::string& text)
{
    T value = 0;
    int read = 0;
    if constexpr (kSigned)
        read = platform::ScanC(text, "%d", &value);
    else
        read = platform::ScanC(text, "%u", &value);
    // A text that holds no number leaves the value alone.
    return read == 1 && SetInternalValue(value);
}

template <typename T>
bool TzIntegerAttribute<T>::TakeOwnValueOf(TzAttribute& source)
{
    if (typeid(source) != typeid(*this))
        return false;
    const auto& same = static_cast<const TzIntegerAttribute<T>&>(source);
    // The factor a value is shown by does not change what it holds (a scope's sample
    // period follows the drive's switching frequency): the held value goes over as it is.
    if (same.GetDataSize() != GetDataSize())
        return false;
    // A copy takes what its source holds: past the range too, and named.
    if (SetInternalValue(same.m_value))
        NotePastRange();
    return true;
}

template <typename T>
std::string TzIntegerAttribute<T>::GetBinaryString()
{
    return FormatBinary(static_cast<std::int64_t>(m_value), GetDataSize() * 8);
}

template <typename T>
std::string TzIntegerAttribute<T>::GetHexString()
{
    return platform::FormatC("0x%0*X", 2 * GetDataSize(), static_cast<unsigned>(m_value));
}

template <typename T>
std::string TzIntegerAttribute<T>::GetFormattedString(int selector)
{
    if (kSigned && GetFormat())
        return GetAsString();
    double value = m_value;
    if (!ScaleValue(value))
        return "Scaling Error";
    if (value != static_cast<double>(m_value) || selector == 0)
        return GetAsString();
    if (selector == 1)
        return GetBinaryString();
    if (selector == 2)
        return GetHexString();
    return {};
}

template <typename T>
bool TzIntegerAttribute<T>::SetInternalAsFormattedString(const std::string& text, int selector)
{
    if (selector != 2)
        return SetInternalAsString(text);
    unsigned value = 0;
    return platform::ScanC(text, "%X", &value) == 1 && SetInternalValue(static_cast<T>(value));
}

namespace {

// A plain range check reads the typed number as it stands: its limits are in shown units.
// The scaled kind's own check (TzValRangeValidation) holds them in stored units.
bool InShownUnits(const TzRangeValidation* range)
{
    return range && !dynamic_cast<const TzValRangeValidation*>(range);
}

} // namespace

template <typename T>
double TzIntegerAttribute<T>::GetMax()
{
    double low = 0, high = 0;
    if (!SizeLimits(low, high))
        high = kSigned ? 2147483647.0 : 4294967295.0;
    const TzRangeValidation* range = GetRangeValidation();
    if (InShownUnits(range)) {
        // The narrower of the two checks a typed number passes, both in shown units.
        if (!ScaleValue(high) || range->GetMax() < high)
            high = range->GetMax();
        return high;
    }
    if (range && range->GetMax() < high)
        high = range->GetMax();
    ScaleValue(high);
    return high;
}

template <typename T>
double TzIntegerAttribute<T>::GetMin()
{
    const TzRangeValidation* range = GetRangeValidation();
    if constexpr (!kSigned) {
        double low = range && range->GetMin() > 0 ? range->GetMin() : 0.0;
        if (low > 0 && !InShownUnits(range))
            ScaleValue(low);
        return low;
    }
    double low = 0, high = 0;
    SizeLimits(low, high);
    if (GetDataSize() != 1 && GetDataSize() != 2)
        low = -2147483648.0;
    if (InShownUnits(range)) {
        if (!ScaleValue(low) || range->GetMin() > low)
            low = range->GetMin();
        return low;
    }
    if (range && range->GetMin() > low)
        low = range->GetMin();
    ScaleValue(low);
    return low;
}

template <typename T>
std::string TzIntegerAttribute<T>::GetMinAsString()
{
    return FormatDisplayed(GetMin());
}

template <typename T>
std::string TzIntegerAttribute<T>::GetMaxAsString()
{
    return FormatDisplayed(GetMax());
}

template <typename T>
bool TzIntegerAttribute<T>::GetUnscaledTestValue(double& value)
{
    return ReadDisplayed(GetTestString(), value) && UnscaleFromDisplay(value);
}

template <typename T>
bool TzIntegerAttribute<T>::Exists()
{
    return ExistsBy([this] {
        T scratch = 0;
        ReadStored(scratch);
    });
}

template <typename T>
bool TzIntegerAttribute<T>::Refresh(bool force)
{
    if (TzAttribute::Refresh(force))
        return true;
    return RefreshValue(m_value, force, [this](T& value) { return ReadStored(value); });
}

template <typename T>
bool TzIntegerAttribute<T>::Save()
{
    return SaveValue(m_value, [this] { return WriteStored(m_value); });
}

template <typename T>
bool TzIntegerAttribute<T>::Validate(const std::string& text)
{
    std::string message;
    if (Check(text, message))
        return true;
    TzMsgBox().Show(GetName().empty() ? message : GetName() + ": " + message, 0, 0);
    return false;
}

template <typename T>
bool TzIntegerAttribute<T>::Check(const std::string& text, std::string& message)
{
    return TzAttribute::Check(text, message) && CheckTestString(message);
}

template <typename T>
bool TzIntegerAttribute<T>::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    if (!internal) {
        // The shown form comes to the stored value SetAsString would set; a text it cannot
        // read is its own to refuse.
        if (text == GetAsString())
            return true;
        double value = 0;
        bool read = true;
        if constexpr (!kSigned) {
            if (IsHex()) {
                unsigned hex = 0;
                read = platform::ScanC(text, "%x", &hex) == 1;
                value = hex;
            } else {
                read = ReadDisplayed(text, value);
            }
        } else {
            read = ReadDisplayed(text, value);
        }
        if (!read) {
            message = "Invalid Entry";
            return false;
        }
        // While the scale cannot convert, the setter says so.
        if (!UnscaleFromDisplay(value))
            return true;
        return CheckFileValue(platform::FormatC("%.0f", std::floor(value + 0.5)), true, message);
    }
    double stored = 0;
    if (platform::ScanC(text, "%lf", &stored) != 1) {
        message = "Invalid Entry";
        return false;
    }
    double low = 0, high = 0;
    if (!SizeLimits(low, high) || (stored >= low && stored <= high))
        return true;
    double limit = stored < low ? low : high;
    message = !ScaleValue(limit) ? std::string("Scaling Error")
              : std::string(stored < low ? "Value cannot be less than " : "Value cannot be more than ") +
                    TzRangeValidation::LimitText("%g", limit);
    return false;
}

template <typename T>
bool TzIntegerAttribute<T>::CheckTestString(std::string& message)
{
    double value = 0;
    if (!GetUnscaledTestValue(value)) {
        message = "Invalid Entry";
        return false;
    }
    double low = 0, high = 0;
    if (!SizeLimits(low, high))
        return false;
    if (value < low) {
        if (!kSigned) {
            message = "Value cannot be less than 0";
            return false;
        }
        message = ScaleValue(low) ? "Value cannot be less than " + TzRangeValidation::LimitText("%g", low)
                                  : "Scaling Error";
        return false;
    }
    if (value > high) {
        if (!ScaleValue(high))
            message = "Scaling Error";
        else
            message = "Value cannot be more than " + TzRangeValidation::LimitText(kSigned ? "%g" : "%.11g", high);
        return false;
    }
    return true;
}

template class TzIntegerAttribute<std::int32_t>;
template class TzIntegerAttribute<std::uint32_t>;
