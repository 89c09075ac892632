// The nodes of the feedback pages: the converter checksum of the VexaAD AqB page (its fault
// walk, a refused check), and the BiSS searches of the VexaAB BiSS page (the search enable
// asked first, the rows reduced to "View Tooltips" while a search runs).

#include "framework/views/TzCommandRow.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/service/VexaAFaults.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace feedback_node_test {
namespace {

using namespace tztest;

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = AnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;
// The reply byte that stands in for an acknowledgement when the checksum test makes the simulated
// drive refuse ETC23.
constexpr unsigned char kRefused = 0x1D;
constexpr int kYes = 6;

// The record of a node class; every class of these pages has one.
const feedback_node::Record& RecordOf(const char* nodeClass)
{
    // The qualification is needed: this function hides the helper of the same name that the
    // using-directive brings in. For a class without a record the helper has already failed the
    // test, and the motor record keeps the returned reference valid.
    return tztest::RecordOf(nodeClass, feedback_node::kVexaABMotor);
}

// The waiter is shared state that outlives a test body, and the search test installs one that
// refers to its own locals. The destructor puts an empty one back so that a later test can't call
// into variables that are gone.
struct FeedbackNodes : ::testing::Test {
    MessageRecorder boxes;
    ~FeedbackNodes() override { feedback::SetWaiter({}); }
};

// One node runs the same command three times against a drive whose replies change: acknowledged
// without the fault, acknowledged with it, and refused. The question comes before the verdict, so
// the last text recorded is the one compared.
TEST_F(FeedbackNodes, TheChecksumCheckReadsTheEncoderDataFaultAfterETC23)
{
    VexaADOnLine online;
    TzFeedbackNodeMgr node(online.drive->GetLinear(), nullptr, nullptr,
                           RecordOf("VexaADLinear1NodeMgr"));
    constexpr unsigned kCheckChecksum = 61549;
    // A waiter that returns at once keeps the command's pauses from slowing the test.
    feedback::SetWaiter([](int) {});
    for (const char* command : {"RST", "ETC23"}) // the fault clear, the check
        online.link.drive.AddAcknowledged(command);

    // The answer is queued first because DoCommand asks its question and carries on before it
    // returns.
    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    // Only ETC23 is picked out of the traffic, so the fault clear sent with it doesn't count,
    // while a second ETC23 would fail the comparison.
    EXPECT_EQ(online.Sent({"ETC23"}), (std::vector<std::string>{"ETC23"}));
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumRight);

    // The drive reporting fault 31 after the check makes the sum wrong.
    online.link.drive.SetValue("STE", " P00000E00380");
    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumWrong);

    // Frames are searched for ETC23 and only those are refused. The others still go to the
    // simulated drive, so the fault clear is acknowledged as before and the refusal is the only
    // thing that changes.
    online.link.sim.SetResponder([&online](const std::string& frame) {
        return frame.find("ETC23") != std::string::npos ? Ctl(kRefused) : online.link.drive.Respond(frame);
    });
    // STE still reports the fault from the second run. The refused text therefore also shows that
    // a refusal takes precedence over the fault flag and isn't reported as a wrong sum.
    boxes.Clear();
    boxes.Answer(kYes);
    node.DoCommand(kCheckChecksum);
    EXPECT_EQ(boxes.Texts().back(), feedback_node::kChecksumRefused);
}

