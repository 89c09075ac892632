#include "drives/service/VexaFaultTables.h"

#include "app/shell/TzAppStrings.h"

#include <cstdio>
#include <iterator>

namespace fault_table {

namespace {

// clang-format off
const FaultRow kAnalogFaults[] = {
    {"4", 0x22, "MTROT", 41004, "Motor Overtemperature Fault", "..xxxx."},
    {"5", 0x11, "IPMFT", 41005, "IPM Fault", "xxxxxxx"},
    {"6", 0x43, "FAN", 41006, "Fan Off", "xxxxxxx"},
    {"9", 0x41, "UDVTG", 41007, "Bus Undervoltage Fault", "xxxxxxx"},
    {"10", 0x40, "OVVTG", 41008, "Bus Overvoltage Fault", "xxxxxxx"},
    {"12", 0x73, "HFAIL", 41009, "Home Search Failed", "xxxxxxx"},
    {"18", 0x50, "OVSPD", 41010, "Motor Overspeed Fault", "xxxxxxx"},
    {"19", 0x51, "POSER", 41011, "Excess Position Error Fault", "xxxxxxx"},
    {"22", 0x25, "CONOL", 41012, "Motor Continuous Current Overload Fault", "xxxxxxx"},
    {"23", 0x27, "DRVOL", 41013, "Drive Overload Fault", "xxxxxxx"},
    {"24", 0x55, "ABSTO", 41014, "Absolute Position Transfer Timeout Fault", "xxxxxxx"},
    {"27", 0x74, "NOTHM", 41015, "Axis Not Homed", "xxxxxxx"},
    {"28", 0x36, "MTCOF", 41016, "Multi Turn Counter Over Flow", "xxxxxxx"},
    {"30", 0x31, "ENCOP", 41017, "Encoder Cable Open Fault", "xxxxxxx"},
    {"31", 0x38, "ENCPE", 41018, "Encoder Data Parameter Fault", "xxxxxxx"},
    {"36", 0x24, "DRVOT", 41019, "Drive Overtemperature Fault", "xxxxxxx"},
    {"37", 0x42, "ACOFF", 41020, "AC Line Loss Fault", "xxxxxxx"},
    {"39", 0x39, "SCNER", 41021, "Serial Converter Fault", "xxx..xx"},
    {"39", 0x39, "CONPE", 41074, "Converter Pulse Fault", "...xx.."},
    {"40", 0x3A, "ANGLE", 41022, "Commutation Angle Unknown Fault", "xxxxxxx"},
    {"41", 0x3B, "SCNRM", 41023, "Serial Converter Resolution Mismatch Fault", ".xxx.xx"},
    {"42", 0x3C, "SCNSR", 41024, "Hall Sector Count Range Mismatch", ".xxxxxx"},
    {"43", 0x3D, "HALER", 41025, "Hall Signal Fault", ".xxxxxx"},
    {"44", 0x3E, "SAnSS", 41026, "Mechanical Angle(ABSA and ABSS) Fault", ".xxxxx."},
    {"45", 0x3F, "ENCAU", 41066, "Auxiliary Encoder Fault", "...x.x."},
    {"53", 0x63, "PINIT", 41027, "User Parameter Initialization Fault", "xxxxxxx"},
    {"54", 0x13, "OFSET", 41028, "Current Feedback Offset Fault", "xxxxxxx"},
    {"55", 0x61, "CHSUM", 41029, "User Parameter Checksum Fault", "xxxxxxx"},
    {"56", 0x53, "CPUFT", 41030, "Watchdog Timeout Fault", "xxxxxxx"},
    {"57", 0x10, "HWARE", 41031, "PWM Hardware Fault", "xxxxxxx"},
    {"58", 0x62, "RANGE", 41032, "User Parameter Range Fault", "xxxxxxx"},
    {"60", 0x70, "DINIT", 41033, "Drive Initialization Fault", "xxxxxxx"},
    {"68", 0x57, "OVTLM", 41065, "Overtravel Limit  Fault", "......x"},
    {"75", 0x23, "SHTOL", 41034, "Shunt Overload Protection Fault", "xxxxxxx"},
    {"79", 0x12, "SHTOC", 41035, "Shunt Overcurrent Protection Fault", "xxxxxxx"},
    {"83", 0x33, "ABSBE", 41036, "Absolute Encoder Battery Fault", "xxxxxxx"},
    {"84", 0x34, "ABSOS", 41037, "Absolute Encoder Overspeed", "xxxxxxx"},
    {"85", 0x35, "ABSCT", 41038, "Absolute Encoder Multi-turn Count Fault", "xxxxxxx"},
    {"86", 0x37, "STCER", 41073, "Single Turn Counting Fault", "....x.."},
    {"100", 0x71, "SETUP", 41039, "Drive Setup Fault", "xxxxxxx"},
    {"101", 0x20, "CABLE", 41040, "Motor Power Cable Open Fault", "xxxxxxx"},
    {"102", 0x21, "INSOL", 41041, "Motor Instantaneous Current Overload Fault", "xxxxxxx"},
    {"103", 0x28, "MATCH", 41042, "Motor Mismatch Fault", "xxxxxxx"},
    {"106", 0x32, "ENCCE", 41043, "Encoder Communication Fault", "xxxxxxx"},
    {"107", 0x60, "SERCE", 41044, "Serial Communication Fault", "xxxxxxx"},
    {"108", 0x52, "CDFRE", 41045, "Position Command Frequency Fault", "xxxxxxx"},
    {"109", 0x29, "SHSET", 41046, "Shunt Setup Fault", ".xxxxxx"},
    {"110", 0x75, "NOEID", 41047, "Not Support ID", ".xxxxx."},
    {"111", 0x56, "STOIN", 41048, "Safety Torque Off Input", "xxxxxxx"},
    {"112", 0x54, "ESTOP", 41049, "Emergency Stop", "xxxxxxx"},
    {"113", 0x64, "IRANG", 41050, "Indexing Position Range Overflow", "xxxxxxx"},
    {"114", 0x14, "OVCUR", 41051, "Motor Phase Over Current", "xxxxxxx"},
    {"116", 0x66, "LDMIS", 41052, "Image File Load MisMatch", "xxxxxxx"},
    {"117", 0x2A, "ESVRS", 41053, "Excessive Resonance Fault", "..xxxx."},
    {"118", 0x57, "VELER", 41054, "Excess Velocity Error Fault", "..xxxxx"},
    {"119", 0x58, "PODER", 41067, "Position Difference Overflow Fault", "...x.x."},
    {"120", 0x80, "CONHE", 41075, "Converter Hall Fault", "...xx.."},
    {"121", 0x81, "CONRE", 41076, "Converter Inner Data Fault", "...xx.."},
};

const WarningRow kAnalogWarnings[] = {
    {"BAT", 0x0001, "W0001", 40980, "Warning : Absolute Encoder Battery", "xxxxx"},
    {"CNT", 0x0002, "W0002", 40981, "Warning : Single-Turn Counting Error", "xxxxx"},
    {"FAS", 0x0004, "W0004", 40982, "Warning : Power Up Over Speed Warning", "xx.xx"},
    {"FAS", 0x0004, "W0004", 40994, "Warning : Abnormal Single Turn Resolution", "..x.."},
    {"OCC", 0x0008, "W0008", 40983, "Warning : Over Current Command", "xxxxx"},
    {"OSC", 0x0010, "W0010", 40984, "Warning : Over Speed Command", "xxxxx"},
    {"PIN", 0x0020, "W0020", 40985, "Warning : Digital IO Assignment", "xxxxx"},
    {"CAP", 0x0040, "W0040", 40986, "Warning : Over Motor Rated Power", "xxxxx"},
    {"SAG", 0x0080, "W0080", 40987, "Warning : Output Power Limited Warning", "xxxxx"},
    {"CLS", 0x0200, "W0200", 40989, "Warning : Collision", "....x"},
    {"CPL", 0x0400, "W0400", 40990, "Warning : Compliance", "....x"},
    {"FAN", 0x8000, "W8000", 40988, "Warning : Fan Stopped", ".xxxx"},
};

const FaultRow kNetworkFaults[] = {
    {"4", 0x22, "MTROT", 41004, "Motor Overtemperature Fault", "..xxxxx"},
    {"5", 0x11, "IPMFT", 41005, "IPM Fault", "xxxxxxx"},
    {"6", 0x43, "FAN", 41006, "Fan Off", "xxxxxxx"},
    {"9", 0x41, "UDVTG", 41007, "Bus Undervoltage Fault", "xxxxxxx"},
    {"10", 0x40, "OVVTG", 41008, "Bus Overvoltage Fault", "xxxxxxx"},
    {"12", 0x73, "HFAIL", 41009, "Home Search Failed", "xxxxxxx"},
    {"18", 0x50, "OVSPD", 41010, "Motor Overspeed Fault", "xxxxxxx"},
    {"19", 0x51, "POSER", 41011, "Excess Position Error Fault", "xxxxxxx"},
    {"22", 0x25, "CONOL", 41012, "Motor Continuous Current Overload Fault", "xxxxxxx"},
    {"23", 0x27, "DRVOL", 41013, "Drive Overload Fault", "xxxxxxx"},
    {"28", 0x36, "MTCOF", 41016, "Multi Turn Counter Over Flow", "xxxxxxx"},
    {"30", 0x31, "ENCOP", 41017, "Encoder Cable Open Fault", "xxxxxxx"},
    {"31", 0x38, "ENCPE", 41018, "Encoder Data Parameter Fault", "xxxxxxx"},
    {"36", 0x24, "DRVOT", 41019, "Drive Overtemperature Fault", "xxxxxxx"},
    {"37", 0x42, "ACOFF", 41020, "AC Line Loss Fault", "xxxxxxx"},
    {"39", 0x39, "CONPE", 41074, "Converter Pulse Fault", "...xxx."},
    {"39", 0x39, "SCNER", 41021, "Serial Converter Fault", "xxx...x"},
    {"40", 0x3A, "ANGLE", 41022, "Commutation Angle Unknown Fault", "xxxxxxx"},
    {"41", 0x3B, "SCNRM", 41023, "Serial Converter Resolution Mismatch Fault", ".xxx.xx"},
    {"42", 0x3C, "SCNSR", 41024, "Hall Sector Count Range Mismatch", ".xxxxxx"},
    {"43", 0x3D, "HALER", 41025, "Hall Signal Fault", ".xxxxxx"},
    {"44", 0x3E, "SAnSS", 41026, "Mechanical Angle(ABSA and ABSS) Fault", ".xxxxxx"},
    {"45", 0x3F, "ENCAU", 41066, "Auxiliary Encoder Fault", "...x.xx"},
    {"53", 0x63, "PINIT", 41027, "User Parameter Initialization Fault", "xxxxxxx"},
    {"54", 0x13, "OFSET", 41028, "Current Feedback Offset Fault", "xxxxxxx"},
    {"55", 0x61, "CHSUM", 41029, "User Parameter Checksum Fault", "xxxxxxx"},
    {"56", 0x53, "CPUFT", 41030, "Watchdog Timeout Fault", "xxxxxxx"},
    {"57", 0x10, "HWARE", 41031, "PWM Hardware Fault", "xxxxxxx"},
    {"58", 0x62, "RANGE", 41032, "User Parameter Range Fault", "xxxxxxx"},
    {"60", 0x70, "DINIT", 41033, "Drive Initialization Fault", "xxxxxxx"},
    {"75", 0x23, "SHTOL", 41034, "Shunt Overload Protection Fault", "xxxxxxx"},
    {"79", 0x12, "SHTOC", 41035, "Shunt Overcurrent Protection Fault", "xxxxxxx"},
    {"83", 0x33, "ABSBE", 41036, "Absolute Encoder Battery Fault", "xxxxxxx"},
    {"84", 0x34, "ABSOS", 41037, "Absolute Encoder Overspeed", "xxxxxxx"},
    {"85", 0x35, "ABSCT", 41038, "Absolute Encoder Multi-turn Count Fault", "xxxxxxx"},
    {"86", 0x37, "STCER", 41073, "Single Turn Counting Fault", "...xxx."},
    {"90", 0x59, "FRZES", 41080, "Master Freeze Emergency Stop", "......x"},
    {"92", 0x5B, "OHROS", 41082, "OHT Reverse Over Speed", "......x"},
    {"93", 0x5C, "MAFRE", 41083, "Master Command Frequency Fault", "......x"},
    {"100", 0x71, "SETUP", 41039, "Drive Setup Fault", "xxxxxxx"},
    {"101", 0x20, "CABLE", 41040, "Motor Power Cable Open Fault", "xxxxxxx"},
    {"102", 0x21, "INSOL", 41041, "Motor Instantaneous Current Overload Fault", "xxxxxxx"},
    {"103", 0x28, "MATCH", 41042, "Motor Mismatch Fault", "xxxxxxx"},
    {"106", 0x32, "ENCCE", 41043, "Encoder Communication Fault", "xxxxxxx"},
    {"107", 0x60, "SERCE", 41044, "Serial Communication Fault", "xxxxxxx"},
    {"108", 0x52, "CDFRE", 41084, "Controller Command Frequency Fault", "......x"},
    {"109", 0x29, "SHSET", 41046, "Shunt Setup Fault", ".xxxxxx"},
    {"110", 0x75, "NOEID", 41047, "Not Support ID", ".xxxxxx"},
    {"111", 0x56, "STOIN", 41048, "Safety Torque Off Input", "xxxxxxx"},
    {"112", 0x54, "ESTOP", 41049, "Emergency Stop", "xxxxxxx"},
    {"114", 0x14, "OVCUR", 41051, "Motor Phase Over Current", "xxxxxxx"},
    {"116", 0x66, "LDMIS", 41052, "Image File Load MisMatch", "xxxxxxx"},
    {"117", 0x2A, "ESVRS", 41053, "Excessive Resonance Fault", "..xxxxx"},
    {"118", 0x57, "VELER", 41054, "Excess Velocity Error Fault", "..xxxxx"},
    {"119", 0x58, "PODER", 41067, "Position Difference Overflow Fault", "...x.xx"},
    {"120", 0x80, "CONHE", 41075, "Converter Hall Fault", "...xxx."},
    {"121", 0x81, "CONRE", 41076, "Converter Inner Data Fault", "...xxx."},
    {"123", 0x67, "TDBBU", 41077, "TDB Download Complete", "......x"},
    {"124", 0x68, "TDBBS", 41078, "TDB Download Start", "......x"},
    {"200", 0x90, "NOSYN", 41055, "No Sync Error", "xxxxxxx"},
    {"201", 0x91, "SYNCH", 41056, "Synchronization Error", "xxxxxxx"},
    {"202", 0x92, "DCPLL", 41057, "DC PLL Sync Error", "xxxxxxx"},
    {"203", 0x93, "SMWTD", 41058, "EtherCAT Watchdog Error", "xxxxxxx"},
    {"204", 0x94, "IOMAP", 41059, "In/Out PDO Mismatched", "xxxxxxx"},
    {"205", 0x95, "OPMOD", 41060, "Unsupported Operation Mode", "xxxxxxx"},
    {"206", 0x96, "ETCFG", 41061, "EtherCAT Config Error", ".xxxxxx"},
    {"207", 0x97, "ETCOE", 41062, "EtherCAT CoE Error", "xxxxxxx"},
    {"208", 0x98, "ETFOE", 41063, "EtherCAT FoE Error", "xxxxxxx"},
    {"209", 0x99, "ETFDO", 41064, "PDO Mapping mismatched", "..xxxxx"},
    {"210", 0x9A, "ETPDI", 41079, "PDI Init Error", "...xxxx"},
};

const WarningRow kNetworkWarnings[] = {
    {"BAT", 0x0001, "W0001", 40980, "Warning : Absolute Encoder Battery", "xxxxxxx"},
    {"CNT", 0x0002, "W0002", 40981, "Warning : Single-Turn Counting Error", "xxxxxxx"},
    {"FAS", 0x0004, "W0004", 40982, "Warning : Power Up Over Speed Warning", "xxxx.xx"},
    {"FAS", 0x0004, "W0004", 40994, "Warning : Abnormal Single Turn Resolution", "....x.."},
    {"OCC", 0x0008, "W0008", 40983, "Warning : Over Current Command", "xxxxxxx"},
    {"OSC", 0x0010, "W0010", 40984, "Warning : Over Speed Command", "xxxxxxx"},
    {"PIN", 0x0020, "W0020", 40985, "Warning : Digital IO Assignment", "xxxxxxx"},
    {"CAP", 0x0040, "W0040", 40986, "Warning : Over Motor Rated Power", "xxxxxxx"},
    {"SAG", 0x0080, "W0080", 40987, "Warning : Output Power Limited Warning", "xxxxxxx"},
    {"HAL", 0x0100, "W0100", 40991, "Warning : Homing Setup & Limit Warning", "..xxxxx"},
    {"PER", 0x0200, "W0200", 40992, "Warning : Axis Warning in PP operation", "...xxxx"},
    {"FAN", 0x8000, "W8000", 40988, "Warning : Fan Stopped", ".xxxxxx"},
};
// clang-format on

bool Holds(const char* tables, int column)
{
    return column >= 0 && tables[column] == 'x';
}

template <class Row, std::size_t N>
std::vector<const Row*> ColumnOf(const Row (&rows)[N], int column)
{
    std::vector<const Row*> picked;
    for (const Row& row : rows)
        if (Holds(row.tables, column))
            picked.push_back(&row);
    return picked;
}

} // namespace

Table Select(Line line, const Column& column)
{
    Table table;
    table.shortCodes = column.shortCodes;
    if (line == Line::Analog) {
        table.faults = ColumnOf(kAnalogFaults, column.faults);
        table.warnings = ColumnOf(kAnalogWarnings, column.warnings);
    } else {
        table.faults = ColumnOf(kNetworkFaults, column.faults);
        table.warnings = ColumnOf(kNetworkWarnings, column.warnings);
    }
    return table;
}

std::string CodeText(unsigned code, bool shortCodes)
{
    char text[16];
    std::snprintf(text, sizeof text, shortCodes ? "E%02X" : "E%04X", code);
    return text;
}

std::string NameOf(const FaultRow& row)
{
    return TzAppStrings::LoadOr(row.nameId, row.name);
}

std::string NameOf(const WarningRow& row)
{
    return TzAppStrings::LoadOr(row.nameId, row.name);
}

const FaultRow* FindCode(const Table& table, unsigned code)
{
    const std::string text = CodeText(code, table.shortCodes);
    for (const FaultRow* row : table.faults)
        if (CodeText(row->code, table.shortCodes) == text)
            return row;
    return nullptr;
}

} // namespace fault_table
