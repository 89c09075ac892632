#pragma once
// The service-information page of a VexaT drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaT record.

#include "drives/service/VexaAServiceInfo.h"

class VexaTServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -685;
    VexaTServiceInfo() : VexaAServiceInfo(service_info::VexaT()) {}
};
