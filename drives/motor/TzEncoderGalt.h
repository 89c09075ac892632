#pragma once
// One encoder channel of a Galt drive (object class 14): polarity, filter and fault mode,
// with the channel's count and fault state.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzEncoderGalt : public TzDrivePage<14, 4, legacy::TablePage> {
public:
    void Init() override;
};
