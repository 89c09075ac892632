#pragma once
// Digital output bank of a Galt drive.

#include "drives/models/LegacyPage.h"

class TzDigOutBankGalt : public LegacyPage<-189, legacy::kGaltVersion> {};
