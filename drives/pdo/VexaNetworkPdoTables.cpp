/*
 * Keeps the page data as compile-time arrays in an unnamed namespace and hands the finished tables
 * out as read-only spans through the accessors at the end. Option arrays are wrapped by List into
 * option lists, and the parameter records point at those lists by address, so a list has to be
 * declared above the records that use it. The small constexpr helpers Monitor, Number, Choice and
 * ErrorWord build the repetitive records. Nothing here changes at run time, so the accessors can
 * be called in any order, even while other static objects are still being initialised.
 */
#include "drives/pdo/VexaNetworkPdoTables.h"

#include <array>

namespace vexan_pdo {

namespace {

using namespace drive_param;

// clang-format off
constexpr TzPdoTextDef kTexts[] = {
    {.index = 0x1600, .name = "1st Receive PDO Mapping", .access = "ro", .count = 7,
     .fields = {0x60400010, 0x607A0020, 0x60FF0020, 0x60710010, 0x60600008, 0x00000008, 0x60B80010}},
    {.index = 0x1601, .name = "2nd Receive PDO Mapping", .access = "ro", .count = 2, .fields = {0x60400010, 0x607A0020}},
    {.index = 0x1602, .name = "3rd Receive PDO Mapping", .access = "ro", .count = 2, .fields = {0x60400010, 0x60FF0020}},
    {.index = 0x1603, .name = "4th Receive PDO Mapping", .access = "ro", .count = 2, .fields = {0x60400010, 0x60710010}},
    {.index = 0x1604, .name = "5th Receive PDO Mapping", .access = "ro", .count = 1, .fields = {0x60400010}},
    {.index = 0x1700, .name = "1st User Receive PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1701, .name = "2nd User Receive PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1702, .name = "3rd User Receive PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1703, .name = "4th User Receive PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1704, .name = "5th User Receive PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1A00, .name = "1st Transmit PDO Mapping", .access = "ro", .count = 10,
     .fields = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60610008, 0x10010008, 0x60F40020, 0x60B90010,
                0x603F0010, 0x60FD0020}},
    {.index = 0x1A01, .name = "2nd Transmit PDO Mapping", .access = "ro", .count = 8,
     .fields = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60F40020, 0x60B90010, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A02, .name = "3rd Transmit PDO Mapping", .access = "ro", .count = 4,
     .fields = {0x60410010, 0x606C0020, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A03, .name = "4th Transmit PDO Mapping", .access = "ro", .count = 4,
     .fields = {0x60410010, 0x60770010, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A04, .name = "5th Transmit PDO Mapping", .access = "ro", .count = 4,
     .fields = {0x60410010, 0x60640020, 0x603F0010, 0x60FD0020}},
    {.index = 0x1B00, .name = "1st User Transmit PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1B01, .name = "2nd User Transmit PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1B02, .name = "3rd User Transmit PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1B03, .name = "4th User Transmit PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1B04, .name = "5th User Transmit PDO Mapping", .access = "rw", .count = 0, .fields = {}},
    {.index = 0x1C12, .name = "Sync Manager 2 PDO Assignment", .access = "rw", .count = 1, .fields = {0x1601}},
    {.index = 0x1C13, .name = "Sync Manager 3 PDO Assignment", .access = "rw", .count = 1, .fields = {0x1A01}},
};

// After "----------" and "0x00000008 - Padding", which every entry offers.
constexpr TzPdoObject kReceiveObjects[] = {
    {0x50110020, "Monitor Address"},       {0x50300010, "Forced Homing Flag"},
    {0x50400010, "Home Current"},          {0x50410010, "Home Current Time"},
    {0x60400010, "Control Word"},          {0x60600008, "Modes of Operation"},
    {0x60710010, "Target Torque"},         {0x60740010, "Torque Demand Value"},
    {0x60760020, "Motor Rated Torque"},    {0x607A0020, "Target Position"},
    {0x607C0020, "Home Offset"},           {0x60810020, "Profile Velocity"},
    {0x60830020, "Profile Acceleration"},  {0x60840020, "Profile Deceleration"},
    {0x60980008, "Homing Method"},         {0x60990120, "Speed For Switch"},
    {0x60990220, "Speed For Zero"},        {0x609A0020, "Homing Acceleration"},
    {0x60A30008, "Profile Jerk Use"},      {0x60A40120, "Profile Jerk1"},
    {0x60A40220, "Profile Jerk2"},         {0x60B80010, "Touch Probe Function"},
    {0x60E00010, "Positive Torque Limit Value"}, {0x60E10010, "Negative Torque Limit Value"},
    {0x60FE0120, "Digital Outputs"},       {0x60FE0220, "Mask"},
    {0x60FF0020, "Target Velocity"},
};

// Each number is a CANopen mapping entry: the object index in the upper 16 bits, the subindex in
// the next 8 and the length in bits in the low 8. 0x10F30410 is therefore object 0x10F3, subindex
// 4, 16 bits long. The length decides where the next mapped object starts: the ten entries of map
// 0x1A00 add up to 208 bits, or 26 bytes. Rows ascend by this number, and every object in the
// default transmit maps has a row here.
constexpr TzPdoObject kTransmitObjects[] = {
    {0x10010008, "Error register"},             {0x10F30410, "New Message Available"},
    {0x50120020, "Monitor_A"},                  {0x50130020, "Monitor_B"},
    {0x50140020, "Monitor_C"},                  {0x50150020, "DC Shift Time"},
    {0x50160020, "Max DC Shift Time"},          {0x50170020, "SYS interrupt status"},
    {0x50200020, "HouseKeeping Time"},          {0x50210020, "Max HouseKeeping Time"},
    {0x50220020, "SM Event CycleTime"},         {0x50230020, "Max SM Event CycleTime"},
    {0x603F0010, "Error Code"},                 {0x60410010, "Status Word"},
    {0x60610008, "Modes of Operation Display"}, {0x60640020, "Position Actual Value"},
    {0x606C0020, "Velocity Actual Value"},      {0x60770010, "Torque Actual Value"},
    {0x60B90010, "Touch Probe Status"},         {0x60BA0020, "Touch Probe Pos1 Pos Value"},
    {0x60BB0020, "Touch Probe Pos1 Neg Value"}, {0x60BC0020, "Touch Probe Pos2 Pos Value"},
    {0x60BD0020, "Touch Probe Pos2 Neg Value"}, {0x60D50010, "Touch Probe 1 Positive Edge Counter"},
    {0x60D60010, "Touch Probe 1 Negative Edge Counter"}, {0x60D70010, "Touch Probe 2 Positive Edge Counter"},
    {0x60D80010, "Touch Probe 2 Negative Edge Counter"}, {0x60F40020, "Following Error Actual Value"},
    {0x60FD0020, "Digital Inputs"},
};

// The low four bits hold the EtherCAT state and 0x10 is the error flag on top of it, so 0x14 is
// SAFEOP (0x04) with an error. The values have gaps, so a row's position is not its value: OP is
// value 0x08 but stands at position 5.
constexpr std::array kSlaveStatus = {
    Option{0x00, "0x00 : ----------"}, Option{0x01, "0x01 : INIT"},           Option{0x02, "0x02 : PREOP"},
    Option{0x03, "0x03 : BOOT"},       Option{0x04, "0x04 : SAFEOP"},         Option{0x08, "0x08 : OP"},
    Option{0x10, "0x10 : ----------(Error)"}, Option{0x11, "0x11 : INIT error"}, Option{0x12, "0x12 : PREOP error"},
    Option{0x13, "0x13 : BOOT error"}, Option{0x14, "0x14 : SAFEOP error"},   Option{0x18, "0x18 : OP error"},
};
// A named constant at namespace scope, because kEcatStatus stores its address in constexpr records
// and such an address must belong to an object with static storage.
constexpr auto kSlaveStatusList = List(Options::Long, 2, kSlaveStatus);

// Each state after the first row has a bit of its own, so the values double from row to row while
// the positions count up by one. "Fault reaction active" is value 64 at position 7, and a default
// given as an index uses the 7.
constexpr std::array kCia402State = {
    Option{0, "----------"},
    Option{1, "Not ready to switch on (optional)"},
    Option{2, "Switch on but disabled (optional)"},
    Option{4, "Ready to switch on (mandatory)"},
    Option{8, "Switch on (mandatory)"},
    Option{16, "Operation enabled (mandatory)"},
    Option{32, "Quick stop active (optional)"},
    Option{64, "Fault reaction active (mandatory)"},
    Option{128, "Fault state (mandatory)"},
};
// Shared by both status tables, kEcatStatus and kEcatStatusFaultReaction; a changed state text or
// row therefore shows in both.
constexpr auto kCia402StateList = List(Options::Long, 2, kCia402State);

// AL status codes in ascending order, with the hexadecimal code repeated in the text, so number
// and text have to be edited together. The codes have gaps: 0x0006 follows 0x0002 and stands at
// position 3. A row inserted in the middle moves the position of every later row but not its
// value. The two longest texts are adjacent literals that the compiler joins, so the space at the
// end of the first part is needed.
constexpr std::array kAlStatusCode = {
    Option{0x0000, "0x0000 : No error"},
    Option{0x0001, "0x0001 : Unspecified error"},
    Option{0x0002, "0x0002 : No Memory"},
    Option{0x0006, "0x0006 : Firmware and EEPROM do not match. Slave needs BOOT-INIT transition"},
    Option{0x0007, "0x0007 : Firmware update not successful. Old firmware still running"},
    Option{0x0011, "0x0011 : Invalid requested state change"},
    Option{0x0012, "0x0012 : Unknown requested state"},
    Option{0x0013, "0x0013 : Bootstrap not supported"},
    Option{0x0014, "0x0014 : No valid firmware"},
    Option{0x0015, "0x0015 : Invalid mailbox configuration (BOOT state)"},
    Option{0x0016, "0x0016 : Invalid mailbox configuration (PreOP state)"},
    Option{0x0017, "0x0017 : Invalid sync manager configuration"},
    Option{0x0018, "0x0018 : No valid inputs available"},
    Option{0x0019, "0x0019 : No valid outputs"},
    Option{0x001A, "0x001A : Synchronization error"},
    Option{0x001B, "0x001B : Sync manager watchdog"},
    Option{0x001C, "0x001C : Invalid Sync Manager Types"},
    Option{0x001D, "0x001D : Invalid Output Configuration"},
    Option{0x001E, "0x001E : Invalid Input Configuration"},
    Option{0x001F, "0x001F : Invalid Watchdog Configuration"},
    Option{0x0020, "0x0020 : Slave needs cold start"},
    Option{0x0021, "0x0021 : Slave needs INIT"},
    Option{0x0022, "0x0022 : Slave needs PREOP"},
    Option{0x0023, "0x0023 : Slave needs SAFEOP"},
    Option{0x0024, "0x0024 : Invalid Input Mapping"},
    Option{0x0025, "0x0025 : Invalid Output Mapping"},
    Option{0x0026, "0x0026 : Inconsistent Settings"},
    Option{0x0027, "0x0027 : FreeRun not supported"},
    Option{0x0028, "0x0028 : SyncMode not supported"},
    Option{0x0029, "0x0029 : FreeRun needs 3Buffer Mode"},
    Option{0x002A, "0x002A : Background Watchdog"},
    Option{0x002B, "0x002B : No Valid Inputs and Outputs"},
    Option{0x002C, "0x002C : Fatal Sync Error"},
    Option{0x002D, "0x002D : No Sync Error"},
    Option{0x002E, "0x002E : EtherCAT cycle time smaller Minimum Cycle Time supported by slave"},
    Option{0x0030, "0x0030 : Invalid DC SYNCH Configuration"},
    Option{0x0031, "0x0031 : Invalid DC Latch Configuration"},
    Option{0x0032, "0x0032 : PLL Error"},
    Option{0x0033, "0x0033 : DC Sync IO Error"},
    Option{0x0034, "0x0034 : DC Sync Timeout Error"},
    Option{0x0035, "0x0035 : DC Invalid Sync Cycle Time"},
    Option{0x0036, "0x0036 : DC Sync0 Cycle Time"},
    Option{0x0037, "0x0037 : DC Sync1 Cycle Time"},
    Option{0x0041, "0x0041 : MBX_AOE"},
    Option{0x0042, "0x0042 : MBX_EOE"},
    Option{0x0043, "0x0043 : MBX_COE"},
    Option{0x0044, "0x0044 : MBX_FOE"},
    Option{0x0045, "0x0045 : MBX_SOE"},
    Option{0x004F, "0x004F : MBX_VOE"},
    Option{0x0050, "0x0050 : EEPROM no access"},
    Option{0x0051, "0x0051 : EEPROM Error"},
    Option{0x0052, "0x0052 : External hardware not ready. This AL Status Code should be used if the EtherCAT-Slave "
                   "refused the state transition due to an external connection to another device or signal is missing"},
    Option{0x0070, "0x0070 : Detected Module Ident List (0xF030) and Configured Module Ident List (0xF050) does not "
                   "match"},
};
// The default of the status code record is index 0, which picks "0x0000 : No error"; that row has
// to stay first for the default to hold.
constexpr auto kAlStatusCodeList = List(Options::Long, 2, kAlStatusCode);

// With Value::Index the default is a zero-based position in the option list, not an option's
// value: "1" picks "0x01 : INIT" for the slave status and "Not ready to switch on (optional)" for
// the state machine. The fault reaction table below copies elements 0 and 2 of this one by
// position, so a record added, removed or moved here needs the same change there.
constexpr Def kEcatStatus[] = {
    {.id = 0x4005A, .name = "EtherCAT Slave Status", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kSlaveStatusList, .flags = ReadOnly},
    {.id = 0x4005B, .name = "EtherCAT cia402 state machine", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "1", .options = &kCia402StateList, .flags = ReadOnly},
    {.id = 0x4005C, .name = "EtherCAT Al Status Code", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kAlStatusCodeList, .flags = ReadOnly},
};

// The same, with the state machine starting on "Fault reaction active (mandatory)".
constexpr Def kEcatStatusFaultReaction[] = {
    kEcatStatus[0],
    {.id = 0x4005B, .name = "EtherCAT cia402 state machine", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "7", .options = &kCia402StateList, .flags = ReadOnly},
    kEcatStatus[2],
};

// Builds one read-only monitor record. The id comes from group 5 and the given number through Id,
// and the record carries no default value. Most rows leave the format at -1; the control word and
// the status word pass 5.
constexpr Def Monitor(int number, const char* name, Kind kind, int format = -1)
{
    // Designated initialisers must follow the order in which Def declares its members; a member
    // that is not named keeps its default.
    return {.id = Id(5, number), .name = name, .kind = kind, .flags = ReadOnly, .format = format};
}

// The numbers do not run in order: the rows go from 0xD2 to 0xEC with gaps, then through numbers
// between 0xC5 and 0xCF. Each row carries its own number, so moving a row does not change its id,
// and a number must not be derived from a row's position. The kind differs too: the first twelve
// rows are doubles, the rest are longs.
constexpr Def kMonitors[] = {
    Monitor(0xD2, "PP Cmd Position", Kind::Double),
    Monitor(0xD3, "PP Cmd Velocity", Kind::Double),
    Monitor(0xD4, "PP Cmd Accel", Kind::Double),
    Monitor(0xD5, "PP Cmd Decel", Kind::Double),
    Monitor(0xD6, "PP Cmd Jerk", Kind::Double),
    Monitor(0xD7, "PP Actual Position", Kind::Double),
    Monitor(0xD8, "PP Actual Velocity", Kind::Double),
    Monitor(0xD9, "PP Actual Acc/Dec", Kind::Double),
    Monitor(0xDA, "PP Actual Jerk", Kind::Double),
    Monitor(0xDB, "PP Feedback Position", Kind::Double),
    Monitor(0xDC, "PP Feedback Velocity", Kind::Double),
    Monitor(0xDF, "PP Position Offset", Kind::Double),
    Monitor(0xE6, "MO Target Position", Kind::Long),
    Monitor(0xE7, "MO Target Velocity", Kind::Long),
    Monitor(0xE8, "MO Feedback Position", Kind::Long),
    Monitor(0xE9, "MO Feedback Velocity", Kind::Long),
    Monitor(0xEA, "MO Feedback Torque", Kind::Long),
    Monitor(0xEB, "MO Ether CMDOffset", Kind::Long),
    Monitor(0xEC, "MO Origin Offset", Kind::Long),
    Monitor(0xC8, "PP Control Word", Kind::Long, 5),
    Monitor(0xC9, "PP Status Word", Kind::Long, 5),
    Monitor(0xCC, "PP New Set Point", Kind::Long),
    Monitor(0xCD, "PP Set Acknowledged", Kind::Long),
    Monitor(0xCE, "PP Target Reached", Kind::Long),
    Monitor(0xCF, "PP Halt Enabled", Kind::Long),
    Monitor(0xCA, "PP Buffer Empty", Kind::Long),
    Monitor(0xC5, "PP Monitor A", Kind::Long),
    Monitor(0xC6, "PP Monitor B", Kind::Long),
    Monitor(0xC7, "PP Monitor C", Kind::Long),
};

// ---- the test panel ---------------------------------------------------------------------

constexpr std::array kDirection = {
    Option{0, "Positive Direction"}, Option{1, "Shortest Way"}, Option{2, "Negative Direction"},
    Option{3, "Current Direction"},
};
// The panel's "Direction" record takes this list without a default, since its Choice call gives
// neither a kind nor a value.
constexpr auto kDirectionList = List(Options::Long, 4, kDirection);

// Values 6 to 9 repeat the blending choices 2 to 5 in their buffered form, in the same sequence,
// so a buffered variant is the plain one plus 4: "Blending Next" is 4 and "Buffered Blending Next"
// is 8.
constexpr std::array kBufferMode = {
    Option{0, "Aborting"},           Option{1, "Buffered"},
    Option{2, "Blending Low"},       Option{3, "Blending Previous"},
    Option{4, "Blending Next"},      Option{5, "Blending High"},
    Option{6, "Buffered Blending Low"}, Option{7, "Buffered Blending Previous"},
    Option{8, "Buffered Blending Next"}, Option{9, "Buffered Blending High"},
};
constexpr auto kBufferModeList = List(Options::Long, 4, kBufferMode);

// Position and value agree here, as they do in the other panel lists that count up from 0 without
// a gap; a new option belongs at the end to keep it so.
constexpr std::array kSetHome = {Option{0, "Positive"}, Option{1, "Negative"}};
constexpr auto kSetHomeList = List(Options::Long, 4, kSetHome);

// The texts are the numbers themselves, 0 to 10. This list serves the panel's second "Axis"
// record, the one tied to "Profiles"; the first "Axis" is a plain number limited to 0.
constexpr std::array kAxis = {
    Option{0, "0"}, Option{1, "1"}, Option{2, "2"}, Option{3, "3"}, Option{4, "4"},  Option{5, "5"},
    Option{6, "6"}, Option{7, "7"}, Option{8, "8"}, Option{9, "9"}, Option{10, "10"},
};
constexpr auto kAxisList = List(Options::Long, 4, kAxis);

// Values 0 to 111; those of no motion command read "Invalid Motion Command".
constexpr std::array<Option, 112> MotionTypes()
{
    // The array covers the whole range instead of the known commands alone, so that a value
    // between two commands still finds an option to show.
    std::array<Option, 112> types{};
    // Gives every slot its own position as value. Position and value are therefore equal
    // throughout the list, and an index default such as the "1" of "Motion Type" means the same
    // either way: "Power Command".
    for (int value = 0; value < 112; ++value)
        types[static_cast<std::size_t>(value)] = Option{value, "Invalid Motion Command"};
    // The commands that have a name, by value. A number used twice would let the later text win.
    constexpr std::pair<int, const char*> named[] = {
        {1, "Power Command"},         {2, "Move Absolute Command"}, {3, "Move Relative Command"},
        {6, "Move Velocity Command"}, {7, "Home Command"},          {8, "Stop Command"},
        {11, "Reset Command"},        {29, "Set Position Command"}, {37, "Halt Command"},
        {96, "Pause Command"},        {97, "OPMode Command"},       {98, "TestRun Command"},
    };
    // Replaces the text and leaves the value from the first loop: slot 29 becomes {29, "Set
    // Position Command"} while slot 30 keeps "Invalid Motion Command". The function is evaluated
    // at compile time for kMotionType, so a number outside 0 to 111 stops the build instead of
    // writing past the array.
    for (const auto& [value, text] : named)
        types[static_cast<std::size_t>(value)].text = text;
    return types;
}
// The size is deduced from the function's return type, so the 112 is not repeated here.
constexpr std::array kMotionType = MotionTypes();
constexpr auto kMotionTypeList = List(Options::Long, 4, kMotionType);

// Shown by "Profile Status", which like "Axis Status" starts without a default and names
// "Profiles" as its refresh record.
constexpr std::array kProfileStatus = {
    Option{0, "Idle"}, Option{1, "Accel"}, Option{2, "Decel"}, Option{3, "Const Vel"},
};
constexpr auto kProfileStatusList = List(Options::Long, 4, kProfileStatus);

// The values run from 0 to 11 without a gap. They describe the axis as a whole, where
// kProfileStatus describes the phase of the velocity profile: an axis in "Discrete Motion" (2) can
// be in "Accel" (1).
constexpr std::array kAxisStatus = {
    Option{0, "Disabled"},          Option{1, "Standstill"},  Option{2, "Discrete Motion"},
    Option{3, "Continuous Motion"}, Option{4, "Synchronized Motion"}, Option{5, "Homing"},
    Option{6, "Stopping"},          Option{7, "Error Stop"},  Option{8, "Mode Change"},
    Option{9, "Test Run"},          Option{10, "Dwell"},      Option{11, "Standstill Pause"},
};
constexpr auto kAxisStatusList = List(Options::Long, 4, kAxisStatus);

// The two jog directions are separate options, so the sign of an incremental jog is part of the
// chosen type.
constexpr std::array kTestType = {Option{0, "CW/CCW"}, Option{1, "Incremental Jog+"}, Option{2, "Incremental Jog-"}};
constexpr auto kTestTypeList = List(Options::Long, 4, kTestType);

// The modes that can be chosen, with their CiA 402 numbers. The numbers have gaps, so position and
// value differ: "PP Mode" is value 1 at position 0, and "CSP Mode" is value 8 at position 2. The
// panel gives its default as the text "PP Mode", which depends on neither.
constexpr std::array kOperationMode = {
    Option{1, "PP Mode"}, Option{6, "HM Mode"}, Option{8, "CSP Mode"}, Option{9, "CSV Mode"}, Option{10, "CST Mode"},
};
constexpr auto kOperationModeList = List(Options::Long, 4, kOperationMode);

// The modes that can be shown. Unlike kOperationMode it has a row for every value from 0 to 10, so
// a number that is no selectable mode still gets a text. "Invalid Mode" stands on six rows (0, 2,
// 3, 4, 5 and 7), so that text alone does not tell which value lies behind it.
constexpr std::array kModeDisplay = {
    Option{0, "Invalid Mode"}, Option{1, "PP Mode"},      Option{2, "Invalid Mode"}, Option{3, "Invalid Mode"},
    Option{4, "Invalid Mode"}, Option{5, "Invalid Mode"}, Option{6, "HM Mode"},      Option{7, "Invalid Mode"},
    Option{8, "CSP Mode"},     Option{9, "CSV Mode"},     Option{10, "CST Mode"},
};
constexpr auto kModeDisplayList = List(Options::Long, 4, kModeDisplay);

// The default of "Task Run Mode" is the text "Enable", so renaming that option means changing the
// record as well.
constexpr std::array kTaskRunMode = {Option{0, "Disable"}, Option{1, "Enable"}};
constexpr auto kTaskRunModeList = List(Options::Long, 4, kTaskRunMode);

// Serves the first of the panel's two records named "Task Run Status"; the second is a string
// record with its own text and does not use this list.
constexpr std::array kTaskRunStatus = {
    Option{0, "Idle"}, Option{1, "Tar Vel Move"}, Option{2, "Lst Vel Move"}, Option{3, "Profile Done"},
    Option{4, "Done Check"}, Option{5, "Done"}, Option{6, "Profile Error"},
};
constexpr auto kTaskRunStatusList = List(Options::Long, 4, kTaskRunStatus);

// Builds a plain number record of the test panel. The id is -1, shared by most panel records, and
// the names "Axis" and "Task Run Status" each occur twice, so neither id nor name identifies a
// record by itself; its place in the table does.
constexpr Def Number(const char* name, const char* value = nullptr)
{
    // The value kind follows from the pointer, so a missing default is never marked as a value:
    // Number("Jerk", "1000000") becomes Value::Internal with that text, Number("Position 1")
    // becomes Value::None. Records that also need units, a range or a scale, such as "Dwell Time"
    // and "Profile5", are written out in the table instead.
    return {.id = -1, .name = name, .kind = Kind::Long, .valueKind = value ? Value::Internal : Value::None,
            .value = value};
}

// Builds a choice record of the test panel. Kind and value are separate arguments here, unlike in
// Number, and have to be given together or both left out. A call that needs just the refresh name
// spells out the two before it: Value::None, nullptr, "Profiles".
constexpr Def Choice(const char* name, const OptionList* options, Value kind = Value::None, const char* value = nullptr,
                     const char* refresh = nullptr)
{
    // The record keeps the pointer to the list, so the list must outlive it. The refresh names
    // used are "Profiles" and "Err Code", spelled exactly as the two composite records of the
    // panel; renaming one of those means changing the calls too.
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = kind, .value = value, .options = options,
            .refresh = {refresh}};
}

// Builds one of the eight error code numbers that follow "Err Code" in the panel. They differ in
// name alone and have no default.
constexpr Def ErrorWord(const char* name)
{
    return {.id = -1, .name = name, .kind = Kind::Long, .format = 3};
}

// In the panel's declaration order.
constexpr Def kTestPanel[] = {
    {.id = -1, .name = "Axis", .kind = Kind::Long, .range = Range::Drive, .min = 0, .max = 0},
    Number("Position 0", "10000"),
    Number("Position 1"),
    Number("Set/Home Offset"),
    Number("Velocity", "10000"),
    Number("Deceleration", "100000"),
    Number("Acceleration", "100000"),
    Number("Jerk", "1000000"),
    Choice("Direction", &kDirectionList),
    Choice("BufferMode", &kBufferModeList),
    Choice("Set/Home", &kSetHomeList),
    {.id = Id(15, 0x1E), .name = "Profiles", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "00&000000&00000000&00000000&00000000&00000000&00000000&00000000&00000000&00000000",
     .flags = ReadOnly | Bitfield},
    Choice("Axis", &kAxisList, Value::None, nullptr, "Profiles"),
    Choice("Motion Type", &kMotionTypeList, Value::Index, "1", "Profiles"),
    Choice("Profile Status", &kProfileStatusList, Value::None, nullptr, "Profiles"),
    Choice("Axis Status", &kAxisStatusList, Value::None, nullptr, "Profiles"),
    Number("Profile1"),
    Number("Profile2"),
    Number("Profile3"),
    Number("Profile4"),
    {.id = -1, .name = "Profile5", .kind = Kind::Long, .scale = 1000, .precision = 3},
    Number("Profile6"),
    {.id = -1, .name = "Profile7", .kind = Kind::Long, .scale = 1000, .precision = 3},
    Number("Profile8"),
    {.id = -1, .name = "Profile5(double)", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = "0"},
    {.id = -1, .name = "Profile7(double)", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = "0"},
    {.id = Id(15, 0x1F), .name = "Err Code", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "00&000000&10011001&00000000&00000000&00000000&00000000&00000000&00000000&00000000",
     .flags = Bitfield},
    ErrorWord("ErrCode1"),
    ErrorWord("ErrCode2"),
    ErrorWord("ErrCode3"),
    ErrorWord("ErrCode4"),
    ErrorWord("ErrCode5"),
    ErrorWord("ErrCode6"),
    ErrorWord("ErrCode7"),
    ErrorWord("ErrCode8"),
    Choice("Test Type", &kTestTypeList),
    // The drive parses the record by position: a field wider than a byte would shift it.
    {.id = -1, .name = "Dwell Time", .kind = Kind::Long, .units = "x100ms", .range = Range::Drive, .min = 0,
     .max = 255, .valueKind = Value::Internal, .value = "10"},
    Choice("Operation Mode", &kOperationModeList, Value::Text, "PP Mode"),
    Choice("Mode of operation disaply", &kModeDisplayList, Value::Text, "Invalid Mode", "Err Code"),
    Choice("Task Run Mode", &kTaskRunModeList, Value::Text, "Enable"),
    Choice("Task Run Status", &kTaskRunStatusList, Value::None, nullptr, "Err Code"),
    {.id = -1, .name = "Task Run Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "Enabled"},
};

// clang-format on

} // namespace

// The spans point at constexpr arrays with static storage, so they stay valid for the whole run
// and callers need not copy them. Their length follows the array, but the count inside each text
// record is typed by hand: a changed default map needs both its fields and its count changed.
std::span<const TzPdoTextDef> Texts() { return kTexts; }
// Holds neither the dashed entry nor the padding entry 0x00000008, although default map 0x1600
// uses that padding after its 8-bit mode object; whoever builds the choice adds both.
std::span<const TzPdoObject> ReceiveObjects() { return kReceiveObjects; }
std::span<const TzPdoObject> TransmitObjects() { return kTransmitObjects; }
std::span<const Def> EcatStatus() { return kEcatStatus; }
// Has the same length and order as EcatStatus, so one can stand in for the other.
std::span<const Def> EcatStatusFaultReaction() { return kEcatStatusFaultReaction; }
std::span<const Def> Monitors() { return kMonitors; }
// Callers should keep the order of the records, since repeated names and the shared id -1 leave
// position as the distinguishing mark.
std::span<const Def> TestPanel() { return kTestPanel; }

} // namespace vexan_pdo
