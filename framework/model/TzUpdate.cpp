/*
 * Lets a receiver identify a change message and read its reason.
 */
#include "framework/model/TzUpdate.h"

bool TzUpdate::QueryGuid(const TzGuid& id, void** out)
{
    *out = nullptr;
    if (id == IID_TzUpdate) {
        *out = this;
        return true;
    }
    return false;
}

void TzUpdate::Sprint(std::string& text) const
{
    text = "Reason = " + std::to_string(static_cast<int>(m_reason));
}

int TzUpdate::ReasonOf(const platform::Message* message)
{
    // A null message also ends as -1, which matches no value in Reasons.
    const auto* update = dynamic_cast<const TzUpdate*>(message);
    return update ? static_cast<int>(update->m_reason) : -1;
}
