#pragma once
// The cam table of a Galt drive (class 27), in its motion folder: the drive's cam memory,
// into which one cam at a time is loaded.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzCamTable : public TzDrivePage<27, legacy::kGaltVersion> {};
