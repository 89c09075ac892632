// The linear set-up objects of the VexaA, VexaT, VexaNV and VexaNB drives and the VexaNB
// rotary set-up object, with their nodes: the converter EEPROM write, read and initialise
// (bounded poll, checked image, pieces beyond the rows), the checksum verdict of each line,
// the firmware gates of the objects and of the pages, the BiSS and short angle commands,
// the rotary direction digits (and the VexaT rotary slope digit and its branch), the HBR and engineering editions, the copies, and the rules
// chosen where the pages share a parameter.

#include "comm/VexaNBComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaALinear.h"
#include "drives/motor/VexaNBLinear.h"
#include "drives/motor/VexaNBRotary.h"
#include "drives/motor/VexaNVLinear.h"
#include "drives/motor/VexaTLinear.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vexa_linear_setup_test {
namespace {

using namespace tztest;

using VexaAOnLine = AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;
using VexaTOnLine = AnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;
using VexaNVOnLine = NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>;
using VexaNBOnLine = NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice>;
// Passed to Ctl to make the simulated drive's whole reply to a command it refuses, in Answer and
// again in CheckChecksum.
constexpr unsigned char kRefused = 0x1D;
// Message box answers are plain numbers in these tests: 6 is Yes here, and further down 7 is No
// and 1 is OK. Each must be queued before the command that raises its box.
constexpr int kYes = 6;

// Compared with the recorded box text character for character, so a change of wording in the
// program must be made here as well.
const char* const kWriteEnable = "Please Check a flag of 'Converter EEPROM Write Enable' or Driver Enabled status";
const char* const kNoConverter = "Please Check a Linear Converter";

// The command text of a frame.
std::string CommandOf(const std::string& frame)
{
    // Drops four characters in front and three behind: a frame of 12 characters leaves the 5 of a
    // command such as "CEW01", and one of exactly 7 leaves an empty text. A shorter text comes
    // back whole, because the subtraction is unsigned and would wrap.
    return frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : frame;
}

// The converter commands answered by `answer`: a value (also empty), "TOK" as a state,
// kRefusal refused, kAck acknowledged; the others by the simulated drive.
const char* const kRefusal = "<refused>";
const char* const kAck = "<ack>";
template <class Link>
void Answer(Link& link, std::function<std::string(const std::string&)> answer)
{
    // The callback is copied into the responder but the link is held by reference, so the link
    // must live as long as the responder is in use. The callback's own captures must do so too.
    link.sim.SetResponder([&link, answer](const std::string& frame) {
        const std::string command = CommandOf(frame);
        // Every command that starts with "CEW" is taken over, but "CER" and "ETC22" only as a
        // whole. Anything else, "ETC23" and the SET and CHP traffic included, still gets the
        // simulated drive's own reply.
        if (command.rfind("CEW", 0) != 0 && command != "CER" && command != "ETC22")
            return link.drive.Respond(frame);
        // Asked exactly once for each frame taken over, which lets a test count its polls inside
        // the callback.
        const std::string reply = answer(command);
        if (reply == kRefusal)
            return Ctl(kRefused);
        // The drive is told to acknowledge the command and then answers the frame itself, so the
        // acknowledgement has the same form as for any other command.
        if (reply == kAck) {
            link.drive.AddAcknowledged(command);
            return link.drive.Respond(frame);
        }
        // "TOK" must go out as a state frame, not as a value. All other text, "BSY1" and the empty
        // reply included, goes out as a value.
        return reply == "TOK" ? AsciiFrame("01#TOK") : AsciiReply(1, reply);
    });
}

// "01&86&A0&..." with `count` pieces, piece k (k > 2) two hexadecimal digits of k.
std::string Image(int count)
{
    // Pieces 0 to 2 are fixed, so a count below 3 still gives three pieces. Image(23) has pieces 0
    // to 22 and ends in "&16", as 22 is 0x16.
    std::string text = "01&86&A0";
    for (int k = 3; k < count; ++k) {
        char piece[16];
        // The mask keeps each piece at two digits, so a count above 256 would wrap to "&00" rather
        // than grow a third digit.
        std::snprintf(piece, sizeof piece, "&%02X", k & 0xFF);
        text += piece;
    }
    return text;
}

TzSetupObject& SetupOf(TzObject* object)
{
    // The cast is to a reference, so an object of another class throws std::bad_cast and fails the
    // test at once. The pointer itself is not checked and must not be null.
    return dynamic_cast<TzSetupObject&>(*object);
}

template <class DriveT>
void SetFirmware(DriveT& drive, std::uint32_t version)
{
    // Sets the attribute's value alone; the gates do not follow by themselves. Callers must run
    // ApplyFirmwareGate or Attach afterwards, and only then build the pages. The static cast is
    // unchecked, so the family's firmware name must belong to a TzUlongAttribute.
    static_cast<TzUlongAttribute&>(drive.Attr(drive.Family().firmwareName)).SetInternalValue(version);
}

// Replaces the waiter of the feedback code with one that returns at once, so that the pauses
// between polls cost no real time. The waiter is shared by the whole program; the destructor puts
// an empty one back so that later tests do not inherit the no-op.
struct VexaLinearSetup : ::testing::Test {
    MessageRecorder boxes;
    VexaLinearSetup() { feedback::SetWaiter([](int) {}); }
    ~VexaLinearSetup() override { feedback::SetWaiter({}); }
};

// A write is three steps: "CEW01" starts it, "CEW02" is polled until the drive answers TOK, and
// "CEW03" fetches the image that fills the rows. The callback reads its variables by reference, so
// each case below steers the drive by assigning to them.
TEST_F(VexaLinearSetup, TheConverterWritePollsUntilTokAndTakesOnlyACheckedImage)
{
    VexaAOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    converter::Image& image = linear.Image();
    int polls = 0;
    std::string result = Image(23);
    bool refuseStart = false;
    int busyPolls = 2;
    Answer(online.link, [&](const std::string& command) -> std::string {
        if (command == "CEW01")
            return refuseStart ? kRefusal : kAck;
        // The count goes up before the comparison: with busyPolls at 2, polls 1 and 2 answer
        // "BSY1" and poll 3 answers TOK, hence the three "CEW02" frames expected below.
        if (command == "CEW02")
            return ++polls > busyPolls ? "TOK" : "BSY1";
        return result;
    });

    ASSERT_TRUE(linear.WriteConverterEeprom());
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(online.Sent({"CEW"}), (std::vector<std::string>{"CEW01", "CEW02", "CEW02", "CEW02", "CEW03"}));
    EXPECT_EQ(image.Byte(0).GetAsString().substr(0, 4), "0x01");
    EXPECT_EQ(image.Byte(1).GetAsString().substr(0, 4), "0x86");
    EXPECT_EQ(image.Byte(2).GetAsString().substr(0, 4), "0xA0");
    // The resolution is made of the first three pieces, highest first: 0x0186A0 is 1 * 65536 +
    // 0x86A0 (34464), which is 100000.
    EXPECT_EQ(linear.Find("Resolution Data")->GetAsString(), "100000");
    EXPECT_TRUE(boxes.Texts().empty());

    // Each failure leaves the rows as the last write left them.
    struct Case {
        const char* what;
        bool refuseStart;
        int busyPolls;
        std::string result;
        const char* message;
    };
    // Each case breaks one step: the start, the wait for TOK, or the fetch. The busy count of 1 <<
    // 30 is far beyond the poll limit, so that case can end only by the timeout. An empty image
    // and a refused one give the same message.
    for (const Case& c : {Case{"refused start", true, 0, Image(23), kWriteEnable},
                          Case{"no TOK", false, 1 << 30, Image(23), converter::kWriteTimeoutText},
                          Case{"empty image", false, 0, "", kNoConverter},
                          Case{"refused image", false, 0, kRefusal, kNoConverter}}) {
        SCOPED_TRACE(c.what);
        refuseStart = c.refuseStart;
        busyPolls = c.busyPolls;
        result = c.result;
        // The counter must start from zero in each case, because both the TOK answer and the
        // expected number of polls at the limit depend on it.
        polls = 0;
        boxes.Clear();
        online.link.Clear();
        EXPECT_FALSE(linear.WriteConverterEeprom());
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts().back(), c.message);
        // These are the values of the successful write above; a failure that cleared or half
        // filled the rows would show here.
        EXPECT_EQ(image.Byte(2).GetAsString().substr(0, 4), "0xA0");
        EXPECT_EQ(linear.Find("Resolution Data")->GetAsString(), "100000");
        if (c.refuseStart) {
            EXPECT_TRUE(online.Sent({"CEW02", "CEW03"}).empty());
        }
        // The limit divided by the pause gives the number of pauses, and there is one poll more
        // than there are pauses, hence the + 1.
        if (c.busyPolls > 1000) { // bounded by 20 s of pauses between the polls
            EXPECT_EQ(polls, converter::kWriteLimitMs / converter::kWritePollPauseMs + 1);
        }
    }
}

