#include "framework/model/TzLinearMotorRS.h"

std::string TzLinearMotorRS::GetDefaultSQL() const
{
    return "[LinearMotor],[Motor],[Protection] Where [Motor].[MotorID] = [Protection].[MotorID] AND "
           "[Motor].[MotorID] = [LinearMotor].[MotorID]";
}

void TzLinearMotorRS::DoFieldExchange(FieldExchange& fx)
{
    fx.Long("[LinearMotor].[MotorID]", m_LinearMotorID);
    fx.Single("[ForceConstant]", m_ForceConstant);
    fx.Double("[Mass]", m_Mass);
    fx.Single("[ElectricalCycleLength]", m_ElectricalCycleLength);
    fx.Double("[MaximumSpeed]", m_MaximumSpeed);
    fx.Long("[LinesPerMeter]", m_LinesPerMeter);
    ExchangeMotorColumns(fx);
    fx.Long("[Protection].[MotorID]", m_ProtectionMotorID);
    fx.Double("[RthWE]", m_RthWE);
    fx.Double("[CthWE]", m_CthWE);
    fx.Double("[RthWA]", m_RthWA);
    fx.Double("[CthWA]", m_CthWA);
    fx.Long("[RatedVoltage]", m_RatedVoltage);
}
