/*
 * Moves a text between its member and the storage in two forms. Text coming in, from the user or
 * from a read, passes through Prepared, which trims it unless the padding type is Raw; text going
 * out passes through MakeValid, which pads and cuts it, so padding is added only on the way to the
 * storage. The base class's SetValueProtocol, SaveValue, RefreshValue and ExistsBy run the steps
 * around each access, and the lambdas here supply the string-specific part.
 */
#include "framework/model/TzStringAttribute.h"

#include "framework/model/TzStorage.h"
#include "framework/model/TzValStringLength.h"
#include "platform/CText.h"

#include <algorithm>

TzStringAttribute::TzStringAttribute(TzDevice*& device, int paddedLength, StringPaddingType padType, char padChar)
    : TzAttribute(device), m_padChar(padChar), m_padType(padType), m_paddedLength(paddedLength)
{
}

TzStringAttribute::~TzStringAttribute()
{
    // Sent from here because, once the base destructor runs, virtual calls no longer reach this
    // class's overrides.
    UpdateAllObservers(TzUpdate::Destroying);
}

std::string TzStringAttribute::Prepared(const std::string& text) const
{
    return m_padType == Raw ? text : TrimBlanks(text);
}

std::string TzStringAttribute::MakeValid(const std::string& text) const
{
    std::string valid = text;
    // A padded length of 0 or less means no limit: neither padding nor cutting takes place.
    const std::size_t length = m_paddedLength > 0 ? static_cast<std::size_t>(m_paddedLength) : 0;
    if (m_padType == PadLeft && valid.size() < length)
        valid.insert(0, length - valid.size(), m_padChar);
    else if (m_padType == PadRight && valid.size() < length)
        valid.append(length - valid.size(), m_padChar);
    // The cut applies to every padding type, Raw included. With length 4, PadLeft and '0', "12"
    // becomes "0012" and "12345" becomes "1234".
    if (length > 0 && valid.size() > length)
        valid.resize(length);
    return valid;
}

bool TzStringAttribute::SetGivenAsString(const std::string& text)
{
    return SetValueProtocol(m_value, Prepared(text), [this](const std::string& value) {
        return GetStorage()->WriteString(OwnerClass(), OwnerInstance(), GetAttribute(), MakeValid(value));
    });
}

bool TzStringAttribute::CheckFileValue(const std::string& text, bool, std::string& message)
{
    // Measured after trimming, so blanks around a text that otherwise fits do not get it refused;
    // with Raw they count.
    const std::string prepared = Prepared(text);
    if (m_paddedLength <= 0 || prepared.size() <= static_cast<std::size_t>(m_paddedLength))
        return true;
    message = platform::FormatC("Cannot be more than %d characters", m_paddedLength);
    return false;
}

bool TzStringAttribute::Save()
{
    return SaveValue([this] {
        return GetStorage()->WriteString(OwnerClass(), OwnerInstance(), GetAttribute(), MakeValid(m_value));
    });
}

bool TzStringAttribute::Refresh(bool force)
{
    if (TzAttribute::Refresh(force))
        return true;
    return RefreshValue(m_value, force, [this](std::string& value) {
        // The read goes into a copy, so that a failed or refused one leaves the attribute's value
        // as it was.
        std::string read = value;
        if (!GetStorage()->ReadString(OwnerClass(), OwnerInstance(), GetAttribute(), read))
            return false;
        read = Prepared(read);
        // A stored text longer than the attribute holds (a damaged or foreign file) is
        // taken cut to its length, at a whole character.
        const int max = std::max(m_paddedLength, m_pLengthValidation ? m_pLengthValidation->GetMaxTextLength() : 0);
        if (IsOffLine() && max > 0 && read.size() > static_cast<std::size_t>(max)) {
            std::size_t cut = static_cast<std::size_t>(max);
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to
            // where that character starts. With max 4, "abc" followed by the two bytes C3 A9 is
            // cut to "abc", not in the middle of the last character.
            while (cut > 0 && (static_cast<unsigned char>(read[cut]) & 0xC0) == 0x80)
                --cut;
            read.resize(cut);
        }
        if (m_bBitField && !IsOffLine() && read.size() < 4) {
            // Within a copy (or an import) a line of the step's one message, not a box of its
            // own: the value stays as it was, and so does the access.
            if (TzValueNotes::Collecting())
                TzValueNotes::NotTaken(*this, {}, read, "Bit Field data is invalid");
            else
                AskAccessInFuture((GetName().empty() ? "" : GetName() + ": ") + "Bit Field data is invalid.");
            return false;
        }
        // Only an on-line read puts the label in; off line an empty text stays empty.
        value = read.empty() && !IsOffLine() && !m_emptyLabel.empty() ? m_emptyLabel : read;
        return true;
    });
}

bool TzStringAttribute::Exists()
{
    // The lambda returns nothing, so a false from ReadString is dropped here and only an exception
    // carries a failure out of it.
    return ExistsBy([this] {
        std::string scratch;
        GetStorage()->ReadString(OwnerClass(), OwnerInstance(), GetAttribute(), scratch);
    });
}

int TzStringAttribute::ToHexVal(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

std::uint32_t TzStringAttribute::GetInternalAsUINT()
{
    std::uint32_t value = 0;
    // "1A" gives 1 * 16 + 10 = 26. Beyond eight digits the unsigned product wraps, which leaves
    // the last eight.
    for (char c : m_value)
        value = value * 16 + static_cast<std::uint32_t>(ToHexVal(c));
    return value;
}

void TzStringAttribute::DeleteAllValidation()
{
    // Cleared before the base drops the validations, so the length limit never points at one that
    // is gone.
    m_pLengthValidation = nullptr;
    TzAttribute::DeleteAllValidation();
}

void TzStringAttribute::SetLengthValidation(TzValStringLength* validation)
{
    AddValidation(validation);
    // A null argument keeps the earlier length limit in force.
    if (validation)
        m_pLengthValidation = validation;
}

int TzStringAttribute::GetMaxLength() const
{
    // The smaller limit wins, and a padded length of 0 or less does not count as one: with a
    // validation maximum of 20, padded lengths 0 and 32 both give 20, and 10 gives 10.
    if (m_pLengthValidation && (m_paddedLength <= 0 || m_paddedLength > m_pLengthValidation->GetMaxLength()))
        return m_pLengthValidation->GetMaxLength();
    return m_paddedLength;
}

int TzStringAttribute::GetMinLength() const
{
    return m_pLengthValidation ? m_pLengthValidation->GetMinLength() : 0;
}
