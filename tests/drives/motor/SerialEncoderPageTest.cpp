// The encoder pages of the serial drives (Solt, Brenn, Pramo): the output ratio written
// as two counts, the direction and option characters of the drive's composites, the
// battery row the motor's encoder type hides, the absolute encoder reset, the copies, and
// the Program Encoder sequence from a ".tef" file with the identification switch toggled.

#include "app/shell/TzMorvaneApp.h"
#include "comm/BrennComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SoltDrive.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoEncoder.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SoltEncoder.h"
#include "drives/motor/SoltMotor.h"
#include "drives/motor/FeedbackMenus.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordingStorage.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace serial_encoder_page_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

TzEncoderPage* EncoderOf(BrennDrive& drive)
{
    return dynamic_cast<TzEncoderPage*>(drive.GetChild(BrennEncoder::kClassId));
}

std::uint32_t Count(TzEncoderPage& page, const char* name)
{
    return static_cast<TzUlongAttribute&>(page.Attr(name)).GetInternalValue();
}

struct BrennEncoderOnLine : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link{BrennComm::Instance(), "200"};
    BrennStorage storage{link.comm, 1};
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;

    BrennEncoderOnLine()
    {
        SetSerialDriveValues(link.drive);
        link.drive.SetValue("SET300", "2100");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    ~BrennEncoderOnLine() override
    {
        drive->Detach();
        drive.reset();
    }
    TzEncoderPage& Encoder() { return *EncoderOf(*drive); }
    Texts Sent(const char* prefix) const
    {
        Texts sent;
        for (const std::string& command : link.Commands())
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
};

TEST_F(BrennEncoderOnLine, TheRatioIsWrittenAsItsTwoCountsOrRefused)
{
    TzAttribute& ratio = Encoder().Attr("Output Ratio");
    ASSERT_TRUE(ratio.SetAsString("4096:1024", TzValueOrigin::Given));
    EXPECT_EQ(Sent("CHP"), (Texts{"CHP3034096", "CHP3041024"}));
    EXPECT_EQ(Count(Encoder(), "Output Ratio Output Counts"), 4096u);

    link.Clear();
    ratio.SetAsString("4096", TzValueOrigin::Given);
    EXPECT_EQ(boxes.Texts(), Texts{"Invalid Ratio Format"});
    EXPECT_TRUE(Sent("CHP").empty());

    // Above Brenn's 32768 both counts are refused and the text shows the counts again.
    link.Clear();
    ratio.SetAsString("32769:1", TzValueOrigin::Given);
    EXPECT_TRUE(Sent("CHP").empty());
    EXPECT_EQ(ratio.GetAsString(), "4096:1024");
}

TEST_F(BrennEncoderOnLine, DirectionResetAndOptionsUseTheDrivesCharacters)
{
    TzAttribute& direction = Encoder().Attr("Encoder Output Forward Direction");
    direction.Refresh(true);
    EXPECT_EQ(direction.GetAsString(), "B Leads A");
    link.Clear();
    ASSERT_TRUE(direction.SetAsString("A Leads B", TzValueOrigin::Given));
    EXPECT_EQ(Sent("CHP300"), Texts{"CHP3002000"});

    link.Clear();
    ASSERT_TRUE(Encoder().GetResetCommand().Execute(true));
    const Texts reset = Sent("ETC");
    ASSERT_GE(reset.size(), 2u);
    EXPECT_EQ(reset.front(), "ETC10");
    EXPECT_EQ(reset.back(), "ETC");

    // Only the two counts are the page's properties.
    Texts names;
    for (TzAttribute* property : Encoder().GetProperties())
        names.push_back(property->GetName());
    EXPECT_EQ(names, (Texts{"Name", "Output Ratio Output Counts", "Output Ratio Motor Counts"}));
    EXPECT_EQ(Encoder().Attr("Absolute Feedback Transfer Type").GetAsString(), "Same as Command Polarity");
}

TEST(SerialEncoderPages, TheMotorsEncoderTypeHidesTheBatteryRowOfSoltAndPramo)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<SoltDrive> solt(factory.Make<SoltDrive>());
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    struct Page {
        TzObject* motor;
        TzEncoderPage* encoder;
        bool hides;
    };
    for (const Page& page : {Page{solt->GetMotor(), solt->GetEncoder(), true},
                             Page{pramo->GetMotor(), pramo->GetEncoder(), true},
                             Page{brenn->GetMotor(), EncoderOf(*brenn), false}}) {
        SCOPED_TRACE(page.encoder->GetClass());
        TzAttribute& type = *legacy::AttributeNamed(page.motor, "Encoder");
        TzAttribute& battery = page.encoder->Attr("Encoder Backup Battery");
        for (const char* text : {"Incremental", "Sine/Cosine", "SRS/SRM"}) {
            ASSERT_TRUE(type.SetAsString(text, TzValueOrigin::Given));
            EXPECT_EQ(battery.IsHidden(), page.hides) << text;
        }
        ASSERT_TRUE(type.SetAsString("SA35", TzValueOrigin::Given));
        EXPECT_FALSE(battery.IsHidden());
    }
    EXPECT_EQ(solt->GetEncoder()->GetResetCommand().GetArgument(), "0A");
    EXPECT_EQ(pramo->GetEncoder()->GetResetCommand().GetArgument(), "10");
    EXPECT_EQ(solt->GetEncoder()->Attr("Output Ratio").GetAsString(), "2048:2048");
    EXPECT_EQ(EncoderOf(*brenn)->Attr("Encoder Backup Battery").GetAsString(), "Installed");
    EXPECT_EQ(pramo->GetEncoder()->Attr("Encoder Backup Battery").GetAsString(), "Not Installed");
}

