// The check value of the project's own file formats: it must be the standard CRC-32, so
// that a file can be checked by any other tool too.

#include "platform/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace crc32_test {
namespace {

TEST(Crc32, GivesTheStandardCheckValues)
{
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"", 0x00000000U},
        {"123456789", 0xCBF43926U},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339U},
        {std::string(1, '\0'), 0xD202EF8DU},
    };
    for (const auto& [text, crc] : cases)
        EXPECT_EQ(platform::Crc32(text.data(), text.size()), crc) << text;
}

}  // namespace
}  // namespace crc32_test
