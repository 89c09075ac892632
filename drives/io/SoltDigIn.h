#pragma once
// The digital-input page of a Solt drive: the five input allocation strings "Pr-0.05" to
// "Pr-0.09" (one character per input function, naming its input), the seven inputs' function
// fields derived from them (not stored) and the seven input states. The drive reads the
// Drive Enable input from "Pr-0.05" and the Operation Mode Override input from "Pr-0.06".

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/SoltInputUpdateMgr.h"

class SoltDigIn final : public TzBitFieldInputPage {
public:
    static constexpr int kClassId = -146;
    static constexpr int kInputs = 7;
    static constexpr int kAllocations = 5;

    SoltDigIn();

    SoltInputUpdateMgr& GetUpdateMgr() { return m_manager; }

private:
    SoltInputUpdateMgr m_manager;
};
