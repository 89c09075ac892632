#include "comm/TerminalExchange.h"

#include "comm/AsciiFrame.h"
#include "comm/CommClock.h"
#include "comm/NodeLink.h"
#include "comm/SerialComm.h"
#include "comm/TzCommError.h"

#include <cstdio>

namespace tzcomm {

void TerminalExchange(NodeLink& link, int node, std::string_view text, std::string& reply,
                      std::span<const TerminalRefusal> refusals)
{
    std::string frame = BuildTerminalFrame(node, text);
    link.RequirePort();
    SerialComm* port = link.Port();
    port->Write(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());

    unsigned char byte = 0;
    const std::uint32_t start = TickCount();
    while (!port->ReadByte(byte)) {
        if (TicksSince(start) > TerminalFirstByteMs)
            throw TzCommError(TzCommError::NoResponse, "Timeout");
    }
    reply.assign(1, static_cast<char>(byte));
    while (port->ReadByte(byte)) {
        reply += static_cast<char>(byte);
        SleepMs(1);
    }
    if (reply.size() >= 2)
        return;

    const unsigned char only = static_cast<unsigned char>(reply[0]);
    for (const TerminalRefusal& refusal : refusals) {
        if (refusal.byte == only) {
            reply.clear();
            throw TzCommError(TzCommError::BadResponse, refusal.text);
        }
    }
    char shown[16];
    std::snprintf(shown, sizeof shown, "{0x%X}", static_cast<unsigned>(static_cast<int>(static_cast<signed char>(only))));
    reply = shown;
    throw TzCommError(TzCommError::BadResponse, "(response not understood)");
}

} // namespace tzcomm
