// The Fenn scope's signal list: the tree by SERCOS variant and engineering mode, the
// options' data widths, scales and units, the lookup by code, and the factors of the
// channel scales from the drive's settings.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/scope/TzKestChannelOptionList.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tz_kest_channel_option_list_test {
namespace {

using namespace tztest;

// Builds a real indexing drive through the factory and checks the tree of signal options made for
// it. Each test gets a filled tree from List, walks it one level at a time with Child and flattens
// a node into comparable text with Names. Lookups by code go through FindOption, and Factor asks
// an option's scale object for its number. The trees hold a raw pointer to the fixture's drive, so
// they must not outlive it. Scale objects are fetched once and asked again after a setting
// changes, so a factor has to be worked out at each call.
struct KestOptions : ::testing::Test {
    KestOptions()
    {
        // The factory has to be installed before the drive is created and must stay installed
        // while the drive lives.
        TzObject::SetFactory(&factory);
        drive.reset(dynamic_cast<TzDrive*>(factory.CreateObject(TzDrive::kIndexingClassId)));
        drive->Init();
    }
    ~KestOptions() override
    {
        // Done by hand because members are destroyed only after this body, when the factory
        // pointer is already null.
        drive.reset();
        TzObject::SetFactory(nullptr);
    }

    std::unique_ptr<TzKestChannelOptionList> List(bool sercos, bool engineering) const
    {
        // The two conditions are independent: the tests build the tree with neither, with one
        // alone and with both.
        auto list = std::make_unique<TzKestChannelOptionList>(
            drive.get(), TzKestChannelOptionList::Conditions{.sercosVariant = sercos, .engineering = engineering});
        list->AddOptions();
        return list;
    }
    // Looks at direct children only, so a deeper list is reached by chaining calls, as with
    // "Operation Mode" and then "Indexing". An unknown name gives null.
    static const TzChannelOptionList* Child(const TzChannelOptionList& list, const std::string& name)
    {
        for (const TzChannelOptionList* child : list.GetChildren())
            if (child->GetName() == name)
                return child;
        return nullptr;
    }
    // Sub-lists come first, then the node's own options, each in the order the node holds them.
    // The comparisons below therefore check order as well as content.
    static std::vector<std::string> Names(const TzChannelOptionList& list)
    {
        std::vector<std::string> names;
        for (const TzChannelOptionList* child : list.GetChildren())
            names.push_back(child->GetName());
        for (const TzChannelOption* option : list.GetChannelOptions())
            names.push_back(option->GetName());
        return names;
    }
    static double Factor(TzChannelScale* scale, bool expected = true)
    {
        // Starts at -1, a value no test expects, so a scale that leaves the output untouched is
        // noticed even when its return value is right.
        double factor = -1;
        EXPECT_EQ(scale->GetScaleFactor(factor), expected);
        return factor;
    }
    TzAttribute& Motor(const std::string& name, int id = 0) const
    {
        // An id of 0 means a search by name alone; a non-zero id narrows the search to that name
        // and id, as the tests do for "Maximum Speed". The result is dereferenced at once, so the
        // attribute must exist.
        return *(id ? drive->GetMotor()->Find(name, id) : drive->GetMotor()->Find(name));
    }
    void SetInternal(TzAttribute& attribute, std::uint32_t value) const
    {
        ASSERT_TRUE(dynamic_cast<TzUlongAttribute&>(attribute).SetInternalValue(value));
    }

