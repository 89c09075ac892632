#pragma once
// The oscilloscope page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA oscilloscope page, except that its
// sample time base is re-read in every edition, the WEXO one included.

#include "drives/models/VexaAnalogPage.h"
#include "drives/scope/VexaAScope.h"

class VexaADScope final : public VexaAnalogPage<VexaAScope, -1291> {
public:
    // Re-reads the base interval and gives "Sample Period" its scale, step and default text.
    void UpdateSampleTimeBase() override { RescaleSamplePeriod(true); }
};
