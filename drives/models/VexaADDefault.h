#pragma once
// A default text of a VexaAD drive that follows its motor: one text for rotary motors, one
// for linear motors, chosen by the "Motor Type" of the drive's Motor page.

#include "drives/models/VexaADefault.h"

class VexaADDefault final : public VexaADefault {
public:
    using VexaADefault::VexaADefault;
};
