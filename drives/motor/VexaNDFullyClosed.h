#pragma once
// The fully closed system page of a VexaND drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class VexaNDFullyClosed final : public VexaAnalogPage<TzObject, -1198> {
};
