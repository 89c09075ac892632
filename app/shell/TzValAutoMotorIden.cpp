#include "app/shell/TzValAutoMotorIden.h"

#include "framework/model/TzAttribute.h"

bool TzValAutoMotorIden::Test(std::string& message)
{
    const std::string encoder = m_encoder ? m_encoder->GetAsString() : std::string();
    if (encoder != "SRS/SRM" && encoder != "SKS/SKM")
        return true;
    // The check belongs to the Auto Motor Iden choice; its entered text is under test.
    const TzAttribute* choice = GetAttribute() ? GetAttribute() : m_autoMotorIden;
    if (!choice || choice->GetTestString() != "Disabled")
        return true;
    message = "Can't disable Auto Motor Iden when a motor with SRS/SRM or SKS/SKM \n"
              "encoder type is selected.";
    return false;
}
