#pragma once
// The service-information page of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the linear service-information page (product code, firmware text).

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/LinearServiceInfo.h"

class TravexServiceInfo final : public VexaAnalogPage<LinearServiceInfo, -782> {
};