// Each row has two columns: the value holds what was written, the units text holds what was read
// back from the converter. A read must leave the value alone, a failed read must leave both, and
// the initialise blanks both.
TEST_F(VexaLinearSetup, TheConverterReadFillsTheUnitsAndTheInitialiseBlanksBothColumns)
{
    VexaAOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    converter::Image& image = linear.Image();
    // Fills the value column directly, without a write, so that the read below has something it
    // must not disturb.
    image.TakeValues(Image(23));
    // Thirty pieces against 23 rows: pieces 23 to 29 have no row and must be ignored rather than
    // run past the last one.
    std::string reply = Image(30);
    Answer(online.link, [&](const std::string& command) -> std::string {
        return command == "ETC22" ? std::string(kAck) : reply;
    });

    ASSERT_TRUE(linear.ReadConverterEeprom());
    EXPECT_EQ(image.Byte(22).GetUnits(), "0x16") << "piece 22 is the last row's";
    EXPECT_EQ(image.Byte(0).GetUnits(), "0x01");
    EXPECT_EQ(linear.Find("Resolution Data")->GetUnits(), "100000");
    EXPECT_EQ(image.Byte(0).GetAsString().substr(0, 4), "0x01") << "the written value stays";

    reply = "";
    boxes.Clear();
    EXPECT_FALSE(linear.ReadConverterEeprom());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kNoConverter});
    EXPECT_EQ(image.Byte(0).GetUnits(), "0x01");

    ASSERT_TRUE(linear.InitializeConverterEeprom());
    // True for a text of nothing but spaces, whatever its width, and for an empty one. The units
    // are held to exactly one space instead.
    const auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    // The first and last byte rows stand for the whole table, with two fields shown apart from it.
    // The casts give the braced list a single element type, which the range-for needs.
    for (TzAttribute* row : {static_cast<TzAttribute*>(&image.Byte(0)), static_cast<TzAttribute*>(&image.Byte(22)),
                             linear.Find("Resolution Data"), linear.Find("Hall Input Type")}) {
        EXPECT_EQ(row->GetUnits(), " ") << row->GetName();
        EXPECT_TRUE(blank(row->GetAsString())) << row->GetName();
    }
}

