// The regulators of a Galt axis: their range checks and the exclusive ends, the rows and
// services each object version has, the hard-limit inputs, the current regulator's
// self-sensing rows that follow the motor's startup, and a regulator on a simulated DF1
// drive (a float written with service 4, a service run, a refused one).

#include "comm/PCCC.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/motion/GaltAxis.h"
#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <memory>

namespace galt_regulator_test {
namespace {

using namespace tztest;

// SelfSensingRowsFollow... looks these six rows up by name and counts the ones not hidden, so its
// expected counts run from 0 to 6.
constexpr const char* kSelfSensing[] = {"Self-Sensing Current", "Lock Time", "Lock Delay",
                                        "Move Direction",       "Move Time", "Move Delay"};

// Version 0 stops after Init, which is enough for range checks and for regulators that are
// attached later. With a version, SetVersion has to come before the CheckSupported calls, because
// they settle which rows and services that version has; asking IsSupported without them would not
// test the version.
template <class Regulator>
std::unique_ptr<Regulator> Made(std::uint32_t version = 0)
{
    auto regulator = std::make_unique<Regulator>();
    regulator->Init();
    if (version) {
        regulator->SetVersion(version);
        for (auto* list : {&regulator->GetProperties(), &regulator->GetStatus()})
            for (TzAttribute* attribute : *list)
                attribute->CheckSupported();
        for (TzCommand* command : regulator->GetCommands())
            command->CheckSupported();
    }
    return regulator;
}

// Names come back in list order, so comparing the result with a literal vector checks the order of
// the rows as well as their presence.
std::vector<std::string> Supported(const TzObject::AttributeList& list)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : list)
        if (attribute->IsSupported())
            names.push_back(attribute->GetName());
    return names;
}

