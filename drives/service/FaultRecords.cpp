/*
 * Turns raw drive replies into trace samples and readable fault histories. SplitFields cuts a
 * reply at its '&' signs, and the trace decoder and both reports walk the resulting fields in
 * order. ReadHex serves the reports and accepts short fields, while DecodeTrace takes a field only
 * if it is hexadecimal throughout. Fault numbers and names come from the table passed in, and
 * nothing is kept between calls.
 */
#include "drives/service/FaultRecords.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fault_page {

namespace {

// Reads up to `length` hexadecimal digits from `at`; false when none is there.
bool ReadHex(const std::string& text, std::size_t at, std::size_t length, unsigned& value)
{
    // Cleared first, so a failed read leaves 0. Reading stops at the first other character: "1G"
    // gives 1 and true, "G1" gives 0 and false.
    value = 0;
    std::size_t read = 0;
    for (std::size_t i = at; i < text.size() && read < length; ++i, ++read) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return read > 0;
}

} // namespace

std::vector<std::string> SplitFields(const std::string& reply)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t amp = reply.find('&', start);
        // Empty fields are kept, so positions stay in step: "A&&B" gives "A", "" and "B". An empty
        // reply still gives one empty field.
        fields.push_back(reply.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
        if (amp == std::string::npos)
            return fields;
        start = amp + 1;
    }
}

Trace DecodeTrace(const std::string& reply, int bit, double factor)
{
    Trace trace;
    // Without this return, the one empty field of an empty reply would become a -1 sample.
    if (reply.empty())
        return trace;
    const std::vector<std::string> fields = SplitFields(reply);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        // A field that is not hexadecimal holds no data.
        long value = -1;
        // At most eight digits, so the number fits the 32 bits it is cast to.
        if (!field.empty() && field.size() <= 8 && field.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos) {
            // The top bit becomes the sign: "FFFFFFFE" gives -2. Below, a four-digit "FF38" gives
            // -200, while a two-digit "FF" stays 255.
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(field.c_str(), nullptr, 16)));
            if (field.size() == 4)
                value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
        }
        // -1 marks a field without data and must skip this step, which would turn it into 1. With
        // bit 2, "0005" gives 1.
        if (value != -1 && bit >= 0)
            value = (value >> bit) & 1;
        trace.samples.push_back(factor != 0 ? static_cast<float>(value / factor) : static_cast<float>(value));
        // The drive's last field does not count towards the channel's data.
        if (value != -1 && i + 1 < fields.size())
            trace.hasData = true;
    }
    return trace;
}

std::string HistoryReport(const std::string& reply, const fault_table::Table& table)
{
    std::string report = "(Most recent fault is listed first.)\r\n\r\n";
    report += "Time         Num  Name        Description\r\n";
    report += "------------+----+-----------+--------------------------------------\r\n";
    if (reply.empty())
        return report;
    const std::vector<std::string> fields = SplitFields(reply);
    // Steps over a code and its time field together; an odd field count leaves a last code alone.
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        unsigned code = 0;
        const bool known = ReadHex(fields[i], 0, 2, code);
        std::string name(15, ' ');
        std::string description = known && code == 0 ? "No Fault" : "Undefined Error";
        if (known)
            if (const fault_table::FaultRow* row = fault_table::FindCode(table, code)) {
                char text[32];
                // The padding to 5 and 10 columns matches the 15 blanks used when no row is found.
                std::snprintf(text, sizeof text, "%-5s%-10s", row->number, row->mnemonic);
                name = text;
                description = fault_table::NameOf(*row);
            }
        // The time field: hours in four digits, minutes and seconds in two; what does not
        // read stays 0. A code without its time field (the reply's last) shows no time.
        std::string time(11, ' ');
        if (i + 1 < fields.size() && code != 0xFF) {
            const std::string& stamp = fields[i + 1];
            unsigned parts[3] = {0, 0, 0};
            const std::size_t widths[3] = {4, 2, 2};
            std::size_t at = 0;
            // Each part has a fixed place: "000A1E05" reads as 10, 30 and 5 and prints as "
            // 10:30:05", eleven characters like the blank time.
            for (int k = 0; k < 3; ++k) {
                if (!ReadHex(stamp, at, widths[k], parts[k]))
                    break;
                at += widths[k];
            }
            char text[32];
            std::snprintf(text, sizeof text, "%5u:%02u:%02u", parts[0], parts[1], parts[2]);
            time = text;
        }
        report += time + "  " + name + "  " + description + "\n";
    }
    return report;
}

std::string SerialHistoryReport(const std::string& reply, const fault_table::Table& table, bool rawCodes)
{
    std::string report = "(Most recent fault is listed first.)\n\n";
    // An empty reply still gives one line, from its single empty field.
    for (const std::string& field : SplitFields(reply)) {
        std::string code = "E" + field;
        if (!rawCodes) {
            // Up to two hexadecimal digits; what does not read is 0, which names no fault.
            unsigned value = 0;
            if (!ReadHex(field, 0, 2, value))
                value = 0;
            code = fault_table::CodeText(value, true);
        }
        const fault_table::FaultRow* row = fault_table::FindCodeText(table, code);
        report += (row ? std::string(row->number) : std::string(5, ' ')) + "      " +
                  (row ? fault_table::NameOf(*row) : std::string("No Fault")) + "\n";
    }
    return report;
}

} // namespace fault_page
