#include "app/factory/TzRowRules.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringTable.h"

#include <string>

namespace tzrows {

namespace {

// A name given by string id follows the loaded language library; without a text of the
// library the built-in English text is the name.
bool NamedById(const TzAttribute& attribute, const RowKey& key)
{
    std::string expected = TzStringTable::Load(key.low);
    if (expected.empty())
        expected = key.text ? key.text : "";
    return attribute.GetName() == expected;
}

bool Contains(const TzAttribute& attribute, const char* fragment)
{
    return attribute.GetName().find(fragment) != std::string::npos;
}

bool Holds(unsigned when, bool status, bool engineering, const TzAttribute& attribute)
{
    if (when == 0)
        return true;
    const bool rw = attribute.GetFlagValue() == "rw";
    const bool selection = dynamic_cast<const TzIndexSelection*>(&attribute) != nullptr;
    const struct {
        unsigned bit;
        bool holds;
    } conditions[] = {
        {Property, !status},     {Status, status},
        {Eng, engineering},      {NoEng, !engineering},
        {Rw, rw},                {NotRw, !rw},
        {Writable, attribute.IsWritable()}, {NotWritable, !attribute.IsWritable()},
        {Selection, selection},  {NotSelection, !selection},
    };
    for (const auto& condition : conditions)
        if ((when & condition.bit) && !condition.holds)
            return false;
    return true;
}

} // namespace

bool TzRowRules::KeyFits(const RowKey& key, const TzAttribute& attribute)
{
    const int id = attribute.GetAttribute();
    const bool unstored = id == -1;
    switch (key.match) {
    case Match::Id:
        return id >= key.low && id <= key.high;
    case Match::DataClass:
        return DataClass(id) >= key.low && DataClass(id) <= key.high;
    case Match::Unstored:
        return unstored && NamedById(attribute, key);
    case Match::UnstoredLiteral:
        return unstored && attribute.GetName() == key.text;
    case Match::UnstoredContains:
        return unstored && Contains(attribute, key.text);
    case Match::Named:
        return NamedById(attribute, key);
    case Match::NamedLiteral:
        return attribute.GetName() == key.text;
    case Match::NameContains:
        return Contains(attribute, key.text);
    case Match::OtherUnstored:
        return unstored;
    case Match::OtherStored:
        return !unstored;
    case Match::Any:
        return true;
    }
    return false;
}

const ClassRules* TzRowRules::FindClass(std::span<const ClassRules> table, int classId)
{
    for (const ClassRules& entry : table)
        if (entry.classId == classId)
            return &entry;
    return nullptr;
}

const RowRule* TzRowRules::FindRule(std::span<const RowRule> rules, const TzAttribute& attribute, bool status,
                                    bool engineering)
{
    for (const RowRule& rule : rules)
        if (KeyFits(rule.key, attribute) && Holds(rule.when, status, engineering, attribute))
            return &rule;
    return nullptr;
}

} // namespace tzrows
