// The analog Vexa signal catalogues: which signals each owner's list offers, in which
// order and under which names, and the engineering-mode current signals.

#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/scope/VexaChannelCatalog.h"
#include "drives/scope/VexaNBChannelOptionList.h"
#include "drives/scope/VexaNChannelOptionList.h"
#include "drives/scope/VexaNDChannelOptionList.h"
#include "drives/scope/VexaNVChannelOptionList.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa_channel_catalog_test {
namespace {

using Family = VexaChannelCatalog::Family;

// Reads a list's own options in list order and leaves out its sub-lists. The trigger tests rely on
// that: the codes of "Digital Inputs" must be fetched from the child list and do not show up among
// the parent's codes. Since the result keeps the order, comparing two vectors checks order as well
// as content.
std::vector<unsigned> Codes(const TzChannelOptionList& list)
{
    std::vector<unsigned> codes;
    for (const TzChannelOption* option : list.GetChannelOptions())
        codes.push_back(option->GetIndex());
    return codes;
}

// Names of the direct sub-lists in the order they were added. Comparing the whole vector makes an
// extra, missing or swapped child fail, and guards the indexed GetChildren() accesses that follow
// in the tests.
std::vector<std::string> ChildNames(const TzChannelOptionList& list)
{
    std::vector<std::string> names;
    for (const TzChannelOptionList* child : list.GetChildren())
        names.push_back(child->GetName());
    return names;
}

// Builds a channel list by hand: masks for family and firmware first, then the main fill, then the
// short-angle-search child. The last call is made for every family, although VexaAD ends up
// without that child, so the catalogue itself decides whether to add it. The bindings stay empty,
// hence no drive scales are attached.
std::unique_ptr<VexaChannelCatalog> ChannelList(Family family, std::uint32_t firmware, bool engineering = false)
{
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::Bindings{}, family,
                                                     vexa_catalog::ScopeChannelMasks(family, firmware), engineering);
    list->BuildScopeOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

// The trigger counterpart of ChannelList. It takes the trigger masks and fills with BuildOptions
// instead of BuildScopeOptions. With these masks that fill also yields the digital sub-lists and
// the "Fault" option, which the channel lists must not have.
std::unique_ptr<VexaChannelCatalog> TriggerList(Family family, std::uint32_t firmware)
{
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::Bindings{}, family,
                                                     vexa_catalog::ScopeTriggerMasks(family, firmware), false);
    list->BuildOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

// Firmware numbers are tested on both sides of each border, so a shifted comparison in the mask
// selection fails here. Children are checked along with the codes.
TEST(VexaChannelCatalog, TheScopeChannelListsFollowFamilyAndFirmware)
{
    const std::vector<unsigned> vexaAB = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,
                                          9,  10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21,
                                          44, 45, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 15};
    // VexaAD has the VexaAB signals plus 111. Inserting at end() - 1 puts it before the closing
    // 15, so the tail reads 95, 111, 15.
    std::vector<unsigned> vexaAD = vexaAB;
    vexaAD.insert(vexaAD.end() - 1, 111);
    // The same 44 signals as VexaAD, but 72 stands right after 22 instead of after 48. It is
    // therefore written out in full, because the position matters to the comparison.
    const std::vector<unsigned> vexaA522 = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 72, 16, 17, 18, 35,
                                            8,  9,  10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20,
                                            21, 44, 45, 46, 47, 48, 59, 60, 61, 93, 94, 95, 111, 15};
    // Takes the codes by value, so each row of the table starts again from the untouched vexaA522.
    // The remaining codes keep their order.
    const auto without = [](std::vector<unsigned> codes, std::vector<unsigned> gone) {
        std::erase_if(codes, [&](unsigned code) { return std::find(gone.begin(), gone.end(), code) != gone.end(); });
        return codes;
    };
    struct Case {
        Family family;
        std::uint32_t firmware;
        std::vector<unsigned> codes;
        // Whether the list is expected to have the "Short Angle Search Function" child; false
        // stands for no children at all.
        bool shortAngleSearch;
    };
    // The VexaA rows walk down through three borders. 111 needs 522; 97, 98, 65 and 93 to 95 need
    // 517; 72 and 59 to 61 need 276. So 521 and 517 give the same list, as do 516 and 276, while
    // 275 loses four more codes.
    const Case cases[] = {
        {Family::VexaAB, 0, vexaAB, true},
        {Family::VexaAD, 0, vexaAD, false},
        {Family::VexaA, 522, vexaA522, true},
        {Family::VexaA, 521, without(vexaA522, {111}), true},
        {Family::VexaA, 517, without(vexaA522, {111}), true},
        {Family::VexaA, 516, without(vexaA522, {111, 97, 98, 65, 93, 94, 95}), true},
        {Family::VexaA, 276, without(vexaA522, {111, 97, 98, 65, 93, 94, 95}), true},
        {Family::VexaA, 275, without(vexaA522, {111, 97, 98, 65, 93, 94, 95, 72, 59, 60, 61}), true},
    };
    for (const Case& c : cases) {
        auto list = ChannelList(c.family, c.firmware);
        EXPECT_EQ(Codes(*list), c.codes) << static_cast<int>(c.family) << " at " << c.firmware;
        EXPECT_EQ(list->GetName(), "Channel Options");
        EXPECT_EQ(ChildNames(*list),
                  c.shortAngleSearch ? std::vector<std::string>{"Short Angle Search Function"} : std::vector<std::string>{});
    }
    auto list = ChannelList(Family::VexaAB, 0);
    // front() is valid because the loop has just shown that VexaAB has exactly one child. The
    // reference points into list, which must stay alive while sas is used.
    const TzChannelOptionList& sas = *list->GetChildren().front();
    EXPECT_EQ(Codes(sas), (std::vector<unsigned>{141, 142, 143, 144, 145, 146, 147, 148}));
    EXPECT_EQ(sas.GetChannelOptions().back()->GetName(), "SAS Monitor Trigger");
    // The touch-probe function's bit is clear in the channel masks; "Fault" is the trigger's.
    EXPECT_EQ(list->FindOption(36), nullptr);
    EXPECT_EQ(list->FindOption(271), nullptr);
}

