// The oscilloscope page of the Vexa drives: its settings in parameters 958 and 959, the
// rows that follow a channel's signal and scale type, and the range checks.

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/scope/BrennScope.h"
#include "drives/scope/PramoScope.h"
#include "drives/scope/SoltScope.h"
#include "drives/scope/VexaBlackbox.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/scope/TzSnapShot.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/scope/VexaAScope.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzUnits.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace vexa_scope_page_test {
namespace {

using namespace tztest;

// Builds one drive of the given type together with its scope page. The member order matters: the
// drive is made from the factory and the scope reference is taken from the drive, so each needs
// the one above it, and destruction in reverse order removes the drive while its factory still
// exists. A page test gets a fresh drive by declaring another Page, so edits on one do not reach
// the next.
template <class Drive>
struct Page {
    VexaAFactoryScope factory;
    std::unique_ptr<Drive> drive{factory.Make<Drive>()};
    VexaAScope& scope = *drive->GetScopePage();
};

// Reads back a page that nobody has edited. The settings text is 32 hex characters and the rows
// are views of it, so the text and the rows are checked against each other: characters 24 and 25
// hold 08 for the period, shown as 8 / 8 = 1.000, and character 17 holds 5 for a pretrigger of 50
// percent.
TEST(VexaScopePage, ANewScopeStoresItsInitialSettings)
{
    Page<VexaABDrive> ab;
    EXPECT_EQ(ab.scope.GetScopeConfig().GetValue(), "00000030200000064510012008000100");
    EXPECT_EQ(ab.scope.GetScopeScaling().GetValue(), vexa_scope::kDefault959);
    EXPECT_EQ(ab.scope.GetName()->GetValue(), "Oscilloscope");
    EXPECT_EQ(ab.scope.GetTriggerStatus().GetAsString(), "Idle");
    EXPECT_EQ(ab.scope.GetTriggerModeAttr().GetAsString(), "Falling Edge");
    EXPECT_EQ(ab.scope.GetSamplePeriod().GetAsString(), "1.000");
    EXPECT_DOUBLE_EQ(ab.scope.GetPretriggerAttr().GetValue(), 50);
    EXPECT_EQ(ab.scope.GetSampleTime().GetValue(), 200) << "the drive's base interval until it is read";
    // Channels A to D start on signals 0 to 3. Channel D's 3 is at character 6 of the text, C's 2
    // at character 8, B's 1 at character 29 and A's 0 at character 31. Scale and offset stay
    // hidden until a channel's scale type is Manual.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ab.scope.GetInputSignal(k).GetInternalValue(), static_cast<unsigned>(k));
        EXPECT_TRUE(ab.scope.GetScale(k).IsHidden());
        EXPECT_TRUE(ab.scope.GetOffset(k).IsHidden());
    }
    // Parameters 958 and 959 are what the page stores.
    ASSERT_GE(ab.scope.GetProperties().size(), 2u);
    // The position is part of the check: 958 has to be next to last and 959 last. A property added
    // after them would break both expectations, even with the stored values unchanged.
    EXPECT_EQ(ab.scope.GetProperties()[ab.scope.GetProperties().size() - 2], &ab.scope.GetScopeConfig());
    EXPECT_EQ(ab.scope.GetProperties().back(), &ab.scope.GetScopeScaling());
    Page<VexaADDrive> ad;
    // The length depends on the drive's firmware, so the expected value is worked out from the
    // version the new drive reports: 1000 samples from version 258 on, 300 below it.
    EXPECT_EQ(ad.scope.GetNumSamples(), ad.drive->FirmwareVersion() >= 258 ? 1000 : 300);
}

// Covers both directions of the binding between the 958 text and its rows. Setting the text moves
// the rows, and editing a row rewrites just that row's characters. The text differs from the
// initial one in channels C and D, which are 0 here, and in the period, which is 05 instead of 08.
TEST(VexaScopePage, ATextSetsTheRowsAndAnEditWritesItsCharacters)
{
    Page<VexaABDrive> page;
    VexaAScope& scope = page.scope;
    ASSERT_TRUE(scope.GetScopeConfig().SetValue("00000000000000064510012005000100", TzValueOrigin::Given));
    EXPECT_EQ(scope.GetInputSignal(0).GetInternalValue(), 0u);
    EXPECT_EQ(scope.GetInputSignal(1).GetInternalValue(), 1u);
    EXPECT_EQ(scope.GetInputSignal(2).GetInternalValue(), 0u);
    EXPECT_EQ(scope.GetInputSignal(3).GetInternalValue(), 0u);
    // The threshold is the eight hex digits from character 9, here 00000064, which is 100. The
    // following fields continue from there: 5 at character 17 for 50 percent, the trigger signal
    // 001 at characters 19 to 21, and 20 hex, or 32 samples per division, at 22 and 23.
    EXPECT_EQ(scope.GetTriggerThresholdAttr().GetInternalValue(), 100);
    EXPECT_DOUBLE_EQ(scope.GetPretriggerAttr().GetValue(), 50);
    EXPECT_EQ(scope.GetTriggerModeAttr().GetAsString(), "Falling Edge");
    EXPECT_EQ(scope.GetTriggerSignalAttr().GetInternalValue(), 1u);
    EXPECT_EQ(scope.GetSamplesPerDivision().GetInternalValue(), 32u);
    EXPECT_EQ(scope.GetSamplePeriod().GetInternalValue(), 5u);

    scope.GetChnScaleType(3)->SetAsString("Same As ChC", TzValueOrigin::Given);
    // The scale type of a channel is a single digit. Channel D's is at character 3 and channel B's
    // at character 26, so the four types do not lie side by side in the text.
    EXPECT_EQ(scope.GetScopeConfig().GetValue()[3], '4');
    scope.GetChnScaleType(1)->SetAsString("Manual", TzValueOrigin::Given);
    EXPECT_EQ(scope.GetScopeConfig().GetValue()[26], '1');
    // Manual is what brings up the scale and offset rows; going back to Auto hides the scale
    // again. The visibility follows the type at once, with no separate refresh call.
    EXPECT_FALSE(scope.GetScale(1).IsHidden());
    EXPECT_FALSE(scope.GetOffset(1).IsHidden());
    scope.GetChnScaleType(1)->SetAsString("Auto", TzValueOrigin::Given);
    EXPECT_TRUE(scope.GetScale(1).IsHidden());
}

// A refused text must leave the old one whole, since the rows are read from it. The three bad
// texts are a 958 text one character short, a 958 text of the right length whose last character is
// not a hex digit, and a 959 text of two characters.
TEST(VexaScopePage, MalformedSettingsTextsAreRefusedAndKept)
{
    Page<VexaABDrive> page;
    MessageRecorder messages;
    const std::string kept = page.scope.GetScopeConfig().GetValue();
    EXPECT_FALSE(page.scope.GetScopeConfig().SetValue("0000003020000006451001200800010", TzValueOrigin::Given));
    EXPECT_FALSE(page.scope.GetScopeConfig().SetValue("0000003020000006451001200800010Z", TzValueOrigin::Given));
    EXPECT_FALSE(page.scope.GetScopeScaling().SetValue("00", TzValueOrigin::Given));
    EXPECT_EQ(page.scope.GetScopeConfig().GetValue(), kept);
    EXPECT_EQ(page.scope.GetScopeScaling().GetValue(), vexa_scope::kDefault959);
    // One message box per refused text, three in all. A refusal that went unreported, or was
    // reported twice, would show here.
    EXPECT_EQ(messages.Boxes().size(), 3u);
}

