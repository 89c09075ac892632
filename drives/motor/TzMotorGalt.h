#pragma once
// Motor object of a Galt drive.

#include "drives/models/LegacyPage.h"

class TzMotorGalt : public LegacyPage<13, legacy::kGaltVersion> {};
