// The host command terminal's answer over any bytes, with the frame of each family's row:
// the answer shows without its frame and the checksum field never takes more than the
// answer holds.
#include "drives/models/HostTerminalAnswer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    // The rows' frames: Solt and Brenn (head 1, one checksum character), Kest (head 1, two
    // characters shown whole when short), and frames without a head.
    const struct {
        int head;
        int width;
        bool whole;
    } frames[] = {{1, 1, false}, {1, 2, true}, {0, 1, false}, {3, 2, true}};
    for (const auto& frame : frames) {
        const host_terminal::Answer split = host_terminal::Split(answer, frame.head, frame.width, frame.whole);
        const std::size_t cut = static_cast<std::size_t>(frame.head) + 2;
        if (split.shown.size() != (answer.size() >= cut ? answer.size() - cut : 0) ||
            split.checksum.size() > std::max<std::size_t>(2, static_cast<std::size_t>(frame.width)) ||
            answer.find(split.shown) == std::string::npos || answer.find(split.checksum) == std::string::npos)
            std::abort();
    }
    return 0;
}
