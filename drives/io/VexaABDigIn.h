#pragma once
// The digital-input assignment page of a VexaAB drive: the assignment engine with the
// VexaAB record and update manager (DigitalIOTables.cpp). Its node is VexaABDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaABIOUpdateMgr.h"

class VexaABDigIn final : public TzDigitalIOPageOf<VexaABIOUpdateMgr, &digital_io::VexaABIn> {
public:
    static constexpr int kClassId = -893;
};
