#pragma once
// The fault page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltFaults final : public TzDrivePage<-139> {};
