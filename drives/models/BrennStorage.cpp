/*
 * Describes to the drive storage base how each value class travels over the serial line, pairing a
 * read command with an optional write command. Brenn() and DataClasses() hand out the same rows,
 * so a change to one reaches both. For number 7, class 0 formats its write command as CHP007,
 * while class 5 keeps STR and puts 007 in the data.
 */
#include "drives/models/BrennStorage.h"

#include "app/online/TzDriveDataClass.h"
#include "app/online/TzOnLineStorage.h"

namespace {

using Op = TzDriveDataClass;

// Double is absent here, so these rows take a double for writing but not for reading.
constexpr unsigned kNumbers = Op::Text | Op::Integer | Op::Float;
constexpr unsigned kWritten = Op::Text | Op::Integer | Op::Float | Op::Double;

// clang-format off
constexpr TzDriveDataClass kClasses[] = {
    {.first = 0, .last = 0, .meaning = "parameter", .read = "SET%03d", .readBy = kNumbers,
     .write = "CHP%03d", .writeKind = Acknowledge, .writtenBy = kWritten},
    {.first = 1, .last = 1, .meaning = "status", .read = "STS", .readBy = Op::Text},
    {.first = 2, .last = 2, .meaning = "drive type text", .read = "TYP", .readBy = Op::Text},
    {.first = 3, .last = 3, .meaning = "version text", .read = "VER", .readBy = Op::Text},
    {.first = 4, .last = 4, .meaning = "monitor", .read = "MDM%02d", .readBy = Op::Text | Op::Integer},
    {.first = 5, .last = 5, .meaning = "parameter written until done", .read = "SET%03d", .readBy = kNumbers,
     .write = "STR", .writeData = "%03d", .writeKind = UntilTok, .writtenBy = kWritten},
    {.first = 6, .last = 6, .meaning = "extended parameter", .read = "XET%04d", .readBy = kNumbers,
     .write = "XHP%04d", .writeKind = Acknowledge, .writtenBy = kWritten},
    {.first = 7, .last = 7, .meaning = "extended parameter written until done", .read = "XET%04d",
     .readBy = kNumbers, .write = "XTR", .writeData = "%04d", .writeKind = UntilTok, .writtenBy = kWritten},
};
// clang-format on

} // namespace

std::span<const TzDriveDataClass> serial_line::DataClasses()
{
    return kClasses;
}

const TzDriveStorage::Family& BrennStorage::Brenn()
{
    // Built on the first call and kept until the program ends, so the reference the constructor
    // hands its base stays valid.
    static const Family family{.classes = kClasses,
                               .attempts = 4,
                               .rawDataLastKind = true,
                               .unservedIsError = true,
                               .doubleAsFloat = true,
                               .patchVersion = true};
    return family;
}
