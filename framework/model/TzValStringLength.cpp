/*
 * Measures the attribute's test text in characters and compares it with both limits, which are
 * themselves allowed lengths.
 */
#include "framework/model/TzValStringLength.h"

#include "framework/model/TzAttribute.h"
#include "platform/CText.h"

namespace {

// Characters, not bytes: a UTF-8 sequence counts once.
long CharacterCount(const std::string& text)
{
    long count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so the two bytes C3 A9
        // count as one character.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

bool TzValStringLength::Test(std::string& message)
{
    return TestLength(GetAttribute()->GetTestString(), message);
}

bool TzValStringLength::TestLength(const std::string& text, std::string& message) const
{
    const long length = CharacterCount(text);
    if (length > m_maxLength) {
        message = platform::FormatC("Cannot be more than %d characters", m_maxLength);
        return false;
    }
    if (length < m_minLength) {
        message = platform::FormatC("Cannot be less than %d characters", m_minLength);
        return false;
    }
    return true;
}
