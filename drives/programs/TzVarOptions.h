#pragma once
// The options of a choice bound to one element of a Galt program variable: each option is
// a value the element can hold. The option of the element's value (truncated) is the
// selection; choosing an option writes its value into the element. The storage
// arguments of the option list are not used: the element reads and writes itself.

#include "framework/model/TzOptions.h"

#include <cstdint>
#include <string>
#include <vector>

class TzVarValue;

class TzVarOptions : public TzOptions {
public:
    static constexpr std::int32_t kInvalidValue = 999999;

    TzVarOptions(TzObject* owner, TzVarValue* element) : TzOptions(owner), m_pElement(element) {}

    void Add(std::int32_t value, const std::string& text, std::uint32_t firstVersion = 0);
    void AddInvalid() override;
    bool ReadValue(TzStorage* storage, int classId, int instance, int attribute, int& index) override;
    bool WriteValue(TzStorage* storage, int classId, int instance, int attribute, int index) override;
    bool UseBackup(int&) override { return false; }

    std::int32_t GetData(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
    TzVarValue* GetElement() const { return m_pElement; }
    void SetElement(TzVarValue* element) { m_pElement = element; }

private:
    std::vector<std::int32_t> m_values;
    TzVarValue* m_pElement; // not owned
};
