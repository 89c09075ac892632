#include "framework/model/TzChannelOptionList.h"

#include "framework/model/TzChannelOption.h"
#include "framework/model/TzStringTable.h"

TzChannelOptionList::~TzChannelOptionList()
{
    for (TzChannelOptionList* child : m_children)
        delete child;
}

void TzChannelOptionList::SetName(int stringId)
{
    m_name = TzStringTable::Load(stringId);
}

bool TzChannelOptionList::IsName(int stringId) const
{
    return m_name == TzStringTable::Load(stringId);
}

TzChannelOption* TzChannelOptionList::FindOption(std::uint32_t index) const
{
    for (const TzChannelOptionList* child : m_children) {
        if (TzChannelOption* found = child->FindOption(index))
            return found;
    }
    for (TzChannelOption* option : m_options) {
        if (option->GetIndex() == index)
            return option;
    }
    return nullptr;
}

std::uint32_t TzChannelOptionList::FindIndex(const std::string& name) const
{
    for (const TzChannelOptionList* child : m_children) {
        const std::uint32_t found = child->FindIndex(name);
        if (found != 0xFFFFFFFFu)
            return found;
    }
    for (const TzChannelOption* option : m_options) {
        if (option->IsName(name))
            return option->GetIndex();
    }
    return 0xFFFFFFFFu;
}
