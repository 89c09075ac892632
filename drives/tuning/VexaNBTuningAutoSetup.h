#pragma once
// The smart tuning auto-setup window of a VexaNB drive: the shared auto-setup window over
// the VexaNB record.

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaNBTuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaNBTuningAutoSetup(TzObject* drive);
};
