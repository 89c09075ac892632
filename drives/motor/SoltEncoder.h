#pragma once
// The encoder page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltEncoder final : public TzDrivePage<-142> {};
