// The fault pages of the Vexa drives: the flags each family builds from its tables at a
// firmware version, the current-fault list that follows the drive's status texts, the
// fault history report, the fault-time trace decode, the trace settings, the fault
// settings' ranges and the copies between pages.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzGridRow.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/service/FaultPageProbe.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa_fault_page_test {
namespace {

using namespace tztest;

// Gives the first child that is a fault page, or null when the drive has none. The page stays the
// drive's.
VexaAFaults* FaultsOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* faults = dynamic_cast<VexaAFaults*>(child))
            return faults;
    return nullptr;
}

// A drive of that class made as the program makes it, at that firmware version, off line.
struct OffLineDrive {
    // Declared before the drive, so the factory is there first and goes last.
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive;
    VexaAFaults* faults = nullptr;

    OffLineDrive(int classId, std::uint32_t firmware)
    {
        // The version is set before Init and the page looked up after it. The tests then expect
        // the flags of that version without a further call. The faults pointer refers into the
        // drive and lasts no longer than it does.
        drive.reset(factory.factory.CreateObject(classId));
        drive->SetVersion(firmware);
        drive->Init();
        faults = FaultsOf(*drive);
    }
    // The two drive lines offer Attr through different base classes, so the analog one is tried
    // first and the network one taken otherwise. A class from neither base must not be used here,
    // as the second cast is not tested for null.
    TzAttribute& DriveAttr(const std::string& name) const
    {
        if (auto* analog = dynamic_cast<VexaADrive*>(drive.get()))
            return analog->Attr(name);
        return dynamic_cast<VexaNetworkDrive*>(drive.get())->Attr(name);
    }
    std::vector<std::string> Names() const { return FlagNames(*faults); }
    std::vector<std::string> Set() const { return SetFlags(*faults); }
    // The shown entries of the current-fault list, with their help pages.
    std::vector<std::string> Current() const { return ShownCurrentFaults(*faults); }
};