// Follows the side effects of choosing a signal: correction of unknown codes, the rows shown or
// hidden for digital signals, the units and legend, and the enabled state of a channel's rows. The
// steps run on one page, so each starts from what the step before left.
TEST(VexaScopePage, ASignalDecidesUnitsAndDependentRows)
{
    Page<VexaABDrive> page;
    VexaAScope& scope = page.scope;
    // A code the catalogue does not hold becomes 0, written back.
    scope.GetInputSignal(0).SetInternalValue(0x99);
    EXPECT_EQ(scope.GetInputSignal(0).GetInternalValue(), 0u);
    // Characters 30 and 31 hold channel A's signal. Checking them as well as the row makes sure
    // the corrected 0 reached the stored text, because 99 left there would disagree with what the
    // page shows.
    EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(30, 2), "00");
    // Digital I/O shows the I/O monitoring type.
    scope.GetInputSignal(2).SetInternalValue(15);
    // Signal 15 is the digital I/O signal, and it needs a second choice of which input or output
    // to watch. Moving on to signal 8, an ordinary one, has to hide that row again.
    EXPECT_FALSE(scope.GetIOMonitoringType(2).IsHidden());
    scope.GetInputSignal(2).SetInternalValue(8);
    EXPECT_TRUE(scope.GetIOMonitoringType(2).IsHidden());
    EXPECT_EQ(scope.GetChannelUnits(2), "Degrees");
    EXPECT_EQ(scope.GetChannelLegend(2), "Commutation Angle");
    // A digital trigger hides the threshold.
    scope.GetTriggerSignalAttr().SetInternalValue(15);
    EXPECT_TRUE(scope.GetTriggerThresholdAttr().IsHidden());
    scope.GetTriggerSignalAttr().SetInternalValue(1);
    EXPECT_FALSE(scope.GetTriggerThresholdAttr().IsHidden());
    // A disabled signal greys its channel's rows.
    scope.EnableChannel(1, false);
    // Disabling greys the rows through their enabled flag, which is separate from hiding them.
    // Channel B's type is still Auto here, so its scale row is hidden and disabled at the same
    // time.
    EXPECT_FALSE(scope.GetChnScaleType(1)->GetEnabled());
    EXPECT_FALSE(scope.GetScale(1).GetEnabled());
    scope.EnableChannel(1, true);
    EXPECT_TRUE(scope.GetChnScaleType(1)->GetEnabled());
}

// Tries entries on both sides of each limit. Validate judges the text without the test storing it,
// so the cases do not depend on one another.
TEST(VexaScopePage, EntriesOutsideTheirRangesAreRefused)
{
    Page<VexaABDrive> page;
    VexaAScope& scope = page.scope;
    MessageRecorder messages;
    struct Case {
        TzAttribute* attribute;
        const char* text;
        bool accepted;
    };
    // At the initial scale of 8 the period limits are whole stored values: 0.125 is 1 and 25 is
    // 200, while 25.125 would be 201. A pretrigger of 100 percent would need the code 10, past the
    // highest code of 9.
    const Case cases[] = {
        {&scope.GetSamplePeriod(), "0.1", false},      {&scope.GetSamplePeriod(), "0.125", true},
        {&scope.GetSamplePeriod(), "25", true},        {&scope.GetSamplePeriod(), "25.125", false},
        {&scope.GetSamplesPerDivision(), "0", false},  {&scope.GetSamplesPerDivision(), "255", true},
        {&scope.GetSamplesPerDivision(), "256", false}, {&scope.GetPretriggerAttr(), "100", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.attribute->Validate(c.text), c.accepted) << c.attribute->GetName() << " " << c.text;
    // Accepted entries add no message, so the first text belongs to 0.1 and the second to 25.125
    // even though two accepted entries lie between them. Reordering the cases would change which
    // limit each index refers to.
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Value cannot be less than 0.125"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Value cannot be more than 25"), std::string::npos) << texts[1];
}

// The stored period counts base intervals, and the scale is the number of intervals in a
// millisecond. With an interval of 100 microseconds that is 1000 / 100 = 10, so a stored 8 reads 8
// / 10 = 0.800 and one step is 0.1.
TEST(VexaScopePage, TheSampleTimeRescalesThePeriod)
{
    Page<VexaABDrive> page;
    page.scope.GetSampleTime().SetInternalValue(100);
    // Setting the sample time does not by itself change the period's scale in this sequence; this
    // call applies it. The new scale has to be in place before the period is read as text.
    page.scope.UpdateSampleTimeBase();
    page.scope.GetSamplePeriod().SetInternalValue(8);
    EXPECT_DOUBLE_EQ(page.scope.GetSamplePeriod().GetScale(), 10);
    EXPECT_NEAR(page.scope.GetSamplePeriod().GetIncrement(), 0.1, 1e-12);
    EXPECT_EQ(page.scope.GetSamplePeriod().GetAsString(), "0.800");
}

// The three network families share one layout with different initial values. Their texts differ in
// the period characters alone: 05 gives 5 / 8 = 0.625, and 28 hex is 40, which gives 40 / 8 =
// 5.000 on VexaND.
TEST(VexaScopePage, TheNetworkPagesHaveTheirOwnInitialSettingsAndCatalogues)
{
    Page<VexaNBDrive> nb;
    Page<VexaNVDrive> nv;
    Page<VexaNDDrive> nd;
    struct Case {
        VexaAScope& scope;
        const char* config;
        const char* period;
        VexaChannelCatalog::Family family;
    };
    const Case cases[] = {
        {nb.scope, "00000031600000100510011E05000100", "0.625", VexaChannelCatalog::Family::VexaNB},
        {nv.scope, "00000031600000100510011E05000100", "0.625", VexaChannelCatalog::Family::VexaNV},
        {nd.scope, "00000031600000100510011E28000100", "5.000", VexaChannelCatalog::Family::VexaND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_NE(c.scope.GetFamily(), nullptr);
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue(), c.config);
        EXPECT_EQ(c.scope.GetSamplePeriod().GetDefaultValue(), c.period);
        // Channel C is at characters 7 and 8, which hold 16 hex, or 22. The threshold digits
        // 00000100 are 256, and 1E hex at characters 22 and 23 is 30 samples per division.
        EXPECT_EQ(c.scope.GetInputSignal(2).GetInternalValue(), 22u);
        EXPECT_EQ(c.scope.GetTriggerThresholdAttr().GetInternalValue(), 256);
        EXPECT_EQ(c.scope.GetSamplesPerDivision().GetInternalValue(), 30u);
        // The page's lists are its family's, with the "PP Mode" signals on the channels.
        auto* channels = dynamic_cast<VexaChannelCatalog*>(c.scope.GetChannelOptionList());
        ASSERT_NE(channels, nullptr);
        EXPECT_EQ(channels->GetFamily(), c.family);
        ASSERT_FALSE(channels->GetChildren().empty());
        EXPECT_EQ(channels->GetChildren().front()->GetName(), "PP Mode");
        auto* trigger = dynamic_cast<VexaChannelCatalog*>(c.scope.GetTriggerOptionList());
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->FindOption(271)->GetName(), "Fault");
        EXPECT_EQ(c.scope.GetChannelLegend(2), "Current Feedback");
        // Thirteen I/O monitoring types: no inputs 6 to 8, no outputs 4 to 6.
        c.scope.GetInputSignal(0).SetInternalValue(15);
        TzIndexSelection& io = c.scope.GetIOMonitoringType(0);
        EXPECT_FALSE(io.IsHidden());
        io.SetAsString("Digital Input #9", TzValueOrigin::Given);
        EXPECT_EQ(io.GetAsString(), "Digital Input #9");
        io.SetAsString("Digital Output #4", TzValueOrigin::Given);
        // A type the list lacks is ignored, so the row keeps the previous choice. Alarm Output is
        // the last of thirteen entries, which gives it index 12, counted from 0.
        EXPECT_EQ(io.GetAsString(), "Digital Input #9");
        io.SetAsString("Alarm Output", TzValueOrigin::Given);
        EXPECT_EQ(io.GetValue(), 12);
    }
    // A profile-position signal may be picked for a channel; its code is kept in 958.
    nb.scope.GetInputSignal(0).SetInternalValue(215);
    EXPECT_EQ(nb.scope.GetInputSignal(0).GetInternalValue(), 215u);
    // A channel signal has two hex digits, so 215 is stored as D7: 13 * 16 + 7. It fits because a
    // channel code may go up to 255 in this space.
    EXPECT_EQ(nb.scope.GetScopeConfig().GetValue().substr(30, 2), "D7");
    EXPECT_EQ(nb.scope.GetChannelLegend(0), "PP Actual Position");
}

