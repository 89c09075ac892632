/*
 * Checks commands that ask a drive to run a service and report the outcome without throwing.
 * Execute passes the object's class and instance and the command's own id to storage, keeps a
 * response if one came, and notifies observers on success. On failure it returns false and leaves
 * a text and an error number to be asked for, or shows the text in a box when its show argument is
 * true. The fixture observes the command itself and records the reason of each message.
 */
#include "framework/model/TzCommand.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzObject.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

namespace tz_command_test {
namespace {

struct CommandFixture : ::testing::Test, platform::Observer {
    tztest::MemoryStorage storage;
    // The device starts on line, so Execute reaches storage until a test says otherwise.
    tztest::TestDevice device{&storage, false};
    TzObject object;
    // The command is built before the object has a device; this works because it looks at the
    // object's pointer when needed instead of keeping the null it held at this point.
    TzCommand command{object.GetDevice()};
    std::vector<int> reasons;

    CommandFixture()
    {
        object.SetClass(-181);
        object.SetInstance(1);
        object.SetDevice(&device);
        command.SetObject(&object);
        command.Define(12);
        command.AddObserver(this);
    }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        reasons.push_back(TzUpdate::ReasonOf(message));
    }
};

TEST_F(CommandFixture, RunsTheServiceAndKeepsTheLastResponse)
{
    int calls = 0;
    storage.service = [&](int classId, int instance, int service, std::optional<TzStorage::Bytes>& response) {
        EXPECT_EQ(classId, -181);
        EXPECT_EQ(instance, 1);
        EXPECT_EQ(service, 12);
        // The response is filled on the first call alone. An optional left empty means that no
        // response came, and then the command keeps the earlier bytes instead of clearing them.
        if (++calls == 1)
            response = TzStorage::Bytes{1, 2, 3};
        return true;
    };
    EXPECT_TRUE(command.Execute(false));
    EXPECT_EQ(command.GetResponse(), (TzStorage::Bytes{1, 2, 3}));
    EXPECT_TRUE(command.Execute(TzStorage::Bytes{9}, false)); // no response this time
    EXPECT_EQ(command.GetResponse(), (TzStorage::Bytes{1, 2, 3}));
    EXPECT_EQ(reasons, (std::vector<int>{2, 2}));

    // A service that returns false without throwing is a plain refusal: no message text is left
    // and observers hear nothing, so the count stays at two.
    storage.service = [](int, int, int, std::optional<TzStorage::Bytes>&) { return false; };
    EXPECT_FALSE(command.Execute(false));
    EXPECT_TRUE(command.GetLastMessage().empty());
    EXPECT_EQ(reasons.size(), 2u);
}

TEST_F(CommandFixture, FailuresNeverThrowAndLeaveTheirMessage)
{
    device.SetOffLine(true);
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetLastMessage(), "The Drive is Offline.");

    device.SetOffLine(false);
    command.SetSupported(false);
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetLastMessage(), "The command is not supported by this firmware version.");

    command.SetSupported(true);
    storage.failReads = true;
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetLastMessage(), "storage refused");
    // The storage error's number is kept together with its text.
    EXPECT_EQ(command.GetLastError(), 7);

    object.SetDevice(nullptr); // the command follows its object's device pointer
    EXPECT_FALSE(command.Execute(false));
    // Without a device Execute fails silently, but it first clears the previous text and number,
    // so the "storage refused" of the earlier attempt does not linger.
    EXPECT_TRUE(command.GetLastMessage().empty());
    EXPECT_EQ(command.GetLastError(), 0);
    // None of the four failures above notified an observer.
    EXPECT_TRUE(reasons.empty());
}

TEST_F(CommandFixture, CheckSupportedUsesTheObjectsVersionRange)
{
    // Version 0 passes as unknown and the first version is inclusive: 150 lies below 200, while
    // 200 is accepted. The row with 301 is the one given a last version of 300, so it fails at the
    // upper end.
    struct Case {
        std::uint32_t objectVersion;
        bool supported;
    } cases[] = {{0, true}, {150, false}, {200, true}, {301, false}};
    for (const Case& c : cases) {
        // CheckSupported can take support away but does not give it back, so each row has to start
        // from true or it would inherit the result of the row before.
        command.SetSupported(true);
        command.SetFirstVersion(200);
        command.SetLastVersion(c.objectVersion == 301 ? 300 : 0xFFFFFFFF);
        object.SetVersion(c.objectVersion);
        command.CheckSupported();
        EXPECT_EQ(command.IsSupported(), c.supported) << c.objectVersion;
    }
    object.SetVersion(250);
    command.CheckSupported(); // never made supported again
    EXPECT_FALSE(command.IsSupported());
}

TEST_F(CommandFixture, SetEnabledAlwaysNotifies)
{
    command.SetEnabled(true);
    command.SetEnabled(true);
    EXPECT_TRUE(command.GetEnabled());
    EXPECT_EQ(reasons, (std::vector<int>{1, 1}));
}

TEST(TzCommWarning, SinkGetsNonEmptyTextsOnly)
{
    std::vector<std::string> texts;
    // With no sink set the text is dropped without an error, and it is not delivered later when a
    // sink appears.
    TzCommand::SendCommWarnHistory("dropped, no sink yet");
    TzCommWarning::SetSink([&](const std::string& text) { texts.push_back(text); });
    TzCommand::SendCommWarnHistory("Gain: refused");
    TzCommand::SendCommWarnHistory("");
    // The sink refers to the local texts, so it must be removed before the test ends or a later
    // warning would write to a destroyed vector.
    TzCommWarning::SetSink({});
    EXPECT_EQ(texts, (std::vector<std::string>{"Gain: refused"}));
}

TEST_F(CommandFixture, ShowPutsEachFailureInAMessageBox)
{
    tztest::MessageRecorder user;
    device.SetOffLine(true);
    command.Execute(true);
    device.SetOffLine(false);
    storage.failReads = true;
    command.Execute(TzStorage::Bytes{1}, true);
    // The third failure is the same as the second but asks for no box, which is why two texts are
    // expected after three failures.
    command.Execute(false);
    EXPECT_EQ(user.Texts(), (std::vector<std::string>{"The Drive is Offline.", "storage refused"}));
}

}  // namespace
}  // namespace tz_command_test
