// The indexing page of a Fenn indexing drive: the fields that show with the entry's Mode
// and the drive's turn-over flags, the Distance named after the Mode, the copy that stops
// between entries when cancelled, and the node's Start Index, Start Homing and Stop Homing
// with their checks, and "Index Number", over a simulated Kest drive.

#include "drives/models/FennStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"
#include "drives/params/TzOperMode.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzUpdate.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fenn_indexing_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;
using F = TzIndexing;

// The caller owns the drive. The pages reached through GetOperMode are plain pointers or
// references into it, so it has to outlive their use.
std::unique_ptr<TzDrive> IndexingDrive()
{
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->Init();
    return drive;
}

// The drive's "Position Rollover" that is shown.
TzBoolAttribute& ShownRollover(TzDrive& drive)
{
    // The name alone does not decide: a hidden attribute of the same name is passed over and the
    // first shown one is returned. The cast relies on it being a boolean.
    for (TzAttribute* attribute : drive.Parameters().All())
        if (attribute->GetName() == "Position Rollover" && !attribute->IsHidden())
            return static_cast<TzBoolAttribute&>(*attribute);
    // Throwing makes the calling test fail with a reason, where a reference could not express "not
    // found".
    throw std::logic_error("no shown Position Rollover");
}

// A connected device whose enable state the test sets.
class EnablingDevice : public TestDevice {
public:
    using TestDevice::TestDevice;
    // The answer comes from the test's flag, independent of the status word that the simulated
    // drive returns, so the two can be made to disagree.
    bool IsEnabled() override { return enabled; }
    bool enabled = false;
};

TEST(FennIndexingPage, FieldsShowWithTheModeAndTheDrivesTurnOver)
{
    auto drive = IndexingDrive();
    TzIndexing& page = *drive->GetOperMode()->GetIndexing();
    EXPECT_EQ(page.GetClass(), -173);
    // 64 entries of 11 fields make 704, and the three others bring the list to 707.
    EXPECT_EQ(page.GetProperties().size(), 1u + 2u + 64u * 11u);
    EXPECT_EQ(page.Entry(5, F::kMode).GetAsString(), "Incremental");
    // The low part of the number is the entry: 5 gives 0xAF0005, and the last entry, 63, gives
    // 0x3F in 0xB6003F below. The upper part differs by field.
    EXPECT_EQ(page.Entry(5, F::kDistance).GetAttribute(), 0xAF0005);
    EXPECT_EQ(page.Entry(63, F::kActionWhenComplete).GetAttribute(), 0xB6003F);
    EXPECT_EQ(page.Entry(0, F::kDistance).GetName(), "Distance") << "named by its Mode only once it reports";

    struct Case {
        const char* mode;
        bool rollover;
        bool registrationShown;
        bool directionShown;
        const char* distanceName;
    };
    // The direction shows only for Absolute with the turn-over on; Jog, Incremental and
    // Registration keep it hidden with the same flag. Registration stands first and last, so its
    // distance must also come back after being hidden.
    const Case cases[] = {
        {"Registration", false, true, false, "Distance"},
        {"Absolute", false, false, false, "Position"},
        {"Absolute", true, false, true, "Position"},
        {"Jog", true, false, false, "Maximum Distance"},
        {"Incremental", true, false, false, "Distance"},
        {"Registration", true, true, false, "Distance"},
    };
    // All rows use entry 7 one after another, so each starts from the state the row before left,
    // and fields must hide as well as show.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.rollover ? ", rollover" : ""));
        ShownRollover(*drive).SetValue(c.rollover, TzValueOrigin::Given);
        ASSERT_TRUE(page.Entry(7, F::kMode).SetAsString(c.mode, TzValueOrigin::Given));
        EXPECT_EQ(!page.Entry(7, F::kRegistrationDistance).IsHidden(), c.registrationShown);
        EXPECT_EQ(!page.Entry(7, F::kAbsoluteDirection).IsHidden(), c.directionShown);
        EXPECT_EQ(page.Entry(7, F::kDistance).GetName(), c.distanceName);
    }

    // The flag turns every absolute entry's direction on and off at once.
    ShownRollover(*drive).SetValue(false, TzValueOrigin::Given);
    // The modes are set while the flag is off, so the directions that show below can only come
    // from the change of the flag.
    for (int k : {1, 2, 40})
        page.Entry(k, F::kMode).SetAsString("Absolute", TzValueOrigin::Given);
    ShownRollover(*drive).SetValue(true, TzValueOrigin::Given);
    for (int k : {1, 2, 40})
        EXPECT_FALSE(page.Entry(k, F::kAbsoluteDirection).IsHidden()) << k;
    EXPECT_TRUE(page.Entry(3, F::kAbsoluteDirection).IsHidden()) << "an incremental entry";
    ShownRollover(*drive).SetValue(false, TzValueOrigin::Given);
    for (int k : {1, 2, 40})
        EXPECT_TRUE(page.Entry(k, F::kAbsoluteDirection).IsHidden()) << k;
}

