// The vibration suppression pages of the VexaN, VexaND, VexaNV, Ostrel, Quen and Travex drives (the
// vibration engine over each family's record): identities and the VexaN firmware gate,
// the calculator, the damping limits each family's Tuning page sets on the copies, a ratio
// without a number refused by both copies, the copy rules by source, and the Ostrel and Quen ids
// that the vibration and tuning nodes share.

#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningNodes.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace network_vibration_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Tests compare the recorder's whole text list with one of these two, so a copy that refuses one
// value must report that value once and say nothing about the other.
constexpr const char* kFrequencyMessage = "Please Check the 'Damping Frequency' in Calculation!";
constexpr const char* kRatioMessage = "Please Check the 'Damping Ratio' in Calculation!";

// Command ids of one family's vibration node. They follow no common spacing (VexaN's first two are
// 3 apart, VexaNV's are 1 apart, Ostrel's 1st lies far from its 2nd), so each id is listed and
// none can be computed from another.
struct Family {
    const char* name;
    unsigned copyTo1st;
    unsigned copyTo2nd;
    unsigned clear;
};
constexpr Family kVexaN{"VexaN", 42553, 42556, 42557};
constexpr Family kVexaND{"VexaND", 61598, 61601, 61602};
constexpr Family kVexaNV{"VexaNV", 6054, 6055, 6056};
constexpr Family kOstrel{"Ostrel", 61793, 42554, 42555};
constexpr Family kQuen{"Quen", 46034, 46037, 46038};
constexpr Family kTravex{"Travex", 61707, 61710, 61711};

// Shared setup. Tests keep drives and nodes as locals, so these are destroyed before the factory
// scope and the message recorder, which live as long as the fixture.
struct NetworkVibration : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // Ostrel is the fallthrough: a name that matches no branch also yields an Ostrel drive, so a
    // new family needs its own branch here before it goes into a case table.
    std::unique_ptr<VexaNetworkDrive> Make(const std::string& family)
    {
        if (family == "VexaN")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNDrive>());
        if (family == "VexaND")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNDDrive>());
        if (family == "VexaNV")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNVDrive>());
        if (family == "Quen")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<QuenDrive>());
        if (family == "Travex")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<TravexDrive>());
        return std::unique_ptr<VexaNetworkDrive>(factory.Make<OstrelDrive>());
    }
    // ASSERT_TRUE returns from this helper only. A refused entry marks the test as failed, but the
    // caller goes on with whatever value the attribute then holds.
    static void Enter(TzVibration& page, const char* name, const char* text)
    {
        ASSERT_TRUE(page.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name << " " << text;
    }
    static void Measure(TzVibration& page, const char* t1, const char* t2, const char* a1, const char* a2)
    {
        Enter(page, "Time1(T1)", t1);
        Enter(page, "Time2(T2)", t2);
        Enter(page, "Amplitude1(A1)", a1);
        Enter(page, "Amplitude2(A2)", a2);
    }
    // The attribute that holds the firmware version is named by the family's record, so one helper
    // serves every drive type.
    static void SetFirmware(VexaNetworkDrive& drive, std::uint32_t version)
    {
        ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(std::to_string(version)));
    }
    // The node of a family's page, as the tree makes it.
    static std::unique_ptr<TzVibrationNodeMgr> Node(TzVibration& page)
    {
        std::unique_ptr<TzVibrationNodeMgr> node(
            dynamic_cast<TzVibrationNodeMgr*>(tuning::MakeNode(&page, nullptr, nullptr)));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        // The message gives the class id of the page whose node was null or of another type.
        EXPECT_NE(node, nullptr) << page.GetClass();
        return node;
    }
};

TEST_F(NetworkVibration, EachFamilyHasItsIdentityAndOnlyVexaNGatesTheSettingAt276)
{
    struct Case {
        const char* family;
        int classId;
        unsigned version;
        // Lowest firmware version that has the three setting attributes; 0 means no gate.
        std::uint32_t settingFrom;
    };
    const Case cases[] = {
        {"VexaN", -522, 527, 276}, {"VexaND", -1222, 267, 0}, {"VexaNV", -1467, 256, 0}, {"Ostrel", -1167, 256, 0},
        {"Quen", -967, 260, 0},    {"Travex", -765, 276, 0}};
    for (const Case& c : cases) {
        const std::unique_ptr<VexaNetworkDrive> drive = Make(c.family);
        TzVibration& page = PageOf<TzVibration>(*drive);
        EXPECT_EQ(page.GetClass(), c.classId) << c.family;
        EXPECT_EQ(page.GetVersion(), c.version) << c.family;
        // The three attributes must share one gate: 276 on VexaN, 0 on the other families.
        for (const char* name : {"Vibration Setting", "Vibration Auto Search", "Vibration Filter Type"})
            EXPECT_EQ(page.Attr(name).GetFirstVersion(), c.settingFrom) << c.family << " " << name;
        // "0010", then each field's 0 written into its digit.
        EXPECT_EQ(page.Attr("Vibration Setting").GetAsString(), "0000") << c.family;
        EXPECT_EQ(Names(page.GetStatus()), (Texts{"Estimated Damping Frequency", "Estimated Damping Ratio"}));
    }
}

