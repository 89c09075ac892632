#pragma once
// The smart tuning auto-setup window of a VexaND drive: the shared auto-setup window over
// the network record (acceleration time read as a real number).

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaNDTuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaNDTuningAutoSetup(TzObject* drive);
};
