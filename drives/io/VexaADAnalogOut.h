#pragma once
// The analog output page of a VexaAD drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(VexaADAnalogOut, VexaADAnalogOutNodeMgr, VexaAD, -1287);