TEST(GaltRegulators, EntriesOutsideTheirChecksAreRefusedWithTheLimit)
{
    MessageRecorder boxes;
    auto position = Made<TzPRegGalt>();
    auto velocity = Made<TzVRegGalt>();
    struct Case {
        TzAttribute* attribute;
        const char* text;
        // When set, this is the complete message text, with the attribute's name in front, and it
        // must be the one message shown.
        const char* refusal; // null: accepted
    } cases[] = {
        {&position->Attr("Period"), "0", "Period: Value must be greater than 0"},
        {&position->Attr("Period"), "0.01", nullptr},
        {&velocity->Attr("Period"), "0", "Period: Value must be greater than 0"},
        {&velocity->Attr("Lower Limit"), "1", "Lower Limit: Value cannot be more than 0"},
        {&velocity->Attr("Lower Limit"), "0", nullptr},
        {&velocity->Attr("Upper Limit"), "-1", "Upper Limit: Value cannot be less than 0"},
        {&velocity->Attr("Bandwidth"), "2001", "Bandwidth: Value cannot be more than 2000"},
        {&velocity->Attr("Bandwidth"), "2000", nullptr},
        {&velocity->Attr("Step Current"), "101", "Step Current: Value cannot be more than 100"},
        {&position->Attr("Kp"), "0", nullptr},
        {&position->Attr("Ki Zone"), "-1", "Ki Zone: Value cannot be less than 0"},
        {&position->Attr("Step Size"), "-5", nullptr},
    };
    // The recorder gathers texts across calls, so it is emptied for each case. An accepted entry
    // must leave it empty and a refused one must leave exactly one text.
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(c.attribute->Validate(c.text), c.refusal == nullptr) << c.attribute->GetName() << " " << c.text;
        EXPECT_EQ(boxes.Texts(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    }
    // "0" was accepted for Kp and for Lower Limit above, yet both still hold their starting
    // values: Validate judges an entry without storing it. SetAsString is the call that stores.
    EXPECT_EQ(position->Attr("Kp").GetAsString(), "20");
    EXPECT_EQ(velocity->Attr("Lower Limit").GetAsString(), "-30");
    EXPECT_EQ(position->GetName()->GetValue(), "PReg");
    EXPECT_EQ(position->GetLoopName(), std::string("Position Loop"));
}

TEST(GaltRegulators, EachObjectVersionHasItsRowsAndServices)
{
    auto old = Made<TzPRegGalt>(2);
    EXPECT_EQ(Supported(old->GetProperties()),
              (std::vector<std::string>{"Name", "Kp", "Kpz", "Kpz Zone", "Ki", "Ki Zone", "Kff", "Tuning Direction", "Period",
                                        "Step Size"}));
    // Version 4 below supports 17 status rows. The difference of seven is the state row and the
    // six limit flags.
    EXPECT_EQ(Supported(old->GetStatus()).size(), 10u) << "no state and no limit flags";
    for (const int service : {144, 145, 146})
        EXPECT_FALSE(old->GetLimitCommand(service)->IsSupported()) << service;
    EXPECT_TRUE(old->GetStartTuningCommand()->IsSupported());

    auto four = Made<TzPRegGalt>(4);
    // This collects the opposite of Supported, so the comparison below also proves that the
    // remaining properties are supported in version 4.
    std::vector<std::string> missing;
    for (TzAttribute* attribute : four->GetProperties())
        if (!attribute->IsSupported())
            missing.push_back(attribute->GetName());
    EXPECT_EQ(missing, (std::vector<std::string>{"Soft Limits Enable", "Motor Limits Enable", "Hard Limits Enable"}));
    EXPECT_EQ(Supported(four->GetStatus()).size(), 17u);
    EXPECT_TRUE(four->GetLimitCommand(146)->IsSupported());

    // The hard limits: unassigned or one of sixteen inputs; the flags share one word.
    auto& hard = static_cast<TzIndexSelection&>(four->Attr("Positive Hard Limit"));
    // A null option list has to end the test here, since the next line dereferences it.
    ASSERT_NE(hard.GetOptions(), nullptr);
    EXPECT_EQ(hard.GetOptions()->GetCount(), 18) << "17 and the one for a value no option has";
    for (const char* text : {"Unassigned", "Input 1", "Input 16"})
        EXPECT_TRUE(hard.SetAsString(text, TzValueOrigin::Given)) << text;
    // Sixteen is the last input. The extra option counted above does not make an unknown text
    // acceptable.
    EXPECT_FALSE(hard.SetAsString("Input 17", TzValueOrigin::Given));

    auto velocity = Made<TzVRegGalt>(3);
    EXPECT_FALSE(velocity->Attr("Maximum Velocity").IsSupported());
    EXPECT_TRUE(velocity->Attr("User Velocity Fault Enable").IsSupported());
    EXPECT_EQ(velocity->GetCommands().size(), 6u);
}

TEST(GaltRegulators, SelfSensingRowsFollowTheMotorsStartupUntilTheMotorGoes)
{
    // The axis and the motor both come from one root, and no ObserveMotor call is made here: after
    // Init the root's regulator already follows the root's motor.
    TzLumeq root;
    root.Init();
    TzIRegGalt& current = *root.GetAxis()->GetIReg();
    TzMotorGalt& motor = *root.GetMotor();
    const auto shown = [&current] {
        int count = 0;
        for (const char* name : kSelfSensing)
            count += current.Attr(name).IsHidden() ? 0 : 1;
        return count;
    };
    // The steps run on one motor, so each starts from the state the last one left. The rows show
    // when the startup is "Self-Sensing" and Auto Motor Iden is off: step two shows 6, step three
    // changes just the flag and drops to 0, and the last step brings all 6 back.
    struct Step {
        const char* startup;
        bool autoIden;
        int shown;
    } steps[] = {{"Hall Inputs", false, 0}, {"Self-Sensing", false, 6}, {"Self-Sensing", true, 0},
                 {"Serial", false, 0},      {"Self-Sensing", false, 6}};
    for (const Step& step : steps) {
        ASSERT_TRUE(motor.Find("Sinusoidal Startup")->SetAsString(step.startup, TzValueOrigin::Given));
        static_cast<TzBoolAttribute*>(motor.Find("Auto Motor Iden"))->SetValue(step.autoIden, TzValueOrigin::Given);
        // The count is read after both settings are made, because either of them can change it.
        EXPECT_EQ(shown(), step.shown) << step.startup << " " << step.autoIden;
    }

    // A motor that goes ends the observation: the regulator outlives it unharmed.
    auto regulator = std::make_unique<TzIRegGalt>();
    regulator->Init();
    auto lone = std::make_unique<TzMotorGalt>();
    lone->Init();
    // Here the observation is set up by hand, so that the motor's lifetime is separate from the
    // regulator's.
    regulator->ObserveMotor(lone.get());
    ASSERT_TRUE(lone->Find("Sinusoidal Startup")->SetAsString("Hall Inputs", TzValueOrigin::Given));
    EXPECT_TRUE(regulator->Attr("Lock Time").IsHidden());
    // The order is the point. The motor goes first, so the regulator's destructor then runs with
    // its observed motor already gone and must not touch it.
    lone.reset();
    regulator.reset();
}

// A regulator of a drive on a simulated DF1 line; every attribute reads four zero bytes.
struct GaltRegulatorOnLine : ::testing::Test, SimGaltLink {
    GaltRegulatorOnLine()
    {
        // The handler captures the fixture and looks at refuse and limitWord on each request, so a
        // test changes the drive's next answer by assigning to them.
        drive.SetHandler([this](const std::string& request) -> std::string {
            // Byte 1 holds the service, 3 being a read, and byte 3 of a read holds the attribute.
            // The casts matter where char is signed: 177 would otherwise compare as -79.
            if (static_cast<unsigned char>(request[1]) == 3) {
                if (static_cast<unsigned char>(request[3]) == 177)
                    return std::string(1, '\0') + limitWord;
                // A read is answered with a zero status byte and four data bytes, five in all.
                return std::string(5, '\0');
            }
            // Writes and services get a lone zero status on success. A refusal has status 0xFF and
            // four 0xFF bytes, which read as a signed 32-bit number are -1, the code the refusal
            // test looks up. Reads succeed even while refuse is set.
            return refuse ? std::string(1, '\xFF') + std::string(4, '\xFF') : std::string(1, '\0');
        });
    }
    // Building from integers keeps zero bytes, where a string made from a plain literal would end
    // at the first one.
    static std::string B(std::initializer_list<int> bytes)
    {
        std::string s;
        for (int b : bytes)
            s += static_cast<char>(b);
        return s;
    }

    MessageRecorder boxes;
    // The members are chained by address: pccc uses the link's master, storage uses pccc, and
    // device uses storage. They must stay in this order, as members are constructed in declaration
    // order and destroyed in reverse.
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    bool refuse = false;
    std::string limitWord = std::string(4, '\0');
};

TEST_F(GaltRegulatorOnLine, AGainIsWrittenAsAFloatAndServicesRunByTheirNumber)
{
    auto position = Made<TzPRegGalt>();
    position->Attach(&device, 1, 6);
    // Sent hands over the requests so far and empties the record. This call drops whatever the
    // attach sent, so the next comparison sees the write alone.
    Sent();
    ASSERT_TRUE(position->Attr("Kp").Validate("25"));
    ASSERT_TRUE(position->Attr("Kp").SetAsString("25", TzValueOrigin::Given));
    // 25.0 as a 32-bit float is 0x41C80000, sent low byte first as 00 00 C8 41. Before it come
    // service 4 in byte 1 and attribute 128 in byte 3.
    EXPECT_EQ(Sent(), std::vector<std::string>{B({9, 4, 1, 128, 0x00, 0x00, 0xC8, 0x41})});
    EXPECT_FALSE(position->Attr("Period").Validate("0"));
    EXPECT_TRUE(Sent().empty()) << "a refused entry sends nothing";

    ASSERT_TRUE(position->GetStartTuningCommand()->Execute(true));
    // Running a service takes three bytes, with its number, 128, in the same place as the 4 of the
    // write.
    EXPECT_EQ(Sent(), std::vector<std::string>{B({9, 128, 1})});

    boxes.Clear();
    refuse = true;
    EXPECT_FALSE(position->GetStopTuningCommand()->Execute(true));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The drive's error bytes reach the user as text, after a prefix that ends in two spaces.
    EXPECT_EQ(boxes.Texts()[0], "Execute Service:  " + LumeqStorage::GetErrorText(-1));
    position->Detach();
}

TEST_F(GaltRegulatorOnLine, TheSixLimitFlagsAreBitsOfOneWord)
{
    auto position = Made<TzPRegGalt>();
    position->Attach(&device, 1, 6);
    const std::pair<const char*, int> flags[] = {{"Positive Soft Limit", 0},  {"Negative Soft Limit", 16},
                                                 {"Positive Motor Limit", 8}, {"Negative Motor Limit", 24},
                                                 {"Positive Hard Limit", 4},  {"Negative Hard Limit", 20}};
    // Each pass sets one bit and reads all six flags, so a flag tied to a wrong bit shows up as a
    // missing or an extra name.
    for (const auto& [name, bit] : flags) {
        const std::uint32_t word = 1u << bit;
        // The word goes out low byte first. For bit 16 it is 0x00010000, sent as 00 00 01 00.
        limitWord = B({static_cast<int>(word & 0xFF), static_cast<int>(word >> 8 & 0xFF),
                       static_cast<int>(word >> 16 & 0xFF), static_cast<int>(word >> 24)});
        std::vector<std::string> set;
        for (const auto& [other, otherBit] : flags) {
            // The attribute number is needed with the name: "Positive Hard Limit" is also the name
            // of the row that selects an input, and 177 picks the flag.
            auto* flag = static_cast<TzBoolAttribute*>(position->Find(other, 177));
            // The refresh makes the flag read limitWord again; without it the value from an
            // earlier pass could remain.
            flag->Refresh(true);
            if (flag->GetValue())
                set.push_back(other);
        }
        EXPECT_EQ(set, std::vector<std::string>{name}) << bit;
    }
    position->Detach();
}

}  // namespace
}  // namespace galt_regulator_test
