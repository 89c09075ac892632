#pragma once
// The VexaAB drives' protocol object: model codes 1301, 1310.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaABComm final : public FamilyComm<VexaABComm> {
public:
    static constexpr int ModelCodes[] = {1301, 1310};
    static constexpr const char* AnswerTrace = nullptr;

private:
    friend class FamilyComm<VexaABComm>;
    VexaABComm() = default;
};

extern template class FamilyComm<VexaABComm>;
