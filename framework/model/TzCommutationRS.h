#pragma once
// The commutation types behind the CommutationID of a motor.

#include "framework/model/TzDynasetRS.h"

#include <cstdint>
#include <string>

class TZTOOLS_API TzCommutationRS : public TzDynasetRS {
public:
    explicit TzCommutationRS(platform::Database* db = nullptr) : TzDynasetRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_CommutationID = 0;
    std::string m_CommutationName;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
