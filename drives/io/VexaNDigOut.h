#pragma once
// The digital-output assignment page of a VexaN drive: the assignment engine with the
// VexaN record and update manager (DigitalIOTables.cpp). Its node is VexaNDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNIOUpdateMgr.h"

class VexaNDigOut final : public TzDigitalIOPageOf<VexaNIOUpdateMgr, &digital_io::VexaNOut> {
public:
    static constexpr int kClassId = -551;
};
