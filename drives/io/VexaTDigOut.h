#pragma once
// The digital-output assignment page of a VexaT drive: the assignment engine with the
// VexaT record and update manager (DigitalIOTables.cpp). Its node is VexaTDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaTIOUpdateMgr.h"

class VexaTDigOut final : public TzDigitalIOPageOf<VexaTIOUpdateMgr, &digital_io::VexaTOut> {
public:
    static constexpr int kClassId = -692;
};
