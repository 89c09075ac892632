// The analog control panel folder read back from a ".tdb": each stored link is taken by
// what it is, wherever it stands: a broken one is said once and removed, the links after it
// attach their panels, also the one past the folder's count of panels, and a broken link
// past them is said and removed.

#include "drives/models/QuenDevice.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/DBStorage.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace control_panel_folder_test {
namespace {

using namespace tztest;

constexpr int kFolder = -583;
constexpr int kVelocity = -582;
constexpr int kControl = -581;
constexpr int kTeaching = -580;

struct ControlPanelFolderFile : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

TEST_F(ControlPanelFolderFile, OfFiveStoredLinksEachPanelsIsTakenAndTheBrokenOnesAreSaidAndRemoved)
{
    TempDir dir;
    const std::string file = (dir.Path() / "panels.tdb").string();
    const int badObject = 100000;
    const int lastBadObject = 100001;
    int folderInstance = 0;
    std::vector<std::int32_t> stored;
    {
        DBStorage db((dir.Path() / "a").string());
        db.OpenDB();
        VexaADevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<VexaADrive> drive(factory.Make());
        drive->Create(&device);
        TzObject* folder = drive->GetChild(kFolder);
        ASSERT_NE(folder, nullptr);
        folderInstance = folder->GetInstance();
        db.GetChildren(kFolder, folderInstance, stored);
        ASSERT_EQ(stored.size(), 3u);
        // Velocity, a broken link, control, then teaching and a second broken link: the last
        // two are past the folder's three panels.
        for (std::int32_t link : stored)
            db.RemoveChild(kFolder, folderInstance, link);
        for (std::int32_t link : {stored[0], badObject, stored[1], stored[2], lastBadObject})
            ASSERT_TRUE(db.AddChild(kFolder, folderInstance, link));
        db.SaveDBAs(file);
    }
    DBStorage db((dir.Path() / "b").string());
    db.OpenDB(file);
    VexaADevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<VexaADrive> drive(factory.Make());
    drive->Attach(&device, 1, 0);
    // The two broken links: each is said (no open collects them here) and removed.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Corrupted project database. Data may have been lost."));
    std::vector<std::int32_t> links;
    db.GetChildren(kFolder, folderInstance, links);
    // The teaching panel, past the folder's three places, keeps its own row: no new one.
    EXPECT_EQ(links, stored);
    TzObject* folder = drive->GetChild(kFolder);
    ASSERT_NE(folder, nullptr);
    std::vector<int> instances;
    for (int panel : {kVelocity, kControl, kTeaching})
        instances.push_back(folder->GetChild(panel)->GetInstance());
    std::vector<int> storedInstances;
    for (std::int32_t link : stored) {
        int classId = 0;
        int instance = 0;
        ASSERT_TRUE(db.FindObject(link, classId, instance));
        storedInstances.push_back(instance);
    }
    EXPECT_EQ(instances, storedInstances) << "each panel attached to its stored row";
}

struct LinearFolderCase {
    const char* family;
    int driveClass;
    int folder;
    int velocity;
    std::unique_ptr<TzDevice> (*device)();
};

template <class Device>
std::unique_ptr<TzDevice> MakeDevice()
{
    return std::make_unique<Device>();
}

// A new off-line drive of the family in a fresh database, created as the program does.
std::unique_ptr<TzObject> CreateDrive(const LinearFolderCase& c, DBStorage& db, TzDevice& device)
{
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<TzObject> drive(TzObject::GetFactory()->CreateObject(c.driveClass));
    drive->Init();
    drive->Create(&device);
    return drive;
}

// The Travex and Quen folders read back from a ".tdb": the one stored link is looked at; a
// broken one is said once and removed, a link to another class, which the folder does not
// hold, is said and kept, and an empty list attaches nothing and says nothing.
TEST_F(ControlPanelFolderFile, TheLinearFoldersAttachTheirPanelAndSayABrokenLinkOnce)
{
    const LinearFolderCase cases[] = {{"Travex", -797, -781, -780, &MakeDevice<TravexDevice>},
                                      {"Quen", -1000, -984, -983, &MakeDevice<QuenDevice>}};
    for (const LinearFolderCase& c : cases) {
        SCOPED_TRACE(c.family);
        enum class Link { Kept, Broken, OtherClass, None };
        for (Link link : {Link::Kept, Link::Broken, Link::OtherClass, Link::None}) {
            TempDir dir;
            const std::string file = (dir.Path() / "panels.tdb").string();
            int folderInstance = 0;
            std::vector<std::int32_t> stored;
            std::int32_t otherObject = 0;
            {
                DBStorage db((dir.Path() / "a").string());
                db.OpenDB();
                std::unique_ptr<TzDevice> device = c.device();
                std::unique_ptr<TzObject> drive = CreateDrive(c, db, *device);
                TzObject* folder = drive->GetChild(c.folder);
                ASSERT_NE(folder, nullptr);
                EXPECT_EQ(folder->GetChild(c.velocity), folder->GetChildren().front());
                EXPECT_EQ(folder->GetChild(c.folder), nullptr);
                EXPECT_EQ(folder->GetChild(-1183), nullptr);
                folderInstance = folder->GetInstance();
                db.GetChildren(c.folder, folderInstance, stored);
                ASSERT_EQ(stored.size(), 1u);
                // The folder's own row stands for an object of another class.
                std::vector<std::int32_t> driveChildren;
                db.GetChildren(c.driveClass, drive->GetInstance(), driveChildren);
                otherObject = driveChildren.front();
                if (link != Link::Kept)
                    db.RemoveChild(c.folder, folderInstance, stored[0]);
                if (link == Link::Broken) {
                    ASSERT_TRUE(db.AddChild(c.folder, folderInstance, 100000));
                }
                if (link == Link::OtherClass) {
                    ASSERT_TRUE(db.AddChild(c.folder, folderInstance, otherObject));
                }
                db.SaveDBAs(file);
            }
            boxes.Clear();
            DBStorage db((dir.Path() / "b").string());
            db.OpenDB(file);
            std::unique_ptr<TzDevice> device = c.device();
            device->SetStorage(&db);
            device->SetOffLine(true);
            std::unique_ptr<TzObject> drive(TzObject::GetFactory()->CreateObject(c.driveClass));
            drive->Init();
            drive->Attach(device.get(), 1, 0);
            const std::vector<std::string> said =
                link == Link::Broken || link == Link::OtherClass
                    ? std::vector<std::string>{"Corrupted project database. Data may have been lost."}
                    : std::vector<std::string>{};
            EXPECT_EQ(boxes.Texts(), said) << static_cast<int>(link);
            std::vector<std::int32_t> links;
            db.GetChildren(c.folder, folderInstance, links);
            TzObject* panel = drive->GetChild(c.folder)->GetChild(c.velocity);
            switch (link) {
            case Link::Kept:
                EXPECT_EQ(links, stored);
                EXPECT_GT(panel->GetInstance(), 0) << "the stored panel";
                break;
            case Link::Broken:
            case Link::None:
                // The panel, left without a row, gets a new one.
                ASSERT_EQ(links.size(), 1u);
                EXPECT_NE(links[0], 100000);
                break;
            case Link::OtherClass:
                ASSERT_GE(links.size(), 1u);
                EXPECT_EQ(links[0], otherObject) << "not removed";
                break;
            }
        }
    }
}

}  // namespace
}  // namespace control_panel_folder_test
