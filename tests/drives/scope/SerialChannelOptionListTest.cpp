// The Brenn, Pramo and Solt signal lists: which signals a page's masks select, in which order,
// the digital sub-lists, the search by code, and how the currents are shown.

#include "drives/scope/BrennChannelOptionList.h"
#include "drives/scope/PramoChannelOptionList.h"
#include "drives/scope/SoltChannelOptionList.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace serial_channel_option_list_test {
namespace {

// Takes the list's own options in their order and leaves out those of its child lists, so the main
// list and the digital lists can be compared separately.
std::vector<unsigned> Codes(const TzChannelOptionList& list)
{
    std::vector<unsigned> codes;
    for (const TzChannelOption* option : list.GetChannelOptions())
        codes.push_back(option->GetIndex());
    return codes;
}

std::vector<std::string> Names(const TzChannelOptionList& list)
{
    std::vector<std::string> names;
    for (const TzChannelOption* option : list.GetChannelOptions())
        names.push_back(option->GetName());
    return names;
}

// The first option with exactly this name, upper and lower case included: Brenn has "Bus Voltage"
// where Pramo has "Bus voltage". Child lists are not searched, and null means not found.
TzChannelOption* Named(const TzChannelOptionList& list, const std::string& name)
{
    for (TzChannelOption* option : list.GetChannelOptions())
        if (option->GetName() == name)
            return option;
    return nullptr;
}

// The analog codes of the serial line in list order.
const std::vector<unsigned> kAllAnalog = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 36, 8,
                                          9,  10, 27, 28, 25, 29, 30, 12, 34, 11, 13, 14, 19, 20, 21};

// The list is a copy, so the shared constants stay as they are. The rest keeps its order, and a
// dropped code that is not there is ignored.
std::vector<unsigned> Without(std::vector<unsigned> codes, const std::vector<unsigned>& dropped)
{
    std::erase_if(codes, [&](unsigned code) { return std::find(dropped.begin(), dropped.end(), code) != dropped.end(); });
    return codes;
}

// The lists receive plain pointers to these members, so an object of this type has to outlive the
// lists built on it; the tests later recognise the members by address.
struct DriveObjects {
    TzChannelScale velocityScale, positionScale, currentScale;
    TzUnits velocityUnits, positionUnits;
    DriveObjects()
    {
        velocityUnits.SetBaseUnits("RPM");
        positionUnits.SetBaseUnits("Counts");
        currentScale.SetBaseScaleFactor(40.96);
        currentScale.SetPrecision(1);
    }
    VexaChannelCatalog::Bindings Bindings()
    {
        return {.velocityScale = &velocityScale,
                .velocityUnits = &velocityUnits,
                .positionScale = &positionScale,
                .positionUnits = &positionUnits,
                .currentScale = &currentScale};
    }
};

// Empty inputs mean that no child lists are expected at all. The extra mask is used for Brenn
// alone.
struct Case {
    const char* name;
    bool brenn;
    std::uint32_t mask;
    std::uint32_t extra;
    std::vector<unsigned> codes; // the main list's own options, in order
    std::vector<unsigned> inputs;
    std::vector<unsigned> outputs;
};

// Bits 25, 29 and 30 are clear in each mask of the first test below, so these codes are in none of
// its expected lists.
const std::vector<unsigned> kFunctionStates = {25, 29, 30};
// Chosen by the extra mask instead of the main one: 12 (bits 2 and 3) brings 34 and 35, and 28
// (bit 4 as well) adds 36.
const std::vector<unsigned> kBrennOnly = {34, 35, 36};

