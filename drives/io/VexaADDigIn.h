#pragma once
// The digital-input assignment page of a VexaAD drive: the assignment engine with the
// VexaAD record and update manager (DigitalIOTables.cpp). Its node is VexaADDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaADIOUpdateMgr.h"

class VexaADDigIn final : public TzDigitalIOPageOf<VexaADIOUpdateMgr, &digital_io::VexaADIn> {
public:
    static constexpr int kClassId = -1293;
};
