/*
 * Turns a drive line and a column number into the faults and warnings of one drive, and matches a
 * code to its row. The tables are constant arrays whose rows end in a string of 'x' and '.', one
 * character per drive column, so one row serves several drives. Select filters a line's arrays
 * down to row pointers for one column and notes whether the drive uses short codes; both searches
 * take the resulting Table. CodeText is the one place where a code becomes text, and both searches
 * compare through it.
 */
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

// The availability string has five characters here, while this line's fault rows have seven, so a
// drive can need different column numbers for faults and warnings. Each mask is a single bit and
// the code text repeats it in hex after the W, so the two must change together. The two rows with
// mask 0x0004 exclude each other: "xx.xx" and "..x.." never mark the same column, so column 2 gets
// "Abnormal Single Turn Resolution" and the other four get "Power Up Over Speed Warning".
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

// Seven columns, as in the analog faults, but a list of its own: numbers 24, 27, 68 and 113 are
// absent, and 200 to 210 are added for synchronization and EtherCAT errors. Number 39 with code
// 0x39 stands twice, as "...xxx." and "xxx...x". Columns 3 to 5 get the pulse fault and columns 0,
// 1, 2 and 6 the serial converter fault, so no column holds both and a search by code has one row
// to find. Keep the two strings complementary when editing either.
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

// Seven columns, the same width as this line's faults. A bit can mean something else on another
// line: 0x0200 is "Axis Warning in PP operation" here and "Collision" in the analog table, so a
// mask must be read with the table of its own line. The 0x0004 pair splits again, with column 4
// getting the single-turn text and the other six the over-speed text. Column 0 keeps eight of the
// twelve rows, without the second 0x0004 row, HAL, PER and FAN.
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

