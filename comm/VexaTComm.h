#pragma once
// The VexaT drives' protocol object: model codes 302, 312, 301.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaTComm final : public FamilyComm<VexaTComm> {
public:
    static constexpr int ModelCodes[] = {302, 312, 301};
    static constexpr const char* AnswerTrace = nullptr;

private:
    friend class FamilyComm<VexaTComm>;
    VexaTComm() = default;
};

extern template class FamilyComm<VexaTComm>;
