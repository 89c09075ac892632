#pragma once
// The parameter-group page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it carries no groups of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class VexaTGroupMode final : public VexaAnalogPage<TzObject, -679> {
};
