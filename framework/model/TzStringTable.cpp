#include "framework/model/TzStringTable.h"

#include <span>

namespace {

// The framework's own texts.
const TzResourceString kBuiltIn[] = {
    {19703, "1.2"}, // the version of the exchange files this program writes
    // A step that could not put back what it changed (TzDriveRestore): the values, one a line.
    {20031, "These values could not be put back into the drive. It held them before:\n%s"},
    // A derived write the drive was not given (TzDerivedWrite): the value's name.
    {20032, "not written: %s was not read from this drive"},
    // The same after a user's step: the lines, one a line.
    {20033, "These values were not written to the drive:\n%s"},
    // Motors of the motor database whose rows cannot be read (TzMotorOptions): one a line.
    {20034, "These motors of the motor database cannot be offered:\n%s"},
    // A message that names the first lines of a long list: how many more its details list.
    {20035, "... and %d more (Show Details lists them all)"},
    // An object deleted with rows of the file below it that the tree kept out (DBStorage::
    // Delete deletes them with it): its name, and how many.
    {20036, "%s held one row of the file that the workspace does not show; it was deleted with it."},
    {20037, "%s held %d rows of the file that the workspace does not show; they were deleted with it."},
    {20038, "The object deleted"},
    {45618, "Do you want to access this parameter in the future?"},
};

std::span<const TzResourceString> s_module;

const char* Find(std::span<const TzResourceString> table, int id)
{
    for (const TzResourceString& entry : table)
        if (entry.id == id && entry.text)
            return entry.text;
    return nullptr;
}

} // namespace

std::string TzStringTable::Load(int id)
{
    if (const char* text = Find(s_module, id))
        return text;
    if (const char* text = Find(kBuiltIn, id))
        return text;
    return {};
}

void TzStringTable::SetModuleTable(const TzResourceString* table, std::size_t count)
{
    s_module = table ? std::span<const TzResourceString>(table, count) : std::span<const TzResourceString>();
}

std::pair<const TzResourceString*, std::size_t> TzStringTable::ModuleTable()
{
    return {s_module.data(), s_module.size()};
}
