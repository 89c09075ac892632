#pragma once
// The digital-output assignment page of a VexaA drive: the assignment engine with the
// VexaA record and update manager (DigitalIOTables.cpp). Its node is VexaADigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaAIOUpdateMgr.h"

class VexaADigOut final : public TzDigitalIOPageOf<VexaAIOUpdateMgr, &digital_io::VexaAOut> {
public:
    static constexpr int kClassId = -592;
};
