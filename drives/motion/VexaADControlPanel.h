#pragma once
// The control-panel page of a VexaAD drive: a child of the drive object, created, initialised,
// attached and copied by it; it behaves as the VexaA control-panel page.

#include "drives/models/VexaAnalogPage.h"
#include "drives/motion/VexaAControlPanel.h"

class VexaADControlPanel final : public VexaAnalogPage<VexaAControlPanel, -1283> {
};
