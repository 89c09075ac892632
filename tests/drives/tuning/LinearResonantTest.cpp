// The resonance suppression pages and nodes of an Ostrel axis and a Travex drive (the
// resonance engine over their records): Ostrel's identity and extra settings, Travex's texts
// and names by firmware when built and its width ranges on each attach, the copies that take
// only pages of the same class, and the nodes' notch reset and ANF test run.

#include "comm/OstrelComm.h"
#include "comm/TravexComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/tuning/OstrelResonant.h"
#include "drives/tuning/Resonant.h"
#include "drives/tuning/TravexResonant.h"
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

namespace linear_resonant_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The spelling is part of the key. The pages list the setting under exactly this text, and Attr
// finds it by it.
constexpr const char* kAnf = "Adative Notch Filter(ANF) Setting";
// This serves both as the key for finding the row and as the name expected from newer firmware.
constexpr const char* kCutoff = "ANF HPF Cutoff Frequency";
const char* const kWidths[] = {"1st Resonant Frequency Suppression Filter Width",
                               "2nd Resonant Frequency Suppression Filter Width",
                               "3rd Resonant Frequency Suppression Filter Width"};

// The drive is made through the factory scope, so the scope is declared first and outlives it.
struct TravexResonance : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TravexDrive> drive{factory.Make<TravexDrive>()};

    // A page built while its drive reports that firmware.
    std::unique_ptr<TravexResonant> BuiltAt(std::uint32_t version)
    {
        // The firmware has to be in the drive before Init, which chooses the page's texts and
        // names from it. EXPECT is used because ASSERT returns without a value and cannot stand in
        // a function that returns a page.
        EXPECT_TRUE(drive->Attr("Travex Current Firmware Version").SetInternalAsString(std::to_string(version)));
        auto page = std::make_unique<TravexResonant>();
        // The parent is set before Init so that the page can reach the drive's firmware. The drive
        // stays owned by the fixture and must outlive the page.
        page->SetParent(drive.get());
        page->Init();
        return page;
    }
};

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
using TravexOnLine = NetworkOnLine<TravexDrive, TravexStorage, TravexDevice>;

