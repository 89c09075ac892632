#include "framework/views/TzOscilloscopeScale.h"

#include "framework/model/TzAttribute.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kEpsilon = 2.220446e-16;
// More labels than any axis shows; ends the loop for ranges that rounding keeps open.
constexpr int kMaxLabels = 64;
} // namespace

std::vector<TzOscilloscopeScale::Label> TzOscilloscopeScale::CreateLabels(double a, double b, double axisLength,
                                                                          double textHeight) const
{
    std::vector<Label> labels;
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(b - a) <= 2.220446e-14)
        return labels;
    if (a > b)
        std::swap(a, b);
    double q = (b - a) / 4.0;
    const double length = std::max(axisLength, 1.0);
    if (b - a <= std::max(textHeight * 1.2 * (b - a) / length, std::max(std::fabs(a), std::fabs(b)) * kEpsilon))
        q = b - a;
    if (q <= 0)
        q = 1;
    if (a + q == a)
        q *= 10;
    for (int k = 0; k < kMaxLabels; ++k) {
        double value = a + k * q;
        // Stop before the far end; a small tolerance keeps rounding from adding it.
        if (value >= b - q * 1e-9)
            break;
        const bool writes = m_yLabels < 0 ? k == m_channel : m_channel == m_yLabels;
        std::string text;
        if (writes) {
            if (std::fabs(value) < q / 10000.0)
                value = 0.0;
            text = TzAttribute::TrimBlanks(platform::FormatC(" %g ", value));
        }
        labels.push_back({value, text});
    }
    return labels;
}
