#pragma once
// The "Control Panel" folder of a VexaNB drive, its velocity control panel and their tree
// nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(VexaNB, -843, -842);