// Code 271 occurs twice on this list, once inside "Digital Outputs" and once in the list itself.
// The two can only be told apart by position, since a lookup by code returns a single option.
TEST(VexaChannelCatalog, TheTriggerListHoldsTheDigitalSubListsAndTwoOptionsOfCode271)
{
    auto list = TriggerList(Family::VexaAB, 0);
    // Compared with the VexaAB channel list, 46, 47 and 48 are missing and 271 is added after 15.
    const std::vector<unsigned> own = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10,
                                       27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 72, 59,
                                       60, 61, 93, 94, 95, 15, 271};
    EXPECT_EQ(Codes(*list), own);
    // Read with back() and not with FindOption(271), which would return the alarm output from the
    // sub-list.
    EXPECT_EQ(list->GetChannelOptions().back()->GetName(), "Fault");
    // An ASSERT, because the next checks index the first two children and must not run when there
    // are fewer.
    ASSERT_EQ(ChildNames(*list),
              (std::vector<std::string>{"Digital Inputs", "Digital Outputs", "Short Angle Search Function"}));
    EXPECT_EQ(Codes(*list->GetChildren()[0]),
              (std::vector<unsigned>{257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267}));
    // The codes are not ascending: 271 follows 274, so the alarm output closes the sub-list.
    EXPECT_EQ(Codes(*list->GetChildren()[1]), (std::vector<unsigned>{268, 269, 270, 272, 273, 274, 271}));
    // A lookup searches the sub-lists first: 271 is the alarm output there.
    TzChannelOption* alarm = list->FindOption(271);
    // Stops the test here on null, as the following lines dereference the pointer.
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->GetName(), "Alarm Output");
    EXPECT_FALSE(alarm->IsAnalogType());
    EXPECT_EQ(alarm->GetScaleObject(), nullptr);
    EXPECT_EQ(alarm->GetUnitsObject(), nullptr);
    // VexaA puts 72 after 22 and names it by the D axis.
    auto vexaA = TriggerList(Family::VexaA, 522);
    const std::vector<unsigned> codes = Codes(*vexaA);
    // Index 10 is the eleventh entry. The ten before it are 24, 5, 4, 6, 7, 1, 0, 2, 3 and 22, so
    // 72 lands directly behind 22.
    EXPECT_EQ(codes[10], 72u);
    EXPECT_EQ(vexaA->FindOption(72)->GetName(), "Current Commnad(D-Axis)");
    EXPECT_EQ(list->FindOption(72)->GetName(), "Angle Search Current Command(Hall Sensorless)");
}

// Both mask sets are constants with no family or firmware in them, so the three families must give
// identical lists even though their scope lists differ.
TEST(VexaChannelCatalog, FaultTraceAndAnalogOutputListsHaveNoDigitalSignals)
{
    for (Family family : {Family::VexaAB, Family::VexaAD, Family::VexaA}) {
        VexaChannelCatalog fault({}, family, vexa_catalog::kFaultTraceMasks, false);
        fault.BuildOptions();
        EXPECT_EQ(Codes(fault), (std::vector<unsigned>{24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 35, 8, 9, 10,
                                                       27, 28, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45}));
        EXPECT_TRUE(fault.GetChildren().empty());
        VexaChannelCatalog output({}, family, vexa_catalog::kAnalogOutputMasks, false);
        // This fill has its own order. The codes come out ascending, where BuildOptions starts
        // with 24, 5, 4. It holds 28 codes against 29 in the fault trace, the difference being 35.
        output.AddAnalogOutputOptions();
        EXPECT_EQ(Codes(output), (std::vector<unsigned>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                        14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45}));
        // The name depends on the fill as well as on the code: the VexaT scope channel list calls
        // the same code 34 "Absolute Single Turn".
        EXPECT_EQ(output.FindOption(34)->GetName(), "Absolute Single Turn Data");
        EXPECT_TRUE(output.GetChildren().empty());
    }
}

// Each current signal is checked in two modes. Normally it carries the scale object bound by the
// caller and the unit "%"; in engineering mode the catalogue replaces both with a scale and unit
// of its own.
TEST(VexaChannelCatalog, EngineeringModeShowsTheCurrentsInAmps)
{
    TzChannelScale driveCurrent;
    VexaChannelCatalog::Bindings bindings;
    // Only the address is handed over, and the checks compare that address. driveCurrent is
    // declared before the lists, so it outlives them.
    bindings.currentScale = &driveCurrent;
    for (const auto& [family, engineering] :
         {std::pair{Family::VexaAB, false}, std::pair{Family::VexaAB, true}, std::pair{Family::VexaNB, false},
          std::pair{Family::VexaNB, true}, std::pair{Family::VexaN, true}, std::pair{Family::VexaT, false},
          std::pair{Family::VexaT, true}}) {
        SCOPED_TRACE(static_cast<int>(family));
        // Firmware 276 is the lowest at which the VexaN channel list holds 72. With 275 the lookup
        // of 72 below would return null for that family.
        VexaChannelCatalog list(bindings, family, vexa_catalog::ScopeChannelMasks(family, 276), engineering);
        list.BuildScopeOptions();
        // The signals shown as currents. Code 7, checked after the loop, is the counterexample
        // that keeps its own unit in both modes.
        for (unsigned code : {3u, 16u, 17u, 18u, 22u, 72u}) {
            TzChannelOption* option = list.FindOption(code);
            ASSERT_NE(option, nullptr) << code;
            ASSERT_NE(option->GetUnitsObject(), nullptr) << code;
            EXPECT_EQ(option->GetUnitsObject()->GetUnits(), engineering ? "Amps" : "%") << code;
            if (!engineering) {
                // Compares pointers, not factors: the option has to use the bound object itself,
                // not an equal copy.
                EXPECT_EQ(option->GetScaleObject(), &driveCurrent) << code;
                continue;
            }
            // One raw sample is put through the scale: 1234 must come out as 1.234, which means a
            // division by 1000. The precision of 3 then shows all the decimals such a value can
            // have.
            const std::int32_t raw = 1234;
            double shown = 0;
            option->GetScaleObject()->ScaleChannelData(&raw, 1, &shown);
            EXPECT_NEAR(shown, 1.234, 1e-6) << code;
            EXPECT_EQ(option->GetScaleObject()->GetPrecision(), 3) << code;
        }
        // A signal of its own scale is not touched.
        EXPECT_EQ(list.FindOption(7)->GetUnitsObject()->GetUnits(), "killocounts/sec");
    }
}

// Like Codes, limited to the list's own options and in the same order, so entry i here names entry
// i there.
std::vector<std::string> Names(const TzChannelOptionList& list)
{
    std::vector<std::string> names;
    for (const TzChannelOption* option : list.GetChannelOptions())
        names.push_back(option->GetName());
    return names;
}

