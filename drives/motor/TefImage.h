#pragma once
// The ".tef" encoder image: 80 bytes whose last is the low 8 bits of the sum of the others.
// What the Program Encoder sequence checks and changes, as functions over bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tef {

inline constexpr std::size_t kImageSize = 80;
inline constexpr std::size_t kMaxRead = 500;
inline constexpr std::size_t kChecksum = 79;
// The serial number's bytes: 22 to 31.
inline constexpr std::size_t kSerialStart = 22;
inline constexpr std::size_t kSerialRoom = 10;

using Image = std::array<std::uint8_t, kImageSize>;

enum class Load { Ok, CannotOpen, TooShort, BadChecksum };

std::uint8_t Checksum(const Image& image);
// Reads at most kMaxRead bytes of the file; the first 80 are the image.
Load Read(const std::string& path, Image& image);
// The serial number without its leading blanks into bytes 22 on; false (image untouched)
// when it needs more than kSerialRoom bytes.
bool PutSerial(Image& image, const std::string& serial);
// The "SED" data of byte i: "%04X%04X" of the index and the byte.
std::string SedData(std::size_t index, std::uint8_t byte);

} // namespace tef
