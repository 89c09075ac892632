#include "framework/model/TzScopeRange.h"

#include "platform/CText.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kFlatSpread = 1.1920928955078125e-07;
// Far more rounds than any finite spread needs (each round grows the step by one unit of
// its decade); past it the data are treated as flat rather than looping on.
constexpr int kMaxRounds = 100000;

TzScopeRange Flat(double low)
{
    TzScopeRange range;
    range.minimum = low - 1.0;
    range.maximum = range.minimum + 2.0;
    range.step = 0.5;
    return range;
}
} // namespace

TzScopeRange TzScopeRange::Automatic(const std::vector<double>& samples, bool flatInclusive)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool allFinite = true;
    for (double value : samples) {
        if (!std::isfinite(value)) {
            allFinite = false;
            continue;
        }
        low = std::min(low, value);
        high = std::max(high, value);
    }
    if (low > high)
        low = high = 0.0;
    const double spread = high - low;
    const bool flat = flatInclusive ? spread <= kFlatSpread : spread < kFlatSpread;
    if (!allFinite || flat || !std::isfinite(spread))
        return Flat(low);

    const int e = static_cast<int>(std::floor(std::log10(spread))) - 1;
    const double p = std::pow(10.0, e);
    // The smallest multiple of 4 above the spread counted in units of p; a step below a
    // quarter of it could not span the data.
    double m = (std::floor(spread / p) / 4.0 + 1.0);
    m = std::floor(m) * 4.0;
    TzScopeRange range;
    for (int round = 0; round < kMaxRounds; ++round, m += 4.0) {
        range.step = m * p * 0.25;
        range.maximum = std::ceil(high / range.step) * range.step;
        range.minimum = range.maximum - 4.0 * range.step;
        if (!std::isfinite(range.minimum))
            break;
        if (range.minimum < low)
            return range;
    }
    return Flat(low);
}

TzScopeRange TzScopeRange::Manual(double offset, double scale)
{
    TzScopeRange range;
    range.maximum = offset + 2.0 * scale;
    range.minimum = offset - 2.0 * scale;
    range.step = scale;
    return range;
}

int TzScopeRange::CountUnderNumber(double step)
{
    if (!std::isfinite(step))
        return 0;
    const double fraction = std::fabs(step - std::trunc(step));
    const long thousandths = std::lround(std::floor((fraction + 0.0005) * 1000.0));
    if (thousandths <= 0 || thousandths >= 1000)
        return 0;
    // Three digits, leading zeros kept: the decimals end at the last digit that is not 0.
    int decimals = 3;
    for (long rest = thousandths; rest % 10 == 0; rest /= 10)
        --decimals;
    return decimals;
}

std::string TzScopeRange::GridLabel(const std::string& legend, double step, const std::string& units)
{
    return platform::FormatC("%s: %.*f %s/grid", legend.c_str(), CountUnderNumber(step), step, units.c_str());
}
