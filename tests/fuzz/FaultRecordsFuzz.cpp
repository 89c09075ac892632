// The fault records a drive sends its fault page over any bytes: the first byte picks the
// line's fault table, the trace's bit and scale, the rest is the reply. A trace has a
// sample a field; the history reports give a line a code (two fields each on the Vexa
// lines, one on the serial line).
#include "app/shell/TzAppStrings.h"
#include "drives/service/FaultRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The fault tables' names come from the program's string table; here the built-in text.
std::string TzAppStrings::LoadOr(int, const char* english)
{
    return english ? english : "";
}

namespace {

std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 100000)
        return 0;
    const auto line = static_cast<fault_table::Line>(data[0] & 3);
    const int column = (data[0] >> 2) % 3;
    const bool shortCodes = (data[0] & 0x20) != 0;
    const int bit = (data[0] & 0x40) != 0 ? static_cast<int>(size % 32) : -1;
    const double factor = (data[0] & 0x80) != 0 ? 0.25 : 0.0;
    const std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> fields = fault_page::SplitFields(reply);
    if (fields.empty())
        std::abort();
    const fault_page::Trace trace = fault_page::DecodeTrace(reply, bit, factor);
    if (trace.samples.size() != (reply.empty() ? 0 : fields.size()))
        std::abort();
    const fault_table::Table table = fault_table::Select(line, {column, column, shortCodes});
    const std::string history = fault_page::HistoryReport(reply, table);
    // Its note, a blank line, the column titles and their rule, then a line a code.
    if (Lines(history) != 4 + (reply.empty() ? 0 : (fields.size() + 1) / 2))
        std::abort();
    const std::string serial = fault_page::SerialHistoryReport(reply, table, shortCodes);
    // Its note and a blank line, then a line a field.
    if (Lines(serial) != 2 + fields.size())
        std::abort();
    return 0;
}
