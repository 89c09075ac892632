#pragma once
// The analog output page of an Ostrel drive and its node: a row of the output page engine.

#include "drives/io/AnalogOutputPage.h"

TZ_ANALOG_OUTPUT(OstrelAnalogOut, OstrelAnalogOutNodeMgr, Ostrel, -1187);