// The first list is taken by value and returned extended, so the shared heads passed in stay
// unchanged and can be reused for the next row.
std::vector<unsigned> Concat(std::vector<unsigned> codes, const std::vector<unsigned>& more)
{
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// One code for each mask bit from 0 to 25, 26 in all. The position is the bit number: 202 stands
// seventh, behind 207, and so belongs to bit 6. The Ostrel "PP Mode" list is checked against the
// same vector.
const std::vector<unsigned> kPPCodes = {200, 201, 204, 205, 206, 207, 202, 210, 211, 212, 213, 214, 215,
                                        216, 217, 218, 219, 220, 223, 230, 231, 232, 233, 234, 235, 236};

// Uses the factory functions, which return finished lists with their sub-lists attached; the tests
// that construct a catalogue directly have to call each fill step themselves.
TEST(VexaNetworkChannelCatalog, TheScopeListsOfEachFamily)
{
    // The part that the VexaNB and VexaNV channel lists share. Each row appends its own tail: 15
    // for VexaNB, 111 and 15 for VexaNV.
    const std::vector<unsigned> head = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10, 27, 97,
                                        98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38, 39, 40, 41,
                                        81, 82, 83, 84, 63, 64, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95};
    // The channel head without 46, 47 and 48; otherwise order and content are the same. The rows
    // add 271 after 15.
    const std::vector<unsigned> triggerHead = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10, 27,
                                               97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38, 39,
                                               40, 41, 81, 82, 83, 84, 63, 64, 72, 59, 60, 61, 93, 94, 95};
    // VexaND needs its own pair of lists, because its trigger list is no subset of its channel
    // list. The trigger has 97, 98, 65, 81 to 84, 63, 64, 93 to 95 and 111, none of which the
    // channel list offers, and it lacks the channel list's 44 to 48.
    const std::vector<unsigned> vexaNDChannel = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18,
                                                 35, 8,  9,  10, 27, 28, 12, 34, 11, 13, 14, 19, 20,
                                                 21, 44, 45, 79, 80, 38, 39, 40, 41, 46, 47, 48, 15};
    // Code 271 is not last here: 52 follows it.
    const std::vector<unsigned> vexaNDTrigger = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,
                                                 10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 79, 80,
                                                 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 93, 94, 95, 111, 15, 271, 52};
    using Names = std::vector<std::string>;
    struct Case {
        Family family;
        std::vector<unsigned> channel;
        // Names is the local type alias in this test. It hides the helper function of that name,
        // which is not called here.
        Names channelChildren;
        std::vector<unsigned> trigger;
        Names triggerChildren;
    };
    const Case cases[] = {
        {Family::VexaNB, Concat(head, {15}), Names{"PP Mode", "Short Angle Search Function"},
         Concat(triggerHead, {15, 271}), Names{"Digital Inputs", "Digital Outputs", "Short Angle Search Function"}},
        {Family::VexaNV, Concat(head, {111, 15}), Names{"PP Mode"}, Concat(triggerHead, {111, 15, 271}),
         Names{"Digital Inputs", "Digital Outputs"}},
        {Family::VexaND, vexaNDChannel, Names{"PP Mode"}, vexaNDTrigger, Names{"Digital Inputs", "Digital Outputs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        auto channel = vexa_catalog::MakeScopeChannelList({}, c.family, 0, false);
        EXPECT_EQ(channel->GetName(), "Channel Options");
        EXPECT_EQ(Codes(*channel), c.channel);
        // Must hold before GetChildren()[0] is read. In each row "PP Mode" is the first child,
        // whether or not short angle search follows.
        ASSERT_EQ(ChildNames(*channel), c.channelChildren);
        // The profile-position signals in the order of their mask bits, not of their codes.
        EXPECT_EQ(Codes(*channel->GetChildren()[0]), kPPCodes);
        // Index 6 is kPPCodes[6], that is code 202; this ties the mask order to a name as well as
        // to a number.
        EXPECT_EQ(channel->GetChildren()[0]->GetChannelOptions()[6]->GetName(), "MO Buffer Empty");
        // The channels show the I/O word alone: no per-bit signals, no "Fault".
        EXPECT_EQ(channel->FindOption(257), nullptr);
        EXPECT_EQ(channel->FindOption(271), nullptr);

        auto trigger = vexa_catalog::MakeScopeTriggerList({}, c.family, 0, false);
        EXPECT_EQ(Codes(*trigger), c.trigger);
        ASSERT_EQ(ChildNames(*trigger), c.triggerChildren);
        // Codes 261 to 264, which the VexaAB trigger offers, are left out for these families. The
        // outputs stop at 270, so no sub-list contains 271 and the lookup below reaches the option
        // in the list itself.
        EXPECT_EQ(Codes(*trigger->GetChildren()[0]), (std::vector<unsigned>{257, 258, 259, 260, 265, 266, 267}));
        EXPECT_EQ(Codes(*trigger->GetChildren()[1]), (std::vector<unsigned>{268, 269, 270}));
        // The one code-271 option of a trigger list is "Fault", digital, without scale or units.
        TzChannelOption* fault = trigger->FindOption(271);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->GetName(), "Fault");
        EXPECT_FALSE(fault->IsAnalogType());
        EXPECT_EQ(fault->GetScaleObject(), nullptr);
        EXPECT_EQ(fault->GetUnitsObject(), nullptr);
        // The same signal is named after the list it is in.
        EXPECT_EQ(trigger->FindOption(79)->GetName(), "Touch Probe Function");
        EXPECT_EQ(channel->FindOption(79)->GetName(), "TouchProbe Function");
        EXPECT_EQ(trigger->FindOption(38)->GetName(), "Touch Probe Position 1 Positive Value");
        EXPECT_EQ(channel->FindOption(38)->GetName(), "TouchProbe Position 1 Positive Value");
        // Neither list knows the function states nor the feedback pulses.
        for (unsigned code : {25u, 29u, 30u, 100u, 101u, 102u}) {
            EXPECT_EQ(channel->FindOption(code), nullptr) << code;
            EXPECT_EQ(trigger->FindOption(code), nullptr) << code;
        }
        // 255 is 0xFF, the largest code that fits two hexadecimal digits. Digital codes start at
        // 257 and would break this bound, which is why they may appear on trigger lists but not
        // here.
        for (const TzChannelOption* option : channel->GetChannelOptions())
            EXPECT_LE(option->GetIndex(), 255u);
    }
    // VexaNB is the one family in the table with short angle search, so its second child is
    // checked apart from the loop.
    auto sas = vexa_catalog::MakeScopeChannelList({}, Family::VexaNB, 0, false);
    EXPECT_EQ(Codes(*sas->GetChildren()[1]), (std::vector<unsigned>{141, 142, 143, 144, 145, 146, 147, 148}));
}

