#pragma once
// The analog output page of a VexaND drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(VexaNDAnalogOut, VexaNDAnalogOutNodeMgr, VexaND, -1246);
