#pragma once
// The service-information page of a VexaN drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class VexaNServiceInfo final : public VexaAnalogPage<TzObject, -544> {
};
