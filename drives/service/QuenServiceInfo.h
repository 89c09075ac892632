#pragma once
// The service-information page of a Quen drive: a child of the drive object, created,
// initialised and attached by it; the service page engine with the Quen record (a
// linear drive: the Os serial pattern, the analog output selections and scales, the run times and temperature).

#include "drives/service/VexaAServiceInfo.h"

class QuenServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -985;
    QuenServiceInfo() : VexaAServiceInfo(service_info::Quen()) {}
};