// The linear line's rows; columns Ostrel, Travex, Quen.
const FaultRow kLinearFaults[] = {
    {"4", 0x0022, "MTROT", 41004, "Motor Overtemperature Fault", "xxx"},
    {"5", 0x0011, "IPMFT", 41005, "IPM Fault", "xxx"},
    {"6", 0x0043, "FAN", 41006, "Fan Off", "xxx"},
    {"9", 0x0041, "UDVTG", 41007, "Bus Undervoltage Fault", "xxx"},
    {"10", 0x0040, "OVVTG", 41008, "Bus Overvoltage Fault", "xxx"},
    {"12", 0x0073, "HFAIL", 41009, "Home Search Failed", ".x."},
    {"18", 0x0050, "OVSPD", 41010, "Motor Overspeed Fault", "xxx"},
    {"19", 0x0051, "POSER", 41011, "Excess Position Error Fault", "xxx"},
    {"22", 0x0025, "CONOL", 41012, "Motor Continuous Current Overload Fault", "xxx"},
    {"23", 0x0027, "DRVOL", 41013, "Drive Overload Fault", "xxx"},
    {"28", 0x0036, "MTCOF", 41016, "Multi Turn Counter Over Flow", "xxx"},
    {"30", 0x0031, "ENCOP", 41017, "Encoder Cable Open Fault", "xxx"},
    {"31", 0x0038, "ENCPE", 41018, "Encoder Data Parameter Fault", "xxx"},
    {"36", 0x0024, "DRVOT", 41019, "Drive Overtemperature Fault", "xxx"},
    {"37", 0x0042, "ACOFF", 41020, "AC Line Loss Fault", "xxx"},
    {"39", 0x0039, "CONPE", 41074, "Converter Pulse Fault", "x.x"},
    {"39", 0x0039, "SCNER", 41021, "Serial Converter Fault", ".x."},
    {"40", 0x003A, "ANGLE", 41022, "Commutation Angle Unknown Fault", "xxx"},
    {"41", 0x003B, "SCNRM", 41023, "Serial Converter Resolution Mismatch Fault", "xxx"},
    {"42", 0x003C, "SCNSR", 41024, "Hall Sector Count Range Mismatch", "xxx"},
    {"43", 0x003D, "HALER", 41025, "Hall Signal Fault", "xxx"},
    {"44", 0x003E, "SAnSS", 41026, "Mechanical Angle(ABSA and ABSS) Fault", "xxx"},
    {"53", 0x0063, "PINIT", 41027, "User Parameter Initialization Fault", "xxx"},
    {"54", 0x0013, "OFSET", 41028, "Current Feedback Offset Fault", "xxx"},
    {"55", 0x0061, "CHSUM", 41029, "User Parameter Checksum Fault", "xxx"},
    {"56", 0x0053, "CPUFT", 41030, "Watchdog Timeout Fault", "xxx"},
    {"57", 0x0010, "HWARE", 41031, "PWM Hardware Fault", "xxx"},
    {"58", 0x0062, "RANGE", 41032, "User Parameter Range Fault", "xxx"},
    {"60", 0x0070, "DINIT", 41033, "Drive Initialization Fault", "xxx"},
    {"75", 0x0023, "SHTOL", 41034, "Shunt Overload Protection Fault", "xxx"},
    {"79", 0x0012, "SHTOC", 41035, "Shunt Overcurrent Protection Fault", "xxx"},
    {"83", 0x0033, "ABSBE", 41036, "Absolute Encoder Battery Fault", "xxx"},
    {"84", 0x0034, "ABSOS", 41037, "Absolute Encoder Overspeed", "xxx"},
    {"85", 0x0035, "ABSCT", 41038, "Absolute Encoder Multi-turn Count Fault", "xxx"},
    {"86", 0x0037, "STCER", 41073, "Single Turn Counting Fault", "x.x"},
    {"90", 0x0059, "FRZES", 41080, "Master Freeze Emergency Stop", "..x"},
    {"91", 0x005A, "OHSOS", 41081, "OHT Non Synchronous Over Speed", "..x"},
    {"92", 0x005B, "OHROS", 41082, "OHT Reverse Over Speed", "..x"},
    {"93", 0x005C, "MAFRE", 41083, "Master Command Frequency Fault", "..x"},
    {"100", 0x0071, "SETUP", 41039, "Drive Setup Fault", "xxx"},
    {"101", 0x0020, "CABLE", 41040, "Motor Power Cable Open Fault", "xxx"},
    {"102", 0x0021, "INSOL", 41041, "Motor Instantaneous Current Overload Fault", "xxx"},
    {"103", 0x0028, "MATCH", 41042, "Motor Mismatch Fault", "xxx"},
    {"104", 0x0026, "PWROL", 41085, "Motor Continuous Current Overload Fault2", "xx."},
    {"106", 0x0032, "ENCCE", 41043, "Encoder Communication Fault", "xxx"},
    {"107", 0x0060, "SERCE", 41044, "Serial Communication Fault", "xxx"},
    {"108", 0x0052, "CDFRE", 41084, "Controller Command Frequency Fault", "..x"},
    {"109", 0x0029, "SHSET", 41046, "Shunt Setup Fault", "xxx"},
    {"110", 0x0075, "NOEID", 41047, "Not Support ID", "xxx"},
    {"111", 0x0056, "STOIN", 41048, "Safety Torque Off Input", "xxx"},
    {"112", 0x0054, "ESTOP", 41049, "Emergency Stop", "xxx"},
    {"114", 0x0014, "OVCUR", 41051, "Motor Phase Over Current", "xxx"},
    {"116", 0x0066, "LDMIS", 41052, "Image File Load MisMatch", "xxx"},
    {"117", 0x002A, "ESVRS", 41053, "Excessive Resonance Fault", "xxx"},
    {"118", 0x0057, "VELER", 41054, "Excess Velocity Error Fault", "xxx"},
    {"120", 0x0080, "CONHE", 41075, "Converter Hall Fault", "x.x"},
    {"121", 0x0081, "CONRE", 41076, "Converter Inner Data Fault", "x.x"},
    {"123", 0x0067, "TDBBU", 41077, "TDB Download Complete", "x.x"},
    {"124", 0x0068, "TDBBS", 41078, "TDB Download Start", "x.x"},
    {"125", 0x002B, "COLDE", 41086, "Collision Detection Fault", "..x"},
    {"200", 0x0090, "NOSYN", 41055, "No Sync Error", "xxx"},
    {"201", 0x0091, "SYNCH", 41056, "Synchronization Error", "xxx"},
    {"202", 0x0092, "DCPLL", 41057, "DC PLL Sync Error", "xxx"},
    {"203", 0x0093, "SMWTD", 41058, "EtherCAT Watchdog Error", "xxx"},
    {"204", 0x0094, "IOMAP", 41059, "In/Out PDO Mismatched", "xxx"},
    {"205", 0x0095, "OPMOD", 41060, "Unsupported Operation Mode", "xxx"},
    {"206", 0x0096, "ETCFG", 41061, "EtherCAT Config Error", "xxx"},
    {"207", 0x0097, "ETCOE", 41062, "EtherCAT CoE Error", "xxx"},
    {"208", 0x0098, "ETFOE", 41063, "EtherCAT FoE Error", "xxx"},
    {"209", 0x0099, "ETFDO", 41064, "PDO Mapping mismatched", "xxx"},
    {"210", 0x009A, "ETPDI", 41079, "PDI Init Error", ".x."},
};

