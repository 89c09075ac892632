#pragma once
// Current regulator of the Galt axis; its instance (-1 when the drive has none) decides whether the drive shows its "Faults" node.

#include "drives/models/LegacyPage.h"

class TzIRegGalt : public LegacyPage<11, legacy::kGaltVersion> {};
