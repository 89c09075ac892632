#pragma once
// The VexaNV drives' protocol object: model codes 307, 317.

#include "comm/FamilyComm.h"

class TZCOMM_API VexaNVComm final : public FamilyComm<VexaNVComm> {
public:
    static constexpr int ModelCodes[] = {307, 317};
    static constexpr const char* AnswerTrace = "SET702 --> %s";

private:
    friend class FamilyComm<VexaNVComm>;
    VexaNVComm() = default;
};

extern template class FamilyComm<VexaNVComm>;
