// The firmware image checks over any bytes: an Intel HEX image they accept holds, up to its
// end record, only records the writers take apart as they are (a record, its byte count
// fitting its data), and the binary check takes an image only when data follows its tag.
#include "drives/models/FirmwareImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream image(bytes);
    if (boot_mode::HexImageProblem(image).empty()) {
        if (image.tellg() != 0)
            std::abort();  // the image must be rewound for the download
        std::string line;
        bool tooLong = false;
        bool ended = false;
        while (!ended && boot_mode::ReadLine(image, line, tooLong)) {
            if (tooLong || !boot_mode::IsHexRecord(line))
                std::abort();
            const std::size_t count = std::stoul(line.substr(1, 2), nullptr, 16);
            if (line.size() != 11 + 2 * count)
                std::abort();
            ended = boot_mode::IsHexEndRecord(line);
        }
        if (!ended)
            std::abort();
    }
    std::istringstream binary(bytes);
    const bool accepted = boot_mode::BinaryImageProblem(binary).empty();
    if (accepted != (size > boot_mode::kImageTagBytes) || binary.tellg() != 0)
        std::abort();
    return 0;
}
