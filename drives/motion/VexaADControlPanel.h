#pragma once
// The "Control Panel" folder of a VexaAD drive, its velocity control, indexing control and
// indexing teaching panels, and their tree nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_ANALOG_CONTROL_PANELS(VexaAD, -1283, -1282, -1281, -1280, 258);
