#pragma once
// The "Control Panel" folder of a VexaNV drive, its velocity control panel and their tree
// nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(VexaNV, -1484, -1483);
