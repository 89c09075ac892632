#pragma once
// The operating mode page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennOperMode final : public TzDrivePage<-118> {};
