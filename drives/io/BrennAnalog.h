#pragma once
// The analog inputs below the "Mode Configuration" of the Brenn and Pramo drives and their
// tree nodes.

#include "drives/io/VexaAAnalog.h"

TZ_ANALOG_INPUT(BrennAnalog, BrennAnalogNodeMgr, Brenn, -116);
TZ_ANALOG_INPUT(PramoAnalog, PramoAnalogNodeMgr, Pramo, -133);
