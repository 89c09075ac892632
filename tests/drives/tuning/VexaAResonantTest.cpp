// The resonance suppression pages and nodes of the VexaA, VexaAD, VexaT, VexaNB and VexaNV
// drives (the resonance engines over each family's record): the firmware's texts, names
// and width ranges on VexaA, the lists of each family, the copies, the VexaT registers,
// and the nodes' notch reset and greyed drive commands.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNVComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDrive.h"
#include "drives/tuning/VexaADResonant.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNVResonant.h"
#include "drives/tuning/VexaTResonant.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_resonant_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The tests compare the resonance pages of five drive families through attributes looked up by
// name, first on drives standing alone and then on drives attached to a simulated link. Firmware
// acts at three separate moments: when a page is built it picks start texts, in a copy it adjusts
// widths for the target, and at attach it sets the allowed range. Editions act at building time,
// so app flags are set before a drive is made. Node tests reach a page through its node manager
// and check the rows shown, the question asked and the commands sent.
constexpr const char* kAnf = "Adative Notch Filter(ANF) Setting";
constexpr const char* kWidth1 = "1st Resonant Frequency Suppression Filter Width";

// Shared by the tests without a link; factory makes the drives, and boxes catches messages so that
// a test can prove that none appeared.
struct Resonance : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // A VexaA page built while its drive reports that firmware.
    std::unique_ptr<VexaAResonant> BuiltAt(VexaADrive& drive, const char* firmware)
    {
        // The version has to be in place before Init, which picks the texts by it. The page made
        // here is a separate one, hung under the drive by SetParent, so the drive must outlive it.
        EXPECT_TRUE(drive.Attr("VexaA Current Firmware Version").SetInternalAsString(firmware));
        auto page = std::make_unique<VexaAResonant>();
        page->SetParent(&drive);
        page->Init();
        return page;
    }
};

TEST_F(Resonance, TheVexaAFirmwareChoosesTheAnfTextAndTheFunctionsName)
{
    std::unique_ptr<VexaADrive> drive{factory.Make<VexaADrive>()};
    struct Case {
        const char* firmware;
        const char* anf;
        const char* cutoff;
        const char* function;
    };
    // The rows show two separate boundaries. Between 514 and 526 the third digit of the setting
    // drops from 1 to 0, and with it the cutoff from High to Low; between 275 and 514 only the
    // function's name changes.
    const Case cases[] = {
        {"526", "1100", "Low", "ANF Function"},
        {"514", "1110", "High", "ANF Function"},
        {"275", "1110", "High", "Adaptive Notch Filter(ANF) Enable"},
    };
    for (const Case& c : cases) {
        // One drive serves all rows, but every row builds a new page, because the choice is made
        // during building and an existing page would keep the earlier texts.
        std::unique_ptr<VexaAResonant> page = BuiltAt(*drive, c.firmware);
        EXPECT_EQ(page->Attr(kAnf).GetAsString(), c.anf) << c.firmware;
        EXPECT_EQ(page->Attr("ANF HPF Cutoff Frequency").GetAsString(), c.cutoff) << c.firmware;
        // Value and default are checked apart, since they are held separately and both have to
        // follow the firmware.
        EXPECT_EQ(page->Attr("ANF HPF Cutoff Frequency").GetDefaultValue(), c.cutoff) << c.firmware;
        EXPECT_EQ(page->GetAnfFunctionAttribute()->GetName(), c.function) << c.firmware;
    }
}

