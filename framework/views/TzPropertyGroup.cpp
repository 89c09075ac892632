/*
 * Fills a group's labels and name and counts its properties; the count goes one level deep, so 3
 * own properties and sub-groups with 2 and 4 give 9.
 */
#include "framework/views/TzPropertyGroup.h"

#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzViewStrings.h"

TzPropertyGroup::TzPropertyGroup() = default;

TzPropertyGroup::~TzPropertyGroup() = default;

void TzPropertyGroup::AddLebel(TzStaticHeader* label)
{
    m_labels.emplace_back(label);
}

void TzPropertyGroup::SetName(int stringId)
{
    m_name = TzViewStrings::Load(stringId);
}

int TzPropertyGroup::GetTotalCountProperties() const
{
    int count = GetCountProperties();
    for (const auto& group : m_groups)
        count += group->GetCountProperties();
    return count;
}
