#pragma once
// The service-information page of a VexaAB drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaAB record.

#include "drives/service/VexaAServiceInfo.h"

class VexaABServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -885;
    VexaABServiceInfo() : VexaAServiceInfo(service_info::VexaAB()) {}
};