TEST(SerialEncoderPages, ABrennPageTakesTheCountsOfAPramoDriveAndNothingOfOthers)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    std::unique_ptr<SoltDrive> solt(factory.Make<SoltDrive>());
    ASSERT_TRUE(pramo->GetEncoder()->Attr("Output Ratio").SetAsString("7:3", TzValueOrigin::Given));
    ASSERT_TRUE(pramo->GetEncoder()->Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));
    TzEncoderPage& page = *EncoderOf(*brenn);
    ASSERT_TRUE(page.Attr("Encoder Backup Battery").SetAsString("Not Installed", TzValueOrigin::Given));
    page.Copy(pramo.get(), false);
    EXPECT_EQ(Count(page, "Output Ratio Output Counts"), 7u);
    EXPECT_EQ(Count(page, "Output Ratio Motor Counts"), 3u);
    EXPECT_EQ(page.Attr("Encoder Backup Battery").GetAsString(), "Not Installed") << "only the counts";
    page.Copy(solt.get(), false);
    page.Copy(solt->GetEncoder(), false);
    EXPECT_EQ(Count(page, "Output Ratio Output Counts"), 7u);

    std::unique_ptr<BrennDrive> other(factory.Make<BrennDrive>());
    ASSERT_TRUE(EncoderOf(*other)->Attr("Output Ratio").SetAsString("5:2", TzValueOrigin::Given));
    page.Copy(EncoderOf(*other), false);
    EXPECT_EQ(Count(page, "Output Ratio Output Counts"), 5u);
}

