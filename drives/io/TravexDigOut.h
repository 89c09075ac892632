#pragma once
// The digital-output assignment page of a Travex drive: the assignment engine with the
// Travex record and update manager (DigitalIOTables.cpp). Its node is TravexDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/TravexIOUpdateMgr.h"

class TravexDigOut final : public TzDigitalIOPageOf<TravexIOUpdateMgr, &digital_io::TravexOut> {
public:
    static constexpr int kClassId = -789;
};