// Runs a list of source and target pairs through Copy. Which sources are taken depends on the
// target's family and on whether the source is a drive or a scope page. A refused source must
// leave the target's text as it was.
TEST(VexaScopePage, ACopyTakesTheSettingsOfTheOtherLinesScopeWhereTheFamilyAcceptsIt)
{
    Page<VexaADrive> vexaA;
    // Channels D, C, B, A: 22, 3, 3, 0; trigger on 1; 32 per division; 1.5 ms.
    const std::string config = "000001603000000645100120" "0C000300";
    // Eight groups of eight digits, an offset and a scale for each channel, from D down to A. The
    // last group, 00000040, is therefore channel A's scale.
    const std::string scaling = "0000006400000010000000C80000002000000064000000300000012C00000040";
    ASSERT_TRUE(vexaA.scope.GetScopeConfig().SetValue(config, TzValueOrigin::Given));
    ASSERT_TRUE(vexaA.scope.GetScopeScaling().SetValue(scaling, TzValueOrigin::Given));
    Page<VexaNBDrive> nb;
    Page<VexaNVDrive> nv;
    Page<VexaNDDrive> nd;
    Page<VexaNDrive> n;
    Page<VexaTDrive> t;
    struct Case {
        VexaAScope& scope;
        TzObject* source;
        bool takes;
        const char* what;
    };
    const Case cases[] = {
        {nb.scope, vexaA.drive.get(), true, "VexaNB from VexaA"},
        {nd.scope, vexaA.drive.get(), true, "VexaND from VexaA"},
        {n.scope, vexaA.drive.get(), true, "VexaN from VexaA"},
        {nv.scope, vexaA.drive.get(), false, "VexaNV takes no other drive"},
        {t.scope, vexaA.drive.get(), false, "VexaT takes no other drive"},
        {t.scope, n.drive.get(), false, "VexaT takes no VexaN drive"},
        {t.scope, &n.scope, false, "VexaT ignores a pasted VexaN scope"},
        {nb.scope, nd.drive.get(), false, "another network family"},
        {nb.scope, &vexaA.scope, false, "a scope page of another class"},
    };
    for (const Case& c : cases) {
        // Read again for each row because a page can appear in several. VexaNB already holds the
        // copied text when its later, refused rows run, so its initial text would be the wrong
        // thing to compare with.
        const std::string before = c.scope.GetScopeConfig().GetValue();
        c.scope.Copy(c.source, false);
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue(), c.takes ? config : before) << c.what;
        if (c.takes) {
            EXPECT_EQ(c.scope.GetScopeScaling().GetValue(), scaling) << c.what;
            // The fields follow the copied text.
            EXPECT_EQ(c.scope.GetInputSignal(1).GetInternalValue(), 3u) << c.what;
            // The copied text has 16 hex at characters 5 and 6 for channel D and 0C hex at 24 and
            // 25 for the period. That is 12 stored, or 12 / 8 = 1.5 ms.
            EXPECT_EQ(c.scope.GetInputSignal(3).GetInternalValue(), 0x16u) << c.what;
            EXPECT_EQ(c.scope.GetSamplePeriod().GetInternalValue(), 12u) << c.what;
        }
    }
    // The drive's copy hands the source drive to its scope page.
    Page<VexaNBDrive> copied;
    // Here the copy starts at the drive instead of at the page. The page has to receive the source
    // drive itself, since a source scope of another class is refused by this family, as the table
    // shows.
    copied.drive->Copy(vexaA.drive.get(), true);
    EXPECT_EQ(copied.scope.GetScopeConfig().GetValue(), config);
}

// Assigns the digital page's function j to the pin (0 unassigns it); false when the
// function offers no such pin.
bool Assign(TzDigitalIOPage& page, int j, int pin)
{
    // A function's value is an index into its own list of pins, not a pin number. The list has to
    // be searched for the pin first, and two functions may hold the same pin under different
    // indexes.
    auto* pins = dynamic_cast<TzLongOptions*>(page.GetFunction(j).GetOptions());
    int index = -1;
    // Leaves before anything is written, so a function that lacks the pin keeps its present
    // assignment and the caller learns of it from the result.
    if (!pins || !pins->GetIndex(pin, index))
        return false;
    page.GetFunction(j).SetValue(index, TzValueOrigin::Given);
    return true;
}

// Unassigns every function of the page from the pin.
void Free(TzDigitalIOPage& page, int pin)
{
    for (int j = 0; j < page.GetFunctionCount(); ++j) {
        auto* pins = dynamic_cast<TzLongOptions*>(page.GetFunction(j).GetOptions());
        // A negative value means no entry is chosen, so it is tested before it is used as an index
        // into the list. The comparison is between pin numbers, taken from the list by that index.
        if (pins && page.GetFunction(j).GetValue() >= 0 && pins->GetData(page.GetFunction(j).GetValue()) == pin)
            Assign(page, j, 0);
    }
}

// A digital channel's legend is looked up from the digital pages when it is asked for: the
// function assigned to the watched pin supplies the name, and a free pin falls back to its type
// text. The cases change the assignment and read the legend again without touching the scope.
TEST(VexaScopePage, ADigitalChannelIsNamedAfterTheFunctionOfItsPin)
{
    Page<VexaADrive> vexaA;
    Page<VexaNBDrive> nb;
    TzDigitalIOPage* vexaAIn = vexaA.drive->GetDigIn();
    TzDigitalIOPage* vexaAOut = vexaA.drive->GetDigOut();
    auto* nbIn = dynamic_cast<TzDigitalIOPage*>(nb.drive->GetPage(VexaNetworkDrive::Page::DigIn));
    auto* nbOut = dynamic_cast<TzDigitalIOPage*>(nb.drive->GetPage(VexaNetworkDrive::Page::DigOut));
    // Checked once before the table is built, because the rows bind references to these pages and
    // a null pointer must not be dereferenced there.
    ASSERT_TRUE(vexaAIn && vexaAOut && nbIn && nbOut);
    struct Case {
        VexaAScope& scope;
        TzDigitalIOPage& page;
        const char* type; // the I/O monitoring type
        int pin;
        const char* free; // the legend with no function on the pin
    };
    const Case cases[] = {
        {vexaA.scope, *vexaAIn, "Digital Input #3", 3, "Digital Input #3"},
        {vexaA.scope, *vexaAIn, "Digital Input #10", 10, "Digital Input #10"},
        {vexaA.scope, *vexaAOut, "Digital Output #2", 2, "Digital Output #2"},
        {nb.scope, *nbIn, "Digital Input #9", 9, "Digital Input #9"},
        {nb.scope, *nbOut, "Digital Output #3", 3, "Digital Output #3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.scope.GetInputSignal(1).SetInternalValue(15);
        c.scope.GetIOMonitoringType(1).SetAsString(c.type, TzValueOrigin::Given);
        // Stops if the type was not taken. An unknown type text leaves the previous one in place,
        // and the legend checks below would then be about a different pin.
        ASSERT_EQ(c.scope.GetIOMonitoringType(1).GetAsString(), c.type);
        // A new drive may already have functions on the pin, so they are all removed first.
        // Otherwise the legend would show one of those names, and the check for the free pin could
        // not hold.
        Free(c.page, c.pin);
        EXPECT_EQ(c.scope.GetChannelLegend(1), c.free);
        // The first function on the pin names the channel.
        const int j = c.page.GetFunctionCount() - 1;
        // The last function of the page is used. With the pin freed just before, it is the one
        // function on it, so being first is certain even though it is last in the page's order.
        ASSERT_TRUE(Assign(c.page, j, c.pin));
        EXPECT_EQ(c.scope.GetChannelLegend(1), c.page.GetFunction(j).GetName());
        // Puts the function back to unassigned, so that the next row on the same page starts with
        // it on no pin.
        Assign(c.page, j, 0);
    }
    // The emergency stop and the alarm output follow the signal's name.
    vexaA.scope.GetIOMonitoringType(1).SetAsString("Emergency Stop Input", TzValueOrigin::Given);
    EXPECT_EQ(vexaA.scope.GetChannelLegend(1), "Digital I/O : Emergency Stop Input");
    nb.scope.GetIOMonitoringType(1).SetAsString("Alarm Output", TzValueOrigin::Given);
    EXPECT_EQ(nb.scope.GetChannelLegend(1), "Digital I/O : Alarm Output");
    nb.scope.GetIOMonitoringType(1).SetAsString("Full I/O Data", TzValueOrigin::Given);
    // Full I/O Data watches no single input or output, so the legend is the signal's name alone,
    // without the colon and the type.
    EXPECT_EQ(nb.scope.GetChannelLegend(1), "Digital I/O");
}

// Replaces the window with a callback that records the captions, so the snapshot can be checked
// without a display. VexaNB names the signal alone and VexaND adds the units in brackets.
TEST(VexaScopePage, SnapShotCaptionsNameTheSignalsAndOnVexaNDTheirUnits)
{
    Page<VexaNBDrive> nb;
    Page<VexaNDDrive> nd;
    std::vector<std::string> captions;
    int opened = 0;
    // The callback holds references to the local captions and counter. It is installed for the
    // whole program, not for one page, so it has to be cleared before the locals go out of scope.
    TzSnapShot::SetViewer([&](TzSnapShot& shot) {
        ++opened;
        captions.assign(shot.captions.begin(), shot.captions.end());
        return 1;
    });
    EXPECT_TRUE(nb.scope.ShowSnapShot());
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[2], "Ch C: Current Feedback");
    EXPECT_TRUE(nd.scope.ShowSnapShot());
    // The expected caption is built from the page's own units. The next check that these are not
    // empty is needed, because empty brackets on both sides would otherwise count as a match.
    EXPECT_EQ(captions[2], "Ch C: Current Feedback [" + nd.scope.GetChannelUnits(2) + "]");
    EXPECT_NE(nd.scope.GetChannelUnits(2), "");

    // Every channel off: the window does not open.
    MessageRecorder messages;
    for (int k = 0; k < 4; ++k)
        nb.scope.EnableChannel(k, false);
    EXPECT_FALSE(nb.scope.ShowSnapShot());
    // Still 2 after the third call: the refusal happens before the viewer is reached, and the user
    // gets one message instead.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"All Channel are disabled, Please enable channel!"});
    // An empty function removes the callback. Left in place, it would be called by later snapshots
    // with references to locals that no longer exist.
    TzSnapShot::SetViewer({});
}

