#include "framework/model/TzMotorDatabase.h"

#include "framework/model/TzError.h"
#include "platform/MotorDatabaseSettings.h"

platform::Database TzMotorDatabase::Open(const std::string& path)
{
    return Open(path, platform::MotorDatabaseSettings::Password());
}

platform::Database TzMotorDatabase::Open(const std::string& path, const std::string& password)
{
    try {
        return platform::Database::Open(path, platform::Database::Mode::ReadWrite, password);
    } catch (const platform::DatabaseError& error) {
        throw TzError(error.Code(), error.what());
    }
}
