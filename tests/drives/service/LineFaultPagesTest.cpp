// The fault pages of the linear and serial lines over off-line drives: the flags each
// family builds from its table and how they follow the drive's status texts, the
// current-fault list, the two history reports, the trace decode with the digital bit,
// Brenn's firmware rules, the settings' ranges, Quen's CAP warning switch, the copies of
// the settings between the families, and on a simulated Solt drive the trace read per
// channel and read again for another bit without a request.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/service/VexaAFaults.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/service/FaultPageProbe.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace line_fault_pages_test {
namespace {

using namespace tztest;

// A drive of that class made as the program makes it, off line, with its fault page.
struct OffLinePage {
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive;
    VexaAFaults* faults = nullptr;

    explicit OffLinePage(int classId)
    {
        drive.reset(factory.factory.CreateObject(classId));
        drive->Init();
        for (TzObject* child : drive->GetChildren())
            if (auto* page = dynamic_cast<VexaAFaults*>(child))
                faults = page;
    }
    TzAttribute& DriveAttr(const char* name) const { return *tuning::DriveAttribute(faults, name); }
    TzAttribute& Page(const char* name) const { return *faults->Find(name); }
    std::vector<std::string> Names() const { return FlagNames(*faults); }
    std::vector<std::string> Set() const { return SetFlags(*faults); }
    // The shown entries of the current-fault list, with their help pages.
    std::vector<std::string> Current() const { return ShownCurrentFaults(*faults); }
};

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr int kOstrel = OstrelDrive::kClassId;
constexpr int kTravex = TravexDrive::kClassId;
constexpr int kQuen = QuenDrive::kClassId;
constexpr int kSolt = SoltDrive::kClassId;
constexpr int kBrenn = BrennDrive::kClassId;
constexpr int kPramo = PramoDrive::kClassId;

TEST(LineFaultPages, EachFamilyBuildsTheFlagsOfItsTable)
{
    const struct {
        int drive;
        int page;
        std::size_t flags;
        std::size_t firstWarning; // index of the first warning flag
        const char* warning;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {kOstrel, -1186, 73, 62, "BAT: Warning : Absolute Encoder Battery",
         {"39: Converter Pulse Fault", "104: Motor Continuous Current Overload Fault2",
          "PER: Warning : Axis Warning in PP operation"},
         {"12: Home Search Failed", "125: Collision Detection Fault", "210: PDI Init Error"}},
        {kTravex, -783, 69, 59, "BAT: Warning : Absolute Encoder Battery",
         {"12: Home Search Failed", "39: Serial Converter Fault", "210: PDI Init Error"},
         {"PER: Warning : Axis Warning in PP operation", "125: Collision Detection Fault",
          "86: Single Turn Counting Fault"}},
        {kQuen, -986, 78, 67, "BAT: Warning : Absolute Encoder Battery",
         {"125: Collision Detection Fault", "90: Master Freeze Emergency Stop", "108: Controller Command Frequency Fault"},
         {"104: Motor Continuous Current Overload Fault2"}},
        {kSolt, -139, 40, 35, "bAt: Warning: Absolute Encoder Battery",
         {"104: Continuous Power Overload Fault", "86: Encoder Single-turn Count Fault"},
         {"12: Home Search Failed", "114: Motor Phase Over Current"}},
        {kBrenn, -106, 46, 39, "BAT: Warning: Absolute Encoder Battery",
         {"24: Absolute Position Transfer Timeout Fault", "27: Axis Not Homed", "CAP: Warning: Over Motor Rated Power"},
         {"104: Continuous Power Overload Fault", "25: Sensor Unassigned"}},
        {kPramo, -123, 48, 41, "BAT: Warning: Absolute Encoder Battery",
         {"25: Sensor Unassigned", "27: Start Abs Index before Homing", "104: Continuous Power Overload Fault"},
         {"24: Absolute Position Transfer Timeout Fault"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.drive);
        OffLinePage on(test.drive);
        ASSERT_NE(on.faults, nullptr);
        EXPECT_EQ(on.faults->GetClass(), test.page);
        const std::vector<std::string> names = on.Names();
        ASSERT_EQ(names.size(), test.flags);
        EXPECT_EQ(names.front(), "4: Motor Overtemperature Fault");
        EXPECT_EQ(names[test.firstWarning], test.warning);
        for (const std::string& name : test.present)
            EXPECT_TRUE(Has(names, name)) << name;
        for (const std::string& name : test.absent)
            EXPECT_FALSE(Has(names, name)) << name;
        EXPECT_TRUE(on.Set().empty());
    }
}

TEST(LineFaultPages, TheLinearFlagsAndCurrentFaultsFollowTheStatusTexts)
{
    OffLinePage ostrel(kOstrel);
    EXPECT_EQ(ostrel.Current(), std::vector<std::string>{"No Faults | "});
    ostrel.DriveAttr("Statuses").SetAsString(" P00000E00220", TzValueOrigin::Given);
    EXPECT_EQ(ostrel.Set(), std::vector<std::string>{"4: Motor Overtemperature Fault"});
    EXPECT_EQ(ostrel.Current(), std::vector<std::string>{"4: Motor Overtemperature Fault | Faults\\E004.htm"});
    ostrel.DriveAttr("Statuses").SetAsString(" P00000READY0", TzValueOrigin::Given);
    EXPECT_TRUE(ostrel.Set().empty());
    EXPECT_EQ(ostrel.Current(), std::vector<std::string>{"No Faults | "});

    // Bit b of the warning word is character 15 - b.
    const struct {
        const char* word;
        std::vector<std::string> set;
    } warnings[] = {
        {"0000000000000001", {"BAT: Warning : Absolute Encoder Battery"}},
        {"1000000000000000", {"FAN: Warning : Fan Stopped"}},
        {"0000001000000010", {"CNT: Warning : Single-Turn Counting Error", "PER: Warning : Axis Warning in PP operation"}},
        // Bit 10 has no warning of its own.
        {"0000010000000000", {}},
    };
    for (const auto& test : warnings) {
        SCOPED_TRACE(test.word);
        ostrel.DriveAttr("Warning Status").SetAsString(test.word, TzValueOrigin::Given);
        EXPECT_EQ(ostrel.Set(), test.set);
    }
    // A fault and warnings together, the fault first, each with its help page.
    ostrel.DriveAttr("Statuses").SetAsString(" P00000E00900", TzValueOrigin::Given);
    ostrel.DriveAttr("Warning Status").SetAsString("0000000000000001", TzValueOrigin::Given);
    EXPECT_EQ(ostrel.Current(), (std::vector<std::string>{"200: No Sync Error | Faults\\E200.htm",
                                                          "BAT: Warning : Absolute Encoder Battery | Faults\\BAT.htm"}));

    // Travex and Quen name the empty list "No Fault"; Travex has no PP warning bit.
    for (int family : {kTravex, kQuen}) {
        OffLinePage page(family);
        EXPECT_EQ(page.Current(), std::vector<std::string>{"No Fault | "});
        page.DriveAttr("Warning Status").SetAsString("0000001000000000", TzValueOrigin::Given);
        EXPECT_EQ(page.Set().empty(), family == kTravex);
    }
}

TEST(LineFaultPages, TheSerialFlagsReadTheThreeCharactersOfTheStatus)
{
    const struct {
        int drive;
        const char* status;
        std::vector<std::string> set;
    } cases[] = {
        {kSolt, " P00000RDY0", {}},
        {kSolt, " P00000E220", {"4: Motor Overtemperature Fault"}},
        {kSolt, " P00000W010", {"bAt: Warning: Absolute Encoder Battery"}},
        {kBrenn, " P00000W010", {"BAT: Warning: Absolute Encoder Battery"}},
        {kBrenn, " P00000E740", {"27: Axis Not Homed"}},
        {kPramo, " P00000E740", {"27: Start Abs Index before Homing"}},
        {kPramo, " P00000W400", {"CAP: Warning: Over Motor Rated Power"}},
        // Solt has no W40.
        {kSolt, " P00000W400", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + test.status);
        OffLinePage on(test.drive);
        on.DriveAttr("Statuses").SetAsString(test.status, TzValueOrigin::Given);
        EXPECT_EQ(on.Set(), test.set);
        EXPECT_EQ(on.DriveAttr("Statuses").GetAsString(), test.status) << "the flags leave the text alone";
        EXPECT_TRUE(on.faults->GetCurrentFaults().empty());
        // No help pages on the serial flags.
        EXPECT_EQ(on.faults->GetFaultFlags().front()->GetTipsFileName(), "");
    }
}

TEST(LineFaultPages, TheLinearHistoryHasATimePerFaultAndTheSerialOneCodesOnly)
{
    const std::string head = "(Most recent fault is listed first.)\r\n\r\n"
                             "Time         Num  Name        Description\r\n"
                             "------------+----+-----------+--------------------------------------\r\n";
    const fault_table::Table ostrel = fault_table::Select(fault_table::Line::Linear, {0, 0});
    const fault_table::Table quen = fault_table::Select(fault_table::Line::Linear, {2, 2});
    const struct {
        const char* reply;
        const fault_table::Table* table;
        std::string lines;
    } linear[] = {
        {"22&000A1E0F&FF&00000000", &ostrel,
         "   10:30:15  4    MTROT       Motor Overtemperature Fault\n" + std::string(30, ' ') + "Undefined Error\n"},
        {"2B&00000001", &quen, "    0:00:01  125  COLDE       Collision Detection Fault\n"},
        {"2B&00000001", &ostrel, "    0:00:01                   Undefined Error\n"},
        // A code without its time: a blank time; a short time field keeps what it holds.
        {"11&0002&22", &ostrel,
         "    2:00:00  5    IPMFT       IPM Fault\n             4    MTROT       Motor Overtemperature Fault\n"},
    };
    for (const auto& test : linear)
        EXPECT_EQ(fault_page::HistoryReport(test.reply, *test.table), head + test.lines) << test.reply;

    const fault_table::Table solt = fault_table::Select(fault_table::Line::Serial, {0, -1, true});
    const fault_table::Table brenn = fault_table::Select(fault_table::Line::Serial, {1, -1, true});
    const fault_table::Table pramo = fault_table::Select(fault_table::Line::Serial, {2, -1, true});
    const std::string none = std::string(11, ' ') + "No Fault\n";
    const struct {
        const char* reply;
        const fault_table::Table* table;
        bool raw;
        std::string lines;
    } serial[] = {
        {"22&11&00", &brenn, false, "4      Motor Overtemperature Fault\n5      IPM Fault\n" + none},
        {"22&11&00", &solt, true, "4      Motor Overtemperature Fault\n5      IPM Fault\n" + none},
        // One digit: "E5" on Solt, "E05" on the others; neither is a fault.
        {"5", &solt, true, none},
        {"5", &brenn, false, none},
        {"55", &brenn, false, "24      Absolute Position Transfer Timeout Fault\n"},
        {"55", &pramo, false, none},
        {"74", &pramo, false, "27      Start Abs Index before Homing\n"},
        // A warning's code is no history code.
        {"01", &brenn, false, none},
    };
    for (const auto& test : serial)
        EXPECT_EQ(fault_page::SerialHistoryReport(test.reply, *test.table, test.raw),
                  "(Most recent fault is listed first.)\n\n" + test.lines)
            << test.reply;
}

TEST(LineFaultPages, ATraceHasDataOnlyFromAValueBeforeItsLastField)
{
    const struct {
        const char* reply;
        std::vector<float> samples;
        bool hasData;
    } cases[] = {
        {"0001&FFFF&0002", {1, -1, 2}, true},
        {"FFFF&0001", {-1, 1}, false},
        // Four digits are signed 16 bits; other lengths are read as they are.
        {"FFF&0000", {4095, 0}, true},
        {"FFFFFFFF&0000", {-1, 0}, false},
        {"ZZ&0000", {-1, 0}, false},
        {"8000&1", {-32768, 1}, true},
    };
    for (const auto& test : cases) {
        const fault_page::Trace trace = fault_page::DecodeTrace(test.reply, -1, 0);
        EXPECT_EQ(trace.samples, test.samples) << test.reply;
        EXPECT_EQ(trace.hasData, test.hasData) << test.reply;
    }
}

TEST(LineFaultPages, ADigitalChannelShowsTheChosenBitAndALongerTraceCounts)
{
    OffLinePage solt(kSolt);
    TzChannelOptionList* list = solt.faults->GetChannelOptionList();
    ASSERT_NE(list, nullptr);
    TzChannelOption* digital = list->FindOption(15);
    ASSERT_NE(digital, nullptr);
    EXPECT_EQ(digital->GetName(), "Digital I/O");
    ASSERT_TRUE(solt.faults->GetChannelSignal(0)->SetInternalAsString("15"));
    TzIndexSelection* bit = solt.faults->GetSelectedSignalAttr(0);
    EXPECT_FALSE(bit->IsHidden());
    ASSERT_TRUE(bit->SetAsString("Digital Output 1", TzValueOrigin::Given));
    solt.faults->SetChannelData(0, "0100&00FF&0100");
    EXPECT_EQ(solt.faults->GetSamples(0), (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(solt.faults->GetTraceSignalName(0), "Digital I/O");
    // Another signal hides the bit choice and drops the samples.
    ASSERT_TRUE(solt.faults->GetChannelSignal(0)->SetInternalAsString("0"));
    EXPECT_TRUE(bit->IsHidden());
    EXPECT_TRUE(solt.faults->GetSamples(0).empty());

    // Samples per channel: 52 on Ostrel and Quen, 50 elsewhere; a shorter copy is refused.
    for (const auto& [family, points] : {std::pair{kOstrel, 52}, {kQuen, 52}, {kTravex, 50}, {kBrenn, 50}}) {
        OffLinePage page(family);
        EXPECT_EQ(page.faults->GetNumTracePoints(), points);
        EXPECT_TRUE(page.faults->GetSamplesPerDivisionAttr()->Validate(std::to_string(points)));
        EXPECT_FALSE(page.faults->GetSamplesPerDivisionAttr()->Validate(std::to_string(points + 1)));
        std::string reply = "0001";
        for (int i = 1; i < points; ++i)
            reply += "&0002";
        page.faults->SetChannelData(1, reply);
        std::vector<float> data(static_cast<std::size_t>(points));
        EXPECT_EQ(page.faults->GetTraceData(1, data), points);
        EXPECT_EQ(data, page.faults->GetSamples(1));
        EXPECT_NE(data.front(), data.back());
        std::vector<float> shorter(static_cast<std::size_t>(points - 1));
        EXPECT_THROW(page.faults->GetTraceData(1, shorter), std::invalid_argument);
    }
}

TEST(LineFaultPages, TheSettingsHaveTheFamilysRangesAndDefaults)
{
    MessageRecorder boxes;
    const struct {
        int drive;
        const char* limit;
        const char* limitTooBig;
        const char* delayMax;
        const char* samplePeriod;
        const char* samplePeriodMax;
    } cases[] = {
        {kOstrel, "999999999", nullptr, "5000", "1.000", "100"},
        {kTravex, "999999999", nullptr, "2000", "1.000", "100"},
        {kQuen, "2147483647", nullptr, "5000", "1.000", "100"},
        {kSolt, "20480", "100000", "1000", "5.0", "99"},
        {kBrenn, "655360", nullptr, "1000", "1.0", "100"},
        {kPramo, "99999", "100000", "1000", "1.0", "100"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.drive);
        OffLinePage on(test.drive);
        EXPECT_EQ(on.Page("Following Error Limit").GetInternalAsString(), test.limit);
        if (test.limitTooBig) {
            EXPECT_FALSE(on.Page("Following Error Limit").Validate(test.limitTooBig));
        }
        TzAttribute& delay = on.Page("AC Line Loss Fault Delay");
        EXPECT_EQ(delay.GetAsString(), "20");
        EXPECT_TRUE(delay.Validate(test.delayMax));
        EXPECT_FALSE(delay.Validate(std::to_string(std::stoi(test.delayMax) + 1)));
        EXPECT_FALSE(delay.Validate("19"));
        TzAttribute* period = on.faults->GetSamplePeriodAttr();
        EXPECT_EQ(period->GetAsString(), test.samplePeriod);
        EXPECT_TRUE(period->Validate(test.samplePeriodMax));
        EXPECT_FALSE(period->Validate(std::to_string(std::stoi(test.samplePeriodMax) + 1)));
        // The undervoltage settings are Ostrel's and Quen's.
        EXPECT_EQ(on.faults->Find("Undervoltage Fault Trip Delay") != nullptr, test.drive == kOstrel || test.drive == kQuen);
    }
}

// The linear and serial lines check "Following Error Limit" and the line loss delay on the
// stored value: a limit shown through a scale of 10 is refused when its drive value passes
// the family's maximum, whatever the shown number.
TEST(LineFaultPages, TheSettingsAreCheckedInDriveUnits)
{
    MessageRecorder boxes;
    for (int drive : {kOstrel, kTravex, kQuen, kSolt, kBrenn, kPramo}) {
        SCOPED_TRACE(drive);
        OffLinePage on(drive);
        for (const char* name : {"Following Error Limit", "AC Line Loss Fault Delay"})
            EXPECT_NE(dynamic_cast<TzValRangeValidation*>(on.Page(name).GetRangeValidation()), nullptr) << name;
    }
    OffLinePage pramo(kPramo);
    auto& limit = dynamic_cast<TzValAttribute&>(pramo.Page("Following Error Limit"));
    limit.SetScale(10);
    EXPECT_TRUE(limit.Validate("9999.9")) << "drive value 99999";
    EXPECT_FALSE(limit.Validate("10000")) << "drive value 100000";
}

TEST(LineFaultPages, QuensCapWarningSwitchIsTheFourthCharacterOfItsSetting)
{
    OffLinePage quen(kQuen);
    TzAttribute& setting = quen.Page("Warning Disable Setting");
    EXPECT_EQ(setting.GetAsString(), "0000");
    EXPECT_TRUE(setting.IsHidden());
    TzAttribute& cap = quen.Page("CAP Warning Disable");
    EXPECT_EQ(cap.GetAsString(), "Enable");
    ASSERT_TRUE(cap.SetAsString("Disable", TzValueOrigin::Given));
    EXPECT_EQ(setting.GetAsString(), "0001");
    ASSERT_TRUE(setting.SetAsString("1110", TzValueOrigin::Given));
    EXPECT_EQ(cap.GetAsString(), "Enable");
    EXPECT_EQ(OffLinePage(kOstrel).faults->Find("CAP Warning Disable"), nullptr);
}

TEST(LineFaultPages, BrennFollowsItsFirmwareAtEveryAttach)
{
    const struct {
        std::uint32_t firmware;
        bool tarsk;
        bool transferTimeout;
        int variant;
        const char* limit;
    } cases[] = {
        {0x11300, false, false, 0, "655360"}, {0x11500, false, true, 0, "655360"},
        {0x11800, false, true, 4, "99999"},   {0x11E00, false, true, 12, "655360"},
        {0x11800, true, true, 28, "99999"},   {0x12000, true, true, 28, "655360"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.firmware) + (test.tarsk ? " Tarsk" : ""));
        TzMorvaneApp app;
        app.m_bTarsk = test.tarsk;
        OffLinePage brenn(kBrenn);
        dynamic_cast<BrennDrive&>(*brenn.drive).Attr("Brenn Current Firmware Version")
            .SetInternalAsString(std::to_string(test.firmware));
        brenn.faults->AttachDBChildren();
        EXPECT_EQ(Has(brenn.Names(), "24: Absolute Position Transfer Timeout Fault"), test.transferTimeout);
        EXPECT_EQ(brenn.faults->GetChannelVariant(), test.variant);
        EXPECT_EQ(brenn.Page("Following Error Limit").GetInternalAsString(), test.limit);
        // The channels take their units from the new list.
        EXPECT_NE(brenn.faults->GetTraceSignalName(2), "Unassigned");
        // Again at the same firmware: the same.
        brenn.faults->AttachOnLineChildren();
        EXPECT_EQ(brenn.faults->GetChannelVariant(), test.variant);
    }
}

TEST(LineFaultPages, ACopyTakesTheSettingsOfTheFamiliesItConvertsFrom)
{
    VexaAFactoryScope factory;
    const struct {
        int target;
        int source;
        bool copies;
    } cases[] = {
        {kOstrel, VexaADrive::kClassId, true}, {kQuen, kBrenn, true}, {kTravex, VexaADrive::kClassId, true},
        {kBrenn, kPramo, true},                {kBrenn, VexaADrive::kClassId, false}, {kPramo, kBrenn, false},
        {kOstrel, kPramo, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.target) + " from " + std::to_string(test.source));
        OffLinePage target(test.target);
        std::unique_ptr<TzObject> source(factory.factory.CreateObject(test.source));
        source->Init();
        VexaAFaults* theirs = nullptr;
        for (TzObject* child : source->GetChildren())
            if (auto* page = dynamic_cast<VexaAFaults*>(child))
                theirs = page;
        ASSERT_NE(theirs, nullptr);
        ASSERT_TRUE(theirs->Find("AC Line Loss Fault Delay")->SetAsString("300", TzValueOrigin::Given));
        ASSERT_TRUE(theirs->GetFollowingErrorLimit().SetInternalAsString("4000"));
        ASSERT_TRUE(theirs->GetSamplePeriodAttr()->SetAsString("2", TzValueOrigin::Given));
        ASSERT_TRUE(theirs->GetChannelSignal(3)->SetInternalAsString("1"));
        const std::string period = target.faults->GetSamplePeriodAttr()->GetAsString();
        target.faults->Copy(source.get(), true);
        EXPECT_EQ(target.Page("AC Line Loss Fault Delay").GetAsString(), test.copies ? "300" : "20");
        EXPECT_EQ(target.faults->GetFollowingErrorLimit().GetInternalAsString() == "4000", test.copies);
        EXPECT_EQ(target.faults->GetSamplePeriodAttr()->GetAsString() != period, test.copies);
        EXPECT_EQ(target.faults->GetChannelSignal(3)->GetInternalAsString(), test.copies ? "1" : "16");
        // Nothing else: the first channel keeps its signal.
        EXPECT_EQ(target.faults->GetChannelSignal(0)->GetInternalAsString(), "0");
    }
}

TEST(LineFaultPages, OnLineATraceIsReadPerChannelAndAnotherBitNeedsNoRequest)
{
    SoltOnLine on;
    auto* faults = dynamic_cast<VexaAFaults*>(on.drive.GetChild(-139));
    ASSERT_NE(faults, nullptr);
    on.link.drive.SetValue("DIE0100", "0100&00FF&0101");
    on.link.drive.SetValue("DIE0400", "0001&0002");
    ASSERT_TRUE(faults->GetChannelSignal(0)->SetInternalAsString("15"));
    ASSERT_TRUE(faults->GetSelectedSignalAttr(0)->SetAsString("Digital Output 1", TzValueOrigin::Given));
    on.Sent();
    faults->ReadTraceChannel(0);
    faults->ReadTraceChannel(3);
    const std::vector<std::string> sent = on.Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "DIE0100"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "DIE0400"), 1);
    EXPECT_EQ(faults->GetSamples(0), (std::vector<float>{1, 0, 1}));
    EXPECT_TRUE(faults->IsTraceChannelValid(0));
    ASSERT_TRUE(faults->GetSelectedSignalAttr(0)->SetAsString("Digital Input 1", TzValueOrigin::Given));
    EXPECT_EQ(faults->GetSamples(0), (std::vector<float>{0, 1, 1}));
    EXPECT_TRUE(on.Sent().empty()) << "the kept reply is read again";
    // A failed read keeps the samples.
    const std::vector<float> kept = faults->GetSamples(3);
    on.link.drive.SetValue("DIE0400", "");
    on.link.sim.SetResponder({});
    faults->ReadTraceChannel(3);
    EXPECT_EQ(faults->GetSamples(3), kept);
}

}  // namespace
}  // namespace line_fault_pages_test
