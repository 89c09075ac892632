#pragma once
// What the tuningless pages share: the auto-setup and tact-time windows take their
// conditions, results and commands through these getters.

#include "framework/model/TzObject.h"

class DriveCommand;
class TzAttribute;

class Tuningless : public TzObject {
public:
    virtual TzAttribute* GetTargetPositionAttribute() = 0;
    virtual TzAttribute* GetTargetVelocityAttribute() = 0;
    virtual TzAttribute* GetAccDecTimeAttribute() = 0;
    virtual TzAttribute* GetTuninglessGainAttribute() = 0;
    virtual TzAttribute* GetDirectionAttribute() = 0;
    virtual TzAttribute* GetTactTimeAttribute() = 0;
    virtual TzAttribute* GetOvershootAttribute() = 0;
    virtual TzAttribute* GetLoadFactorPeakAttribute() = 0;
    virtual TzAttribute* GetVelocityFeedbackPeakAttribute() = 0;
    virtual DriveCommand* GetStopCommand() = 0;
    virtual DriveCommand* GetProgrammedRunStartCommand() = 0;
    virtual DriveCommand* GetProgrammedRunStopCommand() = 0;
    virtual DriveCommand* GetServoOnCommand() = 0;
};
