/*
 * Makes and opens motor databases with the one password the settings give, so a file made by the
 * first function opens with the second; the schema script runs at creation only.
 */
#include "tests/support/MotorDatabaseFixture.h"

#include "Resource/MotorDatabaseSchema.h"
#include "platform/MotorDatabaseSettings.h"

namespace tztest {

platform::Database CreateMotorDatabase(const std::string& path)
{
    platform::Database db = platform::Database::Open(path, platform::Database::Mode::Create,
                                                     platform::MotorDatabaseSettings::Password());
    db.ExecScript(tzresource::kMotorDatabaseSchema);
    return db;
}

platform::Database OpenMotorDatabase(const std::string& path)
{
    return platform::Database::Open(path, platform::Database::Mode::ReadWrite,
                                    platform::MotorDatabaseSettings::Password());
}

} // namespace tztest
