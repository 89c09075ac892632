#pragma once
// The service-information page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennServiceInfo final : public TzDrivePage<-105> {
public:
    // Attaches the page (version 0).
    void AttachOnLine(TzDevice* device, int instance) { Attach(device, instance, 0); }
};
