#pragma once
// The analog output page of a Brenn drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(BrennAnalogOut, BrennAnalogOutNodeMgr, Brenn, -107);
