#pragma once
// The index table of a Quen drive: a child of the drive object, created and attached by it
// (the motion pages initialise and copy it); it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class QuenIndex final : public VexaAnalogPage<TzObject, -995> {
};