// "Check Checksum" asks, clears the faults, runs "ETC23" and judges; a refused check is
// reported as such. (The simulated drive reports no fault here.)
template <class OnLine>
void CheckChecksum(OnLine& online, const char* nodeClass, unsigned command)
{
    TzFeedbackNodeMgr node(online.drive->GetLinear(), nullptr, nullptr,
                           RecordOf(nodeClass, feedback_node::kVexaABMotor));
    // The fault reset goes out before the check itself, so both commands need an acknowledgement
    // for the run to reach its verdict.
    online.link.drive.AddAcknowledged("RST");
    online.link.drive.AddAcknowledged("ETC23");
    MessageRecorder boxes;
    boxes.Answer(kYes);
    node.DoCommand(command);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Caution!\n\nDo you want to Calculate checksum?", feedback_node::kChecksumRight}));
    // Only the check is refused; the reset before it still goes to the simulated drive. The
    // mnemonic is searched for inside the frame because other characters surround it.
    online.link.sim.SetResponder([&online](const std::string& frame) {
        return frame.find("ETC23") != std::string::npos ? Ctl(kRefused) : online.link.drive.Respond(frame);
    });
    boxes.Clear();
    boxes.Answer(kYes);
    node.DoCommand(command);
    // Only the last box is compared, as the question comes before the verdict.
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumRefused);
}

// The same check runs on an analog and on a network drive, whose pages give the command different
// ids. The inner block closes the first drive before the second is opened.
TEST_F(VexaLinearSetup, CheckChecksumRunsOnBothLinesAndReportsARefusal)
{
    {
        VexaAOnLine online;
        CheckChecksum(online, "VexaALinear1NodeMgr", 42570);
    }
    VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
    CheckChecksum(online, "VexaNVLinear1NodeMgr", 6013);
}

std::vector<std::string> GroupNames(TzNodeMgr& node)
{
    // Keeps the groups in page order, so the comparisons that use it check the order as well as
    // the names.
    std::vector<std::string> names;
    for (const auto& group : node.GetProperties()->GetGroups())
        names.push_back(group->GetName());
    return names;
}

// The pages a folder made, with their nodes.
void DeleteChildren(QTreeWidgetItem& root)
{
    // takeChild hands the item to the caller, so the root will not delete it a second time. The
    // node manager is looked up through the item and must therefore go first. The root's own
    // destructor would delete the items but not their managers, so each test that fills a root
    // calls this before the root ends.
    while (root.childCount()) {
        QTreeWidgetItem* child = root.takeChild(0);
        delete TzWorkspaceView::NodeMgrOf(child);
        delete child;
    }
}

