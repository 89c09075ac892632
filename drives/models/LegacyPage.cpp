#include "drives/models/LegacyPage.h"

#include "drives/models/StoredChildren.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongOptions.h"

#include <map>

namespace legacy {

namespace {

// The k-th object of the class in the list (k counted from 0); null when there is none.
TzObject* NthOfClass(const std::vector<TzObject*>& objects, int classId, int k)
{
    for (TzObject* object : objects)
        if (object->GetClass() == classId && k-- == 0)
            return object;
    return nullptr;
}

} // namespace

int OptionValue(TzAttribute* attribute)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(attribute);
    if (!choice || !choice->IsValid())
        return -1;
    const int index = choice->GetValue();
    if (auto* longs = dynamic_cast<TzLongOptions*>(choice->GetOptions()); longs && longs->IsValid(index))
        return longs->GetData(index);
    if (auto* ulongs = dynamic_cast<TzUlongOptions*>(choice->GetOptions()); ulongs && ulongs->IsValid(index))
        return static_cast<int>(ulongs->GetData(index));
    return -1;
}

bool SelectValue(TzAttribute* attribute, int value)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(attribute);
    int index = -1;
    if (auto* longs = choice ? dynamic_cast<TzLongOptions*>(choice->GetOptions()) : nullptr)
        longs->GetIndex(static_cast<std::int32_t>(value), index);
    else if (auto* ulongs = choice ? dynamic_cast<TzUlongOptions*>(choice->GetOptions()) : nullptr)
        ulongs->GetIndex(static_cast<std::uint32_t>(value), index);
    return index >= 0 && choice->SetValue(index, TzValueOrigin::Held);
}

void MemberPages::AttachDBChildren()
{
    const std::vector<TzObject*> members = Members();
    std::map<int, int> seen;
    // The rows of a class go to its members in order.
    stored_children::ForEach(*this, CorruptText(),
                             [&](int classId) { return NthOfClass(members, classId, seen[classId]++); });
}

TzObject* MemberPages::GetChild(int classId)
{
    if (TzObject* member = NthOfClass(Members(), classId, 0))
        return member;
    return TzObject::GetChild(classId);
}

void MemberPages::AttachOnLineChildren()
{
    for (TzObject* member : Members())
        member->Attach(GetDevice(), OnLineInstance(*member), 0);
}

void MemberPages::Copy(TzObject* source, bool)
{
    auto* from = dynamic_cast<MemberPages*>(source);
    if (!from || source->GetClass() != GetClass())
        return;
    TzObject::Copy(source, false);
    const std::vector<TzObject*> theirs = from->Members();
    std::map<int, int> seen;
    for (TzObject* member : Members()) {
        if (CopyCancelled())
            return;
        if (TzObject* match = NthOfClass(theirs, member->GetClass(), seen[member->GetClass()]++))
            member->Copy(match, true);
    }
}

TzAttribute* AttributeNamed(TzObject* object, const std::string& name)
{
    if (!object)
        return nullptr;
    for (TzObject::AttributeList* list : {&object->GetProperties(), &object->GetStatus()})
        for (TzAttribute* attribute : *list)
            if (attribute->GetName() == name)
                return attribute;
    return nullptr;
}

void TablePage::Define(std::span<const drive_param::Def> table, std::span<const char* const> properties,
                       std::span<const char* const> status)
{
    m_params.Build(table);
    for (const char* name : properties)
        AddProperty(&m_params.Get(name));
    for (const char* name : status)
        AddStatus(&m_params.Get(name));
}

TablePage::~TablePage() = default;

void TablePage::DefineCommands(std::span<const int> services)
{
    for (int service : services) {
        auto& command = m_ownCommands.emplace_back(std::make_unique<TzCommand>(GetDevice()));
        command->SetObject(this);
        command->Define(service);
        AddCommand(command.get());
    }
}

TzCommand* TablePage::CommandOf(int service) const
{
    for (const auto& command : m_ownCommands)
        if (command->GetService() == service)
            return command.get();
    return nullptr;
}

void TablePage::AssignUnitObjects(std::function<TzUnits*(const char*)> unitsOf,
                                  std::function<TzScale*(const char*)> scaleOf)
{
    m_params.unitsObjectOf = std::move(unitsOf);
    m_params.scaleObjectOf = std::move(scaleOf);
    m_params.AssignUnitObjects();
}

} // namespace legacy
