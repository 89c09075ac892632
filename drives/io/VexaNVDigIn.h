#pragma once
// The digital-input assignment page of a VexaNV drive: the assignment engine with the
// VexaNV record and update manager (DigitalIOTables.cpp). Its node is VexaNVDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNVIOUpdateMgr.h"

class VexaNVDigIn final : public TzDigitalIOPageOf<VexaNVIOUpdateMgr, &digital_io::VexaNVIn> {
public:
    static constexpr int kClassId = -1493;
};