// A Solt drive whose storage refuses the encoder write of one byte.
struct SoltProgramming : ::testing::Test {
    struct Storage : RecordingStorage {
        std::string refused;
        bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply,
                            int kind, int timeout, int retries) override
        {
            if (!refused.empty() && command + data == refused) {
                log.push_back("refused " + refused);
                return false;
            }
            return RecordingStorage::ExecuteCommand(command, argument, data, reply, kind, timeout, retries);
        }
    };
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TempDir dir;
    Storage storage;
    SoltDevice device;
    std::unique_ptr<SoltDrive> drive;

    SoltProgramming()
    {
        storage.values[1] = "0001";
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<SoltDrive>());
        drive->TzObject::Attach(&device, 1, 0);
        const std::string file = (dir.Path() / "motor.tef").string();
        WriteImage(file);
        TzEncoderPage& page = *drive->GetEncoder();
        page.Attr("Tef File").SetAsString(file, TzValueOrigin::Given);
        page.Attr("Serial Number").SetAsString("  A1234", TzValueOrigin::Given);
        storage.TakeLog();
    }
    ~SoltProgramming() override { drive->Detach(); }
    // The log with the byte writes counted, not listed.
    Texts Steps(std::size_t& writes) const
    {
        Texts steps;
        writes = 0;
        for (const std::string& entry : storage.log)
            if (entry.rfind("SED", 0) == 0)
                ++writes;
            else
                steps.push_back(entry);
        return steps;
    }
};

TEST_F(SoltProgramming, TheImageGoesOutByteByByteBetweenTheSwitchesOfIdentification)
{
    TzEncoderPage& page = *drive->GetEncoder();
    ASSERT_TRUE(page.ProgramEncoder());
    EXPECT_EQ(page.Attr("Status").GetAsString(), "Programming Complete");
    std::vector<std::string> sed;
    for (const std::string& entry : storage.log)
        if (entry.rfind("SED", 0) == 0)
            sed.push_back(entry);
    ASSERT_EQ(sed.size(), 80u);
    int sum = 0;
    for (int k = 0; k < 80; ++k) {
        ASSERT_EQ(sed[k].substr(0, 7), "SED" + [&] {
            char index[8];
            std::snprintf(index, sizeof index, "%04X", k);
            return std::string(index);
        }());
        const int byte = std::stoi(sed[k].substr(7), nullptr, 16);
        const std::string serial = "A1234";
        if (k >= 22 && k <= 26) {
            EXPECT_EQ(byte, serial[k - 22]) << k;
        } else if (k >= 27 && k <= 31) {
            EXPECT_EQ(byte, ' ') << "the file's bytes " << k;
        }
        if (k < 79)
            sum += byte;
        else
            EXPECT_EQ(byte, sum & 0xFF) << "the checksum of the new bytes";
    }
    std::size_t writes = 0;
    // "Prm-001": the battery character (2) reads "Not Installed", identification is 3.
    EXPECT_EQ(Steps(writes), (Texts{"SVROF", "W1=0011", "W1=0010", "W1=0011"}));
    EXPECT_EQ(storage.log[1], "W1=0011") << "identification on before the first byte";
}

TEST_F(SoltProgramming, ARefusedByteEndsTheWritesWithoutTheToggle)
{
    storage.refused = "SED000A000A";
    TzEncoderPage& page = *drive->GetEncoder();
    EXPECT_FALSE(page.ProgramEncoder());
    EXPECT_EQ(page.Attr("Status").GetAsString(), "Failed to write .tef data to encoder memory.");
    std::size_t writes = 0;
    EXPECT_EQ(Steps(writes), (Texts{"SVROF", "W1=0011", "refused SED000A000A"}));
    EXPECT_EQ(writes, 10u);
    EXPECT_EQ(drive->GetMotor()->GetAutoMotorIden().GetAsString(), "Enabled");
}

