// The follower pages of the analog Vexa, Solt, Brenn and Pramo drives: the filter start by
// firmware, the ratio texts and their counts, the copies between families, the Brenn
// filter mirrors and their tables by CPLD version, the count limit of older Brenn
// firmware, and the nodes' rows.

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/SoltFollower.h"
#include "drives/motion/VexaAFollower.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace follower_page_test {
namespace {

using namespace tztest;
using motion::FollowerPage;
using Texts = std::vector<std::string>;

// The page is looked for two levels down, among the children of the drive's children, and the
// first one found is returned. The reference is into the drive's own tree, so the drive must stay
// alive while it is used.
FollowerPage& FollowerOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* follower = dynamic_cast<FollowerPage*>(page))
                return *follower;
    throw std::logic_error("no follower page");
}

// Copies between families go through this parent, which can be given another family's whole drive.
// The page's own Copy, used directly below, ignores pages of a foreign class.
TzObject& ModeOf(TzObject& drive)
{
    return *FollowerOf(drive).GetParent();
}

Texts OptionTexts(TzIndexSelection& selection)
{
    Texts texts;
    // With the invalid entry at the end, a selection of four choices has a count of five.
    // Comparing i + 1 also makes an empty list give no texts.
    TzOptions* options = selection.GetOptions();
    // The last entry is the list's invalid one.
    for (int i = 0; i + 1 < options->GetCount(); ++i)
        texts.push_back(options->GetAsString(i));
    return texts;
}

Texts Names(const std::vector<TzAttribute*>& rows)
{
    Texts names;
    for (TzAttribute* a : rows)
        names.push_back(a->GetName());
    return names;
}

// This is the shown text, such as "1:4". The two counts behind it are attributes of their own,
// read through Count.
std::string Ratio(FollowerPage& page, const char* name)
{
    return page.Attr(name).GetAsString();
}

// A text typed into a grid row: checked, then set when accepted.
bool Type(TzAttribute& attribute, const std::string& text)
{
    // Set is reached only when Validate accepts. On a ratio row Validate is more than a check: it
    // stores the counts and shows the message, so some tests below call it alone.
    return attribute.Validate(text) && attribute.SetAsString(text, TzValueOrigin::Given);
}

// This changes just the drive's value. The page takes notice when AdaptToDrive is called, so a
// test that changes the version afterwards must call both.
void SetCpld(BrennDrive& drive, std::uint32_t cpld)
{
    EXPECT_TRUE(drive.Attr("CPLD Version").SetInternalAsString(std::to_string(cpld)));
}

// The recorder is declared first, so it is already in place when the factory scope is set up and
// outlasts it.
struct FollowerPages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // The defaults stand for newer firmware and for the hardware with four filter frequencies. The
    // pages already exist when the versions are set, which is why AdaptToDrive has to follow them.
    std::unique_ptr<BrennDrive> Brenn(std::uint32_t firmware = 75525, std::uint32_t cpld = 200)
    {
        std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
        EXPECT_TRUE(drive->Attr("Brenn Current Firmware Version").SetInternalAsString(std::to_string(firmware)));
        SetCpld(*drive, cpld);
        FollowerOf(*drive).AdaptToDrive();
        return drive;
    }
};

