#pragma once
// The digital-input assignment page of a Quen drive: the assignment engine with the
// Quen record and update manager (DigitalIOTables.cpp). Its node is QuenDigInNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/QuenIOUpdateMgr.h"

class QuenDigIn final : public TzDigitalIOPageOf<QuenIOUpdateMgr, &digital_io::QuenIn> {
public:
    static constexpr int kClassId = -993;
};