TEST_F(Resonance, EachFamilyListsItsFiltersAndComposites)
{
    // The flags record where families differ in what they list or hide, so that one loop can check
    // them all against the common base page.
    struct Case {
        const char* family;
        int classId;
        std::size_t properties; // besides the name
        bool fourthFilter;
        bool compositesHidden;
        bool extraHigh;
    };
    // The step from 14 to 20 properties is two more filters with frequency, width and depth each,
    // 2 × 3 = 6. VexaAD has those 20 and 11 of its own.
    const Case cases[] = {
        {"VexaA", -530, 14, false, true, true}, // the 4th and 5th filters only in the WEXO edition
        {"VexaAD", -1230, 20 + 11, true, true, true},
        {"VexaT", -660, 14, false, true, false},
        {"VexaNB", -829, 20, true, false, true},
        {"VexaNV", -1471, 14, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> drive;
        if (std::string(c.family) == "VexaA")
            drive.reset(factory.Make<VexaADrive>());
        else if (std::string(c.family) == "VexaAD")
            drive.reset(factory.Make<VexaADDrive>());
        else if (std::string(c.family) == "VexaT")
            drive.reset(factory.Make<VexaTDrive>());
        else if (std::string(c.family) == "VexaNB")
            drive.reset(factory.Make<VexaNBDrive>());
        else
            drive.reset(factory.Make<VexaNVDrive>());
        TzResonant& page = PageOf<TzResonant>(*drive);
        EXPECT_EQ(page.GetClass(), c.classId);
        const Texts properties = Names(page.GetProperties());
        // The table leaves the name property out, hence the added one: VexaA lists 14 + 1 = 15.
        EXPECT_EQ(properties.size(), c.properties + 1);
        EXPECT_EQ(Has(properties, "4th Resonant Frequency Suppression Filter"), c.fourthFilter);
        EXPECT_EQ(page.Attr(kAnf).IsHidden(), c.compositesHidden);
        EXPECT_EQ(page.Attr("Test Run For ANF Config").IsHidden(), c.compositesHidden);
        // A drive text whose first digit is 3 shows "Extra High" only where the list has it.
        ASSERT_TRUE(page.Attr(kAnf).SetAsString("3100", TzValueOrigin::Given));
        // Compares two truth values, so a family without the entry passes as long as it shows
        // something other than Extra High.
        EXPECT_EQ(page.Attr("ANF Detect Level").GetAsString() == "Extra High", c.extraHigh);
        // Compares pointers: the getter must hand out the page's own attribute, not another one
        // with an equal value.
        EXPECT_EQ(page.GetDwellTimeAttribute(), page.Find("Dwell Time"));
    }
    std::unique_ptr<VexaADDrive> ad{factory.Make<VexaADDrive>()};
    TzResonant& extras = PageOf<TzResonant>(*ad);
    EXPECT_EQ(extras.Attr("Interlocking Function Setting").GetAsString(), "0000");
    // On this page the interlocking setting starts at 0000 while its default is 0111, so a start
    // value cannot stand in for a default or the other way round.
    EXPECT_EQ(extras.Attr("Interlocking Function Setting").GetDefaultValue(), "0111");
    EXPECT_EQ(extras.Attr("PVC Function Setting").GetAsString(), "0100");
    EXPECT_EQ(extras.Attr("DDC Interlocking").GetAsString(), "Enable");
}

TEST_F(Resonance, VexaTRegistersAreTheParameterNumbersButForTheTestRun)
{
    std::unique_ptr<VexaTDrive> drive{factory.Make<VexaTDrive>()};
    TzResonant& page = PageOf<TzResonant>(*drive);
    // Addresses 413 to 421 span nine registers, as many as three filters with three values each
    // take, and the ANF setting follows at 422. The dwell time and test run values lie in a block
    // of their own from 223 to 226.
    const std::pair<const char*, std::uint32_t> registers[] = {
        {"1st Resonant Frequency Suppression Filter", 413}, {"3rd Resonant Frequency Suppression Filter Depth", 421},
        {kAnf, 422}, {"Dwell Time", 223}, {"Test Run For ANF Constant Velocity Period", 224},
        {"Test Run For ANF Operation Count", 225}, {"Test Run For ANF Config", 226}};
    for (const auto& [name, address] : registers)
        EXPECT_EQ(page.Attr(name).GetModbusAddress(), address) << name;
}

TEST_F(Resonance, ASameClassCopyGivesOlderFirmwareNoZeroWidth)
{
    std::unique_ptr<VexaADrive> sourceDrive{factory.Make<VexaADrive>()};
    std::unique_ptr<VexaADrive> targetDrive{factory.Make<VexaADrive>()};
    VexaAResonant& source = PageOf<VexaAResonant>(*sourceDrive);
    ASSERT_TRUE(source.Attr(kWidth1).SetAsString("0", TzValueOrigin::Given));
    // The second width is a value that every firmware accepts, so it shows that the rule changes
    // only a zero and lets other widths through.
    ASSERT_TRUE(source.Attr("2nd Resonant Frequency Suppression Filter Width").SetAsString("7", TzValueOrigin::Given));
    // It is the target's firmware that counts: at 514 a copied 0 is raised to 1, at 515 it stays
    // 0.
    for (const auto& [firmware, width] : {std::pair{"514", "1"}, std::pair{"515", "0"}}) {
        ASSERT_TRUE(targetDrive->Attr("VexaA Current Firmware Version").SetInternalAsString(firmware));
        VexaAResonant& target = PageOf<VexaAResonant>(*targetDrive);
        // Starts each round at 5, so neither expected width can be left over from the round
        // before.
        ASSERT_TRUE(target.Attr(kWidth1).SetAsString("5", TzValueOrigin::Given));
        target.Copy(&source, true);
        EXPECT_EQ(target.Attr(kWidth1).GetAsString(), width) << firmware;
        EXPECT_EQ(target.Attr("2nd Resonant Frequency Suppression Filter Width").GetAsString(), "7") << firmware;
    }
    // A Brenn drive's copy writes its fixed ANF text whatever the firmware.
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    // The target drive still reports 515 from the last round of the loop.
    VexaAResonant& target = PageOf<VexaAResonant>(*targetDrive);
    target.Copy(brenn.get(), true);
    EXPECT_EQ(target.Attr(kAnf).GetAsString(), "1110");
}

// A page copied into another page of its class takes each value as the source holds it:
// values a drive holds outside the range the page lets the user type (a dwell time of 0, a
// run count of 0, a period beyond 10000 ms) as well as those inside it; nothing is refused
// and no message is shown.
TEST_F(Resonance, ASameClassCopyTakesEveryValueAsTheSourceHoldsIt)
{
    struct Held {
        const char* name;
        std::uint32_t value;
    };
    // The first three lie outside what a user may type and the last three are ordinary filter
    // values, so the copy is tried on both kinds in one pass.
    const Held values[] = {
        {"Dwell Time", 0},
        {"Test Run For ANF Constant Velocity Period", 20000},
        {"Test Run For ANF Operation Count", 0},
        {"1st Resonant Frequency Suppression Filter", 1234},
        {"2nd Resonant Frequency Suppression Filter Width", 17},
        {"3rd Resonant Frequency Suppression Filter Depth", 0},
    };
    for (const char* family : {"VexaA", "VexaAD", "VexaNB", "VexaNV"}) {
        SCOPED_TRACE(family);
        // The return type is spelled out because the branches return pointers to different
        // classes, from which a lambda cannot deduce a single type.
        const auto make = [&]() -> TzObject* {
            const std::string name = family;
            if (name == "VexaA")
                return factory.Make<VexaADrive>();
            if (name == "VexaAD")
                return factory.Make<VexaADDrive>();
            if (name == "VexaNB")
                return factory.Make<VexaNBDrive>();
            return factory.Make<VexaNVDrive>();
        };
        std::unique_ptr<TzObject> sourceDrive{make()};
        std::unique_ptr<TzObject> targetDrive{make()};
        TzResonant& source = PageOf<TzResonant>(*sourceDrive);
        TzResonant& target = PageOf<TzResonant>(*targetDrive);
        // Values go in through the internal setter, as the text route is held to the typed range.
        // The cast relies on each name in the table belonging to an unsigned long attribute.
        for (const Held& held : values)
            ASSERT_TRUE(static_cast<TzUlongAttribute&>(source.Attr(held.name)).SetInternalValue(held.value))
                << held.name;
        ASSERT_TRUE(source.Attr(kAnf).SetAsString("2101", TzValueOrigin::Given));
        // Drops whatever the setup has reported, so that the empty list expected at the end speaks
        // for the copy alone.
        boxes.Clear();
        target.Copy(&source, true);
        for (const Held& held : values)
            EXPECT_EQ(static_cast<TzUlongAttribute&>(target.Attr(held.name)).GetInternalValue(), held.value)
                << held.name;
        EXPECT_EQ(target.Attr(kAnf).GetAsString(), "2101");
        EXPECT_EQ(boxes.Texts(), Texts{});
    }
}

TEST_F(Resonance, TheVexaNBPageTakesAVexaADrivesFirstFiltersAndVexaNVNoForeignSource)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    VexaAResonant& source = PageOf<VexaAResonant>(*vexaa);
    ASSERT_TRUE(source.Attr("3rd Resonant Frequency Suppression Filter").SetAsString("1234", TzValueOrigin::Given));
    // The source holds a 4th filter value even though its page does not list that filter in the
    // plain edition. That makes the unchanged 10000 on the target a decision of the copy and not a
    // lack of data.
    ASSERT_TRUE(source.Attr("4th Resonant Frequency Suppression Filter").SetAsString("2345", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr(kAnf).SetAsString("2101", TzValueOrigin::Given));
    std::unique_ptr<VexaNBDrive> nb{factory.Make<VexaNBDrive>()};
    TzResonant& target = PageOf<TzResonant>(*nb);
    target.Copy(vexaa.get(), true);
    EXPECT_EQ(target.Attr("3rd Resonant Frequency Suppression Filter").GetAsString(), "1234");
    EXPECT_EQ(target.Attr("4th Resonant Frequency Suppression Filter").GetAsString(), "10000") << "not copied";
    EXPECT_EQ(target.Attr(kAnf).GetAsString(), "2101");

    std::unique_ptr<VexaNVDrive> nv{factory.Make<VexaNVDrive>()};
    TzResonant& other = PageOf<TzResonant>(*nv);
    other.Copy(vexaa.get(), true);
    // By now the VexaNB page holds 1234 and 2101, so if either foreign source were accepted, the
    // start values 10000 and 1100 below would be gone.
    other.Copy(&target, true);
    EXPECT_EQ(other.Attr("3rd Resonant Frequency Suppression Filter").GetAsString(), "10000");
    EXPECT_EQ(other.Attr(kAnf).GetAsString(), "1100");
}

// ---- on line ------------------------------------------------------------------------------

struct VexaAOnLineResonance : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    // Looks the page up at every call, so no test holds a reference across a second attach.
    VexaAResonant& Page() { return PageOf<VexaAResonant>(*drive); }
    // The firmware as the drive answers "VER" (2.3 is 515).
    void AttachAt(const char* firmware)
    {
        // The simulated drive has to know its answers before Attach, which reads the version and
        // then sets the page's ranges by it.
        link.drive.SetValue("VER", firmware);
        link.drive.AnswerEveryRead("0");
        Attach();
    }
};

