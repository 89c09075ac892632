#pragma once
// The digital-output assignment page of a VexaAB drive: the assignment engine with the
// VexaAB record and update manager (DigitalIOTables.cpp). Its node is VexaABDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaABIOUpdateMgr.h"

class VexaABDigOut final : public TzDigitalIOPageOf<VexaABIOUpdateMgr, &digital_io::VexaABOut> {
public:
    static constexpr int kClassId = -892;
};