// Walks the firmware across its two steps. At 515 the protection and deviation groups come in and
// the moving count leaves the page; at 517 the BiSS page and the communication alarm group come
// in. 514 and 515 stand on either side of the first step, 516 and 517 on either side of the
// second.
TEST_F(VexaLinearSetup, TheVexaAPagesAndAttributesFollowTheDrivesFirmware)
{
    VexaAOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    struct Case {
        std::uint32_t firmware;
        std::vector<std::string> groups;
        bool movingCount;
        bool biss;
    };
    const std::vector<std::string> common = {"Converter Monitor", "Converter Inner Alarm", "Faults", "Version",
                                              "Linear Motor Type", "Hall Sensorless Monitor",
                                              "Hall Sensorless Angle Search Setting"};
    std::vector<std::string> from515 = common;
    from515.insert(from515.begin(), {"Protection", "Deviation Monitor"});
    // Written out in full because 517 does more than add a group: "Faults" also moves ahead of
    // "Converter Inner Alarm".
    std::vector<std::string> from517 = {"Protection", "Deviation Monitor", "Converter Monitor", "Faults",
                                        "Converter Inner Alarm", "Converter Communication Alarm", "Version",
                                        "Linear Motor Type", "Hall Sensorless Monitor",
                                        "Hall Sensorless Angle Search Setting"};
    for (const Case& c : {Case{514, common, true, false}, Case{515, from515, false, false},
                          Case{516, from515, false, false}, Case{517, from517, false, true}}) {
        SCOPED_TRACE(c.firmware);
        SetFirmware(*online.drive, c.firmware);
        // Must run before the nodes are set up, since the pages are built from what the gate
        // leaves visible. The nodes are made afresh in each round for the same reason.
        linear.ApplyFirmwareGate();
        QTreeWidgetItem root;
        TzFeedbackNodeMgr folder(&linear, &root, nullptr, RecordOf("VexaALinearNodeMgr", feedback_node::kVexaABMotor));
        folder.SetupNode();
        // The third child is the BiSS page, which appears together with the BiSS attributes.
        EXPECT_EQ(root.childCount(), c.biss ? 3 : 2);
        TzFeedbackNodeMgr aqb(&linear, nullptr, nullptr, RecordOf("VexaALinear1NodeMgr", feedback_node::kVexaABMotor));
        aqb.SetupNode();
        EXPECT_EQ(GroupNames(aqb), c.groups);
        EXPECT_EQ(Shows(*aqb.GetProperties(), "Angle Search Moving Count"), c.movingCount);
        // The overspeed level is offered one firmware before the velocity error limit.
        EXPECT_FALSE(linear.Attr("Linear Motor Overspeed Level").IsHidden());
        EXPECT_EQ(linear.Attr("Linear Motor Velocity Error Limit").IsHidden(), c.firmware < 515);
        EXPECT_EQ(linear.Attr("BiSS Master Clock Frequency").IsHidden(), !c.biss);
        EXPECT_EQ(RowTexts(aqb).size(), c.firmware >= 515 ? 8u : 7u) << "Set Protection Parameters from 515";
        DeleteChildren(root);
    }
    // Well below the steps above, these attributes must be both hidden and unreadable: hiding
    // alone would still let a refresh ask the drive for them.
    SetFirmware(*online.drive, 275);
    linear.ApplyFirmwareGate();
    for (const char* name : {"Converter EEPROM Write Enable", "Angle Search Current Command Slope",
                             "Angle Search Moving Count", "Encoder Feedback Forward Direction",
                             "Angle Search Current Command Ratio"})
        EXPECT_TRUE(linear.Attr(name).IsHidden() && !linear.Attr(name).IsReadable()) << name;
}

// Two gates of different kinds: VexaNV shows or hides whole attributes on either side of 256,
// while VexaT keeps its ratio visible and only moves the upper limit.
TEST_F(VexaLinearSetup, VexaNVGatesAtFirmware256AndVexaTNarrowsItsRatioBelow516)
{
    {
        VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
        TzSetupObject& linear = SetupOf(online.drive->GetLinear());
        for (std::uint32_t firmware : {255u, 256u}) {
            SetFirmware(*online.drive, firmware);
            linear.ApplyFirmwareGate();
            for (const char* name : {"Converter EEPROM Write Enable", "Linear Motor Overspeed Level",
                                     "BiSS Commutation Angle Value", "BiSS Master Clock Frequency"})
                EXPECT_EQ(linear.Attr(name).IsHidden(), firmware < 256) << name << " " << firmware;
            EXPECT_TRUE(linear.Attr("Converter EEPROM").IsHidden());
        }
    }
    VexaTOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    for (const auto& [firmware, accepts150] : {std::pair{515u, false}, std::pair{516u, true}}) {
        SetFirmware(*online.drive, firmware);
        // The VexaT limit is taken when the object is attached, so a new firmware number needs a
        // new Attach here rather than a gate call. Below 516 a ratio of 150 is refused; 100 passes
        // on both sides.
        linear.Attach(&online.device, 1, 0);
        EXPECT_EQ(linear.Attr("Angle Search Current Command Ratio").Validate("150"), accepts150) << firmware;
        EXPECT_TRUE(linear.Attr("Angle Search Current Command Ratio").Validate("100")) << firmware;
    }
}

