#pragma once
// The digital-input assignment page of a VexaN drive: the assignment engine with the
// VexaN record and update manager (DigitalIOTables.cpp). Its node is VexaNDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNIOUpdateMgr.h"

class VexaNDigIn final : public TzDigitalIOPageOf<VexaNIOUpdateMgr, &digital_io::VexaNIn> {
public:
    static constexpr int kClassId = -552;
};
