// The offscreen application of the Kandor suites (the platform each program's environment
// sets), with private settings, for the whole run; the walk over Kandor's windows has its
// application on an X server instead (tests/app/outside/X11Environment.cpp).

#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kandortest::kandor_application {
namespace {

// Settings are looked up once per process, so the private config folder and the
// application live for the whole run.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_config = std::make_unique<tztest::ScopedConfigHome>();
        static int argc = 1;
        static char name[] = "test_kandor";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override
    {
        m_app.reset();
        m_config.reset();
    }

private:
    std::unique_ptr<tztest::ScopedConfigHome> m_config;
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
} // namespace kandortest::kandor_application
