/*
 * Derives the Quen drive's axis A manufacturer rows from the Ostrel drive's. AxisA() first drops
 * the index runs in kLeftOut, then applies kAxisAEdits to what is left, and ManufacturerA() keeps
 * the result for later calls. The two steps can't be swapped, because some edits put Quen objects
 * at an index the first step clears. Rows named in neither list come through unchanged, so a
 * change to the Ostrel table also changes this drive's page unless an edit here replaces that row.
 */
#include "drives/models/DriveParameterBuilder.h"
#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/QuenPdoTables.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"

#include <algorithm>
#include <vector>

namespace quen_pdo {

namespace {

using drive_param::Edit;
using drive_param::EditOp;

// The objects of the Ostrel drive's axis A that the Quen drive has not: the linear module
// settings, the preset velocities and the Travex position objects, as runs of indices.
struct IndexRun {
    // First index of the run, itself left out.
    int first;
    // Last index of the run, also left out; a run of one index has the same value in both fields.
    int last;
};
// Runs are compared by index alone, so an object goes with all its subindices. The first run drops
// 0x2114, 0x2115 and 0x2116. An index inside a run without a row in the Ostrel table does no harm,
// as it simply matches nothing. 0x2228 is listed although the Quen drive has an object there: the
// Ostrel object must go first, and the edits then insert Velocity Observer Enable with its four
// subindices. No Replace edit names an index from these runs, since its row would already be gone.
constexpr IndexRun kLeftOut[] = {
    {0x2114, 0x2116}, {0x2125, 0x213C}, {0x2209, 0x220F}, {0x2228, 0x2228}, {0x222A, 0x222C}, {0x232A, 0x2333},
};

// Where the Quen drive's axis A differs from the Ostrel one's, once those are gone: its own
// objects (some at indices the Ostrel drive uses otherwise), the rows marked special only on
// a drive with the special firmware flag, and the Ostrel rows it gives other access, defaults
// or display.
// clang-format off
const Edit<TzDictionaryEntry> kAxisAEdits[] = {
    {EditOp::Replace, "2006:01", {.index = 0x2006, .subindex = 0x01, .name = "Shunt Resistor Connection", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"}},
    {EditOp::Replace, "2015:01", {.index = 0x2015, .subindex = 0x01, .name = "Touch Probe 1", .type = "USINT", .access = "rw", .hex = true, .value = "0x4"}},
    {EditOp::Replace, "2015:02", {.index = 0x2015, .subindex = 0x02, .name = "Touch Probe 2", .type = "USINT", .access = "rw", .hex = true, .value = "0x5"}},
    {EditOp::InsertAfter, "2021", {.index = 0x2023, .subindex = 0x00, .name = "Axis-A Warning Disable Setting", .type = "USINT", .access = "ro", .value = "0"}},
    {EditOp::InsertAfter, "2023:00", {.index = 0x2023, .subindex = 0x01, .name = "Axis-A CAP Warning Disable", .type = "USINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2023:01", {.index = 0x2023, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .value = "0"}},
    {EditOp::InsertAfter, "2023:02", {.index = 0x2023, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .value = "0"}},
    {EditOp::InsertAfter, "2023:03", {.index = 0x2023, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .value = "0"}},
    {EditOp::Replace, "2118", {.index = 0x2118, .subindex = -1, .name = "Tuningless Gain", .type = "UINT", .access = "rw", .value = "5"}},
    {EditOp::Replace, "2121", {.index = 0x2121, .subindex = -1, .name = "Axis-A Tuningless Feedforward Gain", .type = "UINT", .access = "rw", .value = "0"}},
    {EditOp::Replace, "2122", {.index = 0x2122, .subindex = -1, .name = "Synchronous Error Compensator Gain", .type = "UINT", .access = "rw", .value = "5", .special = true}},
    {EditOp::Replace, "2123", {.index = 0x2123, .subindex = -1, .name = "Synchronous Error Compensator Feedforward Gain", .type = "UINT", .access = "rw", .value = "0", .special = true}},
    {EditOp::Replace, "2124", {.index = 0x2124, .subindex = -1, .name = "Synchronous Error Compensator DDC Gain", .type = "UINT", .access = "rw", .value = "1", .special = true}},
    {EditOp::Replace, "221B", {.index = 0x221B, .subindex = -1, .name = "Velocity Command Smoothing Filter Frequency", .type = "UINT", .access = "rw", .value = "386"}},
    {EditOp::Replace, "221C", {.index = 0x221C, .subindex = -1, .name = "Path Tracking Mode Velocity Command/Feedback LPF Bandwidth", .type = "UINT", .access = "rw", .value = "37"}},
    {EditOp::Replace, "2220", {.index = 0x2220, .subindex = -1, .name = "Persistent Oscillation Compensation BPF LPF(w_L)", .type = "UINT", .access = "rw", .value = "600"}},
    {EditOp::Replace, "2221", {.index = 0x2221, .subindex = -1, .name = "Persistent Oscillation Compensation BPF HPF(w_H)", .type = "UINT", .access = "rw", .value = "150"}},
    {EditOp::Replace, "2222", {.index = 0x2222, .subindex = -1, .name = "Persistent Oscillation Compensation Kd Gain(K_d)", .type = "UINT", .access = "rw", .value = "10"}},
    {EditOp::Replace, "2223", {.index = 0x2223, .subindex = -1, .name = "Persistent Oscillation Compensation LPF(K_r)", .type = "UINT", .access = "rw", .value = "50"}},
    {EditOp::InsertAfter, "2223", {.index = 0x2224, .subindex = -1, .name = "Freezing Deceleration", .type = "UDINT", .access = "rw", .value = "3500"}},
    {EditOp::InsertAfter, "2224", {.index = 0x2225, .subindex = -1, .name = "Freezing Detect Velocity", .type = "UINT", .access = "rw", .value = "100"}},
    {EditOp::InsertAfter, "2225", {.index = 0x2226, .subindex = -1, .name = "Freezing Stop Detect Velocity", .type = "UINT", .access = "rw", .value = "10"}},
    {EditOp::InsertAfter, "2226", {.index = 0x2227, .subindex = -1, .name = "OHT Abnormal Moving Protection Velocity", .type = "UINT", .access = "rw", .value = "100"}},
    {EditOp::InsertAfter, "2227", {.index = 0x2228, .subindex = 0x00, .name = "Velocity Observer Enable", .type = "USINT", .access = "ro", .value = "4", .special = true}},
    {EditOp::InsertAfter, "2228:00", {.index = 0x2228, .subindex = 0x01, .name = "Smart Tuning Velocity Observer Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0", .special = true}},
    {EditOp::InsertAfter, "2228:01", {.index = 0x2228, .subindex = 0x02, .name = "SEC Velocity Observer Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0", .special = true}},
    {EditOp::InsertAfter, "2228:02", {.index = 0x2228, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0", .special = true}},
    {EditOp::InsertAfter, "2228:03", {.index = 0x2228, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0", .special = true}},
    {EditOp::Replace, "2229", {.index = 0x2229, .subindex = -1, .name = "Observer LPF(K_r)", .type = "UINT", .access = "rw", .value = "1000", .special = true}},
    {EditOp::Replace, "2314", {.index = 0x2314, .subindex = -1, .name = "Following Error Limit", .type = "UDINT", .access = "rw", .value = "2147483647"}},
    {EditOp::Replace, "231F", {.index = 0x231F, .subindex = -1, .name = "Position Command Smoothing Filter Frequency", .type = "UINT", .access = "rw", .value = "39"}},
    {EditOp::Replace, "2322", {.index = 0x2322, .subindex = -1, .name = "Smart Tuning Outer Loop P Gain", .type = "INT", .access = "rw", .value = "202"}},
    {EditOp::InsertAfter, "2323", {.index = 0x2325, .subindex = -1, .name = "Freezing Velocity Error", .type = "UDINT", .access = "rw", .value = "200"}},
    {EditOp::InsertAfter, "2325", {.index = 0x2326, .subindex = -1, .name = "Freezing Operation Holding Time", .type = "UINT", .access = "rw", .value = "1"}},
    {EditOp::InsertAfter, "2326", {.index = 0x2327, .subindex = -1, .name = "Freezing Stop Holding Time", .type = "UINT", .access = "rw", .value = "1"}},
    {EditOp::Replace, "2328", {.index = 0x2328, .subindex = -1, .name = "Position Command Abnormal Protection", .type = "UDINT", .access = "rw", .value = "41"}},
    {EditOp::Replace, "2329:00", {.index = 0x2329, .subindex = 0x00, .name = "Error Display Method", .type = "USINT", .access = "ro", .value = "4"}},
    {EditOp::Replace, "2329:01", {.index = 0x2329, .subindex = 0x01, .name = "Position Error Monitoring Method", .type = "USINT", .access = "rw", .value = "1"}},
    {EditOp::Replace, "2329:02", {.index = 0x2329, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro"}},
    {EditOp::Replace, "2329:03", {.index = 0x2329, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro"}},
    {EditOp::Replace, "2329:04", {.index = 0x2329, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro"}},
    {EditOp::Replace, "2424", {.index = 0x2424, .subindex = -1, .name = "Smart Tuning DDC Gain", .type = "INT", .access = "rw", .value = "8"}},
    {EditOp::InsertAfter, "2426:04", {.index = 0x2427, .subindex = 0x00, .name = "Current Controller Advanced Function", .type = "USINT", .access = "ro", .value = "4"}},
    {EditOp::InsertAfter, "2427:00", {.index = 0x2427, .subindex = 0x01, .name = "Hybrid Current Sensing Method", .type = "USINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2427:01", {.index = 0x2427, .subindex = 0x02, .name = "Torque DOB Enable", .type = "USINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2427:02", {.index = 0x2427, .subindex = 0x03, .name = "Freezing Stop Mode", .type = "USINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2427:03", {.index = 0x2427, .subindex = 0x04, .name = "DDC Q-Filter Order Select", .type = "USINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2427:04", {.index = 0x2428, .subindex = -1, .name = "Freezing Maximum Stopping Current", .type = "UINT", .access = "rw", .value = "300"}},
    {EditOp::InsertAfter, "2428", {.index = 0x2429, .subindex = -1, .name = "DDC Q-Value", .type = "UINT", .access = "rw", .value = "707"}},
    {EditOp::InsertAfter, "2429", {.index = 0x242A, .subindex = -1, .name = "Axis-A Tuningless Feedforward Limit Value", .type = "UINT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "242A", {.index = 0x242C, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000", .special = true}},
    {EditOp::InsertAfter, "242C", {.index = 0x242D, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10", .special = true}},
    {EditOp::InsertAfter, "242D", {.index = 0x242E, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100", .special = true}},
    {EditOp::InsertAfter, "2538:04", {.index = 0x2539, .subindex = -1, .name = "Axis-A Detection Level of Motor Overload", .type = "INT", .access = "rw", .value = "0"}},
    {EditOp::InsertAfter, "2A2D", {.index = 0x2A3B, .subindex = -1, .name = "ABSS Data", .type = "DINT", .access = "ro"}},
    {EditOp::InsertAfter, "2A3B", {.index = 0x2A3C, .subindex = -1, .name = "ABSA Data", .type = "DINT", .access = "ro"}},
    {EditOp::InsertAfter, "2A3C", {.index = 0x2A3D, .subindex = -1, .name = "Conv Hall Data", .type = "DINT", .access = "ro"}},
    {EditOp::InsertAfter, "2A3D", {.index = 0x2A3E, .subindex = -1, .name = "Conv Alarm Data", .type = "DINT", .access = "ro"}},
    {EditOp::InsertAfter, "2A3E", {.index = 0x2A3F, .subindex = -1, .name = "ECAT Homing Status", .type = "DINT", .access = "ro"}},
    {EditOp::InsertAfter, "2A3F", {.index = 0x2A40, .subindex = -1, .name = "ECAT Homing Error", .type = "DINT", .access = "ro"}},
};
// clang-format on

std::vector<TzDictionaryEntry> AxisA()
{
    // Collects copies, so that the Ostrel table, which the Ostrel pages share, isn't touched.
    std::vector<TzDictionaryEntry> rows;
    // The source is the finished Ostrel table, with that drive's own edits already in it, so the
    // keys below must fit those rows and not the Vexa ones. The namespace has to be written out,
    // because the function of this namespace has the same name and is the one being computed from
    // this result.
    for (const TzDictionaryEntry& row : ostrel_pdo::ManufacturerA()) {
        // Both ends count as inside. 0x2228 lies above the run ending at 0x220F but meets the run
        // that starts and ends at 0x2228, so it is left out. 0x2229 lies between that run and the
        // one starting at 0x222A, matches none and stays, which the later Replace of "2229" relies
        // on. The runs needn't be sorted, as each row is tested against them until one matches.
        const bool leftOut = std::ranges::any_of(
            kLeftOut, [&row](const IndexRun& run) { return row.index >= run.first && row.index <= run.last; });
        // Rows that stay are added in their old order, so the edits find their anchors in the same
        // sequence as in the Ostrel table.
        if (!leftOut)
            rows.push_back(row);
    }
    // Keys are the index in hex, followed by the subindex where the object has one: "2118" for a
    // row with subindex -1, "2329:01" for subindex 1. Many inserts hang on a row that an earlier
    // edit put in. 2023:00 goes after 2021, 2023:01 after 2023:00, and so on to 2023:04; likewise
    // 2224 to 2227 and then 2228:00 to 2228:04 follow 2223 one by one. Taking out or moving an
    // edit in such a chain removes the anchor of the next one, so that one must be given a new
    // anchor.
    return drive_param::EditedBy<TzDictionaryEntry>(rows, kAxisAEdits, vexan_pdo::IndexKey);
}

} // namespace

// Gives the rows of the Quen drive's 0x2000 objects. It has the same name and return type as the
// Ostrel function it builds on, and only the namespace tells them apart, so callers that see both
// must qualify the call.
std::span<const TzDictionaryEntry> ManufacturerA()
{
    // Filtering and editing run once, on the first call, which also builds the Ostrel table if
    // nothing has asked for it before. From then on both tables exist side by side, and this one
    // no longer depends on the other's vector.
    static const std::vector<TzDictionaryEntry> rows = AxisA();
    // The span refers to the static vector, which is const and lasts until the program ends, so
    // callers can hold on to it and to pointers to its rows.
    return rows;
}

} // namespace quen_pdo
