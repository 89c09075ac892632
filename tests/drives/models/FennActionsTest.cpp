// The Fenn drive's actions on a connected drive: the Kest requests they send, in order,
// and what they say when something is in the way.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/FennParameters.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "platform/MessageBox.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace fenn_actions_test {
namespace {

using namespace tztest;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kYes;

// The constant is written unsigned and then cast because 0x80000000 is too large for a signed
// 32-bit value. The result has bit 31 alone set. The tests put it in the input status word for an
// active enable input, and 0 for an inactive one.
constexpr std::int32_t kEnableInput = static_cast<std::int32_t>(0x80000000u);

// Each test starts with an initialised drive attached to a device on a FennLine, which records
// requests instead of talking to hardware. Messages and waits are recorded too, so a test can
// compare whole lists. Attaching leaves no request in the record, which lets tests count from the
// first one.
struct FennActions : ::testing::Test {
    FennActions()
    {
        TzObject::SetFactory(&factory);
        // The replacement wait only notes its length, so a five-second reset costs the test no
        // time. It captures this fixture and therefore must not stay installed after the fixture
        // is gone.
        TzDrive::SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Init();
        line.Set(fenn::kInputStatus, 0); // the enable input inactive
        drive->Attach(&device, 1, 0);
        // Messages raised while the drive was set up are dropped here, because the tests compare
        // the complete list of texts.
        boxes.Clear();
    }
    ~FennActions() override
    {
        // The wait function and the factory are static settings of their classes and would outlive
        // the fixture, so both are taken back. The drive is detached while its device still
        // exists.
        TzDrive::SetWait(nullptr);
        drive->Detach();
        TzObject::SetFactory(nullptr);
    }

    // Copies the requests of one kind in the order they were sent, for a test in which requests of
    // other kinds may be recorded as well.
    std::vector<FennLine::Request> Sent(const std::string& kind) const
    {
        std::vector<FennLine::Request> sent;
        for (const FennLine::Request& request : line.requests)
            if (request.kind == kind)
                sent.push_back(request);
        return sent;
    }

    // Members are destroyed in reverse order: the drive goes before the device, the device before
    // the line it points to, and the factory last. Keep that order when adding members.
    TzMasterFactory factory;
    MessageRecorder boxes;
    FennLine line;
    TzKestDevice device{&line, false};
    std::unique_ptr<TzDrive> drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    std::vector<int> waits;
};

TEST_F(FennActions, ClearFaultsIsOneCommandWithFunctionCodeOne)
{
    ASSERT_TRUE(drive->ClearFaults());
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].kind, "command");
    EXPECT_EQ(line.requests[0].id, 0x6FFFFF);
    EXPECT_EQ(line.requests[0].functionCode, 1);
    EXPECT_TRUE(line.requests[0].data.empty());
    EXPECT_EQ(line.requests[0].timeoutMs, 1000);

    line.requests.clear();
    // The failed command must give both false and a message. As the list then holds exactly one
    // text, the successful call before it said nothing.
    line.failCommands = true;
    EXPECT_FALSE(drive->ClearFaults());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Drive returned wrong number of characters"});
}

TEST_F(FennActions, ResetAsksThenResetsWaitsAndRestarts)
{
    // The answer is set before the call because the question is asked inside ResetDrive.
    boxes.Answer(kNo);
    EXPECT_FALSE(drive->ResetDrive());
    EXPECT_TRUE(line.requests.empty()) << "No sends nothing";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to RESET the Drive?"});

    boxes.Answer(kYes);
    ASSERT_TRUE(drive->ResetDrive());
    ASSERT_EQ(line.requests.size(), 2u);
    EXPECT_EQ(line.requests[0].kind, "service");
    EXPECT_EQ(line.requests[0].id, 0x6AFFFF);
    EXPECT_EQ(waits, std::vector<int>{5000});
    EXPECT_EQ(line.requests[1].kind, "write");
    EXPECT_EQ(line.requests[1].id, 0x1C90200);
    EXPECT_EQ(line.requests[1].value, 2);

    // A drive that refuses 2 as out of range (error 6) is written 1.
    line.requests.clear();
    // With 2 refused, the record becomes service, write of 2, write of 1. The reset still counts
    // as successful, so the refusal is not passed on to the caller.
    line.refusedValue = 2;
    boxes.Answer(kYes);
    ASSERT_TRUE(drive->ResetDrive());
    ASSERT_EQ(line.requests.size(), 3u);
    EXPECT_EQ(line.requests[1].value, 2);
    EXPECT_EQ(line.requests[2].value, 1);
}

