/*
 * Holds the constant tables behind the Ostrel mapping editor and derives the larger ones from
 * small ones. The object lists are written once with axis A's indices, and ThreeAxes repeats them
 * at compile time for axes B and C. The rows of the 0x1000 and 0x5000 pages start from the Vexa
 * network drives' tables and are changed by edit lists at the first call. The accessors at the end
 * hand out spans over storage that lasts as long as the program, so callers can keep them but must
 * not expect to change the rows.
 */
#include "drives/pdo/OstrelPdoTables.h"

#include "drives/pdo/VexaNetworkDictionaryTables.h"

#include <array>
#include <cstddef>
#include <vector>

namespace ostrel_pdo {

namespace {

// The objects of axis B lie 0x800 above those of axis A in the CiA 402 area, those of axis C
// 0x1000 above; the mapping entry holds the index in its upper 16 bits.
constexpr std::uint32_t kAxisStep = 0x0800u << 16;

// clang-format off
// In property order: the receive maps of axes A, B and C (six fixed ones and the user map
// each), then the transmit maps the same way, then the two assignments.
constexpr TzPdoTextDef kTexts[] = {
    {.index = 0x1600, .name = "1st Receive PDO Mapping(Axis A)", .access = "ro", .count = 7, .fields = {0x60400010, 0x607A0020, 0x60FF0020, 0x60710010, 0x60600008, 0x00000008, 0x60B80010}},
    {.index = 0x1601, .name = "2nd Receive PDO Mapping(Axis A)", .access = "ro", .count = 2, .fields = {0x60400010, 0x607A0020}},
    {.index = 0x1602, .name = "3rd Receive PDO Mapping(Axis A)", .access = "ro", .count = 2, .fields = {0x60400010, 0x60FF0020}},
    {.index = 0x1603, .name = "4th Receive PDO Mapping(Axis A)", .access = "ro", .count = 2, .fields = {0x60400010, 0x60710010}},
    {.index = 0x1604, .name = "5th Receive PDO Mapping(Axis A)", .access = "ro", .count = 1, .fields = {0x60400010}},
    {.index = 0x1605, .name = "6th Receive PDO Mapping(Axis A)", .access = "ro", .count = 10, .fields = {0x60400010, 0x607A0020, 0x60FF0020, 0x60710010, 0x60600008, 0x00000008, 0x60810020, 0x60830020, 0x60840020, 0x60A40120}},
    {.index = 0x1700, .name = "User Receive PDO Mapping(Axis A)", .access = "rw", .count = 10, .fields = {0x60400010, 0x60000010}},
    {.index = 0x1610, .name = "1st Receive PDO Mapping(Axis B)", .access = "ro", .count = 7, .fields = {0x68400010, 0x687A0020, 0x68FF0020, 0x68710010, 0x68600008, 0x00000008, 0x68B80010}},
    {.index = 0x1611, .name = "2nd Receive PDO Mapping(Axis B)", .access = "ro", .count = 2, .fields = {0x68400010, 0x687A0020}},
    {.index = 0x1612, .name = "3rd Receive PDO Mapping(Axis B)", .access = "ro", .count = 2, .fields = {0x68400010, 0x68FF0020}},
    {.index = 0x1613, .name = "4th Receive PDO Mapping(Axis B)", .access = "ro", .count = 2, .fields = {0x68400010, 0x68710010}},
    {.index = 0x1614, .name = "5th Receive PDO Mapping(Axis B)", .access = "ro", .count = 1, .fields = {0x68400010}},
    {.index = 0x1615, .name = "6th Receive PDO Mapping(Axis B)", .access = "ro", .count = 10, .fields = {0x68400010, 0x687A0020, 0x68FF0020, 0x68710010, 0x68600008, 0x00000008, 0x68810020, 0x68830020, 0x68840020, 0x68A40120}},
    {.index = 0x1710, .name = "User Receive PDO Mapping(Axis B)", .access = "rw", .count = 10, .fields = {0x68400010, 0x68000010}},
    {.index = 0x1620, .name = "1st Receive PDO Mapping(Axis C)", .access = "ro", .count = 7, .fields = {0x70400010, 0x707A0020, 0x70FF0020, 0x70710010, 0x70600008, 0x00000008, 0x70B80010}},
    {.index = 0x1621, .name = "2nd Receive PDO Mapping(Axis C)", .access = "ro", .count = 2, .fields = {0x70400010, 0x707A0020}},
    {.index = 0x1622, .name = "3rd Receive PDO Mapping(Axis C)", .access = "ro", .count = 2, .fields = {0x70400010, 0x70FF0020}},
    {.index = 0x1623, .name = "4th Receive PDO Mapping(Axis C)", .access = "ro", .count = 2, .fields = {0x70400010, 0x70710010}},
    {.index = 0x1624, .name = "5th Receive PDO Mapping(Axis C)", .access = "ro", .count = 1, .fields = {0x70400010}},
    {.index = 0x1625, .name = "6th Receive PDO Mapping(Axis C)", .access = "ro", .count = 10, .fields = {0x70400010, 0x707A0020, 0x70FF0020, 0x70710010, 0x70600008, 0x00000008, 0x70810020, 0x70830020, 0x70840020, 0x70A40120}},
    {.index = 0x1720, .name = "User Receive PDO Mapping(Axis C)", .access = "rw", .count = 10, .fields = {0x70400010, 0x70000010}},
    {.index = 0x1A00, .name = "1st Transmit PDO Mapping(Axis A)", .access = "ro", .count = 10, .fields = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60610008, 0x10010008, 0x60F40020, 0x60B90010, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A01, .name = "2nd Transmit PDO Mapping(Axis A)", .access = "ro", .count = 8, .fields = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60F40020, 0x60B90010, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A02, .name = "3rd Transmit PDO Mapping(Axis A)", .access = "ro", .count = 4, .fields = {0x60410010, 0x606C0020, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A03, .name = "4th Transmit PDO Mapping(Axis A)", .access = "ro", .count = 4, .fields = {0x60410010, 0x60770010, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A04, .name = "5th Transmit PDO Mapping(Axis A)", .access = "ro", .count = 4, .fields = {0x60410010, 0x60640020, 0x603F0010, 0x60FD0020}},
    {.index = 0x1A05, .name = "6th Transmit PDO Mapping(Axis A)", .access = "ro", .count = 9, .fields = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60610008, 0x10010008, 0x60F40020, 0x603F0010, 0x60FD0020}},
    {.index = 0x1B00, .name = "User Transmit PDO Mapping(Axis A)", .access = "rw", .count = 10, .fields = {0x60410010, 0x60010010, 0x60640020, 0x606C0020, 0x60770010, 0x60610008, 0x10010008, 0x603F0010, 0x60040020}},
    {.index = 0x1A10, .name = "1st Transmit PDO Mapping(Axis B)", .access = "ro", .count = 10, .fields = {0x68410010, 0x68640020, 0x686C0020, 0x68770010, 0x68610008, 0x10010008, 0x68F40020, 0x68B90010, 0x683F0010, 0x68FD0020}},
    {.index = 0x1A11, .name = "2nd Transmit PDO Mapping(Axis B)", .access = "ro", .count = 8, .fields = {0x68410010, 0x68640020, 0x686C0020, 0x68770010, 0x68F40020, 0x68B90010, 0x683F0010, 0x68FD0020}},
    {.index = 0x1A12, .name = "3rd Transmit PDO Mapping(Axis B)", .access = "ro", .count = 4, .fields = {0x68410010, 0x686C0020, 0x683F0010, 0x68FD0020}},
    {.index = 0x1A13, .name = "4th Transmit PDO Mapping(Axis B)", .access = "ro", .count = 4, .fields = {0x68410010, 0x68770010, 0x683F0010, 0x68FD0020}},
    {.index = 0x1A14, .name = "5th Transmit PDO Mapping(Axis B)", .access = "ro", .count = 4, .fields = {0x68410010, 0x68640020, 0x683F0010, 0x68FD0020}},
    {.index = 0x1A15, .name = "6th Transmit PDO Mapping(Axis B)", .access = "ro", .count = 9, .fields = {0x68410010, 0x68640020, 0x686C0020, 0x68770010, 0x68610008, 0x10010008, 0x68F40020, 0x683F0010, 0x68FD0020}},
    {.index = 0x1B10, .name = "User Transmit PDO Mapping(Axis B)", .access = "rw", .count = 10, .fields = {0x68410010, 0x68010010, 0x68640020, 0x686C0020, 0x68770010, 0x68610008, 0x10010008, 0x683F0010, 0x68040020}},
    {.index = 0x1A20, .name = "1st Transmit PDO Mapping(Axis C)", .access = "ro", .count = 10, .fields = {0x70410010, 0x70640020, 0x706C0020, 0x70770010, 0x70610008, 0x10010008, 0x70F40020, 0x70B90010, 0x703F0010, 0x70FD0020}},
    {.index = 0x1A21, .name = "2nd Transmit PDO Mapping(Axis C)", .access = "ro", .count = 8, .fields = {0x70410010, 0x70640020, 0x706C0020, 0x70770010, 0x70F40020, 0x70B90010, 0x703F0010, 0x70FD0020}},
    {.index = 0x1A22, .name = "3rd Transmit PDO Mapping(Axis C)", .access = "ro", .count = 4, .fields = {0x70410010, 0x706C0020, 0x703F0010, 0x70FD0020}},
    {.index = 0x1A23, .name = "4th Transmit PDO Mapping(Axis C)", .access = "ro", .count = 4, .fields = {0x70410010, 0x70770010, 0x703F0010, 0x70FD0020}},
    {.index = 0x1A24, .name = "5th Transmit PDO Mapping(Axis C)", .access = "ro", .count = 4, .fields = {0x70410010, 0x70640020, 0x703F0010, 0x70FD0020}},
    {.index = 0x1A25, .name = "6th Transmit PDO Mapping(Axis C)", .access = "ro", .count = 9, .fields = {0x70410010, 0x70640020, 0x706C0020, 0x70770010, 0x70610008, 0x10010008, 0x70F40020, 0x703F0010, 0x70FD0020}},
    {.index = 0x1B20, .name = "User Transmit PDO Mapping(Axis C)", .access = "rw", .count = 10, .fields = {0x70410010, 0x70010010, 0x70640020, 0x706C0020, 0x70770010, 0x70610008, 0x10010008, 0x703F0010, 0x70040020}},
    {.index = 0x1C12, .name = "Sync Manager 2 PDO Assignment", .access = "rw", .count = 3, .fields = {0x00001600, 0x00001610, 0x00001620}},
    {.index = 0x1C13, .name = "Sync Manager 3 PDO Assignment", .access = "rw", .count = 3, .fields = {0x00001A00, 0x00001A10, 0x00001A20}},
};

// The receive objects of one axis, with axis A's indices.
constexpr TzPdoObject kReceiveAxis[] = {
    {0x60000010, "Travex MOSI"},           {0x60400010, "Control Word"},
    {0x60600008, "Modes of Operation"},    {0x60710010, "Target Torque"},
    {0x60740010, "Torque Demand Value"},   {0x60760020, "Motor Rated Torque"},
    {0x607A0020, "Target Position"},       {0x607C0020, "Home Offset"},
    {0x60810020, "Profile Velocity"},      {0x60830020, "Profile Acceleration"},
    {0x60840020, "Profile Deceleration"},  {0x60980008, "Homing Method"},
    {0x60990120, "Speed For Switch"},      {0x60990220, "Speed For Zero"},
    {0x609A0020, "Homing Acceleration"},   {0x60A30008, "Profile Jerk Use"},
    {0x60A40120, "Profile Jerk1"},         {0x60A40220, "Profile Jerk2"},
    {0x60B80010, "Touch Probe Function"},  {0x60E00010, "Positive Torque Limit Value"},
    {0x60E10010, "Negative Torque Limit Value"}, {0x60FE0120, "Digital Outputs"},
    {0x60FE0220, "Mask"},                  {0x60FF0020, "Target Velocity"},
};

// The transmit objects every axis shares, before the axes' own.
constexpr TzPdoObject kTransmitCommon[] = {
    {0x10010008, "Error register"},        {0x10F30410, "New Message Available"},
    {0x50120020, "Monitor_A"},             {0x50130020, "Monitor_B"},
    {0x50140020, "Monitor_C"},             {0x50150020, "DC Shift Time"},
    {0x50160020, "Max DC Shift Time"},     {0x50170020, "SYS interrupt status"},
    {0x50200020, "HouseKeeping Time"},     {0x50210020, "Max HouseKeeping Time"},
    {0x50220020, "SM Event CycleTime"},    {0x50230020, "Max SM Event CycleTime"},
};

// The transmit objects of one axis, with axis A's indices.
constexpr TzPdoObject kTransmitAxis[] = {
    {0x60010010, "Travex MISO"},           {0x60040020, "Travex RFID_DF6"},
    {0x603F0010, "Error Code"},            {0x60410010, "Status Word"},
    {0x60610008, "Modes of Operation Display"}, {0x60640020, "Position Actual Value"},
    {0x606C0020, "Velocity Actual Value"}, {0x60770010, "Torque Actual Value"},
    {0x60B90010, "Touch Probe Status"},    {0x60BA0020, "Touch Probe Pos1 Pos Value"},
    {0x60BB0020, "Touch Probe Pos1 Neg Value"}, {0x60BC0020, "Touch Probe Pos2 Pos Value"},
    {0x60BD0020, "Touch Probe Pos2 Neg Value"}, {0x60D50010, "Touch Probe 1 Positive Edge Counter"},
    {0x60D60010, "Touch Probe 1 Negative Edge Counter"}, {0x60D70010, "Touch Probe 2 Positive Edge Counter"},
    {0x60D80010, "Touch Probe 2 Negative Edge Counter"}, {0x60F40020, "Following Error Actual Value"},
    {0x60FD0020, "Digital Inputs"},
};

// The fixed maps of all three axes come first and the user maps last, unlike kTexts, where each
// user map follows its own axis's fixed ones. Positions can't be carried from one table to the
// other: counted from zero, 0x1700 is entry 18 here and entry 6 in kTexts. Each index named here
// has its map in kTexts.
constexpr TzPdoAssignable kReceivePdos[] = {
    {0x1600, "0x1600"}, {0x1601, "0x1601"}, {0x1602, "0x1602"}, {0x1603, "0x1603"}, {0x1604, "0x1604"},
    {0x1605, "0x1605"}, {0x1610, "0x1610"}, {0x1611, "0x1611"}, {0x1612, "0x1612"}, {0x1613, "0x1613"},
    {0x1614, "0x1614"}, {0x1615, "0x1615"}, {0x1620, "0x1620"}, {0x1621, "0x1621"}, {0x1622, "0x1622"},
    {0x1623, "0x1623"}, {0x1624, "0x1624"}, {0x1625, "0x1625"}, {0x1700, "0x1700"}, {0x1710, "0x1710"},
    {0x1720, "0x1720"},
};

// Same layout as the receive list: six fixed maps for each axis, then the three user maps. 0x1B00
// is entry 18 here but entry 27 in kTexts, where the 21 receive maps and six fixed transmit maps
// of axis A stand before it.
constexpr TzPdoAssignable kTransmitPdos[] = {
    {0x1A00, "0x1A00"}, {0x1A01, "0x1A01"}, {0x1A02, "0x1A02"}, {0x1A03, "0x1A03"}, {0x1A04, "0x1A04"},
    {0x1A05, "0x1A05"}, {0x1A10, "0x1A10"}, {0x1A11, "0x1A11"}, {0x1A12, "0x1A12"}, {0x1A13, "0x1A13"},
    {0x1A14, "0x1A14"}, {0x1A15, "0x1A15"}, {0x1A20, "0x1A20"}, {0x1A21, "0x1A21"}, {0x1A22, "0x1A22"},
    {0x1A23, "0x1A23"}, {0x1A24, "0x1A24"}, {0x1A25, "0x1A25"}, {0x1B00, "0x1B00"}, {0x1B10, "0x1B10"},
    {0x1B20, "0x1B20"},
};

// The 0x1000 objects of the network drives with the Ostrel names, access and widths: rows
// 10E0:03 and 10E0:04 are typed UINT but are 8-bit objects on the drive.
using drive_param::Edit;
using drive_param::EditOp;
// Edits are matched by the row's name in the Vexa table, so the text after the operation is the
// old name and the braces hold the complete new row. "Store Vexa Specific Parameters", for
// example, gives way to a row with another name at 0x1010:04. Fields that a row here leaves out
// take their defaults and aren't carried over from the old row, so a replacement must repeat
// whatever should stay. The two 0x10E0 rows set their ids explicitly, with the index in the low 16
// bits.
const Edit<TzDictionaryEntry> kCommunicationEdits[] = {
    {EditOp::Replace, "Store Vexa Specific Parameters",
     {.index = 0x1010, .subindex = 0x04, .name = "Store Manufacturer Specific Parameters", .type = "UDINT", .access = "rw"}},
    {EditOp::Replace, "Restore Vexa Specific Parameters",
     {.index = 0x1011, .subindex = 0x04, .name = "Restore Manufacturer Specific Parameters", .type = "UDINT", .access = "rw"}},
    {EditOp::Replace, "Station Alias ID Setting via User Parameter",
     {.index = 0x10E0, .subindex = 0x03, .name = "Station Alias ID Setting via User Parameter", .type = "UINT", .access = "ro", .id = 0x2110E0}},
    {EditOp::Replace, "Reserved",
     {.index = 0x10E0, .subindex = 0x04, .name = "Reserved", .type = "UINT", .access = "ro", .id = 0x2210E0}},
    {EditOp::Replace, "Backup Parameter Handling",
     {.index = 0x10F0, .subindex = 0x00, .name = "Backup CiA402 Parameter Handling", .type = "USINT", .access = "ro", .value = "2"}},
    {EditOp::Replace, "Backup Parameter Checksum",
     {.index = 0x10F0, .subindex = 0x01, .name = "Backup CiA402 Parameter Checksum", .type = "UDINT", .access = "ro", .hex = true, .value = "0xffffffff"}},
    {EditOp::Replace, "Backup Parameter Changed",
     {.index = 0x10F0, .subindex = 0x02, .name = "Backup CiA402 Parameter Changed", .type = "USINT", .access = "rw", .value = "1"}},
    {EditOp::Replace, "Newest Acknowledged Message",
     {.index = 0x10F3, .subindex = 0x03, .name = "Newest Acknowledged Message", .type = "USINT", .access = "ro"}},
    {EditOp::Replace, "Flags", {.index = 0x10F3, .subindex = 0x05, .name = "Flags", .type = "UINT", .access = "ro"}},
};

// The 0x5000 objects of the network drives without the SDO times and the homing objects.
const Edit<TzDictionaryEntry> kDiagnosticsEdits[] = {
    {EditOp::Remove, "SDO scan time"},     {EditOp::Remove, "SDO proc time"}, {EditOp::Remove, "Forced Homing Flag"},
    {EditOp::Remove, "Home Current"},      {EditOp::Remove, "Home Current Time"},
};
// clang-format on

// The common objects, then the list of one axis for axes A, B and C in turn.
template <std::size_t Common, std::size_t Axis>
constexpr std::array<TzPdoObject, Common + 3 * Axis> ThreeAxes(std::span<const TzPdoObject, Common> common,
                                                                std::span<const TzPdoObject, Axis> axis)
{
    // The size follows from the two extents, so adding an object to an axis list enlarges the
    // result by three without another number to adjust.
    std::array<TzPdoObject, Common + 3 * Axis> objects{};
    // Runs on through both loops and ends at Common + 3 * Axis, the size of the array. As both
    // results are constexpr, a write past the end would stop the build.
    std::size_t next = 0;
    // Common objects are copied once and keep their entries, since they belong to the whole drive
    // and not to an axis.
    for (const TzPdoObject& object : common)
        objects[next++] = object;
    // Adding to the entry moves only the index in its upper 16 bits; subindex and bit length below
    // stay as they are. Target Position 0x607A0020 stays so in step 0, becomes 0x687A0020 in step
    // 1 and 0x707A0020 in step 2. The highest entry, 0x60FF0020, ends at 0x70FF0020, well within
    // 32 bits. The name is the same for each axis, so only the entry tells which axis an object
    // belongs to.
    for (std::uint32_t step = 0; step < 3; ++step)
        for (const TzPdoObject& object : axis)
            objects[next++] = TzPdoObject{object.entry + step * kAxisStep, object.name};
    return objects;
}

// There are no common receive objects, and as C++ has no empty arrays, an empty span with extent 0
// is spelled out to let the template deduce Common as 0. The 24 objects of axis A give 72. The
// 8-bit filler 0x00000008 that some receive maps contain isn't an object of this list.
constexpr auto kReceive = ThreeAxes(std::span<const TzPdoObject, 0>(), std::span(kReceiveAxis));
// Twelve common objects and 3 * 19 of the axes make 69. The error register 0x10010008 must stay
// among the common ones: the transmit maps of axes B and C hold it with the same index as those of
// axis A, so a moved copy would match none of them. The spans made from arrays carry their length
// in the type, which the template needs.
constexpr auto kTransmit = ThreeAxes(std::span(kTransmitCommon), std::span(kTransmitAxis));

// Key function for the edit lists of the 0x1000 and 0x5000 pages. With names as keys, a row
// renamed in the Vexa tables must be renamed in the edits above as well. The CiA 402 and
// manufacturer tables use the index as their key instead.
const char* NameOf(const TzDictionaryEntry& entry)
{
    return entry.name;
}

} // namespace

// The order counts, as it is the property order: entries 0 to 20 are the receive maps, 21 to 41
// the transmit maps, 42 and 43 the assignments. The user maps have a count of 10 but spell out
// fewer fields, two for receive and nine for transmit, while the fixed maps list as many as they
// count.
std::span<const TzPdoTextDef> Texts() { return kTexts; }
// Axis A's 24 objects come first, then B's and C's in the same order, so the same object of the
// next axis is 24 entries further on.
std::span<const TzPdoObject> ReceiveObjects() { return kReceive; }
// The twelve drive-wide objects come first; axis A's start at entry 12, B's at 31 and C's at 50.
std::span<const TzPdoObject> TransmitObjects() { return kTransmit; }
std::span<const TzPdoAssignable> ReceivePdos() { return kReceivePdos; }
std::span<const TzPdoAssignable> TransmitPdos() { return kTransmitPdos; }
// Rows of the 0x1000 page. Its edits only replace, so the page keeps the number and order of the
// Vexa rows.
std::span<const TzDictionaryEntry> Communication()
{
    // Made on the first call and not while the program starts, so the Vexa table is asked for only
    // when a page needs it. Later calls reuse the vector.
    static const std::vector<TzDictionaryEntry> rows =
        drive_param::EditedBy<TzDictionaryEntry>(vexan_pdo::Communication(), kCommunicationEdits, NameOf);
    // The span points into the static vector, which is const and so never reallocates; a local
    // vector would leave it dangling.
    return rows;
}

// Rows of the 0x5000 page. Its edits only remove rows, so whatever remains has the text, type and
// default of the Vexa table, and a change there shows up here as well.
std::span<const TzDictionaryEntry> Diagnostics()
{
    // The Vexa rows are copied before the five named ones are dropped, so the network drives' own
    // page keeps them.
    static const std::vector<TzDictionaryEntry> rows =
        drive_param::EditedBy<TzDictionaryEntry>(vexan_pdo::Diagnostics(), kDiagnosticsEdits, NameOf);
    return rows;
}

} // namespace ostrel_pdo
