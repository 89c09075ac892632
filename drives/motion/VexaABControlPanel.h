#pragma once
// The "Control Panel" folder of a VexaAB drive, its velocity control, indexing control and
// indexing teaching panels, and their tree nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_ANALOG_CONTROL_PANELS(VexaAB, -883, -882, -881, -880, 260);
