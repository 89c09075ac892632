/*
 * Builds the fault and warning tables of three related drives from one shared pair of lists. The
 * Ostrel lists are the base; a helper copies them, leaves out the fault codes a drive lacks and
 * appends the ones it adds, and Travex then adjusts its own copy further. Each accessor makes its
 * table on the first call and returns a reference to that same object afterwards. A change to the
 * base lists therefore reaches all three drives unless a drive's difference removes or overrides
 * it.
 */
#include "drives/models/LinearStatusText.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

namespace linear_status {

namespace {

using vexaa::FaultCode;
using vexaa::StatusTables;
using vexaa::Warning;

// Ascending by mask; Travex lacks the PP warning (0x0200).
constexpr Warning kWarnings[] = {
    {0x0001, "Warning : Absolute Encoder Battery"},
    {0x0002, "Warning : Single-Turn Counting Error"},
    {0x0004, "Warning : Power Up Over Speed Warning"},
    {0x0008, "Warning : Over Current Command"},
    {0x0010, "Warning : Over Speed Command"},
    {0x0020, "Warning : Digital IO Assignment"},
    {0x0040, "Warning : Over Motor Rated Power"},
    {0x0080, "Warning : Output Power Limited Warning"},
    {0x0100, "Warning : Homing Setup & Limit Warning"},
    {0x0200, "Warning : Axis Warning in PP operation"},
    {0x8000, "Warning : Fan Stopped"},
};

// The base for every drive, 62 entries in no numeric order. A code removed or added here also
// changes the Quen and Travex tables, and the codes those two leave out are matched against this
// list by text.
constexpr FaultCode kOstrelFaults[] = {
    {"E0022", "Motor Overtemperature Fault"},
    {"E0011", "IPM Fault"},
    {"E0043", "Fan Off"},
    {"E0041", "Bus Undervoltage Fault"},
    {"E0040", "Bus Overvoltage Fault"},
    {"E0050", "Motor Overspeed Fault"},
    {"E0051", "Excess Position Error Fault"},
    {"E0025", "Motor Continuous Current Overload Fault"},
    {"E0027", "Drive Overload Fault"},
    {"E0036", "Multi Turn Counter Over Flow"},
    {"E0031", "Encoder Cable Open Fault"},
    {"E0038", "Encoder Data Parameter Fault"},
    {"E0024", "Drive Overtemperature Fault"},
    {"E0042", "AC Line Loss Fault"},
    {"E0039", "Converter Pulse Fault"},
    {"E003A", "Commutation Angle Unknown Fault"},
    {"E003B", "Serial Converter Resolution Mismatch Fault"},
    {"E003C", "Hall Sector Count Range Mismatch"},
    {"E003D", "Hall Signal Fault"},
    {"E003E", "Mechanical Angle(ABSA and ABSS) Fault"},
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
    {"E0037", "Single Turn Counting Fault"},
    {"E0071", "Drive Setup Fault"},
    {"E0020", "Motor Power Cable Open Fault"},
    {"E0021", "Motor Instantaneous Current Overload Fault"},
    {"E0028", "Motor Mismatch Fault"},
    {"E0026", "Motor Continuous Current Overload Fault2"},
    {"E0032", "Encoder Communication Fault"},
    {"E0060", "Serial Communication Fault"},
    {"E0029", "Shunt Setup Fault"},
    {"E0075", "Not Support ID"},
    {"E0056", "Safety Torque Off Input"},
    {"E0054", "Emergency Stop"},
    {"E0014", "Motor Phase Over Current"},
    {"E0066", "Image File Load MisMatch"},
    {"E002A", "Excessive Resonance Fault"},
    {"E0057", "Excess Velocity Error Fault"},
    {"E0080", "Converter Hall Fault"},
    {"E0081", "Converter Inner Data Fault"},
    {"E0067", "TDB Download Complete"},
    {"E0068", "TDB Download Start"},
    {"E0090", "No Sync Error"},
    {"E0091", "Synchronization Error"},
    {"E0092", "DC PLL Sync Error"},
    {"E0093", "EtherCAT Watchdog Error"},
    {"E0094", "In/Out PDO Mismatched"},
    {"E0095", "Unsupported Operation Mode"},
    {"E0096", "EtherCAT Config Error"},
    {"E0097", "EtherCAT CoE Error"},
    {"E0098", "EtherCAT FoE Error"},
    {"E0099", "PDO Mapping mismatched"},
};

// Appended after the base faults. With E0026 left out, Quen ends up with 62 - 1 + 6 = 67 faults.
constexpr FaultCode kQuenAdded[] = {
    {"E0059", "Master Freeze Emergency Stop"},      {"E005A", "OHT Non Synchronous Over Speed"},
    {"E005B", "OHT Reverse Over Speed"},            {"E005C", "Master Command Frequency Fault"},
    {"E0052", "Controller Command Frequency Fault"}, {"E002B", "Collision Detection Fault"},
};
// Travex leaves out five base faults and gains these two: 62 - 5 + 2 = 59.
constexpr FaultCode kTravexAdded[] = {{"E0073", "Home Search Failed"}, {"E009A", "PDI Init Error"}};

// Makes a table from the base lists; without names the codes to drop, added the entries to put at
// the end. A code in without that the base does not hold is ignored without a sign, so a misspelt
// one leaves its fault in the table.
StatusTables Ostrel(std::initializer_list<const char*> without, std::span<const FaultCode> added)
{
    StatusTables tables;
    tables.countPrefix = false;
    // Each table gets its own copy of the warnings, which lets Travex erase one without touching
    // the other drives.
    tables.warnings.assign(std::begin(kWarnings), std::end(kWarnings));
    // The codes are compared as std::string because two equal literals need not share an address.
    // Faults that stay keep their base order.
    for (const FaultCode& fault : kOstrelFaults)
        if (std::none_of(without.begin(), without.end(), [&](const char* code) { return std::string(code) == fault.code; }))
            tables.faults.push_back(fault);
    tables.faults.insert(tables.faults.end(), added.begin(), added.end());
    return tables;
}

} // namespace

// A static local is initialised once, even when several threads make the first call, and the
// reference stays good until the program ends.
const StatusTables& OstrelTables()
{
    static const StatusTables tables = Ostrel({}, {});
    return tables;
}

const StatusTables& QuenTables()
{
    static const StatusTables tables = Ostrel({"E0026"}, kQuenAdded);
    return tables;
}

const StatusTables& TravexTables()
{
    static const StatusTables tables = [] {
        // E0039 must not be in this list: its entry is kept and given another text below.
        StatusTables made = Ostrel({"E0037", "E0080", "E0081", "E0067", "E0068"}, kTravexAdded);
        // The first nine warnings and the fan.
        std::erase_if(made.warnings, [](const Warning& warning) { return warning.mask == 0x0200; });
        // Changes the text in this copy alone; Ostrel and Quen go on showing "Converter Pulse
        // Fault" for E0039.
        for (FaultCode& fault : made.faults)
            if (std::string(fault.code) == "E0039")
                fault.text = "Serial Converter Fault";
        return made;
    }();
    return tables;
}

} // namespace linear_status