TEST_F(VexaAOnLineResonance, EachAttachSetsTheWidthRangeOfItsFirmware)
{
    // The version text becomes major × 256 + minor, so 2.2 is 2 × 256 + 2 = 514, the last firmware
    // with the older width range.
    AttachAt("2.2"); // 514
    // At 514 a width of 0 is refused, 1 is taken and 21 is too high. The 5th filter is checked as
    // well, to show that the range reaches the later filters and not just the first.
    EXPECT_FALSE(Page().Attr(kWidth1).Validate("0"));
    EXPECT_FALSE(Page().Attr("5th Resonant Frequency Suppression Filter Width").Validate("0"));
    EXPECT_TRUE(Page().Attr(kWidth1).Validate("1"));
    EXPECT_FALSE(Page().Attr(kWidth1).Validate("21"));
    EXPECT_EQ(Page().Attr(kAnf).GetDefaultValue(), "1100");
    EXPECT_EQ(Page().Attr("ANF HPF Cutoff Frequency").GetDefaultValue(), "High");

    // Attaches the same drive again with newer firmware, so the range set by the first attach has
    // to be replaced: 0 goes from refused to accepted, and the cutoff default turns from High to
    // Low.
    AttachAt("2.3"); // 515: the older range is gone
    EXPECT_TRUE(Page().Attr(kWidth1).Validate("0"));
    EXPECT_TRUE(Page().Attr("5th Resonant Frequency Suppression Filter Width").Validate("0"));
    EXPECT_EQ(Page().Attr("ANF HPF Cutoff Frequency").GetDefaultValue(), "Low");
}

