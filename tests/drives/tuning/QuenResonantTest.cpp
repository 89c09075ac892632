// The resonance suppression page and node of a Quen axis (the resonance engine over its
// record): the composites' start texts that the field initials decide, the TARSK width,
// the property order, the 6th filter and the "POC Kr Filter" range by the customer's
// special firmware, the same-class copy, and the node's notch reset and ANF test run.

#include "app/shell/TzMorvaneApp.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/tuning/QuenResonant.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/ResonantNodeChecks.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quen_resonant_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kFifthWidth = "5th Resonant Frequency Suppression Filter Width";
const char* const kSixth[] = {"6th Resonant Frequency Suppression Filter",
                              "6th Resonant Frequency Suppression Filter Width",
                              "6th Resonant Frequency Suppression Filter Depth"};

using QuenOnLine = NetworkOnLine<QuenDrive, QuenStorage, QuenDevice>;

TEST(QuenResonantPage, StartTextsWidthsAndPropertyOrder)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    for (const bool tarsk : {false, true}) {
        TzMorvaneApp app;
        app.SetTarsk(tarsk);
        std::unique_ptr<QuenDrive> drive{factory.Make<QuenDrive>()};
        QuenResonant& page = PageOf<QuenResonant>(*drive);
        EXPECT_EQ(page.Attr(kFifthWidth).GetAsString(), tarsk ? "15" : "10") << tarsk;
        EXPECT_EQ(page.Attr("4th Resonant Frequency Suppression Filter Width").GetAsString(), "10") << tarsk;
        if (tarsk)
            continue;
        EXPECT_EQ(page.GetClass(), -971);
        EXPECT_EQ(page.GetVersion(), 260u);
        const std::pair<const char*, const char*> texts[] = {
            {"Adative Notch Filter(ANF) Setting", "1100"}, {"Interlocking Function Setting", "0000"},
            {"PVC Function Setting", "1100"},             {"Current Controller Advanced Function", "0000"},
            {"DDC Interlocking", "Enable"},                {"POC Enable", "Disable"},
            {"DDC Q-Value", "0.707"},                      {"OHT Abnormal Moving Protection Velocity", "100"},
            {"Hybrid Current Sensing Method", "Enable"},   {"Dwell Time", "500"},
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
        std::vector<int> ids;
        for (TzAttribute* property : page.GetProperties())
            ids.push_back(property->GetAttribute() & 0xFFFF);
        const std::vector<int> expected{224, 221, 222, 223, 413, 414, 415, 416, 417, 418, 419, 420, 421, 429, 430,
                                        431, 432, 433, 434, 444, 445, 446, 422, 438, 0xFFFF, 0xFFFF, 0xFFFF, 437,
                                        230, 231, 233, 232, 234, 235, 236, 237, 238, 239, 439, 0xFFFF, 0xFFFF,
                                        0xFFFF, 0xFFFF, 440, 441};
        EXPECT_EQ(std::vector<int>(ids.begin() + 1, ids.end()), expected);
    }
}

TEST(QuenResonantOnLine, TheSpecialFirmwareAloneHasTheSixthFilterAndTheWideKrFilter)
{
    for (const bool special : {false, true}) {
        QuenOnLine on{QuenComm::Instance(), "400", 260};
        on.link.drive.AnswerEveryRead("0");
        on.link.drive.SetValue("VER", special ? "1.08.61.02" : "1.18");
        on.drive->Attach(&on.device, 1, 0);
        QuenResonant& page = PageOf<QuenResonant>(*on.drive);
        on.link.Clear();
        page.Refresh();
        EXPECT_EQ(Has(on.link.Commands(), "SET444"), special) << special;
        EXPECT_TRUE(Has(on.link.Commands(), "SET432")) << special;
        for (const char* name : kSixth)
            EXPECT_EQ(page.Attr(name).GetEnabled(), special) << name;
        TzAttribute& kr = page.Attr("POC Kr Filter");
        EXPECT_EQ(kr.Validate("501"), special) << special;
        EXPECT_EQ(kr.Validate("6000"), special) << special;
        EXPECT_TRUE(kr.Validate("500")) << special;
        on.link.Clear();
        page.Attr(kSixth[0]).SetAsString("900", TzValueOrigin::Given);
        EXPECT_EQ(Has(on.link.Commands(), "CHP444900"), special) << special;
    }
}

TEST(QuenResonantOnLine, ACopyFromAnotherAxisRereadsItAndWritesTheCompositesAsText)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    VexaAFactoryScope factory;
    std::unique_ptr<QuenDrive> other{factory.Make<QuenDrive>()};
    QuenResonant& source = PageOf<QuenResonant>(*other);
    ASSERT_TRUE(source.Attr("PVC Function Setting").SetAsString("1110", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("POC BPF High Frequency").SetAsString("700", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("POC BPF Low Frequency").SetAsString("160", TzValueOrigin::Given));
    on.link.Clear();
    PageOf<QuenResonant>(*on.drive).Copy(&source, false);
    const Texts commands = on.link.Commands();
    const auto at = [&](const char* command) { return std::find(commands.begin(), commands.end(), command); };
    ASSERT_NE(at("CHP2311110"), commands.end());
    ASSERT_NE(at("CHP232700"), commands.end());
    ASSERT_NE(at("CHP233160"), commands.end());
    EXPECT_LT(at("CHP2311110"), at("CHP232700"));
    EXPECT_LT(at("CHP232700"), at("CHP233160"));
}

TEST(QuenResonantNode, TheResetAsksAndTheTestRunSendsUnasked)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    ExpectResetAndTestRun<QuenResonant, QuenResonantNodeMgr>(on, 46043);
    TzMorvaneApp app;
    QuenResonantNodeMgr node(&PageOf<QuenResonant>(*on.drive), nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    ASSERT_NE(GroupNamed(layout, "Resonant Frequency Suppression Filter"), nullptr);
    EXPECT_EQ(GroupNamed(layout, "Resonant Frequency Suppression Filter")->size(), 9u);
    EXPECT_EQ(RowTexts(node), (Texts{"Notch Filter Reset", "Save Parameters"}));
}

}  // namespace
}  // namespace quen_resonant_test
