// The resonance suppression pages and nodes of the VexaN and VexaND drives: VexaN's texts,
// names and width ranges by firmware when built and on each attach, VexaND's extra
// settings, the copies, and the nodes' notch reset, ANF test run and greyed commands.

#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaNDResonant.h"
#include "drives/tuning/VexaNResonant.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/ResonantNodeChecks.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_n_resonant_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Attr finds a setting by this text, so it has to match the page's own spelling letter for letter.
// The node's group for these settings is titled "Adaptive Notch Filter(ANF) Setting", which is a
// different text and is looked up separately.
constexpr const char* kAnf = "Adative Notch Filter(ANF) Setting";
constexpr const char* kCutoff = "ANF HPF Cutoff Frequency";
// The three widths whose range depends on the firmware. The 4th is kept apart because its width
// takes 0 even where these three refuse it.
const char* const kWidths[] = {"1st Resonant Frequency Suppression Filter Width",
                               "2nd Resonant Frequency Suppression Filter Width",
                               "3rd Resonant Frequency Suppression Filter Width"};
constexpr const char* kWidth4 = "4th Resonant Frequency Suppression Filter Width";

// Member order matters: the drive is made by the factory, so the factory is declared first and, as
// members are destroyed in reverse, outlives it. Message boxes are recorded during the whole life
// of both.
struct NetworkResonance : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaNDrive> drive{factory.Make<VexaNDrive>()};

    // An ASSERT returns only from the function it stands in, which must return void. A refused
    // version therefore marks the test as failed, but the caller still goes on.
    void SetFirmware(std::uint32_t version)
    {
        ASSERT_TRUE(drive->Attr("VexaN Current Firmware Version").SetInternalAsString(std::to_string(version)));
    }
    // A VexaN page built while its drive reports that firmware.
    std::unique_ptr<VexaNResonant> BuiltAt(std::uint32_t version)
    {
        // The order is fixed: the page picks its texts and names by firmware while it is built, so
        // the drive must report the version before Init, and SetParent must link the page to the
        // drive before that too. The page gets a plain pointer to the fixture's drive and is meant
        // to be used only while that drive lives.
        SetFirmware(version);
        auto page = std::make_unique<VexaNResonant>();
        page->SetParent(drive.get());
        page->Init();
        return page;
    }
};

