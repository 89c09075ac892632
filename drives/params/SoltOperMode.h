#pragma once
// The mode configuration page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltOperMode final : public TzDrivePage<-150> {};
