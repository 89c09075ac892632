#pragma once
// The Travex drives' protocol object: model codes 306.

#include "comm/FamilyComm.h"

class TZCOMM_API TravexComm final : public FamilyComm<TravexComm> {
public:
    static constexpr int ModelCodes[] = {306};
    static constexpr const char* AnswerTrace = "SET702 --> %s\n";

private:
    friend class FamilyComm<TravexComm>;
    TravexComm() = default;
};

extern template class FamilyComm<TravexComm>;
