// The analog Vexa signal catalogues: which signals each owner's list offers, in which
// order and under which names, and the engineering-mode current signals.

#include "drives/scope/VexaChannelCatalog.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Family = VexaChannelCatalog::Family;

std::vector<unsigned> Codes(const TzChannelOptionList& list)
{
    std::vector<unsigned> codes;
    for (const TzChannelOption* option : list.GetChannelOptions())
        codes.push_back(option->GetIndex());
    return codes;
}

std::vector<std::string> ChildNames(const TzChannelOptionList& list)
{
    std::vector<std::string> names;
    for (const TzChannelOptionList* child : list.GetChildren())
        names.push_back(child->GetName());
    return names;
}

std::unique_ptr<VexaChannelCatalog> ChannelList(Family family, std::uint32_t firmware, bool engineering = false)
{
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::Bindings{}, family,
                                                     vexa_catalog::ScopeChannelMasks(family, firmware), engineering);
    list->BuildScopeOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

std::unique_ptr<VexaChannelCatalog> TriggerList(Family family, std::uint32_t firmware)
{
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::Bindings{}, family,
                                                     vexa_catalog::ScopeTriggerMasks(family, firmware), false);
    list->BuildOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

} // namespace

TEST(VexaChannelCatalog, TheScopeChannelListsFollowFamilyAndFirmware)
{
    const std::vector<unsigned> vexaAB = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,
                                          9,  10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21,
                                          44, 45, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 15};
    std::vector<unsigned> vexaAD = vexaAB;
    vexaAD.insert(vexaAD.end() - 1, 111);
    const std::vector<unsigned> vexaA522 = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 72, 16, 17, 18, 35,
                                            8,  9,  10, 27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20,
                                            21, 44, 45, 46, 47, 48, 59, 60, 61, 93, 94, 95, 111, 15};
    const auto without = [](std::vector<unsigned> codes, std::vector<unsigned> gone) {
        std::erase_if(codes, [&](unsigned code) { return std::find(gone.begin(), gone.end(), code) != gone.end(); });
        return codes;
    };
    struct Case {
        Family family;
        std::uint32_t firmware;
        std::vector<unsigned> codes;
        bool shortAngleSearch;
    };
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
    const TzChannelOptionList& sas = *list->GetChildren().front();
    EXPECT_EQ(Codes(sas), (std::vector<unsigned>{141, 142, 143, 144, 145, 146, 147, 148}));
    EXPECT_EQ(sas.GetChannelOptions().back()->GetName(), "SAS Monitor Trigger");
    // The touch-probe function's bit is clear in the channel masks; "Fault" is the trigger's.
    EXPECT_EQ(list->FindOption(36), nullptr);
    EXPECT_EQ(list->FindOption(271), nullptr);
}

TEST(VexaChannelCatalog, TheTriggerListHoldsTheDigitalSubListsAndTwoOptionsOfCode271)
{
    auto list = TriggerList(Family::VexaAB, 0);
    const std::vector<unsigned> own = {24, 5,  4,  6,  7,  1,  0,  2,  3,  22, 16, 17, 18, 35, 8,  9,  10,
                                       27, 97, 98, 28, 65, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45, 72, 59,
                                       60, 61, 93, 94, 95, 15, 271};
    EXPECT_EQ(Codes(*list), own);
    EXPECT_EQ(list->GetChannelOptions().back()->GetName(), "Fault");
    ASSERT_EQ(ChildNames(*list),
              (std::vector<std::string>{"Digital Inputs", "Digital Outputs", "Short Angle Search Function"}));
    EXPECT_EQ(Codes(*list->GetChildren()[0]),
              (std::vector<unsigned>{257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267}));
    EXPECT_EQ(Codes(*list->GetChildren()[1]), (std::vector<unsigned>{268, 269, 270, 272, 273, 274, 271}));
    // A lookup searches the sub-lists first: 271 is the alarm output there.
    TzChannelOption* alarm = list->FindOption(271);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->GetName(), "Alarm Output");
    EXPECT_FALSE(alarm->IsAnalogType());
    EXPECT_EQ(alarm->GetScaleObject(), nullptr);
    EXPECT_EQ(alarm->GetUnitsObject(), nullptr);
    // VexaA puts 72 after 22 and names it by the D axis.
    auto vexaA = TriggerList(Family::VexaA, 522);
    const std::vector<unsigned> codes = Codes(*vexaA);
    EXPECT_EQ(codes[10], 72u);
    EXPECT_EQ(vexaA->FindOption(72)->GetName(), "Current Commnad(D-Axis)");
    EXPECT_EQ(list->FindOption(72)->GetName(), "Angle Search Current Command(Hall Sensorless)");
}

TEST(VexaChannelCatalog, FaultTraceAndAnalogOutputListsHaveNoDigitalSignals)
{
    for (Family family : {Family::VexaAB, Family::VexaAD, Family::VexaA}) {
        VexaChannelCatalog fault({}, family, vexa_catalog::kFaultTraceMasks, false);
        fault.BuildOptions();
        EXPECT_EQ(Codes(fault), (std::vector<unsigned>{24, 5, 4, 6, 7, 1, 0, 2, 3, 22, 16, 17, 18, 35, 8, 9, 10,
                                                       27, 28, 12, 34, 11, 13, 14, 19, 20, 21, 44, 45}));
        EXPECT_TRUE(fault.GetChildren().empty());
        VexaChannelCatalog output({}, family, vexa_catalog::kAnalogOutputMasks, false);
        output.AddAnalogOutputOptions();
        EXPECT_EQ(Codes(output), (std::vector<unsigned>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                        14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45}));
        EXPECT_EQ(output.FindOption(34)->GetName(), "Absolute Single Turn Data");
        EXPECT_TRUE(output.GetChildren().empty());
    }
}

TEST(VexaChannelCatalog, EngineeringModeShowsTheCurrentsInAmps)
{
    TzChannelScale driveCurrent;
    VexaChannelCatalog::Bindings bindings;
    bindings.currentScale = &driveCurrent;
    for (bool engineering : {false, true}) {
        VexaChannelCatalog list(bindings, Family::VexaAB, vexa_catalog::ScopeChannelMasks(Family::VexaAB, 0),
                                engineering);
        list.BuildScopeOptions();
        for (unsigned code : {3u, 16u, 17u, 18u, 22u, 72u}) {
            TzChannelOption* option = list.FindOption(code);
            ASSERT_NE(option, nullptr) << code;
            ASSERT_NE(option->GetUnitsObject(), nullptr) << code;
            EXPECT_EQ(option->GetUnitsObject()->GetUnits(), engineering ? "Amps" : "%") << code;
            if (!engineering) {
                EXPECT_EQ(option->GetScaleObject(), &driveCurrent) << code;
                continue;
            }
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
