#pragma once
// Renames an attribute after the option chosen in a selection (for example a status bit
// named "Within Speed Window" or "Within Position Window" by the operation mode).

#include "framework/model/TzModelExport.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"

#include <cstdint>
#include <string>
#include <vector>

class TzAttribute;
class TzIndexSelection;

class TZTOOLS_API TzIndexedName : public platform::Observer {
public:
    // Observes the selection when one is given. Neither is owned; both must outlive the
    // indexed name.
    TzIndexedName(TzIndexSelection* selection, TzAttribute* attribute, int capacity);
    TzIndexedName(const TzIndexedName&) = delete;
    TzIndexedName& operator=(const TzIndexedName&) = delete;
    ~TzIndexedName() override;

    // Answers no interface.
    virtual bool QueryGuid(const TzGuid& id, void** out);

    // Appends an entry; false when the capacity is used up.
    bool AddName(std::int32_t value, const std::string& text);
    bool AddName(std::int32_t value, int textId);
    // Throws std::invalid_argument for an entry outside those added.
    std::int32_t GetData(int entry) const;
    const std::vector<std::string>& GetStrings() const { return m_names; }
    bool GetIndex(std::int32_t value, int& entry) const;
    bool GetIndex(const std::string& text, int& entry) const;
    // "?Invalid?" when no entry has the value, or for an entry outside the capacity.
    std::string GetStringFromData(std::int32_t value) const;
    std::string GetStringFromIndex(int entry) const;

    TzIndexSelection* GetSelection() const { return m_pSelection; }
    // Observes the new selection in place of the old one.
    void SetSelection(TzIndexSelection* selection);
    TzAttribute* GetAttribute() const { return m_pAttribute; }
    void SetAttribute(TzAttribute* attribute) { m_pAttribute = attribute; }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    platform::Subject* SelectionSubject() const;

    std::vector<std::string> m_names;
    std::vector<std::int32_t> m_values;
    int m_capacity;
    TzIndexSelection* m_pSelection = nullptr;
    TzAttribute* m_pAttribute;
};
