// The set-up objects of the feedback branches (one engine over the linear, rotary and fully
// closed records) and the converter EEPROM image: the composites their members write, the
// firmware gate of VexaAD, the converter write and read with refusals and empty replies,
// the reset question after direction writes, and the range of the scale resolution.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/motor/ConverterImage.h"
#include "drives/motor/VexaABLinear.h"
#include "drives/motor/VexaABRotary.h"
#include "drives/motor/VexaADFullyClosed.h"
#include "drives/motor/VexaADLinear.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace setup_object_test {
namespace {

using namespace tztest;

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = AnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;
constexpr unsigned char kRefused = 0x1D; // the drive refuses: it is enabled

// The converter commands' replies ("TOK" as a state, others as values); a refused command the refusal byte.
template <class OnLine>
void Replies(OnLine& online, std::map<std::string, std::string> replies, std::string refused = {})
{
    // The lambda keeps its own copies of replies and refused, which outlive this call, but holds
    // online by reference, so the responder must not be asked after online is gone.
    online.link.sim.SetResponder([&online, replies, refused](const std::string& frame) {
        // Four characters stand before the command and three after it, so a ten-character frame
        // leaves a three-character command such as "CRF". Without the length test, size() - 7
        // would wrap round on a short frame; such a frame is compared whole.
        const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : frame;
        // The refusal is tested before the table, so a command named in both is refused. An empty
        // refused turns this test off.
        if (!refused.empty() && command == refused)
            return Ctl(kRefused);
        // An empty text in the table is still a found reply: the drive answers, but without bytes.
        // That differs from a command the table does not hold.
        if (auto it = replies.find(command); it != replies.end())
            return it->second == "TOK" ? AsciiFrame("01#TOK") : AsciiReply(1, it->second);
        // The rest goes to the simulated drive, so what a test sets there, such as
        // AddAcknowledged("CEW01"), still holds.
        return online.link.drive.Respond(frame);
    });
}

struct SetupObjects : ::testing::Test {
    MessageRecorder boxes;
    // The waiter is shared by the whole process. One that returns at once spares the tests real
    // delays, and the destructor sets an empty function again so that no later test inherits this
    // one.
    SetupObjects() { feedback::SetWaiter([](int) {}); }
    ~SetupObjects() override { feedback::SetWaiter({}); }
};

// The reference cast throws std::bad_cast when the page is of another class, so a wrong page ends
// the test here and not at a later row.
VexaABLinear& LinearOf(VexaABDrive& drive)
{
    return dynamic_cast<VexaABLinear&>(*drive.GetLinear());
}
VexaADLinear& LinearOf(VexaADDrive& drive)
{
    return dynamic_cast<VexaADLinear&>(*drive.GetLinear());
}

TEST(ConverterImageText, PiecesAndTheirComposition)
{
    EXPECT_EQ(converter::Pieces("12&34&56"), (std::vector<std::string>{"12", "34", "56"}));
    EXPECT_EQ(converter::Pieces("7"), (std::vector<std::string>{"7"}));
    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += (i ? "&" : "") + std::to_string(10 + i);
    // Thirty pieces go in, "10" to "39", and 23 come out. None of them is empty, so the count
    // alone causes the cut.
    EXPECT_EQ(converter::Pieces(thirty).size(), 23u);

    struct Case {
        std::vector<std::string> bytes;
        const char* composed;
    };
    // The first byte is the highest: 0x12 * 65536 + 0x34 * 256 + 0x56 = 1193046. A single byte
    // still makes a number, but one unreadable or empty byte turns the whole result into a blank,
    // not into zero.
    for (const Case& c : {Case{{"0x12", "0x34", "0x56"}, "1193046"}, Case{{"0x01", "0xE2", "0x40"}, "123456"},
                          Case{{"0x01"}, "1"}, Case{{"0x12", "0xZZ", "0x56"}, " "}, Case{{"0x12", "", "0x56"}, " "}})
        EXPECT_EQ(converter::Compose(c.bytes), c.composed) << ::testing::PrintToString(c.bytes);
}

TEST_F(SetupObjects, TheConverterCompositeFollowsItsMembers)
{
    VexaABOnLine online;
    VexaABLinear& linear = LinearOf(*online.drive);
    // A new object stores its members' initial values.
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> offLine(factory.Make<VexaABDrive>());
    // The second digit is the moving count, here 5, and the third the index of the slope, here 3.
    EXPECT_EQ(LinearOf(*offLine).Attr("Converter EEPROM").GetAsString(), "0530");

    for (const auto& [name, text] : {std::pair{"Converter EEPROM Write Enable", "Disable"},
                                     std::pair{"Angle Search Current Command Slope", "Slope Level 4(Rapid)"},
                                     std::pair{"BiSS Commutation Angle Search Enable", "Disable"},
                                     std::pair{"Angle Search Moving Count", "6"}})
        ASSERT_TRUE(linear.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name;
    const auto sent = online.Sent({"CHP521"});
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // sent.
    ASSERT_FALSE(sent.empty());
    // Each member has a fixed place: the count 6 is the second digit, the slope's index 0 the
    // third, and the two disabled flags are the zeros on the outside. Only the last frame is
    // compared, because the earlier writes of the loop can send texts of their own.
    EXPECT_EQ(sent.back(), "CHP5210600");
    // The slope's options run from rapid to gentle.
    auto& slope = static_cast<TzIndexSelection&>(linear.Attr("Angle Search Current Command Slope"));
    // The index runs against the level in the text: index 4 is level 0, while level 4 gave the
    // digit 0 above.
    slope.SetValue(4, TzValueOrigin::Given);
    EXPECT_EQ(slope.GetAsString(), "Slope Level 0(Gentle)");
}

TEST_F(SetupObjects, DirectionAndClockWritesAskForTheResetQuestion)
{
    VexaABOnLine online;
    VexaABLinear& linear = LinearOf(*online.drive);
    ASSERT_TRUE(linear.Attr("Angle Search Current Command Ratio").SetAsString("80", TzValueOrigin::Given));
    // The ratio is the counter-example: its write is accepted but leaves no question waiting.
    EXPECT_FALSE(online.drive->IsResetPromptPending());
    ASSERT_TRUE(linear.Attr("BiSS Master Clock Frequency").SetAsString("2.5MHz", TzValueOrigin::Given));
    EXPECT_TRUE(online.drive->IsResetPromptPending());
    // The flag means that the question is still to be put. The idle pass puts it, and a No settles
    // it too, so the rotary half below starts with the flag down.
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    EXPECT_FALSE(online.drive->IsResetPromptPending());

    auto& rotary = dynamic_cast<VexaABRotary&>(*online.drive->GetExtraPage());
    online.link.Clear();
    ASSERT_TRUE(rotary.Attr("Angle Search Current Command Slope").SetAsString("Slope Level 2 ", TzValueOrigin::Given));
    EXPECT_FALSE(online.drive->IsResetPromptPending());
    ASSERT_TRUE(rotary.Attr("U-V-W Phase Sequence of Rotor Direction").SetAsString("CCW", TzValueOrigin::Given));
    // Two rows were written since Clear(), yet there is one CHP522 frame: the slope write adds
    // none, and the direction write sends the whole text "0010".
    EXPECT_EQ(online.Sent({"CHP522"}), (std::vector<std::string>{"CHP5220010"}));
    EXPECT_TRUE(online.drive->IsResetPromptPending());
}

TEST_F(SetupObjects, TheVexaADGateOpensAtFirmware90)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADDrive> drive(factory.Make<VexaADDrive>());
    VexaADLinear& linear = LinearOf(*drive);
    auto& firmware = static_cast<TzUlongAttribute&>(drive->Attr("VexaAD Current Firmware Version"));
    const char* gated[] = {"Converter EEPROM Write Enable", "Angle Search Current Command Slope",
                           "Angle Search Moving Count", "BiSS Commutation Angle Search Enable",
                           "Encoder Feedback Forward Direction", "Angle Search Current Command Ratio",
                           "Linear Motor Overspeed Level", "Linear Motor Velocity Error Limit",
                           "BiSS Master Clock Frequency", "BiSS Commutation Angle Value"};
    // 89 and 90 are the two sides of the limit. The gate is called after each change of the
    // version, so the same object is first closed and then opened.
    firmware.SetInternalValue(89);
    linear.ApplyFirmwareGate();
    for (const char* name : gated)
        EXPECT_TRUE(linear.Attr(name).IsHidden() && !linear.Attr(name).IsWritable()) << name;
    firmware.SetInternalValue(90);
    linear.ApplyFirmwareGate();
    for (const char* name : gated)
        EXPECT_FALSE(linear.Attr(name).IsHidden()) << name;
    // The composite itself stays hidden on the open side as well; the user sees the rows of its
    // members instead.
    EXPECT_TRUE(linear.Attr("Converter EEPROM").IsHidden());
}

TEST_F(SetupObjects, TheConverterWriteTakesTheBytesItReadsBack)
{
    VexaADOnLine online;
    VexaADLinear& linear = LinearOf(*online.drive);
    online.link.drive.AddAcknowledged("CEW01");
    // CEW01 is left to the drive's acknowledgement, CEW02 gives the state of the write and CEW03
    // the bytes that the image then takes.
    Replies(online, {{"CEW02", "TOK"}, {"CEW03", "12&34&56"}});
    ASSERT_TRUE(linear.WriteConverterEeprom()) << ::testing::PrintToString(online.link.Commands())
                                                << linear.Command("CEW02")->GetReply();
    // Only the first four characters are compared, so whatever text follows the byte does not
    // matter.
    EXPECT_EQ(linear.Image().Byte(0).GetAsString().substr(0, 4), "0x12") << "[" << linear.Command("CEW03")->GetReply() << "]";
    EXPECT_EQ(linear.Image().Byte(2).GetAsString().substr(0, 4), "0x56");
    EXPECT_EQ(linear.Find("Resolution Data")->GetAsString(), "1193046");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SetupObjects, ARefusedConverterWriteChangesNoRow)
{
    VexaADOnLine online;
    VexaADLinear& linear = LinearOf(*online.drive);
    // With this refusal the write ends at its first step: one box names the likely causes, and
    // neither the poll nor the read is sent.
    online.link.drive.Refuse({kRefused});
    EXPECT_FALSE(linear.WriteConverterEeprom());
    EXPECT_EQ(boxes.Texts().back(),
              "Please Check a flag of 'Converter EEPROM Write Enable' or Driver Enabled status");
    EXPECT_EQ(online.Sent({"CEW02", "CEW03"}).size(), 0u);

    // A failed poll ends the write: no result is taken.
    online.link.drive.AddAcknowledged("CEW01");
    // CEW01 now passes and the poll is refused. CEW03 has a reply ready, so a write that went on
    // regardless would show 0xAABBCC = 11189196 as the resolution and fail the last check.
    Replies(online, {{"CEW03", "AA&BB&CC"}}, "CEW02");
    online.link.Clear();
    EXPECT_FALSE(linear.WriteConverterEeprom());
    EXPECT_TRUE(online.Sent({"CEW03"}).empty());
    EXPECT_EQ(linear.Find("Resolution Data")->GetAsString(), "");

}

TEST_F(SetupObjects, AnEmptyConverterReadChangesNoRow)
{
    VexaADOnLine online;
    auto& closed = dynamic_cast<VexaADFullyClosed&>(*online.drive->GetExtraPage());
    Replies(online, {{"CRF", ""}});
    boxes.Clear();
    ASSERT_NE(closed.Command("CRF"), nullptr);
    online.link.Clear();
    EXPECT_FALSE(closed.ReadConverterEeprom());
    // An empty reply is not asked for again: the list holds a single CRF.
    EXPECT_EQ(online.link.Commands(), (std::vector<std::string>{"CRF"})) << closed.Command("CRF")->GetLastMessage();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Please Check a Linear Converter"}));
    // This page keeps the bytes and the resolution in the units of its rows, where the linear page
    // has them as the rows' values.
    EXPECT_EQ(closed.Image().Byte(0).GetUnits(), "");

    // The same page reads again, so the failed read has left nothing that blocks a good one: 0x01
    // * 65536 + 0xE2 * 256 + 0x40 = 123456.
    Replies(online, {{"CRF", "01&E2&40"}});
    EXPECT_TRUE(closed.ReadConverterEeprom()) << closed.Command("CRF")->GetReply() << ::testing::PrintToString(online.link.sim.Frames());
    EXPECT_EQ(closed.Image().Byte(1).GetUnits(), "0xE2");
    EXPECT_EQ(closed.Find("Resolution Data")->GetUnits(), "123456");
}

TEST_F(SetupObjects, TheScaleResolutionStopsAtTenMicrometres)
{
    VexaADOnLine online;
    auto& closed = dynamic_cast<VexaADFullyClosed&>(*online.drive->GetExtraPage());
    TzAttribute& resolution = closed.Attr("Scale Resolution");
    // The limit itself is allowed: 10.01 is refused with one box, 10.00 passes.
    EXPECT_FALSE(resolution.Validate("10.01"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(resolution.Validate("10.00"));
    ASSERT_TRUE(resolution.SetAsString("10.00", TzValueOrigin::Given));
    // The drive takes hundredths, so 10.00 goes out as 1000.
    EXPECT_EQ(online.Sent({"CHP324"}), (std::vector<std::string>{"CHP3241000"}));
}

TEST_F(SetupObjects, ACopyOfItsOwnClassWritesTheConverterCompositeOnceAsTheSourceHoldsIt)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> source(factory.Make<VexaABDrive>());
    VexaABLinear& from = LinearOf(*source);
    // The source starts at "0530"; the count makes it "0630" and the slope's index 4 makes it
    // "0640".
    ASSERT_TRUE(from.Attr("Angle Search Moving Count").SetAsString("6", TzValueOrigin::Given));
    ASSERT_TRUE(from.Attr("Angle Search Current Command Slope").SetAsString("Slope Level 0(Gentle)", TzValueOrigin::Given));
    VexaABOnLine target;
    LinearOf(*target.drive).Copy(&from, true);
    // The source's whole text, once: no text between, no digit of the drive's left.
    EXPECT_EQ(target.Sent({"CHP521"}), std::vector<std::string>{"CHP5210640"});
}

}  // namespace
}  // namespace setup_object_test
