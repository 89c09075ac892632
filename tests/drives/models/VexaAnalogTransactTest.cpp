// The exchange of the Vexa analog storage: kinds, host commands, and a lost link with the
// user's retry, against a simulated drive on a pseudo-terminal.
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

namespace vexa_analog_transact_test {
namespace {

using Commands = std::vector<std::string>;
using platform::MsgAnswer::kCancel;
using platform::MsgAnswer::kRetry;

constexpr const char* kLostPrompt = "Communications have been lost with the drive, Retry?";
constexpr const char* kLostNode1 = "Communications have been lost with node 1";

struct TransactTest : ::testing::Test, platform::Observer {
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage{link.comm, 1};
    std::vector<std::pair<platform::Subject*, int>> notices;
    std::string reply;

    TransactTest()
    {
        storage.AddObserver(this);
        link.drive.SetValue("SET011", "42");
    }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override
    {
        notices.push_back({subject, TzUpdate::ReasonOf(message)});
    }
    bool Read(std::int32_t& value) { return storage.ReadLong(0, 0, 11, value, 2); }
};

TEST_F(TransactTest, SilentDriveAndCancelMarksTheLinkLost)
{
    link.drive.SetSilent(-1);
    boxes.Answer(kCancel);
    std::int32_t value = 5;
    EXPECT_FALSE(Read(value));
    EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
    EXPECT_EQ(boxes.Boxes()[0].type & platform::MsgType::kButtonMask, platform::MsgType::kRetryCancel);
    EXPECT_TRUE(storage.IsBroken());
    // The on-line root finds the lost drive by the subject of the notice.
    EXPECT_EQ(notices, (std::vector<std::pair<platform::Subject*, int>>{{&storage, TzUpdate::ValueChanged}}));

    // From now on nothing reaches the line and nobody is asked again.
    link.drive.SetSilent(0);
    link.Clear();
    boxes.Clear();
    const auto eye = TzEye::Instance()->GetCount();
    EXPECT_FALSE(Read(value));
    EXPECT_FALSE(storage.WriteLong(0, 0, 11, 1, 2));
    EXPECT_FALSE(storage.ExecuteCommand("ETC", "", "", reply, 0, 0, 0));
    EXPECT_FALSE(storage.Transact("LIV", "", reply, 0, 0, 0));
    EXPECT_TRUE(link.sim.Received().empty());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(TzEye::Instance()->GetCount(), eye);
}

TEST_F(TransactTest, RetryWithTheDriveBackRepeatsTheRead)
{
    // The drive misses the three sends of the first attempt and answers from then on.
    link.drive.SetSilent(3);
    boxes.Answer(kRetry);
    std::int32_t value = 0;
    EXPECT_TRUE(Read(value));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(boxes.Texts(), Commands{kLostPrompt});
    EXPECT_FALSE(storage.IsBroken());
    EXPECT_EQ(link.Commands(), (Commands{"SET011", "SET011", "SET011", "LIV", "SET702", "SET011"}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(TransactTest, RetryWithTheDriveStillAwayReportsTheLostNode)
{
    link.drive.SetSilent(-1);
    boxes.Answer(kRetry);
    std::int32_t value = 0;
    EXPECT_FALSE(Read(value));
    EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
    EXPECT_TRUE(storage.IsBroken());

}

TEST_F(TransactTest, ASecondSilenceAfterTheRetryIsReportedWithoutAPrompt)
{
    // Silent for the three sends of the first attempt, answers the re-probe ("LIV",
    // "SET702"), silent again for the repeat.
    int count = 0;
    link.sim.SetResponder([&](const std::string& frame) {
        ++count;
        return count > 3 && count <= 5 ? link.drive.Respond(frame) : std::string();
    });
    boxes.Answer(kRetry);
    std::int32_t value = 0;
    EXPECT_FALSE(Read(value));
    EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
    EXPECT_EQ(link.sim.Frames().size(), 8u);
    EXPECT_TRUE(storage.IsBroken());
}

TEST_F(TransactTest, AGarbledAnswerToTheReprobeIsThrownAndTheLinkStaysLost)
{
    link.drive.SetSilent(3);
    link.drive.Refuse({0x1D});  // "LIV" refused: not a drive that can be re-probed
    boxes.Answer(kRetry);
    std::int32_t value = 0;
    try {
        Read(value);
        ADD_FAILURE() << "no error";
    } catch (const TzError& e) {
        EXPECT_EQ(e.GetError(), 0);
        EXPECT_EQ(e.GetMessage(), VexaAStorage::kBadMessageText);
    }
    EXPECT_EQ(boxes.Texts(), Commands{kLostPrompt});
    EXPECT_TRUE(storage.IsBroken());
}

TEST_F(TransactTest, LinkFailuresOtherThanSilence)
{
    // A frame the library refuses to build is the program's fault: reported, link kept.
    TzError error(-1, "");
    try {
        storage.Transact(std::string(401, 'A'), "", reply, Response, 0, 0);
    } catch (const TzError& e) {
        error = e;
    }
    EXPECT_EQ(error.GetError(), 0);
    EXPECT_EQ(error.GetMessage(), "An improperly formatted message was sent to the drive. \nNotify technical support.");
    EXPECT_FALSE(storage.IsBroken());
    EXPECT_TRUE(boxes.Texts().empty());

    // Port failures: no prompt, the failure's own message, the link lost.
    link.port.Close();
    EXPECT_FALSE(storage.Transact("LIV", "", reply, Acknowledge, 0, 0));
    EXPECT_TRUE(storage.IsBroken());
    VexaAStorage unbound(link.comm, 1);
    link.comm->Init(nullptr, 100, 3);
    EXPECT_FALSE(unbound.Transact("LIV", "", reply, Acknowledge, 0, 0));
    EXPECT_EQ(boxes.Texts(),
              (Commands{"Unable to read from communications port. \nTry restarting Tavrin or rebooting your computer.",
                        "Communications were not initialized properly. \nTry restarting Tavrin."}));
    EXPECT_TRUE(unbound.IsBroken());
}

TEST_F(TransactTest, KindsAndHostCommands)
{
    link.drive.AddUntilDone("ETC");
    link.drive.SetBusyPolls(1);
    EXPECT_TRUE(storage.ExecuteCommand("ETC", "12", "99", reply, UntilTok, 0, 0));
    EXPECT_EQ(link.Commands(), (Commands{"ETC12", "ETC", "ETC"}));

    link.Clear();
    link.drive.SetValue("MDM0107", "3");
    EXPECT_TRUE(storage.ExecuteCommand("MDM", "x", "0107", reply, Response, 0, 0));
    EXPECT_EQ(reply, "3");
    link.drive.AddAcknowledged("SVROF");
    EXPECT_TRUE(storage.ExecuteCommand("SVROF", "", "", reply, Acknowledge, 300, 1));
    EXPECT_TRUE(storage.ExecuteCommand("JOG", "", "+", reply, SendOnly, 0, 0));
    link.sim.WaitForFrames(3, 1000);
    EXPECT_EQ(link.Commands(), (Commands{"MDM0107", "SVROF", "JOG"}));

    // Raw data goes out as the bytes of its digit pairs, without a frame.
    link.Clear();
    EXPECT_TRUE(storage.ExecuteCommand("", "", "41420D", reply, RawData, 0, 0));
    EXPECT_TRUE(link.sim.WaitForBytes(3, 1000));
    EXPECT_EQ(link.sim.Received(), "AB\r");

    // A kind the drive does not know sends nothing and succeeds.
    link.Clear();
    EXPECT_TRUE(storage.Transact("XYZ", "", reply, 7, 0, 0));
    EXPECT_TRUE(link.sim.Received().empty());
    // Control bytes never reach the line, through commands nor data.
    for (auto [command, data] : {std::pair{"ETC\x03", ""}, std::pair{"ETC", "1\x02"}}) {
        try {
            storage.ExecuteCommand(command, data, data, reply, UntilTok, 0, 0);
            ADD_FAILURE() << "accepted";
        } catch (const TzError& e) {
            EXPECT_EQ(e.GetError(), 6);
            EXPECT_EQ(e.GetMessage(), "Invalid data value");
        }
    }
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(TransactTest, ObjectOperationsADriveDoesNotOffer)
{
    int instance = 0;
    std::int32_t bytes = 0;
    std::vector<std::int32_t> instances;
    std::optional<TzStorage::Bytes> response;
    auto message = [](auto call) {
        try {
            call();
        } catch (const TzError& e) {
            return std::to_string(e.GetError()) + " " + e.GetMessage();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { storage.Create(-600, instance); }), "5 Create Not Implemented");
    EXPECT_EQ(message([&] { storage.Delete(-600, 1); }), "5 Delete Not Implemented");
    EXPECT_EQ(message([&] { storage.GetInstanceList(-600, instances); }), "3 GetInstanceList Not Implemented");
    EXPECT_TRUE(storage.GetFreeSpace(bytes));
    EXPECT_EQ(bytes, 100000);
    EXPECT_FALSE(storage.InvokeService(-600, 1, 1, nullptr, 0, response));
    EXPECT_TRUE(storage.WriteBool(0, 0, 20, true));
    EXPECT_EQ(link.Commands(), Commands{"CHP0201"});
}

}  // namespace
}  // namespace vexa_analog_transact_test
