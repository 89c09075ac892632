#pragma once
// Encoders folder of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzEncodersGalt : public TzDrivePage<-185, legacy::kGaltVersion> {};
