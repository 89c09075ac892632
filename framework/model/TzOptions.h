#pragma once
// The table behind a choice: each option pairs the value the drive stores with the text
// the user sees, and carries the first firmware version that offers it and whether an
// older firmware uses a backup option instead. The option index (used everywhere) is the
// position in the list of texts. The kinds hold the stored values and read and write them.
//
// An index outside the list makes GetData, IsSupported and UseBackup throw
// std::out_of_range; GetAsString, IsValid and WriteValue answer "?Invalid?" or false.

#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TzObject;
class TzStorage;

class TZTOOLS_API TzOptions {
public:
    // The owner is not owned; its device and firmware version decide what is offered.
    explicit TzOptions(TzObject* owner) : m_pOwner(owner) {}
    virtual ~TzOptions() = default;
    TzOptions(const TzOptions&) = delete;
    TzOptions& operator=(const TzOptions&) = delete;

    // The text of the option; "?Invalid?" outside the list.
    virtual std::string GetAsString(int index);
    // The first option whose text equals `text` exactly; false (index untouched) when none.
    virtual bool GetIndex(const std::string& text, int& index);
    // The texts to offer for the owner's drive: all of them off line (or without a device),
    // on line those whose first version the firmware has reached, in option order.
    virtual const std::vector<std::string>& GetStrings();
    // Whether the owner's firmware offers the option (always off line).
    virtual bool IsSupported(int index);
    virtual bool IsValid(int index);
    // Appends the entry a selection shows for a stored value that no option has.
    virtual void AddInvalid() = 0;
    // The option of the stored value; false (index untouched) when the read returns false
    // or no option has the value. A TzError of the storage reaches the caller.
    virtual bool ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index) = 0;
    // For an option the firmware does not offer: true, with the index of the backup option
    // when there is one, when the option is to be replaced; false otherwise.
    virtual bool UseBackup(int& index) = 0;
    // Writes the option's value; false without writing for an invalid index.
    virtual bool WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index) = 0;
    // The stored value as it is, whether an option has it or not, for a kind of whole-number
    // values: true, with `held` the value when the read returned true (empty when it returned
    // false). False, reading nothing, for the other kinds. A TzError reaches the caller.
    virtual bool ReadHeld(TzStorage* storage, int classId, int instance, int attribute,
                          std::optional<std::int64_t>& held);
    // The first option of a held value; false (index untouched) when none.
    virtual bool IndexOfHeld(std::int64_t value, int& index) const;
    // The value the option stands for in the storage, for a kind of whole-number values;
    // false (value untouched) for the other kinds and an index outside the list.
    virtual bool HeldAt(int index, std::int64_t& value) const;
    // Writes a held value as it is (one that no option may have); false without writing for
    // a kind without such values or a value outside its range.
    virtual bool WriteHeld(TzStorage* storage, int classId, int instance, int attribute, std::int64_t value);

    int GetCount() const { return static_cast<int>(m_texts.size()); }
    // Room for this many options in all, so that adding them allocates once per list.
    virtual void Reserve(std::size_t count);
    TzObject* GetOwner() const { return m_pOwner; }

    static constexpr const char* kInvalidText = "Unexpected Value";

protected:
    // One more option: every kind appends its own values alongside.
    void AddOption(std::string text, std::uint32_t firstVersion, bool useBackup);
    // Throws std::out_of_range for an index outside the list.
    void CheckIndex(int index) const;
    bool UsesBackup(int index) const { return m_useBackup[static_cast<std::size_t>(index)] != 0; }
    const std::vector<std::string>& Texts() const { return m_texts; }
    // The position of the first entry equal to `value`; false (index untouched) when none.
    template <typename V>
    static bool FindFirst(const std::vector<V>& entries, const V& value, int& index)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == value) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

private:
    // True when the owner's choices are not limited by firmware.
    bool OffersEverything() const;

    std::vector<std::string> m_offered;
    std::vector<std::string> m_texts;
    TzObject* m_pOwner;
    std::vector<std::uint32_t> m_firstVersions;
    std::vector<std::uint8_t> m_useBackup;
};
