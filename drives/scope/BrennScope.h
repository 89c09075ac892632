#pragma once
// The oscilloscope page of a Brenn drive (a child of the drive object): the serial
// two-channel scope under the Brenn family record, 300 samples a channel in blocks 0 to 30,
// with its snapshot and the scope log; a copy also takes a Pramo drive's settings texts.

#include "drives/models/TzDrivePage.h"
#include "drives/scope/SerialScope.h"

class BrennScope final : public TzDrivePage<-111, 0, SerialScope> {};
