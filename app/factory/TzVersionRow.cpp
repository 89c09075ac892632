/*
 * Turns a packed number into three-part version text by cutting one byte for each part out of its
 * low 24 bits. The virtual VersionText in the header forwards here, so a row and a direct caller
 * of the static function get the same text.
 */
#include "app/factory/TzVersionRow.h"

#include "platform/CText.h"

// For example 66051, which is 0x010203, gives "1.2.3", and 0 gives "0.0.0".
std::string TzVersionRow::Format(double value)
{
    // The value arrives as a double, and shifts and masks need an integer, so the fraction goes
    // first: 66051.9 reads as 66051.
    const auto v = static_cast<std::uint32_t>(Truncate(value));
    // Bits 24 to 31 are masked away, so 0x05010203 also shows "1.2.3". Each part lies between 0
    // and 255, so the casts to int, which %d requires, lose nothing.
    return platform::FormatC("%d.%d.%d", static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                             static_cast<int>(v & 0xFF));
}