TEST(OstrelResonance, IdentityFiveFiltersAndTheInterlocksStartingAtDisable)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> drive{factory.Make<OstrelDrive>()};
    OstrelResonant& page = PageOf<OstrelResonant>(*drive);
    EXPECT_EQ(page.GetClass(), -1171);
    EXPECT_EQ(page.GetVersion(), 256u);
    EXPECT_EQ(page.GetName()->GetAsString(), "Resonant Suppression");
    EXPECT_NE(dynamic_cast<Resonant*>(&page), nullptr);
    // The accessors must give the very attributes that are listed under these names, so the
    // pointers are compared and not the values.
    EXPECT_EQ(page.GetAnfFunctionAttribute(), page.Find("ANF Function"));
    EXPECT_EQ(page.GetDwellTimeAttribute(), page.Find("Dwell Time"));

    const Texts properties = Names(page.GetProperties());
    // The name, four test-run settings, fifteen notch attributes, the ANF setting, eleven extras.
    ASSERT_EQ(properties.size(), 32u);
    // Positions follow from the counts above: 0 is the name, 1 to 4 the test-run settings, 5 to 19
    // the five filters with three attributes each, 20 the ANF setting and 21 to 31 the extras.
    EXPECT_EQ(properties[1], "Test Run For ANF Config");
    EXPECT_EQ(properties[19], "5th Resonant Frequency Suppression Filter Depth");
    EXPECT_EQ(properties[20], kAnf);
    EXPECT_EQ(properties[21], "Interlocking Function Setting");
    EXPECT_EQ(properties.back(), "POC Kr Filter");

    for (const char* name : {"DDC Interlocking", "Slide Surface Slope Interlocking", "Outer Loop P Gain Interlocking",
                             "POC Interlocking"})
        EXPECT_EQ(page.Attr(name).GetAsString(), "Disable") << name;
    EXPECT_EQ(page.Attr("POC Enable").GetAsString(), "Disable");
    EXPECT_EQ(page.Attr("Interlocking Function Setting").GetAsString(), "0111");
    // The drive's digits: 1 is "Disable" here; 0 "Enable".
    ASSERT_TRUE(page.Attr("Interlocking Function Setting").SetAsString("0010", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("DDC Interlocking").GetAsString(), "Enable");
    EXPECT_EQ(page.Attr("Slide Surface Slope Interlocking").GetAsString(), "Disable");

    // The upper limit of 1000 is itself allowed.
    EXPECT_TRUE(page.Attr("POC Band Pass Filter").Validate("1000"));
    EXPECT_FALSE(page.Attr("POC Band Pass Filter").Validate("1001"));
    // The numbers run against the order of the names: the high frequency has the lower number,
    // 232.
    EXPECT_EQ(page.Attr("POC BPF Low Frequency").GetAttribute(), 233);
    EXPECT_EQ(page.Attr("POC BPF High Frequency").GetAttribute(), 232);
    EXPECT_TRUE(page.Attr(kWidths[0]).Validate("0"));
    // The leading digit is the detect level, and 3 is a level this page has a text for. The Travex
    // page is given the same "3100" below and must not show that text.
    ASSERT_TRUE(page.Attr(kAnf).SetAsString("3100", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("ANF Detect Level").GetAsString(), "Extra High");
}

TEST_F(TravexResonance, IsNoResonantAndTheFirmwareChoosesTextsAndNamesWhenBuilt)
{
    TravexResonant& own = PageOf<TravexResonant>(*drive);
    EXPECT_EQ(own.GetClass(), -768);
    EXPECT_EQ(own.GetVersion(), 276u);
    // The cast starts from the common TzObject base and looks at the object's real type. Null
    // shows that a Travex page cannot be reached as a Resonant, so code for both families has to
    // use TzResonantBase.
    EXPECT_EQ(dynamic_cast<Resonant*>(static_cast<TzObject*>(&own)), nullptr);
    const Texts properties = Names(own.GetProperties());
    ASSERT_EQ(properties.size(), 15u); // the name, four settings, nine notch attributes, the ANF setting
    EXPECT_FALSE(Has(properties, "4th Resonant Frequency Suppression Filter"));
    EXPECT_EQ(properties.back(), kAnf);

    struct Case {
        std::uint32_t firmware;
        const char* anf;
        const char* cutoff;
        const char* functionName;
        const char* cutoffName;
    };
    // Two changes fall between these firmwares. The names differ between 275 and 514, and the
    // cutoff's default between 514 and 600, where "High" becomes "Low". The packed setting follows
    // the cutoff: its third digit goes from 1 in "1110" to 0 in "1100".
    const Case cases[] = {
        {275, "1110", "High", "Adaptive Notch Filter(ANF) Enable", "ANF HPF Cutoff Frequency Selection"},
        {514, "1110", "High", "ANF Function", kCutoff},
        {600, "1100", "Low", "ANF Function", kCutoff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        // Each firmware needs a new page, because the choice is made while the page is built.
        std::unique_ptr<TravexResonant> page = BuiltAt(c.firmware);
        EXPECT_EQ(page->Attr(kAnf).GetAsString(), c.anf);
        EXPECT_EQ(page->Attr(kCutoff).GetAsString(), c.cutoff);
        EXPECT_EQ(page->Attr(kCutoff).GetDefaultValue(), c.cutoff);
        // The row is still found as "ANF Function" on firmware 275, although GetName gives the
        // longer text there. The lookup key stays the same while the name varies.
        EXPECT_EQ(page->Attr("ANF Function").GetName(), c.functionName);
        EXPECT_EQ(page->Attr(kCutoff).GetName(), c.cutoffName);
        // A page that was built but not attached still accepts a width of 0. The attach test below
        // shows the lower end moving to 1.
        EXPECT_TRUE(page->Attr(kWidths[0]).Validate("0"));
        // Three detect levels: a drive digit 3 names none of them.
        ASSERT_TRUE(page->Attr(kAnf).SetAsString("3100", TzValueOrigin::Given));
        EXPECT_NE(page->Attr("ANF Detect Level").GetAsString(), "Extra High");
    }
}

TEST(TravexResonanceOnLine, EveryAttachNarrowsTheWidthsAndGivesTheCutoffDefaultHigh)
{
    TravexOnLine on{TravexComm::Instance(), "306", 600};
    // The simulated drive needs its answer before the first Attach, in case attaching reads from
    // it.
    on.link.drive.AnswerEveryRead("0");
    TravexResonant& page = PageOf<TravexResonant>(*on.drive);
    // The second pass attaches the same page again with an older firmware, which shows that the
    // result depends neither on the firmware being new nor on the attach being the first.
    for (std::uint32_t firmware : {600u, 276u}) {
        SCOPED_TRACE(firmware);
        // The default is put back to "Low" before each attach, so the "High" found afterwards can
        // come from that attach alone.
        page.Attr(kCutoff).SetDefaultValue("Low");
        page.Attach(&on.device, 1, firmware);
        EXPECT_EQ(page.Attr(kCutoff).GetDefaultValue(), "High");
        for (const char* width : kWidths) {
            // Attached, the range is 1 to 20 with both ends allowed; 0 and 21 are the nearest
            // values outside it.
            EXPECT_FALSE(page.Attr(width).Validate("0")) << width;
            EXPECT_TRUE(page.Attr(width).Validate("1")) << width;
            EXPECT_TRUE(page.Attr(width).Validate("20")) << width;
            EXPECT_FALSE(page.Attr(width).Validate("21")) << width;
        }
    }
}

TEST(LinearResonanceCopy, ASameClassPageIsCopiedTravexWidthsAtLeastOneAndOtherSourcesChangeNothing)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> ostrel{factory.Make<OstrelDrive>()};
    std::unique_ptr<OstrelDrive> ostrelSource{factory.Make<OstrelDrive>()};
    std::unique_ptr<TravexDrive> travex{factory.Make<TravexDrive>()};
    std::unique_ptr<TravexDrive> travexSource{factory.Make<TravexDrive>()};
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    std::unique_ptr<VexaNDrive> vexan{factory.Make<VexaNDrive>()};
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};

    struct Case {
        const char* family;
        TzResonantBase* target;
        TzResonantBase* source;
        // The source holds 0 in both cases. Ostrel copies it as it is, while Travex raises it to
        // 1, the least width an attached Travex page accepts.
        const char* width3; // the source's 0 as written
    };
    const Case cases[] = {
        {"Ostrel", &PageOf<OstrelResonant>(*ostrel), &PageOf<OstrelResonant>(*ostrelSource), "0"},
        {"Travex", &PageOf<TravexResonant>(*travex), &PageOf<TravexResonant>(*travexSource), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // Source and target get different values, 1200 against 900 and 0 against 5, so an unwanted
        // copy and a missing one can both be seen.
        ASSERT_TRUE(c.source->Attr(kWidths[2]).SetAsString("0", TzValueOrigin::Given));
        ASSERT_TRUE(c.source->Attr("Dwell Time").SetAsString("1200", TzValueOrigin::Given));
        ASSERT_TRUE(c.target->Attr("Dwell Time").SetAsString("900", TzValueOrigin::Given));
        ASSERT_TRUE(c.target->Attr(kWidths[2]).SetAsString("5", TzValueOrigin::Given));
        // Other families' drives and pages, the other linear family's page included.
        for (TzObject* other : {static_cast<TzObject*>(vexaa.get()), static_cast<TzObject*>(vexan.get()),
                                static_cast<TzObject*>(brenn.get()), static_cast<TzObject*>(ostrel.get()),
                                static_cast<TzObject*>(c.target == cases[0].target ? cases[1].source : cases[0].source)}) {
            c.target->Copy(other, true);
            EXPECT_EQ(c.target->Attr("Dwell Time").GetAsString(), "900");
            EXPECT_EQ(c.target->Attr(kWidths[2]).GetAsString(), "5");
        }
        // The matching source comes last, after the others have left 900 and 5 in place.
        c.target->Copy(c.source, true);
        EXPECT_EQ(c.target->Attr("Dwell Time").GetAsString(), "1200");
        EXPECT_EQ(c.target->Attr(kWidths[2]).GetAsString(), c.width3);
    }
    // The Ostrel extras travel with the page.
    TzResonantBase& source = PageOf<OstrelResonant>(*ostrelSource);
    ASSERT_TRUE(source.Attr("POC Kr Filter").SetAsString("77", TzValueOrigin::Given));
    // "Enable" differs from the "Disable" these interlocks start with, so finding it in the target
    // proves that it was copied.
    ASSERT_TRUE(source.Attr("DDC Interlocking").SetAsString("Enable", TzValueOrigin::Given));
    TzResonantBase& target = PageOf<OstrelResonant>(*ostrel);
    // Copy is called through the base type, and the fields that just the Ostrel page has must
    // still be carried over.
    target.Copy(&source, true);
    EXPECT_EQ(target.Attr("POC Kr Filter").GetAsString(), "77");
    EXPECT_EQ(target.Attr("DDC Interlocking").GetAsString(), "Enable");
}

TEST(LinearResonanceNode, TheNodesShowTheirFiltersAndTheAnfSettings)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> ostrel{factory.Make<OstrelDrive>()};
    std::unique_ptr<TravexDrive> travex{factory.Make<TravexDrive>()};
    // The nodes are given plain pointers to pages that belong to the drives. The drives are
    // declared first, so they are destroyed after the nodes.
    OstrelResonantNodeMgr ostrelNode(&PageOf<OstrelResonant>(*ostrel), nullptr, nullptr);
    TravexResonantNodeMgr travexNode(&PageOf<TravexResonant>(*travex), nullptr, nullptr);
    for (TzNodeMgr* node : {static_cast<TzNodeMgr*>(&ostrelNode), static_cast<TzNodeMgr*>(&travexNode)}) {
        // SetupNode fills the node, so it must run before the layout and the rows are read.
        node->SetupNode();
        const auto layout = Layout(*node);
        const Texts* filters = GroupNamed(layout, "Resonant Frequency Suppression Filter");
        ASSERT_NE(filters, nullptr);
        // Three filters with three rows each. The Ostrel page has five filters, but its node shows
        // the first three, as the last row below confirms.
        EXPECT_EQ(filters->size(), 9u);
        EXPECT_EQ(filters->back(), "3rd Resonant Frequency Suppression Filter Depth");
        // The group's title is spelled differently from the key in kAnf, so the constant cannot be
        // used here.
        const Texts* anf = GroupNamed(layout, "Adaptive Notch Filter(ANF) Setting");
        ASSERT_NE(anf, nullptr);
        // An empty group has to end the test before front() is called, which is undefined on an
        // empty vector.
        ASSERT_FALSE(anf->empty());
        EXPECT_EQ(anf->front(), "ANF Function");
        EXPECT_EQ(RowTexts(*node), (Texts{"Notch Filter Reset", "Save Parameters"}));
    }
}

TEST(LinearResonanceOnLine, TheOstrelNotchResetAsksThenSendsAndTheAnfTestRunStarts)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    // Both families run the same shared check, with the page and node types as template arguments.
    // The number passed in is the family's own reset id, 42558 here and 61716 for Travex, so
    // swapping the two would make the check expect the wrong one.
    ExpectResetAndTestRun<OstrelResonant, OstrelResonantNodeMgr>(on, 42558);
}

TEST(LinearResonanceOnLine, TheTravexNotchResetOfItsOwnIdDoesTheSame)
{
    TravexOnLine on{TravexComm::Instance(), "306", 600};
    ExpectResetAndTestRun<TravexResonant, TravexResonantNodeMgr>(on, 61716);
}

}  // namespace
}  // namespace linear_resonant_test
