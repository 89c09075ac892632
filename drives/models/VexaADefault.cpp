#include "drives/models/VexaADefault.h"

#include "drives/models/VexaADrive.h"
#include "drives/motor/VexaAMotor.h"
#include "framework/model/TzUpdate.h"

VexaADefault::VexaADefault(TzObject* drive) : m_drive(drive) {}

VexaADefault::~VexaADefault()
{
    if (m_motorType)
        m_motorType->RemoveObserver(this);
    m_motorType = nullptr;
    UpdateAllObservers(TzUpdate::Destroying);
}

void VexaADefault::AttachToMotorType()
{
    auto* drive = dynamic_cast<VexaADrive*>(m_drive);
    if (!drive || !drive->GetMotor() || m_motorType)
        return;
    m_motorType = &drive->GetMotor()->GetMotorType();
    m_motorType->AddObserver(this);
}

std::string VexaADefault::GetDefault()
{
    if (!m_motorType)
        return {};
    const std::string type = m_motorType->GetAsString();
    if (type == "Rotary")
        return GetBaseDefault();
    if (type == "Linear")
        return GetLinearDefault();
    return {};
}

void VexaADefault::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject)
        return;
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueChanged:
        UpdateAllObservers(TzUpdate::DefaultChanged);
        break;
    case TzUpdate::Destroying:
        if (subject == m_motorType) {
            m_motorType->RemoveObserver(this);
            m_motorType = nullptr;
        }
        break;
    default:
        break;
    }
}
