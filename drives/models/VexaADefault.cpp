#include "drives/models/VexaADefault.h"

#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzUpdate.h"

VexaADefault::VexaADefault(TzObject* drive) : m_drive(drive) {}

VexaADefault::~VexaADefault()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void VexaADefault::AttachToMotorType()
{
    auto* drive = dynamic_cast<VexaADrive*>(m_drive);
    if (drive && drive->GetMotor())
        AttachMotorType(&drive->GetMotor()->GetMotorType());
}

std::string VexaADefault::GetDefault()
{
    TzAttribute* motorType = GetMotorType();
    if (!motorType)
        return {};
    const std::string type = motorType->GetAsString();
    if (type == "Rotary")
        return GetBaseDefault();
    if (type == "Linear")
        return GetLinearDefault();
    return {};
}
