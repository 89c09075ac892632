#pragma once
// The digital-output assignment page of a VexaNV drive: the assignment engine with the
// VexaNV record and update manager (DigitalIOTables.cpp). Its node is VexaNVDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNVIOUpdateMgr.h"

class VexaNVDigOut final : public TzDigitalIOPageOf<VexaNVIOUpdateMgr, &digital_io::VexaNVOut> {
public:
    static constexpr int kClassId = -1492;
};
