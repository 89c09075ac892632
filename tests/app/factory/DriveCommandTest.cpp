// Drive commands through the on-line storage of a simulated drive.
#include "app/factory/Drive.h"
#include "app/online/TzOnLineStorage.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzCommWarning.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

namespace drive_command_test {
namespace {

using Commands = std::vector<std::string>;

constexpr unsigned char ACK = 0x06, RS = 0x1E;

// The smallest concrete Drive: it supplies a servo-off command and has no feedback attribute. The
// command is built from GetDevice() before the fixture calls SetDevice, and is bound to the drive
// only in Init.
class TestDrive : public Drive {
public:
    TestDrive() : m_servoOff(GetDevice()) {}
    void Init() override
    {
        Drive::Init();
        m_servoOff.SetObject(this);
        m_servoOff.Define("SVROF", "", Acknowledge);
    }
    TzAttribute* GetCurrentFeedbackAttribute() override { return nullptr; }
    DriveCommand& GetServoOffCommand() override { return m_servoOff; }

private:
    DriveCommand m_servoOff;
};

// Wires a drive to a simulated link: storage talks through link.comm, and device wraps storage.
// The member order matters, because storage, device and command each take an earlier member when
// built.
struct DriveCommandTest : ::testing::Test, platform::Observer {
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage{link.comm, 1};
    tztest::TestDevice device{&storage, false};
    TestDrive drive;
    DriveCommand command{drive.GetDevice()};
    std::vector<std::string> warnings;
    int executed = 0;

    DriveCommandTest()
    {
        drive.Init();
        drive.SetDevice(&device);
        command.SetObject(&drive);
        command.AddObserver(this);
        TzCommWarning::SetSink([this](const std::string& text) { warnings.push_back(text); });
    }
    // The sink captures this and is set through a static call, so left in place it could write
    // into a destroyed fixture.
    ~DriveCommandTest() override { TzCommWarning::SetSink({}); }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        // The comparison adds 1 for an execution notice and 0 for any other update.
        executed += TzUpdate::ReasonOf(message) == TzUpdate::CommandExecuted;
    }
};

TEST_F(DriveCommandTest, TheDriveOwnsLivAndItsFamilyCommands)
{
    link.drive.AddAcknowledged("SVROF");
    EXPECT_EQ(drive.GetLiveCommand().GetMnemonic(), "LIV");
    EXPECT_EQ(&drive.GetDeviceRef(), &drive.GetDevice());
    // TestDrive sets up no tuning, so null is what Drive itself answers.
    EXPECT_EQ(drive.GetTuning(), nullptr);
    EXPECT_TRUE(drive.GetLiveCommand().Execute(true));
    EXPECT_TRUE(drive.GetServoOffCommand().Execute_withTimeoutAndRetry(true, 300, 1));
    EXPECT_EQ(link.Commands(), (Commands{"LIV", "SVROF"}));
}

TEST_F(DriveCommandTest, OffLineOrUnsupportedFailsBeforeSending)
{
    command.Define("ETC", "12", UntilTok);
    device.SetOffLine(true);
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetLastMessage(), "The drive is off-line.");
    // With false the refusal is only kept as the last message; with true, below, it is also shown
    // in a box.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(command.Execute(true));
    EXPECT_EQ(boxes.Texts(), Commands{"The drive is off-line."});

    device.SetOffLine(false);
    command.SetSupported(false);
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetLastMessage(), "The command is not supported by this firmware version.");
    EXPECT_TRUE(link.sim.Received().empty());
    EXPECT_EQ(executed, 0);
}

TEST_F(DriveCommandTest, KindsCarryMnemonicArgumentAndExtraText)
{
    link.drive.AddUntilDone("ETC");
    command.Define("ETC", "12", UntilTok);
    EXPECT_TRUE(command.ExecuteWithData("99", true));  // the extra text is not for this kind
    // Define's argument goes out once, as ETC12; the bare ETC that follows belongs to the
    // until-done kind. Both frames count as one execution.
    EXPECT_EQ(link.Commands(), (Commands{"ETC12", "ETC"}));
    EXPECT_EQ(executed, 1);

    link.Clear();
    link.drive.SetValue("MDM73", "517");
    command.Define("MDM", "", Response);
    EXPECT_TRUE(command.ExecuteWithData("73", false));
    EXPECT_EQ(command.GetReply(), "517");
    command.Define("JOG", "", SendOnly);
    EXPECT_TRUE(command.ExecuteWithData("+", false));
    EXPECT_EQ(command.GetReply(), "");
    // Kind 12 sends nothing yet succeeds: NOP is absent from the frames below.
    command.Define("NOP", "", 12);
    EXPECT_TRUE(command.Execute(false));
    // A send-only command has no reply to wait for, so JOG may still be on its way when Execute
    // returns.
    link.sim.WaitForFrames(2, 1000);
    EXPECT_EQ(link.Commands(), (Commands{"MDM73", "JOG"}));
}

TEST_F(DriveCommandTest, RefusalsBecomeTheLastErrorAndAWarning)
{
    command.Define("CHP005", "", Acknowledge);
    link.drive.Refuse({RS, RS, RS, RS});
    EXPECT_FALSE(command.ExecuteWithData("1", true));
    EXPECT_EQ(command.GetLastError(), 6);
    EXPECT_EQ(command.GetLastMessage(), "Data value out of range");
    EXPECT_EQ(warnings, Commands{"Data value out of range"});
    // A refusal by the drive goes to the warning sink, not to a box, even with true; the off-line
    // refusal does show one.
    EXPECT_TRUE(boxes.Texts().empty());

    // "Data not ready" is expected while a result is pending: no warning.
    link.drive.SetValue("TAT", "5");
    command.Define("TAT", "", Response);
    // One failing Execute uses up this whole list, so the next call succeeds without a reset.
    link.drive.Refuse({ACK, ACK, ACK, ACK});
    EXPECT_FALSE(command.Execute(true));
    EXPECT_EQ(command.GetLastError(), 14);
    EXPECT_EQ(command.GetLastMessage(), "Data not ready");
    // The one warning is still that of CHP005.
    EXPECT_EQ(warnings.size(), 1u);
    // The reply of the last success survives a failure.
    EXPECT_TRUE(command.Execute(true));
    EXPECT_EQ(command.GetReply(), "5");
    link.drive.Refuse({ACK, ACK, ACK, ACK});
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(command.GetReply(), "5");
    EXPECT_EQ(command.GetLastMessage(), "Data not ready");
}

}  // namespace
}  // namespace drive_command_test