// Calls AddPPModeOptions directly with chosen masks, which the factory does not allow. The list is
// new for each row, because the options of one mask would otherwise add to those of the next.
TEST(VexaNetworkChannelCatalog, ThePPModeListFollowsItsMask)
{
    struct Case {
        std::uint32_t mask;
        std::vector<unsigned> codes; // empty: no "PP Mode" child
    };
    // 0x41 sets bits 0 and 6, which select kPPCodes[0] = 200 and kPPCodes[6] = 202. 0xFC000000
    // sets bits 26 to 31, beyond the last signal.
    const Case cases[] = {
        {0, {}},
        {0x00000041, {200, 202}},
        {0xFC000000, {}}, // the bits above 25 select nothing, yet the child is made
        {vexa_catalog::kPPModeMask, kPPCodes},
    };
    for (const Case& c : cases) {
        VexaChannelCatalog list({}, Family::VexaNV, vexa_catalog::ScopeChannelMasks(Family::VexaNV, 0), false);
        list.BuildScopeOptions();
        list.AddPPModeOptions(c.mask);
        // A zero mask makes no child at all, whereas a mask with only unused bits makes an empty
        // one. The zero row must therefore leave before GetChildren()[0] is touched.
        if (c.mask == 0) {
            EXPECT_TRUE(list.GetChildren().empty());
            continue;
        }
        ASSERT_EQ(ChildNames(list), std::vector<std::string>{"PP Mode"}) << c.mask;
        EXPECT_EQ(Codes(*list.GetChildren()[0]), c.codes) << c.mask;
    }
}

// The hbr flag takes effect through the masks: it adds 49 to 58 for VexaNV and VexaND, while the
// VexaNB list stays the same with and without it.
TEST(VexaNetworkChannelCatalog, FaultTraceAndAnalogOutputLists)
{
    // The 29 codes of the analog families' fault trace, followed by 79, 80 and 38 to 41.
    const std::vector<unsigned> fault = {24, 5, 4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10, 27,
                                         28, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38, 39, 40, 41};
    const std::vector<unsigned> plx = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    struct Case {
        Family family;
        bool hbr;
        std::vector<unsigned> codes;
    };
    const Case cases[] = {
        {Family::VexaNB, false, fault}, {Family::VexaNB, true, fault}, {Family::VexaNV, false, fault},
        {Family::VexaNV, true, Concat(fault, plx)}, {Family::VexaND, true, Concat(fault, plx)},
    };
    for (const Case& c : cases) {
        VexaChannelCatalog list({}, c.family, vexa_catalog::NetworkFaultTraceMasks(c.family, c.hbr), false);
        list.BuildOptions();
        EXPECT_EQ(Codes(list), c.codes) << static_cast<int>(c.family) << " hbr " << c.hbr;
        // BuildOptions makes digital sub-lists only when the masks ask for them. Here the I/O word
        // 15 and "Fault" must be absent as well.
        EXPECT_TRUE(list.GetChildren().empty());
        EXPECT_EQ(list.FindOption(15), nullptr);
        EXPECT_EQ(list.FindOption(271), nullptr);
    }

    VexaChannelCatalog output({}, Family::VexaND, vexa_catalog::kNetworkAnalogOutputMasks, false);
    output.AddAnalogOutputOptions();
    // The ascending run ends at 45; 35 and 38 to 41 come after it. The order is thus that of the
    // fill, and sorting the codes would break the comparison.
    EXPECT_EQ(Codes(output), (std::vector<unsigned>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17,
                                                    18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45, 35, 38, 39, 40, 41}));
    EXPECT_EQ(output.FindOption(34)->GetName(), "Absolute Single Turn Data");
    EXPECT_EQ(output.FindOption(38)->GetName(), "TouchProbe Position 1 Positive Value");
    EXPECT_TRUE(output.GetChildren().empty());

    // With every bit set the analog output list shows its whole digital block: the alarm
    // output inside "Digital Outputs", "Fault" in the list itself, the function states.
    VexaChannelCatalog full({}, Family::VexaND, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, false);
    full.AddAnalogOutputOptions();
    ASSERT_EQ(ChildNames(full), (std::vector<std::string>{"Digital Inputs", "Digital Outputs"}));
    EXPECT_EQ(Codes(*full.GetChildren()[1]), (std::vector<unsigned>{268, 269, 270, 271}));
    // Both options of code 271 are read by position. A lookup goes to the sub-lists first and
    // would find the alarm output each time.
    EXPECT_EQ(full.GetChildren()[1]->GetChannelOptions().back()->GetName(), "Alarm Output");
    EXPECT_EQ(full.GetChannelOptions().back()->GetName(), "Fault");
    EXPECT_NE(full.FindOption(29), nullptr);
    EXPECT_EQ(Names(full).back(), "Fault");
    // The other families do not know the indexing states; VexaNB knows no code 111.
    VexaChannelCatalog vexaNB({}, Family::VexaNB, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, false);
    // Even with every mask bit set, a family offers just the signals it knows. The outputs end at
    // 270 here, so this list has no alarm output, unlike the VexaND analog output list above.
    vexaNB.BuildOptions();
    EXPECT_EQ(vexaNB.FindOption(29), nullptr);
    EXPECT_EQ(vexaNB.FindOption(111), nullptr);
    EXPECT_EQ(Codes(*vexaNB.GetChildren()[1]), (std::vector<unsigned>{268, 269, 270}));
}

// Full masks are used so that each tested code is present, and the family alone decides on the
// units. No bindings are passed, so the expected texts do not come from a drive.
TEST(VexaNetworkChannelCatalog, UnitsOfTheFamily)
{
    struct Case {
        Family family;
        unsigned code;
        // Null means the option must have no units object, which is different from an object with
        // an empty text. Code 48 shows the family's part in it: "Hz" on VexaND, none on VexaNB.
        const char* units; // null: no units object
    };
    const Case cases[] = {
        {Family::VexaND, 48, "Hz"},      {Family::VexaND, 58, "mm/sec^2"}, {Family::VexaND, 97, "%"},
        {Family::VexaND, 98, "%"},       {Family::VexaNB, 48, nullptr},    {Family::VexaNV, 97, nullptr},
        {Family::VexaNV, 7, "killocounts/sec"}, {Family::VexaNB, 11, "Volts"}, {Family::VexaND, 27, "Watts"},
    };
    for (const Case& c : cases) {
        VexaChannelCatalog list({}, c.family, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, false);
        list.BuildOptions();
        TzChannelOption* option = list.FindOption(c.code);
        ASSERT_NE(option, nullptr) << c.code;
        if (!c.units) {
            EXPECT_EQ(option->GetUnitsObject(), nullptr) << c.code;
            continue;
        }
        ASSERT_NE(option->GetUnitsObject(), nullptr) << c.code;
        EXPECT_EQ(option->GetUnitsObject()->GetUnits(), c.units) << static_cast<int>(c.family) << " " << c.code;
    }
    // An option left out keeps an empty name and is found nowhere.
    auto channel = vexa_catalog::MakeScopeChannelList({}, Family::VexaND, 0, false);
    EXPECT_EQ(channel->FindOption(97), nullptr);
}

