#pragma once
// The "Control Panel" folder of an Ostrel axis, its velocity control panel and their tree
// nodes: the network folder with the axis's own class ids and help topics.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(Ostrel, -1184, -1183);
