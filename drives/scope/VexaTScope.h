#pragma once
// The oscilloscope page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; the VexaA oscilloscope page under the VexaT family record (its
// signal catalogue, the long I/O list, no scope log). A copy takes only another VexaT scope.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaAScope.h"

class VexaTScope final : public VexaAnalogPage<VexaAScope, -691> {
};
