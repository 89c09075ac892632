#pragma once
// The Quen drives' protocol object: model codes 400.

#include "comm/FamilyComm.h"

class TZCOMM_API QuenComm final : public FamilyComm<QuenComm> {
public:
    static constexpr int ModelCodes[] = {400};
    static constexpr const char* AnswerTrace = "SET702 --> %s\n";

private:
    friend class FamilyComm<QuenComm>;
    QuenComm() = default;
};

extern template class FamilyComm<QuenComm>;
