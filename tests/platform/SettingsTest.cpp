/*
 * Writes settings, reopens the store and reads them back, then checks that the user and machine
 * scopes stay apart. The scoped home comes first because the user store's path must lie under it.
 */
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace settings_test {
namespace {

using platform::Settings;

TEST(Settings, ValuesSurviveAReopenAndKeepRegistryNames)
{
    tztest::ScopedConfigHome home;
    {
        Settings user(Settings::Scope::User);
        user.SetString("", "Kandor Filename", "/data/motors.mdb");
        // The slash belongs to the name and must not split it into a group and a key.
        user.SetInt("Serial Port", "Baud/Rate", 57600);
        ASSERT_TRUE(user.Sync());
        // Finding the home path at position 0 means the file path starts with it.
        EXPECT_EQ(user.FilePath().rfind(home.Path().string(), 0), 0u) << user.FilePath();
    }
    Settings user(Settings::Scope::User);
    EXPECT_EQ(user.GetString("", "Kandor Filename"), "/data/motors.mdb");
    EXPECT_EQ(user.GetInt("Serial Port", "Baud/Rate"), 57600);
    EXPECT_EQ(user.GetInt("Serial Port", "Missing", -3), -3);
    EXPECT_FALSE(user.Contains("Settings", "Kandor Filename"));

    // The machine-wide store is a different file and does not see user values.
    Settings machine(Settings::Scope::Machine);
    EXPECT_FALSE(machine.Contains("", "Kandor Filename"));
    EXPECT_NE(machine.FilePath(), user.FilePath());
}

}  // namespace
}  // namespace settings_test
