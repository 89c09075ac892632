#include "framework/model/TzChannelScale.h"

void TzChannelScale::ScaleChannelData(const std::int32_t* raw, std::size_t count, double* out)
{
    double factor = 1.0;
    GetScaleFactor(factor);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<double>(static_cast<float>(static_cast<double>(raw[i]) / factor));
}
