#pragma once
// The encoder page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennEncoder final : public TzDrivePage<-109> {};
