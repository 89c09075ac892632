// Every suite over the program takes the program's pauses for its drives without their time:
// the simulated drives answer at once, and a pause slept there was only the suite's time
// (about a tenth of it, the saves and resets of the copies above all).

#include "platform/Pause.h"

#include <gtest/gtest.h>

namespace pauses_without_time {
namespace {

class PausesWithoutTime : public ::testing::Environment {
public:
    void SetUp() override { m_previous = platform::SetPause([](int) {}); }
    void TearDown() override { platform::SetPause(std::move(m_previous)); }

private:
    std::function<void(int)> m_previous;
};

const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new PausesWithoutTime);

} // namespace
} // namespace pauses_without_time
