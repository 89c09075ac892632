#include "drives/models/HostTerminalAnswer.h"

#include <algorithm>

namespace host_terminal {

Answer Split(const std::string& answer, int head, int checksumWidth, bool wholeWhenShort)
{
    Answer split;
    const auto front = static_cast<std::size_t>(std::max(0, head));
    const std::size_t frame = front + 2;
    if (answer.size() >= 2) {
        split.checksum = answer.substr(answer.size() - 2, static_cast<std::size_t>(std::max(0, checksumWidth)));
        split.hasChecksum = true;
    } else if (wholeWhenShort) {
        split.checksum = answer;
        split.hasChecksum = true;
    }
    if (answer.size() >= frame)
        split.shown = answer.substr(front, answer.size() - frame);
    return split;
}

} // namespace host_terminal
