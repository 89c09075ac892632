/*
 * Checks the shared-memory block used in test mode, the sink for communication warnings and the
 * polled cancel dialog. The test mode, the sink and the message pump are process-wide, so each
 * test switches them back at the end.
 */
#include "framework/model/TzCancelDlgState.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzTest.h"
#include "platform/MessagePump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tz_test_test {
namespace {

TEST(TzTest, SharedBlockExistsOnlyInTestModeAndIsOwnerOnly)
{
    EXPECT_EQ(TzTest::Instance(), nullptr);

    TzTest::SetTestMode(true);
    TzTest* test = TzTest::Instance();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test, TzTest::Instance());
    ASSERT_NE(test->GetBaseFileAddress(), nullptr);
    std::strcpy(static_cast<char*>(test->GetBaseFileAddress()), "Row 1");
    struct stat info {};
    ASSERT_EQ(::stat("/dev/shm/SharedMem", &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The warning without a text goes nowhere.
    std::vector<std::string> warnings;
    TzCommWarning::SetSink([&](const std::string& text) { warnings.push_back(text); });
    test->TestUmHistory();
    TzCommWarning::Send("Gain: timeout");
    // The sink refers to the local vector, so it is removed before the vector goes.
    TzCommWarning::SetSink(nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{"Gain: timeout"});
    TzTest::SetTestMode(false);
}

TEST(TzCancelDlgState, CancelPumpsAndAnswersOneOnceTheButtonWasPressed)
{
    int pumped = 0;
    auto previous = platform::SetMessagePump([&] { ++pumped; });
    TzCancelDlgState dialog("Autotuning is in progress", "Autotune");
    EXPECT_EQ(dialog.GetMessage(), "Autotuning is in progress");
    EXPECT_EQ(dialog.Cancel(), 0);
    EXPECT_EQ(dialog.Cancel(), 0);
    dialog.OnCancel();
    EXPECT_EQ(dialog.Cancel(), 1);
    EXPECT_EQ(dialog.Cancel(), 1);
    // Each of the four Cancel calls pumps once, before and after the press, and the press is not
    // used up by being read.
    EXPECT_EQ(pumped, 4);
    platform::SetMessagePump(previous);
}

}  // namespace
}  // namespace tz_test_test
