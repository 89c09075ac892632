#pragma once
// The analog inputs below the "Mode Configuration" of a Solt drive ("Velocity Scale",
// "Current Scale") and their tree node.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(SoltAnalog, mode_config::ModePage, Solt, analog, -148);
TZ_MODE_PAGE_NODE(SoltAnalogNodeMgr);
