// The Fenn scope on a simulated Kest line: its settings as drive parameters, the arm
// request, the poll of the trigger status, the block reads of 16- and 32-bit signals and
// their decoding, the failures of a read, and the samples a loaded file leaves.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/FennStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/scope/TzKestScope.h"
#include "framework/model/TzChannelOption.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tz_kest_scope_test {
namespace {

using namespace tztest;

// A block reply of 16 words of the width, each the given digits.
std::string Block(const std::string& word)
{
    std::string reply;
    for (int j = 0; j < 16; ++j)
        reply += word;
    return reply;
}

struct KestScope : ::testing::Test {
    KestScope()
    {
        TzObject::SetFactory(&factory);
        drive.reset(dynamic_cast<TzDrive*>(factory.CreateObject(TzDrive::kIndexingClassId)));
        drive->Init();
        scope().Attach(&device, 1, TzKestScope::kVersion);
        link.Sent();
    }
    ~KestScope() override
    {
        scope().Detach();
        drive.reset();
        TzObject::SetFactory(nullptr);
    }
    TzKestScope& scope() const { return *drive->GetScope(); }
    void Choose(int channel, unsigned code) const { ASSERT_TRUE(scope().GetInputSignal(channel)->SetValue(code, TzValueOrigin::Given)); }
    void Status(const char* value) { link.drive.SetValue("0A50", value); }

    TzMasterFactory factory;
    MessageRecorder boxes;
    std::unique_ptr<TzDrive> drive;
    SimKestLink link;
    FennStorage storage{link.kest, 1};
    TzKestDevice device{&storage, false};
};

TEST_F(KestScope, ACaptureIsArmedPolledAndReadInEightBlocks)
{
    // No signal chosen: nothing is armed.
    scope().ArmTrigger();
    EXPECT_TRUE(link.Sent().empty());
    EXPECT_FALSE(scope().IsArmed());

    // Velocity Feedback (16-bit) on channel A is written to the drive's parameter 09F.
    Choose(0, 0x16);
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"09F30016"});
    EXPECT_EQ(scope().GetChannelLegend(0), "Velocity Feedback");
    EXPECT_EQ(scope().GetChannelDataAttr(0).GetAttribute(), 0x00A60000);
    scope().ArmTrigger();
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"0A41"});
    EXPECT_TRUE(scope().IsArmed());

    // Awaiting the trigger, collecting, then idle again: the capture is done once.
    Status("00");
    EXPECT_FALSE(scope().PollTrigger());
    Status("01");
    EXPECT_FALSE(scope().PollTrigger());
    Status("02");
    EXPECT_TRUE(scope().PollTrigger());
    EXPECT_FALSE(scope().PollTrigger()) << "idle with the armed flag clear";
    EXPECT_EQ(link.Sent(), std::vector<std::string>(4, "0A50"));

    for (int block = 0; block < 8; ++block)
        link.drive.SetValue("0A600" + std::to_string(block), Block(block == 0 ? "FFFF" : "7FFF"));
    scope().ReadChannelData(0);
    EXPECT_EQ(link.Sent(), (std::vector<std::string>{"0A6000", "0A6001", "0A6002", "0A6003", "0A6004", "0A6005",
                                                     "0A6006", "0A6007"}));
    EXPECT_TRUE(scope().IsChannelDataValid(0));
    EXPECT_EQ(scope().GetChannelDataAttr(0).GetSamples()[0], -1);
    EXPECT_EQ(scope().GetChannelDataAttr(0).GetSamples()[127], 32767);

    // Position Command on channel D is a 32-bit signal: parameter 109, indexes 24 to 31.
    Choose(3, 0x01);
    link.Sent();
    for (int block = 0; block < 8; ++block)
        link.drive.SetValue("10901" + std::string(1, "89ABCDEF"[block]), Block("FFFFFFFF"));
    scope().ReadChannelData(3);
    const std::vector<std::string> sent = link.Sent();
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent.front(), "109018");
    EXPECT_EQ(sent.back(), "10901F");
    EXPECT_EQ(scope().GetChannelDataAttr(3).GetSamples()[40], -1);
    EXPECT_EQ(scope().GetNumSamples(), 128);
}

