#pragma once
// The service-information page of a Travex drive: a child of the drive object, created,
// initialised and attached by it; the service page engine with the Travex record (a
// Travex drive: the Drive Model over power ratings and the Vexa serial pattern).

#include "drives/service/VexaAServiceInfo.h"

class TravexServiceInfo final : public VexaAServiceInfo {
public:
    static constexpr int kClassId = -782;
    TravexServiceInfo() : VexaAServiceInfo(service_info::Travex()) {}
};