TEST(FennIndexingPage, ACopyCancelledInAnEntryEndsBeforeTheNext)
{
    // The observer runs inside the copy, at the moment the watched value changes, which puts the
    // cancel in the middle of an entry.
    struct Canceller : platform::Observer {
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            if (TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
                TzProgress::Instance()->SetCancelled(true);
        }
    } canceller;
    TzIndexing source;
    TzIndexing target;
    source.Init();
    target.Init();
    for (int k = 0; k < 5; ++k)
        source.Entry(k, F::kDistance).SetAsString(std::to_string(100 + k), TzValueOrigin::Given);
    // Entries start as Incremental, so Jog makes the copy change the target's Mode and so reach
    // the observer.
    source.Entry(2, F::kMode).SetAsString("Jog", TzValueOrigin::Given);
    target.Entry(2, F::kMode).AddObserver(&canceller);
    target.Copy(&source, true);
    // The observer is taken off before the second copy, which would otherwise be cancelled in the
    // same entry.
    target.Entry(2, F::kMode).RemoveObserver(&canceller);
    // The progress object is shared through Instance, so the flag is cleared here rather than left
    // set for the next copy.
    TzProgress::Instance()->SetCancelled(false);
    // Entry 2, where the cancel came, still arrives whole with distance 102 and Mode Jog; the
    // cancel takes effect only between entries.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(target.Entry(k, F::kDistance).GetAsString(), std::to_string(100 + k)) << k;
    EXPECT_EQ(target.Entry(2, F::kMode).GetAsString(), "Jog");
    // 1000 is the distance an entry starts with; a copied entry 3 would read 103.
    EXPECT_EQ(target.Entry(3, F::kDistance).GetAsString(), "1000") << "the copy ended before entry 3";

    // Not cancelled, the whole table comes over; anything but an indexing page gives nothing.
    target.Copy(&source, true);
    EXPECT_EQ(target.Entry(4, F::kDistance).GetAsString(), "104");
    TzObject other;
    target.Copy(&other, true);
    EXPECT_EQ(target.Entry(4, F::kDistance).GetAsString(), "104");
}

// Two drives are at work: "drive" is the simulated one whose answers the tests set, and "drive_"
// is the model that owns the page.
struct FennIndexingLine : ::testing::Test, SimKestLink {
    FennIndexingLine()
    {
        page = drive_->GetOperMode()->GetIndexing();
        // The drive as attached to the line, without reading it all.
        drive_->SetDevice(&device);
        drive_->SetInstance(1);
        drive_->GetOperMode()->SetDevice(&device);
        page->Attach(&device, 1, legacy::kFennVersion);
        drive.SetValue("0750", "00"); // fault state
    }
    // The frames of the page's commands and of "Index Number" the drive received.
    Strings Frames() const
    {
        // The values read by the checks, 0750, 0CF0 and 0BA0, begin with none of these heads, so a
        // refused start leaves the list empty even when it has read from the drive. No two heads
        // can match the same frame, so none is listed twice.
        Strings frames;
        for (const std::string& frame : sim.Frames())
            for (const char* head : {":01070", ":010CD", ":0111C", ":010B8"})
                if (frame.rfind(head, 0) == 0)
                    frames.push_back(frame);
        return frames;
    }

    // Members are destroyed from the last to the first, so drive_ goes while the device it points
    // to, and the storage under that, still exist.
    LegacyWorkspace space;
    FennStorage storage{kest, 1};
    EnablingDevice device{&storage, false};
    std::unique_ptr<TzDrive> drive_ = IndexingDrive();
    TzIndexing* page = nullptr;
};