TEST(NetworkResonanceNodes, GreyTheDriveCommandsAndTheVexaNVMenuEntryResets)
{
    NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice> on{VexaNVComm::Instance(), "307", 256};
    on.link.drive.AddUntilDone("TAT");
    VexaNVResonantNodeMgr node(&PageOf<VexaNVResonant>(*on.drive), nullptr, nullptr);
    // Comes before any reset is sent, so the empty command list checked next belongs to the greyed
    // commands alone.
    ExpectDriveCommandsGreyed(node);
    EXPECT_TRUE(on.link.Commands().empty()) << "greyed: the enable state is not even asked";

    // The row's id and the context menu's both reset after the question.
    for (unsigned command : {6050u, 42562u}) {
        // Each round starts with an empty command log and message list, and the answer is queued
        // before the command runs, since the question comes up while it is being handled.
        on.link.Clear();
        on.boxes.Clear();
        on.boxes.Answer(platform::MsgAnswer::kYes);
        TzCmdUI state;
        // With a state object the call only asks whether the command is enabled; with null in its
        // place, as below, the command is carried out.
        ASSERT_TRUE(node.OnCmdMsg(command, &state));
        EXPECT_TRUE(state.enabled);
        ASSERT_TRUE(node.OnCmdMsg(command, nullptr));
        EXPECT_EQ(on.boxes.Texts(), Texts{"Caution! Do you want to Reset the Notch Filter parameters?"}) << command;
        // Guards the call to front() below, which has no meaning on an empty list.
        ASSERT_FALSE(on.link.Commands().empty()) << command;
        EXPECT_EQ(on.link.Commands().front(), "TAT08") << command;
    }
}

