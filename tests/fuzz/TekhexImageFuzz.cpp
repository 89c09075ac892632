// The Extended Tekhex image check over any bytes: an image it accepts is rewound, every
// line up to its termination record is a data or termination record with an eight-digit
// address whose block length is its length and whose checksum fits, its data whole words;
// some word lies in flash block 4; after the termination only white space and the
// "VERSION" trailer, which the drive's check finds in the last characters of the file; no
// word address is given by two data records, and none gives the checksum word (0x1FFFF).
#include "drives/models/FirmwareImage.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream image(bytes);
    if (!boot_mode::TekhexImageProblem(image).empty())
        return 0;
    if (image.tellg() != 0)
        std::abort();  // the image must be rewound for the download
    std::string line;
    bool tooLong = false;
    bool ended = false;
    bool reaches = false;
    std::string trailer;
    std::set<std::uint64_t> words;
    while (boot_mode::ReadLine(image, line, tooLong)) {
        if (ended) {
            bool blank = true;
            for (const char c : line)
                blank = blank && std::isspace(static_cast<unsigned char>(c));
            if (!blank) {
                std::string kind;
                std::uint32_t version = 0;
                if (!trailer.empty() || !boot_mode::ReadTekhexTrailer(line, kind, version))
                    std::abort();
                trailer = line;
            }
            continue;
        }
        if (tooLong || line.size() < 15 || line[0] != '%' || line[6] != '8' || !boot_mode::TekhexChecksumFits(line))
            std::abort();
        const std::size_t length = std::stoul(line.substr(1, 2), nullptr, 16);
        if (length > 78 || line.size() != length + 1 || (line[3] != '6' && line[3] != '8'))
            std::abort();
        const std::uint32_t address = static_cast<std::uint32_t>(std::stoul(line.substr(7, 8), nullptr, 16));
        if (line[3] == '8') {
            ended = true;
            continue;
        }
        if ((length - 14) % 8 != 0)
            std::abort();
        const std::uint64_t past = static_cast<std::uint64_t>(address) + (length - 14) / 8;
        for (std::uint64_t word = address; word < past; ++word)
            if (word == boot_mode::kChecksumWordAddress || !words.insert(word).second)
                std::abort();  // a word programmed twice
        reaches = reaches || (length > 14 && address < boot_mode::kChecksumBlockEnd &&
                              past > boot_mode::kChecksumBlockStart);
    }
    if (!ended || !reaches)
        std::abort();
    // The drive's check reads the trailer from the last characters of the file.
    if (!trailer.empty()) {
        const std::size_t at = bytes.rfind(trailer);
        if (at == std::string::npos || at + boot_mode::kTrailerReach < size)
            std::abort();
    }
    return 0;
}
