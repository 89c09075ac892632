#pragma once
// The motor blob (".blb"): a 256-byte big-endian image of a motor's data. Bytes 0 to 127
// are four 32-byte sections, each ending in the sum of its first 15 words; word 127 (bytes
// 254-255) is the sum of words 0 to 126. The first 128 bytes go into the memory of an
// intelligent encoder, section s into memory area s. What the encoder programming reads,
// checks and stamps into the image, as functions over bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace blob {

inline constexpr std::size_t kImageSize = 256;
inline constexpr std::size_t kMaxRead = 500;
inline constexpr std::size_t kMemorySize = 128;
inline constexpr std::size_t kSectionSize = 32;
inline constexpr std::size_t kSerialStart = 20;
inline constexpr std::size_t kSerialRoom = 10;
inline constexpr std::size_t kEncoderType = 251;
inline constexpr std::size_t kPoles = 44;

using Image = std::array<std::uint8_t, kImageSize>;

enum class Load { Ok, CannotOpen, TooShort };
// Reads at most kMaxRead bytes of the file; the first 256 are the image.
Load Read(const std::string& path, Image& image);

// The 16-bit big-endian word k (bytes 2k, 2k+1), and the number at a byte offset.
std::uint16_t Word(const Image& image, std::size_t k);
std::uint16_t At16(const Image& image, std::size_t byte);
std::uint32_t At32(const Image& image, std::size_t byte);

// Whether a revision of the blob definition is one the programming was made for (2 to 5).
bool IsKnownRevision(std::uint8_t revision);
enum class Check { Ok, UnsupportedMotorType, Corrupted };
// The motor type bits of byte 43, then the section sums and the final sum; a blob whose
// poles, continuous current or inertia divisor are 0 (the offset and the motor's values
// would divide by them) is corrupted too.
Check Verify(const Image& image);
// Whether byte 251 names an encoder the programming knows (1, 2: SRS/SRM; 20, 21: SKS/SKM).
bool IsKnownEncoderType(std::uint8_t type);
// The blob type of the drive's actual encoder type (its top byte); 0 when unknown.
int BlobTypeOfActualEncoder(std::uint32_t actual);

// Bytes 20 to 29 from the serial number without its leading blanks, its first 10
// characters, blank padded.
void PutSerial(Image& image, const std::string& serial);
// Bytes 35 to 38: month, day, and the full year high byte first.
void PutDate(Image& image, int year, int month, int day);
// The four section sums, then the final sum.
void UpdateChecksums(Image& image);

// The commutation offset word the drive's measured offset gives the blob's encoder type.
std::uint16_t OffsetWord(std::uint8_t encoderType, std::int32_t offset, int poles);
// Bytes 41 and 42 from the offset word.
void PutOffset(Image& image, std::uint16_t word);

// The data of the "write encoder memory" command for byte i of area a: "%02X" of i >> 8,
// i AND 0xFF, a and the byte 32a + i.
std::string MemoryData(int area, int offset, std::uint8_t byte);

} // namespace blob
