// Faults on the line between the Vexa analog storage and its drive, seen through a long
// attribute of a small object: what the user is told, what the attribute keeps, and that
// it never shows a value the drive does not hold.
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/ScopedWaitHook.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa_analog_fault_test {
namespace {

using tztest::SimReplyFault;
using Texts = std::vector<std::string>;

constexpr const char* kLostPrompt = "Communications have been lost with the drive, Retry?";
constexpr const char* kLostNode1 = "Communications have been lost with node 1";
constexpr const char* kCheckCables = "Communication Error. Check cables.";
constexpr const char* kBadMessage =
    "An improperly formatted message was sent to the drive. \nNotify technical support.";

// Parameter 11 ("SET011"/"CHP011") and parameter 120 written with completion wait
// ("STR12015", polled with "STR").
class Page : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 2};
    TzLongAttribute limit{GetDevice(), 2};

    void Init() override
    {
        TzObject::Init();
        gain.SetObject(this);
        gain.Define(11);
        gain.SetName("Gain");
        AddProperty(&gain);
        limit.SetObject(this);
        limit.Define((6 << 16) | 120);
        limit.SetName("Limit");
        AddProperty(&limit);
    }
};

struct VexaAnalogFault : ::testing::Test {
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage{link.comm, 1};
    tztest::TestDevice device{&storage, false};
    Page page;
    Texts warnings;

    VexaAnalogFault()
    {
        TzCommWarning::SetSink([this](const std::string& text) { warnings.push_back(text); });
        link.drive.SetValue("SET011", "42");
        link.drive.SetValue("SET120", "7");
        page.Init();
        page.Attach(&device, 1, 200);
        EXPECT_TRUE(page.gain.Refresh(false));
        EXPECT_TRUE(page.limit.Refresh(false));
        EXPECT_EQ(page.gain.GetInternalValue(), 42);
        link.Clear();
        boxes.Clear();
    }
    ~VexaAnalogFault() override { TzCommWarning::SetSink(nullptr); }

    // The attribute shows what the drive holds.
    void ExpectShowsTheDrive(TzLongAttribute& attribute, const char* readCommand)
    {
        EXPECT_EQ(std::to_string(attribute.GetInternalValue()), link.drive.Value(readCommand));
    }
};

TEST_F(VexaAnalogFault, AGarbledReplyIsRetriedAndThenReportedAsACableFault)
{
    struct Case {
        const char* name;
        SimReplyFault fault;
    };
    for (const Case& c : {Case{"dropped byte", SimReplyFault::DropByte},
                          Case{"garbled checksum", SimReplyFault::BadChecksum}}) {
        SCOPED_TRACE(c.name);
        link.drive.SetValue("SET011", "57");

        // One bad reply: the comm sends again and the good answer is taken.
        link.drive.InjectReplyFault(c.fault, 1);
        EXPECT_TRUE(page.gain.Refresh(false));
        EXPECT_EQ(page.gain.GetInternalValue(), 57);
        EXPECT_EQ(link.Commands(), Texts(2, "SET011"));
        EXPECT_TRUE(boxes.Texts().empty());

        // Every reply bad: three sends for each of the storage's four attempts, then the
        // refusal is shown with the question about future access; the old value stays.
        link.drive.SetValue("SET011", "61");
        link.Clear();
        link.drive.InjectReplyFault(c.fault, -1);
        EXPECT_FALSE(page.gain.Refresh(false));
        EXPECT_EQ(page.gain.GetInternalValue(), 57);
        EXPECT_EQ(link.Commands(), Texts(12, "SET011"));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].rfind(std::string("Gain: ") + kCheckCables + "\n", 0), 0u) << boxes.Texts()[0];
        EXPECT_FALSE(storage.IsBroken());

        // The line is good again: the drive's value is read.
        link.drive.InjectReplyFault(SimReplyFault::None);
        page.gain.SetReadable(true);
        EXPECT_TRUE(page.gain.Refresh(false));
        ExpectShowsTheDrive(page.gain, "SET011");
        link.Clear();
        boxes.Clear();
    }
}