std::vector<unsigned> Then(std::vector<unsigned> codes, const std::vector<unsigned>& more)
{
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

TEST(SerialChannelOptionList, TheMasksChooseTheSignalsAndTheDigitalBlock)
{
    const std::vector<unsigned> brennInputs = {257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267};
    const std::vector<unsigned> brennOutputs = {268, 269, 270, 272, 273, 274, 271};
    const std::vector<unsigned> pramoInputs = {257, 258, 259, 260, 261, 262, 263, 264, 265, 266};
    const std::vector<unsigned> pramoOutputs = {268, 269, 270};
    // For the analog signals of the main mask, bit n stands for code n: 0x19FFFFFF has bits 0 to
    // 24, 27 and 28. Bit 15 is the digital block: it adds 15 and 271 to the main list and brings
    // both child lists. 0x19FF7FFF differs in that bit alone and loses all of it. In the last row
    // bits 23, 26 and 31, and an extra mask without bits 2 to 4, select nothing.
    const std::vector<Case> cases = {
        {"Brenn trace, no extra", true, 0x997F7FFF, 0, Without(kAllAnalog, Then(kFunctionStates, kBrennOnly)), {}, {}},
        {"Brenn trace, extra 12", true, 0x997F7FFF, 12, Without(kAllAnalog, Then(kFunctionStates, {36})), {}, {}},
        {"Brenn scope, extra 28", true, 0x19FFFFFF, 28, Then(Without(kAllAnalog, kFunctionStates), {15, 271}),
         brennInputs, brennOutputs},
        {"Pramo scope without digital", false, 0x19FF7FFF, 0, Without(kAllAnalog, Then(kFunctionStates, kBrennOnly)),
         {}, {}},
        // The extra mask is Brenn's: a Pramo list never offers those three.
        {"Pramo scope", false, 0x19FFFFFF, 28, Then(Without(kAllAnalog, Then(kFunctionStates, kBrennOnly)), {15, 271}),
         pramoInputs, pramoOutputs},
        // Bits that select nothing.
        {"Brenn unused bits", true, 0x84800000, 0xFFFFFFE3, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveObjects objects;
        std::unique_ptr<VexaChannelCatalog> list;
        if (c.brenn) {
            auto brenn = std::make_unique<BrennChannelOptionList>(objects.Bindings(), c.mask, c.extra, false);
            // AddOptions is a call of its own, made on the concrete type before the list is moved
            // to the common base pointer.
            brenn->AddOptions();
            list = std::move(brenn);
        } else {
            auto pramo = std::make_unique<PramoChannelOptionList>(objects.Bindings(), c.mask);
            pramo->AddOptions();
            list = std::move(pramo);
        }
        EXPECT_EQ(list->GetName(), "Channel Options");
        EXPECT_EQ(Codes(*list), c.codes);
        if (c.inputs.empty()) {
            EXPECT_TRUE(list->GetChildren().empty());
            continue;
        }
        ASSERT_EQ(list->GetChildren().size(), 2u);
        EXPECT_EQ(list->GetChildren()[0]->GetName(), "Digital Inputs");
        EXPECT_EQ(Codes(*list->GetChildren()[0]), c.inputs);
        EXPECT_EQ(list->GetChildren()[1]->GetName(), "Digital Outputs");
        EXPECT_EQ(Codes(*list->GetChildren()[1]), c.outputs);
        EXPECT_EQ(Names(*list).back(), "Fault");
        EXPECT_FALSE(Named(*list, "Digital I/O")->IsAnalogType());
    }
}

TEST(SerialChannelOptionList, CodeOfTheAlarmOutputIsFoundInTheOutputsFirst)
{
    DriveObjects objects;
    BrennChannelOptionList brenn(objects.Bindings(), 0x19FFFFFF, 28, false);
    brenn.AddOptions();
    // Two options carry 271 here, "Fault" in the main list and "Alarm Output" in the second child
    // list. FindOption returns the latter, so it looks through the child lists before the list's
    // own options.
    ASSERT_NE(brenn.FindOption(271), nullptr);
    EXPECT_EQ(brenn.FindOption(271)->GetName(), "Alarm Output");
    EXPECT_EQ(brenn.GetChildren()[1]->GetChannelOptions().back()->GetName(), "Alarm Output");

    // Pramo has no alarm output: the code is the main list's "Fault".
    PramoChannelOptionList pramo(objects.Bindings(), 0x19FFFFFF);
    pramo.AddOptions();
    ASSERT_NE(pramo.FindOption(271), nullptr);
    EXPECT_EQ(pramo.FindOption(271)->GetName(), "Fault");
}

TEST(SerialChannelOptionList, NamesScalesAndUnitsOfEachFamily)
{
    // A negative factor means that no scale object is expected; precision is compared for positive
    // factors only.
    struct Shown {
        const char* name;
        double factor; // 0: the drive's current scale
        int precision;
        const char* units; // null: no units object
    };
    // An ASSERT that fails in here returns from the lambda, not from the test: the remaining rows
    // of that call are skipped and the test goes on.
    const auto check = [](const VexaChannelCatalog& list, const std::vector<Shown>& rows, DriveObjects& objects) {
        for (const Shown& row : rows) {
            SCOPED_TRACE(row.name);
            TzChannelOption* option = Named(list, row.name);
            ASSERT_NE(option, nullptr);
            TzChannelScale* scale = dynamic_cast<TzChannelScale*>(option->GetScaleObject());
            if (row.factor == 0) {
                // Compared by address: an equal scale made by the list would not do, as it would
                // miss a later change of the drive's.
                EXPECT_EQ(scale, &objects.currentScale);
            } else if (row.factor < 0) {
                EXPECT_EQ(scale, nullptr);
            } else {
                ASSERT_NE(scale, nullptr);
                double factor = 0;
                scale->GetScaleFactor(factor);
                EXPECT_EQ(factor, row.factor);
                EXPECT_EQ(scale->GetPrecision(), row.precision);
            }
            if (!row.units) {
                EXPECT_EQ(option->GetUnitsObject(), nullptr);
                continue;
            }
            ASSERT_NE(option->GetUnitsObject(), nullptr);
            EXPECT_EQ(option->GetUnitsObject()->GetUnits(), row.units);
        }
    };
    DriveObjects objects;
    BrennChannelOptionList brenn(objects.Bindings(), 0x19FFFFFF, 28, false);
    brenn.AddOptions();
    check(brenn,
          {{"Current Feedback", 0, 0, "%"},
           {"U Phase Current", 0, 0, "%"},
           {"Dwell Time", -1, 0, "ms"},
           {"Position Command Count Frequency", 10, 1, "killocounts/sec"},
           {"Analog Command - Current", 100, 2, "Volts"},
           {"Bus Voltage", -1, 0, "Volts"},
           {"Motor Utilization", -1, 0, "%"},
           {"Digital I/O", -1, 0, nullptr}},
          objects);
    EXPECT_EQ(Named(brenn, "Master Position")->GetScaleObject(), &objects.positionScale);
    EXPECT_EQ(Named(brenn, "Master Position")->GetUnitsObject(), &objects.positionUnits);
    EXPECT_EQ(Named(brenn, "Velocity Feedback")->GetUnitsObject(), &objects.velocityUnits);

    // Engineering mode: the Brenn currents in amperes with three decimals.
    BrennChannelOptionList engineering(objects.Bindings(), 0x19FFFFFF, 0, true);
    // Without the last constructor argument "Current Feedback" is a percentage on the drive's
    // current scale; with it the list uses a scale with factor 1000, and the drive's 40.96 plays
    // no part.
    engineering.AddOptions();
    check(engineering, {{"Current Feedback", 1000, 3, "Amps"}, {"Current Command", 1000, 3, "Amps"}}, objects);

    PramoChannelOptionList pramo(objects.Bindings(), 0x19FFFFFF);
    pramo.AddOptions();
    check(pramo,
          {{"Current Feedback", 1000, 3, "Amps"},
           {"W Phase Current", 1000, 3, "Amps"},
           {"Master Position", -1, 0, "Counts"},
           {"Bus voltage", -1, 0, "Volts"},
           {"Motor Temperature", -1, 0, "%"}},
          objects);
    // Pramo's master position has units of its own. Their text, "Counts", is the same as the
    // drive's base units, so the address has to tell them apart. The follower position still uses
    // the drive's scale.
    EXPECT_NE(Named(pramo, "Master Position")->GetUnitsObject(), &objects.positionUnits);
    EXPECT_EQ(Named(pramo, "Follower Position")->GetScaleObject(), &objects.positionScale);
}

TEST(SerialChannelOptionList, SoltMasksGiveEachDigitalPartItsOwnBit)
{
    // Unlike in the Brenn and Pramo lists above, 25 and 26 are offered here, while 29, 30 and 34
    // to 36 are missing.
    const std::vector<unsigned> analog = {24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 8,
                                          9, 10, 27, 26, 28, 25, 12, 11, 13, 14, 19, 20, 21};
    struct SoltCase {
        const char* name;
        std::uint32_t mask;
        std::vector<unsigned> codes;
        bool subLists;
    };
    // The digital parts come one by one: the trigger mask brings "Fault" and both child lists
    // without 15, the output and trace mask brings 15 without the others, and the channel mask
    // none of them.
    const std::vector<SoltCase> cases = {
        {"scope channels", SoltChannelOptionList::kScopeChannelMask, analog, false},
        {"scope trigger", SoltChannelOptionList::kScopeTriggerMask, Then(analog, {268}), true},
        {"analog outputs and fault trace", SoltChannelOptionList::kOutputAndTraceMask, Then(analog, {15}), false},
    };
    for (const SoltCase& c : cases) {
        SCOPED_TRACE(c.name);
        DriveObjects objects;
        SoltChannelOptionList list(objects.Bindings(), c.mask);
        list.AddOptions();
        EXPECT_EQ(list.GetName(), "Channel Options");
        EXPECT_EQ(Codes(list), c.codes);
        if (!c.subLists) {
            EXPECT_TRUE(list.GetChildren().empty());
            continue;
        }
        ASSERT_EQ(list.GetChildren().size(), 2u);
        EXPECT_EQ(list.GetChildren()[0]->GetName(), "Digital Inputs");
        EXPECT_EQ(Codes(*list.GetChildren()[0]), (std::vector<unsigned>{257, 258, 259, 260, 261, 262, 263}));
        EXPECT_EQ(list.GetChildren()[1]->GetName(), "Digital Outputs");
        EXPECT_EQ(Codes(*list.GetChildren()[1]), (std::vector<unsigned>{265, 266, 267}));
        // On Solt 268 is "Fault"; in the Brenn and Pramo lists the same number is a digital
        // output. A code therefore can't be carried from one family's list to another by number.
        EXPECT_EQ(list.FindOption(268)->GetName(), "Fault");
        EXPECT_FALSE(list.FindOption(268)->IsAnalogType());
    }

    // Codes of no Solt list, and the scales and units of a few signals.
    DriveObjects objects;
    SoltChannelOptionList trigger(objects.Bindings(), SoltChannelOptionList::kScopeTriggerMask);
    trigger.AddOptions();
    // Gaps next to codes in use: 264 lies between the last input and the first output, 269 just
    // past "Fault", and 271 is the fault code of the other two families.
    for (unsigned code : {23u, 29u, 256u, 264u, 269u, 271u})
        EXPECT_EQ(trigger.FindOption(code), nullptr) << code;
    EXPECT_EQ(trigger.FindOption(3)->GetScaleObject(), &objects.currentScale);
    EXPECT_EQ(trigger.FindOption(3)->GetUnitsObject()->GetUnits(), "Amps");
    EXPECT_EQ(trigger.FindOption(5)->GetUnitsObject()->GetUnits(), "Counts");
    EXPECT_EQ(trigger.FindOption(5)->GetScaleObject(), nullptr);
    EXPECT_EQ(trigger.FindOption(24)->GetScaleObject(), &objects.positionScale);
    EXPECT_EQ(trigger.FindOption(11)->GetName(), "Bus voltage");
    double factor = 0;
    ASSERT_NE(trigger.FindOption(22)->GetScaleObject(), nullptr);
    trigger.FindOption(22)->GetScaleObject()->GetScaleFactor(factor);
    EXPECT_EQ(factor, 1000);
    EXPECT_EQ(trigger.FindOption(22)->GetUnitsObject()->GetUnits(), "Amps");
    EXPECT_EQ(trigger.FindOption(13)->GetScaleObject(), nullptr);
    EXPECT_EQ(trigger.FindOption(13)->GetUnitsObject()->GetUnits(), "mVolts");
}

}  // namespace
}  // namespace serial_channel_option_list_test
