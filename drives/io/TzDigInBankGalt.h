#pragma once
// Digital input bank of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzDigInBankGalt : public TzDrivePage<-190, legacy::kGaltVersion> {};
