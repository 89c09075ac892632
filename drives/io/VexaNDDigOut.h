#pragma once
// The digital-output assignment page of a VexaND drive: the assignment engine with the
// VexaND record and update manager (DigitalIOTables.cpp). Its node is VexaNDDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNDIOUpdateMgr.h"

class VexaNDDigOut final : public TzDigitalIOPageOf<VexaNDIOUpdateMgr, &digital_io::VexaNDOut> {
public:
    static constexpr int kClassId = -1251;
};
