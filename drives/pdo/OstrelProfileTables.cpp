/*
 * Derives the CiA 402 rows of the three axes, and the ids a copy into a connected drive writes,
 * from a single description of axis A. Profile() and ProfileCopied() must agree on the axis
 * offsets, since the ids refer to the moved rows. The 0xF000 page is a plain constant table.
 */
#include "drives/models/DriveParameterBuilder.h"
#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"

#include <string>
#include <vector>

namespace ostrel_pdo {

namespace {

using drive_param::Edit;
using drive_param::EditOp;

// The CiA 402 objects of axis A are the network drives' with the Travex objects first, a
// wider following error window and no position or velocity offset; axes B and C have the
// same rows 0x800 and 0x1000 higher.
// clang-format off
const Edit<TzDictionaryEntry> kProfileEdits[] = {
    {EditOp::Replace, "603F", {.index = 0x6000, .subindex = -1, .name = "Travex MOSI", .type = "UINT", .access = "rw"}},
    {EditOp::InsertAfter, "6000", {.index = 0x6001, .subindex = -1, .name = "Travex MISO", .type = "UINT", .access = "ro", .value = "0"}},
    {EditOp::InsertAfter, "6001", {.index = 0x6004, .subindex = -1, .name = "Travex RFID_DF6", .type = "DINT", .access = "ro", .value = "0"}},
    {EditOp::InsertAfter, "6004", {.index = 0x603F, .subindex = -1, .name = "Error Code", .type = "UINT", .access = "ro", .hex = true}},
    {EditOp::Replace, "6065", {.index = 0x6065, .subindex = -1, .name = "Following Error Window", .type = "UDINT", .access = "rw", .value = "999999999"}},
    {EditOp::Remove, "60B0"},
    {EditOp::Remove, "60B1"},
};

// The module layout of the drive's three axes.
constexpr TzDictionaryEntry kModularDevice[] = {
    {.index = 0xF000, .subindex = 0x00, .name = "Modular Device Profile", .type = "USINT", .access = "ro", .value = "2"},
    {.index = 0xF000, .subindex = 0x01, .name = "Module Index Distance", .type = "UINT", .access = "ro", .hex = true, .value = "0x0800"},
    {.index = 0xF000, .subindex = 0x02, .name = "Maximum Number of Modules", .type = "UINT", .access = "ro", .value = "3"},
    {.index = 0xF010, .subindex = 0x00, .name = "Module Profile List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF010, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF010, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF010, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "ro", .hex = true, .value = "0x00020192"},
    {.index = 0xF030, .subindex = 0x00, .name = "Configured Module Ident List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF030, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF030, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF030, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0xF050, .subindex = 0x00, .name = "Detected Module Ident List", .type = "USINT", .access = "ro", .value = "3"},
    {.index = 0xF050, .subindex = 0x01, .name = "Axis-A", .type = "UDINT", .access = "ro", .value = "0"},
    {.index = 0xF050, .subindex = 0x02, .name = "Axis-B", .type = "UDINT", .access = "ro", .value = "0"},
    {.index = 0xF050, .subindex = 0x03, .name = "Axis-C", .type = "UDINT", .access = "ro", .value = "0"},
};

// The objects of axis A that a copy into a connected drive writes: the profile motion's
// limits, speeds, ramps and jerks.
constexpr int kProfileCopiedA[] = {
    0x106068, 0x2A607B, 0x2B607B, 0x2A607D, 0x2B607D, 0x29607F, 0x296081, 0x296083,
    0x296084, 0x296085, 0x106086, 0x1E60A3, 0x2A60A4, 0x2B60A4, 0x2960C5, 0x2960C6,
};
// clang-format on

std::vector<TzDictionaryEntry> ProfileMoved(int offset)
{
    // The edits build on each other: 6000 takes the place of 603F, then 6001, 6004 and a new 603F
    // are each inserted after the one before. Changing their order would leave an anchor that
    // doesn't exist at that point.
    std::vector<TzDictionaryEntry> rows =
        drive_param::EditedBy<TzDictionaryEntry>(vexan_pdo::Profile(), kProfileEdits, vexan_pdo::IndexKey);
    // Moving comes after editing because the edit keys are axis A's indices. With offset 0x800,
    // 0x607A becomes 0x687A.
    for (TzDictionaryEntry& row : rows)
        row.index += offset;
    return rows;
}

std::vector<int> CopiedMoved(int offset)
{
    std::vector<int> ids(std::begin(kProfileCopiedA), std::end(kProfileCopiedA));
    // An id holds the index in its low 16 bits, so adding the offset moves just that: 0x2A607B
    // becomes 0x2A687B for axis B and 0x2A707B for axis C. No index here is high enough to carry
    // into the upper bits.
    for (int& id : ids)
        id += offset;
    return ids;
}

} // namespace

// The axis must be 0, 1 or 2, as it indexes the array directly.
std::span<const TzDictionaryEntry> Profile(int axis)
{
    // The first call builds all three axes, whichever is asked for.
    static const std::vector<TzDictionaryEntry> rows[] = {ProfileMoved(0), ProfileMoved(kProfileAxisStep),
                                                           ProfileMoved(2 * kProfileAxisStep)};
    return rows[axis];
}

std::span<const int> ProfileCopied(int axis)
{
    // Uses the same offsets in the same order as Profile(), so ids and rows of an axis match.
    static const std::vector<int> ids[] = {CopiedMoved(0), CopiedMoved(kProfileAxisStep),
                                           CopiedMoved(2 * kProfileAxisStep)};
    return ids[axis];
}

std::span<const TzDictionaryEntry> ModularDevice()
{
    // Module Index Distance, 0x0800, is the same step as kProfileAxisStep but written as text, so
    // the two must be changed together.
    return kModularDevice;
}

} // namespace ostrel_pdo
