#pragma once
// The fault and warning tables of the Vexa fault pages, as data. Each line (analog,
// network) lists every row it knows once, in table order, with the tables that hold it;
// a family's table is one column of its line. A fault flag compares the code field of
// the drive's status text with a row's code text; a warning flag reads one bit of the
// warning word; the fault history names a reported code by the first row of that code.

#include <cstdint>
#include <string>
#include <vector>

namespace fault_table {

struct FaultRow {
    const char* number;   // the fault number shown to the user ("22")
    unsigned code;        // the drive's fault code (with kWarningCode: a warning's)
    const char* mnemonic; // "MTROT"
    int nameId;           // the string table's text of the name
    const char* name;
    const char* tables;   // 'x' per table of the line that holds the row
};

struct WarningRow {
    const char* mnemonic; // "BAT"
    std::uint32_t mask;   // one bit of the 16-bit warning word
    const char* codeText; // carried, not used
    int nameId;
    const char* name;
    const char* tables;
};

enum class Line : std::uint8_t { Analog, Network, Linear, Serial };

// The analog line's fault columns, AB, AD, T and warning columns W-1,
// W-2, AB, AD, T; the network line's N-1 to N-4, NB, NV, ND and NW-1 to NW-4, NB, NV, ND;
// the linear line's Ostrel, Travex, Quen (faults and warnings); the serial line's Solt,
// Brenn, Pramo (its warnings are rows of the fault columns).
struct Column {
    int faults;
    int warnings;
    bool shortCodes = false; // two-digit codes, three-character code field, "RDY", 8 bits
};

struct Table {
    std::vector<const FaultRow*> faults;
    std::vector<const WarningRow*> warnings;
    bool shortCodes = false;
};

Table Select(Line line, const Column& column);

// A warning code of a fault row (the serial line's, shown where the faults are).
inline constexpr unsigned kWarningCode = 0x10000;

// "E0022", or "E22" with the short codes; "W01" for a warning code.
std::string CodeText(unsigned code, bool shortCodes);
// The row's name from the string table, or its English text.
std::string NameOf(const FaultRow& row);
std::string NameOf(const WarningRow& row);

// The first row of that code; null when none holds it.
const FaultRow* FindCode(const Table& table, unsigned code);
// The first row whose code text is that ("E22", "W01"); null when none is.
const FaultRow* FindCodeText(const Table& table, const std::string& code);

} // namespace fault_table
