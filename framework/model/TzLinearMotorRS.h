#pragma once
// The linear motors with their protection data.

#include "framework/model/TzMotorTableRS.h"

class TZTOOLS_API TzLinearMotorRS : public TzMotorTableRS {
public:
    explicit TzLinearMotorRS(platform::Database* db = nullptr) : TzMotorTableRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_LinearMotorID = 0;
    float m_ForceConstant = 0;
    double m_Mass = 0;
    float m_ElectricalCycleLength = 0;
    double m_MaximumSpeed = 0;
    std::int32_t m_LinesPerMeter = 0;
    std::int32_t m_ProtectionMotorID = 0;
    double m_RthWE = 0;
    double m_CthWE = 0;
    double m_RthWA = 0;
    double m_CthWA = 0;
    std::int32_t m_RatedVoltage = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
