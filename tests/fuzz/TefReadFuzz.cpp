// The ".tef" encoder image over any bytes: an image the reader takes has its sum, and a
// serial number put into it keeps the image its size with the sum made again, as the
// Program Encoder sequence does before it sends the bytes.
#include "drives/motor/TefImage.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    tef::Image image{};
    if (tef::Read(tzfuzz::WriteInput("tef", data, size), image) != tef::Load::Ok)
        return 0;
    if (image[tef::kChecksum] != tef::Checksum(image))
        std::abort();
    // The serial number a user types: the bytes after the image.
    const std::size_t tail = std::min<std::size_t>(size, tef::kMaxRead);
    const std::string serial(reinterpret_cast<const char*>(data) + std::min(tail, tef::kImageSize),
                             reinterpret_cast<const char*>(data) + tail);
    const tef::Image before = image;
    if (tef::PutSerial(image, serial.substr(0, 16))) {
        for (std::size_t i = 0; i < tef::kImageSize; ++i)
            if ((i < tef::kSerialStart || i >= tef::kSerialStart + tef::kSerialRoom) && image[i] != before[i])
                std::abort();
    } else if (image != before) {
        std::abort();
    }
    image[tef::kChecksum] = tef::Checksum(image);
    for (std::size_t i = 0; i < tef::kImageSize; ++i)
        if (tef::SedData(i, image[i]).size() != 8)
            std::abort();
    return 0;
}
