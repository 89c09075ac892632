/*
 * Turns a raw drive number into display text: RawValue reduces the double to 32 bits, and Format
 * lays these out according to m_kind.
 */
#include "app/shell/TzTimeFormat.h"

#include "platform/CText.h"

#include <cmath>
#include <limits>

namespace {

std::uint32_t RawValue(double value)
{
    // NaN and values outside the 64-bit range are caught first, because casting them to an integer
    // is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9.2233720368547758e18; // 2^63
    if (value >= kLimit)
        return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::max());
    if (value <= -kLimit)
        return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::min());
    // Negative numbers wrap: -1.5 becomes -1, then 0xFFFFFFFF.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

} // namespace

void TzTimeFormat::Format(std::string& text, double value)
{
    const std::uint32_t v = RawValue(value);
    using platform::FormatC;
    switch (m_kind) {
    case 0:
        text = FormatC("%u:%02u", v / 60, v % 60);
        break;
    case 1:
        // 3725 gives 1:02:05.
        text = FormatC("%u:%02u:%02u", v / 3600, (v / 60) % 60, v % 60);
        break;
    case 2:
        text = FormatC("%u:%02u:%02u", v >> 16, (v >> 8) & 0xFF, v & 0xFF);
        break;
    case 3:
        text = FormatC("%08X (h)", v);
        break;
    case 4:
        // The width is a minimum: 0x12345 shows as "12345 (h)".
        text = FormatC("%04X (h)", v);
        break;
    case 5:
        text = FormatC("%02X (h)", v);
        break;
    case 6:
        // 17674 is 1 << 14 plus 5 << 8 plus 10, shown as 1:05:10.
        text = FormatC("%u:%02u:%02u", v >> 14, (v >> 8) & 0x3F, v & 0xFF);
        break;
    case 7:
        // The hundreds and up are the whole part, the tens digit the one decimal: 1234 is 12.3.
        text = FormatC("%.1f", static_cast<double>(v / 100) + static_cast<double>((v % 100) / 10) / 10.0);
        break;
    default:
        break;
    }
}

bool TzTimeFormat::Unformat(const std::string&, double&)
{
    return false;
}
