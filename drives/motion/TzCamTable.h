#pragma once
// Cam table of a Galt drive, in its motion folder.

#include "drives/models/LegacyPage.h"

class TzCamTable : public LegacyPage<27, legacy::kGaltVersion> {};