// The search is tried with its enable off, then on. The rows are sampled from inside the wait, the
// only moment at which the test can look at the node while DoCommand is still running.
TEST_F(FeedbackNodes, ABissSearchNeedsItsEnableAndShowsOnlyTheTipsRowWhileItRuns)
{
    VexaABOnLine online;
    auto* linear = dynamic_cast<TzSetupObject*>(online.drive->GetLinear());
    ASSERT_NE(linear, nullptr);
    TzFeedbackNodeMgr node(linear, nullptr, nullptr, RecordOf("VexaABLinear2NodeMgr"));
    constexpr unsigned kSearchAngle = 42829;
    // The idle rows serve as the reference for the end of the test. More than one is required, or
    // the cut to a single row during the search would prove nothing.
    const std::vector<std::string> idle = RowTexts(node);
    ASSERT_GT(idle.size(), 1u);

    // A static_cast leaves a null from Find null, so the assertion below still catches a setting
    // that isn't there.
    auto* enable = static_cast<TzIndexSelection*>(linear->Find("BiSS Commutation Angle Search Enable"));
    ASSERT_NE(enable, nullptr);
    // Index 0 switches the search off. The link is cleared only afterwards, so whatever this
    // change sends isn't taken for traffic of the command.
    enable->SetValue(0, TzValueOrigin::Given);
    online.link.Clear();
    node.DoCommand(kSearchAngle);
    // The whole list of texts is compared: one message and nothing else means the command gave up
    // before it asked, which is why no answer is queued.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{feedback_node::kSearchDisabled})) << "no question";
    EXPECT_TRUE(online.Sent({"BAS"}).empty());

    enable->SetValue(1, TzValueOrigin::Given);
    std::vector<std::string> during;
    // Only waits longer than 1000 ms are sampled, so a wait of exactly 1000 leaves the list alone.
    // If several long waits occur, the last one's rows are kept. If none occurs, the list stays
    // empty and the comparison below fails.
    feedback::SetWaiter([&](int ms) {
        if (ms > 1000)
            during = RowTexts(node);
    });
    online.link.drive.AddAcknowledged("BAS");
    boxes.Answer(kYes);
    node.DoCommand(kSearchAngle);
    EXPECT_EQ(online.Sent({"BAS"}), (std::vector<std::string>{"BAS"}));
    EXPECT_EQ(during, (std::vector<std::string>{"View Tooltips"}));
    // The full set of rows has to come back once the search ends, in the same order as before it.
    EXPECT_EQ(RowTexts(node), idle);
}

// The names of a node's property sub-groups, and the names in one of them.
std::vector<std::string> GroupNames(TzNodeMgr& node)
{
    return tztest::GroupNames(*node.GetProperties());
}

// Gives null when the page has no such group. RowNames accepts that and returns an empty list;
// callers that index into the rows assert on the pointer first.
const TzPropertyGroup* Group(TzNodeMgr& node, const std::string& name)
{
    return SubGroup(*node.GetProperties(), name);
}

// A page of a drive's linear set-up object or of its rotary or fully closed object.
enum class On { Linear, Extra };

// What one page must show. Both lists are compared whole, so order and count matter as well as the
// names.
struct Layout {
    const char* nodeClass;
    On on;
    std::vector<std::string> groups;
    std::vector<std::string> faults;
};

// One drive on the line at a time: each family's pages with their own.
template <class OnLine>
void CheckLayouts(std::initializer_list<Layout> layouts)
{
    // The drive is shared by the layouts of one call, while a new node is built and set up for
    // each of them.
    OnLine online;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.nodeClass);
        TzObject* page = layout.on == On::Linear ? online.drive->GetLinear() : online.drive->GetExtraPage();
        TzFeedbackNodeMgr node(page, nullptr, nullptr, RecordOf(layout.nodeClass));
        node.SetupNode();
        EXPECT_EQ(GroupNames(node), layout.groups);
        EXPECT_EQ(RowNames(Group(node, "Faults")), layout.faults);
        // The protection group starts with the fault page's setting.
        if (const TzPropertyGroup* protection = Group(node, "Protection"); protection && layout.on == On::Linear) {
            // The size is checked before front() is used. A failed assertion returns from this
            // function, so the layouts after it are then not checked.
            ASSERT_EQ(protection->GetProperties().size(), 3u);
            // Addresses are compared, not names: the row must be the fault page's own attribute,
            // so that both pages show and change one setting and can't drift apart.
            EXPECT_EQ(protection->GetProperties().front(),
                      &static_cast<VexaAFaults*>(online.drive->GetFaults())->GetFollowingErrorLimit());
        }
    }
}