// The other tests mostly pass empty bindings; here the option lists take their scales and units
// from real drive objects. Each option must point at the very object the drive holds under that
// name.
TEST(VexaNetworkChannelCatalog, TheDrivesScalesAndUnitsAreBound)
{
    VexaNBDrive vexaNB;
    VexaNVDrive vexaNV;
    VexaNDDrive vexaND;
    VexaNDrive vexaN;
    // The element type is spelled out because the four addresses have different types, and a plain
    // braced list would give the compiler no common type to deduce. Every drive is initialised
    // before a list is made from it.
    for (VexaNetworkDrive* drive : std::initializer_list<VexaNetworkDrive*>{&vexaNB, &vexaNV, &vexaND, &vexaN})
        drive->Init();
    VexaNChannelOptionList n(vexaN, 0xFFFFFFFF, 0, 0);
    VexaNBChannelOptionList nb(vexaNB, 0xFFFFFFFF, 0, 0);
    VexaNVChannelOptionList nv(vexaNV, 0xFFFFFFFF, 0, 0);
    VexaNDChannelOptionList nd(vexaND, 0xFFFFFFFF, 0, 0);
    // Holds references, so the rows copy neither list nor drive. Both are locals declared earlier
    // and outlive the table.
    struct Case {
        VexaChannelCatalog& list;
        VexaNetworkDrive& drive;
        Family family;
        // Name under which the drive keeps the scale for code 0. VexaNB uses "VelocityScale100",
        // the other three "VelocityScale".
        const char* velocityScale;
    };
    const Case cases[] = {
        {nb, vexaNB, Family::VexaNB, "VelocityScale100"},
        {nv, vexaNV, Family::VexaNV, "VelocityScale"},
        {nd, vexaND, Family::VexaND, "VelocityScale"},
        {n, vexaN, Family::VexaN, "VelocityScale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocityScale);
        EXPECT_EQ(VexaChannelCatalog::FamilyOf(c.drive), c.family);
        EXPECT_EQ(c.list.GetFamily(), c.family);
        c.list.BuildScopeOptions();
        const vexaa_units::UnitObjectSet& objects = c.drive.GetUnitObjects();
        // Without this check the comparison below would also pass if both sides were null.
        ASSERT_NE(objects.ScaleOf(c.velocityScale), nullptr);
        EXPECT_EQ(c.list.FindOption(0)->GetScaleObject(), objects.ScaleOf(c.velocityScale));
        EXPECT_EQ(c.list.FindOption(0)->GetUnitsObject(), objects.UnitsOf("VelocityUnits"));
        EXPECT_EQ(c.list.FindOption(24)->GetScaleObject(), objects.ScaleOf("PositionScale"));
        EXPECT_EQ(c.list.FindOption(24)->GetUnitsObject(), objects.UnitsOf("PositionUnits"));
        EXPECT_EQ(c.list.FindOption(22)->GetScaleObject(), objects.ScaleOf("CurrentScale"));
        // Rules out that the line above matched two null pointers.
        EXPECT_NE(c.list.FindOption(22)->GetScaleObject(), nullptr);
    }
}

// Puts more directly behind the first occurrence of after, keeping everything else in place. The
// code after must be present in codes, because at + 1 needs a real element to step from. With 22
// and {72}, the run 3, 22, 16 becomes 3, 22, 72, 16.
std::vector<unsigned> Inserted(std::vector<unsigned> codes, unsigned after, const std::vector<unsigned>& more)
{
    auto at = std::find(codes.begin(), codes.end(), after);
    codes.insert(at + 1, more.begin(), more.end());
    return codes;
}

// Each expected list is derived from the previous firmware's, so the code reads as a record of
// what every step adds and where. An error in at275 would carry through to all later lists.
TEST(VexaNChannelCatalog, TheScopeChannelListGrowsWithTheFirmwareAndTheHbrEditionTradesForThePlxSignals)
{
    const std::vector<unsigned> at275 = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10, 27, 28, 12,
                                         34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38, 39, 40, 41, 46, 47, 48, 15};
    // Two insertions, the inner one first: 72 behind 22, then 59 to 61 behind 48. The 39 codes of
    // at275 grow to 43.
    const std::vector<unsigned> at276 = Inserted(Inserted(at275, 22, {72}), 48, {59, 60, 61});
    const std::vector<unsigned> at514 = Inserted(at276, 41, {81, 82, 83, 84, 63, 64});
    // Relies on the earlier steps, since 61 exists only from 276 on. The result has 27, 97, 98,
    // 28, 65 in a row, and 93 to 95 behind 61.
    const std::vector<unsigned> at517 = Inserted(Inserted(Inserted(at514, 27, {97, 98}), 28, {65}), 61, {93, 94, 95});
    const std::vector<unsigned> at522 = Inserted(at517, 95, {111});
    std::vector<unsigned> hbr = at522;
    // The HBR list drops six signals but keeps 48. The ten codes 49 to 58 are then appended after
    // 15, so of the 56 codes at 522 the result has 56 - 6 + 10 = 60.
    std::erase_if(hbr, [](unsigned code) { return code == 46 || code == 47 || code == 59 || code == 60 || code == 61 || code == 72; });
    hbr = Concat(hbr, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58});
    struct Case {
        std::uint32_t firmware;
        bool hbr;
        std::vector<unsigned> codes;
        std::vector<std::string> children;
    };
    const std::vector<std::string> sas = {"Short Angle Search Function"};
    const std::vector<std::string> ppAndSas = {"PP Mode", "Short Angle Search Function"};
    // 513 must still equal 276 and 521 must still equal 517, which fixes the borders at 514 and
    // 522. "PP Mode" also arrives at 522, with the HBR flag or without.
    const Case cases[] = {
        {275, false, at275, sas}, {276, false, at276, sas},      {513, false, at276, sas},
        {514, false, at514, sas}, {517, false, at517, sas},      {521, false, at517, sas},
        {522, false, at522, ppAndSas}, {522, true, hbr, ppAndSas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << (c.hbr ? " HBR" : ""));
        auto list = vexa_catalog::MakeScopeChannelList({}, Family::VexaN, c.firmware, false, c.hbr);
        EXPECT_EQ(Codes(*list), c.codes);
        ASSERT_EQ(ChildNames(*list), c.children);
        EXPECT_EQ(list->FindOption(25), nullptr);
        // Short angle search is the last child in every row, so back() finds it whether or not "PP
        // Mode" comes before it.
        EXPECT_EQ(Codes(*list->GetChildren().back()), (std::vector<unsigned>{141, 142, 143, 144, 145, 146, 147, 148}));
        // With two children the first is "PP Mode". Its 26 options are the full set, one per entry
        // of kPPCodes.
        if (c.children.size() == 2) {
            EXPECT_EQ(list->GetChildren().front()->GetChannelOptions().size(), 26u);
        }
        // Channel codes go out in two hexadecimal digits.
        for (const TzChannelOption* option : list->GetChannelOptions())
            EXPECT_LE(option->GetIndex(), 0xFFu);
    }
    // 276 is the first firmware whose list holds 72, so the name can be checked on the oldest list
    // that has it.
    auto list = vexa_catalog::MakeScopeChannelList({}, Family::VexaN, 276, false);
    EXPECT_EQ(list->FindOption(72)->GetName(), "Current Commnad(D-Axis)");
    EXPECT_EQ(list->FindOption(79)->GetName(), "TouchProbe Function");
    EXPECT_EQ(list->FindOption(15)->GetName(), "Digital I/O");
    EXPECT_FALSE(list->FindOption(15)->IsAnalogType());
}

