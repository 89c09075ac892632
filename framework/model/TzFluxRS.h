#pragma once
// The flux saturation curves, eight points per motor; callers filter by one motor and
// one point ("[FluxSaturation].[MotorID] = ? AND [Index] = ?").

#include "framework/model/TzDynasetRS.h"

#include <cstdint>

class TZTOOLS_API TzFluxRS : public TzDynasetRS {
public:
    explicit TzFluxRS(platform::Database* db = nullptr) : TzDynasetRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_MotorID = 0;
    std::int32_t m_Index = 0;
    float m_Current = 0;
    float m_Saturation = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
