#pragma once
// Encoders folder of a Galt drive.

#include "drives/models/LegacyPage.h"

class TzEncodersGalt : public LegacyPage<-185, legacy::kGaltVersion> {};
