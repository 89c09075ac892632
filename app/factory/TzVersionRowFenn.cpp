/*
 * Turns a packed number into two-part version text: the low byte is the minor part, and all the
 * bits above it form the major part. The virtual VersionText in the header forwards here, so a row
 * and a direct caller of the static function get the same text.
 */
#include "app/factory/TzVersionRowFenn.h"

#include "platform/CText.h"

// For example 523, which is 0x020B, gives "2.11", and 517, which is 0x0205, gives "2.05"; without
// the zero padding the latter would read "2.5".
std::string TzVersionRowFenn::Format(double value)
{
    // An unsigned type makes the right shift below fill with zeros, so a set top bit cannot
    // produce a negative major part.
    const auto v = static_cast<std::uint32_t>(Truncate(value));
    // The major part is not masked and can reach 16777215. The width of two is only a minimum: a
    // minor part of 200 prints all three digits, so 0x02C8 gives "2.200". Both arguments stay
    // unsigned to match %u.
    return platform::FormatC("%u.%02u", v >> 8, v & 0xFF);
}