// Three columns, as many as this line's faults have. Only the 0x0200 row differs between them:
// "x.x" leaves it out of column 1, which gets ten rows while columns 0 and 2 get eleven. Mask
// 0x0004 has a single row here, so there is no pair to keep apart.
const WarningRow kLinearWarnings[] = {
    {"BAT", 0x0001, "W0001", 40980, "Warning : Absolute Encoder Battery", "xxx"},
    {"CNT", 0x0002, "W0002", 40981, "Warning : Single-Turn Counting Error", "xxx"},
    {"FAS", 0x0004, "W0004", 40982, "Warning : Power Up Over Speed Warning", "xxx"},
    {"OCC", 0x0008, "W0008", 40983, "Warning : Over Current Command", "xxx"},
    {"OSC", 0x0010, "W0010", 40984, "Warning : Over Speed Command", "xxx"},
    {"PIN", 0x0020, "W0020", 40985, "Warning : Digital IO Assignment", "xxx"},
    {"CAP", 0x0040, "W0040", 40986, "Warning : Over Motor Rated Power", "xxx"},
    {"SAG", 0x0080, "W0080", 40987, "Warning : Output Power Limited Warning", "xxx"},
    {"HAL", 0x0100, "W0100", 40991, "Warning : Homing Setup & Limit Warning", "xxx"},
    {"PER", 0x0200, "W0200", 40992, "Warning : Axis Warning in PP operation", "x.x"},
    {"FAN", 0x8000, "W8000", 40988, "Warning : Fan Stopped", "xxx"},
};

