// The gear-ratio and I/O assignment update managers on a small page attached to the
// simulated drive: what the counts, texts and choices show and what goes to the drive.

#include "comm/ByteSource.h"
#include "drives/models/VexaABGearUpdateMgr.h"
#include "drives/models/VexaAGearUpdateMgr.h"
#include "drives/models/VexaAIOUpdateMgr.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_analog_update_mgr_test {
namespace {

using Texts = std::vector<std::string>;

// Counts 326 and 327 with their ratio text, which the program keeps.
class GearPage : public TzObject {
public:
    TzUlongAttribute numerator{GetDevice(), 4};
    TzUlongAttribute denominator{GetDevice(), 4};
    std::unique_ptr<TzStringAttribute> ratio =
        std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');

    void Init() override
    {
        TzObject::Init();
        struct Count {
            TzUlongAttribute* count;
            int id;
            const char* name;
        };
        for (const Count& c : {Count{&numerator, 326, "Output Counts"}, Count{&denominator, 327, "Motor Counts"}}) {
            TzUlongAttribute* count = c.count;
            count->SetObject(this);
            count->Define(c.id);
            count->SetName(c.name);
            count->SetRangeValidation(new TzRangeValidation());
            // Zero lies outside the range, which is what makes an entered 0:4 fail on the count
            // rather than on the ratio's format.
            count->GetRangeValidation()->SetMin(1);
            count->GetRangeValidation()->SetMax(65535);
        }
        ratio->SetObject(this);
        // -1 gives the text no drive parameter: writing it sends nothing of its own, only the
        // counts' commands reach the drive.
        ratio->Define(-1);
        ratio->SetName("Encoder Output Ratio");
    }
};

struct Connected : ::testing::Test {
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage{link.comm, 1};
    tztest::TestDevice device{&storage, false};
    Texts warnings;

    // The sink is shared by the whole program and the lambda holds this fixture, so the destructor
    // must take it out before warnings is destroyed.
    Connected() { TzCommWarning::SetSink([this](const std::string& text) { warnings.push_back(text); }); }
    ~Connected() override { TzCommWarning::SetSink(nullptr); }
};

struct Gear : Connected {
    GearPage page;
    std::unique_ptr<VexaAGearUpdateMgr> manager;