// Compares two families that share the class but differ in initial text, catalogue and I/O list.
// VexaN starts like the network pages and VexaT like VexaAB. The threshold default then changes
// with the motor type.
TEST(VexaScopePage, TheVexaNAndVexaTPagesHaveTheirFamilySettings)
{
    Page<VexaNDrive> n;
    Page<VexaTDrive> t;
    struct Case {
        VexaAScope& scope;
        const char* config;
        const char* period;
        unsigned channelC;
        unsigned perDivision;
        int threshold;
        VexaChannelCatalog::Family family;
        bool longIOList;
    };
    const Case cases[] = {
        {n.scope, "00000031600000100510011E05000100", "0.625", 22, 30, 256, VexaChannelCatalog::Family::VexaN, false},
        {t.scope, "00000030200000064510012008000100", "1.000", 2, 32, 100, VexaChannelCatalog::Family::VexaT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_NE(c.scope.GetFamily(), nullptr);
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue(), c.config);
        EXPECT_EQ(c.scope.GetScopeScaling().GetValue(), vexa_scope::kDefault959);
        EXPECT_EQ(c.scope.GetName()->GetValue(), "Oscilloscope");
        EXPECT_EQ(c.scope.GetSamplePeriod().GetAsString(), c.period);
        EXPECT_EQ(c.scope.GetSamplePeriod().GetDefaultValue(), c.period);
        EXPECT_EQ(c.scope.GetInputSignal(2).GetInternalValue(), c.channelC);
        EXPECT_EQ(c.scope.GetSamplesPerDivision().GetInternalValue(), c.perDivision);
        EXPECT_EQ(c.scope.GetTriggerThresholdAttr().GetInternalValue(), c.threshold);
        EXPECT_EQ(c.scope.GetNumSamples(), 300);
        auto* channels = dynamic_cast<VexaChannelCatalog*>(c.scope.GetChannelOptionList());
        auto* trigger = dynamic_cast<VexaChannelCatalog*>(c.scope.GetTriggerOptionList());
        ASSERT_NE(channels, nullptr);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(channels->GetFamily(), c.family);
        EXPECT_EQ(trigger->GetFamily(), c.family);
        EXPECT_EQ(trigger->FindOption(271)->GetName(), c.longIOList ? "Alarm Output" : "Fault");
        // The I/O list: VexaT has inputs 6 to 8 and outputs 4 to 6, VexaN does not.
        c.scope.GetInputSignal(0).SetInternalValue(15);
        TzIndexSelection& io = c.scope.GetIOMonitoringType(0);
        io.SetAsString("Digital Output #4", TzValueOrigin::Given);
        // Compares two truths instead of two texts: the setting has to take effect exactly where
        // the longer list applies. On VexaN the unknown text is ignored and the comparison is
        // false, as expected.
        EXPECT_EQ(io.GetAsString() == "Digital Output #4", c.longIOList);
        io.SetAsString("Alarm Output", TzValueOrigin::Given);
        // The longer list has six more entries, inputs 6 to 8 and outputs 4 to 6, and all come
        // before Alarm Output. Its index moves from 12 to 12 + 6 = 18.
        EXPECT_EQ(io.GetValue(), c.longIOList ? 18 : 12);
        EXPECT_EQ(c.scope.GetChannelLegend(0), "Digital I/O : Alarm Output");
    }
    // The threshold's default follows the drive's motor.
    EXPECT_EQ(n.scope.GetTriggerThresholdAttr().GetDefaultValue(), "256");
    EXPECT_EQ(t.scope.GetTriggerThresholdAttr().GetDefaultValue(), "100");
    // The motor type is found by name through the drive's pages, so the loop does not need to know
    // which page holds it in each family. Changing it must reach the scope page, whose threshold
    // default goes from 256 or 100 to 0.100.
    for (TzObject* drive : {static_cast<TzObject*>(n.drive.get()), static_cast<TzObject*>(t.drive.get())})
        for (TzObject* page : drive->GetChildren())
            for (TzAttribute* attribute : page->GetProperties())
                if (attribute->GetName() == "Motor Type") {
                    ASSERT_TRUE(attribute->SetAsString("Linear", TzValueOrigin::Given));
                }
    EXPECT_EQ(n.scope.GetTriggerThresholdAttr().GetDefaultValue(), "0.100");
    EXPECT_EQ(t.scope.GetTriggerThresholdAttr().GetDefaultValue(), "0.100");
    // The drives' catalogues are their own families'.
    EXPECT_EQ(VexaChannelCatalog::FamilyOf(*n.drive), VexaChannelCatalog::Family::VexaN);
    EXPECT_EQ(VexaChannelCatalog::FamilyOf(*t.drive), VexaChannelCatalog::Family::VexaT);
}

