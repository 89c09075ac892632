#pragma once
// The "Control Panel" folder of a VexaA drive, its velocity control, indexing control and
// indexing teaching panels, and their tree nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_ANALOG_CONTROL_PANELS(VexaA, -583, -582, -581, -580, 526);
