#pragma once
// The service-information page of a VexaT drive: the VexaA page with the VexaT products
// in its "Product Code" list.

#include "drives/models/VexaAnalogPage.h"
#include "drives/service/VexaAServiceInfo.h"

class VexaTServiceInfo final : public VexaAnalogPage<VexaAServiceInfo, -685> {
public:
    void Init() override;
};
