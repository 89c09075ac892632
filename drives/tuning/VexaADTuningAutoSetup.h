#pragma once
// The smart tuning auto-setup window of a VexaAD drive: the shared auto-setup window over
// the VexaAD record.

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaADTuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaADTuningAutoSetup(TzObject* drive);
};
