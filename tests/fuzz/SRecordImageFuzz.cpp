// The S-record image check over any bytes: an image it accepts is rewound, and every line
// up to its end record is a record whose byte count fits, whose sum is 0xFF and whose
// data, when it is a data record, are whole 16-bit words the drive's request takes; at
// least one data record comes before the end record, and only white space after it; no
// byte address (as the drive takes it) is given by two data records that are sent.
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
    std::istringstream image(std::string(reinterpret_cast<const char*>(data), size));
    if (!boot_mode::SRecordImageProblem(image).empty())
        return 0;
    if (image.tellg() != 0)
        std::abort();  // the image must be rewound for the download
    std::string line;
    bool tooLong = false;
    bool ended = false;
    bool hasData = false;
    std::size_t number = 0;
    std::set<std::uint32_t> bytes;
    while (boot_mode::ReadLine(image, line, tooLong)) {
        ++number;
        if (ended) {
            for (const char c : line)
                if (!std::isspace(static_cast<unsigned char>(c)))
                    std::abort();
            continue;
        }
        unsigned sum = 0;
        if (tooLong || line.size() < 10 || line[0] != 'S' || !boot_mode::SumHexPairs(line, 2, sum) || sum != 0xFF)
            std::abort();
        const std::size_t count = std::stoul(line.substr(2, 2), nullptr, 16);
        if (line.size() != 4 + 2 * count)
            std::abort();
        const char type = line[1];
        if (type == '3' || type == '4' || (type == '0' && number != 1))
            std::abort();
        if (type == '1' || type == '2') {
            const std::size_t characters = 2 * (count - (type == '1' ? 3 : 4));
            if (characters % 4 != 0 || characters > boot_mode::kMaxSRecordDataCharacters ||
                (type == '2' && line.size() < 13))
                std::abort();
            hasData = hasData || characters > 0;
            // An S2 address loses its first digit on the way to the drive; a record of F only
            // is not sent.
            const std::string digits = type == '1' ? line.substr(4, 4) : line.substr(5, 5);
            const auto address = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
            const std::string sent = line.substr(type == '1' ? 8 : 10, characters);
            const bool blank = sent.find_first_not_of("Ff") == std::string::npos;
            for (std::size_t i = 0; !blank && i < characters / 2; ++i)
                if (!bytes.insert(address + static_cast<std::uint32_t>(i)).second)
                    std::abort();  // a byte programmed twice
        }
        ended = type == '7' || type == '8' || type == '9';
    }
    if (!ended || !hasData)
        std::abort();
    return 0;
}