// The serial line's rows; columns Solt, Brenn, Pramo. Its warnings share the fault code
// field of the status text ("W01").
const FaultRow kSerialFaults[] = {
    {"4", 0x22, "MTROT", 0, "Motor Overtemperature Fault", "xxx"},
    {"5", 0x11, "IPMFT", 0, "IPM Fault", "xxx"},
    {"9", 0x41, "UDVTG", 0, "Bus Undervoltage Fault", "xxx"},
    {"10", 0x40, "OVVTG", 0, "Bus Overvoltage Fault", "xxx"},
    {"12", 0x73, "HFAIL", 0, "Home Search Failed", ".xx"},
    {"18", 0x50, "OVSPD", 0, "Motor Overspeed Fault", "xxx"},
    {"19", 0x51, "POSER", 0, "Excess Position Error Fault", "xxx"},
    {"22", 0x25, "CONOL", 0, "Motor Continuous Current Overload Fault", "xxx"},
    {"23", 0x27, "DRVOL", 0, "Drive Overload Fault", "xxx"},
    {"24", 0x55, "ABSTO", 0, "Absolute Position Transfer Timeout Fault", ".x."},
    {"27", 0x74, "NOTHM", 0, "Axis Not Homed", ".x."},
    {"25", 0x72, "SENSR", 0, "Sensor Unassigned", "..x"},
    {"27", 0x74, "SFAIL", 0, "Start Abs Index before Homing", "..x"},
    {"28", 0x36, "ENCDE", 0, "Encoder Data Range Fault", "xxx"},
    {"30", 0x31, "ENCOP", 0, "Encoder Cable Open Fault", "xxx"},
    {"31", 0x38, "ENCPE", 0, "Encoder Data Parameter Fault", "xxx"},
    {"36", 0x24, "DRVOT", 0, "Drive Overtemperature Fault", "xxx"},
    {"37", 0x42, "ACOFF", 0, "AC Line Loss Fault", "xxx"},
    {"53", 0x63, "PINIT", 0, "User Parameter Initialization Fault", "xxx"},
    {"54", 0x13, "OFSET", 0, "Current Feedback Offset Fault", "xxx"},
    {"55", 0x61, "CHSUM", 0, "User Parameter Checksum Fault", "xxx"},
    {"56", 0x53, "CPUFT", 0, "Watchdog Timeout Fault", "xxx"},
    {"57", 0x10, "HWARE", 0, "PWM Hardware Fault", "xxx"},
    {"58", 0x62, "RANGE", 0, "User Parameter Range Fault", "xxx"},
    {"60", 0x70, "DINIT", 0, "Drive Initialization Fault", "xxx"},
    {"75", 0x23, "SHTOL", 0, "Shunt Overload Protection Fault", "xxx"},
    {"79", 0x12, "SHTOC", 0, "Shunt Overcurrent Protection Fault", "xxx"},
    {"83", 0x33, "ABSBE", 0, "Absolute Encoder Battery Fault", "xxx"},
    {"84", 0x34, "ABSOS", 0, "Absolute Encoder Overspeed", "xxx"},
    {"85", 0x35, "ABSCT", 0, "Absolute Encoder Multi-turn Count Fault", "xxx"},
    {"86", 0x37, "ENCCT", 0, "Encoder Single-turn Count Fault", "x.x"},
    {"100", 0x71, "SETUP", 0, "Drive Set Up Fault", "xxx"},
    {"101", 0x20, "CABLE", 0, "Motor Power Cable Open Fault", "xxx"},
    {"102", 0x21, "INSOL", 0, "Motor Instantaneous Current Overload Fault", "xxx"},
    {"103", 0x28, "MATCH", 0, "Motor Mismatch Fault", "xxx"},
    {"104", 0x26, "PWROL", 0, "Continuous Power Overload Fault", "x.x"},
    {"105", 0x30, "ENCTP", 0, "Encoder Type Mismatch Fault", "xxx"},
    {"106", 0x32, "ENCCE", 0, "Encoder Communication Fault", "xxx"},
    {"107", 0x60, "SERCE", 0, "Serial Communication Fault", "xxx"},
    {"108", 0x52, "CDFRE", 0, "Position Command Frequency Fault", "xxx"},
    {"112", 0x54, "ESTOP", 0, "Emergency Stop", ".xx"},
    {"113", 0x64, "IRANG", 0, "Indexing Position Range Overflow", ".xx"},
    {"114", 0x14, "OVCUR", 0, "Motor Phase Over Current", ".xx"},
    {"bAt", kWarningCode | 0x01, "", 0, "Warning: Absolute Encoder Battery", "x.."},
    {"oCC", kWarningCode | 0x08, "", 0, "Warning: Over Current Command", "x.."},
    {"oSC", kWarningCode | 0x10, "", 0, "Warning: Over Speed Command", "x.."},
    {"PIn", kWarningCode | 0x20, "", 0, "Warning: Digital IO Assignment", "x.."},
    {"PrE", kWarningCode | 0x04, "", 0, "Warning: Power Up Overspeed", "x.."},
    {"BAT", kWarningCode | 0x01, "BAT", 0, "Warning: Absolute Encoder Battery", ".xx"},
    {"CNT", kWarningCode | 0x02, "CNT", 0, "Warning: Absolute Encoder Count Overflow", ".xx"},
    {"OCC", kWarningCode | 0x08, "OCC", 0, "Warning: Over Current Command", ".xx"},
    {"OSC", kWarningCode | 0x10, "OSC", 0, "Warning: Over Speed Command", ".xx"},
    {"PIN", kWarningCode | 0x20, "PIN", 0, "Warning: Digital IO Assignment", ".xx"},
    {"PRE", kWarningCode | 0x04, "PRE", 0, "Warning: Power Up Overspeed", ".xx"},
    {"CAP", kWarningCode | 0x40, "CAP", 0, "Warning: Over Motor Rated Power", ".xx"},
};
// clang-format on