// Checks how edited values are encoded in 958, then the pretrigger limits, then the repair of
// signals the lists do not hold. The valid edits come first, before the recorder starts, so its
// texts are those of the refused entries.
TEST(VexaScopePage, VexaNFieldsAndTheirRangeChecks)
{
    Page<VexaNDrive> page;
    VexaAScope& scope = page.scope;
    scope.GetPretriggerAttr().SetAsString("30", TzValueOrigin::Given);
    // The pretrigger is stored in tens of percent as one digit: 30 becomes 3 at character 17.
    EXPECT_EQ(scope.GetScopeConfig().GetValue()[17], '3');
    scope.GetTriggerThresholdAttr().SetInternalValue(-100);
    // A negative threshold is written in two's complement over eight digits: 2^32 - 100 is
    // FFFFFF9C. Reading it back must give -100 again and not a large positive number.
    EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(9, 8), "FFFFFF9C");
    EXPECT_EQ(scope.GetTriggerThresholdAttr().GetInternalValue(), -100);

    MessageRecorder messages;
    // Stored codes 0 and 10 (shown 0 and 100 %) are outside 1 to 9.
    EXPECT_FALSE(scope.GetPretriggerAttr().Validate("0"));
    EXPECT_FALSE(scope.GetPretriggerAttr().Validate("100"));
    EXPECT_TRUE(scope.GetPretriggerAttr().Validate("90"));
    const std::vector<std::string> texts = messages.Texts();
    // Exactly two: 0 and 100 are refused, and 90, the upper limit itself, passes without a
    // message. The limits in the texts are in percent, not in stored codes.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Value cannot be less than 10"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Value cannot be more than 90"), std::string::npos) << texts[1];

    // A stored channel or trigger signal the lists lack (25) becomes 0, in the text too,
    // which is what the capture arms from.
    ASSERT_TRUE(scope.GetScopeConfig().SetValue("00000031600000100510191E05000119", TzValueOrigin::Given));
    EXPECT_EQ(scope.GetInputSignal(0).GetInternalValue(), 0u);
    EXPECT_EQ(scope.GetChannelLegend(0), "Velocity Feedback");
    EXPECT_EQ(scope.GetTriggerSignalAttr().GetInternalValue(), 0u);
    // Both signals were 19 hex, or 25. The trigger's three digits at characters 19 to 21 become
    // 000 and channel A's two at the end become 00, while all other characters stay as they were
    // given. The literal is split around the trigger digits to show them.
    EXPECT_EQ(scope.GetScopeConfig().GetValue(), "0000003160000010051" "000" "1E05000100");
    EXPECT_EQ(scope.GetSettings().signal[0], 0u);
}

// With the fixed period switched on, the stored value counts sixteenths of a millisecond and no
// longer depends on the drive's base interval. A stored 16 reads 16 / 16 = 1.0000, and one step is
// 1 / 16 = 0.0625.
TEST(VexaScopePage, TheWexoEditionBuildsThePeriodInSixteenthsAndKeepsItOnAttach)
{
    // The switch is static and affects every page built while it is on, so it is set before the
    // drives are made. It has to be switched off again, or later tests would get pages with the
    // wrong scale.
    VexaAScope::SetFixedSamplePeriod(true);
    {
        Page<VexaNDrive> n;
        Page<VexaTDrive> t;
        for (VexaAScope* scope : {&n.scope, &t.scope}) {
            TzUlongAttribute& period = scope->GetSamplePeriod();
            EXPECT_EQ(period.GetAsString(), "1.0000");
            EXPECT_EQ(period.GetDefaultValue(), "1.0000");
            EXPECT_EQ(period.GetInternalValue(), 16u);
            EXPECT_DOUBLE_EQ(period.GetIncrement(), 0.0625);
            // The period's two characters are hexadecimal, so 16 is stored as 10.
            EXPECT_EQ(scope->GetScopeConfig().GetValue().substr(24, 2), "10");
            // The base interval is not read again: the period keeps its scale.
            scope->GetSampleTime().SetInternalValue(100);
            scope->Attach(scope->GetDevice(), 1, 0);
            // An interval of 100 would give a scale of 10 if the attach applied it. Staying at 16
            // shows that a stored 16 still means one millisecond afterwards.
            EXPECT_DOUBLE_EQ(period.GetScale(), 16);
        }
    }
    VexaAScope::SetFixedSamplePeriod(false);
    Page<VexaTDrive> t;
    t.scope.GetSampleTime().SetInternalValue(100);
    t.scope.UpdateSampleTimeBase();
    // With the switch off, a newly built page follows the base interval again: the scale is 1000 /
    // 100 = 10, and VexaT's default is eight intervals, 8 / 10 = 0.800.
    EXPECT_DOUBLE_EQ(t.scope.GetSamplePeriod().GetScale(), 10);
    EXPECT_EQ(t.scope.GetSamplePeriod().GetDefaultValue(), "0.800");
}

// The WEXO edition's Sample Period, family by family: the form in sixteenths of a
// millisecond where the family has it (VexaAD and VexaND keep their own scale, precision and
// default), and an attach that re-reads the base interval only where the family does so in
// that edition (VexaAD with its default text of eight intervals, VexaND without). The
// families outside that table keep the form they had.
struct WexoPeriodRow {
    const char* family;
    // Returns the drive through its base type so that one table can hold all the families. The
    // factory is passed in because each row is run with its own.
    std::function<std::unique_ptr<TzObject>(VexaAFactoryScope&)> make;
    bool sixteenths;      // the WEXO form
    // The check runs for every row, so the rows in sixteenths also give their value here: 16,
    // which reads 16 / 16 = 1.0000.
    unsigned raw;         // otherwise: the initial stored value
    const char* shown;    // and its text, which is also the default
    bool attachRescales;  // a base interval of 100 us gives scale 10
    bool attachDefault;   // and the default "0.800"
};

// Gives each drive type a plain function of the same signature, which is what lets the table store
// it by name. The raw pointer from the factory is wrapped at once, so the caller owns the drive.
template <class Drive>
std::unique_ptr<TzObject> MakeDrive(VexaAFactoryScope& factory)
{
    return std::unique_ptr<TzObject>(factory.Make<Drive>());
}

// Finds the scope page without knowing the drive's type. The first page that is of the scope class
// and also has a family is taken; one without a family is passed over. Null means there was none,
// and the caller checks for it.
VexaAScope* ScopeOf(TzObject& drive)
{
    for (TzObject* page : drive.GetChildren())
        if (auto* scope = dynamic_cast<VexaAScope*>(page); scope && scope->GetFamily())
            return scope;
    return nullptr;
}