TEST_F(FollowerPages, TheOpenCollectorFilterStartsByFamilyAndFirmware)
{
    struct Case {
        int driveClass;
        std::uint32_t firmware;
        const char* openCollector;
        const char* filter;
    };
    // For the plain Vexa A the value 0.300 begins at firmware 259: 258 is still 0.500, and 512 is
    // 0.500 again, so the rule is a range and not just a minimum. The other two classes stay at
    // 0.500 even at 300. The filter differs in one digit, 1063 against 1053.
    const Case cases[] = {
        {VexaADrive::kClassId, 300, "0.300", "1063"}, {VexaADrive::kClassId, 259, "0.300", "1063"},
        {VexaADrive::kClassId, 258, "0.500", "1053"}, {VexaADrive::kClassId, 512, "0.500", "1053"},
        {VexaABDrive::kClassId, 300, "0.500", "1053"}, {VexaTDrive::kClassId, 300, "0.500", "1053"},
    };
    for (const Case& c : cases) {
        // The object is created without Init, because the version has to be set in between.
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        auto* vexa = dynamic_cast<VexaADrive*>(drive.get());
        // The cast succeeds for the AB and T classes too, since they are kinds of VexaADrive.
        ASSERT_NE(vexa, nullptr);
        // The drive takes its firmware from its version before it makes its pages.
        vexa->SetVersion(c.firmware);
        vexa->Init();
        FollowerPage& page = FollowerOf(*vexa);
        EXPECT_EQ(page.Attr("Open Collector Input").GetAsString(), c.openCollector) << c.driveClass << " " << c.firmware;
        EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), c.filter) << c.driveClass << " " << c.firmware;
        for (const char* ratio : {"1st Gear Ratio", "2nd Gear Ratio", "3rd Gear Ratio"})
            EXPECT_EQ(Ratio(page, ratio), "1:4");
    }
}

