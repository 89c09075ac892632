// The oscilloscopes of the serial drives (Solt, Pramo, Brenn): two channels in 958 and 959,
// their sample period and ranges, the arm text each family's settings give, Brenn's signal
// lists by firmware, the tact-time request the drives do not support, the snapshot of a
// complete capture, file samples up to the capture's length, the legends and signal rows;
// off line and on simulated Solt and Brenn drives.

#include "comm/BrennComm.h"
#include "drives/io/BrennDigIn.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/scope/BrennChannelRow.h"
#include "drives/scope/BrennScope.h"
#include "drives/scope/PramoChannelRow.h"
#include "drives/scope/PramoScope.h"
#include "drives/scope/SoltChannelRow.h"
#include "drives/scope/SoltScope.h"
#include "drives/scope/VexaScopeCapture.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzIdleController.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/SimScopeRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace serial_scope_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kNew958 = "00000000000000064510012005000100";
constexpr const char* kNew959 = "00000064000000000000006400000000";

// The drive owns the scope found by its class id, so the reference is good for as long as the
// drive lives.
template <class Scope>
Scope& ScopeOf(TzObject& drive)
{
    auto* scope = dynamic_cast<Scope*>(drive.GetChild(Scope::kClassId));
    EXPECT_NE(scope, nullptr);
    return *scope;
}

// Goes one level down, which covers the inputs and outputs lists. A code present in both the main
// list and a child list, such as 271, counts twice.
std::size_t CountOptions(const TzChannelOptionList& list)
{
    std::size_t count = list.GetChannelOptions().size();
    for (const TzChannelOptionList* child : list.GetChildren())
        count += child->GetChannelOptions().size();
    return count;
}

bool Holds(const TzChannelOptionList& list, const std::string& name)
{
    for (const TzChannelOption* option : list.GetChannelOptions())
        if (option->GetName() == name)
            return true;
    return false;
}

// A two-channel recorder: channel k's sample j is 100 k + j.
SimScopeRecorder TwoChannels()
{
    SimScopeRecorder recorder;
    recorder.channels = 2;
    return recorder;
}

