#pragma once
// The VexaAD drives' protocol object: model codes 510.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaADComm final : public FamilyComm<VexaADComm> {
public:
    static constexpr int ModelCodes[] = {510};
    static constexpr const char* AnswerTrace = nullptr;

private:
    friend class FamilyComm<VexaADComm>;
    VexaADComm() = default;
};

extern template class FamilyComm<VexaADComm>;
