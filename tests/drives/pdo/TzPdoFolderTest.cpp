// The EtherCAT objects folder: its members, the two questions of a copy from another
// drive's folder, and its children found again in an off-line database, a broken or a
// foreign link among them.

#include "drives/models/VexaNBDevice.h"
#include "drives/pdo/VexaNBOperationMode.h"
#include "framework/model/DBStorage.h"
#include "tests/drives/pdo/PdoDriveFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace tz_pdo_folder_test {
namespace {

using namespace tztest;

using Page = VexaNetworkDrive::Page;
constexpr const char* kMapsQuestion = "Are you sure you want to Copy PDO Mapping?";
constexpr const char* kObjectsQuestion = "Are you sure you want to Copy ECAT Objects?";
constexpr const char* kCorrupted = "Corrupted project database. Data may have been lost.";

struct VexaNBFolderCopy : ::testing::Test {
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    SimDriveLink& link = on.link;
    TzPdoFolder& folder = FolderOf(*on.drive);
    std::unique_ptr<VexaNBDrive> source{on.factory.Make<VexaNBDrive>()};
    TzPdoFolder& from = FolderOf(*source);

    VexaNBFolderCopy()
    {
        from.GetName()->SetValue("Copied folder", TzValueOrigin::Given);
        from.GetTestPanel()->Get(TzPdoTestPanel::kVelocity).SetAsString("5", TzValueOrigin::Given);
    }
};

TEST(TzPdoFolder, HoldsItsMembersInOrderAndMakesNoOther)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaNBDrive> drive(factory.Make<VexaNBDrive>());
    TzPdoFolder& folder = FolderOf(*drive);
    std::vector<int> classes;
    for (TzObject* child : folder.GetChildren())
        classes.push_back(child->GetClass());
    EXPECT_EQ(classes, (std::vector<int>{-818, -817, -816, -815, -814, -813, -812, -808}));
    EXPECT_EQ(folder.GetClass(), -819);
    EXPECT_EQ(folder.GetVersion(), 286u);
    EXPECT_EQ(folder.GetChild(-814), folder.GetPage(3));
    EXPECT_EQ(folder.GetChild(-819), nullptr);
    EXPECT_EQ(folder.GetChild(-518), nullptr);
    EXPECT_EQ(folder.GetTestPanel()->GetName()->GetValue(), "PDO Map");
}

TEST_F(VexaNBFolderCopy, NoToTheFirstQuestionCopiesTheNameAlone)
{
    on.drive->SetEcatSavePending(false);
    on.boxes.Answer(platform::MsgAnswer::kNo);
    folder.Copy(&from, true);
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{kMapsQuestion});
    EXPECT_EQ(on.boxes.Boxes().front().type,
              platform::MsgType::kYesNo | platform::MsgType::kIconQuestion | platform::MsgType::kDefButton2);
    EXPECT_EQ(folder.GetName()->GetValue(), "Copied folder");
    EXPECT_FALSE(on.drive->IsEcatSavePending());
    EXPECT_TRUE(Sent(link, "PDW").empty());
}

TEST_F(VexaNBFolderCopy, YesThenNoCopiesThePdoMapsAloneAndMarksThemForTheNextReset)
{
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.boxes.Answer(platform::MsgAnswer::kNo);
    folder.Copy(&from, true);
    EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{kMapsQuestion, kObjectsQuestion}));
    EXPECT_TRUE(on.drive->IsEcatSavePending());
    EXPECT_EQ(Sent(link, "PDW").size(), 22u);
    TzAttribute& velocity = folder.GetTestPanel()->Get(TzPdoTestPanel::kVelocity);
    EXPECT_EQ(velocity.GetAsString(), "10000") << "the other objects stay";

    // Yes to both: the pages and the test panel follow.
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.boxes.Answer(platform::MsgAnswer::kYes);
    folder.Copy(&from, true);
    EXPECT_EQ(velocity.GetAsString(), "5");
}

TEST(TzPdoFolder, StoredChildrenAreFoundAgainAndABrokenLinkLeavesTheFile)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    std::unique_ptr<VexaNBDrive> made(factory.Make<VexaNBDrive>());
    made->Create(&file.device);
    TzPdoFolder& folder = FolderOf(*made);
    folder.GetMapping()->FindText(0x1700)->text->SetValue("00TTTT&01&60400010" + EmptyEntries(9), TzValueOrigin::Given);
    const int drive = made->GetInstance();
    const int panel = folder.GetTestPanel()->GetInstance();
    ASSERT_EQ(file.Links(folder).size(), 8u);

    // A foreign object linked to the folder (a page of the drive's own family that the folder
    // holds none of), and the test panel's object lost.
    int foreign = 0;
    int foreignObject = 0;
    file.db.Create(VexaNBOperationMode::kClassId, foreign);
    ASSERT_TRUE(file.db.FindInstance(VexaNBOperationMode::kClassId, foreign, foreignObject));
    file.db.AddChild(folder.GetClass(), folder.GetInstance(), foreignObject);
    file.db.Delete(-808, panel);
    made.reset();

    for (int load = 0; load < 2; ++load) {
        boxes.Clear();
        VexaNBDrive stored;
        stored.Init();
        stored.Attach(&file.device, drive, 0);
        TzPdoFolder& again = FolderOf(stored);
        EXPECT_GT(again.GetMapping()->GetInstance(), 0) << load;
        again.GetMapping()->Refresh();
        EXPECT_EQ(again.GetMapping()->FindText(0x1700)->text->GetValue(), "00TTTT&01&60400010" + EmptyEntries(9));
        // The first load reports the broken link and drops it; the panel is stored anew. The
        // foreign row, which the folder does not hold, is said at each load and kept.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(load == 0 ? 2 : 1, kCorrupted)) << load;
        EXPECT_GT(again.GetTestPanel()->GetInstance(), 0) << load;
        EXPECT_EQ(file.Links(again).size(), 9u) << "eight members and the foreign link, load " << load;
    }
}

}  // namespace
}  // namespace tz_pdo_folder_test
