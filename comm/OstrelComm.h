#pragma once
// The Ostrel drives' protocol object: model codes 600, 610.

#include "comm/FamilyComm.h"

class TZCOMM_API OstrelComm final : public FamilyComm<OstrelComm> {
public:
    static constexpr int ModelCodes[] = {600, 610};
    static constexpr const char* AnswerTrace = "SET702 --> %s\n";

private:
    friend class FamilyComm<OstrelComm>;
    OstrelComm() = default;
};

extern template class FamilyComm<OstrelComm>;
