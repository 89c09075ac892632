#pragma once
// The analog output page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltAnalogOut final : public TzDrivePage<-140> {};
