#pragma once
// The VexaA drives' protocol object: model codes 300, 301, 310.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaAComm final : public FamilyComm<VexaAComm> {
public:
    static constexpr int ModelCodes[] = {300, 301, 310};
    static constexpr const char* AnswerTrace = nullptr;

private:
    friend class FamilyComm<VexaAComm>;
    VexaAComm() = default;
};

extern template class FamilyComm<VexaAComm>;