TEST(SerialEncoderNodes, EachFamilyShowsItsOwnRowsCommandsAndMenu)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TzMorvaneApp app;
    RegisterFeedbackMenus();
    struct Case {
        int driveClass;
        int encoderClass;
        const char* nodeClass;
        Texts rows;
        unsigned reset;
        unsigned save;
        unsigned menu;
        int popup;
        std::vector<unsigned> menuCommands;
        unsigned icon;
        unsigned help;
        unsigned propsHelp;
    };
    const Case cases[] = {
        {SoltDrive::kClassId, SoltEncoder::kClassId, "SoltEncoderNodeMgr",
         {"Encoder Output Forward Direction", "Output Ratio", "Encoder Backup Battery", "Incremental Feedback Loss"},
         42507, 42502, 307, 6, {32782, 42507, 32941}, 19724, 1607, 1654},
        {BrennDrive::kClassId, BrennEncoder::kClassId, "BrennEncoderNodeMgr",
         {"Encoder Output Forward Direction", "Output Ratio", "Encoder Backup Battery",
          "Absolute Feedback Transfer Type"},
         42511, 42510, 306, 8, {32782, 42511}, 19726, 1209, 1258},
        {PramoDrive::kClassId, PramoEncoder::kClassId, "PramoEncoderNodeMgr",
         {"Encoder Output Forward Direction", "Output Ratio", "Encoder Backup Battery"}, 33134, 33133, 342, 8,
         {32782, 33134, 32941}, 19726, 1509, 1558},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodeClass);
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        auto* encoder = dynamic_cast<TzEncoderPage*>(drive->GetChild(c.encoderClass));
        ASSERT_NE(encoder, nullptr);
        auto* made = dynamic_cast<TzFeedbackNodeMgr*>(feedback_node::MakeNode(encoder, nullptr, nullptr));
        ASSERT_NE(made, nullptr);
        std::unique_ptr<TzFeedbackNodeMgr> node(made);
        EXPECT_EQ(&node->FeedbackRecord(), feedback_node::RecordOf(c.nodeClass));
        node->SetupNode();
        TzPropertyGroup& root = *node->GetProperties();
        EXPECT_EQ(root.GetName(), "Encoder");
        Texts rows;
        for (TzAttribute* attribute : root.GetProperties())
            rows.push_back(attribute->GetName());
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(root.GetGroups().empty());
        EXPECT_EQ(node->GetTitleFormat(), "%s - Encoder");
        EXPECT_EQ(node->GetIconID(), c.icon);
        EXPECT_EQ(node->GetHelpTopic(), c.help);
        EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
        EXPECT_EQ(node->GetMenuID(), c.menu);
        EXPECT_EQ(node->GetMenuSubIndex(), static_cast<unsigned>(c.popup));
        EXPECT_EQ(MenuPopupCommands(c.menu, c.popup), c.menuCommands);

        // "Program Encoder..." only with the "Blob" option, between the other two rows.
        for (bool blob : {false, true}) {
            app.SetBlobMode(blob);
            EXPECT_EQ(RowCommands(*node), EncoderNodeRows(c.reset, c.save, blob)) << "blob " << blob;
        }
        // Off line the reset is greyed, and "Start" says so before it looks for a file.
        TzCmdUI reset;
        node->OnCmdMsg(c.reset, &reset);
        EXPECT_FALSE(reset.enabled);
        boxes.Clear();
        node->DoCommand(32893);
        EXPECT_EQ(boxes.Texts(), Texts{"The drive is off-line."});
    }
}

TEST_F(SoltProgramming, ProgramEncoderIsOfferedOnlyWhileTheMotorsIdentificationIsOn)
{
    TzMorvaneApp app;
    TzFeedbackNodeMgr node(drive->GetEncoder(), nullptr, nullptr, *feedback_node::RecordOf("SoltEncoderNodeMgr"));
    node.SetupNode();
    TzAttribute& iden = *drive->GetEncoder()->MotorAutoIden();
    struct Case {
        bool blob;
        const char* iden;
        bool enabled;
    };
    for (const Case& c : {Case{true, "Enabled", true}, Case{true, "Disabled", false}, Case{false, "Enabled", false}}) {
        app.SetBlobMode(c.blob);
        ASSERT_TRUE(iden.SetAsString(c.iden, TzValueOrigin::Given));
        TzCmdUI state;
        EXPECT_TRUE(node.OnCmdMsg(32941, &state));
        EXPECT_EQ(state.enabled, c.enabled) << c.iden << " blob " << c.blob;
    }
    // The reset is offered on line whatever the switch.
    TzCmdUI reset;
    node.OnCmdMsg(42507, &reset);
    EXPECT_TRUE(reset.enabled);
}

}  // namespace
}  // namespace serial_encoder_page_test