TEST_F(NetworkResonance, EachPageHasItsIdentityAndLists)
{
    std::unique_ptr<VexaNDDrive> nd{factory.Make<VexaNDDrive>()};
    struct Case {
        TzResonant* page;
        int classId;
        unsigned version;
        std::size_t properties; // besides the name
        const char* dwell;
        const char* last;
    };
    const Case cases[] = {
        {&PageOf<VexaNResonant>(*drive), -529, 527, 20, "500", kAnf},
        {&PageOf<VexaNDResonant>(*nd), -1229, 267, 40, "1000", "DDC Q-Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classId);
        TzResonant& page = *c.page;
        EXPECT_EQ(page.GetClass(), c.classId);
        EXPECT_EQ(page.GetVersion(), c.version);
        EXPECT_EQ(page.GetName()->GetAsString(), "Resonant Suppression");
        // The name is property 0, hence the 1 added to the count: VexaN has 20 + 1 = 21 and VexaND
        // 40 + 1 = 41. The size is asserted because the next lines index the list.
        ASSERT_EQ(page.GetProperties().size(), c.properties + 1);
        EXPECT_EQ(page.GetProperties()[1]->GetName(), "Test Run For ANF Config");
        EXPECT_EQ(page.GetProperties().back()->GetName(), c.last);
        EXPECT_EQ(page.Attr("Dwell Time").GetAsString(), c.dwell);
        // Both sides are pointers, so the getter must hand out the very attribute that the page
        // lists, not another one with the same text.
        EXPECT_EQ(page.GetAnfFunctionAttribute(), page.Find("ANF Function"));
        EXPECT_EQ(page.GetDwellTimeAttribute(), page.Find("Dwell Time"));
        ASSERT_NE(page.GetNotchResetCommand(), nullptr);
        EXPECT_EQ(page.GetNotchResetCommand()->GetMnemonic(), "TAT");
    }
    // VexaND's extra settings start as the drive has them; the composites' fields write
    // their first values over the composites' texts ("0111", "1111").
    TzResonant& extra = PageOf<VexaNDResonant>(*nd);
    const std::pair<const char*, const char*> values[] = {
        {"Interlocking Function Setting", "0000"}, {"PVC Function Setting", "1100"},
        {"POC BPF Low Frequency", "600"},          {"POC BPF High Frequency", "150"},
        {"Slide Surface Slope", "100"},            {"Freezing Deceleration", "35.00"},
        {"Freezing Stop Mode", "Disable"},         {"DDC Q-Filter Order Select", "1st Order"},
        {"DDC Q-Value", "0.707"},                  {"Freezing Maximum Stopping Current", "300"}};
    for (const auto& [name, text] : values)
        EXPECT_EQ(extra.Attr(name).GetAsString(), text) << name;
    EXPECT_EQ(extra.Attr("POC BPF Low Frequency").GetAttribute(), 232);
    // The value starts at 0.707, and one just above 1 is already refused.
    EXPECT_FALSE(extra.Attr("DDC Q-Value").Validate("1.001"));
    // Choosing a field's value rewrites the composite that holds it. After "Current Mode" the
    // composite reads "0200", without having been set itself.
    ASSERT_TRUE(extra.Attr("Freezing Stop Mode").SetAsString("Current Mode", TzValueOrigin::Given));
    EXPECT_EQ(extra.Attr("Current Controller Advanced Function").GetAsString(), "0200");
}

TEST_F(NetworkResonance, TheFirmwareChoosesTheAnfTextsAndNamesWhenBuilt)
{
    struct Case {
        std::uint32_t firmware;
        const char* anf;
        const char* cutoff;
        const char* functionName;
        const char* cutoffName;
    };
    // 514 and 515 lie on either side of the change from "1110" and "High" to "1100" and "Low". 270
    // has the same texts as 514 but the older, longer names, so names and texts change at
    // different versions.
    const Case cases[] = {
        {270, "1110", "High", "Adaptive Notch Filter(ANF) Enable", "ANF HPF Cutoff Frequency Selection"},
        {514, "1110", "High", "ANF Function", kCutoff},
        {515, "1100", "Low", "ANF Function", kCutoff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        std::unique_ptr<VexaNResonant> page = BuiltAt(c.firmware);
        EXPECT_EQ(page->Attr(kAnf).GetAsString(), c.anf);
        EXPECT_EQ(page->Attr(kCutoff).GetAsString(), c.cutoff);
        // The default moves together with the value, so a freshly built page shows the cutoff at
        // its default on each of these versions.
        EXPECT_EQ(page->Attr(kCutoff).GetDefaultValue(), c.cutoff);
        EXPECT_EQ(page->Attr("ANF Function").GetName(), c.functionName);
        // The lookup text stays the same while the shown name varies: at 270 the setting is still
        // found by kCutoff, though GetName gives "ANF HPF Cutoff Frequency Selection".
        EXPECT_EQ(page->Attr(kCutoff).GetName(), c.cutoffName);
        EXPECT_EQ(page->GetAnfFunctionAttribute(), page->Find("ANF Function"));
        // Built, every width still takes 0; the attach narrows them.
        EXPECT_TRUE(page->Attr(kWidths[0]).Validate("0"));
    }
}

TEST_F(NetworkResonance, ACopyGivesOlderFirmwareNoZeroWidthOfTheFirstThreeFilters)
{
    std::unique_ptr<VexaNDrive> sourceDrive{factory.Make<VexaNDrive>()};
    TzResonant& source = PageOf<VexaNResonant>(*sourceDrive);
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    TzResonant& analog = PageOf<VexaAResonant>(*vexaa);
    for (TzResonant* page : {&source, &analog}) {
        // Both sources must really hold a 0 width, or the copies below would have nothing to
        // correct; hence the asserts.
        ASSERT_TRUE(page->Attr(kWidths[1]).SetAsString("0", TzValueOrigin::Given));
        ASSERT_TRUE(page->Attr(kWidth4).SetAsString("0", TzValueOrigin::Given));
    }
    TzResonant& target = PageOf<VexaNResonant>(*drive);
    struct Case {
        TzObject* from;
        std::uint32_t firmware;
        const char* width2;
        const char* width4; // the VexaA drive's 4th filter is not copied
    };
    // VexaN's source is handed over as a page and VexaA's as a whole drive, so both kinds of
    // argument are run. For the 2nd filter a 0 arrives as 1 on firmware 514 and stays 0 on 515,
    // whichever source it came from.
    const Case cases[] = {{&source, 514, "1", "0"}, {&source, 515, "0", "0"},
                          {vexaa.get(), 514, "1", "10"}, {vexaa.get(), 515, "0", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firmware) + (c.from == &source ? " page" : " VexaA"));
        SetFirmware(c.firmware);
        // Both widths are set again before each copy, so a result left by the case before cannot
        // pass for this one. The 10 in the 4th width also shows which source leaves that filter
        // alone.
        ASSERT_TRUE(target.Attr(kWidths[1]).SetAsString("5", TzValueOrigin::Given));
        ASSERT_TRUE(target.Attr(kWidth4).SetAsString("10", TzValueOrigin::Given));
        target.Copy(c.from, true);
        EXPECT_EQ(target.Attr(kWidths[1]).GetAsString(), c.width2);
        EXPECT_EQ(target.Attr(kWidth4).GetAsString(), c.width4);
    }
}

TEST_F(NetworkResonance, ABrennDriveSetsTheFixedFiltersAndOthersNothing)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    // Brenn's parameter 110 is the one value that is expected to arrive from the source; it ends
    // up as the 1st filter's frequency.
    SetById(PageOf<BrennTuning>(*brenn), 110, "700");
    std::unique_ptr<VexaNDDrive> nd{factory.Make<VexaNDDrive>()};
    for (TzResonant* page : {static_cast<TzResonant*>(&PageOf<VexaNResonant>(*drive)),
                             static_cast<TzResonant*>(&PageOf<VexaNDResonant>(*nd))}) {
        SCOPED_TRACE(page->GetClass());
        // These values differ from what the copy writes, so each overwrite can be seen: 800
        // becomes 10000, 40 becomes 100 and 900 becomes 500.
        ASSERT_TRUE(page->Attr("3rd Resonant Frequency Suppression Filter").SetAsString("800", TzValueOrigin::Given));
        ASSERT_TRUE(page->Attr("3rd Resonant Frequency Suppression Filter Depth").SetAsString("40", TzValueOrigin::Given));
        ASSERT_TRUE(page->Attr("Dwell Time").SetAsString("900", TzValueOrigin::Given));
        page->Copy(brenn.get(), true);
        EXPECT_EQ(page->Attr("1st Resonant Frequency Suppression Filter").GetAsString(), "700");
        EXPECT_EQ(page->Attr("3rd Resonant Frequency Suppression Filter").GetAsString(), "10000");
        EXPECT_EQ(page->Attr("3rd Resonant Frequency Suppression Filter Depth").GetAsString(), "100");
        EXPECT_EQ(page->Attr(kWidths[2]).GetAsString(), "10");
        EXPECT_EQ(page->Attr(kAnf).GetAsString(), "1110");
        // A fresh VexaND page has a dwell time of 1000, yet after this copy it shows 500 like
        // VexaN's. The copy sets a value of its own here and does not return the page to its
        // starting one.
        EXPECT_EQ(page->Attr("Dwell Time").GetAsString(), "500");
        // A drive of any other family changes nothing.
        ASSERT_TRUE(page->Attr("Dwell Time").SetAsString("900", TzValueOrigin::Given));
        // For the VexaND page this is a drive of its own family, and handing over the whole drive
        // still changes nothing. Its dwell time is 1000, so a copied value would replace the 900.
        std::unique_ptr<VexaNDDrive> other{factory.Make<VexaNDDrive>()};
        page->Copy(other.get(), true);
        EXPECT_EQ(page->Attr("Dwell Time").GetAsString(), "900");
    }
}

