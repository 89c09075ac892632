/*
 * Computes the checksum one byte at a time through a 256-entry table that is built at compile
 * time.
 */
#include "platform/Crc32.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

} // namespace

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t previous)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Undoes the final inversion of the earlier part, so the sum continues where it stopped; 0
    // starts a new one.
    std::uint32_t crc = previous ^ 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i)
        crc = kTable[(crc ^ bytes[i]) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

} // namespace platform
