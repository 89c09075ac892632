// The motor, encoder and linear set-up pages of the VexaN drive on a simulated drive: the
// write order of a chosen motor and the BiSS warning at the next reset question, the
// firmware and edition texts of the motor page, the encoder ratio and names by firmware,
// the linear set-up object's gates, copies and converter write, and its three pages.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNComm.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa_n_pages_test {
namespace {

using namespace tztest;

using VexaNOnLine = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

// These two texts are compared whole with what the message recorder collected, so a change of
// wording in the drive code, even of one character, must be made here as well.
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kBissWarning = "You must do 'BiSS Commutation Angle Search' operation !!!";
// Queued as the answer to the confirmation in front of a command, so that the command goes on to
// be sent. The boxes with an OK or a No button get their answers from platform::MsgAnswer instead.
constexpr int kYes = 6;
// The control byte the simulated drive returns in place of an acknowledgement, to play a command
// that is turned down.
constexpr unsigned char kRefused = 0x1D;

// The cast is to a reference, so a page of another type throws std::bad_cast and fails the test at
// this point instead of handing on a null pointer.
TzMotorPage& MotorOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzMotorPage&>(*drive.GetMotor());
}

TzEncoderPage& EncoderOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzEncoderPage&>(*drive.GetPage(VexaNetworkDrive::Page::Encoder));
}

TzSetupObject& LinearOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzSetupObject&>(*drive.GetLinear());
}

// Pointer form of the cast: an object of another type gives null, where the reference helpers
// above throw.
TzSetupObject* SetupOf(TzObject* object)
{
    return dynamic_cast<TzSetupObject*>(object);
}

// Puts the version straight into the attribute. Tests that then look at hidden or readable states
// call ApplyFirmwareGate or Attach afterwards, because the gates are judged in those calls.
void SetFirmware(VexaNDrive& drive, std::uint32_t version)
{
    static_cast<TzUlongAttribute&>(drive.Attr("VexaN Current Firmware Version")).SetInternalValue(version);
}

// The frames of the link whose command starts with one of the prefixes, in order.
std::vector<std::string> Sent(const SimDriveLink& link, const std::vector<std::string>& prefixes)
{
    // A prefix counts only at position 0 of the command. With "CHP91", for example, "CHP9132999"
    // is taken and "CHP9032999" is not. An empty result means that no such frame went out, which
    // several tests rely on.
    std::vector<std::string> sent;
    for (const std::string& command : link.Commands())
        for (const std::string& prefix : prefixes)
            if (command.rfind(prefix, 0) == 0) {
                // Leaving the inner loop after the first hit keeps one entry per frame even when
                // two prefixes fit the same command, so the counts and exact lists in the tests
                // stay true.
                sent.push_back(command);
                break;
            }
    return sent;
}

// Returns text and command id of each command row in the order the node built them. Rows of other
// kinds are left out of the result but still have to be released.
std::vector<std::pair<std::string, unsigned>> CommandRows(TzNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    // The node fills the list with raw pointers that belong to the caller from here on.
    node.BuildCommandRows(rows);
    std::vector<std::pair<std::string, unsigned>> texts;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            texts.push_back({command->GetText(), command->GetCommand()});
        // Each row is freed here, whatever its type, and its text has already been copied into a
        // std::string by then.
        delete row;
    }
    return texts;
}

class VexaNMotorPage : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because both records go into the database it provides.
        MotorDatabaseTest::SetUp();
        // The fraction in 2999.9 is deliberate test data: the drive is expected to receive 2999,
        // which tells cutting off from rounding, since rounding would give 3000.
        AddMotor(Db(), {.id = 1, .model = "X-100BA", .maximumSpeed = 2999.9});
        // The linear counterpart: type 1 with encoder 7 is the record that makes the motor page
        // ask for the BiSS angle search.
        AddMotor(Db(), {.id = 2, .model = "L-200BB", .type = 1, .encoder = 7});
    }
};

TEST_F(VexaNMotorPage, ALinearModelIsWrittenInOrderAndWarnsOfTheBissSearchBeforeTheResetQuestion)
{
    // Firmware 517 is the first at which the BiSS settings are readable and writable, so the angle
    // and its flash flag take part in the write.
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzMotorPage& motor = MotorOf(*on.drive);
    ASSERT_TRUE(motor.GetModelAttribute().SetAsString("L-200BB", TzValueOrigin::Given));

    // Each value one write, in the order of the record; the flash flag first (the BiSS page's
    // row over it reads it again after its write).
    const std::vector<std::string> frames = Sent(on.link, {"CHP", "SET611"});
    // Write frames are cut to the command and its three-digit number, so "CHP916600" becomes
    // "CHP916". The list below therefore checks order and completeness without fixing the values,
    // while the read "SET611" is kept whole.
    std::vector<std::string> heads;
    for (const std::string& frame : frames)
        heads.push_back(frame.substr(0, 6) == "SET611" ? frame : frame.substr(0, 6));
    // Guards the front() and back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(frames.front().substr(0, 6), "CHP950");
    // The whole sequence is compared, so an added, missing or moved write fails the test. "CHP907"
    // stands twice in a row, and "SET611" is the read that follows the flash flag and then the
    // write of 611.
    const std::vector<std::string> expected{
        "CHP950", "SET611", "CHP611", "SET611", "CHP901", "CHP900", "CHP903", "CHP902", "CHP904", "CHP905", "CHP906", "CHP920",
        "CHP919", "CHP907", "CHP907", "CHP925", "CHP926", "CHP908", "CHP927", "CHP914", "CHP915", "CHP916", "CHP917",
        "CHP918", "CHP921", "CHP922", "CHP923", "CHP924", "CHP001"};
    EXPECT_EQ(heads, expected) << ::testing::PrintToString(frames);
    // The shortened heads have lost their values, so two of them are checked on the full frames:
    // 916 receives 600, and the last write gives 001 the value 589824.
    EXPECT_NE(std::find(frames.begin(), frames.end(), "CHP916600"), frames.end());
    EXPECT_EQ(frames.back(), "CHP001589824");
    // Choosing a linear model also renames and hides things on the drive: the inertia ratio
    // becomes a mass ratio, the absolute rotations disappear, and the tuningless page counts its
    // target position in pole pitches.
    EXPECT_EQ(motor.GetInertiaRatio().GetName(), "Mass Ratio");
    ASSERT_NE(on.drive->Find("Absolute Rotations"), nullptr);
    EXPECT_TRUE(on.drive->Find("Absolute Rotations")->IsHidden());
    auto* tuningless = dynamic_cast<TzTuningless*>(on.drive->GetTuningless());
    ASSERT_NE(tuningless, nullptr);
    EXPECT_EQ(tuningless->Attr("Target Position").GetUnits(), "Pole Pitch");

    // At the next idle moment: the angle cleared, the warning, then the reset question.
    on.link.Clear();
    on.boxes.Clear();
    // Answers are consumed in the order the boxes appear: OK for the BiSS warning, then No for the
    // reset question, so the drive is not reset in the middle of the test.
    on.boxes.Answer(platform::MsgAnswer::kOk);
    on.boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(Sent(on.link, {"CHP611"}), std::vector<std::string>{"CHP6110"}) << ::testing::PrintToString(on.link.Commands());
    EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{kBissWarning, kResetQuestion}));

    // The warning is given once.
    on.boxes.Clear();
    // One answer is enough this time, as the reset question is expected without the warning before
    // it. The prompt is scheduled by hand because no new write has asked for it.
    on.boxes.Answer(platform::MsgAnswer::kNo);
    on.drive->ScheduleResetPrompt();
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{kResetQuestion});
}

