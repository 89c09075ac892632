// The homing pages of the analog Vexa drives: the two forms of parameter 1006 by firmware
// (only one is read and written), the row orders, the Homing Type start by firmware, the
// composite's fields, the copies between firmware forms and from a VexaN drive, and the
// reset question after "Auto Start Homing on Enable" is written.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/VexaAHoming.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace analog_homing_test {
namespace {

using namespace tztest;
using motion::AnalogHoming;
using Texts = std::vector<std::string>;

AnalogHoming& HomingOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* homing = dynamic_cast<AnalogHoming*>(page))
                return *homing;
    throw std::logic_error("no homing page");
}

Texts Names(const std::vector<TzAttribute*>& rows)
{
    Texts names;
    for (TzAttribute* a : rows)
        names.push_back(a->GetName());
    return names;
}

// A drive of that class made at that firmware, as the factory makes it.
template <class Drive>
Drive* MakeAt(VexaAFactoryScope& factory, std::uint32_t firmware)
{
    auto* drive = dynamic_cast<Drive*>(factory.factory.CreateObject(Drive::kClassId));
    drive->SetVersion(firmware);
    drive->Init();
    return drive;
}

void SetFirmware(VexaADrive& drive, std::uint32_t firmware)
{
    ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(std::to_string(firmware)));
}

struct AnalogHomingPages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

const Texts kShortOrder = {"Homing Type", "Auto Start Homing on Enable", "Homing Velocity",
                           "Homing Acceleration/Deceleration", "Offset Move Distance", "Stop Home Deceleration",
                           "Home Sensor Polarity", "Home Position", "Creep Velocity", "Home Current",
                           "Moving Distance After Home Sensor", "Home Current Time", "Homing Time Limit"};

Texts LongOrder(bool backOff)
{
    Texts rows = {"Homing Type", "Auto Start Homing on Enable", "Homing Velocity", "Sensor Back-Off Velocity",
                  "Creep Velocity", "Homing Acceleration/Deceleration", "Stop Home Deceleration",
                  "Offset Move Distance", "Home Position", "Moving Distance After Home Sensor",
                  "Home Sensor Polarity", "Reverse Homing after Collision", "Home Current", "Home Current Time",
                  "Homing Time Limit"};
    if (!backOff)
        rows.erase(rows.begin() + 3);
    return rows;
}