// Runs with and without the HBR flag, as the digital sub-lists, "Fault" and the touch-probe names
// have to be the same in both.
TEST(VexaNChannelCatalog, TheTriggerListEndsWithFaultAfterItsDigitalSubLists)
{
    for (const bool hbr : {false, true}) {
        SCOPED_TRACE(hbr);
        auto list = vexa_catalog::MakeScopeTriggerList({}, Family::VexaN, 522, false, hbr);
        ASSERT_EQ(ChildNames(*list),
                  (std::vector<std::string>{"Digital Inputs", "Digital Outputs", "Short Angle Search Function"}));
        EXPECT_EQ(Codes(*list->GetChildren()[0]), (std::vector<unsigned>{257, 258, 259, 260, 265, 266, 267}));
        EXPECT_EQ(Codes(*list->GetChildren()[1]), (std::vector<unsigned>{268, 269, 270}));
        EXPECT_EQ(list->FindOption(271)->GetName(), "Fault");
        EXPECT_EQ(list->FindOption(267)->GetName(), "Emergency Stop Input");
        EXPECT_EQ(list->FindOption(79)->GetName(), "Touch Probe Function");
        EXPECT_EQ(list->FindOption(25), nullptr);
        // No owner's masks reach the feedback pulses.
        for (unsigned code : {100u, 101u, 102u})
            EXPECT_EQ(list->FindOption(code), nullptr) << code;
        EXPECT_NE(list->FindOption(111), nullptr);
        // Compares two booleans, so it checks both directions: 49 must be present with the flag
        // and absent without it.
        EXPECT_EQ(list->FindOption(49) != nullptr, hbr);
    }
    // Before 514 the trigger has neither the touch-probe counters nor the homing signals.
    auto old = vexa_catalog::MakeScopeTriggerList({}, Family::VexaN, 275, false);
    for (unsigned code : {63u, 64u, 72u, 81u, 111u})
        EXPECT_EQ(old->FindOption(code), nullptr) << code;
}

// VexaT is checked through all its lists in one test: scope channels, trigger, fault trace and
// analog output. Its channel list has no children, so neither "PP Mode" nor short angle search may
// appear.
TEST(VexaTChannelCatalog, TheListsOfEachOwner)
{
    // 96 stands between 61 and the closing 15. It is the one signal that firmware 516 adds over
    // 515.
    const std::vector<unsigned> channels516 = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18,
                                               35, 8,  9,  10, 27, 28, 12, 34, 11, 13, 14, 19, 20,
                                               21, 44, 45, 46, 47, 48, 72, 59, 60, 61, 96, 15};
    auto channels = vexa_catalog::MakeScopeChannelList({}, Family::VexaT, 516, false);
    EXPECT_EQ(Codes(*channels), channels516);
    EXPECT_TRUE(channels->GetChildren().empty());
    TzChannelOption* inertia = channels->FindOption(96);
    ASSERT_NE(inertia, nullptr);
    EXPECT_EQ(inertia->GetName(), "Real Time Estimated Inertia(Mass) Ratio");
    double factor = 0;
    ASSERT_NE(inertia->GetScaleObject(), nullptr);
    // GetScaleFactor reports success by its return value and writes the factor to the argument, so
    // both are checked. A factor of 100 goes with raw values in hundredths, just as 10 goes with
    // tenths for code 149.
    EXPECT_TRUE(inertia->GetScaleObject()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 100);
    EXPECT_EQ(inertia->GetUnitsObject(), nullptr);
    EXPECT_EQ(channels->FindOption(72)->GetName(), "Angle Search Current Command(Hall Sensorless)");
    EXPECT_EQ(channels->FindOption(34)->GetName(), "Absolute Single Turn");

    std::vector<unsigned> channels515 = channels516;
    std::erase(channels515, 96u);
    // The list is a temporary that lives until the end of this statement. That is long enough,
    // because Codes returns copied numbers and no pointers into the list.
    EXPECT_EQ(Codes(*vexa_catalog::MakeScopeChannelList({}, Family::VexaT, 515, false)), channels515);

    auto trigger = vexa_catalog::MakeScopeTriggerList({}, Family::VexaT, 516, false);
    // The channel codes without 46 to 48 and without 96, plus 271 at the end.
    EXPECT_EQ(Codes(*trigger), (std::vector<unsigned>{24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17,
                                                      18, 35, 8,  9,  10, 27, 28, 12, 34, 11, 13, 14,
                                                      19, 20, 21, 44, 45, 72, 59, 60, 61, 15, 271}));
    ASSERT_EQ(ChildNames(*trigger), (std::vector<std::string>{"Digital Inputs", "Digital Outputs"}));
    EXPECT_EQ(Codes(*trigger->GetChildren()[0]),
              (std::vector<unsigned>{257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267}));
    EXPECT_EQ(Codes(*trigger->GetChildren()[1]), (std::vector<unsigned>{268, 269, 270, 272, 273, 274, 271}));
    EXPECT_EQ(trigger->FindOption(271)->GetName(), "Alarm Output");
    // The second 271, reached by position as on the VexaAB trigger list; the lookup one line up
    // stops at the alarm output in the sub-list.
    EXPECT_EQ(trigger->GetChannelOptions().back()->GetName(), "Fault");

    VexaChannelCatalog fault({}, Family::VexaT, vexa_catalog::kFaultTraceMasks, false);
    fault.BuildOptions();
    // 29 is the length of the fault trace list spelled out for VexaAB, VexaAD and VexaA, and 28
    // below that of their analog output list. The masks are the same constants.
    EXPECT_EQ(fault.GetChannelOptions().size(), 29u);
    EXPECT_EQ(fault.FindOption(271), nullptr);
    VexaChannelCatalog monitor({}, Family::VexaT, vexa_catalog::kAnalogOutputMasks, false);
    monitor.AddAnalogOutputOptions();
    EXPECT_EQ(monitor.GetChannelOptions().size(), 28u);
    EXPECT_EQ(monitor.FindOption(34)->GetName(), "Absolute Single Turn Data");
    // VexaT has none of the signals the other analog families add on their third mask.
    VexaChannelCatalog all({}, Family::VexaT, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, false);
    all.BuildOptions();
    for (unsigned code : {65u, 93u, 94u, 95u, 100u, 101u, 102u, 111u})
        EXPECT_EQ(all.FindOption(code), nullptr) << code;
}

