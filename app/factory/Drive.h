#pragma once
// Base of the drive root objects of the families that share it (the Vexa lines, Ostrel,
// Quen, Travex, Brenn, Pramo): lets shared code reach a drive's tuning, tuningless,
// resonance and scope pages, its RMS current attribute, its device and its servo-off
// command without knowing the family. Owns the built-in "LIV" command.

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"

class TzAttribute;

class Drive : public TzObject {
public:
    Drive();
    ~Drive() override = default;

    // Runs TzObject::Init and defines the built-in "LIV" command on this drive. Every
    // family root calls it first in its own Init, then sets its class id.
    void Init() override;

    // The drive's pages; none unless the family has them.
    virtual TzObject* GetTuning() { return nullptr; }
    virtual TzObject* GetTuningless() { return nullptr; }
    virtual TzObject* GetResonant() { return nullptr; }
    virtual TzObject* GetScope() { return nullptr; }
    // The status attribute "Current Feedback(RMS)".
    virtual TzAttribute* GetCurrentFeedbackAttribute() = 0;
    virtual TzDevice*& GetDeviceRef() { return GetDevice(); }
    // The "SVROF" command the family device runs when it disables the drive.
    virtual DriveCommand& GetServoOffCommand() = 0;

    DriveCommand& GetLiveCommand() { return m_live; }

private:
    DriveCommand m_live;
};
