#include "framework/model/TzMotorTableRS.h"

void TzMotorTableRS::ExchangeMotorColumns(FieldExchange& fx)
{
    fx.Long("[Motor].[MotorID]", m_MotorID);
    fx.Text("[Model]", m_Model);
    fx.Bool("[StandardMotor]", m_StandardMotor);
    fx.Long("[TypeID]", m_TypeID);
    fx.Single("[Resistance]", m_Resistance);
    fx.Single("[Inductance]", m_Inductance);
    fx.Single("[IntermittentCurrent]", m_IntermittentCurrent);
    fx.Single("[ContinuousCurrent]", m_ContinuousCurrent);
    fx.Long("[EncoderID]", m_EncoderID);
    fx.Long("[CommutationID]", m_CommutationID);
    fx.Long("[StartupID]", m_StartupID);
    fx.Short("[HallInputOffset]", m_HallInputOffset);
    fx.Bool("[IntegralThermostat]", m_IntegralThermostat);
    fx.Bool("[SoftwareProtection]", m_SoftwareProtection);
}
