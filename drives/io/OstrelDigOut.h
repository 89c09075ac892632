#pragma once
// The digital-output assignment page of a Ostrel drive: the assignment engine with the
// Ostrel record and update manager (DigitalIOTables.cpp). Its node is OstrelDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/OstrelIOUpdateMgr.h"

class OstrelDigOut final : public TzDigitalIOPageOf<OstrelIOUpdateMgr, &digital_io::OstrelOut> {
public:
    static constexpr int kClassId = -1192;
};