// Drives the calculator through the page's attributes alone; results must follow each entry
// without any command being sent.
TEST_F(NetworkVibration, TheCalculatorGivesTheFewestDecimalsThatKeepTheDigits)
{
    const std::unique_ptr<VexaNetworkDrive> drive = Make("Ostrel");
    TzVibration& page = PageOf<TzVibration>(*drive);
    // Times are in ms and the frequency is 1000 / |T2 - T1|: 12.50 - 0 gives 12.5 and 80 Hz.
    // Swapped times give the same positive difference, and equal times give 0 instead of a
    // division by zero.
    const struct {
        const char* t1;
        const char* t2;
        const char* difference;
        const char* frequency;
    } times[] = {{"10.00", "30.00", "20", "50"}, {"0", "12.50", "12.5", "80"}, {"30.00", "10.00", "20", "50"},
                 {"7.00", "7.00", "0", "0"}};
    // One page serves all rows, so after the first Enter the page briefly mixes the new T1 with
    // the previous row's T2. Results are read only once both are in.
    for (const auto& t : times) {
        Enter(page, "Time1(T1)", t.t1);
        Enter(page, "Time2(T2)", t.t2);
        EXPECT_EQ(page.Attr("Time Difference").GetAsString(), t.difference) << t.t1 << " " << t.t2;
        EXPECT_EQ(page.Attr("Damping Frequency").GetAsString(), t.frequency) << t.t1 << " " << t.t2;
    }
    // With d = ln(A1 / A2) the rows fit d / sqrt(4 * pi^2 + d^2): 1.200 / 0.300 gives d = 1.386
    // and 1.386 / 6.434 = 0.215, where the shorter d / (2 * pi) would give 0.221. Equal amplitudes
    // give d = 0, and A2 = 0 also shows 0, unlike A1 = 0, which leaves the ratio without a number.
    const struct {
        const char* a1;
        const char* a2;
        const char* ratio;
    } amplitudes[] = {{"1.000", "0.500", "0.110"}, {"1.200", "0.300", "0.215"}, {"0.700", "0.700", "0"},
                      {"1.000", "0", "0"}};
    for (const auto& a : amplitudes) {
        Enter(page, "Amplitude1(A1)", a.a1);
        Enter(page, "Amplitude2(A2)", a.a2);
        EXPECT_EQ(page.Attr("Damping Ratio").GetAsString(), a.ratio) << a.a1 << " " << a.a2;
    }
}

TEST_F(NetworkVibration, TheCopiesKeepToEachFamilysDampingLimits)
{
    // T2 - T1 = 8.00 ms gives 125 Hz: within VexaN's and VexaND's 500 Hz, above VexaNV's
    // and Ostrel's 100 Hz; the ratio goes in every case.
    struct Case {
        Family family;
        // False for Quen and Travex too: 125 Hz is refused there as well.
        bool frequencyCopied;
    };
    const Case cases[] = {{kVexaN, true},   {kVexaND, true}, {kVexaNV, false},
                          {kOstrel, false}, {kQuen, false},  {kTravex, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family.name);
        const std::unique_ptr<VexaNetworkDrive> drive = Make(c.family.name);
        TzVibration& page = PageOf<TzVibration>(*drive);
        // Fetched through the base type because this loop covers all six families.
        TzGainTuningBase& tuning = PageOf<TzGainTuningBase>(*drive);
        const std::unique_ptr<TzVibrationNodeMgr> node = Node(page);
        Measure(page, "2.00", "10.00", "1.000", "0.500");
        for (const auto& [command, set] : {std::pair{c.family.copyTo1st, "1st"}, std::pair{c.family.copyTo2nd, "2nd"}}) {
            // Emptied before each command so the 1st copy's message can't be counted for the 2nd.
            boxes.Clear();
            node->DoCommand(command);
            EXPECT_EQ(boxes.Texts(), c.frequencyCopied ? Texts{} : Texts{kFrequencyMessage}) << set;
            // A refused frequency leaves the parameter at 0.00; the limit value is not written in
            // its place. The ratio check below shows that one refusal does not stop the other
            // value.
            EXPECT_EQ(tuning.Attr(std::string(set) + " Damping Frequency").GetAsString(),
                      c.frequencyCopied ? "125.00" : "0.00")
                << set;
            EXPECT_EQ(tuning.Attr(std::string(set) + " Damping Ratio").GetAsString(), "0.110") << set;
        }
    }
}