TEST_F(VexaNMotorPage, ARotaryModelWritesItsSpeedAndLinesWithoutScaling)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzMotorPage& motor = MotorOf(*on.drive);
    ASSERT_TRUE(motor.GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    // The prefix "CHP91" covers 910 to 919. In it 913 must carry the speed cut to 2999 and 912 the
    // 2500 lines.
    const std::vector<std::string> frames = Sent(on.link, {"CHP91"});
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "CHP9132999"), 1) << ::testing::PrintToString(frames);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "CHP9122500"), 2) << "the lines and the counts row";
    // Four counts per line: 2500 lines are shown as a resolution of 10000, while the frame to the
    // drive keeps the 2500.
    EXPECT_EQ(motor.Attr("Motor Side Encoder Resolution").GetAsString(), "10000");
    EXPECT_EQ(motor.GetInertiaRatio().GetName(), "Inertia Ratio");
    // The pending flag is what puts the warning in front of the reset question, so a rotary model
    // must leave it unset.
    EXPECT_FALSE(motor.IsBissWarningPending());
}

TEST(VexaNMotorTexts, CurrentUnitsPwmChoicesAndTheStartupNameFollowFirmwareAndEdition)
{
    ScopedConfigHome home;
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        const char* intermittent;
        const char* continuous;
        const char* pwm; // the PWM choice of value 1
        const char* startup;
    };
    // The versions sit at the edges where a text changes: 261 and 262 around the startup name, 513
    // and 514 around the peak units of the intermittent current, 516 and 517 around the second PWM
    // choice. The HBR case shows that this edition returns to the old units and startup name at
    // 517 while its PWM choice still goes by firmware.
    for (const Case& c : {Case{261, false, "Amps", "Amps", nullptr, "Startup communication"},
                          Case{262, false, "Amps", "Amps", nullptr, "Startup Type"},
                          Case{513, false, "Amps", "Amps", nullptr, "Startup Type"},
                          Case{514, false, "Apeak", "Amps", "10kHz", "Startup Type"},
                          Case{516, false, "Apeak", "Apeak", "10kHz", "Startup Type"},
                          Case{517, false, "Apeak", "Apeak", "16kHz", "Startup Type"},
                          Case{517, true, "Amps", "Amps", "16kHz", "Startup communication"}}) {
        SCOPED_TRACE(::testing::Message() << c.firmware << (c.hbr ? " HBR" : ""));
        TzMorvaneApp app;
        // The edition is set before the drive is made, so that the pages are built under it. Both
        // objects live for one pass of the loop, and the drive goes before the application because
        // it was declared later.
        app.m_bHbr = c.hbr;
        VexaNOnLine on{VexaNComm::Instance(), "305", c.firmware};
        TzMotorPage& motor = MotorOf(*on.drive);
        EXPECT_EQ(motor.Attr("Motor Intermittent Current").GetUnits(), c.intermittent);
        EXPECT_EQ(motor.Attr("Motor Continuous Current").GetUnits(), c.continuous);
        // "Startup Type" is the key the attribute is looked up by and stays the same in all cases,
        // while GetName returns the text shown to the user, which may differ from it.
        EXPECT_EQ(motor.Attr("Startup Type").GetName(), c.startup);
        auto* options = static_cast<TzIndexSelection&>(motor.Attr("PWM Switching Frequency")).GetOptions();
        ASSERT_NE(options, nullptr);
        // c.pwm is null in the cases below 514, so the text comparison has to stay inside this
        // branch.
        if (c.firmware >= 514) { // the frequency is there from 514 on
            ASSERT_GE(options->GetCount(), 2);
            EXPECT_EQ(options->GetAsString(0), "8kHz");
            EXPECT_EQ(options->GetAsString(1), c.pwm);
        }

        // The PWM row is on the node from firmware 514.
        TzFeedbackNodeMgr node(&motor, nullptr, nullptr, RecordOf("VexaNMotorNodeMgr", feedback_node::kVexaABMotor));
        // The node puts its rows together in SetupNode, so the property groups are looked at after
        // this call.
        node.SetupNode();
        EXPECT_EQ(Shows(*node.GetProperties(), "PWM Switching Frequency"), c.firmware >= 514);
        EXPECT_TRUE(Shows(*node.GetProperties(), "Field Weakening Mode"));
        EXPECT_TRUE(Shows(*node.GetProperties(), "Field Weakening Start Velocity"));
        EXPECT_TRUE(Shows(*node.GetProperties(), "Motor Overload Detection Level"));
        EXPECT_EQ(CommandRows(node), (std::vector<std::pair<std::string, unsigned>>{{"Refresh Data", 32929},
                                                                                    {"Save Parameters", 42550}}));
    }
}

