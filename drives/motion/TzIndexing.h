#pragma once
// Indexing page of a Fenn indexing drive (type -178), under its Mode Configuration.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzIndexing : public TzDrivePage<-173, legacy::kFennVersion> {};
