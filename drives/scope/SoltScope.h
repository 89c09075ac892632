#pragma once
// The oscilloscope page of a Solt drive (a child of the drive object): the serial
// two-channel scope under the Solt family record, 128 samples a channel in blocks 0 to 13.

#include "drives/models/TzDrivePage.h"
#include "drives/scope/SerialScope.h"

class SoltScope final : public TzDrivePage<-144, 0, SerialScope> {};
