#pragma once
// The analog output page of a Quen drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(QuenAnalogOut, QuenAnalogOutNodeMgr, Quen, -987);
