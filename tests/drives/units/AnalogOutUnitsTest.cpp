// The analog output units of the Vexa analog line: each channel's scale shows the selected
// signal's own units per volt, through the signal's scale, and follows the selection, the
// motor type and the user labels.

#include "drives/io/AnalogOutputPage.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace analog_out_units_test {
namespace {

using namespace tztest;

// Builds one VexaA drive per test and reaches the analog output page through it. The factory scope
// is declared first, so it exists before the drive is made and goes only after the drive has gone.
// The page is a reference taken from the drive and must not be used after it. Selection and Scale
// look up their rows by name and cast without a check, so a renamed row breaks them.
struct VexaAOutputs : ::testing::Test {
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive{factory.Make()};
    analog_out::Page& page = *drive->GetAnalogOut();

    TzUlongAttribute& Selection(int channel) const
    {
        return static_cast<TzUlongAttribute&>(
            *page.Find(channel == 1 ? "Analog Output Ch 1 Selection" : "Analog Output Ch 2 Selection"));
    }
    TzUlongAttribute& Scale(int channel) const
    {
        return static_cast<TzUlongAttribute&>(
            *page.Find(channel == 1 ? "Analog Output Ch 1 Scale" : "Analog Output Ch 2 Scale"));
    }
    // Writes the raw signal code. A code the list lacks is accepted too, which the tests with 23
    // and 999 rely on. A failed ASSERT leaves this helper only, and the calling test runs on.
    void Select(int channel, std::uint32_t code) const { ASSERT_TRUE(Selection(channel).SetInternalValue(code)); }
    std::string Text(int channel) const { return Scale(channel).GetUnits(); }
    void Units(int data) const
    {
        ASSERT_TRUE(static_cast<TzIndexSelection&>(drive->Attr("Displayed Units")).SetValue(data, TzValueOrigin::Given));
    }
};

TEST_F(VexaAOutputs, TheListOffersTheAnalogOutputSignalsInOrder)
{
    // The list belongs to the page and serves both channels; asking twice must give the same
    // pointer.
    TzChannelOptionList* options = page.GetChannelOptionList();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options, page.GetChannelOptionList()); // made once
    EXPECT_EQ(options->GetName(), "Channel Options");
    std::vector<std::uint32_t> codes;
    for (TzChannelOption* option : options->GetChannelOptions())
        codes.push_back(option->GetIndex());
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                 14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45}));
    EXPECT_EQ(options->FindOption(34)->GetName(), "Absolute Single Turn Data");
    // Options hand out the drive's own scale and units objects, so the comparison is by address
    // and not by text.
    EXPECT_EQ(options->FindOption(0)->GetScaleObject(), drive->GetVelocityScale());
    EXPECT_EQ(options->FindOption(24)->GetUnitsObject(), drive->GetPositionUnits());
    EXPECT_EQ(options->FindOption(15), nullptr); // no digital signals
}

