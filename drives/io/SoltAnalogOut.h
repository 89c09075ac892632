#pragma once
// The analog output page of a Solt drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(SoltAnalogOut, SoltAnalogOutNodeMgr, Solt, -140);
