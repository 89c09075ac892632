// The Galt scope on a simulated DF1 line: what arming asks for, the arm and re-arm
// services by the drive's status, the trigger choice and the stored mode and edge, the
// block requests of a channel and the values a block reply gives, the signal list, and a
// scope stored in a ".tdb" file with one of its channel objects lost.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/scope/TzChannelOptionListGalt.h"
#include "drives/scope/TzScopeGalt.h"
#include "comm/PCCC.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"
#include "tests/support/SimGaltObjects.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tz_scope_galt_test {
namespace {

using namespace tztest;

// Runs the scope of a drive object against a simulated drive and checks both the requests it sends
// and the state it ends in. The fixture answers block reads of channel data itself and passes the
// other requests to the simulated objects, whose log and stored values the tests compare. Messages
// raised on the way are collected in boxes. Tests call Clear just before the step they measure, so
// that setup traffic stays out of the comparison. The last test uses no line at all: it saves and
// reopens a project file.
constexpr int kScope = TzScopeGalt::kClassId;
constexpr int kChannel = TzScopeChannelGalt::kClassId;
// Attribute of the scope object that holds its status. The log prints numbers in decimal, so
// reading it appears as "read 4/1/128".
constexpr int kStatus = 0x80;

std::string Hex(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        // Room for a space, two digits and the terminating null. The cast to unsigned char keeps a
        // byte such as 0x80 from being sign-extended to more digits.
        char digits[4];
        std::snprintf(digits, sizeof digits, text.empty() ? "%02X" : " %02X", static_cast<unsigned char>(c));
        text += digits;
    }
    return text;
}

// Copies the bytes in the host's order; on a little-endian host 0.5f becomes 00 00 00 3F.
std::string Float(float value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

struct GaltScope : ::testing::Test, SimGaltLink {
    GaltScope()
    {
        // Taken before the handler is replaced, so that requests not meant for the block service
        // can still be passed on to the simulated objects.
        const SimGaltDrive::Handler inner = objects.Handler();
        drive.SetHandler([this, inner](const std::string& request) -> std::string {
            // The casts matter where char is signed: a byte of 0x80 or more would otherwise be
            // negative and never equal the constant.
            if (static_cast<unsigned char>(request[0]) == kScope &&
                static_cast<unsigned char>(request[1]) == TzChannelDataGalt::kService) {
                std::lock_guard lock(m_mutex);
                // The first three bytes address the request and are left out, so blocks holds just
                // its parameters.
                blocks.push_back(Hex(request.substr(3)));
                // A reply is a zero byte, the claimed count and then the floats. TakeBlock gets it
                // without the zero byte, as the direct calls further down show.
                std::string reply(1, '\0');
                reply += static_cast<char>(claimed);
                for (int k = 0; k < held; ++k)
                    reply += Float(static_cast<float>(k) + 0.5f);
                return reply;
            }
            return inner(request);
        });
        root.Init();
        root.AttachDevice(&device, 1);
        // Attaching causes traffic of its own; clearing the log last lets each test start from an
        // empty one.
        objects.ClearLog();
    }
    // Detaches while the device, storage and link members still exist.
    ~GaltScope() override { root.Detach(); }

    TzScopeGalt& scope() { return *root.GetScope(); }
    // Keeps only entries for the scope and channel classes, so other objects' traffic cannot upset
    // a comparison.
    std::vector<std::string> Log() const { return objects.Log({kScope, kChannel}); }
    void Clear()
    {
        objects.ClearLog();
        boxes.Clear();
        std::lock_guard lock(m_mutex);
        blocks.clear();
    }

    MessageRecorder boxes;
    SimGaltObjects objects;
    std::mutex m_mutex;
    std::vector<std::string> blocks;
    // The count a block reply states and the number of floats it really carries are set apart, so
    // the two can be made to disagree. Both at 32 give a full block.
    int claimed = 32;
    int held = 32;
    // Each of these takes the one before it, and the first takes the master from a base class,
    // which is constructed earlier. The order of declaration must stay; it also destroys root
    // first.
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    TzLumeq root;
};

TEST_F(GaltScope, ArmingNeedsATriggerSourceOrImmediateAndASignal)
{
    TzScopeGalt& s = scope();
    ASSERT_EQ(s.GetTriggerMode().GetAsString(), "Manual");
    Clear();
    s.ArmTrigger();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Trigger Source must be selected unless using Immediate triggering."});
    // Both refusals are decided before anything is sent: not even the status is read.
    EXPECT_TRUE(Log().empty());

    // "Immediate" stores the mode "Auto" and leaves the edge.
    ASSERT_TRUE(s.GetTriggerChoice().SetAsString("Immediate", TzValueOrigin::Given));
    // Mode 1 is "Auto" and 0 is "Manual".
    EXPECT_EQ(objects.GetLong(kScope, 1, 0x91), 1);
    EXPECT_EQ(s.GetTriggerEdge().GetAsString(), "Falling Edge");
    Clear();
    s.ArmTrigger();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"No Input Signals selected!"});
    EXPECT_TRUE(Log().empty());

    // A signal of channel C: armed from "Idle" with 0x80, from any other state with 0x82.
    ASSERT_TRUE(s.GetInputSignal(2)->SetValue(0x930109, TzValueOrigin::Given));
    // Channels count from 0 but their drive objects from 1, so index 2 is stored in instance 3.
    EXPECT_EQ(objects.GetLong(kChannel, 3, 0x80), 0x930109);
    EXPECT_EQ(s.GetChannelLegend(2), "Feedback Position (PReg)");
    EXPECT_EQ(s.GetChannelUnits(2), "counts");
    Clear();
    s.ArmTrigger();
    // The status is read first because it picks the service: 128 is 0x80, the arm from idle.
    EXPECT_EQ(Log(), (std::vector<std::string>{"read 4/1/128", "service 4/1/128"}));
    EXPECT_TRUE(s.IsArmed());
    // Status 3 ends the capture. The first poll reports it and clears the armed flag, so the same
    // status gives false the second time.
    objects.SetLong(kScope, 1, kStatus, 3);
    EXPECT_TRUE(s.PollTrigger());
    EXPECT_FALSE(s.PollTrigger()) << "displaying data with the armed flag clear";
    Clear();
    s.ArmTrigger();
    // The status is still 3, so the re-arm service 130, which is 0x82, is sent instead.
    EXPECT_EQ(Log(), (std::vector<std::string>{"read 4/1/128", "service 4/1/130"}));

    // Idle stops a scope that is not idle.
    Clear();
    s.Idle();
    // The stop is service 129, or 0x81, and the status is read again after it. An idle scope,
    // status 0, costs a single read.
    EXPECT_EQ(Log(), (std::vector<std::string>{"read 4/1/128", "service 4/1/129", "read 4/1/128"}));
    objects.SetLong(kScope, 1, kStatus, 0);
    Clear();
    s.Idle();
    EXPECT_EQ(Log(), std::vector<std::string>{"read 4/1/128"});
}

