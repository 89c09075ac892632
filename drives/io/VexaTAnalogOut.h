#pragma once
// The analog-output page of a VexaT drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA analog-output page, but its outputs are
// parameters of its own numbering, not kept here yet.

#include "drives/io/VexaAAnalogOut.h"
#include "drives/models/VexaAnalogPage.h"

class VexaTAnalogOut final : public VexaAnalogPage<VexaAAnalogOut, -687> {
protected:
    bool HasMonitorOutputs() const override { return false; }
};
