#pragma once
// The analog output page of a Pramo drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(PramoAnalogOut, PramoAnalogOutNodeMgr, Pramo, -124);
