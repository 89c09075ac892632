#pragma once
// The digital-output assignment page of a VexaNB drive: the assignment engine with the
// VexaNB record and update manager (DigitalIOTables.cpp). Its node is VexaNBDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNBIOUpdateMgr.h"

class VexaNBDigOut final : public TzDigitalIOPageOf<VexaNBIOUpdateMgr, &digital_io::VexaNBOut> {
public:
    static constexpr int kClassId = -851;
};
