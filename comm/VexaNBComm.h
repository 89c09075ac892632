#pragma once
// The VexaNB drives' protocol object: model codes 1305, 1315.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaNBComm final : public FamilyComm<VexaNBComm> {
public:
    static constexpr int ModelCodes[] = {1305, 1315};
    static constexpr const char* AnswerTrace = "SET702 --> %s\n";

private:
    friend class FamilyComm<VexaNBComm>;
    VexaNBComm() = default;
};

extern template class FamilyComm<VexaNBComm>;
