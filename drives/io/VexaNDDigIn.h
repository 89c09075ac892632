#pragma once
// The digital-input assignment page of a VexaND drive: the assignment engine with the
// VexaND record and update manager (DigitalIOTables.cpp). Its node is VexaNDDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaNDIOUpdateMgr.h"

class VexaNDDigIn final : public TzDigitalIOPageOf<VexaNDIOUpdateMgr, &digital_io::VexaNDIn> {
public:
    static constexpr int kClassId = -1252;
};
