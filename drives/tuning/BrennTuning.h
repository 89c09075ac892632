#pragma once
// The tuning page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennTuning final : public TzDrivePage<-108> {};