TEST(SerialScopePage, EachFamilysScopeHoldsTwoChannelsItsRangesAndItsArmText)
{
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    std::unique_ptr<TzObject> solt{factory.Make<SoltDrive>()};
    std::unique_ptr<TzObject> pramo{factory.Make<PramoDrive>()};
    std::unique_ptr<TzObject> brenn{factory.Make<BrennDrive>()};
    ASSERT_TRUE(solt && pramo && brenn);
    struct Case {
        SerialScope* scope;
        const VexaScopeFamily* family;
        int points;
        const char* periodUnits;
        unsigned maxPerDivision;
        const char* arm;
    };
    // Solt's capture is shorter, 128 points against 300, which also lowers its limit for samples
    // per division. The arm texts of Solt and Pramo are the same; Brenn's differs although all
    // three start from the same settings.
    const Case cases[] = {
        {&ScopeOf<SoltScope>(*solt), &vexa_scope::kSolt, 128, "msec", 128, "0001001050D250064"},
        {&ScopeOf<PramoScope>(*pramo), &vexa_scope::kPramo, 300, "ms", 255, "0001001050D250064"},
        {&ScopeOf<BrennScope>(*brenn), &vexa_scope::kBrenn, 300, "ms", 255, "0001001051E250064"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family->name);
        SerialScope& scope = *c.scope;
        ASSERT_EQ(scope.GetFamily(), c.family);
        EXPECT_EQ(scope.GetChannelsNum(), 2);
        EXPECT_EQ(scope.GetNumSamples(), c.points);
        EXPECT_EQ(scope.GetNumDataPoints(), c.points);
        EXPECT_EQ(scope.GetScopeConfig().GetValue(), kNew958);
        EXPECT_EQ(scope.GetScopeScaling().GetValue(), kNew959);
        std::vector<int> ids;
        // Properties with a number of 0 or less are left out. What remains is one property for
        // each stored text, in this order.
        for (TzAttribute* property : scope.GetProperties())
            if (property->GetAttribute() > 0)
                ids.push_back(property->GetAttribute());
        EXPECT_EQ(ids, (std::vector<int>{958, 959}));
        EXPECT_TRUE(scope.GetStatus().empty()) << "no base sample interval";
        EXPECT_EQ(scope.GetTriggerSignalAttr().GetName(), "Trigger Source");
        EXPECT_EQ(scope.GetPretriggerAttr().GetName(), "Trigger Position");
        EXPECT_EQ(scope.GetPretriggerAttr().GetAsString(), "50");
        EXPECT_EQ(scope.GetTriggerModeAttr().GetDefaultValue(), "Falling Edge");
        EXPECT_EQ(scope.GetSamplePeriod().GetAsString(), "1.0");
        EXPECT_EQ(scope.GetSamplePeriod().GetUnits(), c.periodUnits);
        EXPECT_EQ(VexaScopeCapture::ArmText(scope.GetSettings(), c.family->lastBlock, *c.family), c.arm);

        // The sample period in steps of 0.2 ms: stored 1 to 100.
        ASSERT_TRUE(scope.GetSamplePeriod().SetAsString("0.2", TzValueOrigin::Given));
        // 0.2 ms is one step, and 20 ms is 100 steps, or 64 hexadecimal. 0.1 lies below the first
        // step and 20.2 would be step 101, so both are refused.
        EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(24, 2), "01");
        ASSERT_TRUE(scope.GetSamplePeriod().SetAsString("20", TzValueOrigin::Given));
        EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(24, 2), "64");
        EXPECT_FALSE(scope.GetSamplePeriod().Validate("0.1"));
        EXPECT_TRUE(scope.GetSamplePeriod().Validate("0.2"));
        EXPECT_FALSE(scope.GetSamplePeriod().Validate("20.2"));

        // Samples per division as far as the capture and the two digits of 958 go.
        EXPECT_FALSE(scope.GetSamplesPerDivision().Validate("0"));
        // Solt stops at 128, the length of its capture; the other two capture 300 points but stop
        // at 255, the largest number two digits can hold (FF).
        EXPECT_TRUE(scope.GetSamplesPerDivision().Validate(std::to_string(c.maxPerDivision)));
        EXPECT_FALSE(scope.GetSamplesPerDivision().Validate(std::to_string(c.maxPerDivision + 1)));
        ASSERT_TRUE(scope.GetSamplesPerDivision().SetAsString(std::to_string(c.maxPerDivision), TzValueOrigin::Given));
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02X", c.maxPerDivision);
        EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(22, 2), digits);

        // Scale and offset of channel B lead 959; "Manual" shows them.
        ASSERT_TRUE(scope.GetChnScaleType(1)->SetAsString("Manual", TzValueOrigin::Given));
        EXPECT_FALSE(scope.GetScale(1).IsHidden());
        // Stored as 32 bits in two's complement: -5 becomes FFFFFFFB.
        scope.GetOffset(1).SetInternalValue(-5);
        EXPECT_EQ(scope.GetScopeScaling().GetValue().substr(0, 8), "FFFFFFFB");
        ASSERT_TRUE(scope.GetChnScaleType(1)->SetAsString("Same As ChA", TzValueOrigin::Given));
        EXPECT_TRUE(scope.GetScale(1).IsHidden());

        // "ScopeData.csv": a file's samples as far as the capture goes, and back as many.
        scope.SetChannelData(0, std::vector<double>(400, 1.5));
        EXPECT_TRUE(scope.IsChannelDataValid(0));
        // Both vectors are longer than the capture. Sample 127 (Solt) or 299 is the last one kept,
        // and the zero behind it shows that GetChannelData leaves the rest of the caller's vector
        // alone.
        std::vector<double> out(400, 0.0);
        scope.GetChannelData(0, out);
        EXPECT_EQ(out[static_cast<std::size_t>(c.points) - 1], 1.5);
        EXPECT_EQ(out[static_cast<std::size_t>(c.points)], 0.0);
    }
}