TEST_F(FennActions, NoResetWhileTheEnableInputIsActiveAndNoneOffLine)
{
    line.Set(fenn::kInputStatus, kEnableInput);
    EXPECT_FALSE(drive->ResetDrive());
    EXPECT_FALSE(drive->ResetEeprom());
    // Neither text is the confirmation question, so the input is checked before the user is asked.
    // The two texts differ in the space at the end of the first.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Can't reset drive while Enable input active ",
                                                       "Can't reset drive while Enable input active"}));
    EXPECT_TRUE(line.requests.empty());

    boxes.Clear();
    device.SetOffLine(true);
    EXPECT_FALSE(drive->ClearFaults());
    EXPECT_FALSE(drive->ResetDrive());
    device.Enable();
    // Three refused calls give three equal texts. The enable input is still active from above, so
    // being off line is reported ahead of it.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, "The Drive is Offline."));
    EXPECT_TRUE(line.requests.empty());
}

TEST_F(FennActions, EnableSaysWhenTheInputIsInactiveAndEnablesAnyway)
{
    device.Enable();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Enable input is not active.  The drive will enable when "
                                                      "the enable input is set active."});
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].id, 0x6BFFFF);
    // The data are the characters '0' and '1', that is the bytes 0x30 0x31, not the number 1.
    EXPECT_EQ(line.requests[0].data, (std::vector<std::uint8_t>{'0', '1'}));

    // With the input active it enables without a word; a status it cannot read stops it.
    boxes.Clear();
    line.requests.clear();
    line.Set(fenn::kInputStatus, kEnableInput);
    device.Enable();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(line.requests.size(), 1u);
    line.requests.clear();
    // Only the third Enable runs with failing reads. They are restored straight after it so that
    // Disable below works on a normal line.
    line.failReads = true;
    device.Enable();
    line.failReads = false;
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unable to determine drive enable status. Enable failed."});
    EXPECT_TRUE(line.requests.empty()) << "no enable without a status word";

    // Disable sends "00".
    device.Disable();
    ASSERT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(line.requests[0].data, (std::vector<std::uint8_t>{'0', '0'}));
}

TEST_F(FennActions, ResetEepromSendsItsCommandThenRereadsTheDisplayValues)
{
    boxes.Answer(kYes);
    ASSERT_TRUE(drive->ResetEeprom());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Are you sure you want to Reset the Personality EEPROM to factory settings?"});
    // Only commands are counted, so reads made for the display values do not disturb the check.
    const std::vector<FennLine::Request> commands = Sent("command");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 0x04FFFF);
    EXPECT_EQ(commands[0].functionCode, 1);
    EXPECT_EQ(commands[0].timeoutMs, 2000);
    EXPECT_EQ(waits, std::vector<int>{500});
}

TEST_F(FennActions, AnAttachedDriveUsesItsOnLineControlIdsAndLocksItsProductType)
{
    EXPECT_EQ(drive->Attr("Velocity Command").GetAttribute(), 0x6D0200);
    EXPECT_EQ(drive->Attr("Host Control Mode").GetAttribute(), 0x610200);
    EXPECT_FALSE(drive->Attr("Product Type").IsWritable());
}

// The device's own reset and clear fault (the tree's "Reset Drive" and "Clear Faults" on a
// Fenn page) do nothing; whether the drive is enabled is the enable byte alone: "Host
// Control Mode" is not read for it.
TEST_F(FennActions, TheDeviceResetAndClearFaultDoNothingAndIsEnabledReadsTheEnableByteAlone)
{
    device.Reset(true);
    device.Reset(false);
    device.ClearFaults();
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    EXPECT_TRUE(line.requests.empty());

    TzAttribute& hostMode = drive->Attr("Host Control Mode");
    const std::string before = hostMode.GetAsString();
    // The line now holds a host mode the attribute has not seen. If IsEnabled read it, the
    // attribute's text could change from the one saved above.
    line.Set(0x610200, 1);
    line.Set(fenn::kEnableService, 1);
    EXPECT_TRUE(device.IsEnabled());
    line.Set(fenn::kEnableService, 0);
    EXPECT_FALSE(device.IsEnabled());
    EXPECT_EQ(hostMode.GetAsString(), before) << "not refreshed by the question";
    device.SetOffLine(true);
    // The enable byte says enabled again, so only the off-line state can make the answer false.
    line.Set(fenn::kEnableService, 1);
    EXPECT_FALSE(device.IsEnabled());
}

}  // namespace
}  // namespace fenn_actions_test