// Goes through each family twice: first as built, then after an attach with a base interval of
// 100. The first pass fixes the form of the period, the second shows whether the attach changes
// its scale and, separately, its default text.
TEST(VexaScopePage, TheWexoEditionsSamplePeriodIsTheFamilysOwn)
{
    const WexoPeriodRow rows[] = {
        {"VexaAB", MakeDrive<VexaABDrive>, true, 16, "1.0000", false, false},
        {"VexaAD", MakeDrive<VexaADDrive>, false, 8, "1.000", true, true},
        {"VexaA", MakeDrive<VexaADrive>, true, 16, "1.0000", false, false},
        {"VexaNB", MakeDrive<VexaNBDrive>, true, 16, "1.0000", false, false},
        {"VexaNV", MakeDrive<VexaNVDrive>, true, 16, "1.0000", false, false},
        {"VexaND", MakeDrive<VexaNDDrive>, false, 40, "5.000", true, false},
        // Not of that table: as before.
        {"VexaT", MakeDrive<VexaTDrive>, true, 16, "1.0000", false, false},
        {"VexaN", MakeDrive<VexaNDrive>, true, 16, "1.0000", false, false},
        {"Travex", MakeDrive<TravexDrive>, true, 16, "1.0000", false, false},
        {"Ostrel", MakeDrive<OstrelDrive>, true, 16, "1.0000", false, false},
        {"Quen", MakeDrive<QuenDrive>, true, 16, "1.0000", false, false},
    };
    VexaAScope::SetFixedSamplePeriod(true);
    for (const WexoPeriodRow& row : rows) {
        SCOPED_TRACE(row.family);
        // A new factory for each row, declared before the drive so that it outlives it. Nothing
        // set on one family's drive can carry over to the next.
        VexaAFactoryScope factory;
        std::unique_ptr<TzObject> drive = row.make(factory);
        VexaAScope* scope = ScopeOf(*drive);
        ASSERT_NE(scope, nullptr);
        TzUlongAttribute& period = scope->GetSamplePeriod();
        EXPECT_EQ(period.GetPrecision(), row.sixteenths ? 4 : 3);
        EXPECT_DOUBLE_EQ(period.GetScale(), row.sixteenths ? 16 : 8);
        EXPECT_DOUBLE_EQ(period.GetIncrement(), row.sixteenths ? 0.0625 : 0.125);
        // Rows outside the sixteenths form use a scale of 8: VexaAD stores 8 and shows 1.000, and
        // VexaND stores 40 and shows 5.000.
        EXPECT_EQ(period.GetInternalValue(), row.raw);
        EXPECT_EQ(period.GetAsString(), row.shown);
        EXPECT_EQ(period.GetDefaultValue(), row.shown);

        scope->GetSampleTime().SetInternalValue(100);
        scope->Attach(scope->GetDevice(), 1, 0);
        EXPECT_DOUBLE_EQ(period.GetScale(), row.attachRescales ? 10 : row.sixteenths ? 16 : 8);
        EXPECT_EQ(period.GetPrecision(), row.sixteenths ? 4 : 3) << "the precision stays the form's";
        // Scale and default are separate: VexaND is rescaled to 10 but keeps its default of 5.000,
        // while VexaAD's default becomes 0.800.
        EXPECT_EQ(period.GetDefaultValue(), row.attachDefault ? "0.800" : row.shown);
        if (row.attachRescales) {
            char shown[16];
            // The stored number does not change when the scale does, so the shown period moves: 8
            // / 10 gives 0.800 for VexaAD and 40 / 10 gives 4.000 for VexaND.
            std::snprintf(shown, sizeof shown, "%.3f", row.raw / 10.0);
            EXPECT_EQ(period.GetAsString(), shown);
        }
    }
    // Switched back for the tests that follow, which expect the period in base intervals.
    VexaAScope::SetFixedSamplePeriod(false);
}

// A Brenn drive as a copy sees it: a scope page that keeps the two settings texts.
struct BrennScopeTexts : TzObject {
    TzStringAttribute config{GetDevice(), 0, TzStringAttribute::Raw, ' '};
    TzStringAttribute scaling{GetDevice(), 0, TzStringAttribute::Raw, ' '};
    BrennScopeTexts(const std::string& text958, const std::string& text959)
    {
        // The parameter numbers are set before the values, and both texts are then added as
        // properties, so the object offers its settings as 958 and 959 in the way a scope page
        // does.
        config.Define(958);
        scaling.Define(959);
        config.SetValue(text958, TzValueOrigin::Given);
        scaling.SetValue(text959, TzValueOrigin::Given);
        AddProperty(&config);
        AddProperty(&scaling);
    }
};

// Carries the class id of a Brenn drive and one child with the settings texts. That is enough for
// a copy to treat it as such a drive, and the texts can be chosen freely, also with lengths a real
// page would refuse.
struct BrennSource : TzObject {
    BrennSource(const std::string& text958, const std::string& text959)
    {
        SetClass(BrennDrive::kClassId);
        AddChild(new BrennScopeTexts(text958, text959), false);
    }
};

// A two-channel source lacks channels C and D, so the copy fills them in: D becomes signal 3, C
// becomes signal 2 and the period becomes 8. VexaN and VexaA convert; VexaNV and VexaT ignore the
// source and keep their text.
TEST(VexaScopePage, ABrennDrivesTwoChannelSettingsAreConvertedToFourChannels)
{
    const std::string brenn959 = "000000C8000000100000012C00000020";
    BrennSource brenn("00000000000000064510012005000100", brenn959);
    Page<VexaNDrive> n;
    Page<VexaADrive> vexaA;
    Page<VexaNVDrive> nv;
    Page<VexaTDrive> t;
    for (VexaAScope* scope : {&n.scope, &vexaA.scope}) {
        scope->Copy(&brenn, false);
        EXPECT_EQ(scope->GetScopeConfig().GetValue(), "00000030200000064510012008000100");
        // The source's 32 characters describe channels B and A and become the second half. The
        // first half is added for D and C, with an offset of 64 hex, or 100, and a scale of 0 for
        // each.
        EXPECT_EQ(scope->GetScopeScaling().GetValue(), "00000064000000000000006400000000" + brenn959);
        EXPECT_EQ(scope->GetInputSignal(3).GetInternalValue(), 3u);
        EXPECT_EQ(scope->GetInputSignal(2).GetInternalValue(), 2u);
        EXPECT_EQ(scope->GetSamplePeriod().GetInternalValue(), 8u);
        EXPECT_EQ(scope->GetScale(0).GetInternalValue(), 0x20u);
        // The source's first group is channel B's offset and its last is channel A's scale. Both
        // keep their meaning after the move to the second half, which is what these two rows show.
        EXPECT_EQ(scope->GetOffset(1).GetInternalValue(), 0xC8);
    }
    for (VexaAScope* scope : {&nv.scope, &t.scope}) {
        const std::string before = scope->GetScopeConfig().GetValue();
        scope->Copy(&brenn, false);
        EXPECT_EQ(scope->GetScopeConfig().GetValue(), before);
    }
    // A Brenn text of another length is not converted; the page refuses it and keeps its own.
    BrennSource shorter("0000000000000006451001200500010", brenn959);
    MessageRecorder messages;
    // By now the page holds the converted text from the loop above, not its initial one, so the
    // text to compare with is read here.
    const std::string before = n.scope.GetScopeConfig().GetValue();
    n.scope.Copy(&shorter, false);
    EXPECT_EQ(n.scope.GetScopeConfig().GetValue(), before);
    // The one box is for the 31-character 958 text, which fails the page's own length check after
    // passing through unconverted.
    EXPECT_EQ(messages.Boxes().size(), 1u);

    // The VexaA page takes a VexaN drive's texts now that the VexaN page keeps them.
    ASSERT_TRUE(n.scope.GetScopeConfig().SetValue("000001603000000645100120" "0C000300", TzValueOrigin::Given));
    vexaA.scope.Copy(n.drive.get(), false);
    EXPECT_EQ(vexaA.scope.GetScopeConfig().GetValue(), "000001603000000645100120" "0C000300");
}

