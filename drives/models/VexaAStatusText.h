#pragma once
// Reads the VexaA status reply: the warning word with its texts, the ready marker and the
// fault codes of the firmware's fault table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexaa {

struct StatusText {
    std::optional<std::string> faultWarning; // the text for "Fault/Warning"; none: left as it is
    std::string warningStatus;               // the warning word in binary, for "Warning Status"
};

struct Warning {
    std::uint32_t mask;
    const char* text;
    const char* mnemonic = nullptr; // the short tag ("BAT") the fault page names the flag by
};

struct FaultCode {
    const char* code;
    const char* text;
    const char* number = nullptr; // the fault number shown to the user ("31"); none: no flag
};

// The warning and fault tables of the 16-bit status form, warnings in mask order.
struct StatusTables {
    std::vector<Warning> warnings;
    std::vector<FaultCode> faults;
    bool countPrefix = true;  // several warnings are headed by "(n) : "
};

// VexaA's tables from firmware 515 on, which the other variants edit.
StatusTables WideTables();

// The 16-bit form with these tables: a fault code that the table does not hold leaves
// "Fault/Warning" as it is.
std::optional<StatusText> ReadWideStatus(const std::string& reply, const StatusTables& tables);

// Nothing when the reply is too short to hold a status. A fault code that no table knows
// gives "Unrecognized Fault : " and the code.
std::optional<StatusText> ReadStatus(const std::string& reply, std::uint32_t firmware);

// The fault text of a code in the table of that firmware, or nothing.
std::optional<std::string> FaultText(const std::string& code, std::uint32_t firmware);

} // namespace vexaa
