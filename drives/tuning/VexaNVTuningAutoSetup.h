#pragma once
// The smart tuning auto-setup window of a VexaNV drive: the shared auto-setup window over
// the network record (acceleration time read as a real number).

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaNVTuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaNVTuningAutoSetup(TzObject* drive);
};
