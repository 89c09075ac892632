#pragma once
// The scope page of a Pramo drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class PramoScope final : public TzDrivePage<-128> {};
