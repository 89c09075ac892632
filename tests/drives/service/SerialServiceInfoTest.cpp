// The service pages of the serial drives on the service page engine: Brenn, Solt and Pramo
// on simulated drives: the drive-model list by drive type, what the modes offer, and
// "Apply Changes" (Brenn's gated by the service write, Solt's and Pramo's going on
// whatever it answers).

#include "comm/BrennComm.h"
#include "comm/PramoComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoStorage.h"
#include "drives/models/SoltDrive.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/SimSoltLink.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/service/ServiceNodeSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace serial_service_info_test {
namespace {

using namespace tztest;

// A Brenn or Pramo drive on line; its service node is set up by Start under the options.
template <class Drive, class Storage, class Device>
struct SerialService : ::testing::Test {
    // The order of the members matters: the storage is built from the link's comm object and the
    // device is given the storage's address, so the link must be constructed first and destroyed
    // after both.
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link;
    Storage storage{link.comm, 1};
    Device device;
    std::unique_ptr<Drive> drive;
    std::unique_ptr<ModeScope> modes;
    std::unique_ptr<ServiceNode> service;

    explicit SerialService(DriveComm* comm, const char* type) : link(comm, type)
    {
        SetSerialDriveValues(link.drive);
        device.SetStorage(&storage);
        device.SetOffLine(false);
    }
    // The node refers to the drive, so it goes first, and the drive is detached while its device
    // and storage still exist. Plain member destruction would skip the detach. The drive is null
    // if the test never called Start.
    ~SerialService()
    {
        service.reset();
        if (drive)
            drive->Detach();
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    // May be called more than once in a test. Each call builds a new drive object, so a reset
    // prompt left pending by an earlier run does not carry over.
    void Start(const service_node::Modes& options)
    {
        service.reset();
        if (drive)
            drive->Detach();
        drive.reset();
        modes.reset();
        // The options must be set before the drive is made and attached, because they decide which
        // rows and commands it offers.
        modes = std::make_unique<ModeScope>(options);
        drive.reset(factory.Make<Drive>());
        // Replaces the wait for a reset with one that returns at once, and must be set before the
        // drive is attached.
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        service = std::make_unique<ServiceNode>(*drive);
        link.Clear();
        boxes.Clear();
    }
    VexaAServiceInfo& Page() { return *ServiceOf(*drive); }
    VexaServiceInfoNodeMgr& Node() { return *service->node; }
    void Apply()
    {
        link.Clear();
        boxes.Clear();
        boxes.Answer(platform::MsgAnswer::kOk);
        Node().ApplyChanges();
    }
    NameList Writes() const
    {
        NameList writes;
        // Keeps any ETC command that carries an argument, and drops the bare three-letter ETC as
        // well as reads and TAT commands.
        for (const std::string& command : link.Commands())
            if ((command.rfind("ETC", 0) == 0 && command.size() > 3) || command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        return writes;
    }
};

struct BrennService : SerialService<BrennDrive, BrennStorage, BrennDevice> {
    // 200 is the drive type that parameter 702 holds; it comes back at the end of the
    // manufacturing write as CHP702200.
    BrennService() : SerialService(BrennComm::Instance(), "200") {}
};

TEST_F(BrennService, WithoutAModeThePageShowsTheModelAndTheVersionsOnly)
{
    Start({});
    EXPECT_EQ(NamesOf(*Node().GetProperties()), (NameList{"Drive Model", "Firmware Version", "CPLD Version"}));
    EXPECT_FALSE(Node().HasCommands());
    EXPECT_EQ(service->Calibration(), NameList{"none"});
    EXPECT_EQ(Node().GetMenuID(), 306u);
    EXPECT_EQ(Node().GetMenuSubIndex(), 16u);
    // The serial page keeps its service commands out of the object's command list.
    EXPECT_TRUE(Page().GetCommands().empty());
}

TEST_F(BrennService, TheEngineeringModeWritesTheTwoFlagsWithoutTheServiceWrite)
{
    Start({.eng = true});
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{32906}));
    EXPECT_EQ(service->Calibration(), (NameList{"AQB Swap", "Dynamic Brake Circuit Protection"}));
    Node().EditServiceInfo();
    EXPECT_EQ(NamesOf(Node().GetEditGroup()), (NameList{"AQB Swap", "Dynamic Brake Circuit Protection"}));
    // Only 604 and 605 go out, each with the 0 it was loaded with, and no ETC15 before them. The
    // reset prompt is due all the same.
    Apply();
    EXPECT_EQ(Writes(), (NameList{"CHP6040", "CHP6050"}));
    EXPECT_TRUE(drive->IsResetPromptPending());
}

TEST_F(BrennService, TheManufacturingModeWritesAfterTheServiceWriteOrNothing)
{
    Start({.mfg = true, .zyn = true});
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{32841, 314, 32906}));
    Node().EditServiceInfo();
    // The typed 5 appears below as CHP7015, which is parameter 701 with the value 5. The untouched
    // rows are written too, with the values they were loaded with.
    ASSERT_TRUE(Node().FindCopy("DC Bus Voltage Offset")->SetAsString("5", TzValueOrigin::Given));
    Apply();
    EXPECT_EQ(Writes(), (NameList{"ETC15", "CHP7000", "CHP7015", "CHP7070", "CHP6020", "CHP6030", "CHP7030", "CHP7050",
                               "CHP7040", "CHP7060", "CHP702200"}));
    EXPECT_TRUE(drive->IsResetPromptPending());

    Node().CloseWindows();
    Start({.mfg = true});
    Node().EditServiceInfo();
    // On Brenn a refused service write ends the run: none of the parameters follow, and as nothing
    // changed on the drive, no reset prompt is due.
    link.drive.RefuseAfterAcknowledge(0x15);
    Apply();
    EXPECT_EQ(Writes(), NameList{"ETC15"});
    EXPECT_FALSE(drive->IsResetPromptPending());
}