TEST_F(KestScope, BlockRepliesDecodeByWidthAndShortRepliesGiveZero)
{
    struct Case {
        std::string reply;
        bool data16;
        int word;
        std::int32_t value;
    };
    const Case cases[] = {
        {Block("FFFF"), true, 0, -1},
        {Block("7FFF"), true, 15, 32767},
        {Block("8000"), true, 3, -32768},
        {Block("FFFFFFFF"), false, 15, -1},
        {Block("0001E240"), false, 7, 123456},
        {Block("1234").substr(0, 60), true, 14, 0x1234},
        {Block("1234").substr(0, 60), true, 15, 0},
        {"12G4" + Block("0001").substr(4), true, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FennChannelData::DecodeBlock(c.reply, c.data16)[static_cast<std::size_t>(c.word)], c.value)
            << c.reply.size() << " characters, word " << c.word;
}

TEST_F(KestScope, AFailedReadOrArmLeavesNoNewData)
{
    Choose(0, 0x16);
    link.Sent();
    // A reply longer than a block: said with the channel's name, and the channel keeps no data.
    link.drive.SetValue("0A6000", Block("FFFF") + Block("FFFF") + "00");
    scope().ReadChannelData(0);
    EXPECT_FALSE(scope().IsChannelDataValid(0));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Channel A: Drive returned too many characters"});
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"0A6000"});

    // A refused arm is not armed: the next idle status ends nothing and nothing is read.
    boxes.Clear();
    link.drive.RefuseRequests("0A41", 9);
    scope().ArmTrigger();
    link.drive.RefuseRequests("", 0);
    EXPECT_FALSE(scope().IsArmed());
    EXPECT_FALSE(boxes.Texts().empty()) << "the refusal is said";
    Status("02");
    EXPECT_FALSE(scope().PollTrigger());
}

TEST_F(KestScope, SettingsShowWhatTheirChoicesNeedAndAFileKeepsTheCaptureLength)
{
    TzKestScope& s = scope();
    EXPECT_TRUE(s.GetScale(1)->IsHidden());
    ASSERT_TRUE(s.GetScaleTypeAttr(1)->SetAsString("Manual", TzValueOrigin::Given));
    EXPECT_FALSE(s.GetScale(1)->IsHidden());
    EXPECT_FALSE(s.GetOffset(1)->IsHidden());
    ASSERT_TRUE(s.GetScaleTypeAttr(1)->SetAsString("Same As ChA", TzValueOrigin::Given));
    EXPECT_TRUE(s.GetScale(1)->IsHidden());

    // A digital trigger source needs no threshold; no source (0) shows it.
    ASSERT_TRUE(s.GetTriggerSourceAttr().SetValue(0xD1, TzValueOrigin::Given));
    EXPECT_TRUE(s.GetTriggerThresholdAttr().IsHidden());
    ASSERT_TRUE(s.GetTriggerSourceAttr().SetValue(0, TzValueOrigin::Given));
    EXPECT_FALSE(s.GetTriggerThresholdAttr().IsHidden());

    // A channel without a signal hands out nothing.
    std::vector<double> values(128, 7.0);
    s.GetChannelData(2, values);
    EXPECT_EQ(values, std::vector<double>(128, 7.0));
    EXPECT_EQ(s.GetChannelLegend(2), "Unassigned");

    // A file of 300 rows: the channel keeps its first 128 and shows them, not the last capture.
    std::vector<double> file(300);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<double>(i);
    s.SetChannelData(0, file);
    EXPECT_TRUE(s.IsChannelDataValid(0));
    std::vector<double> shown(300, -1.0);
    s.GetChannelData(0, shown);
    EXPECT_EQ(shown[127], 127.0);
    EXPECT_EQ(shown[128], -1.0);
    // As many as the scope view lets a file bring.
    EXPECT_EQ(s.GetChannelCapacity(), 128);
}

}  // namespace
}  // namespace tz_kest_scope_test
