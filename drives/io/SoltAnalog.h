#pragma once
// The analog inputs below the "Mode Configuration" of a Solt drive and their tree node.

#include "drives/io/VexaAAnalog.h"

TZ_ANALOG_INPUT(SoltAnalog, SoltAnalogNodeMgr, Solt, -148);
