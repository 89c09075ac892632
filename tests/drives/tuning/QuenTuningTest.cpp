// The gain tuning page and node of a Quen axis: identity, initial values and ranges, the
// property order, the special-firmware rows on a connected axis, the gain copies in their
// order, the single reset question, and the node's commands (autotuning question and
// tuning-mode refusal, the repeated test of the test mode).

#include "app/shell/TzMorvaneApp.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quen_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kOffLine = "The drive is off-line.";
constexpr const char* kReset = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kAutotuningQuestion =
    "Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will move the motor. Do you want "
    "to continue with Off-LineAutotuning?";
const char* const kSpecialRows[] = {"Synchronous Error Compensator Gain", "Synchronous Error Compensator Fine Gain",
                                    "Synchronous Error Compensator DDC Gain", "Velocity Observer Enable",
                                    "Observer LPF(K_r)"};

struct QuenTuningPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<QuenDrive> drive{factory.Make<QuenDrive>()};
    QuenTuning& page = PageOf<QuenTuning>(*drive);

    TzValAttribute& Value(const char* name) { return dynamic_cast<TzValAttribute&>(page.Attr(name)); }
};

using QuenOnLine = NetworkOnLine<QuenDrive, QuenStorage, QuenDevice>;

// The commands sent that start with `prefix`.
Texts Sent(const Texts& commands, const std::string& prefix)
{
    Texts found;
    for (const std::string& command : commands)
        if (command.rfind(prefix, 0) == 0)
            found.push_back(command);
    return found;
}

TEST_F(QuenTuningPage, IdentityInitialValuesRangesAndPropertyOrder)
{
    EXPECT_EQ(page.GetClass(), -988);
    EXPECT_EQ(page.GetVersion(), 260u);
    EXPECT_EQ(page.GetName()->GetAsString(), "Tuning");
    EXPECT_EQ(page.GetSystemGainAttribute(), page.Find("System Gain"));

    std::vector<int> ids;
    for (TzAttribute* property : page.GetProperties())
        ids.push_back(property->GetAttribute() & 0xFFFF);
    ids.erase(ids.begin()); // the name
    EXPECT_EQ(ids, (std::vector<int>{304, 314, 315, 316, 317, 110, 111, 112, 113, 100, 101, 3,   104, 105, 202, 302,
                                     303, 102, 103, 106, 107, 301, 402, 406, 114, 115, 116, 403, 117, 118, 119, 404,
                                     120, 121, 122, 405, 203, 204, 435, 130, 131, 132, 336, 134, 135, 136, 240, 241}));
    EXPECT_EQ(Names(page.GetStatus()).size(), 11u);

    struct Case {
        const char* name;
        const char* text;
        const char* refused; // just past the range
        const char* accepted;
    };
    const Case cases[] = {
        {"System Gain", "50", "501", "10"},
        {"1st Velocity Regulator P Gain", "215", "10001", "10000"},
        {"1st Velocity Regulator I Gain", "125", "60001", "60000"},
        {"1st Position Regulator Kp Gain", "50", "701", "700"},
        {"1st Current Command LPF Bandwidth", "500", "10001", "10000"},
        {"Moving Average Filter", "400", "2001", "2000"},
        {"3rd Position Regulator Kp Gain", "20", "701", "700"},
        // The further velocity gain sets: 2nd P 60, I 26; 3rd P 0, I 0; 4th P 50, I 25.
        {"2nd Velocity Regulator P Gain", "60", "10001", "10000"},
        {"2nd Velocity Regulator I Gain", "26", "60001", "60000"},
        {"3rd Velocity Regulator P Gain", "0", "10001", "10000"},
        {"3rd Velocity Regulator I Gain", "0", "60001", "60000"},
        {"4th Velocity Regulator P Gain", "50", "10001", "10000"},
        {"4th Velocity Regulator I Gain", "25", "60001", "60000"},
        {"Synchronous Error Compensator Gain", "5", "101", "100"},
        {"Synchronous Error Compensator DDC Gain", "1", "61", "60"},
        {"Observer LPF(K_r)", "1000", "6001", "6000"},
        {"In Position Hold Time", "0", "10001", "10000"},
    };
    for (const Case& c : cases) {
        TzValAttribute& attribute = Value(c.name);
        EXPECT_EQ(attribute.GetAsString(), c.text) << c.name;
        EXPECT_FALSE(attribute.Validate(c.refused)) << c.name;
        EXPECT_TRUE(attribute.Validate(c.accepted)) << c.name;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"Online Tuning (Ft-0.03)", "0701"},         {"Off-Line Auto Tuning Velocity", "700"},
        {"Velocity Observer Enable", "0000"},
        {"Smart Tuning Velocity Observer Enable", "Disable"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
    EXPECT_EQ(page.Find(tuning::Ref{"Main Current Regulator Gain", 406})->GetAsString(), "0001");
    EXPECT_EQ(page.Find(tuning::Ref{"Main Current Regulator Gain", -1})->GetAsString(), "Medium");
    EXPECT_EQ(page.Find(tuning::Ref{"Velocity Regulator I Gain Mode", 104})->GetAsString(), "0000");
}

TEST_F(QuenTuningPage, ARefusedSystemGainSaysItsLimitAndKeepsTheValue)
{
    // As the grid enters a value: validated first, written only when it passes.
    TzAttribute& gain = page.Attr("System Gain");
    EXPECT_FALSE(gain.Validate("501") && gain.SetAsString("501", TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), Texts{"System Gain: Value cannot be more than 500"});
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "50");
}

