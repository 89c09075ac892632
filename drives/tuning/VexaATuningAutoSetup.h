#pragma once
// The smart tuning auto-setup window of a VexaA drive: the shared auto-setup window over
// the VexaA record.

#include "drives/tuning/VexaABTuningAutoSetup.h"

class VexaATuningAutoSetup final : public VexaABTuningAutoSetup {
public:
    explicit VexaATuningAutoSetup(TzObject* drive);
};
