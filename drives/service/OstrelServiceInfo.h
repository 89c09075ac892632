#pragma once
// The service-information page of a Ostrel drive: a child of the drive object, created,
// initialised and attached by it; the service page engine with the Ostrel record (a
// linear drive: the Os serial pattern, the analog output selections and scales, the run times and temperature).

#include "drives/service/VexaAServiceInfo.h"

class OstrelServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -1185;
    OstrelServiceInfo() : VexaAServiceInfo(service_info::Ostrel()) {}
};