TEST_F(NetworkVibration, ARatioWithoutANumberIsShownEmptyAndBothCopiesRefuseIt)
{
    // ln(A1 / A2) has no value for A1 <= 0: the ratio holds no number and nothing of it
    // reaches a damping parameter; a valid frequency still goes.
    for (const Family& family : {kVexaN, kVexaND, kVexaNV, kOstrel, kQuen, kTravex}) {
        for (const char* a1 : {"0", "-0.500"}) {
            SCOPED_TRACE(std::string(family.name) + " A1 " + a1);
            // A new drive for each A1, so that neither the copied frequency nor the clear at the
            // end carries over into the next round.
            const std::unique_ptr<VexaNetworkDrive> drive = Make(family.name);
            TzVibration& page = PageOf<TzVibration>(*drive);
            TzGainTuningBase& tuning = PageOf<TzGainTuningBase>(*drive);
            const std::unique_ptr<TzVibrationNodeMgr> node = Node(page);
            // Two different values, neither equal to a calculated ratio, so an overwritten set or
            // a mix-up between the 1st and 2nd sets would show.
            ASSERT_TRUE(tuning.Attr("1st Damping Ratio").SetAsString("0.300", TzValueOrigin::Given));
            ASSERT_TRUE(tuning.Attr("2nd Damping Ratio").SetAsString("0.400", TzValueOrigin::Given));
            // 20.00 ms gives 50 Hz, a frequency that all six families accept, so the ratio is the
            // only value left to refuse.
            Measure(page, "0", "20.00", a1, "0.500");
            EXPECT_EQ(page.Attr("Damping Ratio").GetAsString(), "");
            EXPECT_FALSE(page.DampingRatio().IsDefined());
            // The logarithm gives minus infinity for A1 = 0 and NaN for A1 = -0.500. Neither may
            // remain in the stored value, even though it is marked as undefined.
            EXPECT_TRUE(std::isfinite(page.DampingRatio().GetValue()));
            for (const auto& [command, set, kept] :
                 {std::tuple{family.copyTo1st, "1st", "0.300"}, std::tuple{family.copyTo2nd, "2nd", "0.400"}}) {
                boxes.Clear();
                node->DoCommand(command);
                EXPECT_EQ(boxes.Texts(), Texts{kRatioMessage}) << set;
                EXPECT_EQ(tuning.Attr(std::string(set) + " Damping Ratio").GetAsString(), kept) << set;
                EXPECT_EQ(tuning.Attr(std::string(set) + " Damping Frequency").GetAsString(), "50.00") << set;
            }
            // A number again once A1 is positive; clearing leaves every result at 0.
            Enter(page, "Amplitude1(A1)", "1.000");
            EXPECT_EQ(page.Attr("Damping Ratio").GetAsString(), "0.110");
            // Compared as numbers because the attributes differ in format, such as "0" and "0.00".
            // An empty text would make std::stod throw, so the ratio must come back as a real 0
            // here.
            node->DoCommand(family.clear);
            for (const char* name : {"Time1(T1)", "Time2(T2)", "Time Difference", "Damping Frequency", "Damping Ratio"})
                EXPECT_EQ(std::stod(page.Attr(name).GetAsString()), 0) << name;
        }
    }
}

