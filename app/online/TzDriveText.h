#pragma once
// The number texts of the drive protocol, read and written without the process locale:
// decimal values as the drive's "%d" fields, floats as the hexadecimal text of their bits.

#include <cstdint>
#include <string>
#include <string_view>

class TzDriveText {
public:
    // A decimal number at pos after blanks, with an optional sign; pos moves past it.
    // False when no digit follows or the number does not fit 64 bits.
    static bool ReadDecimal(std::string_view text, std::size_t& pos, std::int64_t& value);
    // A hexadecimal number at the start after blanks (either case); false without a digit
    // or above 32 bits.
    static bool ReadHex(std::string_view text, std::uint32_t& value);
    // Upper-case hexadecimal without leading zeros ("0" for zero).
    static std::string Hex(std::uint32_t value);
    // A version reply "major.minor" (blanks allowed before each number, anything after the
    // second ignored) as major * 256 + minor, each taken as 16 bits; false without two numbers.
    static bool ReadVersion(std::string_view text, std::uint32_t& version);
    // A version reply "major.minor.patch" (the patch may be missing: 0) as major * 65536 +
    // minor * 256 + patch, major and minor taken as 16 bits; false without two numbers.
    static bool ReadPatchVersion(std::string_view text, std::uint32_t& version);
    // True when the text holds a byte below 0x20 or 0x7F, which would break a frame.
    static bool HasControlByte(std::string_view text);
};
