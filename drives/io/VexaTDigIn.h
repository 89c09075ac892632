#pragma once
// The digital-input assignment page of a VexaT drive: the assignment engine with the
// VexaT record and update manager (DigitalIOTables.cpp). Its node is VexaTDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaTIOUpdateMgr.h"

class VexaTDigIn final : public TzDigitalIOPageOf<VexaTIOUpdateMgr, &digital_io::VexaTIn> {
public:
    static constexpr int kClassId = -693;
};
