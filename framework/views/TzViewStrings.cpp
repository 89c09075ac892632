#include "framework/views/TzViewStrings.h"

#include "framework/model/TzStringTable.h"

namespace {

struct Text {
    int id;
    const char* text;
};

const Text kBuiltIn[] = {
    {TzViewStrings::kFtNumber, "Ft Number"},
    {TzViewStrings::kParameter, "Parameter"},
    {TzViewStrings::kValue, "Value"},
    {TzViewStrings::kUnits, "Units"},
    {TzViewStrings::kDefault, "Default"},
    {TzViewStrings::kMin, "Min"},
    {TzViewStrings::kMax, "Max"},
    {TzViewStrings::kFlag, "Flag"},
    {TzViewStrings::kSize, "size"},
    {TzViewStrings::kType, "type"},
    {TzViewStrings::kValueSpinEdit, "Value Spin Edit"},
    {TzViewStrings::kSpinEditIncrement, "Spin Edit Increment"},
    {TzViewStrings::kSpinEditPrecision, "Spin Edit Precision"},
    // A copy that stopped before its end: why, then what became of it.
    {TzViewStrings::kCopyCancelled, "The copy did not complete: it was cancelled."},
    {TzViewStrings::kCopyLinkLost, "The copy did not complete: communications with the drive were lost."},
    {TzViewStrings::kCopyFailed, "The copy did not complete: it stopped at an error."},
    {TzViewStrings::kNothingCopied, "Nothing was copied."},
    {TzViewStrings::kPartlyCopied, "What was copied before it stopped stays."},
    {TzViewStrings::kReplacedDeleted, "The older file of that name was deleted."},
    // An export that stopped before its end, and what became of its file.
    {TzViewStrings::kExportLinkLost, "The export did not complete: communications with the drive were lost."},
    {TzViewStrings::kExportFailed, "The export did not complete: it stopped at an error."},
    {TzViewStrings::kFileNotWritten, "The file was not written."},
    // A scope data file of more rows than the oscilloscope keeps: the file, its rows, the most.
    {TzViewStrings::kScopeFileTooLong,
     "\"%s\" holds %d samples a channel; this oscilloscope keeps at most %d. The file was not opened."},
    // A setting of a scope data file the scope cannot take: the file, the row, its value, why.
    {TzViewStrings::kScopeFileValue, "\"%s\", %s: %s is refused (%s). The file was not opened."},
    // After a copy, one line a value: those it took past their rows' ranges, those the drive
    // refused (with what the drive holds), those the target could not take (a text of
    // another length than the target's).
    {TzViewStrings::kCopyPastRange,
     "These values are outside their rows' ranges; they were copied as the source holds them:\n%s"},
    {TzViewStrings::kCopyRefused, "The drive refused these values:\n%s"},
    {TzViewStrings::kCopyNotTaken, "These values could not be taken; the target keeps its own:\n%s"},
};

} // namespace

std::string TzViewStrings::Load(int id)
{
    std::string text = TzStringTable::Load(id);
    if (!text.empty())
        return text;
    for (const Text& entry : kBuiltIn)
        if (entry.id == id)
            return entry.text;
    return {};
}