// The three choices share parameter 522, one digit each from the right. The cases build on one
// another and their order matters: 0000 becomes 0001, then 0011, then 0111, which shows that each
// write keeps the digits set before it.
TEST_F(VexaLinearSetup, TheVexaNBRotaryDirectionsAreDigitsOfOneParameterAndEachAsksForAReset)
{
    VexaNBOnLine online{VexaNBComm::Instance(), "1305", 522};
    TzSetupObject& rotary = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::Rotary));
    ASSERT_TRUE(rotary.Attr("Encoder Direction").SetAsString("0000", TzValueOrigin::Given));
    struct Case {
        const char* name;
        const char* option;
        const char* sent;
    };
    for (const Case& c : {Case{"Encoder Feedback Forward Direction", "CCW", "CHP5220001"},
                          Case{"U-V-W Phase Sequence of Rotor Direction", "CCW", "CHP5220011"},
                          Case{"Hall Offset Clear Signal", "Hall U", "CHP5220111"}}) {
        SCOPED_TRACE(c.name);
        online.link.Clear();
        ASSERT_TRUE(rotary.Attr(c.name).SetAsString(c.option, TzValueOrigin::Given));
        std::vector<std::string> sent;
        for (const std::string& command : online.link.Commands())
            if (command.rfind("CHP522", 0) == 0)
                sent.push_back(command);
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(online.drive->IsResetPromptPending());
        // Answering No at the idle step clears the pending question, so the next case's check sees
        // only the prompt of its own write.
        online.boxes.Answer(7); // No
        TzIdleController::Instance()->DoIdle();
        EXPECT_FALSE(online.drive->IsResetPromptPending());
    }
}

TEST_F(VexaLinearSetup, TheVexaNBPagesProtectAndCheckDirectionsAsTheirLinesDo)
{
    VexaNBOnLine online{VexaNBComm::Instance(), "1305", 522};
    TzObject* linear = online.drive->GetLinear();
    // Given neither a tree item nor a parent, the node can be set up and commanded without any
    // view.
    TzFeedbackNodeMgr shortAngle(linear, nullptr, nullptr,
                                 RecordOf("VexaNBRotaryShortAngleNodeMgr", feedback_node::kVexaABMotor));
    shortAngle.SetupNode();
    for (const char* mnemonic : {"MEP", "CPD", "MLF"})
        online.link.drive.AddAcknowledged(mnemonic);
    // The warning goes by the drive's own flag, read before each command.
    online.link.drive.SetValue("SET539", "0000");
    // Makes sure that the "0000" put into the drive reads as "Disable"; otherwise no warning would
    // be due and the two box counts below would mean nothing.
    ASSERT_EQ(SetupOf(linear).Attr("Encoder Direction Setup Enable").GetAsString(), "Disable");
    const std::pair<unsigned, const char*> commands[] = {{46119, "MEP"}, {46120, "CPD"}, {46121, "MLF"}};
    for (const auto& [id, mnemonic] : commands) {
        online.boxes.Clear();
        // Answers are used up in the order the boxes appear: OK for the direction warning first,
        // then Yes for the command's own question.
        online.boxes.Answer(1); // OK to the warning
        online.boxes.Answer(kYes);
        online.link.Clear();
        shortAngle.DoCommand(id);
        ASSERT_EQ(online.boxes.Texts().size(), 2u) << "the warning, then the question";
        EXPECT_EQ(online.boxes.Texts().front(), feedback_node::kDirectionDisabled);
        // The flag's read comes before the command, on every run: the warning rests on the drive's
        // present value and not on one kept from before.
        EXPECT_EQ(online.link.Commands(), (std::vector<std::string>{"SET539", mnemonic}));
    }

    // Off line the protection command says so and asks nothing.
    TzFeedbackNodeMgr aqb(online.drive->GetPage(VexaNetworkDrive::Page::Rotary), nullptr, nullptr,
                          RecordOf("VexaNBRotary1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    // Off line the command must stop before its question, so no answer is queued and one box is
    // expected. The state is put back below before the same command is run on line.
    online.device.SetOffLine(true);
    online.boxes.Clear();
    aqb.DoCommand(42860);
    EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{feedback_node::kOffLine});
    online.device.SetOffLine(false);
    online.link.drive.AddAcknowledged("LPS");
    online.link.Clear();
    online.boxes.Answer(kYes);
    aqb.DoCommand(42860);
    // No read of 539 comes first: unlike the short angle commands, the protection command does not
    // look at the direction flag.
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"LPS"});
    EXPECT_EQ(RowTexts(aqb), (std::vector<std::string>{"Set Protection Parameters", "Save Parameters", "View Tooltips"}));
}

