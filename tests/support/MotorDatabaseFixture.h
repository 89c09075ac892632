#pragma once
// Motor database fixtures: keyed files made from the project's schema script, with the
// motor database password of the settings, as Kandor and Tavrin open them.

#include "platform/Database.h"

#include <string>

namespace tztest {

// A new motor database: every table, the lookup rows and the current version, no motors.
platform::Database CreateMotorDatabase(const std::string& path);
// Opens an existing motor database with the shared password.
platform::Database OpenMotorDatabase(const std::string& path);

} // namespace tztest