// Calls the conversion directly, without a page, so that texts a page would refuse can be tried
// too. The lengths 31, 33 and 0 leave the 958 text alone.
TEST(VexaScopePage, ConvertingBrennTextsTouchesOnlyAThirtyTwoCharacterText)
{
    struct Case {
        std::string text958;
        std::string expected958;
    };
    // A text of all F makes every changed character visible: 3 at character 6, 2 at character 8,
    // and 08 at characters 24 and 25. The higher digits of channels D and C, at 5 and 7, are left
    // as they are.
    const Case cases[] = {
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFF3F2FFFFFFFFFFFFFFF08FFFFFF"},
        {"0000000000000006451001200500010", "0000000000000006451001200500010"},
        {"000000000000000645100120050001000", "000000000000000645100120050001000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text958 = c.text958;
        std::string text959 = "0123";
        VexaScopeSettings::ConvertBrennTexts(text958, text959);
        EXPECT_EQ(text958, c.expected958);
        // The 959 text gets its 32 characters in front whatever the length of either text: the
        // four given characters become 36, also in the rows where 958 is not converted.
        EXPECT_EQ(text959, "000000640000000000000064000000000123");
    }
}

// The drive's firmware version as its firmware attribute holds it, and the capture length
// taken from it as an attach does.
void SetFirmware(VexaNetworkDrive& drive, VexaAScope& scope, const char* attribute, std::uint32_t version)
{
    // The attribute is looked up by its full name, which contains the family's name. The cast is
    // unchecked and the result is used directly, so the name must exist on this drive and belong
    // to an unsigned attribute.
    static_cast<TzUlongAttribute*>(drive.Find(attribute))->SetInternalValue(version);
    // Has to come after the version is set, because the capture length is worked out from it at
    // this call.
    scope.UpdateCaptureLength();
}

// Compares the three pages as built and then edits each one's trigger. Ostrel and Quen store a
// period of 5 at a scale of 10, shown as 0.500, and Travex stores 8 at a scale of 8, shown as
// 1.000.
TEST(LinearScopePage, TheOstrelQuenAndTravexPagesHaveTheirFamilySettings)
{
    Page<OstrelDrive> o;
    Page<QuenDrive> q;
    Page<TravexDrive> x;
    // For each channel an offset of 0 followed by a scale of 100 hex, or 256. Travex does not use
    // it and starts from the shared default.
    const std::string scaled = "0000000000000100000000000000010000000000000001000000000000000100";
    struct Case {
        VexaAScope& scope;
        const char* config;
        std::string scaling;
        const char* period;
        double periodScale;
        std::array<const char*, 4> legends;
        unsigned perDivision;
        int threshold;
        VexaChannelCatalog::Family family;
    };
    const Case cases[] = {
        {o.scope, "00000000000000100510011E05000100", scaled, "0.500", 10,
         {"Velocity Feedback", "Velocity Command", "Velocity Feedback", "Velocity Feedback"}, 30, 256,
         VexaChannelCatalog::Family::Ostrel},
        {q.scope, "00000031600000100510011E05000100", scaled, "0.500", 10,
         {"Velocity Feedback", "Velocity Command", "Current Feedback", "Current Command"}, 30, 256,
         VexaChannelCatalog::Family::Quen},
        {x.scope, "00000030200000064510012008000100", vexa_scope::kDefault959, "1.000", 8,
         {"Velocity Feedback", "Velocity Command", "Velocity Error", "Current Command"}, 32, 100,
         VexaChannelCatalog::Family::Travex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_NE(c.scope.GetFamily(), nullptr);
        // The initial values are the stored settings: each bound field writes its text.
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue(), c.config);
        EXPECT_EQ(c.scope.GetScopeScaling().GetValue(), c.scaling);
        EXPECT_EQ(c.scope.GetSamplePeriod().GetAsString(), c.period);
        EXPECT_EQ(c.scope.GetSamplePeriod().GetDefaultValue(), c.period);
        EXPECT_DOUBLE_EQ(c.scope.GetSamplePeriod().GetScale(), c.periodScale);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.scope.GetChannelLegend(k), c.legends[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(c.scope.GetSamplesPerDivision().GetInternalValue(), c.perDivision);
        EXPECT_EQ(c.scope.GetTriggerThresholdAttr().GetInternalValue(), c.threshold);
        auto* channels = dynamic_cast<VexaChannelCatalog*>(c.scope.GetChannelOptionList());
        auto* trigger = dynamic_cast<VexaChannelCatalog*>(c.scope.GetTriggerOptionList());
        ASSERT_NE(channels, nullptr);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(channels->GetFamily(), c.family);
        EXPECT_EQ(trigger->GetFamily(), c.family);
        EXPECT_EQ(trigger->FindOption(271)->GetName(), "Fault");
        // A digital trigger takes no threshold.
        c.scope.GetTriggerSignalAttr().SetInternalValue(268);
        // The code 268 is 10C hex and does not fit in two digits. The trigger can hold it because
        // its field has three, unlike a channel's signal.
        EXPECT_TRUE(c.scope.GetTriggerThresholdAttr().IsHidden());
        c.scope.GetTriggerSignalAttr().SetInternalValue(1);
        EXPECT_FALSE(c.scope.GetTriggerThresholdAttr().IsHidden());
        // A threshold of -100 goes out as eight digits.
        c.scope.GetTriggerThresholdAttr().SetInternalValue(-100);
        // The edit follows the trigger changes on the same page, and the threshold's place in the
        // text is the same for all three families: eight characters from character 9.
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue().substr(9, 8), "FFFFFF9C");
    }
    EXPECT_EQ(VexaChannelCatalog::FamilyOf(*o.drive), VexaChannelCatalog::Family::Ostrel);
    EXPECT_EQ(VexaChannelCatalog::FamilyOf(*q.drive), VexaChannelCatalog::Family::Quen);
    EXPECT_EQ(VexaChannelCatalog::FamilyOf(*x.drive), VexaChannelCatalog::Family::Travex);
}

// Tries the versions on each side of the switch: Ostrel changes from 300 to 1000 points at 256,
// Quen at 257. Version 256 therefore gives 1000 on one family and 300 on the other.
TEST(LinearScopePage, TheCaptureLengthFollowsEachAxissFirmware)
{
    // Two Ostrel axes keep their own lengths; Quen switches one version later; Travex never.
    Page<OstrelDrive> old;
    Page<OstrelDrive> current;
    Page<QuenDrive> quen;
    Page<TravexDrive> travex;
    SetFirmware(*old.drive, old.scope, "Ostrel Current Firmware Version", 255);
    SetFirmware(*current.drive, current.scope, "Ostrel Current Firmware Version", 256);
    // Read after both axes have been set, so a length shared between the two pages would show up
    // here as 1000. A block holds ten points: 300 / 30 and 1000 / 100.
    EXPECT_EQ(old.scope.GetCapture().GetPoints(), 300);
    EXPECT_EQ(old.scope.GetCapture().GetBlocks(), 30);
    EXPECT_EQ(current.scope.GetCapture().GetPoints(), 1000);
    EXPECT_EQ(current.scope.GetCapture().GetBlocks(), 100);
    EXPECT_EQ(current.scope.GetNumSamples(), 1000);
    SetFirmware(*quen.drive, quen.scope, "Quen Current Firmware Version", 256);
    EXPECT_EQ(quen.scope.GetCapture().GetPoints(), 300);
    SetFirmware(*quen.drive, quen.scope, "Quen Current Firmware Version", 257);
    EXPECT_EQ(quen.scope.GetCapture().GetPoints(), 1000);
    SetFirmware(*travex.drive, travex.scope, "Travex Current Firmware Version", 600);
    EXPECT_EQ(travex.scope.GetCapture().GetPoints(), 300);

    // Samples per division: 1 to 255 whatever the length.
    MessageRecorder messages;
    // Uses one page of each length, since the limit comes from the two hex digits of the field and
    // not from the number of points captured.
    for (VexaAScope* scope : {&old.scope, &current.scope}) {
        EXPECT_TRUE(scope->GetSamplesPerDivision().Validate("255"));
        EXPECT_FALSE(scope->GetSamplesPerDivision().Validate("256"));
        EXPECT_FALSE(scope->GetSamplesPerDivision().Validate("0"));
    }

    // The Immediate arm text of channels 0, 1, 0, 0, period 5 and 100 blocks.
    current.scope.GetTriggerModeAttr().SetValue(0, TzValueOrigin::Given);
    // The arm text needs both the settings and the block count, because the count depends on the
    // firmware and is not part of the 958 text. The page still has its initial signals and period;
    // just the trigger mode was changed.
    EXPECT_EQ(VexaScopeCapture::ArmText(current.scope.GetSettings(), current.scope.GetCapture().GetBlocks()),
              "000100000210564150005");
}

// Of a data file's samples, each page keeps what it says it keeps: a capture's length on the
// families whose capture has one length, any number where the length follows the firmware,
// whichever length the firmware gives now. The scope view refuses a file longer than that.
TEST(VexaScopePage, EachPageKeepsOfAFileAsManySamplesAsItSays)
{
    Page<VexaABDrive> ab;
    Page<VexaADrive> a;
    Page<VexaADDrive> ad;
    Page<VexaNBDrive> nb;
    Page<VexaNVDrive> nv;
    Page<VexaNDDrive> nd;
    Page<VexaNDrive> n;
    Page<VexaTDrive> t;
    Page<OstrelDrive> ostrel;
    Page<OstrelDrive> oldOstrel;
    Page<QuenDrive> quen;
    Page<TravexDrive> travex;
    // Gives an Ostrel page that captures 300 samples now. In the table it must still accept any
    // length, so capacity and current capture length are told apart.
    SetFirmware(*oldOstrel.drive, oldOstrel.scope, "Ostrel Current Firmware Version", 255);
    ASSERT_EQ(oldOstrel.scope.GetNumSamples(), 300);
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> solt{factory.Make<SoltDrive>()};
    std::unique_ptr<TzObject> pramo{factory.Make<PramoDrive>()};
    std::unique_ptr<TzObject> brenn{factory.Make<BrennDrive>()};
    ASSERT_TRUE(solt && pramo && brenn);
    // Uses an expectation that lets the run go on, since a fatal assertion cannot be used in a
    // function that returns a value. A null result is caught by the assertion in the loop.
    const auto child = [](TzObject& drive, int classId) {
        auto* scope = dynamic_cast<TzScope*>(drive.GetChild(classId));
        EXPECT_NE(scope, nullptr) << classId;
        return scope;
    };
    // The recorder is looked up by its type among the drive's pages, and the first one is taken.
    // Without one the failure is recorded and null is returned for the loop to stop on.
    const auto box = [](TzObject& drive) -> TzScope* {
        for (TzObject* page : drive.GetChildren())
            if (auto* recorder = dynamic_cast<VexaBlackbox*>(page))
                return recorder;
        ADD_FAILURE() << "no recorder";
        return nullptr;
    };
    constexpr int kAny = TzScope::kAnyLength;
    const struct Case {
        const char* name;
        TzScope* scope;
        int keeps;
    } cases[] = {
        {"VexaAB", &ab.scope, 300}, {"VexaA", &a.scope, 300},   {"VexaAD", &ad.scope, kAny},
        {"VexaNB", &nb.scope, 300}, {"VexaNV", &nv.scope, 300}, {"VexaND", &nd.scope, kAny},
        {"VexaN", &n.scope, 300},   {"VexaT", &t.scope, 300},   {"Ostrel", &ostrel.scope, kAny},
        {"Ostrel 255", &oldOstrel.scope, kAny}, {"Quen", &quen.scope, kAny}, {"Travex", &travex.scope, 300},
        {"Solt", child(*solt, SoltScope::kClassId), 128}, {"Pramo", child(*pramo, PramoScope::kClassId), 300},
        {"Brenn", child(*brenn, BrennScope::kClassId), 300},
        {"Ostrel recorder", box(*ostrel.drive), 300}, {"Quen recorder", box(*quen.drive), 300},
    };
    // The samples run from 1 to 1000, so none of them is 0. That leaves 0 free to mark places in
    // the output that were not filled.
    std::vector<double> file;
    for (int i = 1; i <= 1000; ++i)
        file.push_back(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.scope, nullptr);
        EXPECT_EQ(c.scope->GetChannelCapacity(), c.keeps);
        c.scope->SetChannelData(0, file);
        std::vector<double> shown(1000, 0.0);
        c.scope->GetChannelData(0, shown);
        // The first 0 is the end of what the page kept. If all 1000 places are filled, the search
        // ends at the end of the vector and the count is 1000.
        const auto kept = std::find(shown.begin(), shown.end(), 0.0) - shown.begin();
        // The minimum covers pages that take any length: they must keep the whole file of 1000. A
        // page with a capacity of 300 keeps the first 300, and the next check shows that these are
        // the start of the file in order.
        EXPECT_EQ(kept, std::min(c.keeps, 1000));
        EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + kept, file.begin()));
    }
}

