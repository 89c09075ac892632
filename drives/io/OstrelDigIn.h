#pragma once
// The digital-input assignment page of a Ostrel drive: the assignment engine with the
// Ostrel record and update manager (DigitalIOTables.cpp). Its node is OstrelDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/OstrelIOUpdateMgr.h"

class OstrelDigIn final : public TzDigitalIOPageOf<OstrelIOUpdateMgr, &digital_io::OstrelIn> {
public:
    static constexpr int kClassId = -1193;
};
