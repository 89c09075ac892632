/*
 * Builds larger values from small forward reads: Read is the one place that takes bytes from the
 * stream and counts them, Word joins two bytes, Dword two words and Double two double words, low
 * part first each time.
 */
#include "drives/programs/TzIvoArchive.h"

#include <cstring>

void TzIvoArchive::Read(void* into, std::size_t size)
{
    m_in.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(m_in.gcount()) != size)
        Fail("The file ends early");
    // Counted after the check, so an early end reports the offset where the failed read began.
    m_offset += size;
}

std::uint8_t TzIvoArchive::Byte()
{
    std::uint8_t b = 0;
    Read(&b, 1);
    return b;
}

std::uint16_t TzIvoArchive::Word()
{
    std::uint8_t b[2];
    Read(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t TzIvoArchive::Dword()
{
    // Read in its own statement because C++ leaves the order of two calls within one expression
    // open, and the low word comes first.
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}

double TzIvoArchive::Double()
{
    std::uint64_t bits = Dword();
    bits |= static_cast<std::uint64_t>(Dword()) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t TzIvoArchive::Length()
{
    const std::uint8_t b = Byte();
    if (b < 0xFF)
        return b;
    const std::uint16_t w = Word();
    if (w < 0xFFFF)
        return w;
    return Dword();
}

std::string TzIvoArchive::String()
{
    bool wide = false;
    std::uint32_t length = 0;
    const std::uint8_t b = Byte();
    if (b < 0xFF) {
        length = b;
    } else {
        const std::uint16_t w = Word();
        // The bytes FF FE FF 03 announce three wide characters: after the mark the length starts
        // afresh in Length.
        if (w == 0xFFFE) {
            wide = true;
            length = Length();
        } else {
            length = w < 0xFFFF ? w : Dword();
        }
    }
    // Read piece by piece: a length beyond the file's end fails before it is allocated.
    std::string text;
    for (std::uint32_t i = 0; i < length; ++i) {
        if (!wide) {
            text += static_cast<char>(Byte());
            continue;
        }
        const std::uint16_t c = Word();
        text += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return text;
}
