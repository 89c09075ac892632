#pragma once
// The host-command terminal's exchange, shared by the drive protocols: the user's text is
// framed (no "#"), written without purging, and whatever the drive sends back is returned
// as received. A one-byte answer is a refusal and is thrown as TzCommError 5.

#include "comm/TzCommExport.h"

#include <span>
#include <string>
#include <string_view>

class NodeLink;

namespace tzcomm {

struct TerminalRefusal {
    unsigned char byte;
    const char* text;
};

constexpr int TerminalFirstByteMs = 2000;

// Throws TzCommError 5 for a bad node or text before anything is written, 1 without a
// port, 4 "Timeout" when no byte comes within two seconds. A one-byte reply found in
// refusals empties the reply and throws code 5 with its text; any other single byte sets
// the reply to "{0x%X}" of its (sign-extended) value and throws "(response not understood)".
TZCOMM_API void TerminalExchange(NodeLink& link, int node, std::string_view text, std::string& reply,
                                 std::span<const TerminalRefusal> refusals);

} // namespace tzcomm
