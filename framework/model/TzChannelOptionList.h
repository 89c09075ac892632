#pragma once
// A heading in the tree of selectable scope signals: its own options and its sub-lists.
// The list owns its sub-lists but not its options (a family's list keeps those itself).

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <string>
#include <vector>

class TzChannelOption;

class TZTOOLS_API TzChannelOptionList {
public:
    TzChannelOptionList() = default;
    TzChannelOptionList(const TzChannelOptionList&) = delete;
    TzChannelOptionList& operator=(const TzChannelOptionList&) = delete;
    // Deletes the sub-lists.
    virtual ~TzChannelOptionList();

    void AddChild(TzChannelOptionList* child) { m_children.push_back(child); }
    void AddOption(TzChannelOption* option) { m_options.push_back(option); }
    const std::vector<TzChannelOptionList*>& GetChildren() const { return m_children; }
    const std::vector<TzChannelOption*>& GetChannelOptions() const { return m_options; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    void SetName(int stringId);
    bool IsName(const std::string& name) const { return m_name == name; }
    bool IsName(int stringId) const;
    void SetSortType(int type) { m_sortType = type; }
    int GetSortType() const { return m_sortType; }

    // The first option with the index: the sub-lists first (each depth-first), then the
    // list's own options; null when none has it.
    TzChannelOption* FindOption(std::uint32_t index) const;
    // The index of the first option (same order) with exactly that name; all bits set
    // when none has it.
    std::uint32_t FindIndex(const std::string& name) const;

private:
    std::vector<TzChannelOptionList*> m_children;
    std::vector<TzChannelOption*> m_options;
    std::string m_name;
    int m_sortType = 0;
};
