#pragma once
// The oscilloscope page of a Solt drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class SoltScope final : public TzDrivePage<-144> {};
