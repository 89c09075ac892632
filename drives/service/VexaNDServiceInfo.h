#pragma once
// The service-information page of a VexaND drive: a child of the drive object, created,
// initialised, attached and copied by it; the service page engine with the VexaND record.

#include "drives/service/VexaAServiceInfo.h"

class VexaNDServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -1244;
    VexaNDServiceInfo() : VexaAServiceInfo(service_info::VexaND()) {}
};