TEST_F(GaltScope, TheTriggerChoiceAndTheStoredModeAndEdgeFollowEachOther)
{
    TzScopeGalt& s = scope();
    // One choice sets two attributes: mode 0 for "Manual" and edge 1 for rising.
    ASSERT_TRUE(s.GetTriggerChoice().SetAsString("Rising Edge", TzValueOrigin::Given));
    EXPECT_EQ(objects.GetLong(kScope, 1, 0x91), 0);
    EXPECT_EQ(objects.GetLong(kScope, 1, 0x92), 1);
    // A drive that reports "Auto" shows "Immediate" whatever its edge.
    objects.SetLong(kScope, 1, 0x91, 1);
    s.GetTriggerMode().Refresh(false);
    EXPECT_EQ(s.GetTriggerChoice().GetAsString(), "Immediate");
    // The new edge is hidden while the mode is "Auto" but not lost: it decides the choice once the
    // mode returns to "Manual" below.
    objects.SetLong(kScope, 1, 0x92, 0);
    s.GetTriggerEdge().Refresh(false);
    EXPECT_EQ(s.GetTriggerChoice().GetAsString(), "Immediate");
    // "Manual" follows the edge.
    objects.SetLong(kScope, 1, 0x91, 0);
    s.GetTriggerMode().Refresh(false);
    EXPECT_EQ(s.GetTriggerChoice().GetAsString(), "Falling Edge");
}

TEST_F(GaltScope, AChannelReadsFourBlocksAndABlockTakesWhatItHolds)
{
    TzScopeGalt& s = scope();
    ASSERT_TRUE(s.GetInputSignal(2)->SetValue(0x930109, TzValueOrigin::Given));
    Clear();
    s.ReadChannelData(2);
    // The first byte is the channel index, the second the starting sample (0, 32, 64 and 96) and
    // the last the number wanted, 0x20 or 32. Four such blocks fill the 128 samples.
    EXPECT_EQ(blocks, (std::vector<std::string>{"02 00 00 00 00 20", "02 20 00 00 00 20", "02 40 00 00 00 20",
                                                "02 60 00 00 00 20"}));
    ASSERT_TRUE(s.IsChannelDataValid(2));
    std::vector<double> values(128, -1.0);
    s.GetChannelData(2, values);
    EXPECT_EQ(values[0], 0.5);
    // Every simulated block holds 0.5 to 31.5, so the last sample of the fourth block is 31.5
    // again.
    EXPECT_EQ(values[127], 31.5);

    struct Case {
        int claimed;
        int held;
        int taken; // values of the block taken
    };
    // The values taken are the smallest of the claimed count, the floats present and 32. So 40 and
    // 40 give 32, a claim of 32 with 10 present gives 10, and a claim of 0 gives none.
    for (const Case c : {Case{40, 40, 32}, Case{32, 10, 10}, Case{0, 32, 0}}) {
        TzDevice* none = nullptr;
        TzChannelDataGalt data(none, 1);
        std::vector<std::uint8_t> reply{static_cast<std::uint8_t>(c.claimed)};
        for (int k = 0; k < c.held; ++k)
            for (const char byte : Float(1.0f))
                reply.push_back(static_cast<std::uint8_t>(byte));
        // Starting at 96 leaves exactly 32 of the 128 places, so a block that took all 40 values
        // would run past the end.
        data.TakeBlock(reply, 96);
        int taken = 0;
        for (float sample : data.GetSamples())
            taken += sample == 1.0f ? 1 : 0;
        EXPECT_EQ(taken, c.taken) << c.claimed << " claimed, " << c.held << " held";
    }
}

