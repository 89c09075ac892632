/*
 * Holds the command table for the drive data classes and looks up the row for a class number. A
 * caller takes the class from the upper 16 bits of an attribute id, gets its row from Find, checks
 * readBy or writtenBy for the typed operation, and formats the row's command with the number,
 * Subindex and width. For class 17 the row 16 to 28 applies, giving subindex 17 - 16 = 1 and a
 * width of 16 bits.
 */
#include "app/online/TzDriveDataClass.h"

#include "app/online/TzOnLineStorage.h"

namespace {

using Op = TzDriveDataClass;
using Reply = TzDriveDataClass::Reply;

// Double is missing here although kWritten has it: among these rows, class 5 alone can be read as
// Double.
constexpr unsigned kNumbers = Op::Text | Op::Integer | Op::Float;
constexpr unsigned kWritten = Op::Text | Op::Integer | Op::Float | Op::Double;
// Index, subindex and entry width; a write adds "&" and the value.
constexpr const char* kEntryRead = "PDR%06X%02X%02X";
// Index 0x1018 in class 42 has subindex 42 - 41 = 1 and width 0x20, so the command starts
// "PDW0010180120&". The width is printed in hexadecimal, hence 20 for 32 bits.
constexpr const char* kEntryWrite = "PDW%06X%02X%02X&";

// clang-format off
constexpr TzDriveDataClass kClasses[] = {
    {.first = 0, .last = 0, .meaning = "parameter", .read = "SET%03d", .readBy = kNumbers,
     .write = "CHP%03d", .writeKind = Acknowledge, .writtenBy = kWritten},
    {.first = 1, .last = 1, .meaning = "status", .read = "STS", .readBy = Op::Text},
    {.first = 2, .last = 2, .meaning = "drive type text", .read = "TYP", .readBy = Op::Text},
    {.first = 3, .last = 3, .meaning = "version text", .read = "VER", .readBy = Op::Text},
    {.first = 4, .last = 4, .meaning = "monitor", .read = "MDM%02d", .readBy = Op::Text | Op::Integer},
    {.first = 5, .last = 5, .meaning = "extended monitor", .read = "MDE%03d",
     .readBy = Op::Text | Op::Integer | Op::Double},
    {.first = 6, .last = 6, .meaning = "parameter written until done", .read = "SET%03d", .readBy = kNumbers,
     .write = "STR", .writeData = "%03d", .writeKind = UntilTok, .writtenBy = kWritten},
    {.first = 9, .last = 9, .meaning = "extended parameter", .read = "XET%05d", .readBy = kNumbers,
     .write = "XHP%05d", .writeKind = Acknowledge, .writtenBy = kWritten},
    {.first = 10, .last = 10, .meaning = "extended parameter written until done", .read = "XET%05d",
     .readBy = kNumbers, .write = "XTR", .writeData = "%05d", .writeKind = UntilTok, .writtenBy = kWritten},
    {.first = 11, .last = 11, .meaning = "extended status", .read = "STE", .readBy = Op::Text},
    {.first = 12, .last = 12, .meaning = "kept in the program, never exchanged"},
    {.first = 13, .last = 13, .meaning = "sync-manager assignment", .read = "PDR%06X*", .readBy = Op::Text,
     .reply = Reply::PadAssignment, .write = "PDW%06X*", .writeKind = Acknowledge, .writtenBy = Op::Text,
     .dropsHead = true},
    {.first = 14, .last = 14, .meaning = "PDO mapping", .read = "PDR%06X*", .readBy = Op::Text,
     .reply = Reply::PadMap, .write = "PDW%06X*", .writeKind = Acknowledge, .writtenBy = Op::Text,
     .dropsHead = true},
    {.first = 15, .last = 15, .meaning = "PDO entry of a map", .read = "PPE000000&0000%02X", .readBy = Op::Text},
    {.first = 16, .last = 28, .meaning = "16-bit dictionary entry", .read = kEntryRead,
     .readBy = Op::Text | Op::Integer, .write = kEntryWrite, .writeKind = Acknowledge,
     .writtenBy = Op::Text | Op::Integer, .bits = 0x10, .subindexFrom = 16, .numericEntry = true},
    {.first = 29, .last = 29, .meaning = "16-bit dictionary entry at subindex 0x20", .read = kEntryRead,
     .readBy = Op::Text | Op::Integer, .write = kEntryWrite, .writeKind = Acknowledge,
     .writtenBy = Op::Text | Op::Integer, .bits = 0x10, .fixedSubindex = 0x20, .numericEntry = true},
    {.first = 30, .last = 40, .meaning = "8-bit dictionary entry", .read = kEntryRead,
     .readBy = Op::Text | Op::Integer, .write = kEntryWrite, .writeKind = Acknowledge,
     .writtenBy = Op::Text | Op::Integer, .bits = 0x08, .subindexFrom = 30, .numericEntry = true},
    {.first = 41, .last = 73, .meaning = "32-bit dictionary entry", .read = kEntryRead,
     .readBy = Op::Text | Op::Integer, .write = kEntryWrite, .writeKind = Acknowledge,
     .writtenBy = Op::Text | Op::Integer, .bits = 0x20, .subindexFrom = 41, .numericEntry = true},
    {.first = 74, .last = 105, .meaning = "dictionary text", .read = kEntryRead, .readBy = Op::Text,
     .reply = Reply::DropHead, .write = "PDW%06X", .writeKind = Acknowledge, .writtenBy = Op::Text,
     .dropsHead = true, .bits = 0x08, .subindexFrom = 74},
};
// clang-format on

} // namespace

// Classes 7 and 8, negative ones and those above 105 have no row and give null, so test the result
// before use. A row found does not mean that the class can be exchanged: class 12 has neither a
// read nor a write command. The rows are constants of the program, so the pointer stays valid.
const TzDriveDataClass* TzDriveDataClass::Find(int dataClass)
{
    return FindIn(kClasses, dataClass);
}

// Both ends of a range are included, and the first matching row wins if ranges overlap. The result
// points into the caller's rows, which must outlive it.
const TzDriveDataClass* TzDriveDataClass::FindIn(std::span<const TzDriveDataClass> rows, int dataClass)
{
    for (const TzDriveDataClass& row : rows)
        if (dataClass >= row.first && dataClass <= row.last)
            return &row;
    return nullptr;
}
