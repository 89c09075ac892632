#pragma once
// Analog input page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"

class FennAnalog : public LegacyPage<-176, legacy::kFennVersion> {};
