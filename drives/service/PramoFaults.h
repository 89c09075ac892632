#pragma once
// The fault page of a Pramo drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class PramoFaults final : public TzDrivePage<-123> {};
