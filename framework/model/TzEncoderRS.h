#pragma once
// The encoder types behind the EncoderID of a motor.

#include "framework/model/TzDynasetRS.h"

#include <cstdint>
#include <string>

class TZTOOLS_API TzEncoderRS : public TzDynasetRS {
public:
    explicit TzEncoderRS(platform::Database* db = nullptr) : TzDynasetRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_EncoderID = 0;
    std::string m_EncoderName;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
