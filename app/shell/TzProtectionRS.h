#pragma once
// The motor database table Protection (a motor's thermal model), for appending rows.

#include "app/shell/TzAppendRS.h"

class TzProtectionRS : public TzAppendRS {
public:
    explicit TzProtectionRS(platform::Database* db);

    std::int32_t m_MotorID = 0;
    double m_CthWA = 0;
    double m_CthWE = 0;
    double m_RthWA = 0;
    double m_RthWE = 0;

protected:
    const char* GetTable() const override { return "Protection"; }
    std::vector<Field> DoFieldExchange() override;
};
