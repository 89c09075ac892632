#pragma once
// The service-information page of a VexaAD drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaAD record.

#include "drives/service/VexaAServiceInfo.h"

class VexaADServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -1285;
    VexaADServiceInfo() : VexaAServiceInfo(service_info::VexaAD()) {}
};
