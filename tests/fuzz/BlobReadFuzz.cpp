// The motor blob (".blb") over any bytes: an image the encoder programming takes (known
// revision, verified, a known encoder type) stays verified once its serial number, date
// and commutation offset are stamped and its sums made again, and the motor values it
// gives divide by nothing that is zero.
#include "drives/motor/BlobImage.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    blob::Image image{};
    if (blob::Read(tzfuzz::WriteInput("blb", data, size), image) != blob::Load::Ok)
        return 0;
    if (!blob::IsKnownRevision(image[0]) || blob::Verify(image) != blob::Check::Ok)
        return 0;
    if (image[blob::kPoles] == 0 || blob::At16(image, 49) == 0 || blob::At32(image, 45) == 0)
        std::abort();  // the motor's values divide by these
    const std::uint8_t type = image[blob::kEncoderType];
    if (!blob::IsKnownEncoderType(type))
        return 0;
    // The measured offset: the bytes after the image, or 0.
    std::int32_t offset = 0;
    if (size >= blob::kImageSize + 4)
        std::memcpy(&offset, data + blob::kImageSize, 4);
    blob::PutSerial(image, std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 12)));
    blob::PutDate(image, 2026, 12, 19);
    blob::PutOffset(image, blob::OffsetWord(type, offset, image[blob::kPoles]));
    blob::UpdateChecksums(image);
    if (blob::Verify(image) != blob::Check::Ok)
        std::abort();
    for (int area = 0; area < 4; ++area)
        for (int at = 0; at < 32; ++at)
            if (blob::MemoryData(area, at, image[32 * area + at]).size() != 8)
                std::abort();
    return 0;
}
