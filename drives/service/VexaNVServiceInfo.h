#pragma once
// The service-information page of a VexaNV drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaNV record.

#include "drives/service/VexaAServiceInfo.h"

class VexaNVServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -1485;
    VexaNVServiceInfo() : VexaAServiceInfo(service_info::VexaNV()) {}
};
