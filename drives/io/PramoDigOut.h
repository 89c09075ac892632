#pragma once
// The digital-output page of a Pramo drive: the six output allocation strings
// "m_AllocOutputSignal01" to "m_AllocOutputSignal06", the two brake delays, the function of
// outputs 1 to 6 derived from the strings (not stored) and the six output states.

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/PramoIOUpdateMgr.h"

class PramoDigOut final : public TzPinChoicePage {
public:
    static constexpr int kClassId = -129;
    static constexpr int kOutputs = 6;

    PramoDigOut();

private:
    PramoIOUpdateMgr m_manager;
};
