#pragma once
// The motors with their flux saturation rows. The two tables are listed without a join:
// callers filter with "[Motor].[MotorID] = [FluxSaturation].[MotorID] AND [Index] = 8" so
// that each motor comes once.

#include "framework/model/TzMotorTableRS.h"

class TZTOOLS_API TzMotorRS : public TzMotorTableRS {
public:
    explicit TzMotorRS(platform::Database* db = nullptr) : TzMotorTableRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_RatedVoltage = 0;
    bool m_IntegralLimits = false;
    std::int32_t m_FluxMotorID = 0;
    std::int32_t m_Index = 0;
    float m_Saturation = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