    Gear()
    {
        link.drive.SetValue("SET326", "1");
        link.drive.SetValue("SET327", "2");
        page.Init();
        page.Attach(&device, 1, 526);
        // The manager comes before the two refreshes, so the counts 1 and 2 read from the drive
        // reach it as changes and the text starts as 1:2. Clearing the link afterwards leaves each
        // test with its own commands only.
        manager = std::make_unique<VexaAGearUpdateMgr>(&page.numerator, &page.denominator, page.ratio.get());
        EXPECT_TRUE(page.numerator.Refresh(true));
        EXPECT_TRUE(page.denominator.Refresh(true));
        link.Clear();
    }
    // The manager watches attributes of the page and has to go first; doing it here keeps that
    // true even if the members are reordered.
    ~Gear() override { manager.reset(); }
};

TEST_F(Gear, ACountChangeRewritesTheText)
{
    EXPECT_EQ(page.ratio->GetAsString(), "1:2");
    ASSERT_TRUE(page.numerator.SetAsString("5", TzValueOrigin::Given));
    EXPECT_EQ(page.ratio->GetAsString(), "5:2");
    // One command, not two: had the manager parsed the 5:2 it had just written, the unchanged
    // denominator would have gone out as CHP3272 as well.
    EXPECT_EQ(link.Commands(), Texts{"CHP3265"}) << "the manager does not react to its own text write";
}

TEST_F(Gear, AnEditedTextIsParsedValidatedAndWrittenIntoTheCounts)
{
    struct Case {
        const char* entered;
        const char* shown;
        Texts commands;
        const char* box; // how the first message box begins, if one is shown
        std::size_t boxes = box ? 1 : 0;
    };
    // Each part is read as a leading integer: 2.9 gives 2, blanks before a digit are skipped, and
    // a third part is dropped. A blank before the colon or a missing colon is a format error. Both
    // counts are checked before either is written, so 0:4 sends nothing for the valid 4.
    const Case cases[] = {
        {"2.9:1", "2:1", {"CHP3262", "CHP3271"}, nullptr},
        {"3:4:5", "3:4", {"CHP3263", "CHP3274"}, nullptr},
        {" 7: 8", "7:8", {"CHP3267", "CHP3278"}, nullptr},
        {"3 :4", "1:2", {}, "Invalid Ratio Format"},
        {"34", "1:2", {}, "Invalid Ratio Format"},
        {"0:4", "1:2", {}, "Output Counts"},
        {"0:0", "1:2", {}, "Output Counts", 2}, // both counts are asked, the numerator first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // Earlier rows leave other counts behind, so model and drive both go back to 1:2. The link
        // and boxes are cleared last, so nothing from this reset is counted.
        page.numerator.SetInternalValue(1);
        page.denominator.SetInternalValue(2);
        link.drive.SetValue("SET326", "1");
        link.drive.SetValue("SET327", "2");
        link.Clear();
        boxes.Clear();
        page.ratio->SetAsString(c.entered, TzValueOrigin::Given);
        EXPECT_EQ(page.ratio->GetAsString(), c.shown);
        EXPECT_EQ(link.Commands(), c.commands);
        if (!c.box) {
            EXPECT_TRUE(boxes.Texts().empty());
        } else {
            ASSERT_EQ(boxes.Texts().size(), c.boxes);
            EXPECT_EQ(boxes.Texts().front().rfind(c.box, 0), 0u) << boxes.Texts().front();
        }
    }
}

TEST_F(Gear, ARefusedCountNeverShowsARatioTheDriveDoesNotHold)
{
    // Four refusals use up all tries of the numerator's write. The count keeps 1, the text goes
    // back to the counts' ratio instead of showing the entered 6:2, and the failure goes to the
    // warning sink.
    link.drive.Refuse({tzcomm::GS, tzcomm::GS, tzcomm::GS, tzcomm::GS});
    page.ratio->SetAsString("6:2", TzValueOrigin::Given);
    EXPECT_EQ(page.ratio->GetAsString(), "1:2");
    EXPECT_EQ(page.numerator.GetInternalValue(), 1u);
    EXPECT_FALSE(warnings.empty());
}

TEST_F(Gear, AfterAnAttributeIsDestroyedChangesDoNothing)
{
    // The manager still watches the counts, so the next change reaches it with its text gone; it
    // must neither touch the freed text nor hold back the count's own write.
    page.ratio.reset();
    ASSERT_TRUE(page.numerator.SetAsString("9", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Texts{"CHP3269"});
}

TEST(GearGuard, EachFamilyHasItsOwnGuard)
{
    TzDevice* none = nullptr;
    TzUlongAttribute n1(none, 4), d1(none, 4), n2(none, 4), d2(none, 4);
    TzStringAttribute r1(none, 0, TzStringAttribute::NoPadding, ' ');
    TzStringAttribute r2(none, 0, TzStringAttribute::NoPadding, ' ');
    for (TzAttribute* a : std::initializer_list<TzAttribute*>{&n1, &d1, &n2, &d2, &r1, &r2})
        a->Define(-1);
    // The second family's text follows the first family's text: a write from inside a
    // manager of the first family still reaches a manager of the second.
    VexaAGearUpdateMgr first(&n1, &d1, &r1);
    VexaABGearUpdateMgr second(&n2, &d2, &r2);
    struct Chain : platform::Observer {
        TzStringAttribute* from;
        TzUlongAttribute* to;
        void OnUpdate(platform::Subject* subject, platform::Message*) override
        {
            // Called while the first manager is still writing r1. The first character of 4:0 goes
            // into n2, whose change must get past the second manager's guard; with one guard for
            // both, r2 would not follow and stay without the 4.
            if (subject == from)
                to->SetAsString(from->GetAsString().substr(0, 1), TzValueOrigin::Given);
        }
    } chain;
    chain.from = &r1;
    chain.to = &n2;
    r1.AddObserver(&chain);
    d2.SetAsString("3", TzValueOrigin::Given);
    n1.SetAsString("4", TzValueOrigin::Given);
    EXPECT_EQ(r1.GetAsString(), "4:0");
    EXPECT_EQ(r2.GetAsString(), "4:3");
    // chain was declared after r1 and is destroyed before it, so it is taken off the list first.
    r1.RemoveObserver(&chain);
}

// Two allocation texts (parameters 10 and 11) and their eight functions.
class IOPage : public TzObject {
public:
    std::vector<std::unique_ptr<TzStringAttribute>> texts;
    std::vector<std::unique_ptr<TzIndexSelection>> functions;
    VexaAIOUpdateMgr manager;

    explicit IOPage(int pins, bool alwaysOn)
    {
        for (int t = 0; t < 2; ++t) {
            auto text = std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
            text->SetObject(this);
            text->Define(10 + t);
            // Each character is the choice of one function, as a hex digit: B is 11, the Always on
            // option, and 0 is Unassigned.
            text->SetValue(t == 0 && alwaysOn ? "0BBB" : "0000", TzValueOrigin::Given);
            texts.push_back(std::move(text));
        }
        for (int f = 0; f < 8; ++f) {
            auto* options = new TzLongOptions(this, 2);
            options->Add(0, "Unassigned");
            for (int pin = 1; pin <= pins; ++pin)
                options->Add(pin, (alwaysOn ? "Input " : "Output ") + std::to_string(pin));
            if (alwaysOn && f < 4)
                options->Add(11, "Always on");
            auto selection = std::make_unique<TzIndexSelection>(GetDevice());
            selection->SetObject(this);
            selection->Define(-1);
            selection->SetOptions(options);
            functions.push_back(std::move(selection));
        }
        for (int t = 0; t < 2; ++t)
            manager.AddAllocationString(texts[t].get(), t == 0 && alwaysOn ? "0BBB" : "0000");
        for (auto& selection : functions)
            manager.AddFunctionAttribute(selection.get());
    }
    ~IOPage() override
    {
        // As the last member the manager would be destroyed first. Clearing here reverses that, so
        // the attributes go away while the manager still watches them and it has to let go of
        // each.
        functions.clear();
        texts.clear();
    }
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (auto& selection : functions)
            shown.push_back(selection ? selection->GetAsString() : "-");
        return shown;
    }
};

struct IO : Connected {
    IOPage inputs{10, true};

