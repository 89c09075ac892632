#pragma once
// The "Control Panel" folder of a Quen axis, its velocity control panel and their tree
// nodes: the network folder with the axis's own class ids and help topics and the linear
// jog window.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(Quen, -984, -983);