TEST_F(QuenTuningPage, CopyingToAllGainsWritesEachSetInGainOrder)
{
    const std::pair<const char*, const char*> main[] = {{"1st Velocity Regulator P Gain", "301"},
                                                        {"1st Velocity Regulator I Gain", "302"},
                                                        {"1st Position Regulator Kp Gain", "303"},
                                                        {"1st Current Command LPF Bandwidth", "304"}};
    for (const auto& [name, text] : main)
        ASSERT_TRUE(page.Attr(name).SetAsString(text, TzValueOrigin::Given));
    page.CopyMainGains(0);
    for (const char* set : {"2nd", "3rd", "4th"}) {
        const std::string prefix(set);
        EXPECT_EQ(page.Attr(prefix + " Velocity Regulator P Gain").GetAsString(), "301") << set;
        EXPECT_EQ(page.Attr(prefix + " Velocity Regulator I Gain").GetAsString(), "302") << set;
        EXPECT_EQ(page.Attr(prefix + " Position Regulator Kp Gain").GetAsString(), "303") << set;
        EXPECT_EQ(page.Attr(prefix + " Current Command LPF Bandwidth").GetAsString(), "304") << set;
    }
}

TEST(QuenTuningOnLine, TheSpecialFirmwareAloneReadsAndWritesItsRows)
{
    for (const bool special : {false, true}) {
        QuenOnLine on{QuenComm::Instance(), "400", 260};
        on.link.drive.AnswerEveryRead("0");
        on.link.drive.SetValue("VER", special ? "1.08.61.02" : "1.08.61.01");
        on.drive->Attach(&on.device, 1, 0);
        ASSERT_EQ(on.drive->IsDulanOhtV82SpecialFW(), special);
        QuenTuning& page = PageOf<QuenTuning>(*on.drive);
        on.link.Clear();
        page.Refresh();
        const Texts commands = on.link.Commands();
        for (const char* read : {"SET134", "SET135", "SET136", "SET240", "SET241"})
            EXPECT_EQ(Has(commands, read), special) << read << " " << special;
        for (const char* read : {"SET130", "SET131", "SET132", "SET336"})
            EXPECT_TRUE(Has(commands, read)) << read << " " << special;
        for (const char* name : kSpecialRows)
            EXPECT_EQ(page.Attr(name).GetEnabled(), special) << name;

        on.link.Clear();
        page.Attr("Synchronous Error Compensator Gain").SetAsString("7", TzValueOrigin::Given);
        page.Attr("Synchronous Error Compensator G1").SetAsString("8", TzValueOrigin::Given);
        EXPECT_EQ(Sent(on.link.Commands(), "CHP134"), special ? Texts{"CHP1347"} : Texts{}) << special;
        EXPECT_EQ(Sent(on.link.Commands(), "CHP131"), Texts{"CHP1318"}) << special;
    }
}

TEST(QuenTuningOnLine, ThreeWritesOfTheCurrentGainAskOneResetAtTheNextIdle)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    QuenTuning& page = PageOf<QuenTuning>(*on.drive);
    for (const char* gain : {"Low", "High", "Medium"})
        ASSERT_TRUE(page.Find(tuning::Ref{"Main Current Regulator Gain", -1})->SetAsString(gain, TzValueOrigin::Given));
    EXPECT_EQ(Sent(on.link.Commands(), "CHP406"), (Texts{"CHP4060002", "CHP4060000", "CHP4060001"}));
    EXPECT_TRUE(on.boxes.Texts().empty());
    on.boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(on.boxes.Texts(), Texts{kReset});
}

TEST(QuenTuningOnLine, CopyToAllGainsWritesTwelveParametersInOrder)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    QuenTuningNodeMgr node(&PageOf<QuenTuning>(*on.drive), nullptr, nullptr);
    node.DoCommand(46040);
    Texts written;
    for (const std::string& command : Sent(on.link.Commands(), "CHP"))
        written.push_back(command.substr(3, 3));
    EXPECT_EQ(written, (Texts{"114", "115", "116", "403", "117", "118", "119", "404", "120", "121", "122", "405"}));
}

TEST(QuenTuningNode, OffLineAutotuningAsksByTheTuningMode)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    on.link.drive.AddAcknowledged("TAT01");
    QuenTuningNodeMgr node(&PageOf<QuenTuning>(*on.drive), nullptr, nullptr);
    struct Case {
        const char* mode; // the tuning mode composite the drive holds
        int answer;
        Texts boxes;
        bool sends;
    };
    const Case cases[] = {
        {"0001", platform::MsgAnswer::kYes, {"Caution! Can not run with Tuningless mode!"}, false},
        {"0000", platform::MsgAnswer::kNo, {kAutotuningQuestion}, false},
        {"0000", platform::MsgAnswer::kYes, {kAutotuningQuestion}, true},
    };
    for (const Case& c : cases) {
        on.link.drive.SetValue("SET123", c.mode);
        on.link.Clear();
        on.boxes.Clear();
        on.boxes.Answer(c.answer);
        node.DoCommand(46033);
        EXPECT_EQ(on.boxes.Texts(), c.boxes) << c.mode;
        EXPECT_EQ(Has(on.link.Commands(), "TAT01"), c.sends) << c.mode;
    }
    on.device.SetOffLine(true);
    on.boxes.Clear();
    node.DoCommand(46033);
    EXPECT_EQ(on.boxes.Texts(), Texts{kOffLine});
}

}  // namespace
}  // namespace quen_tuning_test
