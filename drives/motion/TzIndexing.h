#pragma once
// Indexing page of a Fenn indexing drive (type -178), under its Mode Configuration.

#include "drives/models/LegacyPage.h"

class TzIndexing : public LegacyPage<-173, legacy::kFennVersion> {};