TEST_F(VexaLinearSetup, InTheHbrEditionTheNetworkBissPagesHaveATitleAlone)
{
    ScopedConfigHome home;
    for (bool hbr : {false, true}) {
        TzMorvaneApp app;
        // Must be set before the folder's SetupNode, which builds the pages according to the
        // edition. A new application object is made for each round.
        app.m_bHbr = hbr;
        VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
        QTreeWidgetItem root;
        TzFeedbackNodeMgr folder(online.drive->GetLinear(), &root, nullptr,
                                 RecordOf("VexaNVLinearNodeMgr", feedback_node::kVexaABMotor));
        folder.SetupNode();
        // The BiSS page is there in both editions; only its groups, commands and rows are missing
        // in the HBR one.
        ASSERT_EQ(root.childCount(), 2);
        auto* biss = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(root.child(1)));
        ASSERT_NE(biss, nullptr);
        EXPECT_EQ(biss->GetProperties()->GetName(), "BiSS Scale Type");
        EXPECT_EQ(biss->GetProperties()->GetGroups().empty(), hbr);
        EXPECT_EQ(biss->HasCommands(), !hbr);
        EXPECT_EQ(RowTexts(*biss).empty(), hbr);
        DeleteChildren(root);
    }
}

// Off line the VexaNB linear and rotary objects keep their own values of the shared
// parameters (m/s on one, RPM on the other); on line both read and write the drive's.
TEST_F(VexaLinearSetup, OffLineTheVexaNBLinearAndRotaryObjectsKeepTheirOwnProtectionLevels)
{
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(VexaNBDrive::kClassId));
    drive->Init();
    auto& network = dynamic_cast<VexaNetworkDrive&>(*drive);
    TzSetupObject& linear = SetupOf(network.GetLinear());
    TzSetupObject& rotary = SetupOf(network.GetPage(VexaNetworkDrive::Page::Rotary));
    ASSERT_TRUE(linear.Attr("Motor Overspeed Level").SetAsString("1.500", TzValueOrigin::Given));
    EXPECT_EQ(linear.Attr("Motor Overspeed Level").GetAsString(), "1.500");
    // The two attributes have the same name, so a shared value would show up here as something
    // other than the untouched 0.
    EXPECT_EQ(rotary.Attr("Motor Overspeed Level").GetAsString(), "0");
    EXPECT_EQ(rotary.Attr("Motor Overspeed Level").GetUnits(), "RPM");
    EXPECT_EQ(linear.Attr("Motor Overspeed Level").GetUnits(), "m/s");
}

