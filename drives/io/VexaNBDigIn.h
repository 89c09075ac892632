#pragma once
// The digital-input assignment page of a VexaNB drive: the assignment engine with the
// VexaNB record and update manager (DigitalIOTables.cpp). Its node is VexaNBDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNBIOUpdateMgr.h"

class VexaNBDigIn final : public TzDigitalIOPageOf<VexaNBIOUpdateMgr, &digital_io::VexaNBIn> {
public:
    static constexpr int kClassId = -852;
};
