#pragma once
// The analog inputs below the "Mode Configuration" of the Brenn and Pramo drives
// ("Velocity Scale", "Current Scale") and their tree nodes.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(BrennAnalog, mode_config::ModePage, Brenn, analog, -116);
TZ_MODE_PAGE(PramoAnalog, mode_config::ModePage, Pramo, analog, -133);
TZ_MODE_PAGE_NODE(BrennAnalogNodeMgr);
TZ_MODE_PAGE_NODE(PramoAnalogNodeMgr);
