#pragma once
// The smart tuning auto-setup window of a Quen axis: the Ostrel window's layout, reads and
// writes over the axis's own pages (a Quen axis has the same conditions, results, notch
// filters, input shaper and persistent vibration compensation).

#include "drives/tuning/OstrelTuningAutoSetup.h"

class QuenTuningAutoSetup final : public OstrelTuningAutoSetup {
public:
    using OstrelTuningAutoSetup::OstrelTuningAutoSetup;
};
