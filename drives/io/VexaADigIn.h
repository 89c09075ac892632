#pragma once
// The digital-input assignment page of a VexaA drive: the assignment engine with the
// VexaA record and update manager (DigitalIOTables.cpp). Its node is VexaADigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaAIOUpdateMgr.h"

class VexaADigIn final : public TzDigitalIOPageOf<VexaAIOUpdateMgr, &digital_io::VexaAIn> {
public:
    static constexpr int kClassId = -593;
};
