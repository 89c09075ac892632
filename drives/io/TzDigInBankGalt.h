#pragma once
// Digital input bank of a Galt drive.

#include "drives/models/LegacyPage.h"

class TzDigInBankGalt : public LegacyPage<-190, legacy::kGaltVersion> {};
