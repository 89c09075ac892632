// A VexaA drive attached to the simulated drive: reading, status text, reset question.

#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_drive_on_line_test {
namespace {

using namespace tztest;

struct VexaAOnLine : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link;
    std::unique_ptr<VexaAStorage> storage;
    VexaADevice device;
    std::unique_ptr<VexaADrive> drive;

    VexaAOnLine()
    {
        SimAsciiDrive& sim = link.drive;
        // What an attach reads besides the page values.
        const std::pair<const char*, const char*> values[] = {
            {"VER", "00526"},     {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET960", "0"},
            {"SET953", "Counts"}, {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
            {"SET957", "Revs/s/s"}, {"SET956", "1.0"},       {"SET206", "41667"},  {"SET207", "20833"},
            {"MDM78", "62"},      {"SET007", "12"},          {"SET950", "Orm-A1-0100"},
            {"SET123", "0000"}, // the tuning mode every attach of the tuningless page reads
        };
        for (const auto& [command, value] : values)
            sim.SetValue(command, value);
        SetMotorValues(sim);
        storage = std::make_unique<VexaAStorage>(link.comm, 1);
        device.SetStorage(storage.get());
        device.SetOffLine(false);
        drive.reset(factory.Make());
    }
    ~VexaAOnLine() override
    {
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    void Attach()
    {
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
};

TEST_F(VexaAOnLine, AttachReadsThePropertiesAndTheStatusText)
{
    Attach();
    EXPECT_EQ(drive->GetName()->GetAsString(), "Axis 1");
    EXPECT_EQ(drive->Attr("Deceleration Time").GetAsString(), "20833");
    EXPECT_EQ(drive->Attr("Deceleration").GetInternalAsString(), "20833") << "follows the time read";
    EXPECT_EQ(drive->Attr("Acceleration Limits").GetAsString(), "Active");
    ASSERT_TRUE(drive->Attr("Drive Address").Refresh(true));
    EXPECT_EQ(drive->Attr("Drive Address").GetAsString(), "12");
    EXPECT_EQ(device.GetDrive(), drive.get());
    EXPECT_TRUE(drive->Attr("STO Circuit Verification Mode").GetEnabled()) << "product code 310";
    for (const auto& box : boxes.Texts())
        ADD_FAILURE() << box;

    link.drive.SetValue("STE", " P00000W00090");
    ASSERT_TRUE(drive->Attr("Statuses").Refresh(true));
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(),
              "(2) : Warning : Over Current Command,  Warning : Absolute Encoder Battery");
    EXPECT_EQ(drive->Attr("Warning Status").GetAsString(), "0000000000001001");
    link.drive.SetValue("STE", " P00000READY0");
    ASSERT_TRUE(drive->Attr("Statuses").Refresh(true));
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "No Error");
    EXPECT_EQ(drive->Attr("Warning Status").GetAsString(), "0000000000000000");
}

TEST_F(VexaAOnLine, ResetNeedingWritesGiveOneQuestionAtTheNextIdleMoment)
{
    link.drive.AddAcknowledged("ETC16");
    Attach();
    TzAttribute& modes = drive->Attr("Operation Modes (Main/Override)");
    ASSERT_TRUE(modes.SetAsString("Indexing/None", TzValueOrigin::Given));
    ASSERT_TRUE(modes.SetAsString("Preset Velocity/None", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty()) << "never asked from inside the write";

    link.Clear();
    boxes.Answer(platform::MsgAnswer::kYes);
    std::vector<int> waits;
    drive->SetResetWait([&](int milliseconds) { waits.push_back(milliseconds); });
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(waits, std::vector<int>{3000}) << "the drive is given time to come back before LIV";
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"The drive must be reset to make your change take effect. Reset drive now?"});
    EXPECT_FALSE(drive->IsResetPromptPending());

    const std::vector<std::string> commands = link.Commands();
    const auto find = [&](const std::string& start) {
        return std::find_if(commands.begin(), commands.end(),
                            [&](const std::string& c) { return c.rfind(start, 0) == 0; });
    };
    const auto save = find("STR");
    const auto reset = find("ETC16");
    const auto live = find("LIV");
    ASSERT_NE(save, commands.end());
    ASSERT_NE(reset, commands.end());
    ASSERT_NE(live, commands.end());
    EXPECT_LT(save, reset);
    EXPECT_LT(reset, live);

    boxes.Clear();
    TzIdleController::Instance()->DoIdle();
    EXPECT_TRUE(boxes.Texts().empty()) << "one question for both writes";
}

TEST_F(VexaAOnLine, TheSameTextOrAnOffLineDriveSchedulesNothing)
{
    Attach();
    TzAttribute& modes = drive->Attr("Operation Modes (Main/Override)");
    const std::string current = modes.GetAsString();
    ASSERT_TRUE(modes.SetAsString(current, TzValueOrigin::Given));
    EXPECT_FALSE(drive->IsResetPromptPending());
    ASSERT_TRUE(drive->Attr("Auxiliary Function Selection 1").SetAsString("0001", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
}

TEST_F(VexaAOnLine, TheEnableToggleFollowsDriveEnabled)
{
    link.drive.AddAcknowledged("SVRON");
    link.drive.AddAcknowledged("SVROF");
    Attach();
    device.ToggleEnable();
    link.drive.SetValue("STE", " P00100READY1");
    device.ToggleEnable();
    const std::vector<std::string> commands = link.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SVRON"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SVROF"), commands.end());
    EXPECT_LT(std::find(commands.begin(), commands.end(), "SVRON"),
              std::find(commands.begin(), commands.end(), "SVROF"));
}

// A touch probe choice picked on a drive whose composite 321 was read (as its page reads it
// when its window opens) writes the composite with the other choices as the drive holds
// them, whether the read changed the composite's text or found it as the program held it
// ("A000"); on a drive
// that refused the read it writes nothing, the choices being no value of the drive.
TEST_F(VexaAOnLine, APickedTouchProbeChoiceWritesTheCompositeOnlyFromTheDrivesOwnBits)
{
    struct Case {
        const char* held;
        bool refused;
        const char* written; // empty: nothing
    } cases[] = {{"A000", false, "CHP321A100"}, {"0301", false, "CHP3210201"}, {"A000", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + (c.refused ? " refused" : ""));
        drive.reset(factory.Make());
        link.drive.SetValue("SET321", c.held);
        Attach();
        if (c.refused)
            link.drive.Refuse({0x1F, 0x1F, 0x1F, 0x1F});
        drive->Find("Touch Probe Function", 321)->Refresh(false);
        link.Clear();
        TzAttribute& source = drive->Attr("Touch probe 1 Source");
        source.SetAsString(std::string(c.held) == "0301" ? "Trigger with Touch Probe 1 Input"
                                                          : "Trigger with Index Pulse", TzValueOrigin::Given);
        std::vector<std::string> written;
        for (const std::string& command : link.Commands())
            if (command.rfind("CHP321", 0) == 0)
                written.push_back(command);
        EXPECT_EQ(written, *c.written ? std::vector<std::string>{c.written} : std::vector<std::string>{});
        EXPECT_EQ(link.drive.Value("SET321"), *c.written ? std::string(c.written).substr(6) : std::string(c.held));
        boxes.Clear();
    }
}

}  // namespace
}  // namespace vexa_a_drive_on_line_test
