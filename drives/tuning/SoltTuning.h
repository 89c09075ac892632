#pragma once
// The tuning page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltTuning final : public TzDrivePage<-141> {};