bool Holds(const char* tables, int column)
{
    // A negative column means no rows at all: the test stops before the string is indexed.
    // Otherwise the column is a zero-based place in the string, and only a lower-case x counts.
    // With "..xxxx.", columns 2 to 5 hold and columns 0, 1 and 6 do not. The caller must keep the
    // column within the table's width, which is seven for the analog faults but three for the
    // linear ones.
    return column >= 0 && tables[column] == 'x';
}

// One template serves fault and warning rows alike, because all it needs from a row is the tables
// member. The array is taken by reference so that its length N is deduced; rows can be added to a
// table without a count to update.
template <class Row, std::size_t N>
std::vector<const Row*> ColumnOf(const Row (&rows)[N], int column)
{
    // The rows are pointed to and not copied, which works because the tables are constants that
    // live as long as the program.
    std::vector<const Row*> picked;
    for (const Row& row : rows)
        if (Holds(row.tables, column))
            picked.push_back(&row);
    // The table's order is kept. A search that stops at its first match depends on it where two
    // rows of one column share a code.
    return picked;
}

} // namespace

// The line chooses the arrays and the column chooses the rows within them. Both must belong to the
// same drive, since codes are reused: 0x36 is "Multi Turn Counter Over Flow" in the analog,
// network and linear tables but "Encoder Data Range Fault" in the serial one. For the network line
// with fault column 6 the result holds numbers 90, 92 and 93; with column 0 it holds none of them.
Table Select(Line line, const Column& column)
{
    Table table;
    // Stored with the rows so that both searches format codes in the drive's own width without
    // being told again.
    table.shortCodes = column.shortCodes;
    if (line == Line::Analog) {
        // Faults and warnings take separate column numbers. Fault column 6 is valid here, but the
        // warning strings are five characters long and end at column 4. A negative number empties
        // its own list and leaves the other as it is.
        table.faults = ColumnOf(kAnalogFaults, column.faults);
        table.warnings = ColumnOf(kAnalogWarnings, column.warnings);
    } else if (line == Line::Network) {
        table.faults = ColumnOf(kNetworkFaults, column.faults);
        table.warnings = ColumnOf(kNetworkWarnings, column.warnings);
    } else if (line == Line::Linear) {
        // The linear fault rows spell their codes with four digits, but 0x0022 is the same number
        // as 0x22, so that spelling has no effect; the short or long form comes from shortCodes
        // alone.
        table.faults = ColumnOf(kLinearFaults, column.faults);
        table.warnings = ColumnOf(kLinearWarnings, column.warnings);
    } else {
        // A line that is not one of the three above lands here. The warning list stays empty and
        // column.warnings is not read, because this line's warnings are rows of the fault table
        // marked with kWarningCode. Column 0 takes the mixed-case rows such as "bAt" and columns 1
        // and 2 the upper-case ones such as "BAT", so no column has two rows for one warning code.
        table.faults = ColumnOf(kSerialFaults, column.faults);
    }
    return table;
}

