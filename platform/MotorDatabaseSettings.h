#pragma once
// Where Tavrin and Kandor find the motor database and its password: values of Tavrin's
// per-user settings, shared by both programs. The password is read here and handed to the
// database layer only; it is never shown, logged or written into a message.

#include "platform/Settings.h"

#include <string>

namespace platform::MotorDatabaseSettings {

// The motor database file chosen for Tavrin (the value sits directly under the product).
inline constexpr const char* kFileSection = "";
inline constexpr const char* kFileName = "Kandor Filename";

// The key of the motor database file.
inline constexpr const char* kPasswordSection = "Settings";
inline constexpr const char* kPasswordName = "Motor Database Password";
inline constexpr const char* kDefaultPassword = "violet263";

// The password from the user's settings, else the machine-wide ones, else the default.
inline std::string Password()
{
    Settings user(Settings::Scope::User);
    if (user.Contains(kPasswordSection, kPasswordName))
        return user.GetString(kPasswordSection, kPasswordName);
    Settings machine(Settings::Scope::Machine);
    return machine.GetString(kPasswordSection, kPasswordName, kDefaultPassword);
}

} // namespace platform::MotorDatabaseSettings
