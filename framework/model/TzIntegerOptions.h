#pragma once
// The option lists of whole-number values share everything but signedness: TzLongOptions
// stores signed and TzUlongOptions unsigned 32-bit values, read and written with the data
// size through ReadLong/WriteLong or ReadUlong/WriteUlong.

#include "framework/model/TzOptions.h"

#include <cstdint>
#include <type_traits>

template <typename T>
class TZTOOLS_API TzIntegerOptions : public TzOptions {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>);

public:
    // The value of the invalid entry: -99999 signed, 99999 unsigned.
    static constexpr T kInvalidValue = std::is_signed_v<T> ? static_cast<T>(-99999) : static_cast<T>(99999);

    TzIntegerOptions(TzObject* owner, int dataSize) : TzOptions(owner), m_dataSize(dataSize) {}

    void Add(T value, std::string text, std::uint32_t firstVersion = 0, bool useBackup = false,
             T backupValue = 0);
    // The text comes from the string table.
    void Add(T value, int textId, std::uint32_t firstVersion = 0, bool useBackup = false, T backupValue = 0);

    // The option's value; std::out_of_range outside the list.
    T GetData(int index) const;
    // The first option with the value; false (index untouched) when none.
    bool GetIndex(T value, int& index) const;
    using TzOptions::GetIndex;
    int GetDataSize() const { return m_dataSize; }

    void Reserve(std::size_t count) override;
    void AddInvalid() override;
    bool ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index) override;
    bool UseBackup(int& index) override;
    bool WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index) override;
    bool ReadHeld(TzStorage* storage, int classId, int instance, int attribute,
                  std::optional<std::int64_t>& held) override;
    bool IndexOfHeld(std::int64_t value, int& index) const override;
    bool HeldAt(int index, std::int64_t& value) const override;
    bool WriteHeld(TzStorage* storage, int classId, int instance, int attribute, std::int64_t value) override;

private:
    std::vector<T> m_values;
    int m_dataSize;
    std::vector<T> m_backupValues;
};

extern template class TzIntegerOptions<std::int32_t>;
extern template class TzIntegerOptions<std::uint32_t>;
