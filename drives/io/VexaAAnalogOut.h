#pragma once
// The analog output page of a VexaA drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(VexaAAnalogOut, VexaAAnalogOutNodeMgr, VexaA, -587);
