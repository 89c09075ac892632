#pragma once
// The oscilloscope page of a Brenn drive (a child of the drive object).

#include "drives/models/TzDrivePage.h"

class BrennScope final : public TzDrivePage<-111> {};
