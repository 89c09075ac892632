#pragma once
// Options whose stored value is a text (which may differ from the text shown).

#include "framework/model/TzOptions.h"

class TZTOOLS_API TzStringOptions : public TzOptions {
public:
    explicit TzStringOptions(TzObject* owner) : TzOptions(owner) {}

    void Add(std::string stored, std::string shown, std::uint32_t firstVersion = 0,
             bool useBackup = false, const std::string& backupStored = {});

    // The option's stored text; std::out_of_range outside the list.
    const std::string& GetData(int index) const;
    // The first option whose stored text equals `stored` exactly; false (index untouched)
    // when none.
    bool FindIndexByStrData(const std::string& stored, int& index) const;

    void Reserve(std::size_t count) override;
    void AddInvalid() override;
    bool ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index) override;
    bool UseBackup(int& index) override;
    bool WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index) override;

private:
    std::vector<std::string> m_backupStored;
    std::vector<std::string> m_stored;
};
