#pragma once
// The "Control Panel" folder of a VexaND drive, its velocity control panel and their tree
// nodes.

#include "drives/motion/ControlPanelClasses.h"

TZ_NETWORK_CONTROL_PANELS(VexaND, -1243, -1242);
