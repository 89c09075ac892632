#pragma once
// The reply readers shared by the ASCII drive protocol and the Solt drives: the control
// reply of an acknowledged command and the framed reply with its value and busy state.

#include "comm/AsciiFrame.h"
#include "tests/fuzz/FuzzInput.h"

#include <span>

namespace tzfuzz {

inline void ReadAsciiReplies(const ReplyInput& input, std::span<const tzcomm::ControlReply> acks,
                             const tzcomm::ReplyRules& rules)
{
    ScriptedSource control = input.Source();
    tzcomm::ReadControlReply(control, acks);

    ScriptedSource framed = input.Source();
    // A reader keeps reading replies of one exchange until the stream ends.
    for (int i = 0; i < 8; ++i) {
        std::string text;
        const short result = tzcomm::ReadFramedReply(framed, text, rules);
        if (result == tzcomm::ReplyGood) {
            tzcomm::FramedReplyValue(text);
            tzcomm::FramedReplyState(text);
        }
        if (result == tzcomm::ReplyTimeout || result == tzcomm::ReplyNone)
            break;
    }
}

} // namespace tzfuzz