// Compares whole names, spacing included: "68: Overtravel Limit  Fault" has two spaces before its
// last word.
bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(VexaFaultPage, EachFamilyBuildsTheFlagsOfItsTableAtItsFirmware)
{
    // A firmware number has to be read together with its class: VexaAB has its 53 faults at 0,
    // VexaA has 42 at 511. Neighbouring rows sit on both sides of a change. Fault 39 of VexaA is
    // "Serial Converter Fault" at 515, does not yet have its new name at 521, and is "Converter
    // Pulse Fault" at 522, where the old name must be gone. A change to a table needs its counts
    // and names changed here as well.
    const struct {
        int drive;
        std::uint32_t firmware;
        std::size_t faults;
        std::size_t warnings;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {VexaADrive::kClassId, 511, 42, 8, {"22: Motor Continuous Current Overload Fault"}, {"4: Motor Overtemperature Fault", "FAN: Warning : Fan Stopped"}},
        {VexaADrive::kClassId, 512, 48, 9, {"41: Serial Converter Resolution Mismatch Fault", "FAN: Warning : Fan Stopped"}, {"4: Motor Overtemperature Fault"}},
        {VexaADrive::kClassId, 515, 51, 9, {"4: Motor Overtemperature Fault", "39: Serial Converter Fault"}, {"45: Auxiliary Encoder Fault"}},
        {VexaADrive::kClassId, 521, 51, 9, {"118: Excess Velocity Error Fault"}, {"39: Converter Pulse Fault"}},
        {VexaADrive::kClassId, 522, 55, 9, {"39: Converter Pulse Fault", "121: Converter Inner Data Fault"}, {"39: Serial Converter Fault"}},
        {VexaABDrive::kClassId, 0, 53, 9, {"86: Single Turn Counting Fault", "FAS: Warning : Abnormal Single Turn Resolution"}, {"FAS: Warning : Power Up Over Speed Warning"}},
        {VexaADDrive::kClassId, 0, 53, 9, {"FAS: Warning : Power Up Over Speed Warning"}, {"86: Single Turn Counting Fault"}},
        {VexaTDrive::kClassId, 0, 48, 11, {"68: Overtravel Limit  Fault", "CLS: Warning : Collision", "CPL: Warning : Compliance"}, {"4: Motor Overtemperature Fault"}},
        {VexaNDrive::kClassId, 511, 46, 8, {"204: In/Out PDO Mismatched"}, {"206: EtherCAT Config Error", "4: Motor Overtemperature Fault"}},
        {VexaNDrive::kClassId, 512, 53, 9, {"206: EtherCAT Config Error"}, {"117: Excessive Resonance Fault", "HAL: Warning : Homing Setup & Limit Warning"}},
        {VexaNDrive::kClassId, 516, 53, 9, {"110: Not Support ID"}, {"209: PDO Mapping mismatched"}},
        {VexaNDrive::kClassId, 517, 57, 10, {"209: PDO Mapping mismatched", "HAL: Warning : Homing Setup & Limit Warning"}, {"PER: Warning : Axis Warning in PP operation"}},
        {VexaNDrive::kClassId, 522, 63, 11, {"210: PDI Init Error", "39: Converter Pulse Fault", "PER: Warning : Axis Warning in PP operation"}, {"39: Serial Converter Fault"}},
        {VexaNBDrive::kClassId, 522, 60, 11, {"FAS: Warning : Abnormal Single Turn Resolution"}, {"41: Serial Converter Resolution Mismatch Fault", "45: Auxiliary Encoder Fault", "119: Position Difference Overflow Fault"}},
        {VexaNVDrive::kClassId, 256, 63, 11, {"41: Serial Converter Resolution Mismatch Fault"}, {"108: Controller Command Frequency Fault"}},
        {VexaNDDrive::kClassId, 90, 66, 11, {"108: Controller Command Frequency Fault", "90: Master Freeze Emergency Stop", "39: Serial Converter Fault"}, {"39: Converter Pulse Fault"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + " at " + std::to_string(test.firmware));
        OffLineDrive on(test.drive, test.firmware);
        // Stops the test here, because the names below are read through this pointer.
        ASSERT_NE(on.faults, nullptr);
        const std::vector<std::string> names = on.Names();
        EXPECT_EQ(names.size(), test.faults + test.warnings);
        // The faults come first and the warnings after them, so the index test.faults is the first
        // warning. The size check above lets the test go on when it fails, hence the guard before
        // the index.
        if (names.size() > test.faults) {
            EXPECT_EQ(names[test.faults], "BAT: Warning : Absolute Encoder Battery");
        }
        for (const std::string& name : test.present)
            EXPECT_TRUE(Has(names, name)) << name;
        for (const std::string& name : test.absent)
            EXPECT_FALSE(Has(names, name)) << name;
        EXPECT_TRUE(on.Set().empty());
    }
}

TEST(VexaFaultPage, BuildingTheFlagsLeavesTheDrivesStatusTexts)
{
    // The ready text has three characters with the older tables ("RDY") and five with the newer
    // ones ("READY"), so the cases take both kinds on the analog and the network line.
    const struct {
        int drive;
        std::uint32_t firmware;
        const char* ready;
    } cases[] = {
        {VexaADrive::kClassId, 511, "RDY"},   {VexaADrive::kClassId, 522, "READY"}, {VexaABDrive::kClassId, 0, "READY"},
        {VexaNDrive::kClassId, 511, "RDY"},   {VexaNVDrive::kClassId, 256, "READY"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + " at " + std::to_string(test.firmware));
        OffLineDrive on(test.drive, test.firmware);
        // The code begins after seven characters, the length of " P00000". Only as many characters
        // are compared as the expected text has, so whatever follows the code is left open. substr
        // throws when the text is shorter than seven characters.
        EXPECT_EQ(on.DriveAttr("Statuses").GetAsString().substr(7, std::string(test.ready).size()), test.ready);
        EXPECT_TRUE(on.Set().empty());
    }
}

TEST(VexaFaultPage, ANewPageListsNoFault)
{
    OffLineDrive on(VexaADrive::kClassId, 522);
    const auto& current = on.faults->GetCurrentFaults();
    // The list has a fixed 15 entries whatever the drive reports. With no fault, one entry is
    // shown and carries the text "No Fault" with an empty help page; an unused one such as entry 5
    // has a name of 28 blanks.
    ASSERT_EQ(current.size(), 15u);
    EXPECT_EQ(on.Current(), std::vector<std::string>{"No Fault | "});
    EXPECT_EQ(current[5]->GetName(), std::string(28, ' '));
}

TEST(VexaFaultPage, TheFlagsAndTheCurrentFaultsFollowTheStatusTexts)
{
    // The code in the status text is not the number on the page: E0022 is fault 4, E25 is fault 22
    // and E94 is fault 204. In " P00000E00220" the code is the five characters from position 7,
    // and the last 0 is not part of it. The warning text is read from the right: in
    // "0000000000001001" the last digit is bit 0, the battery warning, and the fourth from the end
    // is bit 3, the current command warning.
    const struct {
        int drive;
        std::uint32_t firmware;
        const char* status;
        const char* warnings;
        std::vector<std::string> current;
    } cases[] = {
        {VexaADrive::kClassId, 522, " P00000E00220", "0000000000000000",
         {"4: Motor Overtemperature Fault | Faults\\E004.htm"}},
        // Bits 0 and 3 follow the fault, in table order.
        {VexaADrive::kClassId, 522, " P00000E00220", "0000000000001001",
         {"4: Motor Overtemperature Fault | Faults\\E004.htm", "BAT: Warning : Absolute Encoder Battery | Faults\\BAT.htm",
          "OCC: Warning : Over Current Command | Faults\\OCC.htm"}},
        {VexaADrive::kClassId, 522, " P00000READY0", "0000000000000000", {"No Fault | "}},
        // The old tables: three characters, eight warning bits.
        {VexaADrive::kClassId, 511, " P00000E25", "00001000",
         {"22: Motor Continuous Current Overload Fault | Faults\\E022.htm",
          "OCC: Warning : Over Current Command | Faults\\OCC.htm"}},
        {VexaADrive::kClassId, 511, " P00000RDY", "00000000", {"No Fault | "}},
        {VexaNVDrive::kClassId, 256, " P00000E00940", "0000000000000000",
         {"204: In/Out PDO Mismatched | Faults\\E204.htm"}},
        {VexaNDrive::kClassId, 511, " P00000E94", "00000000", {"204: In/Out PDO Mismatched | Faults\\E204.htm"}},
        // Too short to hold a code: no flag is set.
        {VexaADrive::kClassId, 522, " P00", "0000000000000000", {"No Fault | "}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.status);
        OffLineDrive on(test.drive, test.firmware);
        // Setting the two drive attributes is all that happens before the check, so the page has
        // to follow them by itself. A new drive for each case keeps the flags of the last one out.
        on.DriveAttr("Statuses").SetAsString(test.status, TzValueOrigin::Given);
        on.DriveAttr("Warning Status").SetAsString(test.warnings, TzValueOrigin::Given);
        EXPECT_EQ(on.Current(), test.current);
    }
}

TEST(VexaFaultPage, AStatusTextOfAnotherCodeClearsTheFlag)
{
    // Here one page goes through all three texts, unlike the test above. A new code must take back
    // the flag of the old one, and a text too short for a code must clear the flags instead of
    // leaving the last fault standing.
    OffLineDrive on(VexaADrive::kClassId, 522);
    on.DriveAttr("Statuses").SetAsString(" P00000E00220", TzValueOrigin::Given);
    EXPECT_EQ(on.Set(), std::vector<std::string>{"4: Motor Overtemperature Fault"});
    on.DriveAttr("Statuses").SetAsString(" P00000E00250", TzValueOrigin::Given);
    EXPECT_EQ(on.Set(), std::vector<std::string>{"22: Motor Continuous Current Overload Fault"});
    on.DriveAttr("Statuses").SetAsString(" P00", TzValueOrigin::Given);
    EXPECT_TRUE(on.Set().empty());
}

TEST(VexaFaultPage, TheHistoryReportNamesEachCodeByTheTableInForce)
{
    // The heading ends its lines with CR LF, the fault lines below with LF alone. Both are
    // compared exactly.
    const std::string head = "(Most recent fault is listed first.)\r\n\r\n"
                             "Time         Num  Name        Description\r\n"
                             "------------+----+-----------+--------------------------------------\r\n";
    const fault_table::Table a4 = fault_table::Select(fault_table::Line::Analog, {3, 1});
    const fault_table::Table n2 = fault_table::Select(fault_table::Line::Network, {1, 1});
    const fault_table::Table t = fault_table::Select(fault_table::Line::Analog, {6, 4});
    // A reply is pairs of code and time joined by "&", in hexadecimal. 22&00120A1F is code 22,
    // which the table names fault 4, at 0x0012 = 18 hours, 0x0A = 10 minutes and 0x1F = 31
    // seconds. Code 00 reads "No Fault". An unknown code such as 7E keeps its time, but FF leaves
    // the time blank too: 30 blanks lead up to the description column. An empty reply gives the
    // heading alone.
    const struct {
        const char* reply;
        const fault_table::Table* table;
        std::string lines;
    } cases[] = {
        {"22&00120A1F&00&00000000", &a4,
         "   18:10:31  4    MTROT       Motor Overtemperature Fault\n"
         "    0:00:00                   No Fault\n"},
        {"FF&00120A1F", &a4, std::string(30, ' ') + "Undefined Error\n"},
        {"7E&00000001", &a4, "    0:00:01                   Undefined Error\n"},
        // Minutes and seconds as read, past 99 too (two hexadecimal digits).
        {"7E&0001FF64", &a4, "    1:255:100                   Undefined Error\n"},
        // A code without its time field ends the list with a blank time.
        {"22&00120A1F&33", &a4,
         "   18:10:31  4    MTROT       Motor Overtemperature Fault\n"
         "             83   ABSBE       Absolute Encoder Battery Fault\n"},
        {"", &a4, ""},
        // A time field that does not read keeps what did: hours only, then nothing.
        {"11&0003&11&ZZ", &a4,
         "    3:00:00  5    IPMFT       IPM Fault\n"
         "    0:00:00  5    IPMFT       IPM Fault\n"},
        // Below 517 the network line has no row 4.
        {"22&00000000", &n2, "    0:00:00                   Undefined Error\n"},
        // Two rows of one code: the first names it.
        {"57&00000000", &t, "    0:00:00  68   OVTLM       Overtravel Limit  Fault\n"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(fault_page::HistoryReport(test.reply, *test.table), head + test.lines) << test.reply;
}

TEST(VexaFaultPage, TheTraceDecodeReadsSignedFieldsOverTheSignalsScale)
{
    OffLineDrive on(VexaADrive::kClassId, 522);
    VexaAFaults& faults = *on.faults;
    // The later steps look signals up in this list.
    ASSERT_NE(faults.GetChannelOptionList(), nullptr);
    // Channel C records "Bus Voltage" (11) at first.
    EXPECT_EQ(faults.GetTraceSignalName(2), "Bus Voltage");
    // The list is searched by the signal's code, not by its position.
    TzChannelOption* option = faults.GetChannelOptionList()->FindOption(11);
    ASSERT_NE(option, nullptr);
    // The expected values use the scale the signal itself carries. Without a scale object, or when
    // it gives no factor, the samples are expected unscaled; the factor is set to 1 again because
    // the call may have written to it.
    double factor = 1;
    if (!option->GetScaleObject() || !option->GetScaleObject()->GetScaleFactor(factor))
        factor = 1;
    // Fields of four digits are signed 16-bit numbers: FFFF is -1, 0010 is 16 and 7FFF is 32767.
    // Each is then divided by the factor. The channel index counts from 0, so 2 is Channel C.
    faults.SetChannelData(2, "FFFF&0010&7FFF&0G");
    ASSERT_EQ(faults.GetSamples(2).size(), 4u);
    EXPECT_FLOAT_EQ(faults.GetSamples(2)[0], static_cast<float>(-1 / factor));
    EXPECT_FLOAT_EQ(faults.GetSamples(2)[1], static_cast<float>(16 / factor));
    EXPECT_FLOAT_EQ(faults.GetSamples(2)[2], static_cast<float>(32767 / factor));
    // Not hexadecimal: no data there.
    EXPECT_FLOAT_EQ(faults.GetSamples(2)[3], static_cast<float>(-1 / factor));
    // One field with a value other than -1 is enough here, although the first and the last field
    // read as -1.
    EXPECT_TRUE(faults.IsTraceChannelValid(2));
    // With nothing but -1 in the reply the channel counts as having no data, even though it has
    // two samples.
    faults.SetChannelData(2, "FFFF&FFFF");
    EXPECT_FALSE(faults.IsTraceChannelValid(2));
    // A signal the list does not hold.
    faults.GetChannelSignal(3)->SetInternalAsString("9999");
    EXPECT_EQ(faults.GetTraceSignalName(3), "Unassigned");
}

TEST(VexaFaultPage, TheTraceSignalsComeFromTheFamilysList)
{
    // Every family offers "Bus Voltage" (11) and never "Digital I/O" (15). VexaT's list lacks
    // the inertia ratio (96) that its scope offers from 516; VexaN's lacks the angle search
    // current command (72) of its scope and has the "Plx" signals (49) in the HBR edition only.
    const struct {
        int drive;
        std::uint32_t firmware;
        bool hbr;
        unsigned present;
        const char* presentName;
        std::vector<unsigned> absent;
    } cases[] = {
        {VexaADrive::kClassId, 522, false, 11, "Bus Voltage", {15}},
        {VexaABDrive::kClassId, 0, false, 11, "Bus Voltage", {15}},
        {VexaADDrive::kClassId, 0, false, 11, "Bus Voltage", {15}},
        {VexaNBDrive::kClassId, 522, false, 11, "Bus Voltage", {15}},
        {VexaNVDrive::kClassId, 256, false, 11, "Bus Voltage", {15}},
        {VexaNDDrive::kClassId, 90, false, 11, "Bus Voltage", {15}},
        {VexaTDrive::kClassId, 516, false, 11, "Bus Voltage", {15, 96, 271}},
        {VexaNDrive::kClassId, 522, false, 11, "Bus Voltage", {15, 49, 72}},
        {VexaNDrive::kClassId, 261, false, 11, "Bus Voltage", {15, 49, 72}},
        {VexaNDrive::kClassId, 522, true, 49, "Plx Encoder RX ID", {15, 72}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + " at " + std::to_string(test.firmware) + (test.hbr ? " HBR" : ""));
        // The HBR option is set on the application object before the drive is made and stays in
        // force for the whole case, so that the page finds it when its list is built.
        TzMorvaneApp app;
        app.m_bHbr = test.hbr;
        OffLineDrive on(test.drive, test.firmware);
        TzChannelOptionList* list = on.faults->GetChannelOptionList();
        ASSERT_NE(list, nullptr);
        // A second call hands back the same list and does not build another.
        EXPECT_EQ(on.faults->GetChannelOptionList(), list);
        // The signal a new page starts with must be one its own family's list holds, otherwise its
        // name would read "Unassigned".
        EXPECT_NE(on.faults->GetTraceSignalName(0), "Unassigned");
        TzChannelOption* option = list->FindOption(test.present);
        ASSERT_NE(option, nullptr) << test.present;
        EXPECT_EQ(option->GetName(), test.presentName);
        for (unsigned code : test.absent)
            EXPECT_EQ(list->FindOption(code), nullptr) << code;
        // The grid shows a channel's signal as a choice of that list.
        std::unique_ptr<TzGridRow> row(on.faults->CreateChannelRow(on.faults->GetChannelSignal(0)));
        EXPECT_NE(row, nullptr);
        // The sample period is an attribute of the same page but not a channel's signal. The page
        // makes no row for it and returns null, so there is nothing to free.
        EXPECT_EQ(on.faults->CreateChannelRow(on.faults->GetSamplePeriodAttr()), nullptr);
    }
}

TEST(VexaFaultPage, ADigitalSignalReadsTheChosenBit)
{
    // A bit of 0 or more picks that bit, -1 takes the whole number. 0200 is 512, bit 9 alone, so
    // bit 9 gives 1 and bit 8 gives 0; FFFF stays -1 for no data, though both bits are set in it.
    // A factor of 0 means no scaling, while 4 turns -1 into -0.25 and 16 into 4. Eight digits read
    // as a signed 32-bit number. An "&" at the end adds one more field without data, and an empty
    // reply has no samples.
    const struct {
        const char* reply;
        int bit;
        double factor;
        std::vector<float> samples;
        bool hasData;
    } cases[] = {
        {"0200&0100&FFFF", 9, 0, {1, 0, -1}, true},
        {"0200&0100&FFFF", 8, 0, {0, 1, -1}, true},
        {"0200&0100", -1, 0, {512, 256}, true},
        // The last field's value does not count as data.
        {"FFFF&0010", -1, 4, {-0.25f, 4}, false},
        {"FFFF&0G&", -1, 0, {-1, -1, -1}, false},
        {"7FFFFFFF&FFFFFFFF", -1, 0, {2147483647.0f, -1}, true},
        {"", -1, 0, {}, false},
    };
    for (const auto& test : cases) {
        const fault_page::Trace trace = fault_page::DecodeTrace(test.reply, test.bit, test.factor);
        EXPECT_EQ(trace.samples, test.samples) << test.reply << " bit " << test.bit;
        EXPECT_EQ(trace.hasData, test.hasData) << test.reply;
    }
}

TEST(VexaFaultPage, TheSamplesCopyNeedsAFullTrace)
{
    OffLineDrive on(VexaADrive::kClassId, 522);
    VexaAFaults& faults = *on.faults;
    // One field and 48 more make 49, one short of a full trace.
    std::string reply = "0001";
    for (int i = 1; i < 49; ++i)
        reply += "&0001";
    faults.SetChannelData(1, reply);
    // The buffer has room for a full trace, so the first refusal is due to the missing sample
    // alone.
    std::vector<float> data(50);
    EXPECT_THROW(faults.GetTraceData(1, data), std::invalid_argument);
    faults.SetChannelData(1, reply + "&0001");
    // The return value is the number of samples copied, the same 50 that GetNumTracePoints
    // reports.
    EXPECT_EQ(faults.GetTraceData(1, data), 50);
    // Now the trace is full and the buffer is too small. The copy is refused as a whole; it is not
    // cut to the ten that would fit.
    std::vector<float> small(10);
    EXPECT_THROW(faults.GetTraceData(1, small), std::invalid_argument);
}

TEST(VexaFaultPage, TheScaleTypeShowsScaleAndOffsetOnManualOnly)
{
    OffLineDrive on(VexaADrive::kClassId, 522);
    VexaAFaults& faults = *on.faults;
    // Channel A offers "Auto" and "Manual"; each later channel the "Same As" of those before it.
    const char* last[] = {"Manual", "Same As ChA", "Same As ChB", "Same As ChC"};
    // For each channel, the first choice past the end of its own list. Channel B, index 1, takes
    // "Same As ChA" but must refuse "Same As ChB", which would refer to itself. The null entry
    // marks Channel D, for which no further choice is tried.
    const char* beyond[] = {"Same As ChA", "Same As ChB", "Same As ChC", nullptr};
    for (int k = 0; k < 4; ++k) {
        TzIndexSelection* choice = faults.GetTraceScaleTypeAttr(k);
        EXPECT_TRUE(choice->SetAsString(last[k], TzValueOrigin::Given)) << k;
        if (beyond[k]) {
            EXPECT_FALSE(choice->SetAsString(beyond[k], TzValueOrigin::Given)) << k;
        }
        // Back to "Auto", the state in which the next part expects scale and offset to be hidden.
        EXPECT_TRUE(choice->SetAsString("Auto", TzValueOrigin::Given));
    }
    TzIndexSelection* type = faults.GetTraceScaleTypeAttr(1);
    EXPECT_TRUE(faults.GetChannelScaleAttr(1)->IsHidden());
    // "Manual" comes twice so that the rows are seen to appear from a hidden state, to hide again
    // for "Same As ChA", to come back and to hide for "Auto". Scale and offset must change
    // together each time.
    for (const auto& [choice, hidden] : {std::pair{"Manual", false}, {"Same As ChA", true}, {"Manual", false}, {"Auto", true}}) {
        ASSERT_TRUE(type->SetAsString(choice, TzValueOrigin::Given));
        EXPECT_EQ(faults.GetChannelScaleAttr(1)->IsHidden(), hidden) << choice;
        EXPECT_EQ(faults.GetChannelOffsetAttr(1)->IsHidden(), hidden) << choice;
        EXPECT_EQ(faults.GetTraceScaleTypeText(1), choice);
    }
    // With 10 samples to a division, the 50 points of a trace fill five divisions.
    EXPECT_DOUBLE_EQ(faults.GetSamplePeriod(), 1.0);
    EXPECT_EQ(faults.GetSamplesPerDivision(), 10);
    EXPECT_EQ(faults.GetNumTracePoints(), 50);
}

TEST(VexaFaultPage, TheLineLossDelayRangeFollowsTheFirmware)
{
    // On VexaA the upper end is 2000 at 514 and 5000 from 515, so each limit is tried with the
    // last value inside and the first one outside. VexaAB takes 5000 already at 0, which shows
    // that the limit goes by class as well as by number. The last case lies below the lower end.
    const struct {
        int drive;
        std::uint32_t firmware;
        const char* value;
        bool taken;
    } cases[] = {
        {VexaADrive::kClassId, 514, "2001", false}, {VexaADrive::kClassId, 514, "2000", true},
        {VexaADrive::kClassId, 515, "5000", true},  {VexaADrive::kClassId, 515, "5001", false},
        {VexaABDrive::kClassId, 0, "5000", true},   {VexaNDrive::kClassId, 511, "2001", false},
        {VexaADrive::kClassId, 522, "19", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.firmware) + ": " + test.value);
        // A recorder for each case, so that the count below covers this case alone.
        MessageRecorder boxes;
        OffLineDrive on(test.drive, test.firmware);
        TzAttribute* delay = on.faults->Find("AC Line Loss Fault Delay");
        ASSERT_NE(delay, nullptr);
        EXPECT_EQ(delay->GetAttribute(), 504);
        // As the grid does: the text is checked, then set.
        const bool valid = delay->Validate(test.value);
        EXPECT_EQ(valid, test.taken);
        // A refused text brings up exactly one message and an accepted one none, so the user is
        // told once.
        EXPECT_EQ(boxes.Texts().size(), test.taken ? 0u : 1u);
    }
    MessageRecorder boxes;
    OffLineDrive on(VexaADrive::kClassId, 514);
    EXPECT_FALSE(on.faults->Find("AC Line Loss Fault Delay")->Validate("2001"));
    // Stops the test when there is no message, since front needs a non-empty list.
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().front().find("Value cannot be more than 2000"), std::string::npos);
}

TEST(VexaFaultPage, EachFamilyHasItsSettingsAndTraceProperties)
{
    // The limit depends on the firmware too: VexaN starts with 41943040 at 522 but 999999999 at
    // 261. VexaN shows no trace properties here, although its page has a list of trace signals, so
    // the one cannot be judged from the other. VexaT has two undervoltage settings in their place.
    const struct {
        int drive;
        std::uint32_t firmware;
        std::vector<std::string> properties;
        const char* limit;
    } cases[] = {
        {VexaADrive::kClassId, 522,
         {"Following Error Limit", "AC Line Loss Fault Delay", "Sample Period", "Channel A", "Channel B", "Channel C",
          "Channel D"},
         "41943040"},
        {VexaTDrive::kClassId, 0,
         {"Following Error Limit", "AC Line Loss Fault Delay", "Undervoltage Fault Trip Level Negative Offset",
          "Undervoltage Fault Trip Delay"},
         "655360"},
        {VexaNDrive::kClassId, 522, {"Following Error Limit", "AC Line Loss Fault Delay"}, "41943040"},
        {VexaNDrive::kClassId, 261, {"Following Error Limit", "AC Line Loss Fault Delay"}, "999999999"},
        {VexaNVDrive::kClassId, 256,
         {"Following Error Limit", "AC Line Loss Fault Delay", "Sample Period", "Channel A", "Channel B", "Channel C",
          "Channel D"},
         "41943040"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + " at " + std::to_string(test.firmware));
        OffLineDrive on(test.drive, test.firmware);
        std::vector<std::string> names;
        // The page's own name is among its properties and is left out by address. The order of the
        // others is compared too, as it is the order the page gives them in.
        for (TzAttribute* attribute : on.faults->GetProperties())
            if (attribute != on.faults->GetName())
                names.push_back(attribute->GetName());
        EXPECT_EQ(names, test.properties);
        EXPECT_EQ(on.faults->GetFollowingErrorLimit().GetInternalAsString(), test.limit);
        EXPECT_EQ(on.faults->GetName()->GetValue(), "Faults");
    }
}

TEST(VexaFaultPage, CopyTakesItsOwnClassAndTheConvertedDrives)
{
    // The source's values: limit, delay, period (stored) and four signals.
    OffLineDrive source(VexaADrive::kClassId, 522);
    // The values go by position with the attributes collected next: limit, delay, period, then the
    // four signals. At least one must differ from what a new page holds, or a refused copy would
    // look like one that was taken.
    const char* values[] = {"1000", "300", "16", "1", "2", "4", "5"};
    std::vector<TzAttribute*> from = {&source.faults->GetFollowingErrorLimit(),
                                      source.faults->Find("AC Line Loss Fault Delay"),
                                      source.faults->GetSamplePeriodAttr()};
    for (int k = 0; k < 4; ++k)
        from.push_back(source.faults->GetChannelSignal(k));
    for (std::size_t i = 0; i < from.size(); ++i)
        ASSERT_TRUE(from[i]->SetInternalAsString(values[i])) << i;
    // True only when all seven values match, so a copy that took over just some of them counts as
    // not taken.
    const auto taken = [&](VexaAFaults& faults) {
        std::vector<std::string> got = {faults.GetFollowingErrorLimit().GetInternalAsString(),
                                        faults.Find("AC Line Loss Fault Delay")->GetInternalAsString(),
                                        faults.GetSamplePeriodAttr()->GetInternalAsString()};
        for (int k = 0; k < 4; ++k)
            got.push_back(faults.GetChannelSignal(k)->GetInternalAsString());
        return got == std::vector<std::string>(std::begin(values), std::end(values));
    };
    // What a page accepts goes by its own class. VexaA takes a page of its class but not the drive
    // around it. VexaN, VexaNB and VexaND take the VexaA drive, the object being converted; VexaND
    // is also shown to refuse the bare page. VexaAB and VexaT refuse the VexaA page, and VexaNV
    // refuses the drive.
    const struct {
        int drive;
        std::uint32_t firmware;
        TzObject* from;
        bool taken;
    } cases[] = {
        {VexaADrive::kClassId, 522, source.faults, true}, // a page of its own class
        {VexaADrive::kClassId, 522, source.drive.get(), false},
        {VexaABDrive::kClassId, 0, source.faults, false},
        {VexaTDrive::kClassId, 0, source.faults, false},
        {VexaNVDrive::kClassId, 256, source.drive.get(), false},
        {VexaNDrive::kClassId, 522, source.drive.get(), true},
        {VexaNBDrive::kClassId, 522, source.drive.get(), true},
        {VexaNDDrive::kClassId, 90, source.drive.get(), true},
        {VexaNDDrive::kClassId, 90, source.faults, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.drive) + " from " + std::to_string(test.from->GetClass()));
        // A new target for each case, so no value of an earlier copy can be left in it. The source
        // outlives the loop because the cases point into it.
        OffLineDrive target(test.drive, test.firmware);
        target.faults->Copy(test.from, false);
        EXPECT_EQ(taken(*target.faults), test.taken);
    }
}

