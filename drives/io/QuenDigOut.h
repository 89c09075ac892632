#pragma once
// The digital-output assignment page of a Quen drive: the assignment engine with the
// Quen record and update manager (DigitalIOTables.cpp). Its node is QuenDigOutNodeMgr
// (DigitalIONodes.h).

#include "drives/io/DigitalIOTables.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/QuenIOUpdateMgr.h"

class QuenDigOut final : public TzDigitalIOPageOf<QuenIOUpdateMgr, &digital_io::QuenOut> {
public:
    static constexpr int kClassId = -992;
};