// Applies several base intervals to one page in turn, each replacing the one before, and checks
// scale and step separately because they are not exact inverses of each other.
TEST(LinearScopePage, TheSampleTimeGivesThePeriodItsScale)
{
    Page<OstrelDrive> page;
    struct Case {
        int base;
        double scale;
        double increment;
    };
    // An interval of 0 is treated like 125, which avoids a division by zero. For 62, 1000 / 62 is
    // about 16.13 and the scale is the whole number 16, but the step stays 0.062 and not 1 / 16 =
    // 0.0625.
    const Case cases[] = {{0, 8, 0.125}, {62, 16, 0.062}, {125, 8, 0.125}, {100, 10, 0.1}};
    for (const Case& c : cases) {
        page.scope.GetSampleTime().SetInternalValue(c.base);
        page.scope.UpdateSampleTimeBase();
        EXPECT_DOUBLE_EQ(page.scope.GetSamplePeriod().GetScale(), c.scale) << c.base;
        EXPECT_NEAR(page.scope.GetSamplePeriod().GetIncrement(), c.increment, 1e-12) << c.base;
        // The default text stays the family's.
        EXPECT_EQ(page.scope.GetSamplePeriod().GetDefaultValue(), "0.500") << c.base;
    }
}

// All three families take a VexaA drive's settings, but an Ostrel page does not take a VexaN
// drive, and the pages ignore the foreign scopes tried here. A scope of the same family is
// accepted.
TEST(LinearScopePage, ACopyTakesTheFamilysSourcesOnly)
{
    Page<VexaADrive> vexaA;
    const std::string config = "000001603000000645100120" "0C000300";
    const std::string scaling = "0000006400000010000000C80000002000000064000000300000012C00000040";
    ASSERT_TRUE(vexaA.scope.GetScopeConfig().SetValue(config, TzValueOrigin::Given));
    ASSERT_TRUE(vexaA.scope.GetScopeScaling().SetValue(scaling, TzValueOrigin::Given));
    Page<OstrelDrive> o;
    Page<OstrelDrive> other;
    // Differs from the initial Ostrel text in its last digit, which makes channel A's signal 5.
    // Without a difference a copy from this page could not be told from one that did nothing.
    ASSERT_TRUE(other.scope.GetScopeConfig().SetValue("0000000000000010051001" "1E05000105", TzValueOrigin::Given));
    Page<QuenDrive> q;
    Page<TravexDrive> x;
    Page<VexaNDrive> n;
    struct Case {
        VexaAScope& scope;
        TzObject* source;
        // An empty text stands for a refused copy, and the loop then compares with the text read
        // just before it. The rows run in order, so that text may already be the one copied from
        // VexaA.
        std::string expected; // empty: unchanged
        const char* what;
    };
    const Case cases[] = {
        {o.scope, vexaA.drive.get(), config, "Ostrel from VexaA"},
        {q.scope, vexaA.drive.get(), config, "Quen from VexaA"},
        {x.scope, vexaA.drive.get(), config, "Travex from VexaA"},
        {q.scope, &other.scope, "", "Quen ignores an Ostrel scope"},
        {x.scope, &n.scope, "", "Travex ignores a VexaN scope"},
        {o.scope, n.drive.get(), "", "Ostrel takes no VexaN drive"},
        {o.scope, &other.scope, "0000000000000010051001" "1E05000105", "Ostrel from Ostrel"},
    };
    for (const Case& c : cases) {
        const std::string before = c.scope.GetScopeConfig().GetValue();
        c.scope.Copy(c.source, false);
        EXPECT_EQ(c.scope.GetScopeConfig().GetValue(), c.expected.empty() ? before : c.expected) << c.what;
    }
}

// Both pages are shown through the same recording callback, so the captions are those of the
// latest call and have to be checked before the next one overwrites them.
TEST(LinearScopePage, QuenSnapShotCaptionsCarryTheUnitsAndOstrelsDoNot)
{
    Page<OstrelDrive> o;
    Page<QuenDrive> q;
    std::vector<std::string> captions;
    TzSnapShot::SetViewer([&](TzSnapShot& shot) {
        captions.assign(shot.captions.begin(), shot.captions.end());
        return 1;
    });
    EXPECT_TRUE(o.scope.ShowSnapShot());
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[0], "Ch A: Velocity Feedback");
    EXPECT_TRUE(q.scope.ShowSnapShot());
    EXPECT_EQ(captions[2], "Ch C: Current Feedback [" + q.scope.GetChannelUnits(2) + "]");
    // Removes the callback while the captions it refers to still exist.
    TzSnapShot::SetViewer({});
}

}  // namespace
}  // namespace vexa_scope_page_test