// Both ends are included: Range(49, 58) gives ten codes. If from is greater than to, the result is
// empty.
std::vector<unsigned> Range(unsigned from, unsigned to)
{
    std::vector<unsigned> codes;
    for (unsigned code = from; code <= to; ++code)
        codes.push_back(code);
    return codes;
}

// The linear-system signals of the Ostrel and Travex lists, in the list itself.
std::vector<unsigned> LinearSystem()
{
    // 8 codes from 59 to 66 and 24 from 150 to 173, 32 together.
    return Concat(Range(59, 66), Range(150, 173));
}

// The heads hold what the masks select; the groups that follow them are joined on in the rows, in
// the order the lists must show them.
TEST(LinearChannelCatalog, TheScopeListsOfEachFamily)
{
    // 59 to 66 are missing on purpose, as Ostrel gets them with the linear-system signals behind
    // the Plx codes. Listing them here too would expect them twice.
    const std::vector<unsigned> ostrelHead = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10,
                                              27, 97, 98, 28, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38,
                                              39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 93, 94, 95, 111, 15};
    // The channel head without 44 to 48.
    const std::vector<unsigned> ostrelTriggerHead = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,
                                                     9,  10, 27, 97, 98, 28, 12, 34, 11, 13, 14, 19, 20, 21, 79,
                                                     80, 38, 39, 40, 41, 81, 82, 83, 84, 72, 93, 94, 95, 111, 15};
    // Quen has no linear-system group. Codes such as 59, 63 and 65 stand inside its main fill and
    // mean other signals than on Ostrel.
    const std::vector<unsigned> quenChannel = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,
                                               10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45,
                                               79, 80, 38, 39, 40, 41, 81, 82, 83, 84, 63, 64, 46, 47, 48, 72,
                                               59, 60, 61, 93, 94, 95, 111, 15};
    const std::vector<unsigned> quenTrigger = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10,
                                               27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 79, 80, 38, 39,
                                               40, 41, 81, 82, 83, 84, 63, 64, 72, 93, 94, 95, 111, 15, 271, 52};
    const std::vector<unsigned> travexHead = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10,
                                              27, 28, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 79, 80, 38, 39, 40,
                                              41, 81, 82, 83, 84, 48, 15};
    // For Travex the trigger differs from the channel head by 48 alone; 44 and 45 stay, unlike on
    // Ostrel and Quen.
    std::vector<unsigned> travexTriggerHead = travexHead;
    std::erase(travexTriggerHead, 48u);
    using Names = std::vector<std::string>;
    using Codes_ = std::vector<unsigned>;
    // The alias is called Codes_ so that the helper Codes can still be called below. Names, by
    // contrast, hides the helper function of that name in this test.
    struct Case {
        Family family;
        Codes_ channel;
        Names channelChildren;
        Codes_ trigger;
        Names triggerChildren;
        Codes_ inputs, outputs;
    };
    const Codes_ plx = Range(49, 58);
    // On the Ostrel and Travex triggers "Fault" is not the last option: 271 follows the head, and
    // the Plx and linear-system codes come after it. Quen gets neither group, though 52 closes its
    // trigger list.
    const Case cases[] = {
        {Family::Ostrel, Concat(Concat(ostrelHead, plx), LinearSystem()),
         Names{"PP Mode", "Short Angle Search Function"},
         Concat(Concat(Concat(ostrelTriggerHead, {271}), plx), LinearSystem()),
         Names{"Digital Inputs", "Digital Outputs", "Short Angle Search Function"}, Codes_{257, 258, 259, 260, 261, 267},
         Codes_{268}},
        {Family::Quen, quenChannel, Names{"PP Mode", "Short Angle Search Function", "Collision Detection Function"},
         quenTrigger, Names{"Digital Inputs", "Digital Outputs", "Short Angle Search Function",
                            "Collision Detection Function"},
         Codes_{257, 258, 259, 260, 261, 267}, Codes_{268}},
        {Family::Travex, Concat(Concat(travexHead, plx), LinearSystem()), Names{},
         Concat(Concat(Concat(travexTriggerHead, {271}), plx), LinearSystem()), Names{"Digital Inputs", "Digital Outputs"},
         Codes_{257, 258, 259, 260, 265, 266, 267}, Codes_{268, 269, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        auto channel = vexa_catalog::MakeScopeChannelList({}, c.family, 0, false);
        EXPECT_EQ(channel->GetName(), "Channel Options");
        EXPECT_EQ(Codes(*channel), c.channel);
        ASSERT_EQ(ChildNames(*channel), c.channelChildren);
        // A channel holding the function state (25) falls back to 0; the I/O word has no bits here.
        for (unsigned code : {25u, 257u, 271u})
            EXPECT_EQ(channel->FindOption(code), nullptr) << code;

        auto trigger = vexa_catalog::MakeScopeTriggerList({}, c.family, 0, false);
        EXPECT_EQ(Codes(*trigger), c.trigger);
        ASSERT_EQ(ChildNames(*trigger), c.triggerChildren);
        // The digital sets differ by family. Ostrel and Quen have six inputs and the single output
        // 268; Travex has the seven inputs and three outputs of the network families.
        EXPECT_EQ(Codes(*trigger->GetChildren()[0]), c.inputs);
        EXPECT_EQ(Codes(*trigger->GetChildren()[1]), c.outputs);
        TzChannelOption* fault = trigger->FindOption(271);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->GetName(), "Fault");
        EXPECT_FALSE(fault->IsAnalogType());
        EXPECT_FALSE(trigger->FindOption(268)->IsAnalogType());
        EXPECT_EQ(trigger->FindOption(79)->GetName(), "Touch Probe Function");
        EXPECT_EQ(channel->FindOption(79)->GetName(), "TouchProbe Function");
    }
    // The groups of Ostrel and Quen.
    auto ostrel = vexa_catalog::MakeScopeChannelList({}, Family::Ostrel, 0, false);
    EXPECT_EQ(Codes(*ostrel->GetChildren()[0]), kPPCodes);
    EXPECT_EQ(Codes(*ostrel->GetChildren()[1]), Range(141, 148));
    auto quen = vexa_catalog::MakeScopeChannelList({}, Family::Quen, 0, false);
    // Third child, behind "PP Mode" and "Short Angle Search Function". Its two codes are far
    // apart, so they are listed singly and not as a range.
    EXPECT_EQ(Codes(*quen->GetChildren()[2]), (std::vector<unsigned>{96, 149}));
}