TEST(VexaNMotorCopy, AnOlderVexaNPageGivesItsValueListAndNotItsMotorCode)
{
    VexaAFactoryScope factory;
    struct Case {
        std::uint32_t source;
        std::uint32_t target;
        bool code; // the motor code copied
    };
    // The resistance has to arrive in all three cases, and the motor code just for 262 into 300. A
    // drive at 261 neither gives its code to one at 300 nor takes one from it.
    for (const Case& c : {Case{262, 300, true}, Case{261, 300, false}, Case{300, 261, false}}) {
        SCOPED_TRACE(::testing::Message() << c.source << " into " << c.target);
        // These drives come from the class factory and are initialised without a link, so the copy
        // works on attribute values alone. The factory returns a base pointer, and the class id
        // passed in is what makes the static_cast right.
        std::unique_ptr<VexaNDrive> from(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
        from->Init();
        SetFirmware(*from, c.source);
        std::unique_ptr<VexaNDrive> to(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
        to->Init();
        SetFirmware(*to, c.target);
        TzMotorPage& source = MotorOf(*from);
        auto& sourceCode = static_cast<TzIndexSelection&>(source.Attr("ZYN Motor Model"));
        ASSERT_GE(sourceCode.GetOptions()->GetCount(), 2);
        const std::string chosen = sourceCode.GetOptions()->GetAsString(0);
        ASSERT_TRUE(sourceCode.SetAsString(chosen, TzValueOrigin::Given));
        ASSERT_TRUE(source.Attr("Phase-phase Motor Resistance").SetAsString("3.000", TzValueOrigin::Given));
        TzMotorPage& target = MotorOf(*to);
        // The target holds no code of the list (a copy never gives that entry, so the
        // source holds a code of it).
        static_cast<TzIndexSelection&>(target.Attr("ZYN Motor Model")).SetInvalid();
        // The code shown before the copy is kept, because that is what the target must still show
        // when the code is not taken over.
        const std::string code = target.Attr("ZYN Motor Model").GetAsString();
        // If both sides showed the same text, a copied code and an untouched one would look alike
        // and the last check would prove nothing.
        ASSERT_NE(code, chosen);
        target.Copy(&source, false);
        EXPECT_EQ(target.Attr("Phase-phase Motor Resistance").GetAsString(), "3.000");
        EXPECT_EQ(target.Attr("ZYN Motor Model").GetAsString(), c.code ? chosen : code);
    }
}

// ---- Encoder page

TEST(VexaNEncoder, TheRatioTextSetsBothCountsOrIsRefusedAndRestored)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzEncoderPage& encoder = EncoderOf(*on.drive);
    TzAttribute& ratio = encoder.Attr("Encoder Output Ratio");
    struct Case {
        const char* text;
        const char* shown;
        std::vector<std::string> frames;
        const char* message; // the box shown, or null
    };
    // The cases share one drive and depend on their order. "3:1" writes 311 as 3 and 312 as 1.
    // "2.7:1" is cut to 2, giving "CHP3112" and "CHP3121". The two refused texts must then leave
    // that "2:1" standing and send nothing.
    for (const Case& c : {Case{"3:1", "3:1", {"CHP3113", "CHP3121"}, nullptr},
                          Case{"2.7:1", "2:1", {"CHP3112", "CHP3121"}, nullptr},
                          Case{"0:1", "2:1", {}, ""},
                          Case{"abc", "2:1", {}, "Invalid Ratio Format"}}) {
        SCOPED_TRACE(c.text);
        // Frames and boxes of the case before are dropped, so each case is judged by its own
        // traffic while the ratio itself carries over.
        on.link.Clear();
        on.boxes.Clear();
        ratio.SetAsString(c.text, TzValueOrigin::Given);
        EXPECT_EQ(ratio.GetAsString(), c.shown);
        EXPECT_EQ(Sent(on.link, {"CHP311", "CHP312"}), c.frames);
        if (!c.message) {
            EXPECT_TRUE(on.boxes.Texts().empty()) << ::testing::PrintToString(on.boxes.Texts());
        } else {
            ASSERT_EQ(on.boxes.Texts().size(), 1u);
            // An empty message in the table means that one box must appear but its wording is left
            // open. Null, handled above, means that no box may appear.
            if (*c.message) {
                EXPECT_EQ(on.boxes.Texts().front(), c.message);
            }
        }
    }
}

TEST(VexaNEncoder, TheNodeAndTheNamesFollowTheFirmwareAndTheEdition)
{
    ScopedConfigHome home;
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        const char* ratio;
        const char* reset;  // the single turn reset's name, null when the row is missing
        std::vector<std::string> groups;
        bool touchProbeFunction;
    };
    // Each later version adds to the page: the reset row at 262, the longer ratio name at 276, the
    // second touch probe and its function at 514, the gear ratio at 517. The HBR edition at 517 is
    // expected to look like 261, so the edition outweighs the version here.
    const Case cases[] = {
        {261, false, "Output Ratio", nullptr, {"Touch Probe"}, false},
        {262, false, "Output Ratio", "Absolute Single-Turn Reset", {"Touch Probe"}, false},
        {276, false, "Encoder Output Ratio", "Absolute Single Turn Reset", {"Touch Probe"}, false},
        {514, false, "Encoder Output Ratio", "Absolute Single Turn Reset", {"Touch Probe 1", "Touch Probe 2"}, true},
        {517, false, "Encoder Output Ratio", "Absolute Single Turn Reset",
         {"Touch Probe 1", "Touch Probe 2", "Gear Ratio"}, true},
        {517, true, "Output Ratio", nullptr, {"Touch Probe"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firmware << (c.hbr ? " HBR" : ""));
        TzMorvaneApp app;
        app.m_bHbr = c.hbr;
        VexaNOnLine on{VexaNComm::Instance(), "305", c.firmware};
        TzEncoderPage& encoder = EncoderOf(*on.drive);
        auto* made = dynamic_cast<TzFeedbackNodeMgr*>(feedback_node::MakeNode(&encoder, nullptr, nullptr));
        ASSERT_NE(made, nullptr);
        // The node from MakeNode is owned by the test. It is taken over after the type check, so a
        // failed cast is reported before anything uses the pointer.
        std::unique_ptr<TzFeedbackNodeMgr> node(made);
        node->SetupNode();
        TzPropertyGroup& root = *node->GetProperties();
        EXPECT_EQ(GroupNames(root), c.groups);
        // The attribute is found by its fixed key, and the name compared is the displayed one,
        // which is "Output Ratio" for 261, 262 and the HBR edition.
        EXPECT_EQ(encoder.Attr("Encoder Output Ratio").GetName(), c.ratio);
        EXPECT_TRUE(Shows(root, c.ratio));
        const std::vector<std::string> rows = RowNames(&root);
        // The row has two spellings, "Single-Turn" at 262 and "Single Turn" from 276 on. Searching
        // for the common beginning catches both, so a row under the wrong name is not mistaken for
        // a missing one.
        const bool resetRow = std::any_of(rows.begin(), rows.end(), [](const std::string& name) {
            return name.rfind("Absolute Single", 0) == 0;
        });
        EXPECT_EQ(resetRow, c.reset != nullptr) << ::testing::PrintToString(rows);
        if (c.reset) {
            EXPECT_EQ(encoder.Attr("Absolute Single Turn Reset").GetName(), c.reset);
        }
        EXPECT_EQ(Shows(root, "Touch Probe Function"), c.touchProbeFunction);
        // Outside the HBR edition the two absolute options are on the property list.
        std::vector<std::string> names;
        // The property list is not the same as the rows on the page: at 261 the reset has no row,
        // yet the backup battery must still be in this list once.
        for (TzAttribute* attribute : encoder.GetProperties())
            names.push_back(attribute->GetName());
        EXPECT_EQ(std::count(names.begin(), names.end(), "Encoder Backup Battery"), c.hbr ? 0 : 1);
        EXPECT_EQ(CommandRows(*node), (std::vector<std::pair<std::string, unsigned>>{{"Absolute Encoder Reset", 42551},
                                                                                     {"Save Parameters", 42550}}));
    }
}

TEST(VexaNEncoder, ACopyFromAnOlderDriveTakesTheCountsAndTheFirstAbsoluteOptions)
{
    VexaAFactoryScope factory;
    struct Case {
        std::uint32_t source;
        std::uint32_t target;
        const char* battery;
    };
    // A whole copy keeps the source's "Installed"; from a drive without the options the
    // target gets its first ones.
    for (const Case& c : {Case{300, 300, "Installed"}, Case{261, 300, "Not Installed"}}) {
        SCOPED_TRACE(::testing::Message() << c.source << " into " << c.target);
        std::unique_ptr<VexaNDrive> from(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
        from->Init();
        SetFirmware(*from, c.source);
        std::unique_ptr<VexaNDrive> to(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
        to->Init();
        SetFirmware(*to, c.target);
        TzEncoderPage& source = EncoderOf(*from);
        // Output counts come first in the ratio text, so "5:2" has to arrive in the target as 5
        // output counts and 2 motor counts.
        ASSERT_TRUE(source.Attr("Encoder Output Ratio").SetAsString("5:2", TzValueOrigin::Given));
        ASSERT_TRUE(source.Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));
        ASSERT_TRUE(source.Attr("Absolute Single Turn Reset").SetAsString("Disable", TzValueOrigin::Given));
        TzEncoderPage& target = EncoderOf(*to);
        // The target starts at "Installed" as well. The expected "Not Installed" after a copy from
        // 261 can then come just from the copy resetting it, not from a value that happened to be
        // there.
        ASSERT_TRUE(target.Attr("Encoder Backup Battery").SetAsString("Installed", TzValueOrigin::Given));
        target.Copy(&source, false);
        EXPECT_EQ(target.Attr("Encoder Output Ratio, Output Counts").GetAsString(), "5");
        EXPECT_EQ(target.Attr("Encoder Output Ratio, Motor Counts").GetAsString(), "2");
        EXPECT_EQ(target.Attr("Encoder Backup Battery").GetAsString(), c.battery);
        EXPECT_EQ(target.Attr("Absolute Single Turn Reset").GetAsString(), c.source >= 262 ? "Disable" : "Enable");
    }
}

TEST(VexaNEncoder, WithTheBlobOptionTheNodeProgramsTheEncoderAByteAFrame)
{
    ScopedConfigHome home;
    TzMorvaneApp app;
    // Blob mode is switched on before the drive and the node exist, and it is what adds "Program
    // Encoder..." to the command rows checked below.
    app.SetBlobMode(true);
    TempDir dir;
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    // The simulated drive must know the programming commands before the run starts, since the
    // writing is judged by their acknowledgements.
    AcknowledgeEncoderWrites(on.link.drive);
    TzEncoderPage& encoder = EncoderOf(*on.drive);
    TzFeedbackNodeMgr node(&encoder, nullptr, nullptr, RecordOf("VexaNEncoderNodeMgr", feedback_node::kVexaABMotor));
    node.SetupNode();
    EXPECT_EQ(CommandRows(node), (std::vector<std::pair<std::string, unsigned>>{
                                     {"Absolute Encoder Reset", 42551}, {"Program Encoder...", 32941},
                                     {"Save Parameters", 42550}}));
    WriteImage(dir.File("motor.tef"));
    encoder.Attr("Tef File").SetAsString(dir.File("motor.tef"), TzValueOrigin::Given);
    on.link.Clear();
    on.boxes.Answer(platform::MsgAnswer::kOk);
    node.DoCommand(feedback_node::kStartProgram);
    const std::vector<std::string> all = on.link.Commands();
    ASSERT_FALSE(all.empty());
    // The servo is switched off before the first byte is sent, so "SVROF" has to be the very first
    // command after the link was cleared.
    EXPECT_EQ(all.front(), "SVROF");
    const std::vector<std::string> frames = Sent(on.link, {"SED"});
    // One frame per byte, 80 in all, numbered from 0. The last number is 79, which is 4F in
    // hexadecimal and gives the "004F" after "SED" in the last frame.
    ASSERT_EQ(frames.size(), 80u);
    EXPECT_EQ(frames.front(), "SED00000000");
    EXPECT_EQ(frames.back(), "SED004F0050");
    EXPECT_EQ(encoder.Attr("Status").GetAsString(), "Programming Complete");
}

// ---- Linear set-up object and pages

std::string CommandOf(const std::string& frame)
{
    // Takes off four leading and three trailing characters of a frame. A frame of 12 characters
    // leaves the five of "CEW01", one of exactly 7 leaves an empty command, and a shorter one is
    // returned as it is, which also keeps the subtraction from wrapping around.
    return frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : frame;
}

// The converter commands answered by `answer` ("<ack>" acknowledged, "TOK" as a state, a
// value otherwise); the rest by the simulated drive.
void AnswerConverter(SimDriveLink& link, std::function<std::string(const std::string&)> answer)
{
    // The responder stays on the link after this function returns. It holds the link by reference,
    // so the link must outlive it, and it holds its own copy of the answer function.
    link.sim.SetResponder([&link, answer](const std::string& frame) {
        const std::string command = CommandOf(frame);
        // "CEW" is matched as a prefix since its steps carry numbers, whereas the read "CER" must
        // match whole. Other frames go to the simulated drive unchanged.
        if (command.rfind("CEW", 0) != 0 && command != "CER")
            return link.drive.Respond(frame);
        const std::string reply = answer(command);
        if (reply == "<ack>") {
            // The command is registered just before the frame is passed on, so the simulated drive
            // builds the acknowledgement itself.
            link.drive.AddAcknowledged(command);
            return link.drive.Respond(frame);
        }
        return reply == "TOK" ? AsciiFrame("01#TOK") : AsciiReply(1, reply);
    });
}

struct VexaNLinearSetup : ::testing::Test {
    // The waits between two polls are replaced by nothing, so loops that poll the drive up to
    // their bound run without real delay.
    VexaNLinearSetup() { feedback::SetWaiter([](int) {}); }
    // The waiter is shared by all tests of the program. Setting it empty again keeps a function
    // that refers to one test's local variables from being called in a later test.
    ~VexaNLinearSetup() override { feedback::SetWaiter({}); }
};

TEST_F(VexaNLinearSetup, TheAttributesFollowTheirFirmwareGates)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    EXPECT_EQ(linear.GetClass(), -525);
    EXPECT_EQ(linear.Find("Angle Search Current Command Slope"), nullptr);
    EXPECT_EQ(linear.Find("Angle Search Current Command Ratio"), nullptr);
    struct Case {
        const char* name;
        std::uint32_t from;
    };
    // Each gate is tried one version below its limit and at the limit, 516 and 517 for the BiSS
    // clock for instance. The same object is used throughout, so the attributes must be able to
    // disappear again as well as appear.
    for (const Case& c : {Case{"Converter EEPROM Write Enable", 276}, Case{"Angle Search Moving Count", 276},
                          Case{"Encoder Feedback Forward Direction", 276}, Case{"Linear Motor Overspeed Level", 514},
                          Case{"Linear Motor Velocity Error Limit", 515}, Case{"BiSS Master Clock Frequency", 517},
                          Case{"BiSS Commutation Angle Value", 517},
                          Case{"BiSS Commutation Angle Search Enable", 517}})
        for (std::uint32_t firmware : {c.from - 1, c.from}) {
            SetFirmware(*on.drive, firmware);
            // A new version number alone does not move the gates in this test; they are applied
            // again before the states are read.
            linear.ApplyFirmwareGate();
            TzAttribute& attribute = linear.Attr(c.name);
            const bool on_ = firmware >= c.from;
            EXPECT_EQ(attribute.IsReadable(), on_) << c.name << " " << firmware;
            EXPECT_EQ(attribute.IsWritable(), on_) << c.name << " " << firmware;
            EXPECT_EQ(attribute.IsHidden(), !on_) << c.name << " " << firmware;
            // The raw converter text stays hidden at every version tried, also where its write
            // permission is shown.
            EXPECT_TRUE(linear.Attr("Converter EEPROM").IsHidden());
        }
}

TEST_F(VexaNLinearSetup, WritingTheDirectionOrTheBissClockAsksForAReset)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    struct Case {
        const char* name;
        const char* value;
        bool prompt;
    };
    for (const Case& c : {Case{"Encoder Feedback Forward Direction", "B Leads A", true},
                          Case{"BiSS Master Clock Frequency", "2.5MHz", true},
                          Case{"Short Angle Search Command Ratio", "60", false}}) {
        // Discards idle work left by the case before, so a reset question counted below belongs to
        // the write of this case. The next call of Instance starts from a new controller.
        TzIdleController::DestroyInstance();
        on.boxes.Clear();
        ASSERT_TRUE(linear.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given)) << c.name;
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        const auto texts = on.boxes.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kResetQuestion), c.prompt ? 1 : 0) << c.name;
    }
}