TEST_F(BrennService, TheDriveTypeChoosesTheModelList)
{
    // Set before Start because the list is chosen when the page reads the drive. Entry 1 is
    // BRN-005P for type 201 and BRN-005S for type 200.
    link.drive.SetValue("SET702", "201");
    Start({.mfg = true});
    auto* model = Page().FindDriveModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetOptions()->GetAsString(1), "BRN-005P");
    Node().EditServiceInfo();
    // The edit copy must offer the same list as the page; with the list of another type, an index
    // chosen there would name the wrong model.
    auto* copy = dynamic_cast<TzIndexSelection*>(Node().FindCopy("Drive Model"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOptions()->GetAsString(1), "BRN-005P");
}

TEST_F(BrennService, ADriveTypeThatCannotBeReadKeepsTheList)
{
    Start({});
    link.drive.SetSilent(-1); // the link is lost: the recovery tells the user
    // 999 stands for a type that could not be read. It must not select a list, so the one chosen
    // at Start for type 200 stays, with BRN-005S as entry 1.
    EXPECT_EQ(Page().ReadDriveType(), 999);
    link.drive.SetSilent(0);
    EXPECT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(Page().FindDriveModel()->GetOptions()->GetAsString(1), "BRN-005S");
}

struct PramoService : SerialService<PramoDrive, PramoStorage, PramoDevice> {
    PramoService() : SerialService(PramoComm::Instance(), "0") {}
};