// Looks up the same code on several families and compares name and unit. Code 56 is "Plx Initial
// Position" on Ostrel and Travex but "Plx Dead Zone Flag" on Quen, so a name table shared by all
// families would fail.
TEST(LinearChannelCatalog, ACodeMeansTheFamilysOwnSignal)
{
    auto ostrel = vexa_catalog::MakeScopeChannelList({}, Family::Ostrel, 0, false);
    auto quen = vexa_catalog::MakeScopeChannelList({}, Family::Quen, 0, false);
    auto travex = vexa_catalog::MakeScopeChannelList({}, Family::Travex, 0, false);
    // The scope's Quen list leaves out 49 to 58; every signal of the main fill is here.
    auto quenAll = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::Bindings{}, Family::Quen,
                                                        VexaChannelCatalog::Masks{~0u, ~0u, ~0u}, false);
    quenAll->BuildScopeOptions();
    struct Case {
        // A plain pointer that does not own the list; the unique_ptr objects above keep the lists
        // alive for the whole test.
        VexaChannelCatalog* list;
        unsigned code;
        const char* name;
        const char* units; // empty: none
    };
    const Case cases[] = {
        {ostrel.get(), 56, "Plx Initial Position", ""},
        {quenAll.get(), 56, "Plx Dead Zone Flag", ""},
        {travex.get(), 56, "Plx Initial Position", ""},
        {ostrel.get(), 59, "Plx RFID DF6", ""},
        {quen.get(), 59, "ABSS Data", ""},
        {ostrel.get(), 65, "Drive Enabled", ""},
        {quen.get(), 63, "ECAT Homing Status", ""},
        {travex.get(), 63, "Plx Homing Status", ""},
        {ostrel.get(), 48, "Resonance Estimation Frequency(ANF)", ""},
        {quen.get(), 48, "Resonance Estimation Frequency(ANF)", "Hz"},
        {ostrel.get(), 58, "Plx Motor Jerk", ""},
        {quenAll.get(), 58, "Plx Motor Jerk", "mm/sec^2"},
        {ostrel.get(), 97, "Motor Power Limit Ratio", ""},
        {quen.get(), 98, "Drive Power Limit Ratio", "%"},
        {quen.get(), 149, "Collision Detection Current Monitor", "%"},
        {ostrel.get(), 72, "Angle Search Current Command(Hall Sensorless)", "%"},
        {ostrel.get(), 173, "Plx MOSI GO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzChannelOption* option = c.list->FindOption(c.code);
        ASSERT_NE(option, nullptr) << c.code;
        EXPECT_EQ(option->GetName(), c.name);
        // A missing units object is turned into an empty string, so one comparison serves the rows
        // with a unit and those without.
        EXPECT_EQ(option->GetUnitsObject() ? option->GetUnitsObject()->GetUnits() : std::string(), c.units);
    }
    // 149 reads in tenths.
    double factor = 0;
    ASSERT_NE(quen->FindOption(149)->GetScaleObject(), nullptr);
    ASSERT_TRUE(quen->FindOption(149)->GetScaleObject()->GetScaleFactor(factor));
    EXPECT_DOUBLE_EQ(factor, 10);
    // None of these on the Travex channel list; Collision Detection only on Quen.
    for (unsigned code : {25u, 46u, 47u, 72u, 93u, 94u, 95u, 97u, 98u, 96u, 141u, 200u})
        EXPECT_EQ(travex->FindOption(code), nullptr) << code;
    EXPECT_EQ(ostrel->FindOption(96), nullptr);
    // 41 codes in the head, 10 Plx codes and 32 linear-system codes make 83.
    EXPECT_EQ(Codes(*travex).size(), 83u);
}

// With all three masks zero the main fill adds nothing, so whatever the list holds comes from
// AddLinearSystemOptions alone.
TEST(LinearChannelCatalog, TheLinearSystemSignalsNeedNoMask)
{
    for (Family family : {Family::Ostrel, Family::Travex}) {
        VexaChannelCatalog list({}, family, {0, 0, 0}, false);
        list.BuildScopeOptions();
        list.AddLinearSystemOptions();
        EXPECT_EQ(Codes(list), LinearSystem()) << static_cast<int>(family);
    }
    // Quen has no such signals, and a trigger list without the digital bit no digital entries.
    VexaChannelCatalog quen({}, Family::Quen, {0, 0, 0}, false);
    quen.BuildOptions();
    // The call is allowed for Quen but must add nothing, which the empty list below confirms.
    quen.AddLinearSystemOptions();
    EXPECT_TRUE(Codes(quen).empty());
    EXPECT_TRUE(quen.GetChildren().empty());
}

// Repeats the current check for the linear families on lists made by the factory, which must pass
// both the bindings and the engineering flag on to the catalogue.
TEST(LinearChannelCatalog, EngineeringModeShowsTheCurrentFeedbackInAmps)
{
    TzChannelScale driveCurrent;
    VexaChannelCatalog::Bindings bindings;
    bindings.currentScale = &driveCurrent;
    for (Family family : {Family::Ostrel, Family::Quen, Family::Travex}) {
        for (bool engineering : {false, true}) {
            auto list = vexa_catalog::MakeScopeChannelList(bindings, family, 0, engineering);
            TzChannelOption* feedback = list->FindOption(22);
            ASSERT_NE(feedback, nullptr);
            EXPECT_EQ(feedback->GetUnitsObject()->GetUnits(), engineering ? "Amps" : "%");
            double factor = 0;
            // The factor must be readable in both modes, and in normal mode the scale is the
            // default-constructed driveCurrent.
            ASSERT_TRUE(feedback->GetScaleObject()->GetScaleFactor(factor));
            // A factor of 1000 agrees with the sample used for the other families, where raw 1234
            // shows as 1.234. In normal mode the object's identity counts and not its factor.
            if (engineering)
                EXPECT_DOUBLE_EQ(factor, 1000);
            else
                EXPECT_EQ(feedback->GetScaleObject(), &driveCurrent);
        }
    }
}

}  // namespace
}  // namespace vexa_channel_catalog_test
