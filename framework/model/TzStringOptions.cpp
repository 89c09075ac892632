/*
 * Translates between an option's index and the text the storage holds for it. Add fills two lists
 * in step with the base's options, so one index reaches the shown text, the stored text and the
 * backup's stored text. ReadValue looks the text up to get an index, and WriteValue goes the other
 * way.
 */
#include "framework/model/TzStringOptions.h"

#include "framework/model/TzStorage.h"

#include <utility>

void TzStringOptions::Add(std::string stored, std::string shown, std::uint32_t firstVersion,
                          bool useBackup, const std::string& backupStored)
{
    AddOption(std::move(shown), firstVersion, useBackup);
    m_backupStored.push_back(backupStored);
    m_stored.push_back(std::move(stored));
}

const std::string& TzStringOptions::GetData(int index) const
{
    CheckIndex(index);
    return m_stored[static_cast<std::size_t>(index)];
}

bool TzStringOptions::FindIndexByStrData(const std::string& stored, int& index) const
{
    return FindFirst(m_stored, stored, index);
}

void TzStringOptions::Reserve(std::size_t count)
{
    TzOptions::Reserve(count);
    m_backupStored.reserve(count);
    m_stored.reserve(count);
}

void TzStringOptions::AddInvalid()
{
    Add(kInvalidText, kInvalidText, 0, false, kInvalidText);
}

bool TzStringOptions::ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index)
{
    std::string stored;
    // A failed read and a text that no option holds both give false, and the index keeps its
    // value.
    return storage->ReadString(classId, instance, attribute, stored) && FindIndexByStrData(stored, index);
}

bool TzStringOptions::UseBackup(int& index)
{
    // Checked first because the index is used below as a subscript into the backup texts.
    CheckIndex(index);
    if (!UsesBackup(index))
        return false;
    FindIndexByStrData(m_backupStored[static_cast<std::size_t>(index)], index);
    return true;
}

bool TzStringOptions::WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index)
{
    // An index that is not valid gives false before anything is written.
    if (!IsValid(index))
        return false;
    return storage->WriteString(classId, instance, attribute, m_stored[static_cast<std::size_t>(index)]);
}
