// The gain tuning pages of the VexaA, VexaAD, VexaT, VexaNB and VexaNV drives (the gain
// tuning engine over each family's record): what each family's table differs in, the
// firmware gates and ranges of the analog pages, the VexaT gate forms and Modbus
// registers, the mask composite and the copies from other families.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "comm/VexaNBComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaTTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";

TzGainTuning& TuningOf(TzObject& drive)
{
    return PageOf<TzGainTuning>(drive);
}

void SetFirmware(TzObject& drive, const char* family, const char* version)
{
    TzAttribute* firmware = nullptr;
    if (auto* analog = dynamic_cast<VexaADrive*>(&drive))
        firmware = analog->Find(std::string(family) + " Current Firmware Version");
    ASSERT_NE(firmware, nullptr);
    ASSERT_TRUE(firmware->SetInternalAsString(version));
}

struct Families : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    std::unique_ptr<TzObject> Make(const std::string& family) { return MakeVexaDrive(factory, family); }
};

TEST_F(Families, EachPageHasItsIdentityListsAndComposite)
{
    struct Case {
        const char* family;
        int classId;
        unsigned version;
        std::size_t properties; // besides the name
        const char* last;
        const char* systemGain;
        bool compositeHidden;
    };
    const Case cases[] = {
        {"VexaA", -588, 526, 40, "In Position Hold Time", "System Gain", true},
        {"VexaAD", -1288, 258, 39, "Main Current Regulator Max Bandwidth", "System Gain", true},
        {"VexaT", -688, 516, 40, "Velocity Regulator Configuration", nullptr, true},
        {"VexaNB", -847, 286, 40, "In Position Hold Time", "Main Velocity Regulator Gain", false},
        {"VexaNV", -1488, 256, 39, "Main Current Regulator Max Bandwidth", "System Gain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> drive = Make(c.family);
        TzGainTuning& page = TuningOf(*drive);
        EXPECT_EQ(page.GetClass(), c.classId);
        EXPECT_EQ(page.GetVersion(), c.version);
        ASSERT_EQ(page.GetProperties().size(), c.properties + 1);
        EXPECT_EQ(page.GetProperties().back()->GetName(), c.last);
        EXPECT_EQ(page.GetProperties()[11]->GetName(), c.systemGain ? c.systemGain : "System Gain");
        EXPECT_EQ(page.GetSystemGainAttribute(), c.systemGain ? page.Find(c.systemGain) : nullptr);
        // The composite's text with the mode's and velocity's defaults in characters 3 and 1.
        EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0701");
        EXPECT_EQ(page.Attr(kOnlineTuning).IsHidden(), c.compositeHidden);
        EXPECT_EQ(page.Attr("Off-Line Auto Tuning Mode").GetAsString(),
                  "Inertia Moment Estimation and Resonant Frequency Detection");
        EXPECT_EQ(page.Attr(kMask).GetAsString(), "0000");
        EXPECT_EQ(std::count(page.GetProperties().begin(), page.GetProperties().end(), page.Find(kMask)), 0);
        EXPECT_EQ(page.GetCommands().size(), 2u);
    }
}

TEST_F(Families, RangesDefaultsAndListsFollowEachFamilysTable)
{
    struct Case {
        const char* family;
        const char* name;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"VexaNB", "Main Velocity Regulator Gain", "1", true},
        {"VexaNB", "Main Velocity Regulator Gain", "501", false},
        {"VexaNB", "1st Velocity Regulator I Gain", "16000000", true},
        {"VexaNB", "1st Velocity Regulator I Gain", "16000001", false},
        {"VexaNB", "1st Velocity Regulator P Gain", "40000", true},
        {"VexaNB", "2nd Velocity Regulator I Gain", "60001", false},
        {"VexaNB", "Moving Average Filter", "1600", true},
        {"VexaNB", "Off-Line Auto Tuning Velocity", "100", true},
        {"VexaNV", "System Gain", "9", false},
        {"VexaNV", "System Gain", "10", true},
        {"VexaNV", "1st Velocity Regulator I Gain", "60001", false},
        {"VexaNV", "1st Damping Frequency", "100.01", false},
        {"VexaNV", "Off-Line Auto Tuning Velocity", "100", false},
        {"VexaA", "System Gain", "9", false},
        {"VexaA", "1st Velocity Regulator P Gain", "10001", false},
        {"VexaA", "1st Damping Frequency", "500.00", true},
        {"VexaA", "Off-Line Auto Tuning Velocity", "100", false},
        {"VexaA", "In Position Hold Time", "10001", false},
        {"VexaAD", "Moving Average Filter", "1600", true},
        {"VexaAD", "1st Damping Frequency", "100.01", false},
        {"VexaT", "System Gain", "4", true},
        {"VexaT", "System Gain", "3", false},
        {"VexaT", "Moving Average Filter", "1001", false},
        {"VexaT", "Velocity Regulator Configuration", "IP Regulator", true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive = Make(c.family);
        TzAttribute& attribute = TuningOf(*drive).Attr(c.name);
        const bool choice = dynamic_cast<TzIndexSelection*>(&attribute) != nullptr;
        EXPECT_EQ(choice ? attribute.SetAsString(c.text, TzValueOrigin::Given) : attribute.Validate(c.text), c.accepted)
            << c.family << " " << c.name << " " << c.text;
    }
    const std::pair<const char*, const char*> defaults[] = {
        {"VexaNB", "30"}, {"VexaNV", "50"}, {"VexaA", "50"}, {"VexaT", "50"}};
    for (const auto& [family, text] : defaults) {
        std::unique_ptr<TzObject> drive = Make(family);
        EXPECT_EQ(TuningOf(*drive).GetProperties()[11]->GetAsString(), text) << family;
    }
    std::unique_ptr<TzObject> nv = Make("VexaNV");
    EXPECT_EQ(TuningOf(*nv).Find("In Position Hold Time"), nullptr);
    std::unique_ptr<TzObject> a = Make("VexaA");
    EXPECT_NE(TuningOf(*a).Find("Current Commnad(D-Axis)"), nullptr);
    EXPECT_EQ(TuningOf(*a).Find("Angle Search Current Command(Hall Sensorless)"), nullptr);
}

TEST_F(Families, TheMovingAverageRangeOfAVexaAPageIsTheFirmwaresWhenItIsBuilt)
{
    std::unique_ptr<TzObject> drive = Make("VexaA");
    for (const auto& [firmware, accepted] : {std::pair{"514", false}, std::pair{"515", true}}) {
        SetFirmware(*drive, "VexaA", firmware);
        VexaATuning page;
        page.SetParent(drive.get());
        page.Init();
        EXPECT_EQ(page.Attr("Moving Average Filter").Validate("1600"), accepted) << firmware;
        EXPECT_TRUE(page.Attr("Moving Average Filter").Validate("1000")) << firmware;
    }
}

TEST_F(Families, TheMaskCarriesItsFirstAndThirdCharactersIntoTheComposite)
{
    for (const char* family : {"VexaA", "VexaNB"}) {
        std::unique_ptr<TzObject> drive = Make(family);
        TzGainTuning& page = TuningOf(*drive);
        ASSERT_TRUE(page.Attr(kMask).SetAsString("1F2F", TzValueOrigin::Given));
        EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "1721") << family;
    }
}

