#pragma once
// The digital-output page of a Brenn drive: the six output allocation strings
// "m_AllocOutputSignal01" to "m_AllocOutputSignal06", the two brake delays (parameters 508
// and 506), one function choice per output 1 to 6 derived from the strings (not stored) and
// the six output states.

#include "drives/io/TzSerialIOPage.h"
#include "drives/models/BrennIOUpdateMgr.h"

class BrennDigOut final : public TzPinChoicePage {
public:
    static constexpr int kClassId = -112;
    static constexpr int kOutputs = 6;

    BrennDigOut();

    // From another Brenn drive's output page, or from a Pramo drive (its output page's six
    // strings and brake delays); nothing from anything else.
    void Copy(TzObject* source, bool withChildren) override;

private:
    BrennIOUpdateMgr m_manager;
};
