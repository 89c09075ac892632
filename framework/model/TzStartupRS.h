#pragma once
// The start-up types behind the StartupID of a motor.

#include "framework/model/TzDynasetRS.h"

#include <cstdint>
#include <string>

class TZTOOLS_API TzStartupRS : public TzDynasetRS {
public:
    explicit TzStartupRS(platform::Database* db = nullptr) : TzDynasetRS(db) {}

    std::string GetDefaultSQL() const override;

    std::int32_t m_StartupID = 0;
    std::string m_StartupName;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
};
