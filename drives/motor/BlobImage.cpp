/*
 * Loads a motor image from a file, checks its sums and key fields, and stamps serial number, date
 * and commutation offset into it. The functions share no state beyond the image the caller passes.
 * Since stamping leaves the stored sums stale, UpdateChecksums has to follow the last Put call, or
 * Verify reports the image as corrupted.
 */
#include "drives/motor/BlobImage.h"

#include "platform/CText.h"

#include <algorithm>
#include <fstream>

namespace blob {

Load Read(const std::string& path, Image& image)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Load::CannotOpen;
    std::vector<char> bytes(kMaxRead);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto read = static_cast<std::size_t>(file.gcount());
    // The length is judged by the byte count, because a file shorter than the buffer puts the
    // stream into a failed state even when the image is complete. On either failure the caller's
    // image stays untouched.
    if (read < kImageSize)
        return Load::TooShort;
    std::copy_n(bytes.begin(), kImageSize, image.begin());
    return Load::Ok;
}

std::uint16_t At16(const Image& image, std::size_t byte)
{
    return static_cast<std::uint16_t>((image[byte] << 8) | image[byte + 1]);
}

std::uint16_t Word(const Image& image, std::size_t k)
{
    return At16(image, 2 * k);
}

std::uint32_t At32(const Image& image, std::size_t byte)
{
    // The high half is widened before the shift; as a promoted int, a value from 0x8000 up would
    // overflow into the sign bit.
    return (static_cast<std::uint32_t>(At16(image, byte)) << 16) | At16(image, byte + 2);
}

namespace {

void PutWord(Image& image, std::size_t k, std::uint16_t value)
{
    image[2 * k] = static_cast<std::uint8_t>(value >> 8);
    image[2 * k + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::uint16_t SumOfWords(const Image& image, std::size_t first, std::size_t count)
{
    std::uint32_t sum = 0;
    for (std::size_t k = first; k < first + count; ++k)
        sum += Word(image, k);
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

constexpr std::size_t kWordsPerSection = kSectionSize / 2;
constexpr std::size_t kLastWord = kImageSize / 2 - 1;

} // namespace

bool IsKnownRevision(std::uint8_t revision)
{
    return revision >= 2 && revision <= 5;
}

Check Verify(const Image& image)
{
    // Tested before the sums, so an image with either bit set gives this result even when its sums
    // are wrong too.
    if ((image[43] & 3) != 0)
        return Check::UnsupportedMotorType;
    // For section 1, words 16 to 30 are summed and compared with word 31.
    for (std::size_t s = 0; s < kMemorySize / kSectionSize; ++s) {
        const std::size_t first = s * kWordsPerSection;
        if (SumOfWords(image, first, kWordsPerSection - 1) != Word(image, first + kWordsPerSection - 1))
            return Check::Corrupted;
    }
    if (SumOfWords(image, 0, kLastWord) != Word(image, kLastWord))
        return Check::Corrupted;
    if (image[kPoles] == 0 || At16(image, 49) == 0 || At32(image, 45) == 0)
        return Check::Corrupted;
    return Check::Ok;
}

bool IsKnownEncoderType(std::uint8_t type)
{
    return type == 1 || type == 2 || type == 20 || type == 21;
}

int BlobTypeOfActualEncoder(std::uint32_t actual)
{
    switch (actual >> 24) {
    case 0x22: return 1;
    case 0x27: return 2;
    case 0x32: return 20;
    case 0x37: return 21;
    default: return 0;
    }
}

void PutSerial(Image& image, const std::string& serial)
{
    // An empty or all-blank serial gives ten blanks; "  AB12" gives "AB12" and six blanks.
    const std::size_t start = serial.find_first_not_of(' ');
    const std::string text = start == std::string::npos ? std::string() : serial.substr(start);
    for (std::size_t i = 0; i < kSerialRoom; ++i)
        image[kSerialStart + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

void PutDate(Image& image, int year, int month, int day)
{
    image[35] = static_cast<std::uint8_t>(month);
    image[36] = static_cast<std::uint8_t>(day);
    image[37] = static_cast<std::uint8_t>((year >> 8) & 0xFF);
    image[38] = static_cast<std::uint8_t>(year & 0xFF);
}

void UpdateChecksums(Image& image)
{
    // The section sums come first because words 15, 31, 47 and 63 are themselves part of the final
    // sum.
    for (std::size_t s = 0; s < kMemorySize / kSectionSize; ++s) {
        const std::size_t first = s * kWordsPerSection;
        PutWord(image, first + kWordsPerSection - 1, SumOfWords(image, first, kWordsPerSection - 1));
    }
    PutWord(image, kLastWord, SumOfWords(image, 0, kLastWord));
}

// Poles must not be 0. With 4 poles and offset 112, type 20 gives 512 + 112 = 624, which is 19
// steps of 32 with remainder 16, rounded up to 20; 127 rounds up to 0. Other types drop the
// remainder: offset 1000 gives 5096 >> 5 = 159.
std::uint16_t OffsetWord(std::uint8_t encoderType, std::int32_t offset, int poles)
{
    if (encoderType == 20 || encoderType == 21) {
        const std::int32_t d = 4096 / (2 * poles) + (offset & 0x1FFF);
        std::int32_t c = (d >> 5) & 0x7F;
        if ((d & 0x1F) >= 16)
            c = (c + 1) & 0x7F;
        return static_cast<std::uint16_t>(c);
    }
    // Wide, so that no offset the drive reports overflows the sum.
    return static_cast<std::uint16_t>(((std::int64_t{offset} + 32768 / (2 * poles)) >> 5) & 0x3FF);
}

// The pair starts at an odd byte, so it straddles words 20 and 21 and PutWord can't write it.
void PutOffset(Image& image, std::uint16_t word)
{
    image[41] = static_cast<std::uint8_t>(word >> 8);
    image[42] = static_cast<std::uint8_t>(word & 0xFF);
}

std::string MemoryData(int area, int offset, std::uint8_t byte)
{
    return platform::FormatC("%02X%02X%02X%02X", static_cast<unsigned>(offset >> 8), static_cast<unsigned>(offset & 0xFF),
                             static_cast<unsigned>(area), static_cast<unsigned>(byte));
}

} // namespace blob
