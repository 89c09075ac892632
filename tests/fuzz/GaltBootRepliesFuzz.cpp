// The drive series from a Galt boot loader's replies. The input is the replies in the
// order they are asked for: a length byte and that many bytes, or 0xFF for a read that
// fails and 0xFE for one the drive refuses (TzError). The decoding asks for at most three
// replies, the flash status first, and a series it gives comes from them.
#include "drives/models/GaltBootReplies.h"
#include "drives/models/GaltBrokenDrive.h"
#include "framework/model/TzError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    std::vector<std::pair<int, int>> asked;
    std::vector<std::uint8_t> firsts;
    const galt_flash::ReadAttribute read = [&](int classId, int attribute) -> std::optional<std::vector<std::uint8_t>> {
        asked.emplace_back(classId, attribute);
        if (at >= size)
            return std::nullopt;
        const std::uint8_t length = data[at++];
        if (length == 0xFF)
            return std::nullopt;
        if (length == 0xFE)
            throw TzError(0, "refused");
        const std::size_t count = std::min<std::size_t>(length, size - at);
        std::vector<std::uint8_t> bytes(data + at, data + at + count);
        at += count;
        if (!bytes.empty())
            firsts.push_back(bytes[0]);
        return bytes;
    };
    int series = -1;
    const bool known = galt_flash::DriveSeries(read, series);
    if (asked.empty() || asked.size() > 3 ||
        asked[0] != std::pair{galt_flash::kControlClass, galt_flash::kStatusAttribute})
        std::abort();
    if (!known)
        return 0;
    if (series < 0 || series > 255)
        std::abort();
    // A series of 1 or 2 may be the decoding's own; any other comes from a reply.
    if (series != 1 && series != 2 && (firsts.empty() || firsts.back() != series))
        std::abort();
    return 0;
}
