#pragma once
// Cam table of a Galt drive, in its motion folder.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzCamTable : public TzDrivePage<27, legacy::kGaltVersion> {};