    // Declared before the drive, so it is constructed earlier and destroyed later.
    TzMasterFactory factory;
    MessageRecorder boxes;
    std::unique_ptr<TzDrive> drive;
};

TEST_F(KestOptions, TheSercosVariantKeepsTheDriveSignalsAndNamesItsInputsByFunction)
{
    const auto full = List(false, false);
    EXPECT_EQ(full->GetName(), "Channel Options");
    EXPECT_EQ(Names(*full), (std::vector<std::string>{"Drive Status", "Operation Mode", "Position Signals",
                                                      "Velocity Signals", "Current Signals", "Encoders",
                                                      "Digital Inputs", "Digital Outputs", "Faults"}));
    EXPECT_EQ(Names(*Child(*full, "Operation Mode")),
              (std::vector<std::string>{"Analog", "Presets", "Follower", "Indexing", "Homing"}));
    // The plain tree numbers its eight inputs, while the SERCOS tree below lists six, named by
    // what they do.
    EXPECT_EQ(Names(*Child(*full, "Digital Inputs")).front(), "Input 1 State");
    EXPECT_EQ(Names(*Child(*full, "Digital Inputs")).size(), 8u);

    const auto sercos = List(true, false);
    EXPECT_EQ(Names(*sercos), (std::vector<std::string>{"Drive Status", "Position Signals", "Velocity Signals",
                                                        "Current Signals", "Encoders", "Digital Inputs"}));
    EXPECT_EQ(Names(*Child(*sercos, "Drive Status")),
              (std::vector<std::string>{"Brake", "Bus Voltage", "Drive Enabled", "Drive Temperature",
                                        "Motor Temperature"}));
    EXPECT_EQ(Names(*Child(*sercos, "Encoders")), (std::vector<std::string>{"Motor Input", "Auxiliary Input"}));
    EXPECT_EQ(Names(*Child(*sercos, "Digital Inputs")),
              (std::vector<std::string>{"Drive Enable (if assigned)", "Home Sensor", "Registration Sensor 1",
                                        "Registration Sensor 2", "Positive Overtravel", "Negative Overtravel"}));
    EXPECT_EQ(Names(*Child(*sercos, "Position Signals")).size(), 4u);
    // Engineering mode adds the commutation angle even there.
    EXPECT_EQ(Names(*Child(*List(true, true), "Drive Status")).at(2), "Commutation Angle");
}

TEST_F(KestOptions, EngineeringModeAddsTheCurrentLoopSignals)
{
    // Eight signals without engineering mode against fifteen with it: the mode adds seven to this
    // sub-list.
    EXPECT_EQ(Names(*Child(*List(false, false), "Current Signals")).size(), 8u);
    const auto engineering = List(false, true);
    const std::vector<std::string> names = Names(*Child(*engineering, "Current Signals"));
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(names.back(), "W-Phase Feedback");
    EXPECT_EQ(Names(*Child(*Child(*engineering, "Operation Mode"), "Indexing")).size(), 23u);
    // One option object for a signal in two sub-lists; two for the two names of code 0x24.
    EXPECT_EQ(engineering->Options().size(), 129u);
}

TEST_F(KestOptions, FindOptionGivesTheFirstOptionOfTheCodeInTreeOrder)
{
    const auto list = List(false, true);
    // Code 0x24 is carried by two options with different names. The search stops at the first in
    // tree order, so moving sub-lists or options could change the name shown for it.
    ASSERT_NE(list->FindOption(0x24), nullptr);
    EXPECT_EQ(list->FindOption(0x24)->GetName(), "Current Feedback");
    // No option has code 0, which the scope's settings use for no signal.
    EXPECT_EQ(list->FindOption(0), nullptr);

    struct Case {
        std::uint32_t code;
        const char* name;
        bool analog;
        // The width decides how a channel's block replies are decoded, so a wrong flag here would
        // garble the samples, not just the label.
        bool data16;
        const char* units; // null: none
    };
    const Case cases[] = {
        {0x28, "Analog Command Input", true, true, "Volts"},
        {0x1D, "Current Loop Gain", true, true, "% of Nominal"},
        {0x1E, "Drive Temperature", true, true, "% of Drive Rating"},
        {0x1F, "Motor Temperature", true, true, "% of Motor Rating"},
        {0x11, "Average Current", true, true, "Amps"},
        {0x01, "Position Command", true, false, nullptr},
        {0x07, "Position Feedback", true, false, nullptr},
        {0x16, "Velocity Feedback", true, true, nullptr},
        {0xD1, "Brake", false, true, nullptr},
        {0xBF, "Input 1 State", false, true, nullptr},
    };
    for (const Case& c : cases) {
        TzChannelOption* option = list->FindOption(c.code);
        ASSERT_NE(option, nullptr) << c.name;
        EXPECT_EQ(option->GetName(), c.name);
        EXPECT_EQ(option->IsAnalogType(), c.analog) << c.name;
        EXPECT_EQ(option->Is16BitData(), c.data16) << c.name;
        // Digital signals need a scale object too, although they have no units; Brake's is checked
        // below to have the factor 1.
        ASSERT_NE(option->GetScaleObject(), nullptr) << c.name;
        // Three outcomes: a fixed text is compared, a digital signal must have no units object,
        // and an analog signal without a fixed text must only have one.
        if (c.units)
            EXPECT_EQ(option->GetUnitsObject()->GetUnits(), c.units) << c.name;
        else if (!c.analog)
            EXPECT_EQ(option->GetUnitsObject(), nullptr) << c.name;
        else
            EXPECT_NE(option->GetUnitsObject(), nullptr) << c.name; // the drive's own units
    }
    // 819.2 counts per volt puts 8192 counts at 10 V.
    EXPECT_DOUBLE_EQ(Factor(list->FindOption(0x28)->GetScaleObject()), 819.2);
    EXPECT_DOUBLE_EQ(Factor(list->FindOption(0x19)->GetScaleObject()), 4096);
    EXPECT_DOUBLE_EQ(Factor(list->FindOption(0xD1)->GetScaleObject()), 1);
}

TEST_F(KestOptions, TheDriveScalesFollowTheRatingTheMotorAndTheUnits)
{
    const auto list = List(false, false);
    // The three scale objects are taken before any setting is changed, so the later factors show
    // that they read the drive's current values.
    TzChannelScale* current = list->FindOption(0x11)->GetScaleObject();
    TzChannelScale* velocity = list->FindOption(0x16)->GetScaleObject();
    TzChannelScale* temperature = list->FindOption(0x1E)->GetScaleObject();

    // Drive size 3 (30 A): the range is the larger of the motor's 10 A and 67 % of 30 A.
    ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(3));
    // 67 % of 30 A is 30 * 44118 / 65536, about 20.2 A. That exceeds the motor's 10 A and sets the
    // range: 8191 / 20.196 is about 405.6 counts per amp.
    Motor("Intermittent Current").SetAsString("10", TzValueOrigin::Given);
    EXPECT_NEAR(Factor(current), 8191 / (30 * 44118.0 / 65536), 1e-9);
    EXPECT_NEAR(Factor(current), 405.6, 0.05);
    // 40 A is above the drive's own 30 A, so the range stops at 30 A and the factor is 8191 / 30,
    // about 273.
    Motor("Intermittent Current").SetAsString("40", TzValueOrigin::Given);
    EXPECT_NEAR(Factor(current), 8191 / 30.0, 1e-9);

    // A rotary motor of 5000 RPM in metric units: 16383 counts at full speed.
    ASSERT_TRUE(legacy::SelectValue(&drive->Attr("Displayed Units"), 0));
    ASSERT_TRUE(Motor("Motor Type").SetAsString("Rotary", TzValueOrigin::Given));
    Motor("Maximum Speed", 0x38FFFF).SetAsString("5000", TzValueOrigin::Given);
    // 16383 / 5000 = 3.2766 counts per RPM.
    EXPECT_NEAR(Factor(velocity), 3.2766, 1e-9);
    // A zero maximum speed gives no factor: samples pass unscaled.
    Motor("Maximum Speed", 0x38FFFF).SetAsString("0", TzValueOrigin::Given);
    // The call reports failure but still writes 1.0 over the starting -1, so a caller that ignores
    // the result multiplies or divides by one.
    EXPECT_EQ(Factor(velocity, false), 1.0);

    // The temperature parameters read 64 until the drive says otherwise: 0.64 counts per %.
    EXPECT_NEAR(Factor(temperature), 0.64, 1e-12);
}

}  // namespace
}  // namespace tz_kest_channel_option_list_test
