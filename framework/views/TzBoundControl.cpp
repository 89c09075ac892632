/*
 * Keeps a control attached to at most one model at a time and replays the given reasons through
 * OnUpdate, so the first display runs the same code as later changes.
 */
#include "framework/views/TzBoundControl.h"

#include "framework/model/TzMvcModel.h"
#include "framework/model/TzUpdate.h"

// The observer base detaches the control from its model, even one already gone.
TzBoundControl::~TzBoundControl() = default;

void TzBoundControl::Bind(TzMvcModel* model, std::initializer_list<int> reasons)
{
    if (m_model)
        m_model->RemoveObserver(this);
    m_model = model;
    if (!m_model)
        return;
    m_model->AddObserver(this);
    for (int reason : reasons) {
        TzUpdate message(reason);
        OnUpdate(m_model, &message);
    }
}

int TzBoundControl::ReasonFrom(platform::Subject* subject, platform::Message* message) const
{
    // The null test keeps a null subject from matching an unbound control.
    return m_model && subject == m_model ? TzUpdate::ReasonOf(message) : -1;
}
