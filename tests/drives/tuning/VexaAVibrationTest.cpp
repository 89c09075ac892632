// The vibration suppression pages of the VexaA, VexaAD, VexaT and VexaNB drives (the
// vibration engine over each family's record): the calculator, the damping limits each
// family's Tuning page sets on the copies, the VexaA firmware rule of its copies, the
// shown VexaNB setting and the VexaT register.

#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/VexaADVibration.h"
#include "drives/tuning/VexaAVibration.h"
#include "drives/tuning/VexaNBVibration.h"
#include "drives/tuning/VexaTVibration.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_a_vibration_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Each test holds its drives in local unique_ptrs, so they are destroyed when the test body ends,
// while the fixture's recorder and factory scope still exist.
struct VibrationPages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    std::unique_ptr<TzObject> Make(const std::string& family) { return MakeVexaDrive(factory, family); }
    // A failed entry leaves only this helper, not the calling test, so later checks then run on
    // the old value.
    static void Enter(TzVibration& page, const char* name, const char* text)
    {
        ASSERT_TRUE(page.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name << " " << text;
    }
    static void SetFirmware(TzObject& drive, const char* version)
    {
        // The reference cast throws std::bad_cast for a drive that isn't a VexaADrive, so pass
        // only VexaA drives here.
        TzAttribute* firmware = dynamic_cast<VexaADrive&>(drive).Find("VexaA Current Firmware Version");
        ASSERT_NE(firmware, nullptr);
        ASSERT_TRUE(firmware->SetInternalAsString(version));
    }
    // The node of a family's page, as the tree makes it.
    static std::unique_ptr<TzVibrationNodeMgr> Node(TzVibration& page)
    {
        if (auto* a = dynamic_cast<VexaAVibration*>(&page))
            return std::make_unique<VexaAVibrationNodeMgr>(a, nullptr, nullptr);
        if (auto* ad = dynamic_cast<VexaADVibration*>(&page))
            return std::make_unique<VexaADVibrationNodeMgr>(ad, nullptr, nullptr);
        if (auto* t = dynamic_cast<VexaTVibration*>(&page))
            return std::make_unique<VexaTVibrationNodeMgr>(t, nullptr, nullptr);
        // Whatever failed the three casts above is taken for VexaNB. The page class of a further
        // family needs its own branch before this line, since the cast would yield null for it.
        return std::make_unique<VexaNBVibrationNodeMgr>(dynamic_cast<VexaNBVibration*>(&page), nullptr, nullptr);
    }
};

TEST_F(VibrationPages, EachFamilyHasItsIdentityAndTheCalculator)
{
    struct Case {
        const char* family;
        int classId;
        unsigned version;
        bool settingHidden;
    };
    const Case cases[] = {
        {"VexaA", -523, 526, true}, {"VexaAD", -1223, 258, true}, {"VexaT", -657, 516, true}, {"VexaNB", -822, 286, false}};
    for (const Case& c : cases) {
        const std::unique_ptr<TzObject> drive = Make(c.family);
        TzVibration& page = PageOf<TzVibration>(*drive);
        EXPECT_EQ(page.GetClass(), c.classId) << c.family;
        EXPECT_EQ(page.GetVersion(), c.version) << c.family;
        // VexaNB alone shows the setting; the other three families have the attribute but hide it.
        EXPECT_EQ(page.Attr("Vibration Setting").IsHidden(), c.settingHidden) << c.family;
    }

    const std::unique_ptr<TzObject> drive = Make("VexaA");
    TzVibration& page = PageOf<TzVibration>(*drive);
    // The difference is T2 - T1 in milliseconds and the frequency is 1000 divided by it: 37.50 -
    // 12.50 = 25 gives 40 Hz, and 13.00 - 10.00 = 3 gives 333.33, rounded to two decimals.
    // Trailing zeros are dropped, so 25 and not 25.00.
    const struct {
        const char* t1;
        const char* t2;
        const char* difference;
        const char* frequency;
    } times[] = {{"12.50", "37.50", "25", "40"}, {"10.00", "13.00", "3", "333.33"}, {"0", "20.00", "20", "50"}};
    // The rows share one page, so T1 of a row first meets T2 of the row before. The results are
    // read once both are entered.
    for (const auto& t : times) {
        Enter(page, "Time1(T1)", t.t1);
        Enter(page, "Time2(T2)", t.t2);
        EXPECT_EQ(page.Attr("Time Difference").GetAsString(), t.difference) << t.t1 << " " << t.t2;
        EXPECT_EQ(page.Attr("Damping Frequency").GetAsString(), t.frequency) << t.t1 << " " << t.t2;
    }
}

