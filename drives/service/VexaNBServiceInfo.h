#pragma once
// The service-information page of a VexaNB drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaNB record.

#include "drives/service/VexaAServiceInfo.h"

class VexaNBServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -844;
    VexaNBServiceInfo() : VexaAServiceInfo(service_info::VexaNB()) {}
};
