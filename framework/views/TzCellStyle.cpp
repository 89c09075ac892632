/*
 * Merges partial cell styles field by field and tells what a style changes; an unset field never
 * overwrites one that is set.
 */
#include "framework/views/TzCellStyle.h"

std::string TzCellStyle::GetUserAttribute(int id) const
{
    auto found = m_user.find(id);
    return found == m_user.end() ? std::string() : found->second;
}

bool TzCellStyle::ChangesAppearance() const
{
    // Being set counts here, not the value held: SetBold(false) changes the appearance too,
    // because a filled optional tests true.
    return m_control || m_choiceList || m_interior || m_textColor || m_fontSize || m_bold || m_align ||
           m_wrap || m_tooltip || m_frame3d || !m_user.empty();
}

void TzCellStyle::Merge(const TzCellStyle& other)
{
    auto take = [](auto& mine, const auto& theirs) {
        if (theirs)
            mine = theirs;
    };
    take(m_control, other.m_control);
    take(m_value, other.m_value);
    take(m_choiceList, other.m_choiceList);
    take(m_interior, other.m_interior);
    take(m_textColor, other.m_textColor);
    take(m_fontSize, other.m_fontSize);
    take(m_bold, other.m_bold);
    take(m_align, other.m_align);
    take(m_wrap, other.m_wrap);
    take(m_readOnly, other.m_readOnly);
    take(m_tooltip, other.m_tooltip);
    take(m_frame3d, other.m_frame3d);
    // User attributes merge by id, so ids the other style lacks keep their text.
    for (const auto& [id, value] : other.m_user)
        m_user[id] = value;
}

const std::string& TzCellStyle::Empty()
{
    static const std::string empty;
    return empty;
}