TEST_F(VexaNLinearSetup, CopiesTakeAVexaAConverterTextFromItsFirmware259AndResetTheFlashFlag)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> vexaA(static_cast<VexaADrive*>(factory.factory.CreateObject(VexaADrive::kClassId)));
    vexaA->Init();
    ASSERT_TRUE(SetupOf(vexaA->GetLinear())->Attr("Converter EEPROM").SetAsString("1051", TzValueOrigin::Given));
    // The source keeps "1051" in both passes and just its version changes. At 258 the text is not
    // taken over and the target ends at "0000", at 259 it arrives.
    for (const auto& [firmware, text] : {std::pair<std::uint32_t, const char*>{258, "0000"}, {259, "1051"}}) {
        static_cast<TzUlongAttribute&>(vexaA->Attr("VexaA Current Firmware Version")).SetInternalValue(firmware);
        std::unique_ptr<VexaNDrive> to(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
        to->Init();
        // "2222" is neither of the expected results, so "0000" proves that the copy overwrites the
        // text even when it does not take the source's.
        LinearOf(*to).Attr("Converter EEPROM").SetAsString("2222", TzValueOrigin::Given);
        // For a VexaA source the drive itself is handed over, while the copy between two VexaN
        // objects further down passes the linear object.
        LinearOf(*to).Copy(vexaA.get(), false);
        EXPECT_EQ(LinearOf(*to).Attr("Converter EEPROM").GetAsString(), text) << firmware;
    }

    // From another VexaN object: its settings, the flash flag back at "Not Finish".
    std::unique_ptr<VexaNDrive> from(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
    from->Init();
    ASSERT_TRUE(LinearOf(*from).Attr("Short Angle Search Stop Time").SetAsString("77", TzValueOrigin::Given));
    // The source flag is set to "Finish" so that "Not Finish" in the target shows a reset and not
    // a value copied from an untouched source.
    ASSERT_TRUE(LinearOf(*from).Attr("Writing BiSS Commutation Angle to Flash").SetAsString("Finish", TzValueOrigin::Given));
    std::unique_ptr<VexaNDrive> to(static_cast<VexaNDrive*>(factory.factory.CreateObject(VexaNDrive::kClassId)));
    to->Init();
    LinearOf(*to).Copy(&LinearOf(*from), false);
    EXPECT_EQ(LinearOf(*to).Attr("Short Angle Search Stop Time").GetAsString(), "77");
    EXPECT_EQ(LinearOf(*to).Attr("Writing BiSS Commutation Angle to Flash").GetAsString(), "Not Finish");
}

TEST_F(VexaNLinearSetup, TheAqBPageWritesAndReadsTheConverterAndWithdrawsTheWritePermissionOnClose)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    TzFeedbackNodeMgr aqb(&linear, nullptr, nullptr, RecordOf("VexaNLinear1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    std::string read = "";
    // The answer function holds this flag and the read text by reference, so changing them later
    // in the test changes what the converter replies without installing a new responder.
    bool silent = false;
    AnswerConverter(on.link, [&](const std::string& command) -> std::string {
        if (command == "CEW01")
            return "<ack>";
        if (command == "CEW02")
            return silent ? "BSY" : "TOK";
        if (command == "CEW03")
            return "12&34&56";
        return read;
    });
    on.boxes.Answer(kYes);
    aqb.DoCommand(42576);
    // Command, poll and read-back: "CEW01" is acknowledged, "CEW02" is asked until "TOK" comes,
    // here at the first poll, and "CEW03" fetches the bytes.
    EXPECT_EQ(Sent(on.link, {"CEW"}), (std::vector<std::string>{"CEW01", "CEW02", "CEW03"}));
    EXPECT_EQ(linear.Image().Byte(0).GetAsString().substr(0, 4), "0x12");
    EXPECT_EQ(linear.Image().Byte(1).GetAsString().substr(0, 4), "0x34");
    EXPECT_EQ(linear.Image().Byte(2).GetAsString().substr(0, 4), "0x56");
    // The first three bytes form one number with the highest first: 0x12, 0x34 and 0x56 make
    // 0x123456, which is 1193046.
    EXPECT_EQ(linear.Find("Resolution Data")->GetAsString(), "1193046");

    // A converter that never finishes ends at the bound with a message, no read-back.
    silent = true;
    on.link.Clear();
    on.boxes.Clear();
    on.boxes.Answer(kYes);
    aqb.DoCommand(42576);
    const std::vector<std::string> polls = Sent(on.link, {"CEW"});
    EXPECT_EQ(std::count(polls.begin(), polls.end(), "CEW03"), 0);
    EXPECT_EQ(on.boxes.Texts().back(), converter::kWriteTimeoutText);

    // An empty read: the converter message and nothing else.
    on.boxes.Clear();
    on.boxes.Answer(kYes);
    aqb.DoCommand(42577);
    EXPECT_EQ(on.boxes.Texts().back(), "Please Check a Linear Converter");

    // Closing the page sets "Converter EEPROM Write Enable" back to "Disable".
    ASSERT_TRUE(linear.Attr("Converter EEPROM Write Enable").SetAsString("Enable", TzValueOrigin::Given));
    // Enabling the permission has already caused traffic. After clearing, a "CHP521" frame can
    // come just from closing the page, which proves that the drive is told too and not the
    // attribute alone.
    on.link.Clear();
    EXPECT_TRUE(aqb.CanClose(nullptr));
    EXPECT_EQ(linear.Attr("Converter EEPROM Write Enable").GetAsString(), "Disable");
    EXPECT_FALSE(Sent(on.link, {"CHP521"}).empty());
}

TEST_F(VexaNLinearSetup, CheckChecksumJudgesByTheEncoderCableFaultAndReportsARefusal)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzFeedbackNodeMgr aqb(&LinearOf(*on.drive), nullptr, nullptr,
                          RecordOf("VexaNLinear1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    // Both commands must be acknowledged beforehand for the first run to reach its good result;
    // the second run then replaces the answer to "ETC23" by the refusal.
    on.link.drive.AddAcknowledged("RST");
    on.link.drive.AddAcknowledged("ETC23");
    on.boxes.Answer(kYes);
    aqb.DoCommand(42578);
    EXPECT_EQ(on.boxes.Texts(),
              (std::vector<std::string>{"Caution!\n\nDo you want to Calculate checksum?", feedback_node::kChecksumRight}));
    // The command is searched anywhere in the frame because the frame carries characters around
    // it. All other commands still go to the simulated drive, so the refusal is the one difference
    // from the first run.
    on.link.sim.SetResponder([&on](const std::string& frame) {
        return frame.find("ETC23") != std::string::npos ? Ctl(kRefused) : on.link.drive.Respond(frame);
    });
    on.boxes.Clear();
    on.boxes.Answer(kYes);
    aqb.DoCommand(42578);
    ASSERT_FALSE(on.boxes.Texts().empty());
    EXPECT_EQ(on.boxes.Texts().back(), feedback_node::kChecksumRefused);
}

void DeleteChildren(QTreeWidgetItem& root)
{
    // takeChild removes the item from the root, so the count falls with each pass and the loop
    // ends.
    while (root.childCount()) {
        QTreeWidgetItem* child = root.takeChild(0);
        // The manager is looked up through the item and must go first. Qt's tree item would delete
        // its child items by itself, but not the node managers attached to them.
        delete TzWorkspaceView::NodeMgrOf(child);
        delete child;
    }
}

TEST_F(VexaNLinearSetup, TheFolderAndTheAqBPageFollowTheDrivesFirmware)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    struct Case {
        std::uint32_t firmware;
        std::vector<std::string> pages;
        std::vector<std::string> groups;
    };
    const std::vector<std::string> two{"AqB Scale Type", "Hall Sensorless Type"};
    const std::vector<std::string> three{"AqB Scale Type", "Hall Sensorless Type", "BiSS Scale Type"};
    const std::vector<std::string> below515{"Converter Monitor", "Converter Inner Alarm", "Faults", "Version",
                                            "Linear Motor Type"};
    // Groups are compared in order. From 515 two groups come in front of the older list. At 517
    // "Faults" also moves ahead of "Converter Inner Alarm" and another alarm group follows, so
    // that list is written out in full.
    std::vector<std::string> from515 = below515;
    from515.insert(from515.begin(), {"Protection", "Deviation Monitor"});
    const std::vector<std::string> from517{"Protection", "Deviation Monitor", "Converter Monitor", "Faults",
                                           "Converter Inner Alarm", "Converter Communication Alarm", "Version",
                                           "Linear Motor Type"};
    for (const Case& c : {Case{514, two, below515}, Case{516, two, from515}, Case{517, three, from517}}) {
        SCOPED_TRACE(c.firmware);
        SetFirmware(*on.drive, c.firmware);
        linear.ApplyFirmwareGate();
        // Declared before the folder node that receives it as a parameter, so it is destroyed
        // after that node at the end of the pass.
        QTreeWidgetItem root;
        auto* made = dynamic_cast<TzFeedbackNodeMgr*>(feedback_node::MakeNode(&linear, &root, nullptr));
        ASSERT_NE(made, nullptr);
        std::unique_ptr<TzFeedbackNodeMgr> folder(made);
        folder->SetupNode();
        std::vector<std::string> pages;
        for (int i = 0; i < root.childCount(); ++i)
            pages.push_back(root.child(i)->text(0).toStdString());
        EXPECT_EQ(pages, c.pages);
        TzFeedbackNodeMgr aqb(&linear, nullptr, nullptr, RecordOf("VexaNLinear1NodeMgr", feedback_node::kVexaABMotor));
        aqb.SetupNode();
        EXPECT_EQ(GroupNames(*aqb.GetProperties()), c.groups);
        const auto rows = CommandRows(aqb);
        // Command 42590 must be absent at 514 and stand on the page exactly once at 516 and 517.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.second == 42590; }),
                  c.firmware >= 515 ? 1 : 0);
        DeleteChildren(root);
    }
}

TEST_F(VexaNLinearSetup, TheBissSearchNeedsItsFlagAndOffersOnlyTheTipsWhileItRuns)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    TzFeedbackNodeMgr biss(&linear, nullptr, nullptr, RecordOf("VexaNLinear2NodeMgr", feedback_node::kVexaABMotor));
    biss.SetupNode();
    on.link.drive.AddAcknowledged("BAS");
    // With the flag off the command must stop at one message: no confirmation is answered here and
    // no "BAS" may go out.
    ASSERT_TRUE(linear.Attr("BiSS Commutation Angle Search Enable").SetAsString("Disable", TzValueOrigin::Given));
    on.link.Clear();
    biss.DoCommand(42623);
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{feedback_node::kSearchDisabled});
    EXPECT_TRUE(Sent(on.link, {"BAS"}).empty());

    ASSERT_TRUE(linear.Attr("BiSS Commutation Angle Search Enable").SetAsString("Enable", TzValueOrigin::Given));
    std::vector<std::pair<std::string, unsigned>> during;
    // The waiter serves as a view into the running search: the page waits between its polls, and
    // at the first wait the rows offered at that moment are recorded. If the search did not wait,
    // the list would stay empty and the comparison below would fail.
    feedback::SetWaiter([&](int) {
        if (during.empty())
            during = CommandRows(biss);
    });
    on.link.Clear();
    on.boxes.Clear();
    on.boxes.Answer(kYes);
    biss.DoCommand(42623);
    EXPECT_EQ(Sent(on.link, {"BAS"}), std::vector<std::string>{"BAS"});
    EXPECT_EQ(during, (std::vector<std::pair<std::string, unsigned>>{{"View Tooltips", 42631}}));
    // Once the search is over the full set of six commands must be back, so the restriction does
    // not outlast the run.
    EXPECT_EQ(CommandRows(biss).size(), 6u);
}