    IO()
    {
        link.drive.SetValue("SET010", "4BB1");
        link.drive.SetValue("SET011", "0000");
        inputs.Attach(&device, 1, 526);
        EXPECT_TRUE(inputs.texts[0]->Refresh(true));
        EXPECT_TRUE(inputs.texts[1]->Refresh(true));
        link.Clear();
    }
};

TEST_F(IO, ATextReadSetsTheChoicesAndAChoiceTakesItsPinFromTheOtherFunction)
{
    // Character i of the first text belongs to function i, and the second text serves functions 4
    // to 7, so 4BB1 reads as Input 4, twice Always on and Input 1.
    EXPECT_EQ(inputs.Shown(), (Texts{"Input 4", "Always on", "Always on", "Input 1", "Unassigned", "Unassigned",
                                     "Unassigned", "Unassigned"}));
    ASSERT_TRUE(inputs.functions[3]->SetAsString("Input 4", TzValueOrigin::Given));
    EXPECT_EQ(inputs.functions[0]->GetAsString(), "Unassigned");
    EXPECT_EQ(inputs.functions[3]->GetAsString(), "Input 4");
    EXPECT_EQ(inputs.texts[0]->GetValue(), "0BB4");
    // Function 3 takes pin 4, function 0 falls back to 0, and 4BB1 becomes 0BB4. The second text
    // is sent too, although it stays 0000.
    EXPECT_EQ(link.Commands(), (Texts{"CHP0100BB4", "CHP0110000"})) << "each text written once";

    // "Always on" and "Unassigned" are no pins: nobody else changes.
    link.Clear();
    ASSERT_TRUE(inputs.functions[4]->SetAsString("Input 2", TzValueOrigin::Given));
    ASSERT_TRUE(inputs.functions[0]->SetAsString("Always on", TzValueOrigin::Given));
    EXPECT_EQ(inputs.texts[0]->GetValue(), "BBB4");
    EXPECT_EQ(inputs.texts[1]->GetValue(), "2000");
}

TEST_F(IO, AReadTextOfOtherThanFourCharactersMovesNoSelection)
{
    std::vector<std::string> before;
    for (int i = 4; i < 8; ++i)
        before.push_back(inputs.functions[i]->GetAsString());
    // Too long, too short and empty. If the first four characters of 0230FF were used, functions 5
    // and 6 would move to Input 2 and Input 3.
    for (const char* read : {"0230FF", "12", ""}) {
        link.drive.SetValue("SET011", read);
        inputs.texts[1]->Refresh(true);
        for (int i = 4; i < 8; ++i)
            EXPECT_EQ(inputs.functions[i]->GetAsString(), before[static_cast<std::size_t>(i - 4)])
                << '"' << read << "\" function " << i;
    }
}

TEST_F(IO, AfterASelectionIsDestroyedTheOthersStillFollowTheTexts)
{
    inputs.functions[1].reset();
    link.drive.SetValue("SET010", "5001");
    ASSERT_TRUE(inputs.texts[0]->Refresh(true));
    EXPECT_EQ(inputs.functions[0]->GetAsString(), "Input 5");
    EXPECT_EQ(inputs.functions[2]->GetAsString(), "Unassigned");
}

TEST_F(Connected, TwoOutputFunctionsNeverShareAPin)
{
    // The drive answers both texts: a pick on a pin reads those it has not read yet.
    link.drive.SetValue("SET010", "0000");
    link.drive.SetValue("SET011", "0000");
    IOPage outputs(6, false);
    outputs.Attach(&device, 1, 526);
    ASSERT_TRUE(outputs.functions[1]->SetAsString("Output 2", TzValueOrigin::Given));
    ASSERT_TRUE(outputs.functions[6]->SetAsString("Output 2", TzValueOrigin::Given));
    // The two functions sit in different texts, the second character of the first and the third of
    // the second, so the search for a shared pin has to cover both.
    EXPECT_EQ(outputs.functions[1]->GetAsString(), "Unassigned");
    EXPECT_EQ(outputs.texts[0]->GetValue(), "0000");
    EXPECT_EQ(outputs.texts[1]->GetValue(), "0020");
}

TEST_F(Connected, ATextThatWasNeverReadIsNotOverwrittenWithPlaceholders)
{
    IOPage inputs(10, true);
    link.drive.SetValue("SET010", "1BBB");
    inputs.Attach(&device, 1, 526);
    // Only the first text is read, so the second still holds its starting 0000, which need not be
    // what the drive has; sending it could wipe the assignments there.
    ASSERT_TRUE(inputs.texts[0]->Refresh(true));
    link.Clear();
    // Text 11 could not be read; a choice on text 10 leaves it alone.
    ASSERT_TRUE(inputs.functions[0]->SetAsString("Input 3", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Texts{"CHP0103BBB"});
}

TEST(IODestruction, ATextDestroyedBeforeTheManagerIsDropped)
{
    TzDevice* none = nullptr;
    auto text = std::make_unique<TzStringAttribute>(none, 0, TzStringAttribute::NoPadding, ' ');
    auto manager = std::make_unique<VexaAIOUpdateMgr>();
    manager->AddAllocationString(text.get(), "0000");
    text.reset();
    std::size_t index = 9;
    // A null search would match an entry that was merely set to null, so false shows that the
    // destroyed text is no longer found.
    EXPECT_FALSE(manager->FindStringAttribute(nullptr, index));
    manager.reset(); // touches no freed text (the sanitizer would say)
}

}  // namespace
}  // namespace vexa_analog_update_mgr_test
