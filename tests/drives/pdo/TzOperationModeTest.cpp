// The operation mode configuration of the network drives: its five mode objects, how it
// attaches them on line and from an off-line database (a foreign link left alone), that a
// copy of it copies nothing; and the dictionary values of an off-line drive kept in its file.

#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/pdo/VexaNBOperationMode.h"
#include "drives/pdo/VexaNBPDOMap2.h"
#include "drives/pdo/VexaNDOperationMode.h"
#include "drives/pdo/VexaNOperationMode.h"
#include "drives/pdo/VexaNVOperationMode.h"
#include "framework/model/DBStorage.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace tz_operation_mode_test {
namespace {

using namespace tztest;

using Page = VexaNetworkDrive::Page;

// The configuration belongs to the drive, so the reference lasts as long as the drive does. The
// cast is not checked: the drive must already have its operation mode page.
TzOperationMode& ModesOf(VexaNetworkDrive& drive)
{
    return *dynamic_cast<TzOperationMode*>(drive.GetPage(Page::OperationMode));
}

TEST(TzOperationMode, HoldsFiveModeObjectsOfTheFamilysClasses)
{
    // One row for each family. The children follow their configuration's class number without a
    // gap: -807 is followed by -806 up to -802.
    struct Case {
        TzOperationMode* modes;
        int classId;
        std::uint32_t version;
        std::array<int, 5> children;
    };
    VexaNBOperationMode vexaNB;
    VexaNOperationMode vexaN;
    VexaNVOperationMode vexaNV;
    VexaNDOperationMode vexaND;
    const Case cases[] = {
        {&vexaNB, -807, 286, {-806, -805, -804, -803, -802}},
        {&vexaN, -507, 527, {-506, -505, -504, -503, -502}},
        {&vexaNV, -1452, 256, {-1451, -1450, -1449, -1448, -1447}},
        {&vexaND, -1207, 267, {-1206, -1205, -1204, -1203, -1202}},
    };
    // Only a drive makes them: the factory has none.
    VexaAFactoryScope factory;
    // The range takes in the configuration, -1452, and its five modes; the next loop does the same
    // from -1207.
    for (int classId = -1452; classId <= -1447; ++classId)
        EXPECT_EQ(factory.factory.CreateObject(classId), nullptr) << classId;
    for (int classId = -1207; classId <= -1202; ++classId)
        EXPECT_EQ(factory.factory.CreateObject(classId), nullptr) << classId;
    for (const Case& c : cases) {
        c.modes->Init();
        EXPECT_EQ(c.modes->GetClass(), c.classId);
        EXPECT_EQ(c.modes->GetVersion(), c.version);
        EXPECT_EQ(c.modes->GetName()->GetValue(), "Operation Mode Configuration");
        EXPECT_EQ(c.modes->GetProperties().size(), 1u) << "no attributes but its name";
        ASSERT_EQ(c.modes->GetChildren().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            // The position in the children is fixed and says which mode it is; the tests below
            // rely on that when they take a mode by index.
            TzObject* mode = c.modes->GetChildren()[i];
            EXPECT_EQ(mode->GetClass(), c.children[i]);
            EXPECT_EQ(mode->GetVersion(), c.version);
            EXPECT_EQ(mode->GetParent(), c.modes);
            EXPECT_EQ(c.modes->GetChild(c.children[i]), mode);
        }
        // GetChild searches the children and not the object itself, so its own class gives null.
        // -801 lies just past the last mode of the first family and is a child of none.
        EXPECT_EQ(c.modes->GetChild(c.classId), nullptr);
        EXPECT_EQ(c.modes->GetChild(-801), nullptr);
    }
}

// The modes get the device and the node number from the drive they belong to. A copy must leave
// them as they are, names included.
TEST(TzOperationMode, OnLineEachModeIsAttachedAndACopyCopiesNothing)
{
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    TzOperationMode& modes = ModesOf(*on.drive);
    EXPECT_EQ(modes.GetParent(), on.drive.get());
    for (TzObject* mode : modes.GetChildren()) {
        EXPECT_EQ(mode->GetInstance(), 1);
        EXPECT_EQ(mode->GetDevice(), &on.device);
    }

    // The source is renamed at both levels, the configuration and its first mode, so a copy that
    // took either would show.
    VexaNBOperationMode other;
    other.Init();
    other.GetName()->SetValue("Another", TzValueOrigin::Given);
    other.GetChildren()[0]->GetName()->SetValue("Changed", TzValueOrigin::Given);
    modes.Copy(&other, true);
    EXPECT_EQ(modes.GetName()->GetValue(), "Operation Mode Configuration");
    EXPECT_EQ(modes.GetChildren().size(), 5u);
    EXPECT_NE(modes.GetChildren()[0]->GetName()->GetValue(), "Changed");
}

TEST(TzOperationMode, StoredModesAreFoundAgainAndAForeignLinkIsSaidAndKept)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    std::unique_ptr<VexaNBDrive> made(factory.Make<VexaNBDrive>());
    made->Create(&file.device);
    TzOperationMode& modes = ModesOf(*made);
    // Kept apart because the drive object is destroyed before the file is read again; with this
    // number the second drive finds the stored one.
    const int drive = made->GetInstance();
    std::vector<int> instances;
    for (TzObject* mode : modes.GetChildren())
        instances.push_back(mode->GetInstance());
    // A page of the drive's own family that the folder holds none of.
    int foreign = 0;
    int foreignObject = 0;
    // Create gives the instance within the class, but a link is made with the object's number in
    // the file, so FindInstance translates one into the other before AddChild.
    file.db.Create(VexaNBPDOMap2::kClassId, foreign);
    ASSERT_TRUE(file.db.FindInstance(VexaNBPDOMap2::kClassId, foreign, foreignObject));
    file.db.AddChild(modes.GetClass(), modes.GetInstance(), foreignObject);

