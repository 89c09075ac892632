#pragma once
// A default text of a Ostrel drive that follows its motor: one text for rotary motors, one
// for linear motors, chosen by the "Motor Type" of the drive's Motor page, which the drive
// gives it.

#include "drives/models/VexaADefault.h"

class OstrelDefault final : public VexaADefault {
public:
    using VexaADefault::VexaADefault;
};
