#pragma once
// The digital-output assignment page of a VexaAD drive: the assignment engine with the
// VexaAD record and update manager (DigitalIOTables.cpp). Its node is VexaADDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaADIOUpdateMgr.h"

class VexaADDigOut final : public TzDigitalIOPageOf<VexaADIOUpdateMgr, &digital_io::VexaADOut> {
public:
    static constexpr int kClassId = -1292;
};
