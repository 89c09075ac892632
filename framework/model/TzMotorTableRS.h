#pragma once
// The columns of the Motor table that the motor and the linear motor recordsets bind
// alike (the rotary motor recordset binds them in another order and with other types).

#include "framework/model/TzDynasetRS.h"

#include <cstdint>
#include <string>

class TZTOOLS_API TzMotorTableRS : public TzDynasetRS {
public:
    std::int32_t m_MotorID = 0;
    std::string m_Model;
    bool m_StandardMotor = false;
    std::int32_t m_TypeID = 0;
    float m_Resistance = 0;
    float m_Inductance = 0;
    float m_IntermittentCurrent = 0;
    float m_ContinuousCurrent = 0;
    std::int32_t m_EncoderID = 0;
    std::int32_t m_CommutationID = 0;
    std::int32_t m_StartupID = 0;
    std::int16_t m_HallInputOffset = 0;
    bool m_IntegralThermostat = false;
    bool m_SoftwareProtection = false;

protected:
    explicit TzMotorTableRS(platform::Database* db) : TzDynasetRS(db) {}
    // [Motor].[MotorID] to [SoftwareProtection], in that order.
    void ExchangeMotorColumns(FieldExchange& fx);
};
