// The "Mode Configuration" object of the Fenn drives: the pages each drive type has, the
// copy from another Fenn mode configuration or from one of its pages, and a ".tdb" whose
// link to a page is broken.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/TzDrive.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzOperMode.h"
#include "framework/model/TzGearAttribute.h"
#include "drives/params/TzPreset.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fenn_mode_test {
namespace {

using namespace tztest;

struct FennMode : ::testing::Test {
    FennMode() { TzObject::SetFactory(&factory); }
    ~FennMode() override { TzObject::SetFactory(nullptr); }

    std::unique_ptr<TzDrive> Make(int type)
    {
        std::unique_ptr<TzDrive> drive(dynamic_cast<TzDrive*>(factory.CreateObject(type)));
        if (drive)
            drive->Init();
        return drive;
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
};

std::vector<int> ChildClasses(TzObject& object)
{
    std::vector<int> ids;
    for (TzObject* child : object.GetChildren())
        ids.push_back(child->GetClass());
    return ids;
}

TzAttribute& Velocity(TzOperMode& mode, int k)
{
    return *mode.GetPreset()->GetEntry(k).velocity;
}

TEST_F(FennMode, EachDriveTypeHasItsPagesInChildOrderFoundById)
{
    struct Case {
        int driveType;
        int modeClass;
        std::vector<int> pages; // analog, presets, follower, then indexing and homing
    } cases[] = {
        {TzDrive::kIndexingClassId, -180, {-176, -175, -174, -173, -172}},
        {TzDrive::kClassId, -179, {-176, -175, -174}},
    };
    for (const Case& c : cases) {
        auto drive = Make(c.driveType);
        ASSERT_NE(drive, nullptr);
        TzOperMode& mode = *drive->GetOperMode();
        EXPECT_EQ(mode.GetClass(), c.modeClass);
        EXPECT_EQ(mode.GetVersion(), 78593u);
        EXPECT_EQ(mode.GetName()->GetValue(), "Mode Configuration");
        EXPECT_EQ(ChildClasses(mode), c.pages) << c.modeClass;
        for (int id = -176; id >= -172; --id) {
            const bool has = std::find(c.pages.begin(), c.pages.end(), id) != c.pages.end();
            EXPECT_EQ(mode.GetChild(id) != nullptr, has) << c.modeClass << " " << id;
            if (has) {
                EXPECT_EQ(mode.GetChild(id)->GetClass(), id);
            }
        }
        for (int other : {-180, -179, -177, -171})
            EXPECT_EQ(mode.GetChild(other), nullptr) << other;
        EXPECT_EQ(ChildClasses(mode), c.pages) << "asking made nothing";
    }
}

TEST_F(FennMode, ACopyTakesEitherFennModeAndAnyOfItsPagesNothingElse)
{
    auto indexing = Make(TzDrive::kIndexingClassId);
    auto plain = Make(TzDrive::kClassId);
    ASSERT_TRUE(indexing && plain);
    TzOperMode& from = *indexing->GetOperMode();
    TzOperMode& to = *plain->GetOperMode();
    ASSERT_TRUE(Velocity(from, 0).SetAsString("1234", TzValueOrigin::Given));
    ASSERT_TRUE(from.GetPreset()->GetAcceleration().SetAsString("4321", TzValueOrigin::Given));

    // Across the two classes: the shared pages are copied, the missing ones skipped.
    to.Copy(&from, false);
    EXPECT_EQ(Velocity(to, 0).GetAsString(), "1234");
    EXPECT_EQ(to.GetPreset()->GetAcceleration().GetAsString(), "4321");
    EXPECT_EQ(to.GetIndexing(), nullptr);
    ASSERT_TRUE(Velocity(to, 1).SetAsString("-77", TzValueOrigin::Given));
    from.Copy(&to, false);
    EXPECT_EQ(Velocity(from, 1).GetAsString(), "-77");

    // One page of the mode's classes goes into its own page.
    ASSERT_TRUE(Velocity(from, 7).SetAsString("900", TzValueOrigin::Given));
    to.Copy(from.GetPreset(), false);
    EXPECT_EQ(Velocity(to, 7).GetAsString(), "900");
    to.Copy(from.GetIndexing(), false); // the drive without indexing has no page for it
    to.Copy(from.GetHoming(), false);
    EXPECT_EQ(ChildClasses(to), (std::vector<int>{-176, -175, -174}));

    // The drive itself, or nothing, copies nothing.
    ASSERT_TRUE(Velocity(from, 2).SetAsString("55", TzValueOrigin::Given));
    to.Copy(indexing.get(), false);
    to.Copy(nullptr, false);
    EXPECT_EQ(Velocity(to, 2).GetAsString(), "0");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(FennMode, AStoredLinkToAMissingObjectIsSaidOnceAndRemovedTheOtherPagesAttach)
{
    OffLineFile file;
    TzDrive* stored = file.Add(Make(TzDrive::kIndexingClassId).release());
    TzOperMode& mode = *stored->GetOperMode();
    ASSERT_TRUE(Velocity(mode, 3).SetInternalAsString("2500"));
    stored->SaveAll();
    const int instance = mode.GetInstance();
    ASSERT_GT(instance, 0);
    std::vector<std::int32_t> links;
    ASSERT_TRUE(file.Db().GetChildren(-180, instance, links));
    ASSERT_EQ(links.size(), 5u);
    // The analog page's link (the first) now names an object that does not exist.
    const int badObject = 100000;
    for (std::int32_t link : links)
        file.Db().RemoveChild(-180, instance, link);
    links[0] = badObject;
    for (std::int32_t link : links)
        ASSERT_TRUE(file.Db().AddChild(-180, instance, link));

    auto* drive = dynamic_cast<TzDrive*>(file.SaveAndReopen().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    TzOperMode& reopened = *drive->GetOperMode();
    links.clear();
    ASSERT_TRUE(file.Db().GetChildren(-180, reopened.GetInstance(), links));
    EXPECT_EQ(std::count(links.begin(), links.end(), badObject), 0);
    for (TzObject* page : reopened.GetChildren())
        EXPECT_GT(page->GetInstance(), 0) << page->GetClass();
    reopened.GetPreset()->Refresh();
    EXPECT_EQ(Velocity(reopened, 3).GetInternalAsString(), "2500");
}

TEST_F(FennMode, ANewFollowerHasOneToOnePresetsAndAnInactiveSlewLimitOf100000)
{
    auto drive = Make(TzDrive::kClassId);
    ASSERT_TRUE(drive);
    TzFollower& follower = *drive->GetOperMode()->GetFollower();
    EXPECT_EQ(follower.GetClass(), -174);
    EXPECT_EQ(follower.GetVersion(), 78593u);
    std::vector<std::string> listed;
    for (TzAttribute* attribute : follower.GetProperties())
        listed.push_back(attribute->GetName() + "=" + attribute->GetAsString());
    EXPECT_EQ(listed, (std::vector<std::string>{"Name=Follower", "Preset 0=1:1", "Preset 1=1:1", "Preset 2=1:1", "Preset 3=1:1",
                                                "Preset 4=1:1", "Preset 5=1:1", "Preset 6=1:1", "Preset 7=1:1",
                                                "Slew Limit Enable=Inactive",
                                                "Slew Limit=" + follower.Attr("Slew Limit").GetAsString()}));
    EXPECT_EQ(follower.Attr("Slew Limit").GetInternalAsString(), "100000");
    // The ratio of preset 3: the follower under 0x1A, the master under 0x1B, index 3.
    auto& preset = static_cast<TzGearAttribute&>(follower.Attr("Preset 3"));
    EXPECT_EQ(preset.GetAttribute(), 0x1A0003);
    EXPECT_EQ(preset.GetMasterAttribute(), 0x1B0003);

    struct Entry {
        const char* text;
        const char* message; // null: taken
    };
    const Entry entries[] = {{"5:0", "Follower cannot be zero"},
                             {"0:3", "Master cannot be less than 1"},
                             {"2:-3", nullptr},
                             {"abc", "Gear ratios must be in <unsigned integer>:<integer> format"}};
    for (const Entry& e : entries) {
        boxes.Clear();
        EXPECT_EQ(preset.Validate(e.text), e.message == nullptr) << e.text;
        if (e.message) {
            ASSERT_FALSE(boxes.Texts().empty()) << e.text;
            EXPECT_NE(boxes.Texts().back().find(e.message), std::string::npos) << boxes.Texts().back();
        }
    }
    EXPECT_FALSE(follower.Attr("Slew Limit").Validate("-1"));
}

}  // namespace
}  // namespace fenn_mode_test
