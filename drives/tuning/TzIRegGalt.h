#pragma once
// Current regulator of the Galt axis; its instance (-1 when the drive has none) decides whether the drive shows its "Faults" node.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzIRegGalt : public TzDrivePage<11, legacy::kGaltVersion> {};