TEST(SerialScopePage, ABrennScopeTakesAnotherBrennScopeOrAPramoDrivesTextsAndNothingElse)
{
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> pramo{factory.Make<PramoDrive>()};
    std::unique_ptr<TzObject> solt{factory.Make<SoltDrive>()};
    std::unique_ptr<TzObject> brenn{factory.Make<BrennDrive>()};
    std::unique_ptr<TzObject> other{factory.Make<BrennDrive>()};
    BrennScope& scope = ScopeOf<BrennScope>(*brenn);
    const auto settle = [](SerialScope& from, const char* text958, const char* text959) {
        from.GetScopeConfig().SetValue(text958, TzValueOrigin::Given);
        from.GetScopeScaling().SetValue(text959, TzValueOrigin::Given);
    };
    settle(ScopeOf<PramoScope>(*pramo), "00000000000000064510012005000203", "00000001000000020000000300000004");
    settle(ScopeOf<SoltScope>(*solt), "00000000000000064510012005000505", kNew959);
    settle(ScopeOf<BrennScope>(*other), "00000000000000064510012005000606", kNew959);

    scope.Copy(pramo.get(), true);
    EXPECT_EQ(scope.GetScopeConfig().GetValue(), "00000000000000064510012005000203");
    EXPECT_EQ(scope.GetScopeScaling().GetValue(), "00000001000000020000000300000004");
    EXPECT_EQ(scope.GetInputSignal(1).GetInternalValue(), 2u);
    scope.Copy(solt.get(), true);
    // The Solt text ends in 0505; the unchanged 0203 shows that it was passed over, without an
    // exception.
    EXPECT_EQ(scope.GetScopeConfig().GetValue(), "00000000000000064510012005000203");
    // The source may be the scope itself, as here, or the drive that holds it, as above.
    scope.Copy(&ScopeOf<BrennScope>(*other), true);
    EXPECT_EQ(scope.GetScopeConfig().GetValue(), "00000000000000064510012005000606");
}

TEST(SerialScopePage, BrennListsOfferTheSignalsOfTheFirmwareAndTheEdition)
{
    struct Case {
        std::uint32_t firmware;
        bool tarsk;
        std::uint32_t features;
    };
    // Each limit is tried on both sides: 71424 adds bit 2 and 73216 adds bit 3. The second
    // argument gives bits 2 to 4 even with firmware 0. The same values serve as the extra mask in
    // the tests of the Brenn signal list.
    for (const Case& c : {Case{71423, false, 0}, Case{71424, false, 4}, Case{73215, false, 4}, Case{73216, false, 12},
                          Case{0, true, 28}, Case{80000, true, 28}})
        EXPECT_EQ(SerialScope::BrennFeatureSet(c.firmware, c.tarsk), c.features) << c.firmware;
}