// The commands on a VexaA drive at node 1.
struct OnLineFaults : ::testing::Test {
    // Declared first, so that messages are already recorded while the drive is being connected.
    MessageRecorder boxes;
    AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> on;
    // Bound last, as it needs the finished drive, and it relies on that drive having a fault page.
    VexaAFaults& faults = *FaultsOf(*on.drive);
};

TEST_F(OnLineFaults, TheHistoryIsReadWithAnAsterisk)
{
    // The reply is filed under the full request, asterisk included, so a request without it would
    // not get this text.
    on.link.drive.SetValue("EHY*", "22&00120A1F&00&00000000");
    std::string report;
    faults.GetFaultHistory(report);
    EXPECT_EQ(on.Sent({"EHY"}), std::vector<std::string>{"EHY*"});
    // A look for the first line is enough here; the layout of the report is checked in full above.
    EXPECT_NE(report.find("   18:10:31  4    MTROT       Motor Overtemperature Fault\n"), std::string::npos)
        << report;
}

TEST_F(OnLineFaults, ATraceIsReadPerChannelAndKeptForTheBitChoice)
{
    // The request holds the channel number counted from 1, in two digits before "00": index 0 asks
    // with DIE0100, index 3 with DIE0400. The last two channels get no reply set up here, yet they
    // must still be asked.
    on.link.drive.SetValue("DIE0100", "0200&0100&0300");
    on.link.drive.SetValue("DIE0200", "FFFF&0010");
    for (int k = 0; k < 4; ++k)
        faults.ReadTraceChannel(k);
    EXPECT_EQ(on.Sent({"DIE"}), (std::vector<std::string>{"DIE0100", "DIE0200", "DIE0300", "DIE0400"}));
    EXPECT_EQ(faults.GetSamples(0).size(), 3u);
    EXPECT_TRUE(faults.IsTraceChannelValid(0));
    EXPECT_FALSE(faults.IsTraceChannelValid(1) && faults.GetSamples(1).size() != 2);
    // Empties the link's record, so the check for no new read is not met by the four requests
    // above.
    on.link.Clear();
    // Another bit decodes the kept reply again, without a read.
    const std::vector<float> before = faults.GetSamples(0);
    ASSERT_TRUE(faults.GetSelectedSignalAttr(0)->SetAsString("Digital Output 1", TzValueOrigin::Given));
    EXPECT_EQ(faults.GetSamples(0), before);
    EXPECT_TRUE(on.Sent({"DIE"}).empty());
    // A new signal discards the samples.
    faults.GetChannelSignal(0)->SetInternalAsString("3");
    EXPECT_TRUE(faults.GetSamples(0).empty());
    EXPECT_FALSE(faults.IsTraceChannelValid(0));
}

TEST(VexaFaultPageOffLine, CommandsOnAnOffLineDriveChangeNothing)
{
    MessageRecorder boxes;
    OffLineDrive on(VexaADrive::kClassId, 522);
    // Decoding needs no connection, so the page can be given two samples first. They show that a
    // read without a drive keeps what is there and does not clear it.
    on.faults->SetChannelData(0, "0001&0002");
    std::string report;
    on.faults->GetFaultHistory(report);
    on.faults->ReadTraceChannel(0);
    // Not even the heading may be written. An empty reply from a drive would give the heading, so
    // an empty report tells the two cases apart.
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(on.faults->GetSamples(0).size(), 2u);
}

}  // namespace
}  // namespace vexa_fault_page_test
