#pragma once
// The gain tuning page of a VexaNV drive: a child of the drive object, created, initialised,
// attached and copied by it; the gain tuning engine over the VexaNV record.

#include "drives/tuning/TzGainTuning.h"

class VexaNVTuning final : public TzGainTuning {
public:
    static constexpr int kClassId = -1488;

    VexaNVTuning();
};
