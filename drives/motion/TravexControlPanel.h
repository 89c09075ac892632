#pragma once
// The control panel folder of a Travex drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class TravexControlPanel final : public VexaAnalogPage<TzObject, -781> {
};
