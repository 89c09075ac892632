#pragma once
// The VexaND drives' protocol object: model codes 515.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaNDComm final : public FamilyComm<VexaNDComm> {
public:
    static constexpr int ModelCodes[] = {515};
    static constexpr const char* AnswerTrace = "SET702 --> %s\n";

private:
    friend class FamilyComm<VexaNDComm>;
    VexaNDComm() = default;
};

extern template class FamilyComm<VexaNDComm>;
