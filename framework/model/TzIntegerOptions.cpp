#include "framework/model/TzIntegerOptions.h"

#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"

#include <optional>
#include <utility>

template <typename T>
void TzIntegerOptions<T>::Add(T value, std::string text, std::uint32_t firstVersion, bool useBackup, T backupValue)
{
    AddOption(std::move(text), firstVersion, useBackup);
    m_values.push_back(value);
    m_backupValues.push_back(backupValue);
}

template <typename T>
void TzIntegerOptions<T>::Add(T value, int textId, std::uint32_t firstVersion, bool useBackup, T backupValue)
{
    Add(value, TzStringTable::Load(textId), firstVersion, useBackup, backupValue);
}

template <typename T>
void TzIntegerOptions<T>::Reserve(std::size_t count)
{
    TzOptions::Reserve(count);
    m_values.reserve(count);
    m_backupValues.reserve(count);
}

template <typename T>
T TzIntegerOptions<T>::GetData(int index) const
{
    CheckIndex(index);
    return m_values[static_cast<std::size_t>(index)];
}

template <typename T>
bool TzIntegerOptions<T>::GetIndex(T value, int& index) const
{
    return FindFirst(m_values, value, index);
}

template <typename T>
void TzIntegerOptions<T>::AddInvalid()
{
    Add(kInvalidValue, kInvalidText, 0, false, kInvalidValue);
}

template <typename T>
bool TzIntegerOptions<T>::ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index)
{
    std::optional<std::int64_t> held;
    ReadHeld(storage, classId, instance, attribute, held);
    return held && IndexOfHeld(*held, index);
}

template <typename T>
bool TzIntegerOptions<T>::ReadHeld(TzStorage* storage, int classId, int instance, int attribute,
                                   std::optional<std::int64_t>& held)
{
    T value = 0;
    bool read = false;
    if constexpr (std::is_signed_v<T>)
        read = storage->ReadLong(classId, instance, attribute, value, m_dataSize);
    else
        read = storage->ReadUlong(classId, instance, attribute, value, m_dataSize);
    held = read ? std::optional<std::int64_t>(value) : std::nullopt;
    return true;
}

template <typename T>
bool TzIntegerOptions<T>::IndexOfHeld(std::int64_t value, int& index) const
{
    return std::in_range<T>(value) && GetIndex(static_cast<T>(value), index);
}

template <typename T>
bool TzIntegerOptions<T>::HeldAt(int index, std::int64_t& value) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size())
        return false;
    value = m_values[static_cast<std::size_t>(index)];
    return true;
}

template <typename T>
bool TzIntegerOptions<T>::WriteHeld(TzStorage* storage, int classId, int instance, int attribute, std::int64_t value)
{
    if (!std::in_range<T>(value))
        return false;
    if constexpr (std::is_signed_v<T>)
        return storage->WriteLong(classId, instance, attribute, static_cast<T>(value), m_dataSize);
    else
        return storage->WriteUlong(classId, instance, attribute, static_cast<T>(value), m_dataSize);
}

template <typename T>
bool TzIntegerOptions<T>::UseBackup(int& index)
{
    CheckIndex(index);
    if (!UsesBackup(index))
        return false;
    GetIndex(m_backupValues[static_cast<std::size_t>(index)], index);
    return true;
}

template <typename T>
bool TzIntegerOptions<T>::WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index)
{
    if (!IsValid(index))
        return false;
    const T value = m_values[static_cast<std::size_t>(index)];
    if constexpr (std::is_signed_v<T>)
        return storage->WriteLong(classId, instance, attribute, value, m_dataSize);
    else
        return storage->WriteUlong(classId, instance, attribute, value, m_dataSize);
}

template class TzIntegerOptions<std::int32_t>;
template class TzIntegerOptions<std::uint32_t>;
