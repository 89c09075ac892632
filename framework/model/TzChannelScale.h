#pragma once
// The scale of a scope signal: raw samples are divided by the factor and kept in single
// precision. Families override the factor (for example one that depends on the motor).

#include "framework/model/TzScale.h"

#include <cstddef>
#include <cstdint>

class TZTOOLS_API TzChannelScale : public TzScale {
public:
    TzChannelScale() = default;
    ~TzChannelScale() override = default;

    void SetBaseScaleFactor(double factor) { m_baseFactor = factor; }
    void SetPrecision(int precision) { m_precision = precision; }
    int GetPrecision() override { return m_precision; }
    bool GetScaleFactor(double& factor) override
    {
        factor = m_baseFactor;
        return true;
    }
    // out[i] = raw[i] / factor, rounded to single precision; out holds at least count.
    virtual void ScaleChannelData(const std::int32_t* raw, std::size_t count, double* out);

private:
    double m_baseFactor = 1.0;
    int m_precision = 0;
};