// The program's editions: TARSK starts the 5th filter's width at 15; WEXO lists the 4th and
// 5th filters after the 3rd on the page and in the resonance and tuning nodes' grids.
TEST_F(Resonance, TheEditionsShowAndStartTheLaterFiltersOfAVexaADrive)
{
    TzMorvaneApp app;
    const char* const fourth = "4th Resonant Frequency Suppression Filter";
    const char* const thirdDepth = "3rd Resonant Frequency Suppression Filter Depth";
    // True only when the 4th filter comes directly after the 3rd filter's depth. Both end checks
    // must stand before the look at the next element, as the depth may be missing or be the last
    // name.
    const auto follows = [&](const Texts& names) {
        const auto third = std::find(names.begin(), names.end(), thirdDepth);
        return third != names.end() && third + 1 != names.end() && third[1] == fourth;
    };
    // One flag switches both editions together, giving a round with both off and a round with both
    // on.
    for (const bool edition : {false, true}) {
        SCOPED_TRACE(edition);
        // Both editions are set before the drive is made, because the start width is fixed when
        // its pages are built.
        app.SetTarsk(edition);
        app.m_bWexo = edition;
        std::unique_ptr<VexaADrive> drive{factory.Make<VexaADrive>()};
        VexaAResonant& page = PageOf<VexaAResonant>(*drive);
        // Only the 5th width reacts, going from 10 to 15; the 4th stays at 10 in both rounds,
        // which shows that the start value is not changed for the later filters as a whole.
        EXPECT_EQ(page.Attr("5th Resonant Frequency Suppression Filter Width").GetAsString(), edition ? "15" : "10");
        EXPECT_EQ(page.Attr("4th Resonant Frequency Suppression Filter Width").GetAsString(), "10");
        EXPECT_EQ(follows(Names(page.GetProperties())), edition);

        VexaAResonantNodeMgr resonanceNode(&page, nullptr, nullptr);
        resonanceNode.SetupNode();
        // The match may sit in whichever group of the grid holds the filters, so the results of
        // all groups are joined; the plain edition must find it in none.
        bool inResonanceGrid = false;
        for (const auto& [group, rows] : Layout(resonanceNode))
            inResonanceGrid = inResonanceGrid || follows(rows);
        EXPECT_EQ(inResonanceGrid, edition);

        VexaATuningNodeMgr tuningNode(&PageOf<VexaATuning>(*drive), nullptr, nullptr);
        tuningNode.SetupNode();
        // Kept in a named local because current points into it and is read after the lookup.
        const auto layout = Layout(tuningNode);
        // In the tuning node the filter rows stand in this group, so the same neighbour check is
        // made on it alone.
        const Texts* current = GroupNamed(layout, "Main Current Regulator Gains");
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(follows(*current), edition);
    }
}

}  // namespace
}  // namespace vexa_a_resonant_test
