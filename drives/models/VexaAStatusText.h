#pragma once
// Reads the VexaA status reply: the warning word with its texts, the ready marker and the
// fault codes of the firmware's fault table.

#include <cstdint>
#include <optional>
#include <string>

namespace vexaa {

struct StatusText {
    std::string faultWarning;  // the text for "Fault/Warning"
    std::string warningStatus; // the warning word in binary, for "Warning Status"
};

// Nothing when the reply is too short to hold a status. A fault code that no table knows
// gives "Unrecognized Fault : " and the code.
std::optional<StatusText> ReadStatus(const std::string& reply, std::uint32_t firmware);

// The fault text of a code in the table of that firmware, or nothing.
std::optional<std::string> FaultText(const std::string& code, std::uint32_t firmware);

} // namespace vexaa
