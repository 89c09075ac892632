#pragma once
// Position regulator of the Galt axis (the drive's class 9): the loop gains, the tuning
// settings (direction, period, step size) and state, the deceleration and the position
// limits with their flags, the following error limit, the loop monitors; the services
// that start (128) and stop (129) the position tuning and, from object version 3, enable
// (144), disable (145) and reset (146) the position limits.

#include "drives/models/TzDrivePage.h"
#include "drives/tuning/GaltRegulator.h"

class TzPRegGalt : public TzDrivePage<9, 6, GaltRegulator> {
public:
    static constexpr int kStartTuning = 128;
    static constexpr int kStopTuning = 129;

    void Init() override;
    // The attach with device and instance alone (the version read from the drive).
    virtual void Attach(TzDevice* device, int instance) { TzObject::Attach(device, instance, 0); }
    using TzObject::Attach;
    virtual const char* GetLoopName() const { return "Position Loop"; }

    TzCommand* GetStartTuningCommand() const { return GetService(kStartTuning); }
    TzCommand* GetStopTuningCommand() const { return GetService(kStopTuning); }
    // Services 144, 145, 146; null for another number.
    TzCommand* GetLimitCommand(int service) const;
};