// ---- copies ---------------------------------------------------------------------------

BrennTuning& BrennTuningOf(BrennDrive& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* tuning = dynamic_cast<BrennTuning*>(child))
            return *tuning;
    throw std::logic_error("no Brenn tuning page");
}

TEST_F(Families, ABrennDriveConvertsIntoTheVexaAPage)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    BrennTuning& source = BrennTuningOf(*brenn);
    const std::pair<int, const char*> values[] = {{103, "26"}, {104, "10"}, {101, "120"}, {3, "0120"}};
    for (const auto& [id, text] : values)
        SetById(source, id, text);
    // Parameter 123 has two meanings by firmware: the filter is named.
    ASSERT_TRUE(source.Attr("Moving Average Filter").SetAsString("150", TzValueOrigin::Given));
    std::unique_ptr<TzObject> drive = Make("VexaA");
    TzGainTuning& page = TuningOf(*drive);
    page.Copy(brenn.get(), true);
    const std::pair<const char*, const char*> expected[] = {{"Moving Average Filter", "240"},
                                                            {"1st Velocity Regulator I Gain", "16"},
                                                            {"Velocity Regulator D Gain", "52"},
                                                            {"System Gain", "120"},
                                                            {kOnlineTuning, "0100"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
}

TEST_F(Families, AVexaNDriveSetsTheVelocityCommandFilterOfTheVexaAPage)
{
    std::unique_ptr<VexaNDrive> vexan{factory.Make<VexaNDrive>()};
    std::unique_ptr<TzObject> drive = Make("VexaA");
    TzGainTuning& page = TuningOf(*drive);
    ASSERT_TRUE(page.Attr("Velocity Command LPF Bandwidth").SetAsString("300", TzValueOrigin::Given));
    page.Copy(vexan.get(), true);
    EXPECT_EQ(page.Attr("Velocity Command LPF Bandwidth").GetAsString(), "1000");
}

TEST_F(Families, TheVexaNBPageTakesAVexaADrivesGainsButNotItsOwnExtras)
{
    std::unique_ptr<TzObject> vexaa = Make("VexaA");
    TzGainTuning& source = TuningOf(*vexaa);
    const std::pair<const char*, const char*> values[] = {
        {"System Gain", "120"},           {"Velocity Command LPF Bandwidth", "800"},
        {"Main Current Regulator Max Bandwidth", "50"}, {"In Position Hold Time", "20"},
        {"4th Position Regulator Kp Gain", "33"}, {kOnlineTuning, "0301"}};
    for (const auto& [name, text] : values)
        ASSERT_TRUE(source.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name;

    std::unique_ptr<TzObject> nb = Make("VexaNB");
    TzGainTuning& page = TuningOf(*nb);
    page.Copy(vexaa.get(), true);
    const std::pair<const char*, const char*> expected[] = {
        {"Main Velocity Regulator Gain", "120"}, {"Velocity Command LPF Bandwidth", "800"},
        {"Main Current Regulator Max Bandwidth", "0"}, {"In Position Hold Time", "0"},
        {"4th Position Regulator Kp Gain", "33"}, {kOnlineTuning, "0301"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;

    // VexaNV takes no other family's drive.
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    SetById(BrennTuningOf(*brenn), 123, "200");
    std::unique_ptr<TzObject> nv = Make("VexaNV");
    TzGainTuning& other = TuningOf(*nv);
    std::vector<std::string> before;
    for (TzAttribute* attribute : other.GetProperties())
        before.push_back(attribute->GetAsString());
    for (TzObject* source : {static_cast<TzObject*>(vexaa.get()), static_cast<TzObject*>(brenn.get()), nb.get()})
        other.Copy(source, true);
    other.Copy(&page, true);
    std::vector<std::string> after;
    for (TzAttribute* attribute : other.GetProperties())
        after.push_back(attribute->GetAsString());
    EXPECT_EQ(after, before);
}

// ---- firmware gates on line -------------------------------------------------------------

bool Sent(const Texts& commands, const std::string& command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// An analog drive on line whose attach finds the firmware of its "VER" answer (2.3 is 515).
template <class DriveT, class StorageT, class DeviceT>
struct AnalogGates : VexaAnalogOnLine<DriveT, StorageT, DeviceT> {
    Texts AttachAt(const char* firmware)
    {
        this->link.drive.SetValue("VER", firmware);
        this->link.drive.AnswerEveryRead("0");
        this->drive->Attach(&this->device, 1, 0);
        this->link.Clear();
        TuningOf(*this->drive).Refresh(); // every value of the page read
        return this->link.Commands();
    }
};
using VexaAGates = AnalogGates<VexaADrive, VexaAStorage, VexaADevice>;
using VexaTGates = AnalogGates<VexaTDrive, VexaTStorage, VexaTDevice>;

// User units whose position factor the drive holds as 0: the relative positions the page
// works out cannot be shown, and say so as every scaled row does, without a box.
TEST_F(VexaAGates, ARelativePositionWithoutAPositionFactorShowsAScalingErrorAndNoBox)
{
    link.drive.SetValue("SET960", "2"); // "User"
    link.drive.SetValue("SET952", "0");
    link.drive.SetValue("MDM04", "1500");
    AttachAt("2.3");
    TzGainTuning& page = TuningOf(*drive);
    ASSERT_EQ(drive->Attr("Displayed Units").GetAsString(), "User");
    TzAttribute& relative = *page.Find(tuning::Ref{"Follower Position", -1});
    EXPECT_EQ(relative.GetAsString(), "Scaling Error");
    page.SetPositionZero();
    EXPECT_EQ(relative.GetAsString(), "Scaling Error");
    EXPECT_EQ(boxes.Texts(), Texts{});

    // Given a factor again, the relative position is worked out once more.
    link.drive.SetValue("SET952", "3F800000"); // the float 1.0 as the drive sends it
    ASSERT_TRUE(drive->Attr("Position Scaling Data").Refresh(false));
    ASSERT_EQ(drive->Attr("Position Scaling Data").GetAsString(), "1");
    link.drive.SetValue("MDM04", "1600");
    ASSERT_TRUE(page.Find(tuning::Ref{"Follower Position", 0x40004})->Refresh(false));
    EXPECT_EQ(relative.GetAsString(), "100.00");
    EXPECT_EQ(boxes.Texts(), Texts{});
}

TEST_F(VexaAGates, TheMaxBandwidthIsReadFromFirmware515On)
{
    TzGainTuning& page = TuningOf(*drive);
    TzAttribute& bandwidth = page.Attr("Main Current Regulator Max Bandwidth");
    EXPECT_TRUE(Sent(AttachAt("2.3"), "SET435"));
    EXPECT_TRUE(bandwidth.IsReadable());
    EXPECT_TRUE(bandwidth.IsWritable());

    EXPECT_FALSE(Sent(AttachAt("2.2"), "SET435"));
    EXPECT_FALSE(bandwidth.IsReadable());
    EXPECT_FALSE(bandwidth.IsWritable());
    EXPECT_FALSE(bandwidth.IsHidden()) << "VexaA leaves it shown";
    EXPECT_TRUE(Sent(link.Commands(), "SET304")) << "the rest is read";
}

TEST_F(VexaTGates, EachGateFollowsTheFirmwareAndItsModbusRegisters)
{
    TzGainTuning& page = TuningOf(*drive);
    TzAttribute& bandwidth = page.Attr("Main Current Regulator Max Bandwidth");
    TzAttribute& inertia = page.Attr("Real Time Inertia(Mass) Estimation");
    struct Case {
        const char* firmware;
        bool bandwidthShown;
        bool inertiaShown;
    };
    for (const Case& c : {Case{"2.2", false, false}, Case{"2.3", true, false}, Case{"2.4", true, true}}) {
        SCOPED_TRACE(c.firmware);
        const Texts commands = AttachAt(c.firmware);
        EXPECT_EQ(Sent(commands, "SET435"), c.bandwidthShown);
        EXPECT_EQ(!bandwidth.IsHidden(), c.bandwidthShown);
        EXPECT_EQ(bandwidth.IsReadable(), c.bandwidthShown);
        EXPECT_EQ(bandwidth.IsWritable(), c.bandwidthShown);
        EXPECT_EQ(!inertia.IsHidden(), c.inertiaShown);
        EXPECT_EQ(inertia.IsWritable(), c.inertiaShown);
    }
    const std::pair<const char*, std::uint32_t> registers[] = {
        {kOnlineTuning, 4},           {"Main Current Regulator Max Bandwidth", 437}, {"1st Damping Frequency", 322},
        {"2nd Damping Ratio", 325},   {"System Gain", 101},                           {"Velocity Regulator Configuration", 109},
        {"4th Current Command LPF Bandwidth", 405}};
    for (const auto& [name, address] : registers)
        EXPECT_EQ(page.Attr(name).GetModbusAddress(), address) << name;
    EXPECT_EQ(page.Attr("Velocity Feedback").GetModbusAddress(), page.Attr(kMask).GetModbusAddress())
        << "monitors and page-only attributes have none";
}

TEST_F(Families, AVexaTCopyFromNewerFirmwareKeepsTheRealTimeInertiaCharacter)
{
    std::unique_ptr<TzObject> newer = Make("VexaT");
    std::unique_ptr<TzObject> older = Make("VexaT");
    SetFirmware(*newer, "VexaT", "516");
    SetFirmware(*older, "VexaT", "515");
    TzGainTuning& source = TuningOf(*newer);
    TzGainTuning& target = TuningOf(*older);
    ASSERT_TRUE(source.Attr(kOnlineTuning).SetAsString("1501", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Main Current Regulator Max Bandwidth").SetAsString("40", TzValueOrigin::Given));
    target.Copy(&source, true);
    EXPECT_EQ(target.Attr(kOnlineTuning).GetAsString(), "0501") << "character 0 is the target's";
    EXPECT_EQ(target.Attr("Main Current Regulator Max Bandwidth").GetAsString(), "40") << "515 has it";
    EXPECT_TRUE(target.Attr("Real Time Inertia(Mass) Estimation").IsHidden());
    EXPECT_TRUE(source.Attr("Real Time Inertia(Mass) Estimation").IsWritable()) << "the source's gates come back";
}

// ---- the gain tuning nodes ------------------------------------------------------------------

TEST_F(Families, TheVexaANodeLaysOutItsGainsByTheDrivesFirmware)
{
    std::unique_ptr<TzObject> drive = Make("VexaA");
    const auto layoutAt = [&](const char* firmware) {
        SetFirmware(*drive, "VexaA", firmware);
        VexaATuningNodeMgr node(&TuningOf(*drive), nullptr, nullptr);
        node.SetupNode();
        return std::pair{Layout(node), RowTexts(node)};
    };
    const Texts four = {"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain",
                        "Velocity Regulator I Gain Mode", "Velocity Regulator I Gain Disable Threshold"};
    const auto with = [&](std::initializer_list<const char*> more) {
        Texts rows = four;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    struct Case {
        const char* firmware;
        Texts mainVelocity;
        bool additional;
    };
    const Case cases[] = {
        {"511", with({"Velocity Regulator D Gain", "Velocity Regulator Kff Gain", "Velocity Error Filter Bandwidth"}), false},
        {"512", with({"Velocity Regulator D Gain", "Velocity Regulator Kff Gain", "Velocity Command LPF Bandwidth",
                      "Velocity Error Filter Bandwidth"}), false},
        {"513", with({"Velocity Regulator Kff Gain"}), true},
    };
    for (const Case& c : cases) {
        const auto [layout, rows] = layoutAt(c.firmware);
        ASSERT_NE(GroupNamed(layout, "Main Velocity Regulator Gains"), nullptr) << c.firmware;
        EXPECT_EQ(*GroupNamed(layout, "Main Velocity Regulator Gains"), c.mainVelocity) << c.firmware;
        EXPECT_EQ(GroupNamed(layout, "Main Velocity Regulator Additional Gains") != nullptr, c.additional) << c.firmware;
    }
    const auto [at275, rows275] = layoutAt("275");
    EXPECT_NE(GroupNamed(at275, "Vibration Suppression"), nullptr);
    EXPECT_FALSE(Has(at275.front().second, "Tuning Mode"));
    const auto [at258, rows258] = layoutAt("258");
    EXPECT_FALSE(Has(at258.front().second, "Inertia Ratio"));
    EXPECT_FALSE(Has(rows258, "Tuning with Programmed Run"));
    const auto [at522, rows522] = layoutAt("522");
    EXPECT_EQ(GroupNamed(at522, "Vibration Suppression"), nullptr);
    EXPECT_TRUE(Has(rows522, "Tuning with Programmed Run"));
    EXPECT_EQ(at522.front().second.back(), "System Gain");
    const Texts* current = GroupNamed(at522, "Main Current Regulator Gains");
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(Has(*current, "Main Current Regulator Max Bandwidth"));
    EXPECT_TRUE(Has(*current, "3rd Resonant Frequency Suppression Filter Depth"));
    EXPECT_FALSE(Has(*current, "4th Resonant Frequency Suppression Filter")) << "the WEXO edition's";
}

TEST_F(Families, TheVexaADAndVexaNBNodesHaveOneLayout)
{
    for (const char* family : {"VexaAD", "VexaNB"}) {
        SCOPED_TRACE(family);
        std::unique_ptr<TzObject> drive = Make(family);
        std::unique_ptr<TzNodeMgr> node;
        if (std::string(family) == "VexaAD")
            node = std::make_unique<VexaADTuningNodeMgr>(&TuningOf(*drive), nullptr, nullptr);
        else
            node = std::make_unique<VexaNBTuningNodeMgr>(&TuningOf(*drive), nullptr, nullptr);
        node->SetupNode();
        const auto layout = Layout(*node);
        EXPECT_NE(GroupNamed(layout, "Main Velocity Regulator Additional Gains"), nullptr);
        EXPECT_EQ(GroupNamed(layout, "Vibration Suppression"), nullptr);
        EXPECT_TRUE(Has(RowTexts(*node), "Tuning with Programmed Run"));
        const Texts* current = GroupNamed(layout, "Main Current Regulator Gains");
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(Has(*current, "5th Resonant Frequency Suppression Filter Depth"));
    }
}

TEST(VexaNBTuningNode, GreysTheDriveCommandsOfAConnectedDrive)
{
    NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice> on{VexaNBComm::Instance(), "1305", 522};
    VexaNBTuningNodeMgr node(&TuningOf(*on.drive), nullptr, nullptr);
    ExpectDriveCommandsGreyed(node);
    // A gain copy still runs from the menu.
    ASSERT_TRUE(TuningOf(*on.drive).Attr("1st Velocity Regulator P Gain").SetAsString("300", TzValueOrigin::Given));
    on.link.Clear();
    EXPECT_TRUE(node.OnCmdMsg(42842, nullptr));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP114300"));
}

}  // namespace
}  // namespace vexa_a_tuning_test
