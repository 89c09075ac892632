#pragma once
// The digital-input page of a Pramo drive: the eight input allocation strings
// "AllocInputSignal01" to "AllocInputSignal08" (one character per input function, naming
// its input in hexadecimal, "B" always on), the functions of inputs 1 to 10 derived from
// them (not stored) and the ten input states. The drive reads the Drive Enable input from
// the fourth character of "AllocInputSignal01" and the Operation Mode Override input from
// the first of "AllocInputSignal02".

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/PramoInputUpdateMgr.h"

class PramoDigIn final : public TzBitFieldInputPage {
public:
    static constexpr int kClassId = -130;
    static constexpr int kInputs = 10;

    PramoDigIn();

    PramoInputUpdateMgr& GetUpdateMgr() { return m_manager; }

private:
    PramoInputUpdateMgr m_manager;
};
