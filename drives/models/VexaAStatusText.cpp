#include "drives/models/VexaAStatusText.h"

#include "framework/model/TzStringAttribute.h"

#include <cctype>

#include <cstdio>
#include <span>

namespace vexaa {

namespace {

// Below firmware 512 the first eight.
constexpr Warning kWarnings[] = {
    {1, "Warning : Absolute Encoder Battery"},     {2, "Warning : Single-Turn Counting Error"},
    {4, "Warning : Power Up Over Speed Warning"},  {8, "Warning : Over Current Command"},
    {16, "Warning : Over Speed Command"},          {32, "Warning : Digital IO Assignment"},
    {64, "Warning : Over Motor Rated Power"},      {128, "Warning : Output Power Limited Warning"},
    {32768, "Warning : Fan Stopped"},
};

// Which fault tables hold a code: all three, from 512 on, or from 515 on only.
enum class Since { Any, Fw512, Fw515 };

struct Fault {
    const char* code;
    const char* text;
    Since since = Since::Any;
};

constexpr Fault kFaults[] = {
    {"E0022", "Motor Overtemperature Fault", Since::Fw515},
    {"E0011", "IPM Fault"},
    {"E0043", "Fan Off"},
    {"E0041", "Bus Undervoltage Fault"},
    {"E0040", "Bus Overvoltage Fault"},
    {"E0073", "Home Search Failed"},
    {"E0050", "Motor Overspeed Fault"},
    {"E0051", "Excess Position Error Fault"},
    {"E0025", "Motor Continuous Current Overload Fault"},
    {"E0027", "Drive Overload Fault"},
    {"E0055", "Absolute Position Transfer Timeout Fault"},
    {"E0074", "Axis Not Homed"},
    {"E0036", "Multi Turn Counter Over Flow"},
    {"E0031", "Encoder Cable Open Fault"},
    {"E0038", "Encoder Data Parameter Fault"},
    {"E0024", "Drive Overtemperature Fault"},
    {"E0042", "AC Line Loss Fault"},
    {"E0039", "Serial Converter Fault"},
    {"E003A", "Commutation Angle Unknown Fault"},
    {"E003B", "Serial Converter Resolution Mismatch Fault", Since::Fw512},
    {"E003C", "Hall Sector Count Range Mismatch", Since::Fw512},
    {"E003D", "Hall Signal Fault", Since::Fw512},
    {"E003E", "Mechanical Angle(ABSA and ABSS) Fault", Since::Fw512},
    {"E0063", "User Parameter Initialization Fault"},
    {"E0013", "Current Feedback Offset Fault"},
    {"E0061", "User Parameter Checksum Fault"},
    {"E0053", "Watchdog Timeout Fault"},
    {"E0010", "PWM Hardware Fault"},
    {"E0062", "User Parameter Range Fault"},
    {"E0070", "Drive Initialization Fault"},
    {"E0023", "Shunt Overload Protection Fault"},
    {"E0012", "Shunt Overcurrent Protection Fault"},
    {"E0033", "Absolute Encoder Battery Fault"},
    {"E0034", "Absolute Encoder Overspeed"},
    {"E0035", "Absolute Encoder Multi-turn Count Fault"},
    {"E0071", "Drive Setup Fault"},
    {"E0020", "Motor Power Cable Open Fault"},
    {"E0021", "Motor Instantaneous Current Overload Fault"},
    {"E0028", "Motor Mismatch Fault"},
    {"E0032", "Encoder Communication Fault"},
    {"E0060", "Serial Communication Fault"},
    {"E0052", "Position Command Frequency Fault"},
    {"E0029", "Shunt Setup Fault", Since::Fw512},
    {"E0075", "Not Support ID", Since::Fw512},
    {"E0056", "Safety Torque Off Input"},
    {"E0054", "Emergency Stop"},
    {"E0064", "Indexing Position Range Overflow"},
    {"E0014", "Motor Phase Over Current"},
    {"E0066", "Image File Load MisMatch"},
    {"E002A", "Excessive Resonance Fault", Since::Fw515},
    {"E0057", "Excess Velocity Error Fault", Since::Fw515},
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
            tables.faults.push_back({fault.code, fault.text});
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
