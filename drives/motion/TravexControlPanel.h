#pragma once
// The "Control Panel" folder of a Travex drive, its velocity control panel and their tree
// nodes: the network folder with the drive's own class ids and help topics and the linear
// jog window.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(Travex, -781, -780);
