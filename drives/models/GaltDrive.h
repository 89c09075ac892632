#pragma once
// The "Drive" object of a Galt drive (class 12): its "Series" (135), the hardware series
// the drive reports.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class GaltDrive : public TzDrivePage<12, 4, legacy::TablePage> {
public:
    void Init() override;
    // The options of "Series": 0 "Invalid", 1 "A", 2 "B".
    static const drive_param::OptionList& SeriesOptions();
};