TEST_F(FennIndexingLine, TheStartsCheckTheDriveBeforeTheyRunAndTheStopGoesAsItIs)
{
    auto* node = space.Show<TzIndexingNodeMgr>(page, "Indexing");
    EXPECT_EQ(LegacyWorkspace::RowTexts(*node), Strings{"Indexing Control Panel..."});
    // The rows and the 64 entry groups stand under the "Indexing" group.
    EXPECT_EQ(node->GetProperties()->GetName(), "Indexing");
    // The count is checked first because the last group is reached by index. Its title shows that
    // entries are numbered from 0 to 63.
    ASSERT_EQ(node->GetProperties()->GetGroups().size(), 64u);
    EXPECT_EQ(node->GetProperties()->GetGroups()[63]->GetName(), "Index 63 Setup");
    struct Case {
        const char* name;
        unsigned command;
        bool offLine;
        bool enabled;        // the device's enable state
        // 00800000 has just bit 23 set, and 80000000 in the input word just bit 31.
        const char* status;  // the drive's status word (bit 23: enabled)
        const char* fault;   // the fault state
        const char* inputs;  // the input word (bit 31: enable input)
        Strings frames;
        Strings messages;
    };
    // For an index start on a disabled drive the fault state picks the message: "28" gives "not
    // enabled" and "05" gives "faulted". The "homing, disabled" row leaves the status word at
    // enabled and the fault at 00, so the refusal there comes from the device's own enable state.
    const Case cases[] = {
        {"index, off line", TzIndexingNodeMgr::kStartIndex, true, true, "00800000", "00",
         "80000000", {}, {"The Drive is Offline."}},
        {"index, disabled", TzIndexingNodeMgr::kStartIndex, false, false, "00000000", "28", "80000000", {},
         {"The drive is not enabled."}},
        {"index, faulted", TzIndexingNodeMgr::kStartIndex, false, false, "00000000", "05", "80000000", {},
         {"The drive is faulted"}},
        {"index, enabled", TzIndexingNodeMgr::kStartIndex, false, true, "00800000", "00", "80000000",
         {":010701D7\r"}, {}},
        {"homing, input off", TzIndexingNodeMgr::kStartHoming, false, true, "00800000", "00", "00000000", {},
         {"Drive enable input must be active to start homing."}},
        {"homing, disabled", TzIndexingNodeMgr::kStartHoming, false, false, "00800000", "00", "80000000", {},
         {"The drive is not enabled."}},
        {"homing", TzIndexingNodeMgr::kStartHoming, false, true, "00800000", "00", "80000000", {":010CD1B7\r"}, {}},
        // A stop reads nothing first: it goes whatever the drive's enable state and input.
        {"stop homing, input off", TzIndexingNodeMgr::kStopHoming, false, true, "00800000", "00", "00000000",
         {":0111C1C9\r"}, {}},
        {"stop homing, disabled", TzIndexingNodeMgr::kStopHoming, false, false, "00000000", "28", "00000000",
         {":0111C1C9\r"}, {}},
        {"stop homing, off line", TzIndexingNodeMgr::kStopHoming, true, true, "00800000", "00", "80000000", {},
         {"The Drive is Offline."}},
        {"stop homing", TzIndexingNodeMgr::kStopHoming, false, true, "00800000", "00", "80000000", {":0111C1C9\r"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulated drive keeps its values between rows, so every row sets all three words as
        // well as both device flags.
        drive.SetValue("0CF0", c.status);
        drive.SetValue("0750", c.fault);
        drive.SetValue("0BA0", c.inputs);
        device.SetOffLine(c.offLine);
        device.enabled = c.enabled;
        sim.ClearLog();
        space.boxes.Clear();
        // With null in place of a TzCmdUI the call runs the command instead of asking for its
        // state.
        node->OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(Frames(), c.frames);
        // The messages are compared whole and in number, so an extra box fails the row too.
        EXPECT_EQ(space.boxes.Texts(), c.messages);
    }
    LegacyWorkspace::Drop(node);
}

TEST_F(FennIndexingLine, OnLineIndexNumberIsTheDrivesParameterWrittenWithoutAnIndex)
{
    EXPECT_EQ(page->Attr("Index Number").GetAttribute(), TzIndexing::kOnLineIndexNumber);
    sim.ClearLog();
    // Setting the value is enough to send it: no separate save follows, and the 5 travels as "05"
    // in the frame.
    ASSERT_TRUE(page->Attr("Index Number").SetAsString("5", TzValueOrigin::Given));
    EXPECT_EQ(Frames(), Strings{":010B81055F\r"});
    // The entries run from 0 to 63, so 64 is the first number past the table.
    EXPECT_FALSE(page->Attr("Index Number").Validate("64"));

    TestDevice offline(nullptr, true);
    // Attaching the same page again makes it choose anew: the number it had on line gives way to
    // -1.
    page->Attach(&offline, 1, 0);
    EXPECT_EQ(page->Attr("Index Number").GetAttribute(), -1) << "off line it is not stored";
}

}  // namespace
}  // namespace fenn_indexing_test
