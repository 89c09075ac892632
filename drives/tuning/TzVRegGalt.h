#pragma once
// Velocity regulator of the Galt axis (the drive's class 10): the loop gains, filter and
// current limits, the tuning settings and state, the velocity error limits, the
// autotuning settings, state and results (from object version 4), the loop monitors; the
// services that start (128) and stop (129) the velocity tuning, and the autotuning
// services: 147 prepares a run, 144 starts it, 145 stops it, 146 takes its results.

#include "drives/models/TzDrivePage.h"
#include "drives/tuning/GaltRegulator.h"

class TzVRegGalt : public TzDrivePage<10, 4, GaltRegulator> {
public:
    static constexpr int kStartTuning = 128;
    static constexpr int kStopTuning = 129;
    static constexpr int kStartAutotuning = 144;
    static constexpr int kStopAutotuning = 145;
    static constexpr int kTakeAutotuning = 146;
    static constexpr int kPrepareAutotuning = 147;

    void Init() override;

    TzCommand* GetStartTuningCommand() const { return GetService(kStartTuning); }
    TzCommand* GetStopTuningCommand() const { return GetService(kStopTuning); }
};
