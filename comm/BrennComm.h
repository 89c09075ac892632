#pragma once
// The Brenn drives' protocol object: model codes 200, 201, 100, 202.

#include "comm/FamilyComm.h"

class TZCOMM_API BrennComm final : public FamilyComm<BrennComm> {
public:
    static constexpr int ModelCodes[] = {200, 201, 100, 202};
    static constexpr const char* AnswerTrace = nullptr;

    // Writes every character of the data as one byte, unchanged.
    void SendRawData(short node, const std::string& data, CommandError& error) override;

private:
    friend class FamilyComm<BrennComm>;
    BrennComm() = default;
};

extern template class FamilyComm<BrennComm>;
