#pragma once
// The gain tuning page of a VexaNV drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class VexaNVTuning final : public VexaAnalogPage<TzObject, -1488> {
};
