#pragma once
// The fault records a drive sends its fault page, taken apart as plain C++: the
// "&"-separated fields of a reply, a fault-time trace ("DIE") and the fault history
// ("EHY") read through a family's fault table. The page (VexaAFaults) asks for them.

#include "drives/service/VexaFaultTables.h"

#include <string>
#include <vector>

namespace fault_page {

// The "&"-separated fields of a drive reply, the last one included.
std::vector<std::string> SplitFields(const std::string& reply);
// A decoded trace reply: one sample per field, "FFFF" and a field that is not hexadecimal
// -1; four characters read as a signed 16-bit value. With a bit (0 to 31) each other value
// becomes that bit of it; every sample is divided by the signal's scale factor (0: none).
struct Trace {
    std::vector<float> samples;
    bool hasData = false; // some field before the last held a value other than -1
};
Trace DecodeTrace(const std::string& reply, int bit, double factor);
// The history report of a "EHY" reply read through that table: a code and its time field
// per pair of fields.
std::string HistoryReport(const std::string& reply, const fault_table::Table& table);
// The serial line's report: one line per field, its number and name ("No Fault" when the
// table has no such code). A field is read as two hexadecimal digits, or with raw codes
// taken as it comes ("E" and the field).
std::string SerialHistoryReport(const std::string& reply, const fault_table::Table& table, bool rawCodes);

} // namespace fault_page
