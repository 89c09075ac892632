#pragma once
// The digital-output page of a Solt drive: the three output allocation strings "Pr-0.10"
// to "Pr-0.12", the brake delays, the three outputs' functions derived from the strings
// (not stored) and the three output states.

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/SoltIOUpdateMgr.h"

class SoltDigOut final : public TzPinChoicePage {
public:
    static constexpr int kClassId = -145;
    static constexpr int kOutputs = 3;

    SoltDigOut();

private:
    SoltIOUpdateMgr m_manager;
};
