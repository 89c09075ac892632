#pragma once
// What an arrow button of the properties grid's spin edit does to the cell's text: one
// increment up or down, wrapping round at the limits when asked, then clamped to the
// limits and formatted with the cell's precision. The spin edit widget (views) reads
// the limits from the cell's style and puts the result back into the cell.

#include "framework/model/TzModelExport.h"

#include <optional>
#include <string>

struct TZTOOLS_API TzValSpinStep {
    // Cell style user attributes that describe the limits.
    static constexpr int kMinimumId = 51014;
    static constexpr int kMaximumId = 51015;
    static constexpr int kWrapId = 51016;
    static constexpr int kEmptyValueId = 51021;
    static constexpr int kIncrementId = 19851;
    static constexpr int kPrecisionId = 19852;

    std::optional<double> minimum;
    std::optional<double> maximum;
    bool wrap = false;
    // The value taken when the cell is empty; without one an empty text reads as 0.
    std::optional<double> emptyValue;
    double increment = 1;
    // Digits after the point; below 0 the shortest form.
    int precision = -1;

    // The value after one click of the up or down arrow on the text.
    double Step(const std::string& text, bool up) const;
    // The value as the cell shows it.
    std::string Format(double value) const;
    std::string Click(const std::string& text, bool up) const { return Format(Step(text, up)); }
};
