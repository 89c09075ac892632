#pragma once
// A named, numbered list of attributes with sub-groups and label captions, from which a
// node manager builds the rows of a properties grid.

#include "framework/views/TzViewsExport.h"

#include <memory>
#include <string>
#include <vector>

class TzAttribute;
class TzGroupRow;
class TzStaticHeader;

class TZTOOLS_API TzPropertyGroup {
public:
    TzPropertyGroup();
    TzPropertyGroup(const TzPropertyGroup&) = delete;
    TzPropertyGroup& operator=(const TzPropertyGroup&) = delete;
    virtual ~TzPropertyGroup();

    void AddProperty(TzAttribute* attribute) { m_properties.push_back(attribute); }
    // The group owns its sub-groups and labels.
    void AddGroup(TzPropertyGroup* group) { m_groups.emplace_back(group); }
    void ClearGroups() { m_groups.clear(); }
    void AddLebel(TzStaticHeader* label);
    const std::vector<TzAttribute*>& GetProperties() const { return m_properties; }
    const std::vector<std::unique_ptr<TzPropertyGroup>>& GetGroups() const { return m_groups; }
    const std::vector<std::unique_ptr<TzStaticHeader>>& GetLabeles() const { return m_labels; }

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    void SetName(int stringId);
    const std::string& GetNumber() const { return m_number; }
    void SetNumber(const std::string& number) { m_number = number; }
    bool IsCollapsed() const { return m_collapsed; }
    void SetCollapsed(bool collapsed) { m_collapsed = collapsed; }
    bool IsDynamicLoad() const { return m_dynamicLoad; }
    void SetDynamicLoad(bool dynamic) { m_dynamicLoad = dynamic; }
    TzGroupRow* GetGroupRow() const { return m_groupRow; }
    void SetGroupRow(TzGroupRow* row) { m_groupRow = row; }

    int GetCountProperties() const { return static_cast<int>(m_properties.size()); }
    // The group's own properties and those of its direct sub-groups.
    int GetTotalCountProperties() const;

private:
    std::vector<std::unique_ptr<TzPropertyGroup>> m_groups;
    std::vector<TzAttribute*> m_properties;
    std::vector<std::unique_ptr<TzStaticHeader>> m_labels;
    std::string m_name;
    std::string m_number;
    bool m_collapsed = false;
    bool m_dynamicLoad = false;
    TzGroupRow* m_groupRow = nullptr;
};
