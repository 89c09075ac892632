#pragma once
// The "Control Panel" folder of a VexaN drive, its velocity control panel and their tree
// nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(VexaN, -543, -542);
