#pragma once
// The service-information page of a VexaN drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaN record.

#include "drives/service/VexaAServiceInfo.h"

class VexaNServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -544;
    VexaNServiceInfo() : VexaAServiceInfo(service_info::VexaN()) {}
};
