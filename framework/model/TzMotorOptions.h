#pragma once
// The motors of the motor database as a choice: the motor id is stored, the model shown.
// The list is read once, at construction, from a motor recordset.

#include "framework/model/TzDynasetRS.h"
#include "framework/model/TzOptions.h"

class TzMotorRS;

class TZTOOLS_API TzMotorOptions : public TzOptions {
public:
    static constexpr std::int32_t kInvalidValue = 99999;

    // Opens the recordset with the filter (constant SQL; "?" takes the next parameter),
    // sorted by model, and lists every record; a motor whose row cannot be read is left
    // out and kept in GetUnreadable. A recordset that cannot be opened throws
    // platform::DatabaseError. The recordset is not owned and is closed again.
    TzMotorOptions(TzObject* owner, TzMotorRS* recordset, const std::string& filter,
                   std::vector<TzDynasetRS::Parameter> parameters = {});

    // The option's motor id; std::out_of_range outside the list.
    std::int32_t GetData(int index) const;
    // The first option with the motor id; false (index untouched) when none.
    bool GetIndex(std::int32_t motorId, int& index) const;
    using TzOptions::GetIndex;
    TzMotorRS* GetRecordset() const { return m_pRecordset; }
    // The motors of the filter that are not offered, and why.
    const std::vector<TzDynasetRS::Unreadable>& GetUnreadable() const { return m_unreadable; }
    // The text that names them (string 20034), empty when there are none.
    std::string UnreadableText() const;

    // Every motor is offered, whatever the firmware.
    const std::vector<std::string>& GetStrings() override { return Texts(); }
    void AddInvalid() override;
    bool ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index) override;
    // Motors have no backup.
    bool UseBackup(int&) override { return false; }
    // The write's own answer is not used: a written motor id counts as done.
    bool WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index) override;

private:
    void Add(std::int32_t motorId, const std::string& model);

    std::vector<std::int32_t> m_motorIds;
    std::vector<TzDynasetRS::Unreadable> m_unreadable;
    TzMotorRS* m_pRecordset;
};
