#pragma once
// The CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, initial and final value
// 0xFFFFFFFF): the check value of this project's own file formats.

#include <cstddef>
#include <cstdint>

namespace platform {

// `previous` is the value of the bytes before these, for a check value taken in parts.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t previous = 0);

} // namespace platform
