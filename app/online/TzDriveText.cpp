/*
 * Turns reply text into numbers and numbers into text, keeping no state between calls. The version
 * readers step through a dotted text with ReadDecimal, which hands the position on from one number
 * to the next. A reader that returns false leaves the caller's output as it was.
 */
#include "app/online/TzDriveText.h"

#include <charconv>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

} // namespace

bool TzDriveText::ReadDecimal(std::string_view text, std::size_t& pos, std::int64_t& value)
{
    std::size_t i = SkipBlanks(text, pos);
    // from_chars takes a minus but no plus, so a plus is skipped here; before a minus it stays,
    // which makes "+-5" fail.
    if (i < text.size() && text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-')
        ++i;
    const char* begin = text.data() + i;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end == begin)
        return false;
    pos = static_cast<std::size_t>(end - text.data());
    return true;
}

bool TzDriveText::ReadHex(std::string_view text, std::uint32_t& value)
{
    const std::size_t i = SkipBlanks(text, 0);
    const char* begin = text.data() + i;
    // Reading stops at the first character that is no hexadecimal digit, so "1F z" gives 31 and a
    // "0x" prefix gives 0.
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value, 16);
    return error == std::errc() && end != begin;
}

std::string TzDriveText::Hex(std::uint32_t value)
{
    char buffer[16];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool TzDriveText::HasControlByte(std::string_view text)
{
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would compare as negative and count as control
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return true;
    }
    return false;
}

namespace {

// Up to `count` numbers joined by points ("%d.%d.%d"); how many were read.
int ReadDotted(std::string_view text, std::int64_t* numbers, int count)
{
    std::size_t pos = 0;
    int read = 0;
    while (read < count && TzDriveText::ReadDecimal(text, pos, numbers[read])) {
        ++read;
        if (pos >= text.size() || text[pos] != '.')
            break;
        ++pos;
    }
    return read;
}

std::uint32_t Low16(std::int64_t number)
{
    return static_cast<std::uint32_t>(number) & 0xFFFF;
}

} // namespace

bool TzDriveText::ReadVersion(std::string_view text, std::uint32_t& version)
{
    std::int64_t numbers[2] = {};
    if (ReadDotted(text, numbers, 2) < 2)
        return false;
    // "3.12" gives 3 * 256 + 12 = 780.
    version = (Low16(numbers[0]) << 8) + Low16(numbers[1]);
    return true;
}

bool TzDriveText::ReadPatchVersion(std::string_view text, std::uint32_t& version)
{
    std::int64_t numbers[3] = {};
    if (ReadDotted(text, numbers, 3) < 2)
        return false;
    // "2.5.7" gives 131072 + 1280 + 7 = 132359; without a patch the third number keeps its initial
    // 0.
    version = (Low16(numbers[0]) << 16) + (Low16(numbers[1]) << 8) + static_cast<std::uint32_t>(numbers[2]);
    return true;
}
