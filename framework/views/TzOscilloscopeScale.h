#pragma once
// The value labels of one trace's y axis: four grid divisions from minimum to maximum.
// With the default choice (-1) each overlaid channel writes the value of one grid line
// only (channel k the k-th line), so four channels share the axis; with a channel chosen
// only that channel writes, at every line.

#include "framework/views/TzViewsExport.h"

#include <string>
#include <vector>

class TZTOOLS_API TzOscilloscopeScale {
public:
    struct Label {
        double value;
        std::string text; // empty: the line carries no text of this channel
    };

    TzOscilloscopeScale() = default;
    virtual ~TzOscilloscopeScale() = default;

    void SetChannel(int channel) { m_channel = channel; }
    void SetYLabels(int choice) { m_yLabels = choice; }
    // Labels from `minimum` upward in steps of a quarter of the range, stopping before
    // the maximum; `axisLength` and `textHeight` in pixels (an axis too short for
    // several labels gets one).
    std::vector<Label> CreateLabels(double minimum, double maximum, double axisLength, double textHeight) const;

private:
    int m_channel = -1;
    int m_yLabels = -1;
};