// The target starts at "0000" and a source page holds "0021", so three outcomes can be told apart:
// "0021" means the value was copied, "0000" that the target was left alone, and "0010" that it was
// set to a value found in neither.
TEST_F(NetworkVibration, EachFamilyCopiesFromTheSourcesItsRuleNames)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    // The written return type matters: plain deduction would drop the reference and try to return
    // a copy of the page.
    const auto pageOf = [](VexaNetworkDrive& drive) -> TzVibration& { return PageOf<TzVibration>(drive); };
    struct Case {
        const char* family;
        const char* sourceFamily; // null: the Brenn drive
        std::uint32_t sourceFirmware;
        // True just in the rows without a source family, where the Brenn drive itself is handed
        // over.
        bool drive;              // the source's drive copied, not its page
        const char* expected;
    };
    // VexaN's own page shows the gate: firmware 275 gives "0010" and 276 gives "0021". VexaND,
    // VexaNV and Ostrel take their own family's value even at firmware 100, while a page of
    // another family changes nothing even at 600. From the Brenn drive, VexaN, VexaND and VexaNV
    // end at "0010" but Ostrel keeps "0000".
    const Case cases[] = {
        {"VexaN", "VexaN", 275, false, "0010"},   {"VexaN", "VexaN", 276, false, "0021"},
        {"VexaN", nullptr, 0, true, "0010"},      {"VexaND", "VexaND", 100, false, "0021"},
        {"VexaND", nullptr, 0, true, "0010"},     {"VexaNV", "VexaNV", 100, false, "0021"},
        {"VexaNV", "VexaND", 600, false, "0000"}, {"Ostrel", "Ostrel", 100, false, "0021"},
        {"Ostrel", "VexaNV", 600, false, "0000"}, {"Ostrel", nullptr, 0, true, "0000"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.family) + " from " + (c.sourceFamily ? c.sourceFamily : "Brenn");
        const std::unique_ptr<VexaNetworkDrive> target = Make(c.family);
        ASSERT_TRUE(pageOf(*target).Attr("Vibration Setting").SetAsString("0000", TzValueOrigin::Given));
        // Declared outside the if because from points into this drive, which must live until the
        // copy is done.
        std::unique_ptr<VexaNetworkDrive> source;
        TzObject* from = brenn.get();
        if (c.sourceFamily) {
            source = Make(c.sourceFamily);
            SetFirmware(*source, c.sourceFirmware);
            ASSERT_TRUE(pageOf(*source).Attr("Vibration Setting").SetAsString("0021", TzValueOrigin::Given));
            from = &pageOf(*source);
        }
        if (c.drive)
            target->Copy(from, true);
        else
            pageOf(*target).Copy(from, false);
        EXPECT_EQ(pageOf(*target).Attr("Vibration Setting").GetAsString(), c.expected) << where;
    }
}

// Both nodes are built on pages of one drive and sent the same ids in turn; after each send, the
// values belonging to the other node are checked too.
TEST_F(NetworkVibration, IdsSharedWithTheTuningNodeReachOnlyTheTargetNode)
{
    // Ostrel's 42554 and Quen's 46037 copy the 2nd damping set on the vibration node and the
    // main gains into the 2nd set on the tuning node; 42555 and 46038 clear only there.
    for (const Family& family : {kOstrel, kQuen}) {
        SCOPED_TRACE(family.name);
        const std::unique_ptr<VexaNetworkDrive> drive = Make(family.name);
        TzVibration& page = PageOf<TzVibration>(*drive);
        TzGainTuning& tuning = PageOf<TzGainTuning>(*drive);
        const std::unique_ptr<TzVibrationNodeMgr> vibration = Node(page);
        std::unique_ptr<TzNodeMgr> tuningNode(tuning::MakeNode(&tuning, nullptr, nullptr));
        ASSERT_NE(tuningNode, nullptr);
        Measure(page, "0", "20.00", "1.000", "0.500");
        // Set to 300 so that it differs from the 60 which the 2nd gain holds untouched; a
        // main-to-2nd copy is then visible.
        ASSERT_TRUE(tuning.Attr("1st Velocity Regulator P Gain").SetAsString("300", TzValueOrigin::Given));

        EXPECT_TRUE(vibration->OnCmdMsg(family.copyTo2nd, nullptr));
        EXPECT_EQ(tuning.Attr("2nd Damping Frequency").GetAsString(), "50.00");
        // Still 60: the vibration node handled the id without starting the gain copy.
        EXPECT_EQ(tuning.Attr("2nd Velocity Regulator P Gain").GetAsString(), "60");
        EXPECT_TRUE(tuningNode->OnCmdMsg(family.copyTo2nd, nullptr));
        EXPECT_EQ(tuning.Attr("2nd Velocity Regulator P Gain").GetAsString(), "300");
        // The tuning node gets the clear first, while the measurements still hold values it could
        // wrongly erase. T2 must stay at 20.00 until the vibration node gets the same id.
        EXPECT_TRUE(tuningNode->OnCmdMsg(family.clear, nullptr));
        EXPECT_EQ(page.Attr("Time2(T2)").GetAsString(), "20.00");
        EXPECT_TRUE(vibration->OnCmdMsg(family.clear, nullptr));
        EXPECT_EQ(page.Attr("Time2(T2)").GetAsString(), "0.00");
        // Compares the full list, so adding, renaming or reordering a row on the vibration node
        // needs a change here.
        EXPECT_EQ(RowTexts(*vibration), (Texts{"Save Parameters", "Copy Calculations To 1st Damping Parameters",
                                               "Copy Calculations To 2nd Damping Parameters", "Clear Measurements"}));
    }
}

}  // namespace
}  // namespace network_vibration_test
