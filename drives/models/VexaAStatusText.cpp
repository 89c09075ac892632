#include "drives/models/VexaAStatusText.h"

#include "framework/model/TzStringAttribute.h"

#include <cctype>

#include <cstdio>
#include <span>

namespace vexaa {

namespace {

// Below firmware 512 the first eight.
constexpr Warning kWarnings[] = {
    {1, "Warning : Absolute Encoder Battery", "BAT"},     {2, "Warning : Single-Turn Counting Error", "CNT"},
    {4, "Warning : Power Up Over Speed Warning", "FAS"},  {8, "Warning : Over Current Command", "OCC"},
    {16, "Warning : Over Speed Command", "OSC"},          {32, "Warning : Digital IO Assignment", "PIN"},
    {64, "Warning : Over Motor Rated Power", "CAP"},      {128, "Warning : Output Power Limited Warning", "SAG"},
    {32768, "Warning : Fan Stopped", "FAN"},
};

// Which fault tables hold a code: all three, from 512 on, or from 515 on only.
enum class Since { Any, Fw512, Fw515 };

struct Fault {
    const char* number;
    const char* code;
    const char* text;
    Since since = Since::Any;
};

constexpr Fault kFaults[] = {
    {"4", "E0022", "Motor Overtemperature Fault", Since::Fw515},
    {"5", "E0011", "IPM Fault"},
    {"6", "E0043", "Fan Off"},
    {"9", "E0041", "Bus Undervoltage Fault"},
    {"10", "E0040", "Bus Overvoltage Fault"},
    {"12", "E0073", "Home Search Failed"},
    {"18", "E0050", "Motor Overspeed Fault"},
    {"19", "E0051", "Excess Position Error Fault"},
    {"22", "E0025", "Motor Continuous Current Overload Fault"},
    {"23", "E0027", "Drive Overload Fault"},
    {"24", "E0055", "Absolute Position Transfer Timeout Fault"},
    {"27", "E0074", "Axis Not Homed"},
    {"28", "E0036", "Multi Turn Counter Over Flow"},
    {"30", "E0031", "Encoder Cable Open Fault"},
    {"31", "E0038", "Encoder Data Parameter Fault"},
    {"36", "E0024", "Drive Overtemperature Fault"},
    {"37", "E0042", "AC Line Loss Fault"},
    {"39", "E0039", "Serial Converter Fault"},
    {"40", "E003A", "Commutation Angle Unknown Fault"},
    {"41", "E003B", "Serial Converter Resolution Mismatch Fault", Since::Fw512},
    {"42", "E003C", "Hall Sector Count Range Mismatch", Since::Fw512},
    {"43", "E003D", "Hall Signal Fault", Since::Fw512},
    {"44", "E003E", "Mechanical Angle(ABSA and ABSS) Fault", Since::Fw512},
    {"53", "E0063", "User Parameter Initialization Fault"},
    {"54", "E0013", "Current Feedback Offset Fault"},
    {"55", "E0061", "User Parameter Checksum Fault"},
    {"56", "E0053", "Watchdog Timeout Fault"},
    {"57", "E0010", "PWM Hardware Fault"},
    {"58", "E0062", "User Parameter Range Fault"},
    {"60", "E0070", "Drive Initialization Fault"},
    {"75", "E0023", "Shunt Overload Protection Fault"},
    {"79", "E0012", "Shunt Overcurrent Protection Fault"},
    {"83", "E0033", "Absolute Encoder Battery Fault"},
    {"84", "E0034", "Absolute Encoder Overspeed"},
    {"85", "E0035", "Absolute Encoder Multi-turn Count Fault"},
    {"100", "E0071", "Drive Setup Fault"},
    {"101", "E0020", "Motor Power Cable Open Fault"},
    {"102", "E0021", "Motor Instantaneous Current Overload Fault"},
    {"103", "E0028", "Motor Mismatch Fault"},
    {"106", "E0032", "Encoder Communication Fault"},
    {"107", "E0060", "Serial Communication Fault"},
    {"108", "E0052", "Position Command Frequency Fault"},
    {"109", "E0029", "Shunt Setup Fault", Since::Fw512},
    {"110", "E0075", "Not Support ID", Since::Fw512},
    {"111", "E0056", "Safety Torque Off Input"},
    {"112", "E0054", "Emergency Stop"},
    {"113", "E0064", "Indexing Position Range Overflow"},
    {"114", "E0014", "Motor Phase Over Current"},
    {"116", "E0066", "Image File Load MisMatch"},
    {"117", "E002A", "Excessive Resonance Fault", Since::Fw515},
    {"118", "E0057", "Excess Velocity Error Fault", Since::Fw515},
};

bool InTable(const Fault& fault, std::uint32_t firmware)
{
    switch (fault.since) {
    case Since::Any:
        return true;
    case Since::Fw512:
        return firmware >= 512;
    case Since::Fw515:
        return firmware >= 515;
    }
    return false;
}

// Below 512 the drive sends the short form: "E0011" is "E11".
std::string CodeFor(const Fault& fault, std::uint32_t firmware)
{
    const std::string code = fault.code;
    return firmware >= 512 ? code : "E" + code.substr(3);
}

std::string WarningTexts(std::uint32_t value, std::span<const Warning> table, int bits, bool countPrefix = true)
{
    std::string found;
    int count = 0;
    std::size_t next = 0;
    std::uint32_t remaining = value;
    for (int bit = 0; bit < bits && next < table.size() && remaining != 0; ++bit) {
        const std::uint32_t mask = 1u << bit;
        if (mask != table[next].mask)
            continue;
        if (remaining & mask) {
            found = std::string(table[next].text) + ",  " + found;
            ++count;
            remaining &= ~mask;
        }
        ++next;
    }
    if (countPrefix && count >= 2) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "(%d) : ", count);
        found = prefix + found;
    }
    if (found.size() >= 3)
        found.erase(found.size() - 3);
    return found;
}

