#include "framework/model/TzDefault.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"

TzDefault::~TzDefault()
{
    if (m_motorType)
        m_motorType->RemoveObserver(this);
}

void TzDefault::AttachMotorType(TzAttribute* motorType)
{
    if (!motorType || m_motorType)
        return;
    m_motorType = motorType;
    m_motorType->AddObserver(this);
}

void TzDefault::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject || !m_motorType || subject != static_cast<platform::Subject*>(m_motorType))
        return;
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueChanged:
        UpdateAllObservers(TzUpdate::DefaultChanged);
        break;
    case TzUpdate::Destroying:
        m_motorType->RemoveObserver(this);
        m_motorType = nullptr;
        break;
    default:
        break;
    }
}
