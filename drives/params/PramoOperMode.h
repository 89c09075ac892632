#pragma once
// The mode configuration page of a Pramo drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class PramoOperMode final : public TzDrivePage<-135> {};