// Covers two kinds of copy: between objects of one class, where the flash flag must not travel,
// and from a whole VexaA drive into the VexaNB linear object, where the converter text is checked
// before it is sent.
TEST_F(VexaLinearSetup, CopiesTakeTheirOwnClassAndTheVexaAConverterTextOfFourHexDigits)
{
    VexaAFactoryScope factory;
    // The caller owns the drive returned. The set-up objects taken from it are references into it,
    // so it must be kept as long as they are used.
    const auto made = [&](int classId) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(classId));
        drive->Init();
        return drive;
    };
    std::unique_ptr<TzObject> source = made(VexaNVDrive::kClassId);
    std::unique_ptr<TzObject> target = made(VexaNVDrive::kClassId);
    TzSetupObject& from = SetupOf(dynamic_cast<VexaNetworkDrive&>(*source).GetLinear());
    TzSetupObject& to = SetupOf(dynamic_cast<VexaNetworkDrive&>(*target).GetLinear());
    ASSERT_TRUE(from.Attr("Angle Search Current Command Ratio").SetAsString("90", TzValueOrigin::Given));
    // Both sides are set to "Finish", so the "Not Finish" expected after the copy can come neither
    // from the source nor from the target's old value: the copy itself resets it.
    for (TzSetupObject* object : {&from, &to})
        ASSERT_TRUE(object->Attr("Writing BiSS Commutation Angle to Flash").SetAsString("Finish", TzValueOrigin::Given));
    to.Copy(&from, false);
    EXPECT_EQ(to.Attr("Angle Search Current Command Ratio").GetAsString(), "90");
    EXPECT_EQ(to.Attr("Writing BiSS Commutation Angle to Flash").GetAsString(), "Not Finish");

    // VexaNB takes the VexaA page's whole composite, and nothing that is not four hex digits.
    VexaNBOnLine online{VexaNBComm::Instance(), "1305", 522};
    TzSetupObject& nb = SetupOf(online.drive->GetLinear());
    std::unique_ptr<TzObject> vexaA = made(-600);
    auto& composite = static_cast<TzStringAttribute&>(dynamic_cast<VexaADrive&>(*vexaA).GetLinear()->Attr("Converter EEPROM"));
    // One text of the right length with a letter that is no hex digit, one with a digit too many,
    // and an empty one. None may cause any traffic.
    for (const char* bad : {"12G4", "12345", ""}) {
        composite.SetValue(bad, TzValueOrigin::Given);
        online.link.Clear();
        nb.Copy(vexaA.get(), false);
        EXPECT_TRUE(online.link.Commands().empty()) << bad;
    }
    // Four digits its file could not give (the page holds its own default's): none of its.
    composite.SetValue("1234", TzValueOrigin::Given);
    // The mark must be set after the value, since a value given later lifts it again: the same
    // "1234" is copied once it has been given anew below.
    composite.SetNotGiven(true);
    online.link.Clear();
    nb.Copy(vexaA.get(), false);
    EXPECT_TRUE(online.link.Commands().empty()) << "not given";
    composite.SetValue("1234", TzValueOrigin::Given);
    nb.Copy(vexaA.get(), false);
    // The rotary page's row over the parameter reads it again.
    EXPECT_EQ(online.link.Commands(), (std::vector<std::string>{"CHP5211234", "SET521"})) << "position 2 too";
}

// VexaT: the linear page's 5.22 is a plain choice of the whole parameter; it shows a write of
// the forward direction digit as the rotary page's composite makes it ("0001").
TEST_F(VexaLinearSetup, TheVexaTDirectionChoiceIsTheWholeParameter)
{
    VexaTOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    TzAttribute& direction = linear.Attr("Encoder Feedback Forward Direction");
    ASSERT_TRUE(direction.SetAsString("B Leads A", TzValueOrigin::Given));
    // The choice goes out as a bare "1", not padded to four digits as the rotary composite is.
    // Reading must cope with both forms, so "0001" below shows the same option.
    EXPECT_EQ(online.Sent({"CHP522"}), std::vector<std::string>{"CHP5221"});
    EXPECT_TRUE(online.drive->IsResetPromptPending());
    online.link.drive.SetValue("SET522", "0001");
    direction.Refresh(false);
    EXPECT_EQ(direction.GetAsString(), "B Leads A");
    online.link.drive.SetValue("SET522", "0");
    direction.Refresh(false);
    EXPECT_EQ(direction.GetAsString(), "A Leads B");
}

