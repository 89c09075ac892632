#pragma once
// The smart tuning auto-setup window of a VexaN drive: the shared auto-setup window over
// the network record (acceleration time read as a real number).

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaNTuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaNTuningAutoSetup(TzObject* drive);
};
