#pragma once
// The analog output page of a VexaT drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(VexaTAnalogOut, VexaTAnalogOutNodeMgr, VexaT, -687);