TEST_F(FollowerPages, TheThreeRatiosHaveTheirHelpPages)
{
    std::unique_ptr<VexaADrive> a(factory.Make<VexaADrive>());
    std::unique_ptr<VexaTDrive> t(factory.Make<VexaTDrive>());
    struct Case {
        TzObject* drive;
        const char* ratio;
        const char* page;
    };
    // The T drive shares the help page of the first ratio and has its own for the second and
    // third.
    const Case cases[] = {
        {a.get(), "1st Gear Ratio", "Parameters\\Group3\\FT3.06_05.htm"},
        {a.get(), "2nd Gear Ratio", "Parameters\\Group3\\FT3.08_07.htm"},
        {a.get(), "3rd Gear Ratio", "Parameters\\Group3\\FT3.10_09.htm"},
        {t.get(), "1st Gear Ratio", "Parameters\\Group3\\FT3.06_05.htm"},
        {t.get(), "2nd Gear Ratio", "VexaT_Parameters\\Group3\\FT3.08_07.htm"},
        {t.get(), "3rd Gear Ratio", "VexaT_Parameters\\Group3\\FT3.10_09.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FollowerOf(*c.drive).Attr(c.ratio).GetTipsFileName(), c.page) << c.drive->GetClass() << " " << c.ratio;
}

TEST_F(FollowerPages, ATypedRatioSetsBothCountsOrNeither)
{
    struct Case {
        const char* typed;
        bool accepted;
        std::uint32_t master;
        std::uint32_t follower;
        const char* shown;
        const char* told; // the last message, null: none
    };
    // A zero or too large number asks for a new entry, while text that is not a number is a format
    // error. 8388609 is 2^23 + 1. After a refusal both counts still hold 1 and 4, so "0:8" does
    // not leave the 8 behind.
    const Case cases[] = {
        {"2:8", true, 2, 8, "2:8", nullptr},
        {"0:8", false, 1, 4, "1:4", "1st Gear Ratio: Please re-enter."},
        {"8388609:1", false, 1, 4, "1:4", "1st Gear Ratio: Please re-enter."},
        {"a:8", false, 1, 4, "1:4", "1st Gear Ratio: Invalid Ratio Format"},
    };
    for (const Case& c : cases) {
        // Each row gets a new drive, so the 1:4 expected after a refusal is the starting ratio and
        // not something left by the row before.
        std::unique_ptr<VexaADrive> drive(factory.Make());
        FollowerPage& page = FollowerOf(*drive);
        boxes.Clear();
        // Validate alone is called, and the counts checked next have already changed.
        EXPECT_EQ(page.Attr("1st Gear Ratio").Validate(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(page.Count("1st Gear Ratio, Master Counts").GetInternalValue(), c.master) << c.typed;
        EXPECT_EQ(page.Count("1st Gear Ratio, Follower Counts").GetInternalValue(), c.follower) << c.typed;
        EXPECT_EQ(Ratio(page, "1st Gear Ratio"), c.shown) << c.typed;
        if (c.told) {
            ASSERT_FALSE(boxes.Texts().empty()) << c.typed;
            EXPECT_EQ(boxes.Texts().back(), c.told) << c.typed;
        }
    }
    // A count read or changed rewrites its text.
    std::unique_ptr<VexaADrive> drive(factory.Make());
    FollowerPage& page = FollowerOf(*drive);
    // The count is set directly here, not through the ratio, so the text must follow its counts as
    // well: 4 becomes 7 and "1:4" reads "1:7".
    page.Count("3rd Gear Ratio Follower Counts").SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(Ratio(page, "3rd Gear Ratio"), "1:7");
}

TEST_F(FollowerPages, AnAnalogVexaFollowerCopiesFromTheFamiliesItKnows)
{
    std::unique_ptr<VexaADrive> vexaA(factory.Make());
    FollowerPage& page = FollowerOf(*vexaA);
    // Before each copy the page gets values that no source has, so an expected result cannot be a
    // leftover.
    const auto scramble = [&] {
        for (const char* ratio : {"1st Gear Ratio", "2nd Gear Ratio", "3rd Gear Ratio"})
            ASSERT_TRUE(page.Attr(ratio).Validate("9:9"));
        ASSERT_TRUE(page.Attr("Digital Filter").SetAsString("2777", TzValueOrigin::Given));
    };

    scramble();
    std::unique_ptr<VexaNDrive> vexaN(factory.Make<VexaNDrive>());
    // The source is a whole drive, and the mode finds the matching page in it. The N drive still
    // has its starting values, so 9:9 and 2777 turn into 1:4 and 1063.
    ModeOf(*vexaA).Copy(vexaN.get(), true);
    for (const char* ratio : {"1st Gear Ratio", "2nd Gear Ratio", "3rd Gear Ratio"})
        EXPECT_EQ(Ratio(page, ratio), "1:4");
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "1063");
    EXPECT_EQ(page.Attr("High Speed Line Drive Input").GetAsString(), "4.000");
    EXPECT_EQ(page.Attr("Position Command Pulse On-Duty").GetAsString(), "40 - 60");

    scramble();
    std::unique_ptr<BrennDrive> brenn = Brenn();
    FollowerPage& theirs = FollowerOf(*brenn);
    ASSERT_TRUE(theirs.Attr("1st Gear Ratio").Validate("3:5"));
    ASSERT_TRUE(theirs.Attr("2nd Gear Ratio").Validate("7:11"));
    ASSERT_TRUE(theirs.Attr("Digital Filter").SetAsString("0123", TzValueOrigin::Given));
    ModeOf(*vexaA).Copy(brenn.get(), true);
    EXPECT_EQ(Ratio(page, "1st Gear Ratio"), "3:5");
    EXPECT_EQ(Ratio(page, "2nd Gear Ratio"), "7:11");
    // The Brenn node lists only two ratios, yet the third does not keep its 9:9: the copy puts it
    // back to 1:4.
    EXPECT_EQ(Ratio(page, "3rd Gear Ratio"), "1:4");
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0123");

    // Another class changes nothing.
    scramble();
    // Given directly to the page, the same Brenn page that was taken through the mode has no
    // effect, and null is accepted and ignored.
    page.Copy(&theirs, true);
    page.Copy(nullptr, true);
    EXPECT_EQ(Ratio(page, "1st Gear Ratio"), "9:9");
}

TEST_F(FollowerPages, AVexaTFollowerTakesOnlyAVexaTFollower)
{
    std::unique_ptr<VexaTDrive> ours(factory.Make<VexaTDrive>());
    std::unique_ptr<VexaTDrive> theirs(factory.Make<VexaTDrive>());
    FollowerPage& page = FollowerOf(*ours);
    // 5:6 differs from the starting 1:4, so finding it again after the first copy shows that
    // nothing was taken from the N drive.
    ASSERT_TRUE(page.Attr("2nd Gear Ratio").Validate("5:6"));
    std::unique_ptr<VexaNDrive> vexaN(factory.Make<VexaNDrive>());
    ModeOf(*ours).Copy(vexaN.get(), true);
    EXPECT_EQ(Ratio(page, "2nd Gear Ratio"), "5:6");
    ASSERT_TRUE(FollowerOf(*theirs).Attr("2nd Gear Ratio").Validate("2:3"));
    // Between two pages of the same class the page's own Copy is enough, without going through the
    // mode.
    page.Copy(&FollowerOf(*theirs), true);
    EXPECT_EQ(Ratio(page, "2nd Gear Ratio"), "2:3");
    // The counts are hidden and have their registers.
    EXPECT_TRUE(page.Count("1st Gear Ratio, Follower Counts").IsHidden());
    EXPECT_EQ(page.Count("1st Gear Ratio, Master Counts").GetModbusAddress(), 307u);
    EXPECT_EQ(page.Attr("Digital Filter").GetModbusAddress(), 321u);
}

TEST_F(FollowerPages, BrennMirrorsShowTheirFieldsByHardware)
{
    std::unique_ptr<BrennDrive> drive = Brenn();
    FollowerPage& page = FollowerOf(*drive);
    const Texts four = {"3.000", "1.500", "0.625", "0.525"};
    for (const char* name : {"Line Drive Input", "Open Collector Input", "High Frequency Line Drive Input"})
        EXPECT_EQ(OptionTexts(page.Mirror(name)), four) << name;
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0031");
    // Field 3 (Open Collector) is 1.500, from the start.
    EXPECT_EQ(page.Mirror("Open Collector Input").GetAsString(), "1.500");
    // The digits differ, 1 here and 3 for the open collector, yet both show 1.500: four choices
    // stand for eight possible digits.
    EXPECT_EQ(page.Mirror("Line Drive Input").GetAsString(), "1.500");

    // "0.625" is the digit 5 in its field's character.
    struct Pick {
        const char* mirror;
        const char* filter;
    };
    // The picks build on each other. Starting from 0031, each replaces one character, from the
    // right: 0035, 0055, 0555. The digit is the place of 0.625 in the list of eight frequencies
    // below, counted from 0, not its place among the four.
    const Pick picks[] = {{"Line Drive Input", "0035"}, {"Open Collector Input", "0055"},
                          {"High Frequency Line Drive Input", "0555"}};
    for (const Pick& p : picks) {
        ASSERT_TRUE(page.Mirror(p.mirror).SetAsString("0.625", TzValueOrigin::Given)) << p.mirror;
        EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), p.filter) << p.mirror;
    }
    // A field read as 3 shows 1.500.
    ASSERT_TRUE(page.Attr("Digital Filter").SetAsString("0333", TzValueOrigin::Given));
    EXPECT_EQ(page.Mirror("High Frequency Line Drive Input").GetAsString(), "1.500");
    // Showing a digit as the nearest of the four choices does not rewrite it; the 3s stay until
    // the user picks something.
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0333");

    // Older hardware: eight frequencies, the value written as chosen; no stored value moves.
    SetCpld(*drive, 150);
    // Until this call the page still offers the choices of the former hardware.
    page.AdaptToDrive();
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0333");
    // On this hardware the place in the list, counted from 0, is the digit itself: 3 is 1.000 and
    // 6 is 0.562.
    const Texts eight = {"3.000", "1.750", "1.500", "1.000", "0.750", "0.625", "0.562", "0.525"};
    EXPECT_EQ(OptionTexts(page.Mirror("Line Drive Input")), eight);
    EXPECT_EQ(OptionTexts(page.Field("Line Drive Input")), eight);
    // The stored digit is still 3. It showed as 1.500 under the four choices and now reads as its
    // true place, 1.000.
    EXPECT_EQ(page.Mirror("Line Drive Input").GetAsString(), "1.000");
    // 0.562 is at place 6, so only the last character changes and 0333 becomes 0336.
    ASSERT_TRUE(page.Mirror("Line Drive Input").SetAsString("0.562", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0336");

    // Newer hardware again: the four frequencies come back.
    SetCpld(*drive, 200);
    page.AdaptToDrive();
    EXPECT_EQ(OptionTexts(page.Mirror("Line Drive Input")), four);
    // 6 has no choice of its own among the four, so it is shown as 0.625 while the stored filter
    // stays 0336.
    EXPECT_EQ(page.Mirror("Line Drive Input").GetAsString(), "0.625");
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0336");
}

TEST_F(FollowerPages, OlderBrennFirmwareHoldsNoCountAbove65535)
{
    struct Case {
        std::uint32_t firmware;
        std::uint32_t held;
        bool typedAccepted;
        const char* changeRow;
    };
    // The two versions lie on either side of the boundary: up to 73215 a count ends at 65535, and
    // from 73216 on 65536 is held. The name of the change row switches at the same place.
    const Case cases[] = {{73215, 65535, false, "1st Gear Ratio Change"}, {73216, 65536, true, "Gear Ratio Change"}};
    for (const Case& c : cases) {
        std::unique_ptr<BrennDrive> drive = Brenn(c.firmware);
        FollowerPage& page = FollowerOf(*drive);
        // The internal setter puts in a value that typing would refuse, and AdaptToDrive then
        // brings it down to the limit.
        page.Count("2nd Gear Ratio Follower Counts").SetInternalValue(65536);
        page.AdaptToDrive();
        EXPECT_EQ(page.Count("2nd Gear Ratio Follower Counts").GetInternalValue(), c.held) << c.firmware;
        // A typed value over the limit is refused, not lowered as a stored one is.
        EXPECT_EQ(page.Count("Gear Ratio Master Counts").Validate("65536"), c.typedAccepted) << c.firmware;
        // The row is still looked up as "Gear Ratio Change" on both firmwares; only the name it
        // reports differs.
        EXPECT_EQ(page.Attr("Gear Ratio Change").GetName(), c.changeRow) << c.firmware;

        // A copied 65536 follows the receiving drive's firmware.
        std::unique_ptr<BrennDrive> source = Brenn(73216);
        FollowerPage& theirs = FollowerOf(*source);
        theirs.Count("Gear Ratio Master Counts").SetInternalValue(65536);
        theirs.Count("2nd Gear Ratio Master Counts").SetInternalValue(9);
        // The copy applies the receiver's limit: 65536 arrives as 65535 on the older drive, while
        // the 9 passes unchanged on both.
        ModeOf(*drive).Copy(&ModeOf(*source), true);
        EXPECT_EQ(page.Count("Gear Ratio Master Counts").GetInternalValue(), c.held) << c.firmware;
        EXPECT_EQ(page.Count("2nd Gear Ratio Master Counts").GetInternalValue(), 9u) << c.firmware;
    }
}

TEST_F(FollowerPages, ABrennFollowerReadsAPramoFilterForItsFirmware)
{
    struct Case {
        std::uint32_t firmware;
        const char* pramo;
        const char* taken;
    };
    // Two digits can change on the way. The 5 in the second place from the right becomes 7 on both
    // sides of the boundary, while the last digit 1 becomes 3 only on 74751. So 0051 gives 0073 or
    // 0071. In 0015 the same digits stand in each other's place and stay, as do the 4 and 2 of
    // 0042.
    const Case cases[] = {
        {74751, "0051", "0073"}, {74752, "0051", "0071"}, {74751, "0042", "0042"}, {75525, "0015", "0015"}};
    for (const Case& c : cases) {
        std::unique_ptr<BrennDrive> brenn = Brenn(c.firmware);
        std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
        FollowerPage& theirs = FollowerOf(*pramo);
        ASSERT_TRUE(theirs.Attr("Digital Filter").SetAsString(c.pramo, TzValueOrigin::Given));
        // Only the master count is changed, so the ratio expected after the copy is 12 with the
        // starting 4.
        theirs.Count("2nd Gear Ratio Master Counts").SetValue(12, TzValueOrigin::Given);
        ModeOf(*brenn).Copy(pramo.get(), true);
        FollowerPage& page = FollowerOf(*brenn);
        EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), c.taken) << c.firmware << " " << c.pramo;
        EXPECT_EQ(Ratio(page, "2nd Gear Ratio"), "12:4") << c.firmware;
    }
    // Anything else changes nothing.
    std::unique_ptr<BrennDrive> brenn = Brenn();
    std::unique_ptr<VexaADrive> vexa(factory.Make());
    // Both the foreign drive and its page are tried, and the filter keeps the Brenn starting value
    // of 0031.
    FollowerOf(*brenn).Copy(vexa.get(), true);
    FollowerOf(*brenn).Copy(&FollowerOf(*vexa), true);
    EXPECT_EQ(FollowerOf(*brenn).Attr("Digital Filter").GetAsString(), "0031");
}

TEST_F(FollowerPages, APramoFollowerChecksItsRatiosAndWritesItsDigits)
{
    std::unique_ptr<PramoDrive> drive(factory.Make<PramoDrive>());
    FollowerPage& page = FollowerOf(*drive);
    for (const char* ratio : {"1st Gear Ratio", "2nd Gear Ratio"})
        EXPECT_EQ(Ratio(page, ratio), "1:4");
    // The three choices below are the digits of this value from the right: 1 is 1.750, 5 is 0.625
    // and 0 is 3.000.
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0051");
    EXPECT_EQ(page.Attr("Low Speed Line Drive Input").GetAsString(), "1.750");
    EXPECT_EQ(page.Attr("Open Collector Input").GetAsString(), "0.625");
    EXPECT_EQ(page.Attr("Hi Speed Line Drive Input").GetAsString(), "3.000");
    EXPECT_EQ(page.Attr("Command Type").GetAsString(), "Step Up/Step Down. Positive Logic");
    EXPECT_EQ(page.Attr("Controller Output Type").GetAsString(), "Line Drive Input");
    EXPECT_EQ(page.Attr("1st Gear Ratio Change").GetAsString(), "Enable Only on Drive Disabled");
    // The list holds the stored values. The ratio texts and the choices are reached by Attr but
    // are not in it, because they are made from these counts and digits.
    EXPECT_EQ(Names(page.GetProperties()), (Texts{"Name", "Digital Filter", "Gear Ratio Master Counts",
                                                  "Gear Ratio Follower Counts", "2nd Gear Ratio Master Counts",
                                                  "2nd Gear Ratio Follower Counts"}));

    struct Case {
        const char* typed;
        const char* told; // null: accepted
    };
    // Both counts run from 1 to 65535, and each side is tried past its limit. Text without a colon
    // is a format error, as is an empty one.
    const Case cases[] = {
        {"2:5", nullptr},
        {"65535:65535", nullptr},
        {"0:4", "Please re-enter."},
        {"1:70000", "Please re-enter."},
        {"3:0", "Please re-enter."},
        {"65536:1", "Please re-enter."},
        {"3-4", "Invalid Ratio Format"},
        {"3", "Invalid Ratio Format"},
        {"", "Invalid Ratio Format"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<PramoDrive> fresh(factory.Make<PramoDrive>());
        FollowerPage& p = FollowerOf(*fresh);
        boxes.Clear();
        // The whole path of a grid row is used here: the check first, then the set if the check
        // accepts.
        const bool accepted = Type(p.Attr("2nd Gear Ratio"), c.typed);
        EXPECT_EQ(accepted, c.told == nullptr) << c.typed;
        if (c.told) {
            EXPECT_EQ(Ratio(p, "2nd Gear Ratio"), "1:4") << c.typed;
            EXPECT_EQ(p.Count("2nd Gear Ratio Master Counts").GetInternalValue(), 1u) << c.typed;
            EXPECT_EQ(p.Count("2nd Gear Ratio Follower Counts").GetInternalValue(), 4u) << c.typed;
            ASSERT_FALSE(boxes.Texts().empty()) << c.typed;
            EXPECT_EQ(boxes.Texts().back(), std::string("2nd Gear Ratio: ") + c.told) << c.typed;
        } else {
            EXPECT_EQ(Ratio(p, "2nd Gear Ratio"), c.typed);
            // The accepted text must also agree with the counts behind it, so it cannot pass by
            // merely being kept as typed.
            EXPECT_EQ(Ratio(p, "2nd Gear Ratio"), std::to_string(p.Count("2nd Gear Ratio Master Counts").GetInternalValue()) +
                                                      ":" +
                                                      std::to_string(p.Count("2nd Gear Ratio Follower Counts").GetInternalValue()));
        }
        // The two ratios are independent.
        EXPECT_EQ(Ratio(p, "1st Gear Ratio"), "1:4") << c.typed;
        EXPECT_EQ(p.Count("Gear Ratio Master Counts").GetInternalValue(), 1u) << c.typed;
    }
    ASSERT_TRUE(Type(page.Attr("1st Gear Ratio"), "2:5"));
    EXPECT_EQ(page.Count("Gear Ratio Master Counts").GetInternalValue(), 2u);
    EXPECT_EQ(page.Count("Gear Ratio Follower Counts").GetInternalValue(), 5u);
    // A count read or changed rewrites its text.
    page.Count("Gear Ratio Master Counts").SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(Ratio(page, "1st Gear Ratio"), "7:5");
    EXPECT_EQ(Ratio(page, "2nd Gear Ratio"), "1:4");

    // A choice writes its digit alone.
    ASSERT_TRUE(drive->Attr("Pr-3.00").SetAsString("2345", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("1st Gear Ratio Change").SetAsString("Always Enable", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Pr-3.00").GetAsString(), "1345");
    ASSERT_TRUE(page.Attr("Command Type").SetAsString("Auxiliary Encoder. x4", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("Controller Output Type").SetAsString("High Speed Line Drive Input", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Pr-3.00").GetAsString(), "1326");
    // 0.525 is the last of the eight frequencies, place 7, and this input has the third digit from
    // the right, so 0051 becomes 0751.
    ASSERT_TRUE(page.Attr("Hi Speed Line Drive Input").SetAsString("0.525", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Digital Filter").GetAsString(), "0751");
}

TEST_F(FollowerPages, ASoltFollowerStartsAndWritesItsDigits)
{
    std::unique_ptr<SoltDrive> drive(factory.Make<SoltDrive>());
    FollowerPage& page = FollowerOf(*drive);
    auto& type = static_cast<TzIndexSelection&>(page.Attr("Command Type"));
    EXPECT_EQ(type.GetAsString(), "Step Up/Step Down");
    EXPECT_EQ(page.Attr("Controller Output Type").GetAsString(), "Line Drive");
    EXPECT_EQ(Ratio(page, "Gear Ratio"), "1:1");
    // The master count is 4 although the text says 1:1, so here the ratio is not simply its counts
    // written out.
    EXPECT_EQ(page.Count("Gear Ratio Master Counts").GetInternalValue(), 4u);
    EXPECT_EQ(OptionTexts(type), (Texts{"Auxiliary Encoder", "Step/Direction", "Step Up/Step Down"}));
    ASSERT_TRUE(type.SetAsString("Auxiliary Encoder", TzValueOrigin::Given));
    // The choices write into the drive's own parameter: the command type sets the last digit, here
    // 6, and the output type below sets the one beside it, so 2006 becomes 2016.
    EXPECT_EQ(drive->Attr("Pr-3.00").GetAsString(), "2006");
    ASSERT_TRUE(page.Attr("Controller Output Type").SetAsString("Open Collector", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Pr-3.00").GetAsString(), "2016");

    // The two sides have different limits: the master count ends at 16383, which is 2^14 - 1, and
    // the follower count at 65535. Each is tried one past its end, and the middle line takes both
    // at their highest.
    EXPECT_FALSE(page.Attr("Gear Ratio").Validate("16384:1"));
    EXPECT_TRUE(page.Attr("Gear Ratio").Validate("16383:65535"));
    EXPECT_FALSE(page.Attr("Gear Ratio").Validate("1:65536"));
    EXPECT_EQ(Names(page.GetProperties()), (Texts{"Name", "Gear Ratio Master Counts", "Gear Ratio Follower Counts"}));
}

TEST_F(FollowerPages, TheNodesShowTheirGroups)
{
    struct Case {
        int driveClass;
        Texts top;
        // An empty list means that the node has no filter group at all, as for the Solt drive.
        Texts filters;
        const motion::FollowerNodeRecord& record;
    };
    const Case cases[] = {
        {VexaADrive::kClassId,
         {"Command Type", "Controller Output Type", "Gear Ratio Change", "1st Gear Ratio", "2nd Gear Ratio",
          "3rd Gear Ratio"},
         {"Low Speed Line Drive Input", "Open Collector Input", "High Speed Line Drive Input",
          "Position Command Pulse On-Duty"},
         motion::VexaAFollowerNode()},
        {SoltDrive::kClassId, {"Command Type", "Controller Output Type", "Gear Ratio"}, {}, motion::SoltFollowerNode()},
        {BrennDrive::kClassId,
         {"Command Type", "Controller Output Type", "Gear Ratio Change", "1st Gear Ratio", "2nd Gear Ratio"},
         {"Line Drive Input", "Open Collector Input", "High Frequency Line Drive Input"},
         motion::BrennFollowerNode()},
        {PramoDrive::kClassId,
         {"Command Type", "Controller Output Type", "1st Gear Ratio Change", "1st Gear Ratio", "2nd Gear Ratio"},
         {"Low Speed Line Drive Input", "Open Collector Input", "Hi Speed Line Drive Input"},
         motion::PramoFollowerNode()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        FollowerPage& page = FollowerOf(*drive);
        QTreeWidgetItem item;
        motion::FollowerNodeMgr node(&page, &item, nullptr, c.record);
        // The groups read below are built by this call, not when the node is made.
        node.SetupNode();
        const auto& groups = node.GetProperties()->GetGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]->GetName(), "Follower");
        EXPECT_EQ(Names(groups[0]->GetProperties()), c.top) << c.driveClass;
        const auto& sub = groups[0]->GetGroups();
        // The subgroup is present only when filters are expected, and the check guards the use of
        // sub[0] that follows.
        ASSERT_EQ(sub.size(), c.filters.empty() ? 0u : 1u);
        if (!c.filters.empty()) {
            EXPECT_EQ(sub[0]->GetName(), "Digital Filter Cut-off Frequency");
            EXPECT_EQ(Names(sub[0]->GetProperties()), c.filters);
            if (c.driveClass == PramoDrive::kClassId) {
                EXPECT_TRUE(sub[0]->IsCollapsed());
            }
        }
        if (c.driveClass == BrennDrive::kClassId) {
            // The pointers are compared because the field and its mirror answer to the same name;
            // a comparison of names could not tell which one the row edits.
            EXPECT_EQ(sub[0]->GetProperties()[0], &page.Mirror("Line Drive Input")) << "the user edits the mirrors";
        }
        // Off line the save does nothing and tells nothing.
        node.DoCommand(c.record.saveCommand);
        // The recorder is not emptied between drives, so a message from any step so far, including
        // the making of the pages, fails here too.
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

}  // namespace
}  // namespace follower_page_test
