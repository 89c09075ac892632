#pragma once
// The analog output page of a VexaAB drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(VexaABAnalogOut, VexaABAnalogOutNodeMgr, VexaAB, -887);