TEST_F(PramoService, WithoutZynTheProductCodeIsWrittenBackAsLoaded)
{
    Start({.mfg = true});
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{32841, 314, 313, 32906}));
    Node().EditServiceInfo();
    const NameList edit = NamesOf(Node().GetEditGroup());
    // The row cannot be edited without the zyn option, yet applying must still send its loaded
    // value.
    EXPECT_EQ(std::count(edit.begin(), edit.end(), "Product Code"), 0);
    link.drive.RefuseAfterAcknowledge(0x15);
    Apply();
    const NameList writes = Writes();
    // The refused ETC15 counts as one of the eleven, so ten entries follow it: unlike Brenn, Pramo
    // goes on after the refusal. The last, CHP7020, is parameter 702 with the drive type 0. The
    // reset prompt stays off.
    ASSERT_EQ(writes.size(), 11u) << ::testing::PrintToString(writes);
    EXPECT_EQ(writes.front(), "ETC15");
    EXPECT_EQ(writes.back(), "CHP7020");
    EXPECT_FALSE(drive->IsResetPromptPending());
    // Empties the log so that its first entry belongs to command 313 and not to the writes above.
    link.Clear();
    Node().DoCommand(313);
    const NameList sent = link.Commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "TAT02");
}

struct SoltService : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    SimSoltLink link;
    SoltStorage storage{link.comm, 1};
    SoltDevice device;
    // Held by value and not made through the factory, so each test must call Init and Attach
    // itself, after setting its modes.
    SoltDrive drive;
    std::unique_ptr<ModeScope> modes;
    std::unique_ptr<ServiceNode> service;
    NameList warnings;

    SoltService()
    {
        SetSoltValues(link.drive);
        device.SetStorage(&storage);
        device.SetOffLine(false);
        TzCommWarning::SetSink([this](const std::string& text) { warnings.push_back(text); });
    }
    ~SoltService() override
    {
        service.reset();
        // The sink is shared by the whole program and captures this fixture, so it must be removed
        // before the fixture is gone.
        TzCommWarning::SetSink(nullptr);
    }
    // Returns what was sent since the last call and empties the log. Calls that ignore the result
    // serve only to drop earlier traffic.
    NameList Sent()
    {
        NameList sent = link.Commands();
        link.sim.ClearLog();
        return sent;
    }
};

TEST_F(SoltService, TheServiceWriteGoesFirstAndEveryValueFollowsWhateverItAnswered)
{
    modes = std::make_unique<ModeScope>(service_node::Modes{.mfg = true});
    drive.Init();
    drive.SetResetWait([](int) {});
    drive.Attach(&device, 1, 0);
    Sent();
    // A forced refresh makes each of the two rows read its parameter now. The reads are only
    // searched for, so others may stand between them.
    for (const char* name : {"Drive Model", "External Shunt Capacity"})
        ServiceOf(drive)->Attr(name).Refresh(true);
    const NameList reads = Sent();
    for (const char* read : {"SET2BC", "SET1FF"})
        EXPECT_NE(std::find(reads.begin(), reads.end(), read), reads.end()) << read;
    service = std::make_unique<ServiceNode>(drive);
    service->node->EditServiceInfo();
    Sent();
    link.drive.RefuseAfterAcknowledge(0x15); // the service write fails
    boxes.Answer(platform::MsgAnswer::kOk);
    service->node->ApplyChanges();
    NameList numbers;
    const NameList sent = Sent();
    // While the changes are applied, only parameter writes, LIV and ETC commands may be sent; a
    // read in between fails the test.
    for (const std::string& command : sent) {
        if (command.rfind("CHP", 0) == 0) {
            numbers.push_back(command.substr(3, 3));
        } else if (command != "LIV") {
            EXPECT_EQ(command.rfind("ETC", 0), 0u) << command;
        }
    }
    // Parameter numbers are sent in hexadecimal here. All eleven must follow the refused service
    // write in exactly this order, which is not ascending: 2C1 goes before 2C0.
    EXPECT_EQ(numbers, (NameList{"2BC", "2BD", "2C3", "25A", "25B", "25D", "2BE", "2BF", "2C1", "2C0", "2C2"}));
}

}  // namespace
}  // namespace serial_service_info_test
