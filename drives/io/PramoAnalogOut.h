#pragma once
// The analog output page of a Pramo drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class PramoAnalogOut final : public TzDrivePage<-124> {};