TEST_F(VexaNLinearSetup, TheHallSensorlessCommandsWarnYetAskAndTheBissWriteAsksForTheResetAtOnce)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 517};
    TzSetupObject& linear = LinearOf(*on.drive);
    TzFeedbackNodeMgr shortAngle(&linear, nullptr, nullptr,
                                 RecordOf("VexaNLinearShortAngleNodeMgr", feedback_node::kVexaABMotor));
    shortAngle.SetupNode();
    for (const char* mnemonic : {"MEP", "CPD", "MLF", "BVF"})
        on.link.drive.AddAcknowledged(mnemonic);
    // The warning goes by the drive's own flag (character 2 of 539), read before each command.
    on.link.drive.SetValue("SET539", "0000");
    ASSERT_EQ(linear.Attr("Encoder Direction Setup Enable").GetAsString(), "Disable");
    struct Case {
        unsigned id;
        const char* mnemonic;
        const char* question;
    };
    // Unlike the BiSS search, a disabled flag does not stop these commands. The warning is
    // confirmed with OK, the question with Yes, and the mnemonic is still sent, after exactly one
    // read of 539.
    for (const Case& c : {Case{46119, "MEP", "Caution!\n\nDo you want to Clear Encoder Direction Setup Finish?"},
                          Case{46120, "CPD", "Caution!\n\nDo you want to check encoder feedback forward direction?"},
                          Case{46121, "MLF", "Caution!\n\nDo you want to Finish Encoder Direction Setup?"}}) {
        on.boxes.Clear();
        on.boxes.Answer(platform::MsgAnswer::kOk);
        on.boxes.Answer(kYes);
        on.link.Clear();
        shortAngle.DoCommand(c.id);
        EXPECT_EQ(on.boxes.Texts(), (std::vector<std::string>{feedback_node::kDirectionDisabled, c.question}));
        EXPECT_EQ(on.link.Commands(), (std::vector<std::string>{"SET539", c.mnemonic}));
    }

    // "Write BiSS Communication Angle to Finish": "BVF", then the reset question at once.
    TzFeedbackNodeMgr biss(&linear, nullptr, nullptr, RecordOf("VexaNLinear2NodeMgr", feedback_node::kVexaABMotor));
    biss.SetupNode();
    ASSERT_TRUE(linear.Attr("BiSS Commutation Angle Search Enable").SetAsString("Enable", TzValueOrigin::Given));
    on.link.Clear();
    on.boxes.Clear();
    // Yes lets the angle be saved and No declines the reset. No idle pass is run in this part, so
    // the reset question seen below has to come from within DoCommand.
    on.boxes.Answer(kYes);
    on.boxes.Answer(platform::MsgAnswer::kNo);
    biss.DoCommand(42625);
    EXPECT_EQ(Sent(on.link, {"BVF"}), std::vector<std::string>{"BVF"});
    EXPECT_EQ(on.boxes.Texts(),
              (std::vector<std::string>{"Caution!\n\nDo you want to Save the BiSS commutation angle for linear motor?",
                                        kResetQuestion}));
}

