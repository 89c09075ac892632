/*
 * Holds one joined record in public members, which start at zero, false or empty until the field
 * exchange fills them.
 */
#pragma once
// The rotary motors with their protection data.

#include "framework/model/TzDynasetRS.h"

#include <cstdint>
#include <string>

class TZTOOLS_API TzRotaryMotorRS : public TzDynasetRS {
public:
    explicit TzRotaryMotorRS(platform::Database* db = nullptr) : TzDynasetRS(db) {}

    std::string GetDefaultSQL() const override;

    // A member's type has to fit its call in DoFieldExchange: Long takes std::int32_t, Single
    // float, Double double and Byte std::uint8_t, so change both together.
    std::int32_t m_CommutationID = 0;
    float m_ContinuousCurrent = 0;
    double m_CthWA = 0;
    double m_CthWE = 0;
    std::int32_t m_EncoderID = 0;
    float m_HallInputOffset = 0;
    float m_Inductance = 0;
    double m_Inertia = 0;
    bool m_IntegralThermostat = false;
    float m_IntermittentCurrent = 0;
    std::int32_t m_LinesPerRevolution = 0;
    double m_MaximumSpeed = 0;
    std::string m_Model;
    std::int32_t m_MotorID = 0;
    std::uint8_t m_PolesPerRevolution = 0;
    // Under the default join this and m_RotaryMotorID equal m_MotorID in a record that was read.
    std::int32_t m_ProtectionMotorID = 0;
    std::int32_t m_RatedVoltage = 0;
    float m_Resistance = 0;
    std::int32_t m_RotaryMotorID = 0;
    double m_RthWA = 0;
    double m_RthWE = 0;
    bool m_SoftwareProtection = false;
    bool m_StandardMotor = false;
    std::int32_t m_StartupID = 0;
    float m_TorqueConstant = 0;
    std::int32_t m_TypeID = 0;
    bool m_GearBox = false;
    std::int32_t m_GearRatioNumerator = 0;
    std::int32_t m_GearRatioDenominator = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