int HexValue(const std::string& digits, bool& ok)
{
    int value = 0;
    ok = !digits.empty();
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            ok = false;
            return 0;
        }
        value = value * 16 + TzStringAttribute::ToHexVal(c);
    }
    return value;
}

std::string WarningTexts(std::uint32_t value, std::uint32_t firmware)
{
    return WarningTexts(value, std::span<const Warning>(kWarnings, firmware >= 512 ? 9 : 8), firmware >= 512 ? 16 : 8);
}

// The 16-bit form's tables of that firmware (512 on).
StatusTables TablesOf(std::uint32_t firmware)
{
    StatusTables tables;
    tables.warnings.assign(std::begin(kWarnings), std::end(kWarnings));
    for (const Fault& fault : kFaults)
        if (InTable(fault, firmware))
            tables.faults.push_back({fault.code, fault.text, fault.number});
    return tables;
}

} // namespace

std::optional<std::string> FaultText(const std::string& code, std::uint32_t firmware)
{
    for (const Fault& fault : kFaults)
        if (InTable(fault, firmware) && CodeFor(fault, firmware) == code)
            return std::string(fault.text);
    return std::nullopt;
}

StatusTables WideTables()
{
    return TablesOf(515);
}

std::optional<StatusText> ReadWideStatus(const std::string& reply, const StatusTables& tables)
{
    if (reply.size() <= 7)
        return std::nullopt;
    const std::string rest = reply.substr(7);
    StatusText status;
    if (rest[0] == 'W') {
        bool ok = false;
        const int value = rest.size() < 5 ? 0 : HexValue(rest.substr(1, 4), ok);
        if (!ok)
            return std::nullopt;
        status.warningStatus = TzAttribute::FormatBinary(value, 16);
        status.faultWarning = WarningTexts(static_cast<std::uint32_t>(value), tables.warnings, 16, tables.countPrefix);
        return status;
    }
    if (rest.size() < 5)
        return std::nullopt;
    const std::string code = rest.substr(0, 5);
    if (code == "READY") {
        status.faultWarning = "No Error";
    } else {
        for (const FaultCode& fault : tables.faults)
            if (code == fault.code) {
                status.faultWarning = fault.text;
                break;
            }
    }
    status.warningStatus = std::string(16, '0');
    return status;
}

std::optional<StatusText> ReadStatus(const std::string& reply, std::uint32_t firmware)
{
    if (firmware >= 512) {
        auto status = ReadWideStatus(reply, TablesOf(firmware));
        if (status && !status->faultWarning)
            status->faultWarning = "Unrecognized Fault : " + reply.substr(7, 5);
        return status;
    }
    // Below 512: two warning digits, "RDY" and three-character fault codes.
    if (reply.size() <= 7)
        return std::nullopt;
    const std::string rest = reply.substr(7);
    StatusText status;
    if (rest[0] == 'W') {
        bool ok = false;
        const int value = rest.size() < 3 ? 0 : HexValue(rest.substr(1, 2), ok);
        if (!ok)
            return std::nullopt;
        status.warningStatus = TzAttribute::FormatBinary(value, 8);
        status.faultWarning = WarningTexts(static_cast<std::uint32_t>(value), firmware);
        return status;
    }
    if (rest.size() < 3)
        return std::nullopt;
    const std::string code = rest.substr(0, 3);
    if (code == "RDY")
        status.faultWarning = "No Error";
    else if (auto text = FaultText(code, firmware))
        status.faultWarning = *text;
    else
        status.faultWarning = "Unrecognized Fault : " + code;
    status.warningStatus = std::string(8, '0');
    return status;
}

} // namespace vexaa
