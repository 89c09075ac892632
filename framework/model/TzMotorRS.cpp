#include "framework/model/TzMotorRS.h"

std::string TzMotorRS::GetDefaultSQL() const
{
    return "[Motor],[FluxSaturation]";
}

void TzMotorRS::DoFieldExchange(FieldExchange& fx)
{
    ExchangeMotorColumns(fx);
    fx.Long("[RatedVoltage]", m_RatedVoltage);
    fx.Bool("[IntegralLimits]", m_IntegralLimits);
    fx.Long("[FluxSaturation].[MotorID]", m_FluxMotorID);
    fx.Long("[Index]", m_Index);
    fx.Single("[Saturation]", m_Saturation);
}