TEST_F(VexaAOutputs, EachChannelShowsItsSignalsUnitsPerVolt)
{
    // A new page: channel 1 on velocity feedback, channel 2 on velocity command, 500 each.
    EXPECT_EQ(Text(1), "RPM/Volt");
    EXPECT_EQ(Scale(1).GetAsString(), "500");

    // The logs start after the first reads, so the counts hold nothing but the effect of the one
    // Select below.
    ReasonLog one(drive->GetAnalogOut1Units());
    ReasonLog two(drive->GetAnalogOut2Units());
    Select(2, 22); // current feedback
    // A change of channel 2 must not reach the units object of channel 1.
    EXPECT_EQ(one.Count(TzUpdate::UnitsChanged), 0);
    EXPECT_EQ(two.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_EQ(Text(1), "RPM/Volt");
    EXPECT_EQ(Text(2), "%/Volt");

    // The rows run in order on one drive. Codes 23 and 999 are not in the list and leave the text
    // empty, without even the "/Volt"; the last row shows that the text comes back once a known
    // code follows.
    struct Case {
        std::uint32_t code;
        const char* text;
    } cases[] = {{24, "Counts/Volt"}, {8, "Degrees/Volt"}, {20, "Volts/Volt"}, {23, ""}, {999, ""}, {1, "RPM/Volt"}};
    for (const Case& c : cases) {
        Select(2, c.code);
        EXPECT_EQ(Text(2), c.text) << c.code;
    }
}

TEST_F(VexaAOutputs, TheTextFollowsMotorTypeUnitsAndLabels)
{
    Select(2, 6); // position error
    // Channel 1 still has its velocity signal, so motor type 1 turns RPM into m/s there.
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(Text(1), "m/s/Volt");
    // Value 2 selects the user units; from then on the position signal of channel 2 takes its text
    // from the label.
    Units(2);
    ASSERT_TRUE(drive->Attr("Position Scaling Label").SetAsString("mm", TzValueOrigin::Given));
    EXPECT_EQ(Text(2), "mm/Volt");
    // Attached after the first label, so the single count belongs to the change from mm to um.
    ReasonLog two(drive->GetAnalogOut2Units());
    ASSERT_TRUE(drive->Attr("Position Scaling Label").SetAsString("um", TzValueOrigin::Given));
    EXPECT_EQ(two.Count(TzUpdate::UnitsChanged), 1);
    EXPECT_EQ(Text(2), "um/Volt");
}

TEST_F(VexaAOutputs, TheScaleIsShownThroughTheSelectedSignal)
{
    // The stored value stays; the shown one follows the signal's scale.
    Select(1, 20); // analog command, factor 100
    ReasonLog row(&Scale(1));
    // 12345 divided by the factor 100 shows as 123.45.
    ASSERT_TRUE(Scale(1).SetInternalValue(12345));
    EXPECT_EQ(Scale(1).GetAsString(), "123.45");
    // Drops the reasons of the value change, leaving those of the next selection.
    row.reasons.clear();
    Select(1, 11); // bus voltage, no scale
    EXPECT_EQ(Scale(1).GetInternalValue(), 12345u);
    EXPECT_EQ(Scale(1).GetAsString(), "12345");
    // The page tells the row: units, value, default (after the units object's own change).
    ASSERT_GE(row.reasons.size(), 3u);
    // Compares the last three reasons only, because the units object's own notice may come before
    // them. The size check above keeps end() - 3 inside the vector.
    EXPECT_EQ(std::vector<int>(row.reasons.end() - 3, row.reasons.end()),
              (std::vector<int>{TzUpdate::UnitsChanged, TzUpdate::ValueChanged, TzUpdate::DefaultChanged}));
    // A code the list does not hold leaves the scale as it was.
    Select(1, 23);
    EXPECT_EQ(Scale(1).GetAsString(), "12345");
}

TEST(VexaAOutputsOfTheVariants, VexaABVelocitiesAreHundredthsAndVexaTShowsItsSignalsUnits)
{
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> ab(factory.Make<VexaABDrive>());
    TzChannelOptionList* options = ab->GetAnalogOut()->GetChannelOptionList();
    ASSERT_NE(options, nullptr);
    // The same list asks a VexaAB for its hundredths scale, where a VexaA velocity signal gave the
    // plain velocity scale.
    EXPECT_EQ(options->FindOption(1)->GetScaleObject(), ab->GetVelocityScale100());
    EXPECT_EQ(ab->GetAnalogOut()->Find("Analog Output Ch 1 Scale")->GetUnits(), "RPM/Volt");

    std::unique_ptr<VexaTDrive> t(factory.Make<VexaTDrive>());
    ASSERT_NE(t->GetAnalogOut()->Find("Analog Output Ch 1 Selection"), nullptr);
    EXPECT_EQ(t->GetAnalogOut1Units()->GetUnits(), "RPM/Volt");
}

}  // namespace
}  // namespace analog_out_units_test