// A Brenn drive on a simulated link. The storage is built from the link, so the link has to stand
// above it. The recorder is a member because the link's responder keeps working with it: tests
// change its block size and read its arms after the constructor has run.
struct BrennScopeOnLine : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    SimDriveLink link{BrennComm::Instance(), "200"};
    BrennStorage storage{link.comm, 1};
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;
    SimScopeRecorder recorder = TwoChannels();

    BrennScopeOnLine()
    {
        // The version has to be in the simulated drive before Attach, since the signal lists
        // follow from it. 1.22.0 is below the first limit.
        SetSerialDriveValues(link.drive, "1.22.0");
        link.sim.SetResponder(recorder.Over(link.drive));
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        // Replaces the wait after a reset by nothing, so no test spends time in it.
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
    ~BrennScopeOnLine() override
    {
        // Detached and deleted by hand while device, storage and link still exist. The shared idle
        // controller goes after the drive, so nothing of it reaches the next test.
        drive->Detach();
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    BrennScope& Scope() { return ScopeOf<BrennScope>(*drive); }
    // Attached again to a drive of that firmware.
    void Reattach(const char* version)
    {
        link.drive.SetValue("VER", version);
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
    void Capture()
    {
        // 25 samples a channel in each block: 300 / 25 = 12 blocks. The size is set before arming,
        // and the loop then polls until the simulated capture is complete.
        recorder.wordsPerChannel = 25;
        Scope().ArmTrigger();
        while (!Scope().PollTrigger())
            ;
        Scope().ReadChannelData(0);
        Scope().ReadChannelData(1);
    }
};

TEST_F(BrennScopeOnLine, TheListsFollowEachAttachAndTheThresholdTakesTheNewListsScale)
{
    BrennScope& scope = Scope();
    // Below 71424: 26 channel signals, no "Absolute Single - Turn".
    EXPECT_EQ(scope.GetChannelOptionList()->GetChannelOptions().size(), 26u);
    EXPECT_FALSE(Holds(*scope.GetChannelOptionList(), "Absolute Single - Turn"));
    // The digital I/O signal is one of the 26, but a channel gets no inputs and outputs lists;
    // those belong to the trigger list.
    EXPECT_TRUE(scope.GetChannelOptionList()->GetChildren().empty());
    // The trigger list: the same signals, 11 inputs, 7 outputs and "Fault".
    EXPECT_EQ(CountOptions(*scope.GetTriggerOptionList()), 26u + 11 + 7 + 1);

    // A trigger on a signal whose scale the list owns, then a drive of newer firmware.
    scope.GetTriggerSignalAttr().SetInternalValue(7);
    // Kept for a comparison of addresses only; the list may be gone after the new Attach.
    TzChannelOptionList* before = scope.GetTriggerOptionList();
    Reattach("1.29.0");
    ASSERT_NE(scope.GetTriggerOptionList(), nullptr);
    EXPECT_TRUE(Holds(*scope.GetChannelOptionList(), "Absolute Single - Turn"));
    EXPECT_EQ(scope.GetChannelOptionList()->GetChannelOptions().size(), 27u);
    EXPECT_NE(scope.GetTriggerOptionList(), before);
    TzChannelOption* seven = scope.GetTriggerOptionList()->FindOption(7);
    ASSERT_NE(seven, nullptr);
    // A threshold still holding the old list's scale or units would point into a list that has
    // been replaced, so it must follow signal 7 to the new one.
    EXPECT_EQ(scope.GetTriggerThresholdAttr().GetScaleObject(), seven->GetScaleObject());
    EXPECT_EQ(scope.GetTriggerThresholdAttr().GetUnitsObject(), seven->GetUnitsObject());

    Reattach("1.39.5");
    EXPECT_TRUE(Holds(*scope.GetChannelOptionList(), "Absolute Maximum Current Command"));
    EXPECT_EQ(scope.GetChannelOptionList()->GetChannelOptions().size(), 28u);
    EXPECT_FALSE(Holds(*scope.GetChannelOptionList(), "Dwell Time")) << "the Tarsk edition's";
}

TEST_F(BrennScopeOnLine, TactTimeSendsNothingAndLeavesTheScopeUnarmed)
{
    BrennScope& scope = Scope();
    scope.ArmTuningTrigger();
    EXPECT_EQ(boxes.Texts(), Texts{"The command is not supported by this firmware version."});
    // The refusal must come before anything is sent, and the state stays as if the request had not
    // been made: not armed, no tuning snapshot, status "Idle".
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());
    EXPECT_FALSE(scope.IsArmed());
    EXPECT_EQ(scope.IsSnapShotTuning(), 0);
    EXPECT_EQ(scope.GetTriggerStatus().GetAsString(), "Idle");
}

TEST_F(BrennScopeOnLine, ACaptureOfBothChannelsGoesToTheSnapShotWithNumberedCaptions)
{
    BrennScope& scope = Scope();
    // Nothing captured yet: the snapshot does nothing and says nothing.
    EXPECT_FALSE(scope.ShowSnapShot());
    EXPECT_TRUE(boxes.Texts().empty());

    Capture();
    ASSERT_EQ(recorder.arms, Texts{"0001001051E250064"});
    std::vector<std::string> blocks;
    // Block requests are "MOT" and two digits; the length keeps out the much longer arm command,
    // which starts the same way.
    for (const std::string& command : link.Commands())
        if (command.size() == 5 && command.rfind("MOT", 0) == 0)
            blocks.push_back(command);
    EXPECT_EQ(blocks.front(), "MOT00");
    EXPECT_EQ(blocks.back(), "MOT0B") << "twelve blocks of 25 pairs";
    ASSERT_TRUE(scope.IsChannelDataValid(0) && scope.IsChannelDataValid(1));
    std::vector<double> b(300);
    scope.GetChannelData(1, b);
    // Sample j of channel 1 is 100 + j, so 100 and 399 show that the channels were not swapped and
    // that the first and last blocks landed in place.
    EXPECT_EQ(b.front(), 100);
    EXPECT_EQ(b.back(), 399);

    std::vector<TzSnapShot*> shown;
    TzSnapShot::SetViewer([&shown](TzSnapShot& shot) {
        shown.push_back(&shot);
        return 1;
    });
    EXPECT_TRUE(scope.ShowSnapShot());
    // The viewer is set on the class and refers to the local vector, so it is taken out before the
    // vector goes.
    TzSnapShot::SetViewer({});
    ASSERT_EQ(shown.size(), 1u);
    const TzSnapShot& shot = scope.GetLastSnapShot();
    EXPECT_EQ(shot.channelCount, 2);
    EXPECT_EQ(shot.Points(), 300);
    EXPECT_EQ(shot.captions[0], "Ch1: Velocity Feedback");
    EXPECT_EQ(shot.captions[1], "Ch2: Velocity Command");

    // A new signal on channel B: that channel has no capture until the next one.
    scope.GetInputSignal(1).SetInternalValue(3);
    EXPECT_FALSE(scope.IsChannelDataValid(1));
    EXPECT_FALSE(scope.ShowSnapShot());
}

TEST_F(BrennScopeOnLine, ADigitalChannelNamesThePinsFunctionAndTheRowsNameTheirSignals)
{
    BrennScope& scope = Scope();
    scope.GetInputSignal(0).SetInternalValue(15);
    // Code 15 is the digital I/O signal; with it the choice of the pin becomes visible, and the
    // legend adds the pin's name once one is chosen.
    EXPECT_FALSE(scope.GetIOMonitoringType(0).IsHidden());
    EXPECT_EQ(scope.GetChannelLegend(0), "Digital I/O");
    ASSERT_TRUE(scope.GetIOMonitoringType(0).SetAsString("Alarm Output", TzValueOrigin::Given));
    EXPECT_EQ(scope.GetChannelLegend(0), "Digital I/O : Alarm Output");
    BrennDigIn* inputs = drive->GetDigIn();
    ASSERT_NE(inputs, nullptr);
    ASSERT_TRUE(scope.GetIOMonitoringType(0).SetAsString("Digital Input #2", TzValueOrigin::Given));
    // The text depends on what input 2 is set to, so it is read from the drive; an input with an
    // empty text leaves the plain legend.
    const std::string function = inputs->GetInput(2).GetAsString();
    EXPECT_EQ(scope.GetChannelLegend(0), function.empty() ? "Digital I/O" : "Digital I/O : " + function);
    // A code the list lacks becomes "Velocity Feedback".
    scope.GetInputSignal(1).SetInternalValue(26);
    EXPECT_EQ(scope.GetInputSignal(1).GetInternalValue(), 0u);
    EXPECT_EQ(scope.GetScopeConfig().GetValue().substr(28, 2), "00");

    // "Fault" is code 271, which the trigger row shows as the alarm output.
    TzChannelOptionList* trigger = scope.GetTriggerOptionList();
    ASSERT_NE(trigger, nullptr);
    ASSERT_FALSE(trigger->GetChannelOptions().empty());
    EXPECT_EQ(trigger->GetChannelOptions().back()->GetName(), "Fault");
    EXPECT_EQ(trigger->GetChannelOptions().back()->GetIndex(), 271u);
    scope.GetTriggerSignalAttr().SetInternalValue(271);
    // "Fault" in the main list and the alarm output in the outputs list both use 271. The row
    // shows the latter, the same one that FindOption returns.
    BrennChannelRow row(&scope.GetTriggerSignalAttr(), trigger, nullptr);
    EXPECT_EQ(row.ShownText(), "Alarm Output");
    EXPECT_TRUE(scope.GetTriggerThresholdAttr().IsHidden()) << "not an analog signal";
    scope.GetTriggerSignalAttr().SetInternalValue(40);
    EXPECT_EQ(scope.GetTriggerSignalAttr().GetInternalValue(), 0u) << "not in the list";
}

TEST(SerialChannelRow, SoltShowsUnassignedAndPramoItsFirstSignal)
{
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> solt{factory.Make<SoltDrive>()};
    std::unique_ptr<TzObject> pramo{factory.Make<PramoDrive>()};
    SoltScope& soltScope = ScopeOf<SoltScope>(*solt);
    PramoScope& pramoScope = ScopeOf<PramoScope>(*pramo);
    // One attribute feeds both rows. It is set apart from the scopes, so a code the lists lack is
    // not replaced by 0 and the row has to decide what to show.
    TzUlongAttribute code(solt->GetDevice(), 4);
    struct Case {
        unsigned code;
        const char* solt;
        const char* pramo;
    };
    const Case cases[] = {
        {3, "Current Command", "Current Command"},
        {15, "Unassigned", "Velocity Feedback"},
        {23, "Unassigned", "Velocity Feedback"},
        {264, "Unassigned", "Velocity Feedback"},
    };
    for (const Case& c : cases) {
        code.SetInternalValue(c.code);
        EXPECT_EQ(SoltChannelRow(&code, soltScope.GetChannelOptionList(), nullptr).ShownText(), c.solt) << c.code;
        EXPECT_EQ(PramoChannelRow(&code, pramoScope.GetChannelOptionList(), nullptr).ShownText(), c.pramo) << c.code;
    }
}

TEST(SoltScopeOnLine, ArmsReadsBlocksZeroToThirteenAndKeeps128Samples)
{
    SoltOnLine solt;
    SimScopeRecorder recorder = TwoChannels();
    solt.link.sim.SetResponder(recorder.Over(solt.link.drive));
    auto* scope = dynamic_cast<SoltScope*>(solt.drive.GetChild(SoltScope::kClassId));
    ASSERT_NE(scope, nullptr);
    scope->ArmTrigger();
    solt.Sent();
    scope->GetTriggerModeAttr().SetValue(0, TzValueOrigin::Given); // re-arms while awaiting its trigger
    // Changing a setting while armed takes three steps: the new 958 is written (3BE is 958 in
    // hexadecimal, and its digit 18 went from 1 to 0), ESC goes out, and a new arm text follows.
    EXPECT_EQ(solt.Sent(), (Texts{"CHP3BE00000000000000064500012005000100", "ESC", "MOT000101D050D150005"}));
    EXPECT_EQ(recorder.arms, (Texts{"0001001050D250064", "000101D050D150005"}));
    while (!scope->PollTrigger())
        ;
    solt.Sent();
    // Asking for channel A alone reads both: channel B is valid afterwards without a request of
    // its own.
    scope->ReadChannelData(0);
    const Texts sent = solt.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "MOT00");
    // 0C is block 12. Reading ends as soon as 128 samples are there, so block 13 is not asked for.
    EXPECT_EQ(sent.back(), "MOT0C") << "channel B is full in block 12";
    ASSERT_TRUE(scope->IsChannelDataValid(1));
    // The recorder gives no negative samples, so an element that still holds -1 was not written.
    std::vector<double> a(300, -1.0);
    scope->GetChannelData(0, a);
    EXPECT_EQ(a[127], 127);
    EXPECT_EQ(a[128], -1.0) << "128 samples copied";
    scope->Idle();
    EXPECT_EQ(solt.Sent(), Texts{"ESC"});
}

}  // namespace
}  // namespace serial_scope_test
