#pragma once
// The VexaN drives' protocol object: model codes 305, 315.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaNComm final : public FamilyComm<VexaNComm> {
public:
    static constexpr int ModelCodes[] = {305, 315};
    static constexpr const char* AnswerTrace = "SET702 --> %s";

private:
    friend class FamilyComm<VexaNComm>;
    VexaNComm() = default;
};

extern template class FamilyComm<VexaNComm>;