TEST_F(NetworkResonance, TheNodesShowNineNotchRowsAndTheAnfSettings)
{
    std::unique_ptr<VexaNDDrive> nd{factory.Make<VexaNDDrive>()};
    VexaNResonantNodeMgr vexan(&PageOf<VexaNResonant>(*drive), nullptr, nullptr);
    VexaNDResonantNodeMgr vexand(&PageOf<VexaNDResonant>(*nd), nullptr, nullptr);
    for (TzNodeMgr* node : {static_cast<TzNodeMgr*>(&vexan), static_cast<TzNodeMgr*>(&vexand)}) {
        // The groups and rows are read back from the node, so it has to be set up first.
        node->SetupNode();
        const auto layout = Layout(*node);
        const Texts* filters = GroupNamed(layout, "Resonant Frequency Suppression Filter");
        ASSERT_NE(filters, nullptr);
        // Each setting is a row of its own, and the ninth and last is the 3rd filter's depth, so
        // no row of a 4th filter follows it.
        EXPECT_EQ(filters->size(), 9u);
        EXPECT_EQ(filters->back(), "3rd Resonant Frequency Suppression Filter Depth");
        const Texts* anf = GroupNamed(layout, "Adaptive Notch Filter(ANF) Setting");
        ASSERT_NE(anf, nullptr);
        EXPECT_EQ(*anf, (Texts{"ANF Function", kCutoff, "ANF Estimation Frequency Initial Value Selection",
                               "ANF Detect Level"}));
        EXPECT_EQ(RowTexts(*node), (Texts{"Notch Filter Reset", "Save Parameters"}));
    }
}

