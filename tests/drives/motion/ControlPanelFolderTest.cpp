// The analog control panel folder read back from a ".tdb": only as many stored links as it
// has panels are looked at, a broken one is said once and removed, and the links after it
// still attach their panels.

#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/DBStorage.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace tztest;

namespace {

constexpr int kFolder = -583;
constexpr int kVelocity = -582;
constexpr int kControl = -581;
constexpr int kTeaching = -580;

struct ControlPanelFolderFile : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

} // namespace

TEST_F(ControlPanelFolderFile, OfFiveStoredLinksTheFirstThreeAreLookedAtAndABrokenOneIsSaidOnceAndRemoved)
{
    TempDir dir;
    const std::string file = (dir.Path() / "panels.tdb").string();
    const int badObject = 100000;
    const int unseenBadObject = 100001;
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
        for (std::int32_t link : {stored[0], badObject, stored[1], stored[2], unseenBadObject})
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
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    std::vector<std::int32_t> links;
    db.GetChildren(kFolder, folderInstance, links);
    // The teaching panel's link was the fourth and is not looked at, nor is the fifth: the
    // panel, left without its row, gets a new one at the end, as every page does.
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(std::vector<std::int32_t>(links.begin(), links.begin() + 4),
              (std::vector<std::int32_t>{stored[0], stored[1], stored[2], unseenBadObject}));
    TzObject* folder = drive->GetChild(kFolder);
    ASSERT_NE(folder, nullptr);
    for (int panel : {kVelocity, kControl, kTeaching})
        EXPECT_GT(folder->GetChild(panel)->GetInstance(), 0) << panel;
}
