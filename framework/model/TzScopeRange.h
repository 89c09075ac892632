#pragma once
// The y axis of one trace: four grid steps from minimum to maximum. Automatic ranges put
// the maximum on a multiple of the step and the minimum strictly below the smallest
// sample; a manual range spans two steps either side of the offset.

#include "framework/model/TzModelExport.h"

#include <string>
#include <vector>

struct TZTOOLS_API TzScopeRange {
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 0.0;

    // Data whose spread is at most 2^-23 (below it, with `flatInclusive` false), and data
    // with a sample that is not a finite number, get one unit either side of the smallest
    // finite sample (0 without one) with the step 0.5.
    static TzScopeRange Automatic(const std::vector<double>& samples, bool flatInclusive = true);
    // Offset plus and minus two steps of `scale`.
    static TzScopeRange Manual(double offset, double scale);

    // Decimals shown for a grid step: the significant digits among its first three
    // decimals (0.5 gives 1, 0.25 and 0.05 give 2, 0.125 gives 3, a whole number 0).
    static int CountUnderNumber(double step);
    // "%s: %.*f %s/grid" with the step's decimals.
    static std::string GridLabel(const std::string& legend, double step, const std::string& units);

    friend bool operator==(const TzScopeRange&, const TzScopeRange&) = default;
};
