#pragma once
// Motor object of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzMotorGalt : public TzDrivePage<13, legacy::kGaltVersion> {};