    // A value of the 0x2000 page set off line is in the file.
    auto* manufacturer = FolderOf(*made).GetPage(1);
    ASSERT_TRUE(EntryOf(*manufacturer, "2004").SetAsString("321", TzValueOrigin::Given));
    ASSERT_TRUE(EntryOf(*manufacturer, "2008").SetAsString("4660", TzValueOrigin::Given)) << "\"Password\", shown masked, stored as it is";
    // Destroyed before the second drive is attached, so what that one shows can come from nowhere
    // but the file.
    made.reset();

    VexaNBDrive stored;
    stored.Init();
    stored.Attach(&file.device, drive, 0);
    std::vector<int> again;
    for (TzObject* mode : ModesOf(stored).GetChildren())
        again.push_back(mode->GetInstance());
    // Equal instance numbers mean that the stored modes were found. Modes made anew would have
    // been given other numbers.
    EXPECT_EQ(again, instances);
    EXPECT_EQ(file.Links(ModesOf(stored)).size(), 6u) << "five modes and the foreign link, untouched";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."})
        << "the row the folder does not hold";
    // Reads the page's entries from the file; the values set before the first drive went away are
    // compared after this.
    FolderOf(stored).GetPage(1)->Refresh();
    EXPECT_EQ(EntryOf(*FolderOf(stored).GetPage(1), "2004").GetAsString(), "321");
    EXPECT_EQ(EntryOf(*FolderOf(stored).GetPage(1), "2008").GetAsString(), "4660");
}

// Unlike the foreign link above, which leads to an existing object, this link leads to nothing. It
// is dropped and the mode is stored anew.
TEST(TzOperationMode, ADanglingLinkOfAVexaNVFileIsReportedOnceAndDropped)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    std::unique_ptr<VexaNVDrive> made(factory.Make<VexaNVDrive>());
    made->Create(&file.device);
    TzOperationMode& modes = ModesOf(*made);
    const int drive = made->GetInstance();
    std::vector<int> instances;
    for (TzObject* mode : modes.GetChildren())
        instances.push_back(mode->GetInstance());
    // The CST mode's object lost from the file, its link left behind.
    file.db.Delete(-1449, modes.GetChildren()[2]->GetInstance());
    made.reset();

    // The first load reports the loss and mends the file; the second shows that the mending was
    // stored, as it has nothing to report. The drive is local to the loop, so each load starts
    // from the file.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        boxes.Clear();
        VexaNVDrive stored;
        stored.Init();
        stored.Attach(&file.device, drive, 0);
        TzOperationMode& again = ModesOf(stored);
        EXPECT_EQ(boxes.Texts(), load == 0 ? std::vector<std::string>{"Corrupted project database. Data may have been lost."}
                                           : std::vector<std::string>{});
        // The others are found again; the lost one is stored anew once, then found too.
        for (std::size_t i : {0u, 1u, 3u, 4u})
            EXPECT_EQ(again.GetChildren()[i]->GetInstance(), instances[i]) << i;
        EXPECT_GT(again.GetChildren()[2]->GetInstance(), 0);
        // One link dropped and one added for the new object: 5 - 1 + 1 = 5. A dangling link left
        // in the file would make it six.
        EXPECT_EQ(file.Links(again).size(), 5u);
        // The new instance is noted in the first load, so that the second can check it is found
        // again.
        if (load == 0)
            instances[2] = again.GetChildren()[2]->GetInstance();
        else
            EXPECT_EQ(again.GetChildren()[2]->GetInstance(), instances[2]) << "not stored anew at each load";
    }
}

}  // namespace
}  // namespace tz_operation_mode_test