TEST_F(FeedbackNodes, TheSetupPagesShowTheFollowingErrorLimitAndTheirFaultFlagsInPlace)
{
    // Fault 106 appears on the BiSS page but not on the AqB page, which has the converter and Hall
    // faults instead. The rotary page is of the On::Extra kind, so its protection rows aren't
    // compared with the fault page.
    CheckLayouts<VexaABOnLine>({
        {"VexaABLinear1NodeMgr", On::Linear,
         {"Protection", "Deviation Monitor", "Motor Feedback Monitor", "Faults", "Motor Startup Type"},
         {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "39: Converter Pulse Fault",
          "40: Commutation Angle Unknown Fault", "42: Hall Sector Count Range Mismatch", "43: Hall Signal Fault",
          "118: Excess Velocity Error Fault", "120: Converter Hall Fault", "121: Converter Inner Data Fault"}},
        {"VexaABRotary2NodeMgr", On::Extra,
         {"Protection", "Deviation Monitor", "Serial Encoder Monitor", "Motor Feedback Monitor", "Faults"},
         {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "106: Encoder Communication Fault",
          "118: Excess Velocity Error Fault"}},
    });
    // The names belong to the family as well as the number: fault 39 is "Serial Converter Fault"
    // here and "Converter Pulse Fault" on the VexaAB page above.
    CheckLayouts<VexaADOnLine>({
        {"VexaADLinear1NodeMgr", On::Linear,
         {"Protection", "Deviation Monitor", "Converter Monitor", "Faults", "Converter Inner Alarm",
          "Converter Communication Alarm", "Version", "Linear Motor Type", "Hall Sensorless Monitor",
          "Hall Sensorless Angle Search Setting"},
         {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "39: Serial Converter Fault",
          "41: Serial Converter Resolution Mismatch Fault", "42: Hall Sector Count Range Mismatch",
          "43: Hall Signal Fault", "118: Excess Velocity Error Fault"}},
        {"VexaADLinear2NodeMgr", On::Linear,
         {"Protection", "BiSS Data Monitor", "Faults", "Detail BiSS Fault Status", "Hall Sensorless Monitor",
          "BiSS Commutation Angle Value Setting", "Confirmation Status", "Hall Sensorless Angle Search Setting",
          "BiSS MA Clock Setting"},
         {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "40: Commutation Angle Unknown Fault",
          "106: Encoder Communication Fault", "118: Excess Velocity Error Fault"}},
        {"VexaADFullyClosed1NodeMgr", On::Extra,
         {"Converter Configuration", "Load Side Encoder Direction Setting", "Fully Closed System Setting",
          "Protection", "Converter Monitor", "Faults", "Auxiliary Encoder Detail Status", "Converter Inner Alarm",
          "Version"},
         // A containment test: "41: Serial Converter Resolution Mismatch Fault" is not one.
         {"18: Motor Overspeed Fault", "30: Encoder Cable Open Fault", "39: Serial Converter Fault",
          "45: Auxiliary Encoder Fault"}},
    });
}