// VexaT's rotary object: the slope is digit D1 of 5.21 with its options backwards, the
// directions digits of 5.22; its branch holds the serial encoder page alone.
TEST_F(VexaLinearSetup, TheVexaTRotarySlopeAndDirectionsAreDigitsAndOnlyTheDirectionsAskForAReset)
{
    VexaTOnLine online;
    TzSetupObject& rotary = SetupOf(online.drive->GetExtraPage());
    ASSERT_EQ(rotary.GetClass(), -653);
    // The options run backwards, so level n is stored as digit 4 - n: level 1 is 3, level 4 is 0
    // and level 0 is 4. The blank at the end is part of the option's text.
    EXPECT_EQ(rotary.Attr("Angle Search Current Command Slope").GetAsString(), "Slope Level 1 ");
    EXPECT_EQ(rotary.Attr("Angle Search Current Command Ratio").GetAsString(), "70");
    // Find gives null for a name the object does not have, which is how an attribute's absence is
    // checked.
    EXPECT_EQ(rotary.Find("Hall Offset Clear Signal"), nullptr);
    EXPECT_EQ(rotary.Find("Short Angle Search Velocity Stable Level"), nullptr);
    struct Case {
        const char* name;
        const char* composite;
        const char* option;
        const char* sent;
        bool reset;
    };
    // The slope cases start from 0030: level 4 turns it into 0000 and level 0 into 0040, changing
    // only the second digit from the right. The direction cases set one digit of 522 each, and
    // only these ask for a reset.
    for (const Case& c : {Case{"Angle Search Current Command Slope", "0030", "Slope Level 4(Rapid)", "CHP5210000", false},
                          Case{"Angle Search Current Command Slope", "0030", "Slope Level 0(Gentle)", "CHP5210040", false},
                          Case{"U-V-W Phase Sequence of Rotor Direction", "0000", "CCW", "CHP5220010", true},
                          Case{"Encoder Feedback Forward Direction", "0000", "CCW", "CHP5220001", true}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.option);
        TzAttribute& field = rotary.Attr(c.name);
        // The digits belong to one of two composites, picked by the parameter in the expected
        // frame: 521 or 522. Writing the composite first gives every case its own starting point,
        // so these cases do not depend on their order.
        const std::string composite = std::string(c.sent).substr(0, 6) == "CHP521" ? "Converter EEPROM" : "Encoder Direction";
        ASSERT_TRUE(rotary.Attr(composite).SetAsString(c.composite, TzValueOrigin::Given));
        // Without clearing this prompt, the check after the field's write could not tell whose
        // prompt is pending.
        if (online.drive->IsResetPromptPending()) { // the composite's own write
            boxes.Answer(7);
            TzIdleController::Instance()->DoIdle();
        }
        boxes.Clear();
        online.link.Clear();
        ASSERT_TRUE(field.SetAsString(c.option, TzValueOrigin::Given));
        EXPECT_EQ(online.Sent({std::string(c.sent).substr(0, 6)}), std::vector<std::string>{c.sent});
        ASSERT_EQ(online.drive->IsResetPromptPending(), c.reset);
        if (c.reset)
            boxes.Answer(7); // No
        // Runs in the slope cases as well, to show that no question appears when none is due.
        TzIdleController::Instance()->DoIdle();
        EXPECT_EQ(boxes.Texts().size(), c.reset ? 1u : 0u);
    }
    EXPECT_TRUE(rotary.Attr("Angle Search Current Command Ratio").Validate("100"));
    EXPECT_FALSE(rotary.Attr("Angle Search Current Command Ratio").Validate("101"));

    // The branch: one page, three rows, and the VexaNB protection id does nothing here.
    QTreeWidgetItem root;
    TzFeedbackNodeMgr folder(&rotary, &root, nullptr, RecordOf("VexaTRotaryNodeMgr", feedback_node::kVexaABMotor));
    folder.SetupNode();
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(root.child(0)->text(0).toStdString(), "Serial Encoder Type");
    auto* serial = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(root.child(0)));
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(RowTexts(*serial), (std::vector<std::string>{"Set Protection Parameters", "Save Parameters", "View Tooltips"}));
    // The object has the slope attribute, as tested above, but this page does not show it.
    EXPECT_FALSE(Shows(*serial->GetProperties(), "Angle Search Current Command Slope"));
    boxes.Clear();
    online.link.Clear();
    // The id that sends "LPS" on the VexaNB page must have no effect here, neither a box nor a
    // frame; this page's own id for the same command is tried next.
    serial->DoCommand(42860);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(online.link.Commands().empty());
    online.link.drive.AddAcknowledged("LPS");
    boxes.Answer(kYes);
    serial->DoCommand(42729);
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"LPS"});
    DeleteChildren(root);

    // A copy passes the source's slope.
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> source(factory.factory.CreateObject(-700));
    ASSERT_NE(source, nullptr);
    source->Init();
    // The source is the extra page of a VexaA drive that was never attached, so its slope is a
    // local value; the copy has to carry it into the object that is on line.
    TzSetupObject& from = SetupOf(dynamic_cast<VexaADrive&>(*source).GetExtraPage());
    ASSERT_TRUE(from.Attr("Angle Search Current Command Slope").SetAsString("Slope Level 2 ", TzValueOrigin::Given));
    online.link.Clear();
    rotary.Copy(&from, false);
    EXPECT_EQ(rotary.Attr("Angle Search Current Command Slope").GetAsString(), "Slope Level 2 ");
}

// The VexaA object defines 548 before 547 (the order its attributes are made and walked in)
// and shows the stable level's default as its initial 0.002.
TEST_F(VexaLinearSetup, TheVexaAObjectDefines548Before547AndDefaultsItsStableLevel)
{
    VexaAOnLine online;
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    std::vector<std::string> order;
    // All() gives the attributes in the order they were defined, and the filter keeps that order,
    // so the list below shows which of the two came first.
    for (TzAttribute* attribute : linear.Parameters().All())
        if (attribute->GetAttribute() == 547 || attribute->GetAttribute() == 548)
            order.push_back(attribute->GetName());
    EXPECT_EQ(order, (std::vector<std::string>{"Current Command Target Interval Angle", "Current Command Target Angle"}));
    TzAttribute& stable = linear.Attr("Short Angle Search Velocity Stable Level");
    EXPECT_EQ(stable.GetDefaultValue(), "0.002");
    EXPECT_EQ(stable.GetAsString(), "0.002");
}

}  // namespace
}  // namespace vexa_linear_setup_test
