#include "drives/motor/TefImage.h"

#include <cstdio>
#include <fstream>

namespace tef {

std::uint8_t Checksum(const Image& image)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i)
        sum += image[i];
    return static_cast<std::uint8_t>(sum & 0xFF);
}

Load Read(const std::string& path, Image& image)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Load::CannotOpen;
    std::vector<char> buffer(kMaxRead);
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (static_cast<std::size_t>(in.gcount()) < kImageSize)
        return Load::TooShort;
    for (std::size_t i = 0; i < kImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(buffer[i]);
    return image[kChecksum] == Checksum(image) ? Load::Ok : Load::BadChecksum;
}

bool PutSerial(Image& image, const std::string& serial)
{
    const std::size_t first = serial.find_first_not_of(' ');
    const std::string text = first == std::string::npos ? std::string() : serial.substr(first);
    if (text.size() > kSerialRoom)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        image[kSerialStart + i] = static_cast<std::uint8_t>(text[i]);
    return true;
}

std::string SedData(std::size_t index, std::uint8_t byte)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X%04X", static_cast<unsigned>(index), static_cast<unsigned>(byte));
    return text;
}

} // namespace tef
