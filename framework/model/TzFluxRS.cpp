/*
 * Names the flux saturation table and binds its four columns, two whole numbers and two floats.
 */
#include "framework/model/TzFluxRS.h"

std::string TzFluxRS::GetDefaultSQL() const
{
    return "[FluxSaturation]";
}

void TzFluxRS::DoFieldExchange(FieldExchange& fx)
{
    fx.Long("[MotorID]", m_MotorID);
    fx.Long("[Index]", m_Index);
    fx.Single("[Current]", m_Current);
    fx.Single("[Saturation]", m_Saturation);
}