TEST_F(GaltScope, TheSignalListFindsRegulatorValuesByObjectAndAttribute)
{
    TzChannelOptionListGalt list;
    list.AddOptions();
    EXPECT_EQ(list.GetChildren().size(), 3u);
    ASSERT_NE(list.FindOption(0x930109), nullptr);
    EXPECT_EQ(list.FindOption(0x930109)->GetName(), "Feedback Position (PReg)");
    // Differs from the known code in its last byte alone, so the whole code has to match.
    EXPECT_EQ(list.FindOption(0x930119), nullptr);
    EXPECT_EQ(list.FindOption(0), nullptr);
    ASSERT_NE(list.FindOption(0x82010B), nullptr);
    EXPECT_EQ(list.FindOption(0x82010B)->GetUnitsObject(), nullptr) << "Sine (IReg) has no units";
    std::size_t count = 0;
    // Counts the options held directly by the three sub-lists.
    for (const TzChannelOptionList* child : list.GetChildren())
        for (const TzChannelOption* option : child->GetChannelOptions()) {
            EXPECT_TRUE(option->IsAnalogType()) << option->GetName();
            ++count;
        }
    EXPECT_EQ(count, 32u);
}

TEST(GaltScopeOffLine, AStoredScopeKeepsItsChannelsAndDropsALostOne)
{
    TzMasterFactory factory;
    // Needed before the file is reopened, since loading creates objects by their class.
    TzObject::SetFactory(&factory);
    MessageRecorder boxes;
    {
        OffLineFile file;
        auto* made = new TzLumeq;
        made->Init();
        file.Add(made);
        TzScopeGalt& scope = *made->GetScope();
        ASSERT_TRUE(scope.GetInputSignal(2)->SetValue(0x930109, TzValueOrigin::Given));
        ASSERT_TRUE(scope.GetScaleTypeAttr(2)->SetAsString("Manual", TzValueOrigin::Given));
        // Channel B's object is lost from the file; its link stays.
        ASSERT_TRUE(file.Db().Delete(kChannel, scope.GetChannel(1).GetInstance()));

        // The second round saves what the first one loaded, so it shows that dropping the broken
        // link reached the file.
        for (int load = 0; load < 2; ++load) {
            boxes.Clear();
            // Everything below is looked up again from the returned root, not through the pointers
            // used to build the file.
            TzKestFolder& root = file.SaveAndReopen();
            ASSERT_EQ(root.GetChildren().size(), 1u);
            auto* stored = dynamic_cast<TzLumeq*>(root.GetChildren().front());
            ASSERT_NE(stored, nullptr);
            TzScopeGalt& again = *stored->GetScope();
            // The first opening says the link is broken and drops it; the next says nothing.
            EXPECT_EQ(boxes.Texts(), load == 0 ? std::vector<std::string>{"Corrupted project database. Data may have "
                                                                          "been lost."}
                                               : std::vector<std::string>{})
                << load;
            again.GetInputSignal(2)->Refresh(false);
            again.GetScaleTypeAttr(2)->Refresh(false);
            EXPECT_EQ(again.GetInputSignal(2)->GetInternalValue(), 0x930109u) << load;
            EXPECT_EQ(again.GetScaleTypeAttr(2)->GetAsString(), "Manual") << load;
            // Losing channel B must not move channel C into its place: index 2 keeps its name,
            // signal and scale type.
            EXPECT_EQ(again.GetChannel(2).GetName()->GetValue(), "Channel C");
            EXPECT_EQ(again.GetChannelLegend(2), "Feedback Position (PReg)");
        }
    }
    // The factory is local to this test, so the global pointer is cleared before it goes out of
    // scope and after the file has closed.
    TzObject::SetFactory(nullptr);
}

}  // namespace
}  // namespace tz_scope_galt_test
