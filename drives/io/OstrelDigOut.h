#pragma once
// The digital-output page of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class OstrelDigOut final : public VexaAnalogPage<TzObject, -1192> {
};
