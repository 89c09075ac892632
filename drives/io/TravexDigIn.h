#pragma once
// The digital-input assignment page of a Travex drive: the assignment engine with the
// Travex record and update manager (DigitalIOTables.cpp). Its node is TravexDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/TravexIOUpdateMgr.h"

class TravexDigIn final : public TzDigitalIOPageOf<TravexIOUpdateMgr, &digital_io::TravexIn> {
public:
    static constexpr int kClassId = -790;
};