TEST_F(AnalogHomingPages, ANewPageHoldsTheDriveUnitsItsListsAndTheHomingTypeByFirmware)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    AnalogHoming& homing = HomingOf(*drive);
    EXPECT_EQ(homing.GetClass(), -594);
    EXPECT_EQ(homing.GetVersion(), 526u);
    EXPECT_EQ(homing.GetName()->GetAsString(), "Homing");
    const std::pair<const char*, const char*> values[] = {
        {"Homing Velocity", "100"}, {"Homing Acceleration/Deceleration", "6250"}, {"Creep Velocity", "20"},
        {"Home Current", "100"},    {"Homing Time Limit", "60"},                  {"Stop Home Deceleration", "6250"},
        {"Sensor Back-Off Velocity", "50"}, {"Homing Control", "0000"},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(homing.Attr(name).GetInternalAsString(), value) << name;
    EXPECT_EQ(homing.Attr("Auto Start Homing on Enable").GetAsString(), "Inactive");
    EXPECT_EQ(Names(homing.GetStatus()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
    // The composite is stored under the flag's id but copied through its fields.
    const auto& properties = homing.GetProperties();
    EXPECT_EQ(std::count(properties.begin(), properties.end(), &homing.Control()), 0);
    EXPECT_EQ(properties.size(), 17u); // the name and sixteen values
    EXPECT_EQ(homing.Attr("Homing Type").GetAsString(), "To Home Sensor/Back to Marker");

    // Below 259 a VexaA drive starts at "Home to Current Value"; the variants always at 1.
    struct Case {
        std::uint32_t firmware;
        const char* type;
    } cases[] = {{258, "Home to Current Value"}, {259, "To Home Sensor/Back to Marker"}};
    for (const Case& c : cases) {
        std::unique_ptr<VexaADrive> at(MakeAt<VexaADrive>(factory, c.firmware));
        AnalogHoming& page = HomingOf(*at);
        EXPECT_EQ(page.Attr("Homing Type").GetAsString(), c.type) << c.firmware;
        EXPECT_EQ(page.Attr("Homing Type").GetDefaultValue(), c.type) << c.firmware;
    }
    std::unique_ptr<VexaADDrive> ad(MakeAt<VexaADDrive>(factory, 50));
    EXPECT_EQ(HomingOf(*ad).Attr("Homing Type").GetAsString(), "To Home Sensor/Back to Marker");
    EXPECT_EQ(HomingOf(*ad).Find("Sensor Back-Off Velocity"), nullptr);
}

TEST_F(AnalogHomingPages, TheCompositeReadsAsItsTwoFields)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    AnalogHoming& homing = HomingOf(*drive);
    struct Case {
        const char* text;
        const char* polarity;
        const char* reverse;
    } cases[] = {
        {"0000", "Active-Going Transition(NO)", "Enable"},
        {"0001", "Inactive-Going Transition(NC)", "Enable"},
        {"0010", "Active-Going Transition(NO)", "Disable"},
        {"AB11", "Inactive-Going Transition(NC)", "Disable"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(homing.Control().SetAsString(c.text, TzValueOrigin::Given)) << c.text;
        EXPECT_EQ(homing.PolarityField().GetAsString(), c.polarity) << c.text;
        EXPECT_EQ(homing.Reverse().GetAsString(), c.reverse) << c.text;
    }
    // A field written keeps the characters that belong to no field.
    ASSERT_TRUE(homing.Reverse().SetAsString("Enable", TzValueOrigin::Given));
    EXPECT_EQ(homing.Control().GetAsString(), "AB01");
}

TEST_F(AnalogHomingPages, TheRowOrderFollowsTheFirmwareAndTheVariant)
{
    std::unique_ptr<VexaADrive> a(factory.Make());
    AnalogHoming& homing = HomingOf(*a);
    Texts at515 = kShortOrder;
    at515[6] = "Home Sensor Polarity";
    at515.insert(at515.begin() + 7, "Reverse Homing after Collision");
    struct Case {
        std::uint32_t firmware;
        Texts rows;
    } cases[] = {
        {514, kShortOrder},
        {515, at515},
        {516, at515},
        {517, LongOrder(true)},
    };
    for (const Case& c : cases) {
        SetFirmware(*a, c.firmware);
        EXPECT_EQ(Names(homing.Rows()), c.rows) << c.firmware;
    }
    // 514: the flag is the row, not the field.
    SetFirmware(*a, 514);
    EXPECT_EQ(homing.Rows()[6], &homing.Flag());

    std::unique_ptr<VexaABDrive> ab(MakeAt<VexaABDrive>(factory, 100));
    EXPECT_EQ(Names(HomingOf(*ab).Rows()), LongOrder(true));
    std::unique_ptr<VexaADDrive> ad(MakeAt<VexaADDrive>(factory, 50));
    EXPECT_EQ(Names(HomingOf(*ad).Rows()), LongOrder(false)); // the fields also below 90
    std::unique_ptr<VexaTDrive> t(MakeAt<VexaTDrive>(factory, 514));
    // VexaT: the long order at any firmware, the flag alone below 515.
    Texts tRows = LongOrder(false);
    tRows.erase(tRows.begin() + 10);
    EXPECT_EQ(Names(HomingOf(*t).Rows()), tRows);
    EXPECT_EQ(HomingOf(*t).Rows()[9], &HomingOf(*t).Flag());
}

TEST_F(AnalogHomingPages, ACopyConvertsBetweenTheFlagAndTheFieldAcrossTheGatingFirmware)
{
    struct Case {
        std::uint32_t from, to;
        bool flag;       // the source's flag
        const char* text; // the source's composite
        bool toFlag;      // the destination's flag after the copy
        const char* toText;
    } cases[] = {
        // The flag true becomes the field 1 with reverse homing "Enable".
        {514, 515, true, "0010", false, "0001"},
        {514, 515, false, "0011", false, "0000"},
        // The field 1 becomes the flag.
        {515, 514, false, "0001", true, "0000"},
        {515, 514, true, "0000", false, "0000"},
        // The same side: the active form is copied as it is.
        {515, 520, true, "0011", false, "0011"},
        {514, 514, true, "0011", true, "0000"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<VexaADrive> source(factory.Make());
        std::unique_ptr<VexaADrive> target(factory.Make());
        SetFirmware(*source, c.from);
        SetFirmware(*target, c.to);
        AnalogHoming& from = HomingOf(*source);
        AnalogHoming& to = HomingOf(*target);
        static_cast<TzBoolAttribute&>(from.Flag()).SetValue(c.flag, TzValueOrigin::Given);
        ASSERT_TRUE(from.Control().SetAsString(c.text, TzValueOrigin::Given));
        ASSERT_TRUE(from.Attr("Homing Velocity").SetInternalAsString("321"));
        to.Copy(&from, false);
        const std::string label = std::to_string(c.from) + " to " + std::to_string(c.to);
        // Only the destination's active form counts.
        if (c.to < 515)
            EXPECT_EQ(static_cast<TzBoolAttribute&>(to.Flag()).GetValue(), c.toFlag) << label;
        else
            EXPECT_EQ(to.Control().GetAsString(), c.toText) << label;
        EXPECT_EQ(to.Attr("Homing Velocity").GetInternalAsString(), "321") << label;
        // The access of both sides is back to the firmware's form.
        EXPECT_TRUE(from.Attr("Homing Velocity").IsWritable());
        EXPECT_EQ(to.Flag().IsWritable(), c.to < 515) << label;
        EXPECT_EQ(to.Control().IsReadable(), c.to >= 515) << label;
        EXPECT_EQ(from.Flag().IsReadable(), c.from < 515) << label;
    }
}

// A VexaAB page copied from a connected drive whose page was never read takes the drive's
// flag and composite, not what the page held in memory: the file gets the composite with the
// polarity of the flag and reverse homing "Enable", and a flag that agrees.
struct VexaABHomingOnLine : VexaAnalogOnLine<VexaABDrive, VexaAStorage, VexaADevice> {};

TEST_F(VexaABHomingOnLine, ACopyOffTheDriveTakesTheFlagAndTheCompositeAsTheDriveHoldsThem)
{
    link.drive.AnswerEveryRead("0");
    for (const auto& [held, copied] : {std::pair{"0101", "0101"}, std::pair{"0011", "0001"}, std::pair{"1100", "1101"}, std::pair{"0000", "0000"}}) {
        SCOPED_TRACE(held);
        link.drive.SetValue("XET01006", held);
        Attach();
        std::unique_ptr<VexaABDrive> copy(factory.Make<VexaABDrive>());
        HomingOf(*copy).Copy(&HomingOf(*drive), false);
        EXPECT_EQ(HomingOf(*copy).Control().GetAsString(), copied);
        EXPECT_EQ(static_cast<TzBoolAttribute&>(HomingOf(*copy).Flag()).GetValue(), copied[3] == '1');
    }
}

TEST_F(AnalogHomingPages, OtherVariantsCopyOnlyTheirOwnClassAndVexaABAlwaysFillsTheField)
{
    std::unique_ptr<VexaABDrive> ab1(factory.Make<VexaABDrive>());
    std::unique_ptr<VexaABDrive> ab2(factory.Make<VexaABDrive>());
    static_cast<TzBoolAttribute&>(HomingOf(*ab1).Flag()).SetValue(true, TzValueOrigin::Given);
    ASSERT_TRUE(HomingOf(*ab2).Control().SetAsString("0011", TzValueOrigin::Given));
    HomingOf(*ab2).Copy(&HomingOf(*ab1), false);
    EXPECT_EQ(HomingOf(*ab2).Control().GetAsString(), "0001"); // field 1, reverse "Enable"
    EXPECT_TRUE(HomingOf(*ab2).Flag().IsWritable());

    // A VexaT page takes nothing from a VexaA page or a VexaN drive; a VexaA page nothing
    // from a VexaT page.
    std::unique_ptr<VexaTDrive> t(factory.Make<VexaTDrive>());
    std::unique_ptr<VexaADrive> a(factory.Make());
    std::unique_ptr<VexaNDrive> n(dynamic_cast<VexaNDrive*>(factory.factory.CreateObject(-559)));
    n->Init();
    ASSERT_TRUE(HomingOf(*a).Attr("Homing Velocity").SetInternalAsString("300"));
    HomingOf(*t).Copy(&HomingOf(*a), false);
    HomingOf(*t).Copy(n.get(), false);
    HomingOf(*t).Copy(nullptr, false);
    EXPECT_EQ(HomingOf(*t).Attr("Homing Velocity").GetInternalAsString(), "100");
    HomingOf(*a).Copy(&HomingOf(*t), false);
    EXPECT_EQ(HomingOf(*a).Attr("Homing Velocity").GetInternalAsString(), "300");
}

// From a VexaN drive the values are drive units: a linear motor gets the motion a rotary
// metric drive shows as 100, 62.5 and 20, not a thousand times more.
TEST_F(AnalogHomingPages, ACopyFromAVexaNDriveSetsDriveUnitsAndKeepsTheBackOffVelocity)
{
    std::unique_ptr<VexaNDrive> n(dynamic_cast<VexaNDrive*>(factory.factory.CreateObject(-559)));
    n->Init();
    for (const char* motor : {"Rotary", "Linear"}) {
        std::unique_ptr<VexaADrive> a(factory.Make());
        ASSERT_TRUE(a->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given)) << motor;
        AnalogHoming& homing = HomingOf(*a);
        ASSERT_TRUE(homing.Attr("Sensor Back-Off Velocity").SetInternalAsString("77"));
        ASSERT_TRUE(homing.Attr("Homing Velocity").SetInternalAsString("999"));
        ASSERT_TRUE(homing.Attr("Home Current").SetInternalAsString("5"));
        static_cast<TzBoolAttribute&>(homing.Flag()).SetValue(true, TzValueOrigin::Given);
        homing.Copy(n.get(), false);
        const std::pair<const char*, const char*> expected[] = {
            {"Homing Velocity", "100"}, {"Homing Acceleration/Deceleration", "6250"}, {"Creep Velocity", "20"},
            {"Home Current", "100"},    {"Homing Time Limit", "60"},  {"Stop Home Deceleration", "6250"},
            {"Sensor Back-Off Velocity", "77"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(homing.Attr(name).GetInternalAsString(), value) << motor << " " << name;
        EXPECT_EQ(homing.Attr("Homing Type").GetAsString(), "Home to Current Value") << motor;
        EXPECT_FALSE(static_cast<TzBoolAttribute&>(homing.Flag()).GetValue()) << motor;
    }
}

// From a Brenn drive: its homing page's choices by option value (its lists are in another
// order), the flag and the numbers as shown; VexaAB and VexaT take nothing of it.
TEST_F(AnalogHomingPages, ACopyFromABrennDriveTakesItsHomingPage)
{
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    auto* theirs = dynamic_cast<mode_config::ModePage*>(brenn->GetChild(-118)->GetChild(-103));
    ASSERT_NE(theirs, nullptr);
    ASSERT_TRUE(theirs->Attr("Homing Type").SetAsString("To Home Sensor/Forward to Marker", TzValueOrigin::Given));
    ASSERT_TRUE(theirs->Attr("Auto Start Homing on Enable").SetAsString("Active", TzValueOrigin::Given));
    static_cast<TzBoolAttribute&>(theirs->Attr("Home Sensor Polarity")).SetValue(true, TzValueOrigin::Given);
    for (const auto& [name, value] : {std::pair{"Homing Velocity", "250"}, {"Homing Timeout", "30"},
                                      {"Home Current", "80"}, {"Home Position", "-1234"}})
        ASSERT_TRUE(theirs->Attr(name).SetInternalAsString(value)) << name;

    std::unique_ptr<VexaADrive> a(factory.Make());
    AnalogHoming& homing = HomingOf(*a);
    ASSERT_TRUE(homing.Attr("Sensor Back-Off Velocity").SetInternalAsString("77"));
    homing.GetParent()->Copy(brenn.get(), true);
    EXPECT_EQ(homing.Attr("Homing Type").GetAsString(), "To Home Sensor/Forward to Marker");
    EXPECT_EQ(homing.Attr("Auto Start Homing on Enable").GetAsString(), "Active");
    EXPECT_TRUE(static_cast<TzBoolAttribute&>(homing.Flag()).GetValue());
    for (const auto& [name, value] : {std::pair{"Homing Velocity", "250"}, {"Homing Time Limit", "30"},
                                      {"Home Current", "80"}, {"Home Position", "-1234"},
                                      {"Sensor Back-Off Velocity", "77"}, {"Creep Velocity", "20"}})
        EXPECT_EQ(homing.Attr(name).GetInternalAsString(), value) << name;

    for (TzObject* other : std::initializer_list<TzObject*>{factory.Make<VexaABDrive>(), factory.Make<VexaTDrive>()}) {
        std::unique_ptr<TzObject> owned(other);
        AnalogHoming& untouched = HomingOf(*other);
        untouched.Copy(brenn.get(), false);
        EXPECT_EQ(untouched.Attr("Homing Velocity").GetInternalAsString(), "100") << other->GetClass();
    }
}

struct HomingOnLine : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    HomingOnLine() { link.drive.AnswerEveryRead("0"); }
    // The firmware as "VER" answers it: 2.2 is 514, 2.3 is 515.
    void AttachAt(const char* version, const char* parameter1006)
    {
        link.drive.SetValue("VER", version);
        link.drive.SetValue("XET01006", parameter1006);
        drive->Attach(&device, 1, 0);
        // What the grid reads of the page.
        link.Clear();
        HomingOf(*drive).Refresh();
    }
    long Reads(const std::string& command) const
    {
        const Texts commands = link.Commands();
        return std::count(commands.begin(), commands.end(), command);
    }
};

// Only the form of parameter 1006 that the firmware has is read, shown and written.
TEST_F(HomingOnLine, OnlyTheFirmwaresFormOfParameter1006ReachesTheDrive)
{
    AttachAt("2.2", "1");
    AnalogHoming& homing = HomingOf(*drive);
    EXPECT_EQ(Reads("XET01006"), 1);
    EXPECT_TRUE(static_cast<TzBoolAttribute&>(homing.Flag()).GetValue());
    EXPECT_EQ(homing.Flag().GetAsString(), "Inactive-Going Transition(NC)");
    EXPECT_FALSE(homing.Flag().IsHidden());
    for (TzAttribute* a : {&homing.Control(), &homing.PolarityField(), &homing.Reverse()}) {
        EXPECT_TRUE(a->IsHidden()) << a->GetName();
        EXPECT_FALSE(a->IsReadable()) << a->GetName();
        EXPECT_FALSE(a->IsWritable()) << a->GetName();
    }
    EXPECT_EQ(homing.Control().GetAsString(), "0000");
    // A field set in the page is never written to the drive.
    link.Clear();
    homing.Reverse().SetAsString("Disable", TzValueOrigin::Given);
    EXPECT_EQ(link.Commands(), Texts{});

}

// From 515 the composite is read once and written; the flag is neither.
TEST_F(HomingOnLine, From515OnTheCompositeReachesTheDriveInstead)
{
    AttachAt("2.3", "0011");
    AnalogHoming& homing = HomingOf(*drive);
    EXPECT_GE(Reads("XET01006"), 1);
    EXPECT_EQ(homing.Control().GetAsString(), "0011");
    EXPECT_EQ(homing.PolarityField().GetAsString(), "Inactive-Going Transition(NC)");
    EXPECT_EQ(homing.Reverse().GetAsString(), "Disable");
    EXPECT_TRUE(homing.Flag().IsHidden());
    EXPECT_FALSE(homing.Flag().IsWritable());
    EXPECT_FALSE(homing.PolarityField().IsHidden());
    link.Clear();
    ASSERT_TRUE(homing.Reverse().SetAsString("Enable", TzValueOrigin::Given));
    EXPECT_EQ(Reads("XHP010060001"), 1) << ::testing::PrintToString(link.Commands());
}

// A copy into a connected drive whose page was never read gives parameter 1006 one write,
// in the drive's form, from the source's other form: the flag becomes the polarity (the
// characters no field has stay the drive's own, read first), the polarity field the flag.
TEST_F(HomingOnLine, ACopyAcrossTheGatingFirmwareWritesParameter1006OnceInTheDrivesForm)
{
    struct Case {
        const char* version;  // the connected drive's, as "VER" answers it and as the scan keeps it
        std::uint32_t firmware;
        const char* held;     // its 1006
        std::uint32_t from;   // the source's firmware
        bool flag;
        const char* text;
        const char* written;
    } cases[] = {
        {"2.3", 515, "1110", 514, true, "0000", "XHP010061101"},
        {"2.3", 515, "1111", 514, false, "0011", "XHP010061100"},
        {"2.2", 514, "0", 515, false, "0001", "XHP010061"},
        {"2.2", 514, "1", 515, true, "0010", "XHP010060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " from " + std::to_string(c.from));
        link.drive.SetValue("VER", c.version);
        link.drive.SetValue("XET01006", c.held);
        SetFirmware(*drive, c.firmware);
        drive->Attach(&device, 1, 0);
        std::unique_ptr<VexaADrive> source(factory.Make());
        SetFirmware(*source, c.from);
        AnalogHoming& from = HomingOf(*source);
        static_cast<TzBoolAttribute&>(from.Flag()).SetValue(c.flag, TzValueOrigin::Given);
        ASSERT_TRUE(from.Control().SetAsString(c.text, TzValueOrigin::Given));
        link.Clear();
        HomingOf(*drive).Copy(&from, false);
        Texts written;
        for (const std::string& command : link.Commands())
            if (command.rfind("XHP01006", 0) == 0)
                written.push_back(command);
        EXPECT_EQ(written, Texts{c.written});
    }
}

TEST_F(HomingOnLine, WritingAutoStartAsksForAResetAtTheNextIdleAndARefreshDoesNot)
{
    Attach();
    AnalogHoming& homing = HomingOf(*drive);
    ASSERT_TRUE(homing.Attr("Auto Start Homing on Enable").Refresh(true));
    EXPECT_FALSE(drive->IsResetPromptPending());
    ASSERT_TRUE(homing.Attr("Homing Velocity").SetAsString("200", TzValueOrigin::Given));
    EXPECT_FALSE(drive->IsResetPromptPending());
    ASSERT_TRUE(homing.Attr("Auto Start Homing on Enable").SetAsString("Active", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{"The drive must be reset to make your change take effect. Reset drive now?"});
}

}  // namespace
}  // namespace analog_homing_test
