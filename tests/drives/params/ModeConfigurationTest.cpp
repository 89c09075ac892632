// The "Mode Configuration" objects of the Vexa analog, VexaT, Solt, Brenn and Pramo drives
// and their seven preset velocities: the pages each family makes, their bounds and
// defaults, the copy from another family's drive, and a ".tdb" with a broken child link.

#include "drives/io/VexaAAnalog.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/VexaAFollower.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/params/SoltOperMode.h"
#include "drives/params/SoltPreset.h"
#include "drives/params/VexaAOperMode.h"
#include "drives/params/VexaAPreset.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValueSnapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <stdexcept>
#include <string>
#include <vector>

namespace mode_configuration_test {
namespace {

using namespace tztest;
using mode_config::ModeConfiguration;
using mode_config::PresetVelocities;

struct ModeConfig : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

std::vector<int> ChildClasses(TzObject& object)
{
    std::vector<int> ids;
    for (TzObject* child : object.GetChildren())
        ids.push_back(child->GetClass());
    return ids;
}

PresetVelocities& PresetsOf(TzObject& drive, int modeClass, int presetClass)
{
    TzObject* mode = drive.GetChild(modeClass);
    EXPECT_NE(mode, nullptr);
    auto* presets = mode ? dynamic_cast<PresetVelocities*>(mode->GetChild(presetClass)) : nullptr;
    EXPECT_NE(presets, nullptr);
    return *presets;
}

TEST_F(ModeConfig, EachFamilyMakesItsPagesInChildOrderAndFindsThemById)
{
    struct Case {
        int driveClass;
        int modeClass;
        std::vector<int> children; // analog, presets, indexing, follower, homing
        std::uint32_t version;
    } cases[] = {
        {VexaADrive::kClassId, -599, {-597, -598, -595, -596, -594}, 526},
        {VexaABDrive::kClassId, -899, {-897, -898, -895, -896, -894}, 260},
        {VexaADDrive::kClassId, -1299, {-1297, -1298, -1295, -1296, -1294}, 258},
        {VexaTDrive::kClassId, -699, {-697, -698, -695, -696, -694}, 516},
        {SoltDrive::kClassId, -150, {-148, -149, -147}, 77},
        {BrennDrive::kClassId, -118, {-116, -117, -114, -115, -103}, 75525},
        {PramoDrive::kClassId, -135, {-133, -134, -131, -132, -120}, 256},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        ASSERT_NE(drive, nullptr) << c.driveClass;
        drive->Init();
        TzObject* mode = drive->GetChild(c.modeClass);
        ASSERT_NE(mode, nullptr) << c.driveClass;
        EXPECT_EQ(mode->GetName()->GetValue(), "Mode Configuration");
        EXPECT_EQ(ChildClasses(*mode), c.children) << c.driveClass;
        for (int id : c.children) {
            ASSERT_NE(mode->GetChild(id), nullptr) << id;
            EXPECT_EQ(mode->GetChild(id)->GetClass(), id);
        }
        EXPECT_EQ(mode->GetChild(c.modeClass), nullptr);
        EXPECT_EQ(mode->GetChild(-590), nullptr); // a drive page, not a mode page
        EXPECT_EQ(mode->GetChild(c.driveClass), nullptr);
        EXPECT_EQ(mode->GetChild(-134 == c.children[1] ? -117 : -134), nullptr) << "another family's presets";
        EXPECT_EQ(mode->GetChild(c.children[1])->GetVersion(), c.version) << c.driveClass;
    }
}

TEST_F(ModeConfig, PresetsTakeTheirBoundsAndRefuseOneMoreKeepingTheValue)
{
    struct Case {
        int driveClass, modeClass, presetClass;
        int firstId;
        const char* limit;
        const char* above;
        const char* below;
    } cases[] = {
        {VexaADrive::kClassId, -599, -598, 209, "6000", "6001", "-6001"},
        {VexaADDrive::kClassId, -1299, -1298, 209, "6000", "6001", "-6001"},
        {VexaTDrive::kClassId, -699, -698, 209, "6000", "6001", "-6001"},
        {SoltDrive::kClassId, -150, -149, 205, "5000", "5001", "-5001"},
        {BrennDrive::kClassId, -118, -117, 205, "6000", "6001", "-6001"},
        {PramoDrive::kClassId, -135, -134, 205, "5000", "5001", "-5001"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        PresetVelocities& presets = PresetsOf(*drive, c.modeClass, c.presetClass);
        for (int k = 1; k <= PresetVelocities::kCount; ++k) {
            TzAttribute& velocity = presets.Velocity(k);
            EXPECT_EQ(velocity.GetAttribute(), c.firstId + k - 1);
            EXPECT_EQ(velocity.GetName(), "Preset Velocity " + std::to_string(k));
            EXPECT_EQ(velocity.GetInternalAsString(), "0");
        }
        TzAttribute& first = presets.Velocity(1);
        const std::string limit = c.limit;
        for (const std::string& accepted : {limit, "-" + limit}) {
            ASSERT_TRUE(first.Validate(accepted)) << c.driveClass << " " << accepted;
            ASSERT_TRUE(first.SetInternalAsString(accepted));
        }
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
        EXPECT_FALSE(first.Validate(c.above));
        EXPECT_FALSE(first.Validate(c.below));
        EXPECT_THAT(boxes.Texts(), ::testing::ElementsAre("Preset Velocity 1: Value cannot be more than " + limit,
                                                          "Preset Velocity 1: Value cannot be less than -" + limit));
        EXPECT_EQ(first.GetInternalAsString(), "-" + limit);
        boxes.Clear();
    }
}

TEST_F(ModeConfig, VexaPresetsDefaultToZeroRotaryAndToThreeDecimalsLinear)
{
    std::unique_ptr<VexaADrive> vexaA(factory.Make());
    std::unique_ptr<VexaADrive> vexaT(factory.Make<VexaTDrive>());
    for (auto& [drive, modeClass, presetClass] :
         {std::tuple{vexaA.get(), -599, -598}, std::tuple{vexaT.get(), -699, -698}}) {
        PresetVelocities& presets = PresetsOf(*drive, modeClass, presetClass);
        EXPECT_EQ(presets.Velocity(3).GetDefaultValue(), "0") << modeClass;
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
        EXPECT_EQ(presets.Velocity(3).GetDefaultValue(), "0.000") << modeClass;
        EXPECT_EQ(presets.Velocity(3).GetUnits(), drive->Find("Jog Velocity Command")->GetUnits());
    }
    // Solt has no default object.
    SoltDrive solt;
    solt.Init();
    EXPECT_EQ(PresetsOf(solt, -150, -149).Velocity(1).GetDefaultValue(), "0");
}

TEST_F(ModeConfig, ACopyTakesPresetsFromItsOwnClassAndZeroesThemFromAVexaNDrive)
{
    std::unique_ptr<VexaADrive> source(factory.Make());
    std::unique_ptr<VexaADrive> target(factory.Make());
    for (int k = 1; k <= PresetVelocities::kCount; ++k)
        ASSERT_TRUE(PresetsOf(*source, -599, -598).Velocity(k).SetInternalAsString(std::to_string(100 * k)));
    target->GetChild(-599)->Copy(source->GetChild(-599), true);
    for (int k = 1; k <= PresetVelocities::kCount; ++k)
        EXPECT_EQ(PresetsOf(*target, -599, -598).Velocity(k).GetInternalAsString(), std::to_string(100 * k));

    VexaNDrive vexaN;
    vexaN.Init();
    target->Copy(&vexaN, true);
    for (int k = 1; k <= PresetVelocities::kCount; ++k)
        EXPECT_EQ(PresetsOf(*target, -599, -598).Velocity(k).GetInternalAsString(), "0") << k;

    // Another family's mode object gives nothing.
    std::unique_ptr<VexaABDrive> ab(factory.Make<VexaABDrive>());
    ASSERT_TRUE(PresetsOf(*ab, -899, -898).Velocity(2).SetInternalAsString("77"));
    target->GetChild(-599)->Copy(ab->GetChild(-899), true);
    EXPECT_EQ(PresetsOf(*target, -599, -598).Velocity(2).GetInternalAsString(), "0");
}

// Presses Cancel of the copy in progress when the value it observes changes.
struct PressCancel : platform::Observer {
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
            TzProgress::Instance()->SetCancelled(true);
    }
};

// Cancel pressed while a copy from a mode configuration of the same class runs: each
// family's own checks decide which pages are still copied. A page's copy is seen by its
// name, the first value it takes; the cancel is pressed when one page's name arrives.
TEST_F(ModeConfig, ACopyOfItsOwnClassStopsAtTheFamilysCancelPoints)
{
    using mode_config::Child;
    const std::vector<Child> vexa = {Child::Preset, Child::Index, Child::Homing, Child::Analog, Child::Follower};
    struct Case {
        int driveClass, modeClass;
        std::vector<Child> order; // the copy's order
        // The pages copied in all when Cancel is pressed before the copy, then during each
        // page of `order`.
        std::vector<std::size_t> copied;
    } cases[] = {
        // A stop after homing and after analog.
        {VexaADrive::kClassId, -599, vexa, {3, 3, 3, 3, 4, 5}},
        {VexaABDrive::kClassId, -899, vexa, {3, 3, 3, 3, 4, 5}},
        {VexaADDrive::kClassId, -1299, vexa, {3, 3, 3, 3, 4, 5}},
        {PramoDrive::kClassId, -135, vexa, {3, 3, 3, 3, 4, 5}},
        // A stop before each page.
        {VexaTDrive::kClassId, -699, vexa, {0, 1, 2, 3, 4, 5}},
        // Presets, a stop, analog, a stop, follower.
        {SoltDrive::kClassId, -150, {Child::Preset, Child::Analog, Child::Follower}, {1, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        for (std::size_t during = 0; during <= c.order.size(); ++during) {
            std::unique_ptr<TzObject> source(factory.factory.CreateObject(c.driveClass));
            std::unique_ptr<TzObject> target(factory.factory.CreateObject(c.driveClass));
            ASSERT_TRUE(source && target) << c.driveClass;
            source->Init();
            target->Init();
            auto* from = dynamic_cast<ModeConfiguration*>(source->GetChild(c.modeClass));
            auto* to = dynamic_cast<ModeConfiguration*>(target->GetChild(c.modeClass));
            ASSERT_TRUE(from && to) << c.modeClass;
            for (Child kind : c.order)
                ASSERT_TRUE(from->Page(kind)->GetName()->SetAsString("copied", TzValueOrigin::Given)) << c.modeClass;
            PressCancel press;
            if (during == 0)
                TzProgress::Instance()->SetCancelled(true);
            else
                to->Page(c.order[during - 1])->GetName()->AddObserver(&press);
            to->Copy(from, true);
            if (during > 0)
                to->Page(c.order[during - 1])->GetName()->RemoveObserver(&press);
            TzProgress::DestroyInstance();
            std::size_t copied = 0;
            for (Child kind : c.order)
                copied += to->Page(kind)->GetName()->GetAsString() == "copied" ? 1 : 0;
            EXPECT_EQ(copied, c.copied[during]) << c.modeClass << ", cancelled in step " << during;
            // The pages are copied in the order of the copy: the copied ones come first.
            for (std::size_t k = 0; k < c.order.size(); ++k)
                EXPECT_EQ(to->Page(c.order[k])->GetName()->GetAsString() == "copied", k < copied)
                    << c.modeClass << ", page " << k << ", cancelled in step " << during;
        }
    }
}

// Which of the five pages a mode configuration's copy changes, for each kind of source. The
// destination's values and the source's are first moved off where they stand by different
// steps, so a page that takes anything shows it. A VexaT mode configuration takes another
// VexaT one only; a VexaA, VexaAB or VexaAD one also takes a VexaN or a Brenn drive, whose
// values each page takes by its own rules.
TEST_F(ModeConfig, EachKindOfSourceChangesOnlyThePagesItsFamilyTakesFromIt)
{
    using mode_config::Child;
    constexpr int kVexaA = VexaADrive::kClassId, kVexaAB = VexaABDrive::kClassId, kVexaAD = VexaADDrive::kClassId,
                  kVexaT = VexaTDrive::kClassId, kVexaN = VexaNDrive::kClassId, kBrenn = BrennDrive::kClassId,
                  kPramo = PramoDrive::kClassId;
    const std::set<Child> all = {Child::Analog, Child::Preset, Child::Follower, Child::Index, Child::Homing};
    struct Case {
        int driveClass, modeClass; // the destination
        int sourceDrive;           // 0: no source
        std::vector<int> path;     // the source below that drive by class ids (empty: the drive)
        std::set<Child> changed;
    } cases[] = {
        {kVexaT, -699, kVexaT, {-699}, all},
        {kVexaT, -699, 0, {}, {}},
        {kVexaT, -699, kVexaT, {}, {}},
        {kVexaT, -699, kVexaT, {-699, -698}, {}}, // one of its own pages
        {kVexaT, -699, kVexaN, {}, {}},
        {kVexaT, -699, kBrenn, {}, {}},
        {kVexaT, -699, kBrenn, {-118}, {}},
        {kVexaT, -699, kPramo, {}, {}},
        {kVexaT, -699, kVexaA, {}, {}},
        {kVexaT, -699, kVexaA, {-599}, {}},
        {kVexaT, -699, kVexaAD, {-1299}, {}},
        {kVexaA, -599, kVexaA, {-599}, all},
        {kVexaA, -599, kVexaT, {-699}, {}},
        {kVexaA, -599, kVexaT, {}, {}},
        {kVexaA, -599, kPramo, {}, {}},
        {kVexaA, -599, kVexaN, {}, all},
        {kVexaA, -599, kBrenn, {}, all},
        {kVexaAD, -1299, kVexaN, {}, all},
        {kVexaAD, -1299, kBrenn, {}, all},
        // The VexaAB homing page takes nothing of either drive.
        {kVexaAB, -899, kVexaN, {}, {Child::Analog, Child::Preset, Child::Follower, Child::Index}},
        {kVexaAB, -899, kBrenn, {}, {Child::Analog, Child::Preset, Child::Follower, Child::Index}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.modeClass << " <- " << c.sourceDrive << " "
                                          << ::testing::PrintToString(c.path));
        std::unique_ptr<TzObject> target(factory.factory.CreateObject(c.driveClass));
        ASSERT_NE(target, nullptr);
        target->Init();
        Perturb(*target, 1);
        std::unique_ptr<TzObject> drive;
        TzObject* source = nullptr;
        if (c.sourceDrive != 0) {
            drive.reset(factory.factory.CreateObject(c.sourceDrive));
            ASSERT_NE(drive, nullptr);
            drive->Init();
            Perturb(*drive, 2);
            source = drive.get();
            for (int classId : c.path) {
                source = source->GetChild(classId);
                ASSERT_NE(source, nullptr) << classId;
            }
        }
        auto* mode = dynamic_cast<ModeConfiguration*>(target->GetChild(c.modeClass));
        ASSERT_NE(mode, nullptr);
        const auto texts = [&](Child kind) {
            Snapshot snapshot;
            Take(*mode->Page(kind), mode->Page(kind)->GetClass(), snapshot);
            return snapshot;
        };
        std::map<Child, Snapshot> before;
        for (Child kind : all)
            before[kind] = texts(kind);
        mode->Copy(source, true);
        std::set<Child> changed;
        for (Child kind : all)
            if (texts(kind) != before[kind])
                changed.insert(kind);
        EXPECT_EQ(changed, c.changed);
    }

    // Given either drive, the VexaT presets page alone keeps its values too.
    for (int sourceDrive : {kVexaN, kBrenn}) {
        std::unique_ptr<VexaADrive> vexaT(factory.Make<VexaTDrive>());
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(sourceDrive));
        drive->Init();
        Perturb(*drive, 2);
        PresetVelocities& presets = PresetsOf(*vexaT, -699, -698);
        for (int k = 1; k <= PresetVelocities::kCount; ++k)
            ASSERT_TRUE(presets.Velocity(k).SetInternalAsString(std::to_string(100 * k)));
        presets.Copy(drive.get(), true);
        for (int k = 1; k <= PresetVelocities::kCount; ++k)
            EXPECT_EQ(presets.Velocity(k).GetInternalAsString(), std::to_string(100 * k)) << sourceDrive << " " << k;
    }
}

// A Brenn mode configuration copying a Pramo drive stops where a copy of its own class
// stops: Cancel pressed during the presets still lets the indexing and homing pages take
// theirs, Cancel pressed during homing keeps the follower as it was.
// The page's property of that name (the first); a failure and a throw when it has none.
TzAttribute& Named(TzObject& page, const char* name)
{
    for (TzAttribute* attribute : page.GetProperties())
        if (attribute->GetName() == name)
            return *attribute;
    ADD_FAILURE() << name;
    throw std::out_of_range(name);
}

TEST_F(ModeConfig, ABrennCopyOfAPramoDriveStopsWhereACopyOfItsOwnClassStops)
{
    // A Brenn homing page takes a new setup's values from a Pramo drive: its velocity 100.
    // Cancel is pressed during the homing page's copy, or during the presets'.
    for (const bool duringHoming : {false, true}) {
        std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
        std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
        ASSERT_TRUE(PresetsOf(*pramo, -135, -134).Velocity(1).SetAsString("600", TzValueOrigin::Given));
        TzObject* homing = brenn->GetChild(-118)->GetChild(-103);
        TzObject* follower = brenn->GetChild(-118)->GetChild(-115);
        ASSERT_TRUE(homing && follower);
        TzAttribute& velocity = Named(*homing, "Homing Velocity");
        ASSERT_TRUE(velocity.SetInternalAsString("200"));
        const std::string filter = Named(*follower, "Digital Filter").GetAsString();
        TzAttribute& pressed =
            duringHoming ? velocity : static_cast<TzAttribute&>(PresetsOf(*brenn, -118, -117).Velocity(1));
        PressCancel press;
        pressed.AddObserver(&press);
        brenn->GetChild(-118)->Copy(pramo.get(), true);
        pressed.RemoveObserver(&press);
        TzProgress::DestroyInstance();
        EXPECT_EQ(PresetsOf(*brenn, -118, -117).Velocity(1).GetAsString(), "600") << duringHoming;
        EXPECT_EQ(velocity.GetInternalAsString(), "100") << duringHoming;
        EXPECT_EQ(Named(*follower, "Digital Filter").GetAsString(), filter) << duringHoming;
    }
    // Not cancelled, the follower takes the Pramo filter too.
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    TzObject* follower = brenn->GetChild(-118)->GetChild(-115);
    ASSERT_NE(follower, nullptr);
    const std::string filter = Named(*follower, "Digital Filter").GetAsString();
    brenn->GetChild(-118)->Copy(pramo.get(), true);
    EXPECT_NE(Named(*follower, "Digital Filter").GetAsString(), filter);
}

TEST_F(ModeConfig, OnlyTheVexaTPresetsHaveModbusRegisters)
{
    std::unique_ptr<VexaADrive> vexaT(factory.Make<VexaTDrive>());
    std::unique_ptr<VexaADrive> vexaA(factory.Make());
    for (int k = 1; k <= PresetVelocities::kCount; ++k) {
        EXPECT_EQ(PresetsOf(*vexaT, -699, -698).Velocity(k).GetModbusAddress(), 210u + static_cast<unsigned>(k));
        EXPECT_EQ(PresetsOf(*vexaA, -599, -598).Velocity(k).GetModbusAddress(), 0xFFFFFFFFu);
    }
}

TEST_F(ModeConfig, ABrennDriveTakesAPramoDrivesPresetsAsShownAndPramoCopiesOnlyItsOwnClass)
{
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    PresetVelocities& theirs = PresetsOf(*pramo, -135, -134);
    for (int k = 1; k <= PresetVelocities::kCount; ++k)
        ASSERT_TRUE(theirs.Velocity(k).SetAsString(std::to_string(k == 7 ? -5000 : 600 * k), TzValueOrigin::Given));
    brenn->Copy(pramo.get(), true);
    PresetVelocities& ours = PresetsOf(*brenn, -118, -117);
    for (int k = 1; k <= PresetVelocities::kCount; ++k)
        EXPECT_EQ(ours.Velocity(k).GetAsString(), theirs.Velocity(k).GetAsString()) << k;
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

    // A Pramo mode configuration takes nothing from another class, a Brenn one included.
    ASSERT_TRUE(ours.Velocity(2).SetAsString("1234", TzValueOrigin::Given));
    const std::string before = theirs.Velocity(2).GetAsString();
    pramo->GetChild(-135)->Copy(brenn->GetChild(-118), true);
    pramo->GetChild(-135)->Copy(brenn.get(), true);
    EXPECT_EQ(theirs.Velocity(2).GetAsString(), before);
    // A Brenn drive is no copy source of a Brenn mode configuration's pages.
    brenn->GetChild(-118)->Copy(pramo->GetChild(-135), true);
    EXPECT_EQ(ours.Velocity(2).GetAsString(), "1234");
}

TEST_F(ModeConfig, FollowerCommandTypeIsADigitOfTheDrivesFollowerParameter)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzObject* follower = drive->GetChild(-599)->GetChild(-596);
    auto& type = static_cast<TzIndexSelection&>(*static_cast<mode_config::ModePage*>(follower)->Find("Command Type"));
    ASSERT_TRUE(drive->Attr("Follower").SetAsString("1206", TzValueOrigin::Given));
    EXPECT_EQ(type.GetAsString(), "Auxiliary Encoder. X4");
    ASSERT_TRUE(type.SetAsString("Step Up/Step Down. Negative Logic", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Follower").GetAsString(), "1201");
}

TEST_F(ModeConfig, AStoredLinkToAMissingObjectIsSaidOnceAndRemovedTheOthersAttach)
{
    TempDir dir;
    const std::string file = (dir.Path() / "modes.tdb").string();
    const int badObject = 100000;
    int modeInstance = 0;
    {
        DBStorage db((dir.Path() / "a").string());
        db.OpenDB();
        VexaADevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<VexaADrive> drive(factory.Make());
        drive->Create(&device);
        modeInstance = drive->GetChild(-599)->GetInstance();
        ASSERT_TRUE(static_cast<VexaAAnalog*>(drive->GetChild(-599)->GetChild(-597))->Attr("Analog Velocity Command Scale").SetInternalAsString("4321"));
        std::vector<std::int32_t> links;
        db.GetChildren(-599, modeInstance, links);
        ASSERT_EQ(links.size(), 5u);
        // The presets' link now names an object that does not exist; it stays second.
        for (std::int32_t link : links)
            db.RemoveChild(-599, modeInstance, link);
        links[1] = badObject;
        for (std::int32_t link : links)
            ASSERT_TRUE(db.AddChild(-599, modeInstance, link));
        db.SaveDBAs(file);
    }
    DBStorage db((dir.Path() / "b").string());
    db.OpenDB(file);
    VexaADevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<VexaADrive> drive(factory.Make());
    drive->Attach(&device, 1, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    std::vector<std::int32_t> links;
    db.GetChildren(-599, modeInstance, links);
    EXPECT_EQ(std::count(links.begin(), links.end(), badObject), 0);
    for (TzObject* page : drive->GetChild(-599)->GetChildren())
        EXPECT_GT(page->GetInstance(), 0) << page->GetClass();
    // The pages after the broken link attached to their stored rows.
    auto* analog = static_cast<VexaAAnalog*>(drive->GetChild(-599)->GetChild(-597));
    analog->Refresh();
    EXPECT_EQ(analog->Attr("Analog Velocity Command Scale").GetInternalAsString(), "4321");
}

}  // namespace
}  // namespace mode_configuration_test
