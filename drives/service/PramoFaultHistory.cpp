// The Pramo fault history: the history command and the text of the drive's reply.

#include "drives/service/PramoFaults.h"

#include "app/online/TzOnLineStorage.h"

#include <cstdio>
#include <string_view>

namespace {

// One known fault. The code is the search key, and the number is kept as text because it is copied
// into the report unchanged.
struct HistoryFault {
    // Must be written as "E" and two upper-case digits: the search compares characters with a text
    // made by "%02X", so "e4a" would not be found.
    const char* code;
    const char* number;
    const char* name;
};

// The faults a history can name, by the code text of the status ("E" and two hexadecimal digits).
constexpr HistoryFault kFaults[] = {
    {"E22", "4", "Motor Overtemperature Fault"},
    {"E11", "5", "IPM Fault"},
    {"E41", "9", "Bus Undervoltage Fault"},
    {"E40", "10", "Bus Overvoltage Fault"},
    {"E73", "12", "Home Search Failed"},
    {"E50", "18", "Motor Overspeed Fault"},
    {"E51", "19", "Excess Position Error Fault"},
    {"E25", "22", "Motor Continuous Current Overload Fault"},
    {"E27", "23", "Drive Overload Fault"},
    {"E72", "25", "Sensor Unassigned"},
    {"E74", "27", "Start Abs Index before Homing"},
    {"E36", "28", "Encoder Data Range Fault"},
    {"E31", "30", "Encoder Cable Open Fault"},
    {"E38", "31", "Encoder Data Parameter Fault"},
    {"E24", "36", "Drive Overtemperature Fault"},
    {"E42", "37", "AC Line Loss Fault"},
    {"E63", "53", "User Parameter Initialization Fault"},
    {"E13", "54", "Current Feedback Offset Fault"},
    {"E61", "55", "User Parameter Checksum Fault"},
    {"E53", "56", "Watchdog Timeout Fault"},
    {"E10", "57", "PWM Hardware Fault"},
    {"E62", "58", "User Parameter Range Fault"},
    {"E70", "60", "Drive Initialization Fault"},
    {"E23", "75", "Shunt Overload Protection Fault"},
    {"E12", "79", "Shunt Overcurrent Protection Fault"},
    {"E33", "83", "Absolute Encoder Battery Fault"},
    {"E34", "84", "Absolute Encoder Overspeed"},
    {"E35", "85", "Absolute Encoder Multi-turn Count Fault"},
    {"E37", "86", "Encoder Single-turn Count Fault"},
    {"E71", "100", "Drive Set Up Fault"},
    {"E20", "101", "Motor Power Cable Open Fault"},
    {"E21", "102", "Motor Instantaneous Current Overload Fault"},
    {"E28", "103", "Motor Mismatch Fault"},
    {"E26", "104", "Continuous Power Overload Fault"},
    {"E30", "105", "Encoder Type Mismatch Fault"},
    {"E32", "106", "Encoder Communication Fault"},
    {"E60", "107", "Serial Communication Fault"},
    {"E52", "108", "Position Command Frequency Fault"},
    {"E54", "112", "Emergency Stop"},
    {"E64", "113", "Indexing Position Range Overflow"},
    {"E14", "114", "Motor Phase Over Current"},
};

// One history item: at most two hexadecimal digits. An item that does not start with one
// (empty, or another character) reads as 0, which names no fault.
unsigned ItemCode(std::string_view item)
{
    unsigned code = 0;
    // Copied because sscanf needs a terminated string, which a view into the middle of the reply
    // is not. Cutting at two characters makes "41ZZ" read as hexadecimal 41, and a lone "4" reads
    // as 4.
    const std::string text(item.substr(0, 2));
    if (std::sscanf(text.c_str(), "%02X", &code) != 1)
        code = 0;
    return code;
}

} // namespace

// Binds and defines the history command that BuildFaultHistoryText executes, so it has to run
// before a history is asked for.
void PramoFaults::Init()
{
    SerialFaultPage<-123>::Init();
    m_faultHistory.SetObject(this);
    m_faultHistory.Define("EHY", "", Response);
    AddCommand(&m_faultHistory);
}

// Cuts the reply at each '&', turns every item into a code text and looks that up in kFaults. The
// reply "41&00" adds a line with "9" and "Bus Undervoltage Fault", then one with a blank number
// and "No Fault".
void PramoFaults::BuildFaultHistoryText(std::string& text)
{
    // Leaves before the first append, so the caller's text is unchanged after a failure.
    if (!m_faultHistory.ExecuteWithData("*", true))
        return;
    // Needs a name of its own: each item is a view into this string, and a view of a temporary
    // would dangle.
    const std::string reply = m_faultHistory.GetReply();
    text += "(Most recent fault is listed first.)\n\n";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = reply.find('&', start);
        const std::string_view item =
            std::string_view(reply).substr(start, end == std::string::npos ? std::string::npos : end - start);
        char code[8];
        // Brings the item to the table's spelling, so "4a" becomes "E4A" and "4" becomes "E04".
        std::snprintf(code, sizeof code, "E%02X", ItemCode(item));
        // Stays as it is when the search finds nothing. A number that is found replaces the five
        // blanks without padding.
        std::string number = "     ";
        std::string name = "No Fault";
        for (const HistoryFault& fault : kFaults)
            if (std::string_view(fault.code) == code) {
                number = fault.number;
                name = fault.name;
                break;
            }
        text += number + "      " + name + "\n";
        // Tested after the line is added, so the last item is reported too; an empty reply gives
        // one "No Fault" line.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}
