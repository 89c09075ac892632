// The Fenn service page: a drive size chosen off line rewrites the drive's product type
// and model text and says what else it may have changed; on line, or read from the
// storage, it does neither; the time in service in hours and minutes; what the node shows
// and offers with and without the manufacturing mode.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/TzDrive.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/service/ServiceNodeSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/OffLineFile.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace fenn_service_info_test {
namespace {

using namespace tztest;

// Fixture for the tests below: a drive made by the real factory, a message recorder and an
// off-line file. Members are built before the constructor body and destroyed after the destructor
// body, so TzObject holds the factory's address only while the factory exists.
struct FennService : ::testing::Test {
    FennService() { TzObject::SetFactory(&factory); }
    ~FennService() override { TzObject::SetFactory(nullptr); }

    // Makes a drive of the given product type and puts it in the off-line file. The type is set
    // before Init, and the tests go on with the pointer that Add returns.
    TzDrive* Stored(std::uint32_t productType)
    {
        auto* drive = dynamic_cast<TzDrive*>(factory.CreateObject(TzDrive::kClassId));
        drive->SetProductType(static_cast<int>(productType));
        drive->Init();
        return file.Add(drive);
    }
    static std::uint32_t ProductType(TzDrive& drive)
    {
        return static_cast<std::uint32_t>(drive.GetProductType());
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
    OffLineFile file;
};

// Size code 4 lands in the top byte of the product type: 0x00000011 becomes 0x04000011, with the
// low bits kept.
TEST_F(FennService, ASizeChosenOffLineRewritesTheProductTypeAndTheModel)
{
    TzDrive* drive = Stored(0x00000011);
    TzServiceInfo& page = *drive->GetServiceInfo();
    boxes.Clear();
    // The origin Given matters: the same size set through SetDriveSizeCode leaves the product type
    // alone, as a later test shows.
    ASSERT_TRUE(page.GetDriveSize().SetAsString("7.5", TzValueOrigin::Given));
    EXPECT_EQ(ProductType(*drive), 0x04000011u);
    EXPECT_EQ(page.Attr("Drive Model").GetAsString(), "FN-220-P-DN");
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the message's first line
    // and leaves the items listed after it open.
    EXPECT_EQ(boxes.Texts().front().rfind("Changing the drive size may have affected the:\n", 0), 0u);

    // Stored in the ".tdb": read back, the size tells nothing again.
    boxes.Clear();
    auto* stored = dynamic_cast<TzDrive*>(file.SaveAndReopen().GetChildren().front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ProductType(*stored), 0x04000011u);
    EXPECT_EQ(stored->GetServiceInfo()->GetDriveSizeCode(), 4);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Bit 0x01 adds "-P", 0x10 adds "-DN" and 0x20 adds "-SE", so 0x21 gives "-P-SE". Size 11 puts no
// text between the dashes, hence "FN--DN".
TEST_F(FennService, TheCatalogNumberHasTheSizeAndTheMarksOfItsBits)
{
    struct Case {
        int size;
        std::uint32_t type;
        const char* text;
    };
    for (const Case& c : {Case{4, 0x11, "FN-220-P-DN"}, Case{0, 0, "FN-203"}, Case{10, 0x21, "FN-4B5-P-SE"},
                          Case{11, 0x10, "FN--DN"}})
        EXPECT_EQ(TzServiceInfo::CatalogNumber(c.size, c.type), c.text) << c.size;
}

TEST_F(FennService, OnLineOrSetByTheProgramTheSizeLeavesTheProductType)
{
    TzDrive* drive = Stored(0x00000011);
    TzServiceInfo& page = *drive->GetServiceInfo();
    boxes.Clear();
    ASSERT_TRUE(page.SetDriveSizeCode(4));
    EXPECT_EQ(ProductType(*drive), 0x00000011u);
    EXPECT_TRUE(boxes.Texts().empty());

    // A connected drive's page: the size goes to the drive as it is.
    TestDevice connected(&file.Db(), false);
    // Declared after the device it is attached to, so it is destroyed first.
    TzDrive online(TzDrive::kClassId);
    online.SetProductType(0x11);
    online.Init();
    online.GetServiceInfo()->Attach(&connected, 1, 0);
    ASSERT_TRUE(online.GetServiceInfo()->GetDriveSize().SetAsString("7.5", TzValueOrigin::Given));
    EXPECT_EQ(ProductType(online), 0x00000011u);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A drive whose stored size is none of the list's (12) copied into another stored drive: the
// copy stores 12, not the size the page shows, and says nothing.
TEST_F(FennService, ACopyKeepsAStoredSizeThatNoOptionHas)
{
    TzDrive* source = Stored(0x00000011);
    TzServiceInfo& from = *source->GetServiceInfo();
    const int size = from.GetDriveSize().GetAttribute();
    // Written straight to the storage, behind the page's back, so the page needs the Refresh below
    // to learn of the 12.
    ASSERT_TRUE(file.Db().WriteLong(from.GetClass(), from.GetInstance(), size, 12, 1));
    from.GetDriveSize().Refresh(false);
    ASSERT_EQ(from.GetDriveSize().GetUnlisted().value_or(-1), 12);
    TzDrive* target = Stored(0x00000011);
    TzServiceInfo& to = *target->GetServiceInfo();
    boxes.Clear();
    to.Copy(&from, true);
    // Starts at a value that is neither 12 nor a size code used here, so a read that fills in
    // nothing cannot pass.
    std::int32_t stored = -1;
    ASSERT_TRUE(file.Db().ReadLong(to.GetClass(), to.GetInstance(), size, stored, 1));
    EXPECT_EQ(stored, 12);
    EXPECT_EQ(ProductType(*target), 0x00000011u);
    EXPECT_TRUE(boxes.Texts().empty());
}

// The raw value counts units of ten minutes: 15 is 150 minutes, shown as "2:30".
TEST_F(FennService, TimeInServiceShowsHoursAndMinutesOfItsTensOfMinutes)
{
    TzDrive* drive = Stored(0);
    auto& time = static_cast<TzUlongAttribute&>(drive->GetServiceInfo()->Attr("Time in Service"));
    time.SetInternalValue(15);
    EXPECT_EQ(time.GetAsString(), "2:30");
}

TEST_F(FennService, TheNodeShowsTheSizeOffLineAndTheStatusesWithoutTheManufacturingMode)
{
    TzDrive* drive = Stored(0);
    // Builds the node afresh in the given mode and returns what it shows as values, since the
    // tree, the manager and the mode scope all end with the call.
    const auto node = [&](bool mfg) {
        // Must come before the manager is made and set up, so that both run in the chosen mode.
        auto scope = std::make_unique<ModeScope>(service_node::Modes{.mfg = mfg});
        TzWorkspaceView tree;
        auto* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
        auto* item = new QTreeWidgetItem(driveItem, {QStringLiteral("Service Info")});
        TzServiceInfoNodeMgr manager(drive->GetServiceInfo(), item, &tree);
        manager.SetupNode();
        const std::size_t count = CommandIds(manager).size();
        TzCmdUI ui;
        // Passing a TzCmdUI asks for the command's state, which is read back from ui.enabled.
        manager.OnCmdMsg(TzServiceInfoNodeMgr::kCalculateOffset, &ui);
        return std::tuple{NamesOf(*manager.GetProperties()), NamesOf(*manager.GetStatuses()), count,
                          manager.HasCommands(), manager.GetMenuSubIndex(), ui.enabled};
    };
    const auto [page, status, rows, commands, menu, calculate] = node(false);
    EXPECT_EQ(page, NameList{"Drive Size"});
    EXPECT_EQ(status, (NameList{"Drive Model", "PICS Number", "Firmware Version", "Firmware Build Number",
                             "Time in Service"}));
    EXPECT_EQ(rows, 0u);
    EXPECT_FALSE(commands);
    EXPECT_EQ(menu, 18u);
    // With the manufacturing mode on, the model and the PICS number appear among the properties,
    // four commands are offered and the submenu index goes from 18 to 17.
    const auto [mfgPage, mfgStatus, mfgRows, mfgCommands, mfgMenu, mfgCalculate] = node(true);
    EXPECT_EQ(mfgPage, (NameList{"Drive Size", "Drive Model", "PICS Number", "uPA Revision"}));
    EXPECT_EQ(mfgRows, 4u);
    EXPECT_TRUE(mfgCommands);
    EXPECT_EQ(mfgMenu, 17u);
    EXPECT_FALSE(mfgCalculate) << "no offset calculation: greyed";
}

}  // namespace
}  // namespace fenn_service_info_test