TEST_F(VexaAnalogFault, SilenceInTheMiddleOfAReplyLosesTheLink)
{
    link.drive.SetValue("SET011", "12345");
    link.drive.InjectReplyFault(SimReplyFault::CutShort, -1);
    boxes.Answer(platform::MsgAnswer::kCancel);
    EXPECT_FALSE(page.gain.Refresh(false));
    EXPECT_EQ(page.gain.GetInternalValue(), 42);
    EXPECT_EQ(boxes.Texts(), (Texts{kLostPrompt, kLostNode1}));
    EXPECT_TRUE(storage.IsBroken());
    EXPECT_TRUE(warnings.empty());

    // A lost drive is not asked again, and the attribute keeps what it last read.
    link.drive.InjectReplyFault(SimReplyFault::None);
    link.Clear();
    EXPECT_FALSE(page.gain.Refresh(false));
    EXPECT_FALSE(page.gain.SetInternalValue(5));
    EXPECT_EQ(page.gain.GetInternalValue(), 42);
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(VexaAnalogFault, ADriveThatStaysBusyTimesOutAndLosesTheLink)
{
    link.comm->SetTotalTimeout(600);
    link.drive.SetBusyPolls(-1);
    boxes.Answer(platform::MsgAnswer::kCancel);
    EXPECT_FALSE(page.limit.SetInternalValue(15));
    EXPECT_EQ(page.limit.GetInternalValue(), 7);
    ExpectShowsTheDrive(page.limit, "SET120");
    EXPECT_EQ(boxes.Texts(), (Texts{kLostPrompt, kLostNode1}));
    EXPECT_TRUE(storage.IsBroken());
    const Texts commands = link.Commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0], "STR12015");
    EXPECT_EQ(commands[1], "STR");
}

TEST_F(VexaAnalogFault, ARefusalAfterTheAcknowledgeGoesToTheWarningHistory)
{
    for (unsigned char refusal : {0x1E, 0x1F, 0x1D}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        link.Clear();
        warnings.clear();
        link.drive.RefuseAfterAcknowledge(refusal);
        EXPECT_FALSE(page.limit.SetInternalValue(15));
        EXPECT_EQ(link.Commands(), (Texts{"STR12015", "STR"}));
        EXPECT_EQ(page.limit.GetInternalValue(), 7);
        ExpectShowsTheDrive(page.limit, "SET120");
        EXPECT_EQ(warnings, Texts{std::string("Limit: ") + kBadMessage});
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_FALSE(storage.IsBroken());
    }

    // The drive takes the write once it no longer refuses.
    EXPECT_TRUE(page.limit.SetInternalValue(15));
    ExpectShowsTheDrive(page.limit, "SET120");
    EXPECT_EQ(page.limit.GetInternalValue(), 15);
}

TEST_F(VexaAnalogFault, AnExchangeAskedForDuringAnotherIsRefusedAndLosesNothing)
{
    // The drive lets the limit's first request go unanswered; while the storage waits for
    // it, something the wait hook runs reads and writes the gain.
    link.drive.SetSilent(1);
    bool read = true;
    bool written = true;
    {
        tztest::ScopedWaitHook hook([&] {
            read = page.gain.Refresh(false);
            written = page.gain.SetInternalValue(5);
        });
        EXPECT_TRUE(page.limit.Refresh(false));
    }
    EXPECT_FALSE(read);
    EXPECT_FALSE(written);
    EXPECT_EQ(page.gain.GetInternalValue(), 42);
    EXPECT_EQ(page.limit.GetInternalValue(), 7);
    EXPECT_EQ(link.Commands(), (Texts{"SET120", "SET120"}));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(storage.IsBroken()) << "a refused exchange is no lost link";

    EXPECT_TRUE(page.gain.Refresh(false));
    EXPECT_EQ(page.gain.GetInternalValue(), 42);
}

}  // namespace
}  // namespace vexa_analog_fault_test