// The page hangs on the linear object but must show some rows of the rotary one. Names alone can't
// tell the two apart, so the test looks up which object owns the attribute behind a row.
TEST_F(FeedbackNodes, TheRotaryHallSensorlessPageShowsTheRotaryObjectsChoicesAndLevels)
{
    VexaABOnLine online;
    // Made on the linear set-up object, as the rotary branch makes it.
    TzFeedbackNodeMgr node(online.drive->GetLinear(), nullptr, nullptr, RecordOf("VexaABRotaryShortAngleNodeMgr"));
    node.SetupNode();
    TzObject* rotary = online.drive->GetExtraPage();
    const auto owner = [&](const TzAttribute* attribute) {
        for (TzAttribute* own : rotary->GetProperties())
            if (own == attribute)
                return "rotary";
        // This answer means only that the attribute isn't among the rotary object's properties;
        // the linear object itself isn't searched.
        return "linear";
    };
    const TzPropertyGroup* direction = Group(node, "Encoder Direction Set");
    ASSERT_NE(direction, nullptr);
    // The rows are reached by index from 0, so the count is asserted first. Rows 4 and 5 must be
    // the rotary object's, and row 6 is again not.
    ASSERT_EQ(direction->GetProperties().size(), 8u);
    EXPECT_STREQ(owner(direction->GetProperties()[4]), "rotary");
    EXPECT_EQ(direction->GetProperties()[4]->GetAsString(), "CW");
    EXPECT_STREQ(owner(direction->GetProperties()[5]), "rotary");
    EXPECT_STREQ(owner(direction->GetProperties()[6]), "linear");
    const TzPropertyGroup* protection = Group(node, "Protection");
    ASSERT_NE(protection, nullptr);
    ASSERT_EQ(protection->GetProperties().size(), 3u);
    // Row 0 is left out; the two levels after it must come from the rotary object and be given in
    // RPM.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_STREQ(owner(protection->GetProperties()[i]), "rotary");
        EXPECT_EQ(protection->GetProperties()[i]->GetUnits(), "RPM");
    }
    const TzPropertyGroup* search = Group(node, "Short Angle Search Set");
    ASSERT_NE(search, nullptr);
    ASSERT_EQ(search->GetProperties().size(), 9u);
    EXPECT_EQ(search->GetProperties()[7]->GetUnits(), "RPM");
}

TEST_F(FeedbackNodes, TheMotorNodeReportsItsSubGroupsAndItsRegistersAsTheModbusMapNumbersThem)
{
    VexaABOnLine online;
    TzFeedbackNodeMgr node(online.drive->GetMotor(), nullptr, nullptr, RecordOf("VexaABMotorNodeMgr"));
    node.SetupNode();
    std::string report;
    node.Report(report);
    for (const char* name : {"Motor Model", "Phase-phase Motor Resistance", "Motor thermal capacitance : winding to ambient"})
        EXPECT_NE(report.find(name), std::string::npos) << name << "\n" << report;

    // The encoder type register numbers the types from 1, and 5 is 7.
    TzDevice* none = nullptr;
    // This attribute and the model below belong to no device, since the report line needs only
    // their address and value.
    TzUlongAttribute type(none, 2);
    type.SetModbusAddress(907);
    // The mapping isn't one fixed offset: 0 goes out as 0001 and 4 as 0005, one higher, 5 as 0007,
    // two higher, and 8 as 0008, unchanged.
    const std::pair<std::uint32_t, const char*> types[] = {{0, "  907:0001\r\n"}, {4, "  907:0005\r\n"},
                                                           {5, "  907:0007\r\n"}, {8, "  907:0008\r\n"}};
    for (const auto& [value, line] : types) {
        type.SetInternalValue(value);
        EXPECT_EQ(node.BuildModbusReportLine(&type, 0, 20, ""), line) << value;
    }
    // A text register: two characters a register, sixteen registers; the model's end blank.
    TzStringAttribute model(none, 0, TzStringAttribute::NoPadding, ' ');
    model.SetModbusAddress(940);
    // Seven characters fill three registers and half of a fourth: "X-" is 582D, "10" is 3130, "0B"
    // is 3042, and "A" with a blank is 4120. The registers after that hold two blanks, 2020.
    model.SetValue("X-100BA", TzValueOrigin::Given);
    const std::string lines = node.BuildModbusReportLine(&model, 0, 20, "");
    // A line takes 12 characters with its line end, so 24 covers the first two registers.
    EXPECT_EQ(lines.substr(0, 24), "  940:582D\r\n  941:3130\r\n");
    EXPECT_NE(lines.find("  955:2020\r\n"), std::string::npos) << lines;
    // Sixteen lines run from 940 to 955, so the last register checked above is also the last one
    // written.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 16);
}

}  // namespace
}  // namespace feedback_node_test
