#pragma once
// Digital output bank of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzDigOutBankGalt : public TzDrivePage<-189, legacy::kGaltVersion> {};
