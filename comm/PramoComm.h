#pragma once
// The Pramo drives' protocol object: model codes 0.
// An answer to "SET702" that does not begin with a number counts as model code 0.

#include "comm/FamilyComm.h"

class TZCOMM_API PramoComm final : public FamilyComm<PramoComm> {
public:
    static constexpr int ModelCodes[] = {0};
    static constexpr const char* AnswerTrace = nullptr;

    // Writes every character of the data as one byte, unchanged.
    void SendRawData(short node, const std::string& data, CommandError& error) override;

private:
    friend class FamilyComm<PramoComm>;
    PramoComm() = default;
};

extern template class FamilyComm<PramoComm>;
