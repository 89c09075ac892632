#pragma once
// The "Control Panel" folder of a VexaT drive, its velocity control, indexing control and
// indexing teaching panels, and their tree nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_ANALOG_CONTROL_PANELS(VexaT, -683, -682, -681, -680, 516);
