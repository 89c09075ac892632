/*
 * Listens to the controlling attribute and, at each value change, compares its shown text with the
 * list to hide or show the target. Nothing is evaluated at construction, so the target keeps its
 * state until the first change arrives.
 */
#include "framework/model/TzHidingUpdateMgr.h"

#include "framework/model/TzAttribute.h"

#include <algorithm>

TzHidingUpdateMgr::TzHidingUpdateMgr(TzAttribute* controlling, TzAttribute* target, std::vector<std::string> hidingTexts)
    : m_pControlling(controlling), m_pTarget(target), m_hidingTexts(std::move(hidingTexts))
{
    if (m_pControlling)
        m_pControlling->AddObserver(this);
}

TzHidingUpdateMgr::~TzHidingUpdateMgr()
{
    if (m_pControlling)
        m_pControlling->RemoveObserver(this);
}

bool TzHidingUpdateMgr::QueryGuid(const TzGuid&, void** out)
{
    if (out)
        *out = nullptr;
    return false;
}

void TzHidingUpdateMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_pControlling || subject != static_cast<platform::Subject*>(m_pControlling))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged) {
        if (m_pTarget) {
            const std::string shown = m_pControlling->GetAsString();
            // The whole text must match, case included; a text outside the list shows the target
            // again.
            m_pTarget->SetHidden(std::find(m_hidingTexts.begin(), m_hidingTexts.end(), shown) != m_hidingTexts.end());
        }
    } else if (reason == TzUpdate::Destroying) {
        // Clearing the pointer keeps the destructor from detaching from an attribute that is gone.
        m_pControlling->RemoveObserver(this);
        m_pControlling = nullptr;
    }
}
