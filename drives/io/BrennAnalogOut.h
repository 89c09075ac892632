#pragma once
// The analog-output page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennAnalogOut final : public TzDrivePage<-107> {
public:
    // Attaches the page (version 0).
    void AttachOnLine(TzDevice* device, int instance) { Attach(device, instance, 0); }
};
