#pragma once
// The service-information page of a Brenn drive: a child of the drive object, created,
// initialised and attached by it; the service page engine with the Brenn record (a
// serial drive: drive model, calibration and versions; attached with the drive (version 0) and never copied).

#include "drives/service/VexaAServiceInfo.h"

class BrennServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -105;
    BrennServiceInfo() : VexaAServiceInfo(service_info::Brenn()) {}
    // Attaches the page (version 0: the drive's firmware becomes its version).
    void AttachOnLine(TzDevice* device, int instance) { Attach(device, instance, 0); }
    void AttachToDevice(TzDevice* device, int instance) { Attach(device, instance, 0); }
};