TEST_F(VibrationPages, TheCopiesKeepToEachFamilysDampingLimits)
{
    struct Case {
        const char* family;
        unsigned copyTo1st;
        const char* t2; // T1 is 0
        bool frequencyCopied;
    };
    // With T1 at 0 the frequency is 1000 / T2. The paired rows lie on both sides of a limit:
    // VexaAD and VexaT accept 10.00 (100 Hz) and refuse 9.90, while VexaA still accepts 500 Hz and
    // refuses 598.8.
    const Case cases[] = {
        {"VexaA", 42533, "1.67", false},  // 598.8 Hz
        {"VexaA", 42533, "2.00", true},   // 500 Hz
        {"VexaAD", 61532, "10.00", true}, // 100 Hz
        {"VexaAD", 61532, "9.90", false}, // 101.01 Hz
        {"VexaT", 42704, "9.90", false},
        {"VexaT", 42704, "10.00", true},
        {"VexaNB", 42839, "2.00", true},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TzObject> drive = Make(c.family);
        TzVibration& page = PageOf<TzVibration>(*drive);
        TzGainTuning& tuning = PageOf<TzGainTuning>(*drive);
        const std::unique_ptr<TzVibrationNodeMgr> node = Node(page);
        Enter(page, "Time1(T1)", "0");
        Enter(page, "Time2(T2)", c.t2);
        Enter(page, "Amplitude1(A1)", "2.000");
        Enter(page, "Amplitude2(A2)", "1.000");
        // Drops any box raised by the entries, so the texts compared below come from the command
        // alone.
        boxes.Clear();
        node->DoCommand(c.copyTo1st);
        const std::string where = std::string(c.family) + " " + c.t2;
        EXPECT_EQ(boxes.Texts(), c.frequencyCopied ? Texts{} : Texts{"Please Check the 'Damping Frequency' in Calculation!"})
            << where;
        // Compared as numbers, so a different count of decimals in the two fields doesn't matter.
        // In the refused rows the values must differ, which shows that the calculated one didn't
        // get through.
        EXPECT_EQ(std::stod(tuning.Attr("1st Damping Frequency").GetAsString()) ==
                      std::stod(page.Attr("Damping Frequency").GetAsString()),
                  c.frequencyCopied)
            << where;
        // Amplitudes 2.000 and 1.000 have the logarithmic decrement ln 2 = 0.693; divided by 2 pi
        // that is 0.1103, shown as 0.110.
        EXPECT_EQ(tuning.Attr("1st Damping Ratio").GetAsString(), "0.110") << where << ": the ratio still goes";
    }
}

TEST_F(VibrationPages, AVexaACopyNeedsFirmware276OnTheSourceAndVexaNBCopiesAtAny)
{
    // Firmware is set on the source alone. With 276 the source's 0020 arrives; with 275 the target
    // ends at 0010, which is neither the source's value nor the 0000 entered before the copy.
    for (const auto& [firmware, expected] : {std::pair{"275", "0010"}, std::pair{"276", "0020"}}) {
        const std::unique_ptr<TzObject> source = Make("VexaA");
        const std::unique_ptr<TzObject> target = Make("VexaA");
        SetFirmware(*source, firmware);
        ASSERT_TRUE(PageOf<TzVibration>(*source).Attr("Vibration Setting").SetAsString("0020", TzValueOrigin::Given));
        ASSERT_TRUE(PageOf<TzVibration>(*target).Attr("Vibration Setting").SetAsString("0000", TzValueOrigin::Given));
        PageOf<TzVibration>(*target).Copy(&PageOf<TzVibration>(*source), false);
        EXPECT_EQ(PageOf<TzVibration>(*target).Attr("Vibration Setting").GetAsString(), expected) << firmware;
    }

    const std::unique_ptr<TzObject> source = Make("VexaNB");
    const std::unique_ptr<TzObject> target = Make("VexaNB");
    ASSERT_TRUE(PageOf<TzVibration>(*source).Attr("Vibration Setting").SetAsString("0021", TzValueOrigin::Given));
    PageOf<TzVibration>(*target).Copy(&PageOf<TzVibration>(*source), false);
    EXPECT_EQ(PageOf<TzVibration>(*target).Attr("Vibration Setting").GetAsString(), "0021");
    // A new value before the second copy, so that the 0021 left by the first can't pass for a
    // result of copying from the drive.
    ASSERT_TRUE(PageOf<TzVibration>(*source).Attr("Vibration Setting").SetAsString("0011", TzValueOrigin::Given));
    PageOf<TzVibration>(*target).Copy(source.get(), false);
    EXPECT_EQ(PageOf<TzVibration>(*target).Attr("Vibration Setting").GetAsString(), "0011") << "from the drive";
}

TEST_F(VibrationPages, TheVexaTSettingIsAtRegister333AndTakesOnlyVexaTPages)
{
    const std::unique_ptr<TzObject> drive = Make("VexaT");
    TzVibration& page = PageOf<TzVibration>(*drive);
    EXPECT_EQ(page.Attr("Vibration Setting").GetModbusAddress(), 333u);
    const std::unique_ptr<TzObject> vexaA = Make("VexaA");
    ASSERT_TRUE(PageOf<TzVibration>(*vexaA).Attr("Vibration Setting").SetAsString("0020", TzValueOrigin::Given));
    // The reference is the untouched VexaT value. A VexaA source is tried as a page and as a whole
    // drive, and neither form may change it.
    const std::string before = page.Attr("Vibration Setting").GetAsString();
    page.Copy(&PageOf<TzVibration>(*vexaA), false);
    page.Copy(vexaA.get(), false);
    EXPECT_EQ(page.Attr("Vibration Setting").GetAsString(), before);
}

}  // namespace
}  // namespace vexa_a_vibration_test
