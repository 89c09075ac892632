// The homing page of a Fenn indexing drive: its parameters, status bits and unit objects,
// the Start Homing command over a simulated Kest drive (on line, refused, off line), and
// the legacy import of its values.

#include "drives/models/FennStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/motion/TzHoming.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/params/TzOperMode.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fenn_homing_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

TZ_HOMING_NODE(FennHomingNode, FennHomingNode);

std::unique_ptr<TzDrive> IndexingDrive()
{
    auto drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    drive->Init();
    return drive;
}

// Each entry pairs the name with the internal text, not the shown one, so a selection appears as
// its number: "Home Type=5" here is what GetAsString shows as "To Sensor/Fwd to Marker".
Strings Names(const TzObject::AttributeList& list)
{
    Strings names;
    for (TzAttribute* attribute : list)
        names.push_back(attribute->GetName() + "=" + attribute->GetInternalAsString());
    return names;
}

// SimKestLink is a base, so the simulated line is complete before the members that are built on it
// and is still there when they are destroyed.
struct FennHoming : ::testing::Test, SimKestLink {
    FennHoming()
    {
        page.Init();
        page.Attach(&device, 1, 0);
    }
    // Passing a TzCmdUI only asks for the command's state and sends nothing. A command that is not
    // handled or not answered counts as not enabled.
    bool Enabled(TzNodeMgr& node)
    {
        TzCmdUI ui;
        return node.OnCmdMsg(motion::MotionNodeMgr::kStartHoming, &ui) && ui.answered && ui.enabled;
    }
    // The frames the drive received since the link came up.
    Strings Frames() const
    {
        Strings frames;
        // Searching backwards from position 0 can match only at the start of the frame, so other
        // traffic on the line is left out.
        for (const std::string& frame : sim.Frames())
            if (frame.rfind(":010CD", 0) == 0)
                frames.push_back(frame);
        return frames;
    }

    // The order of the members matters: the device takes the storage's address and the page is
    // attached to the device, so each must be declared after the one it uses.
    LegacyWorkspace space;
    FennStorage storage{kest, 1};
    TestDevice device{&storage, false};
    TzHoming page;
};

TEST(FennHomingPage, ItsParametersStatusAndUnitObjects)
{
    TzHoming alone;
    alone.Init();
    EXPECT_EQ(alone.GetClass(), -172);
    EXPECT_EQ(alone.GetVersion(), 0x13301u);
    EXPECT_EQ(Names(alone.GetStatus()), (Strings{"In Motion=false", "At Home=false", "Within Position Window=false",
                                                 "In Position=false", "Axis Homed=false"}));
    const Strings properties = Names(alone.GetProperties());
    // The first property is left out; the other eleven are compared by name, order and starting
    // value.
    EXPECT_EQ(Strings(properties.begin() + 1, properties.end()),
              (Strings{"Home Type=5", "Auto Start Homing on Enable=2", "Home Sensor Back-off=false",
                       "Homing Velocity=100000", "Homing Acceleration/Deceleration=100000",
                       "Offset Move Distance=0", "Stop Home Deceleration=100000", "Home Sensor Polarity=false",
                       "Home Position=0", "Creep Velocity=10000", "Home Current Value=1"}));
    EXPECT_EQ(alone.Attr("Home Type").GetAsString(), "To Sensor/Fwd to Marker");
    EXPECT_EQ(alone.Attr("Home Sensor Polarity").GetAsString(), "Active Going Transition");
    EXPECT_EQ(alone.Attr("Homing Velocity").GetAttribute(), 0xC6FFFF);
    // The smallest signed 32-bit number is refused and the one above it accepted, which fixes the
    // lower limit at -2147483647.
    EXPECT_FALSE(alone.Attr("Homing Velocity").Validate("-2147483648"));
    EXPECT_TRUE(alone.Attr("Homing Velocity").Validate("-2147483647"));
    // 32768 is one more than a signed 16-bit value can hold.
    EXPECT_FALSE(alone.Attr("Home Current Value").Validate("32768"));

    // Without a drive above the values are unscaled; the drive gives them its objects.
    auto& velocity = static_cast<TzValAttribute&>(alone.Attr("Homing Velocity"));
    EXPECT_EQ(velocity.GetScaleObject(), nullptr);
    auto drive = IndexingDrive();
    TzHoming* homing = drive->GetOperMode()->GetHoming();
    ASSERT_NE(homing, nullptr);
    for (const char* name : {"Homing Velocity", "Homing Acceleration/Deceleration", "Offset Move Distance",
                             "Home Position", "Home Current Value"}) {
        // The cast is not checked at run time, so a name added to this list must belong to a
        // TzValAttribute.
        auto& value = static_cast<TzValAttribute&>(homing->Attr(name));
        EXPECT_NE(value.GetScaleObject(), nullptr) << name;
        EXPECT_NE(value.GetUnitsObject(), nullptr) << name;
    }
}

TEST_F(FennHoming, StartHomingSendsTheCommandOnLineAndIsRefusedOffLine)
{
    FennHomingNode* node = space.Show<FennHomingNode>(&page, "Homing");
    EXPECT_TRUE(LegacyWorkspace::RowTexts(*node).empty());
    EXPECT_EQ(node->GetMenuSubIndex(), 8u);

    struct Case {
        const char* name;
        // In the "12" row the command is still sent; it is the answer that brings the message.
        const char* reply; // null: acknowledged
        bool offLine;
        Strings frames;
        Strings messages;
    };
    const Case cases[] = {
        {"on line", nullptr, false, {":010CD1B7\r"}, {}},
        {"reply characters", "12", false, {":010CD1B7\r"}, {"Drive returned wrong number of characters"}},
        {"off line", nullptr, true, {}, {"The Drive is Offline."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the boxes gather across cases, so both are emptied to leave just what this
        // case causes.
        sim.ClearLog();
        space.boxes.Clear();
        // The reply is set anew in each case, or the "12" of the second would still answer in the
        // third.
        drive.SetValue("0CD1", c.reply ? c.reply : "");
        device.SetOffLine(c.offLine);
        EXPECT_EQ(Enabled(*node), !c.offLine);
        // The command is run even when it was just reported as disabled, so the off line row shows
        // that the command itself refuses and tells the user.
        node->DoCommand(motion::MotionNodeMgr::kStartHoming);
        EXPECT_EQ(Frames(), c.frames);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(space.boxes.Texts().size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_NE(space.boxes.Texts()[i].find(c.messages[i]), std::string::npos) << space.boxes.Texts()[i];
    }
    // The node goes before the fixture destroys the page it shows.
    LegacyWorkspace::Drop(node);
}

}  // namespace
}  // namespace fenn_homing_test
