/*
 * Holds one row as public members, which a caller fills in before appending; DoFieldExchange hands
 * out their addresses together with the column names.
 */
#pragma once
// The motor database table RotaryMotor (a rotary motor's data), for appending rows.

#include "app/shell/TzAppendRS.h"

class TzRotaryRS : public TzAppendRS {
public:
    explicit TzRotaryRS(platform::Database* db);

    // The bindings point into this object, so it must outlive their use.
    std::int32_t m_MotorID = 0;
    float m_TorqueConstant = 0;
    double m_Inertia = 0;
    std::uint8_t m_PolesPerRevolution = 0;
    double m_MaximumSpeed = 0;
    std::int32_t m_LinesPerRevolution = 0;
    float m_StallTorque = 0;
    std::int32_t m_ResolverPoles = 0;
    bool m_GearBox = false;
    std::int16_t m_GearRatioDenominator = 0;
    std::int16_t m_GearRatioNumerator = 0;

protected:
    const char* GetTable() const override { return "RotaryMotor"; }
    std::vector<Field> DoFieldExchange() override;
};