// ---- on line ----------------------------------------------------------------------------

TEST(VexaNResonanceOnLine, EachAttachSetsTheFirstThreeWidthsAndTheCutoffDefault)
{
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 515};
    TzResonant& page = PageOf<VexaNResonant>(*on.drive);
    // With "0" as the answer to every read, the attach gets a reply for whatever it asks, and the
    // checks below turn on the ranges and defaults it sets.
    on.link.drive.AnswerEveryRead("0");
    page.Attach(&on.device, 1, 515);
    for (const char* width : kWidths) {
        EXPECT_FALSE(page.Attr(width).Validate("0")) << width;
        EXPECT_TRUE(page.Attr(width).Validate("20")) << width;
    }
    EXPECT_TRUE(page.Attr(kWidth4).Validate("0"));
    // A page built for 515 has "Low" as this default, as the build test shows, while an attach on
    // 515 makes it "High".
    EXPECT_EQ(page.Attr(kCutoff).GetDefaultValue(), "High");
    // A later attach on newer firmware replaces the range.
    page.Attach(&on.device, 1, 517);
    for (const char* width : kWidths) {
        EXPECT_TRUE(page.Attr(width).Validate("0")) << width;
        EXPECT_FALSE(page.Attr(width).Validate("21")) << width;
    }
    EXPECT_EQ(page.Attr(kCutoff).GetDefaultValue(), "High") << "from 517 the attach leaves it";
}

TEST(VexaNResonanceOnLine, TheNodeResetsAfterYesRunsTheAnfTestAndGreysTheDriveCommands)
{
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 522};
    ExpectResetAndTestRun<VexaNResonant, VexaNResonantNodeMgr>(on, 42562);
}

TEST(VexaNDResonanceOnLine, TheNotchResetOfItsOwnIdSendsTheCommand)
{
    NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice> on{VexaNDComm::Instance(), "515", 90};
    // The notch reset is sent with the mnemonic TAT, so the drive's answers to it are prepared
    // before the node can send it.
    on.link.drive.AddUntilDone("TAT");
    VexaNDResonantNodeMgr node(&PageOf<VexaNDResonant>(*on.drive), nullptr, nullptr);
    ExpectDriveCommandsGreyed(node);
    // The reset asks the user first, so the Yes has to be waiting before the command runs.
    on.boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(61607);
    // Asserted because front on an empty list is undefined.
    ASSERT_FALSE(on.link.Commands().empty());
    // The mnemonic TAT is followed by 08. As the first recorded command, it shows that nothing
    // else was sent ahead of it.
    EXPECT_EQ(on.link.Commands().front(), "TAT08");
}

}  // namespace
}  // namespace vexa_n_resonant_test