// ---- Fully closed system

TzSetupObject& ClosedOf(VexaNetworkDrive& drive)
{
    // Same kind of cast as for the other pages: a fully closed page of another type throws instead
    // of returning null.
    return dynamic_cast<TzSetupObject&>(*drive.GetPage(VexaNetworkDrive::Page::FullyClosed));
}

TEST_F(VexaNLinearSetup, TheFullyClosedPagesFollowFirmware522AndTheLoopTurnsTheNotchFilterChoice)
{
    VexaNOnLine on{VexaNComm::Instance(), "305", 522};
    TzSetupObject& closed = ClosedOf(*on.drive);
    EXPECT_EQ(closed.GetClass(), -498);
    auto* resonant = dynamic_cast<TzResonant*>(on.drive->GetResonant());
    ASSERT_NE(resonant, nullptr);
    TzAttribute* notch = resonant->Find("ANF Function");
    ASSERT_NE(notch, nullptr);

    // The loop choice read at the attach decides; a change decides again.
    EXPECT_TRUE(notch->GetEnabled());
    // The choice acts on an attribute of another page: the fully closed loop disables the notch
    // filter function and the semi closed loop enables it again.
    ASSERT_TRUE(closed.Attr("Fully Closed System Selection").SetAsString("Fully Closed System", TzValueOrigin::Given));
    EXPECT_FALSE(notch->GetEnabled());
    ASSERT_TRUE(closed.Attr("Fully Closed System Selection").SetAsString("Semi Closed System", TzValueOrigin::Given));
    EXPECT_TRUE(notch->GetEnabled());
    // Here the choice comes from the drive and not from a write. The simulated drive answers 1 to
    // "SET323", the attach reads it, and the notch filter function must be disabled by that
    // reading alone.
    on.link.drive.SetValue("SET323", "1");
    SetFirmware(*on.drive, 522);
    closed.Attach(&on.device, 1, 0);
    EXPECT_FALSE(notch->GetEnabled());

    // The scale type asks for the reset, the error level does not.
    struct Case {
        const char* name;
        const char* value;
        bool prompt;
    };
    for (const Case& c : {Case{"Load Side Encoder Type", "BiSS Type Scale", true},
                          Case{"Load Side BiSS Protocol", "Load Side BiSS 32bit", true},
                          Case{"Position Difference Error Level", "500", false}}) {
        // The question the last write left is answered first.
        if (on.drive->IsResetPromptPending()) {
            on.boxes.Answer(platform::MsgAnswer::kNo);
            TzIdleController::Instance()->DoIdle();
            TzIdleController::Instance()->DoIdle();
        }
        ASSERT_FALSE(on.drive->IsResetPromptPending());
        on.boxes.Clear();
        // An answer is queued just where a question is expected, so no unused one is left over for
        // a later box.
        if (c.prompt)
            on.boxes.Answer(platform::MsgAnswer::kNo);
        ASSERT_TRUE(closed.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given)) << c.name;
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        const auto texts = on.boxes.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kResetQuestion), c.prompt ? 1 : 0) << c.name;
    }

    // The AqB page's load-side write: "CWF01", "CWF02" to "TOK", the read-back decoded.
    TzFeedbackNodeMgr aqb(&closed, nullptr, nullptr, RecordOf("VexaNFullyClosed1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    std::string bytes;
    // Builds "01&02&...&17", 23 hexadecimal values with a separator before each but the first.
    // Byte k - 1 therefore holds k, which lets every position be recognised by its value: byte 0
    // is 0x01 and byte 22 is 0x17.
    for (int k = 1; k <= 23; ++k) {
        char piece[8];
        std::snprintf(piece, sizeof piece, k == 1 ? "%02X" : "&%02X", k);
        bytes += piece;
    }
    // The load side uses the "CWF" commands, which AnswerConverter does not know, so it gets its
    // own responder with the same three steps.
    on.link.sim.SetResponder([&on, bytes](const std::string& frame) {
        const std::string command = CommandOf(frame);
        if (command == "CWF01") {
            on.link.drive.AddAcknowledged(command);
            return on.link.drive.Respond(frame);
        }
        if (command == "CWF02")
            return AsciiFrame("01#TOK");
        if (command == "CWF03")
            return AsciiReply(1, bytes);
        return on.link.drive.Respond(frame);
    });
    on.link.Clear();
    on.boxes.Clear();
    on.boxes.Answer(kYes);
    aqb.DoCommand(42576);
    EXPECT_EQ(Sent(on.link, {"CWF"}), (std::vector<std::string>{"CWF01", "CWF02", "CWF03"}));
    EXPECT_EQ(closed.Image().Byte(0).GetAsString().substr(0, 4), "0x01");
    EXPECT_EQ(closed.Image().Byte(22).GetAsString().substr(0, 4), "0x17");
    // Bytes 0x01, 0x02 and 0x03 with the highest first make 0x010203, which is 65536 + 512 + 3 =
    // 66051.
    EXPECT_EQ(closed.Find("Resolution Data")->GetAsString(), "66051");
    // Byte 21 holds 0x16, which is 22 as well, but the text of a byte begins with "0x". The plain
    // "22" shows that the composed value is being read.
    EXPECT_EQ(closed.Image().Composed(7).GetAsString(), "22") << "the composed value, not byte 21";
}

TEST_F(VexaNLinearSetup, Below522TheFullyClosedSettingsAreHiddenAndItsMonitorsUnread)
{
    // 521 is the last version below the gate, the counterpart to 522 in the test before.
    VexaNOnLine on{VexaNComm::Instance(), "305", 521};
    TzSetupObject& closed = ClosedOf(*on.drive);
    for (const char* name : {"Fully Closed System Selection", "Load Side BiSS Protocol", "Scale Resolution",
                             "ABSS Data(LoadSide)"}) {
        EXPECT_FALSE(closed.Attr(name).GetEnabled()) << name;
        EXPECT_TRUE(closed.Attr(name).IsHidden()) << name;
    }
    EXPECT_FALSE(closed.Attr("[ A ] Load Side Feedback Pulse").IsReadable());
    // Connecting has already read from the drive, so the link is cleared to judge the refresh by
    // its own frames. The unreadable load side monitor must not be asked for with "MDE100".
    on.link.Clear();
    closed.Refresh();
    EXPECT_TRUE(Sent(on.link, {"MDE100"}).empty()) << ::testing::PrintToString(on.link.Commands());
}

}  // namespace
}  // namespace vexa_n_pages_test