// A letter for the kind, then upper-case hex digits. The fault code 0x3A gives "E3A" in the short
// form and "E003A" in the long one; kWarningCode | 0x08 gives "W08" or "W0008". The digits are the
// code and not the fault number: number 40 has code 0x3A. The width is a minimum, so a larger code
// is written in full: 0x122 gives "E122" even in the short form.
std::string CodeText(unsigned code, bool shortCodes)
{
    // Holds the letter, the eight hex digits of a 32-bit code and the closing zero with room to
    // spare.
    char text[16];
    // The mark only selects the letter and is removed before printing. Left in, it would show up
    // among the digits, and a warning row would no longer match a text such as "W01".
    if (code & kWarningCode)
        std::snprintf(text, sizeof text, shortCodes ? "W%02X" : "W%04X", code & ~kWarningCode);
    else
        std::snprintf(text, sizeof text, shortCodes ? "E%02X" : "E%04X", code);
    return text;
}

std::string NameOf(const FaultRow& row)
{
    // An id of 0 means there is no string to load, so the name in the row is used directly. The
    // serial rows all have 0; the rows of the other three fault tables all have an id.
    return row.nameId ? TzAppStrings::LoadOr(row.nameId, row.name) : std::string(row.name);
}

std::string NameOf(const WarningRow& row)
{
    // There is no test for 0 because each row of the three warning tables has an id. A new warning
    // row needs one too, or this needs the test that the fault rows get.
    return TzAppStrings::LoadOr(row.nameId, row.name);
}

// Takes the code as a number, with kWarningCode set when a warning is meant: in the serial table
// 0x10 is "PWM Hardware Fault" and kWarningCode | 0x10 is "Over Speed Command". The result is the
// same as calling FindCodeText with the CodeText of that code. Only the fault list is searched, so
// the warnings of the analog, network and linear lines, which sit in the separate list, are not
// found this way.
const FaultRow* FindCode(const Table& table, unsigned code)
{
    // Formatted once before the loop, in the same width as the rows below. With mixed widths equal
    // codes would not match, as "E22" differs from "E0022".
    const std::string text = CodeText(code, table.shortCodes);
    // The first match in table order wins. In analog column 6, code 0x57 belongs to both number 68
    // and number 118, and the row for 68 is returned because it stands first.
    for (const FaultRow* row : table.faults)
        if (CodeText(row->code, table.shortCodes) == text)
            return row;
    // Reached for an unknown code and also for a known one that this column lacks: 0x5A is in
    // linear column 2 but not in columns 0 and 1. Callers must test for null.
    return nullptr;
}

// Takes the code as text. The comparison is exact: with long codes "E0022" finds the motor
// overtemperature row, while "E22", "e0022" or a text with a trailing space finds nothing. The
// argument therefore has to be trimmed and in the drive's own width. A text such as "READY" finds
// nothing either, since a row's text is E or W followed by hex digits.
const FaultRow* FindCodeText(const Table& table, const std::string& code)
{
    // A plain scan, so the rows need no order by number or code; the serial table, for one, lists
    // 24, 27, 25 and 27 in a row. Each row's text is made anew on each search, which keeps the
    // tables free of a second spelling that could disagree with the code.
    for (const FaultRow* row : table.faults)
        if (CodeText(row->code, table.shortCodes) == code)
            return row;
    // Null means the text fits no row of this column. A row that is found points into the constant
    // tables and not into the Table, so it stays usable after the Table is destroyed.
    return nullptr;
}

} // namespace fault_table
