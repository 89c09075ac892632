#pragma once
// The oscilloscope page of a Pramo drive (a child of the drive object): the serial
// two-channel scope under the Pramo family record, 300 samples a channel in blocks 0 to 13,
// with its snapshot.

#include "drives/models/TzDrivePage.h"
#include "drives/scope/SerialScope.h"

class PramoScope final : public TzDrivePage<-128, 0, SerialScope> {};
