#pragma once
// The tuning page of a Pramo drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class PramoTuning final : public TzDrivePage<-125> {};
