#include "drives/service/VexaAFaults.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAnalogFamily.h"
#include "drives/models/VexaAStatusText.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/models/VexaNetworkFamily.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/scope/VexaABChannelOptionList.h"
#include "drives/scope/VexaABChannelRow.h"
#include "drives/scope/VexaADChannelOptionList.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/VexaAChannelOptionList.h"
#include "drives/scope/VexaNBChannelOptionList.h"
#include "drives/scope/VexaNChannelOptionList.h"
#include "drives/scope/VexaNDChannelOptionList.h"
#include "drives/scope/VexaNVChannelOptionList.h"
#include "drives/scope/VexaTChannelOptionList.h"
#include "drives/scope/BrennChannelOptionList.h"
#include "drives/scope/OstrelChannelOptionList.h"
#include "drives/scope/PramoChannelOptionList.h"
#include "drives/scope/QuenChannelOptionList.h"
#include "drives/scope/SoltChannelOptionList.h"
#include "drives/scope/TravexChannelOptionList.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fault_page {

namespace {

using fault_table::Column;
using fault_table::Line;

// Columns of the analog line: faults A-1 0, A-2 1, A-3 2, A-4 3, AB 4, AD 5, T 6; warnings
// W-1 0, W-2 1, AB 2, AD 3, T 4. Of the network line: faults N-1 0 ... N-4 3, NB 4, NV 5,
// ND 6; warnings NW-1 0 ... NW-4 3, NB 4, NV 5, ND 6.
const std::vector<TableStep> kVexaASteps = {
    {522, {3, 1}}, {515, {2, 1}}, {512, {1, 1}}, {0, {0, 0, true}}};
const std::vector<TableStep> kVexaNSteps = {
    {522, {3, 3}}, {517, {2, 2}}, {512, {1, 1}}, {0, {0, 0, true}}};
// The drives whose fault settings a copy takes.
const std::vector<int> kFromVexaA = {-600, -119};
const std::vector<int> kFromPramo = {-136};

} // namespace

const Record& VexaA()
{
    static const Record record{.classId = -586, .version = 526, .steps = kVexaASteps, .delayByFirmware = true,
                               .channels = Channels::VexaA};
    return record;
}

const Record& VexaAB()
{
    static const Record record{.classId = -886, .version = 260, .steps = {{0, {4, 2}}},
                               .followingErrorLimit = "2147483647", .channels = Channels::VexaAB};
    return record;
}

const Record& VexaAD()
{
    static const Record record{.classId = -1286, .version = 258, .steps = {{0, {5, 3}}},
                               .followingErrorLimit = "655360", .channels = Channels::VexaAD};
    return record;
}

const Record& VexaT()
{
    static const Record record{.classId = -686, .version = 516, .steps = {{0, {6, 4}}},
                               .followingErrorLimit = "655360", .undervoltage = true, .traceProperties = false,
                               .channels = Channels::VexaT, .modbus = true};
    return record;
}

const Record& VexaN()
{
    static const Record record{.classId = -545, .version = 527, .line = Line::Network, .steps = kVexaNSteps,
                               .limitDefaultText = "41943040", .delayByFirmware = true, .traceProperties = false,
                               .oldFirmwareLimit = true, .copySources = kFromVexaA, .channels = Channels::VexaN,
                               .secondMask = 13308, .hbrSecondMask = 134099964};
    return record;
}

const Record& VexaNB()
{
    static const Record record{.classId = -845, .version = 286, .line = Line::Network, .steps = {{0, {4, 4}}},
                               .limitDefaultText = "41943040", .traceProperties = false,
                               .copySources = kFromVexaA, .channels = Channels::VexaNB, .secondMask = 13308};
    return record;
}

const Record& VexaNV()
{
    static const Record record{.classId = -1486, .version = 256, .line = Line::Network, .steps = {{0, {5, 5}}},
                               .limitDefaultText = "41943040", .channels = Channels::VexaNV, .secondMask = 13308,
                               .hbrSecondMask = 134099964};
    return record;
}

const Record& VexaND()
{
    static const Record record{.classId = -1245, .version = 267, .line = Line::Network, .steps = {{0, {6, 6}}},
                               .limitDefaultText = "41943040", .copySources = kFromVexaA,
                               .channels = Channels::VexaND, .secondMask = 13308, .hbrSecondMask = 134099964};
    return record;
}

// The linear line: the Vexa page with the linear line's table, undervoltage settings on
// Ostrel and Quen, the trace of 52 samples on Ostrel and Quen.
const Record& Quen()
{
    static const Record record{.classId = -986, .version = 260, .kind = Kind::Linear, .line = Line::Linear,
                               .steps = {{0, {2, 2}}}, .followingErrorLimit = "2147483647",
                               .limitDefaultText = "2147483647", .undervoltage = true, .copySources = kFromVexaA,
                               .channels = Channels::Quen, .secondMask = 0x33FC, .tracePoints = 52,
                               .warningDisable = true};
    return record;
}

const Record& Travex()
{
    static const Record record{.classId = -783, .version = 276, .kind = Kind::Linear, .line = Line::Linear,
                               .steps = {{0, {1, 1}}}, .followingErrorLimit = "999999999",
                               .limitDefaultText = "999999999", .copySources = kFromVexaA,
                               .channels = Channels::Travex, .secondMask = 0x7FE33FC, .delayMax = 2000};
    return record;
}

const Record& Ostrel()
{
    static const Record record{.classId = -1186, .version = 256, .kind = Kind::Linear, .line = Line::Linear,
                               .steps = {{0, {0, 0}}}, .followingErrorLimit = "999999999",
                               .limitDefaultText = "999999999", .undervoltage = true, .copySources = kFromVexaA,
                               .channels = Channels::Ostrel, .secondMask = 0x33FC, .tracePoints = 52,
                               .noFaultText = "No Faults"};
    return record;
}

// The serial line: three-character codes at the same place of "Statuses", the trace
// settings as extended monitor values ("Sample Period" in fifths of a millisecond).
const Record& Solt()
{
    static const Record record{.classId = -139, .version = 77, .kind = Kind::Serial, .line = Line::Serial,
                               .steps = {{0, {0, -1, true}}}, .followingErrorLimit = "20480",
                               .channels = Channels::Solt, .limitId = 509, .limitMax = 99999, .delayId = 510,
                               .delayMax = 1000, .traceClass = 5, .traceFirst = 606, .sampleScale = 5,
                               .samplePrecision = 1, .sampleMax = 99, .sampleValue = "25", .traceMask = 0x7F8FFFFF,
                               .rawHistoryCodes = true};
    return record;
}

const Record& Brenn()
{
    static const Record record{.classId = -106, .version = 75525, .kind = Kind::Serial, .line = Line::Serial,
                               .steps = {{0, {1, -1, true}}}, .followingErrorLimit = "655360",
                               .copySources = kFromPramo, .channels = Channels::Brenn, .limitId = 510,
                               .delayId = 512, .delayMax = 1000, .traceClass = 5, .traceFirst = 606,
                               .sampleScale = 5, .samplePrecision = 1, .sampleValue = "5", .firmwareRules = true};
    return record;
}

const Record& Pramo()
{
    static const Record record{.classId = -123, .version = 256, .kind = Kind::Serial, .line = Line::Serial,
                               .steps = {{0, {2, -1, true}}}, .followingErrorLimit = "99999",
                               .channels = Channels::Pramo, .limitId = 510, .limitMax = 99999, .delayId = 512,
                               .delayMax = 1000, .traceClass = 5, .traceFirst = 606, .sampleScale = 5,
                               .samplePrecision = 1, .sampleValue = "5"};
    return record;
}

} // namespace fault_page

namespace {

using drive_param::Def;
using drive_param::Option;
using drive_param::OptionList;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;
using DefKind = drive_param::Kind;

constexpr int kDigitalIoName = 4385;
// Brenn firmware steps: the transfer timeout fault, channel list variant 12 (variant 4 and
// the short limit below it), the variant left to the first use.
constexpr std::uint32_t kBrennTransferTimeout = 0x11400;
constexpr std::uint32_t kBrennVariant12 = 0x11700;
constexpr std::uint32_t kBrennVariant12Kept = 0x11E00;
constexpr const char* kBlankName = "                            "; // 28 blanks

constexpr Option kScaleTypes[] = {
    {0, "Auto"}, {1, "Manual"}, {2, "Same As ChA"}, {3, "Same As ChB"}, {4, "Same As ChC"}};
const OptionList kScaleTypeLists[] = {
    {Options::Long, 4, std::span<const Option>(kScaleTypes, 2)},
    {Options::Long, 4, std::span<const Option>(kScaleTypes, 3)},
    {Options::Long, 4, std::span<const Option>(kScaleTypes, 4)},
    {Options::Long, 4, std::span<const Option>(kScaleTypes, 5)},
};
constexpr Option kIoSignals[] = {
    {0, "Digital Input 1"},  {1, "Digital Input 2"},  {2, "Digital Input 3"}, {3, "Digital Input 4"},
    {4, "Digital Input 5"},  {5, "Digital Input 6"},  {6, "Digital Input 7"}, {8, "Digital Output 1"},
    {9, "Digital Output 2"}, {10, "Digital Output 3"},
};
constexpr OptionList kIoSignalList{Options::Ulong, 4, std::span<const Option>(kIoSignals)};
// The choice is the character of the drive's setting.
constexpr Option kWarningSwitchOptions[] = {{0, "Enable", "0"}, {1, "Disable", "1"}};
constexpr OptionList kWarningSwitch{Options::Strings, 1, std::span<const Option>(kWarningSwitchOptions)};

constexpr const char* kChannelNames[] = {"Channel A", "Channel B", "Channel C", "Channel D"};
constexpr const char* kChannelSignals[] = {"0", "3", "11", "16"};

} // namespace

VexaAFaults::VexaAFaults() : VexaAFaults(fault_page::VexaA()) {}

VexaAFaults::VexaAFaults(const fault_page::Record& record) : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
}

VexaAFaults::~VexaAFaults()
{
    // The attributes go after the page's own members: nothing may reach the page then.
    for (TzBoolAttribute* flag : m_flags)
        flag->RemoveObserver(this);
    for (TraceChannel& channel : m_channels)
        for (TzAttribute* attribute : {channel.signal, channel.scale, channel.offset,
                                       static_cast<TzAttribute*>(channel.scaleType),
                                       static_cast<TzAttribute*>(channel.visible),
                                       static_cast<TzAttribute*>(channel.selected)})
            if (attribute)
                attribute->RemoveObserver(this);
    for (TzAttribute* attribute : {m_samplePeriod, m_samplesPerDivision})
        if (attribute)
            attribute->RemoveObserver(this);
}

void VexaAFaults::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    if (m_record.version)
        SetVersion(m_record.version);
    m_clear.SetObject(this);
    m_clear.Define("RST", "", 0);
    AddCommand(&m_clear);
    m_params.compositeOf = [this](const char* name) { return tuning::DriveAttribute(this, name); };
    m_params.unitsObjectOf = [this](const char* kind) { return tuning::DriveUnits(this, kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return tuning::DriveScale(this, kind); };
    if (GetName())
        GetName()->SetValue(TzAppStrings::LoadOr(4456, "Faults"), TzValueOrigin::Own);
    BuildSettings();
    BuildFlags(CurrentTable());
    m_history.SetObject(this);
    m_history.Define("EHY", "", 2);
    m_trace.SetObject(this);
    m_trace.Define("DIE", "", 2);
    AddProperty(&GetFollowingErrorLimit());
    AddProperty(&m_params.Get("AC Line Loss Fault Delay"));
    if (m_record.undervoltage) {
        AddProperty(&m_params.Get("Undervoltage Fault Trip Level Negative Offset"));
        AddProperty(&m_params.Get("Undervoltage Fault Trip Delay"));
    }
    if (m_record.warningDisable)
        AddProperty(&m_params.Get("Warning Disable Setting"));
    BuildTrace();
    for (int k = 0; k < fault_page::kChannels; ++k) {
        TzUpdate update(TzUpdate::ValueChanged);
        OnUpdate(m_channels[static_cast<std::size_t>(k)].signal, &update);
    }
    RebuildCurrentFaults();
}

void VexaAFaults::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    Faults::Attach(device, instance, version);
    if (m_record.oldFirmwareLimit && (tuning::DriveFirmware(this) < 262 || vexa_drive::HbrEdition()))
        if (TzAttribute* limit = m_params.Find("Following Error Limit"))
            limit->SetDefaultValue("999999999");
}

TzGridRow* VexaAFaults::CreateChannelRow(TzAttribute* attribute)
{
    for (const TraceChannel& channel : m_channels)
        if (attribute && attribute == channel.signal)
            if (TzChannelOptionList* list = GetChannelOptionList())
                return new VexaABChannelRow(attribute, list, nullptr, false);
    return nullptr;
}

fault_table::Table VexaAFaults::CurrentTable() const
{
    if (m_record.steps.empty())
        return {};
    const std::uint32_t firmware = tuning::DriveFirmware(this);
    for (const fault_page::TableStep& step : m_record.steps)
        if (firmware >= step.from)
            return fault_table::Select(m_record.line, step.column);
    return fault_table::Select(m_record.line, m_record.steps.back().column);
}

void VexaAFaults::BuildSettings()
{
    const std::uint32_t firmware = tuning::DriveFirmware(this);
    std::string limit = m_record.followingErrorLimit;
    if (m_record.oldFirmwareLimit && (firmware < 262 || vexa_drive::HbrEdition()))
        limit = "999999999";
    m_names.push_back(limit);
    const char* limitText = m_names.back().c_str();
    const char* limitDefault = m_record.limitDefaultText;
    if (m_record.oldFirmwareLimit && limit == "999999999")
        limitDefault = limitText;
    const double delayMax = m_record.delayByFirmware && firmware < 515 ? 2000 : m_record.delayMax;
    const bool serial = m_record.kind == fault_page::Kind::Serial;
    // The linear and serial lines check the two settings on the stored value, the Vexa lines
    // on the shown one.
    const Range settingsRange = m_record.kind == fault_page::Kind::Vexa ? Range::Shown : Range::Drive;
    std::vector<Def> defs = {
        // The stored value is given before the scale object comes, so it is the drive's own.
        Def{.id = m_record.limitId, .name = "Following Error Limit", .kind = DefKind::Ulong,
            .unitsObject = "PositionUnits", .scaleObject = "PositionScale", .range = settingsRange, .min = 0,
            .max = m_record.limitMax, .valueKind = Value::Internal, .value = limitText, .nameId = serial ? 0 : 45291,
            .defaultText = limitDefault},
        Def{.id = m_record.delayId, .name = "AC Line Loss Fault Delay", .kind = DefKind::Ulong, .units = "ms",
            .range = settingsRange, .min = 20, .max = delayMax, .valueKind = Value::Internal, .value = "20",
            .nameId = serial ? 0 : 45345},
    };
    if (m_record.undervoltage) {
        defs.push_back(Def{.id = 528, .name = "Undervoltage Fault Trip Level Negative Offset", .kind = DefKind::Long,
                           .units = "V", .range = Range::Shown, .min = 0, .max = 100, .valueKind = Value::Internal,
                           .value = "0"});
        defs.push_back(Def{.id = 529, .name = "Undervoltage Fault Trip Delay", .kind = DefKind::Long, .units = "ms",
                           .range = Range::Shown, .min = 0, .max = 100, .valueKind = Value::Internal,
                           .value = "0"});
    }
    if (m_record.warningDisable) {
        // Character 3 of the drive's setting switches the CAP warning off.
        defs.push_back(Def{.id = 0x23, .name = "Warning Disable Setting", .kind = DefKind::Composite,
                           .valueKind = Value::Text, .value = "0000", .flags = drive_param::Hidden});
        defs.push_back(Def{.id = -1, .name = "CAP Warning Disable", .kind = DefKind::Choice, .valueKind = Value::Index,
                           .value = "0", .composite = "Warning Disable Setting", .start = 3, .length = 1,
                           .options = &kWarningSwitch, .nameId = 46129});
    }
    // The current-fault list: entry 0 "No Fault", the others filled by the updates.
    if (!serial)
        for (int i = 0; i < fault_page::kCurrentFaults; ++i)
            defs.push_back(Def{.id = -1, .name = m_record.noFaultText, .kind = DefKind::Bool,
                               .valueKind = Value::Internal, .value = i == 0 ? "false" : "true"});
    m_defs.push_back(std::move(defs));
    m_params.Build(m_defs.back());
    m_params.AssignUnitObjects();
    if (m_record.modbus) {
        const drive_param::ModbusAddress addresses[] = {
            {320, 330, 4}, {504, 504, 2}, {528, 535, 2}, {529, 536, 2}};
        m_params.SetModbusAddresses(addresses);
    }
    for (TzAttribute* attribute : m_params.All())
        if (!serial && attribute->GetName() == m_record.noFaultText)
            m_current.push_back(static_cast<TzBoolAttribute*>(attribute));
}

void VexaAFaults::BuildTrace()
{
    std::vector<Def> defs = {
        Def{.id = drive_param::Id(m_record.traceClass, m_record.traceFirst), .name = "Sample Period",
            .kind = DefKind::Ulong, .units = "ms", .scale = m_record.sampleScale,
            .precision = m_record.samplePrecision, .range = Range::Shown, .min = 1, .max = m_record.sampleMax,
            .valueKind = Value::Internal, .value = m_record.sampleValue},
        Def{.id = -1, .name = "Samples per division", .kind = DefKind::Ulong, .units = "", .range = Range::Shown,
            .min = 1, .max = static_cast<double>(m_record.tracePoints), .valueKind = Value::Internal, .value = "10"},
    };
    for (int k = 0; k < fault_page::kChannels; ++k) {
        defs.push_back(Def{.id = -1, .name = "Scale Type", .kind = DefKind::Choice, .valueKind = Value::Index,
                           .value = "0", .options = &kScaleTypeLists[k]});
        defs.push_back(Def{.id = -1, .name = "Scale", .kind = DefKind::Ulong, .valueKind = Value::Internal,
                           .value = "0", .flags = drive_param::Hidden});
        defs.push_back(Def{.id = -1, .name = "Offset", .kind = DefKind::Long, .valueKind = Value::Internal,
                           .value = "0", .flags = drive_param::Hidden});
        defs.push_back(Def{.id = drive_param::Id(m_record.traceClass, m_record.traceFirst + 1 + k),
                           .name = kChannelNames[k], .kind = DefKind::Ulong,
                           .valueKind = Value::Internal, .value = kChannelSignals[k]});
        defs.push_back(Def{.id = -1, .name = "Visible", .kind = DefKind::Bool, .size = 1, .valueKind = Value::Internal,
                           .value = "true", .falseText = "No", .trueText = "Yes"});
        defs.push_back(Def{.id = -1, .name = "Selected Signal", .kind = DefKind::Choice, .valueKind = Value::Index,
                           .value = "0", .options = &kIoSignalList, .flags = drive_param::Hidden});
    }
    const std::size_t first = m_params.All().size();
    m_defs.push_back(std::move(defs));
    m_params.Build(m_defs.back());
    const auto at = [&](std::size_t i) { return m_params.All()[first + i]; };
    m_samplePeriod = at(0);
    m_samplesPerDivision = at(1);
    m_samplePeriod->AddObserver(this);
    m_samplesPerDivision->AddObserver(this);
    if (m_record.traceProperties)
        AddProperty(m_samplePeriod);
    m_channels.resize(fault_page::kChannels);
    for (int k = 0; k < fault_page::kChannels; ++k) {
        TraceChannel& channel = m_channels[static_cast<std::size_t>(k)];
        const std::size_t base = 2 + static_cast<std::size_t>(k) * 6;
        channel.scaleType = static_cast<TzIndexSelection*>(at(base));
        channel.scale = at(base + 1);
        channel.offset = at(base + 2);
        channel.signal = at(base + 3);
        channel.visible = static_cast<TzBoolAttribute*>(at(base + 4));
        channel.selected = static_cast<TzIndexSelection*>(at(base + 5));
        for (TzAttribute* attribute : {static_cast<TzAttribute*>(channel.scaleType), channel.scale, channel.offset,
                                       channel.signal, static_cast<TzAttribute*>(channel.visible),
                                       static_cast<TzAttribute*>(channel.selected)})
            attribute->AddObserver(this);
        if (m_record.traceProperties)
            AddProperty(channel.signal);
    }
}

void VexaAFaults::AddFlags(std::vector<Def> flags, const std::vector<std::string>& trueTexts,
                           const std::vector<std::string>& falseTexts, const std::vector<std::string>& tips)
{
    // Binding a flag writes its value into the drive's text: the texts are put back once the
    // flags know their true and false texts, and the flags read them from there.
    std::vector<std::pair<TzStringAttribute*, std::string>> texts;
    for (const char* name : {"Statuses", "Warning Status"})
        if (auto* text = dynamic_cast<TzStringAttribute*>(tuning::DriveAttribute(this, name)))
            texts.emplace_back(text, text->GetValue());
    const std::size_t first = m_params.All().size();
    m_defs.push_back(std::move(flags));
    m_params.Build(m_defs.back());
    for (std::size_t i = 0; i < m_defs.back().size(); ++i) {
        auto* flag = static_cast<TzBoolAttribute*>(m_params.All()[first + i]);
        if (TzAttributeField* field = flag->GetField()) {
            field->SetTrueString(trueTexts[i]);
            field->SetFalseString(falseTexts[i]);
        }
        if (m_record.kind != fault_page::Kind::Serial) {
            flag->SetDefaultValue("False");
            flag->SetTipsFileName(tips[i]);
            flag->AddObserver(this);
        }
        m_allFlags.push_back(flag);
        m_flags.push_back(flag);
    }
    for (const auto& [text, value] : texts)
        text->SetValue(value, TzValueOrigin::Own);
}

void VexaAFaults::BuildFlags(const fault_table::Table& table)
{
    const int codeLength = table.shortCodes ? 3 : 5;
    const char* ready = table.shortCodes ? "RDY" : "READY";
    const int bits = table.shortCodes ? 8 : 16;
    std::vector<Def> flags;
    std::vector<std::string> trueTexts, falseTexts, tips;
    const auto add = [&](std::string name, const char* composite, int start, int length) {
        m_names.push_back(std::move(name));
        flags.push_back(Def{.id = -1, .name = m_names.back().c_str(), .kind = DefKind::Bool, .composite = composite,
                            .start = start, .length = length, .falseText = "False", .trueText = "True"});
    };
    char help[32];
    for (const fault_table::FaultRow* row : table.faults) {
        add(std::string(row->number) + ": " + fault_table::NameOf(*row), "Statuses", fault_page::kCodeStart,
            codeLength);
        trueTexts.push_back(fault_table::CodeText(row->code, table.shortCodes));
        falseTexts.push_back(ready);
        std::snprintf(help, sizeof help, "Faults\\E%03d.htm", std::atoi(row->number));
        tips.push_back(m_record.kind == fault_page::Kind::Serial ? std::string() : std::string(help));
    }
    // A bit without a row of its own gets no flag; the next row waits for its own bit.
    std::size_t next = 0;
    for (int bit = 0; bit < bits && next < table.warnings.size(); ++bit) {
        const fault_table::WarningRow* row = table.warnings[next];
        if (row->mask != (1u << bit))
            continue;
        ++next;
        add(std::string(row->mnemonic) + ": " + fault_table::NameOf(*row), "Warning Status", bits - 1 - bit, 1);
        trueTexts.push_back("1");
        falseTexts.push_back("0");
        tips.push_back(std::string("Faults\\") + row->mnemonic + ".htm");
    }
    AddFlags(std::move(flags), trueTexts, falseTexts, tips);
}

void VexaAFaults::RebuildCurrentFaults()
{
    if (m_current.empty())
        return;
    std::size_t n = 1;
    for (TzBoolAttribute* flag : m_flags) {
        if (!flag->GetValue() || n >= m_current.size())
            continue;
        m_current[n]->SetName(flag->GetName());
        m_current[n]->SetHidden(false);
        m_current[n]->SetTipsFileName(flag->GetTipsFileName());
        ++n;
    }
    m_current[0]->SetHidden(n != 1);
    for (std::size_t i = n; i < m_current.size(); ++i) {
        m_current[i]->SetName(kBlankName);
        m_current[i]->SetHidden(true);
        m_current[i]->SetTipsFileName("");
    }
}

void VexaAFaults::NotifyPage()
{
    UpdateAllObservers(TzUpdate::ValueChanged);
}

const VexaAFaults::TraceChannel& VexaAFaults::Channel(int channel) const
{
    static const TraceChannel none;
    if (channel < 0 || static_cast<std::size_t>(channel) >= m_channels.size())
        return none;
    return m_channels[static_cast<std::size_t>(channel)];
}

VexaAFaults::TraceChannel* VexaAFaults::ChannelAt(int channel)
{
    if (channel < 0 || static_cast<std::size_t>(channel) >= m_channels.size())
        return nullptr;
    return &m_channels[static_cast<std::size_t>(channel)];
}

void VexaAFaults::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_renotifying)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::UnitsChanged) {
        for (TraceChannel& channel : m_channels)
            if (subject == channel.scale || subject == channel.offset)
                NotifyPage();
        return;
    }
    if (reason == TzUpdate::Destroying) {
        for (TraceChannel& channel : m_channels)
            if (channel.signal && subject == channel.signal) {
                channel.signal->RemoveObserver(this);
                channel.signal = nullptr;
            }
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    for (int k = 0; k < static_cast<int>(m_channels.size()); ++k) {
        TraceChannel& channel = m_channels[static_cast<std::size_t>(k)];
        if (channel.signal && subject == channel.signal) {
            OnSignal(k);
        } else if (subject == channel.scaleType) {
            const bool manual = channel.scaleType->GetAsString() == "Manual";
            channel.scale->SetHidden(!manual);
            channel.offset->SetHidden(!manual);
            NotifyPage();
        } else if (subject == channel.selected) {
            // The chosen bit changed: the kept reply is read again.
            if (tuning::IsOnLine(this) && !channel.reply.empty())
                SetChannelData(k, channel.reply);
            NotifyPage();
        } else if (subject == channel.scale || subject == channel.offset || subject == channel.visible) {
            NotifyPage();
        }
    }
    if (subject == m_samplesPerDivision || subject == m_samplePeriod)
        NotifyPage();
    RebuildCurrentFaults();
}

TzChannelOption* VexaAFaults::OptionOf(int channel)
{
    const TraceChannel* trace = ChannelAt(channel);
    TzChannelOptionList* list = GetChannelOptionList();
    if (!trace || !trace->signal || !list)
        return nullptr;
    return list->FindOption(trace->signal->GetInternalAsUINT());
}

void VexaAFaults::OnSignal(int k)
{
    TzChannelOption* option = OptionOf(k);
    if (!option)
        return;
    TraceChannel& channel = m_channels[static_cast<std::size_t>(k)];
    channel.selected->SetHidden(!option->IsName(TzAppStrings::LoadOr(kDigitalIoName, "Digital I/O")));
    for (TzAttribute* attribute : {channel.scale, channel.offset}) {
        attribute->SetUnitsObject(option->GetUnitsObject());
        if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
            value->SetScaleObject(option->GetScaleObject());
    }
    channel.samples.clear();
    channel.hasData = false;
    NotifyPage();
    m_renotifying = true;
    for (TzAttribute* attribute : {channel.scale, channel.offset}) {
        attribute->UpdateAllObservers(TzUpdate::ValueChanged);
        attribute->UpdateAllObservers(TzUpdate::UnitsChanged);
    }
    m_renotifying = false;
}

TzChannelOptionList* VexaAFaults::GetChannelOptionList()
{
    if (m_optionListMade)
        return m_optionList.get();
    // Without its drive the page makes no list yet: the drive may still come.
    TzObject* parent = GetParent();
    if (!tuning::AnalogDrive(this) && !tuning::NetworkDrive(this) && !dynamic_cast<BrennDrive*>(parent) &&
        !dynamic_cast<PramoDrive*>(parent) && !dynamic_cast<SoltDrive*>(parent))
        return nullptr;
    int variant = 0;
    if (m_record.firmwareRules)
        variant = tuning::IsTarsk() ? 28 : tuning::DriveFirmware(this) >= kBrennVariant12 ? 12 : 0;
    m_optionList = MakeChannelList(variant);
    m_channelVariant = m_optionList ? variant : -1;
    m_optionListMade = true;
    return m_optionList.get();
}

std::unique_ptr<TzChannelOptionList> VexaAFaults::MakeChannelList(int variant)
{
    VexaADrive* drive = tuning::AnalogDrive(this);
    VexaNetworkDrive* network = tuning::NetworkDrive(this);
    const std::uint32_t second =
        m_record.hbrSecondMask && vexa_drive::HbrEdition() ? m_record.hbrSecondMask : m_record.secondMask;
    const std::uint32_t first = m_record.traceMask;
    std::unique_ptr<VexaChannelCatalog> list;
    switch (m_record.channels) {
    case fault_page::Channels::VexaA:
        if (drive)
            list = std::make_unique<VexaAChannelOptionList>(*drive, first, second, 0);
        break;
    case fault_page::Channels::VexaAB:
        if (drive)
            list = std::make_unique<VexaABChannelOptionList>(*drive, first, second, 0);
        break;
    case fault_page::Channels::VexaAD:
        if (drive)
            list = std::make_unique<VexaADChannelOptionList>(*drive, first, second, 0);
        break;
    case fault_page::Channels::VexaT:
        if (drive)
            list = std::make_unique<VexaTChannelOptionList>(*drive, first, second, 0);
        break;
    case fault_page::Channels::VexaN:
        if (network)
            list = std::make_unique<VexaNChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::VexaNB:
        if (network)
            list = std::make_unique<VexaNBChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::VexaNV:
        if (network)
            list = std::make_unique<VexaNVChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::VexaND:
        if (network)
            list = std::make_unique<VexaNDChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::Ostrel:
        if (network)
            list = std::make_unique<OstrelChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::Travex:
        if (network)
            list = std::make_unique<TravexChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::Quen:
        if (network)
            list = std::make_unique<QuenChannelOptionList>(*network, first, second, 0);
        break;
    case fault_page::Channels::Brenn:
        if (auto* brenn = dynamic_cast<BrennDrive*>(GetParent()))
            list = std::make_unique<BrennChannelOptionList>(*brenn, first, static_cast<std::uint32_t>(variant));
        break;
    case fault_page::Channels::Pramo:
        if (auto* pramo = dynamic_cast<PramoDrive*>(GetParent()))
            list = std::make_unique<PramoChannelOptionList>(*pramo, first);
        break;
    case fault_page::Channels::Solt:
        if (auto* solt = dynamic_cast<SoltDrive*>(GetParent()))
            list = std::make_unique<SoltChannelOptionList>(*solt, first);
        break;
    case fault_page::Channels::None:
        break;
    }
    if (list)
        list->BuildOptions();
    return list;
}

void VexaAFaults::ReplaceChannelList(int variant)
{
    // The channels' scale and offset let go of the old list's objects first.
    for (TraceChannel& channel : m_channels)
        for (TzAttribute* attribute : {channel.scale, channel.offset}) {
            attribute->SetUnitsObject(nullptr);
            if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
                value->SetScaleObject(nullptr);
        }
    m_optionList = MakeChannelList(variant);
    m_channelVariant = m_optionList ? variant : -1;
    m_optionListMade = true;
    for (int k = 0; k < static_cast<int>(m_channels.size()); ++k)
        OnSignal(k);
}

void VexaAFaults::AttachDBChildren()
{
    Faults::AttachDBChildren();
    ApplyFirmwareRules();
}

void VexaAFaults::AttachOnLineChildren()
{
    Faults::AttachOnLineChildren();
    ApplyFirmwareRules();
}

void VexaAFaults::ApplyFirmwareRules()
{
    if (!m_record.firmwareRules || !GetParent())
        return;
    const std::uint32_t firmware = tuning::DriveFirmware(this);
    // Older firmware has no absolute position transfer timeout.
    m_flags.clear();
    for (TzBoolAttribute* flag : m_allFlags)
        if (firmware >= kBrennTransferTimeout || flag->GetName().rfind("24: ", 0) != 0)
            m_flags.push_back(flag);
    // Firmware 1.23 to 1.29 has variant 4 of the signals and a limit of at most 99999.
    int variant = firmware < kBrennVariant12 ? 0 : firmware < kBrennVariant12Kept ? 4 : 12;
    if (variant == 4)
        if (TzAttribute* limit = m_params.Find("Following Error Limit"))
            limit->SetInternalAsString("99999");
    if (tuning::IsTarsk())
        variant = 28;
    // From 1.30 on the list is made at its first use; one made before the firmware was
    // known is made again.
    if (variant != 12 || (m_optionListMade && m_channelVariant != 12))
        ReplaceChannelList(variant);
}

TzAttribute* VexaAFaults::GetChannelSignal(int channel) const
{
    return Channel(channel).signal;
}

TzAttribute* VexaAFaults::GetChannelScaleAttr(int channel) const
{
    return Channel(channel).scale;
}

TzAttribute* VexaAFaults::GetChannelOffsetAttr(int channel) const
{
    return Channel(channel).offset;
}

TzIndexSelection* VexaAFaults::GetSelectedSignalAttr(int channel) const
{
    return Channel(channel).selected;
}

void VexaAFaults::GetFaultHistory(std::string& report)
{
    if (!m_history.ExecuteWithData("*", true))
        return;
    if (m_record.kind == fault_page::Kind::Serial)
        report += fault_page::SerialHistoryReport(m_history.GetReply(), CurrentTable(), m_record.rawHistoryCodes);
    else
        report += fault_page::HistoryReport(m_history.GetReply(), CurrentTable());
}

void VexaAFaults::SetChannelData(int k, const std::string& reply)
{
    TraceChannel* channel = ChannelAt(k);
    if (!channel)
        return;
    TzChannelOption* option = OptionOf(k);
    const bool digital = option && option->IsName(TzAppStrings::LoadOr(kDigitalIoName, "Digital I/O"));
    const int choice = channel->selected->GetValue();
    const int bit = choice >= 0 && choice < static_cast<int>(std::size(kIoSignals)) ? kIoSignals[choice].value : 0;
    double factor = 0;
    if (option && option->GetScaleObject() && !option->GetScaleObject()->GetScaleFactor(factor))
        factor = 0;
    fault_page::Trace trace = fault_page::DecodeTrace(reply, digital ? bit : -1, factor);
    channel->samples = std::move(trace.samples);
    channel->hasData = trace.hasData;
}

bool VexaAFaults::IsTraceChannelValid(int channel)
{
    return Channel(channel).hasData;
}

int VexaAFaults::GetTraceData(int channel, std::vector<float>& data)
{
    const TraceChannel& trace = Channel(channel);
    for (int i = 0; i < m_record.tracePoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= trace.samples.size() || at >= data.size())
            throw std::invalid_argument("fault trace sample out of range");
        data[at] = trace.samples[at];
    }
    return m_record.tracePoints;
}

std::string VexaAFaults::GetTraceSignalName(int channel)
{
    if (TzChannelOption* option = OptionOf(channel))
        return option->GetName();
    return "Unassigned";
}

std::string VexaAFaults::GetTraceUnits(int channel)
{
    TzAttribute* scale = Channel(channel).scale;
    return scale && scale->GetUnitsObject() ? scale->GetUnits() : std::string();
}

double VexaAFaults::GetSamplePeriod()
{
    return tuning::Shown(m_samplePeriod);
}

double VexaAFaults::GetTraceScale(int channel)
{
    return tuning::Shown(Channel(channel).scale);
}

std::string VexaAFaults::GetTraceScaleTypeText(int channel)
{
    TzIndexSelection* type = Channel(channel).scaleType;
    return type ? type->GetAsString() : std::string("Auto");
}

double VexaAFaults::GetTraceOffset(int channel)
{
    return tuning::Shown(Channel(channel).offset);
}

int VexaAFaults::GetSamplesPerDivision()
{
    return m_samplesPerDivision ? static_cast<int>(m_samplesPerDivision->GetInternalAsUINT()) : 10;
}

TzBoolAttribute* VexaAFaults::GetTraceVisibleAttr(int channel)
{
    return Channel(channel).visible;
}

TzIndexSelection* VexaAFaults::GetTraceScaleTypeAttr(int channel)
{
    return Channel(channel).scaleType;
}

void VexaAFaults::ReadTraceChannel(int k)
{
    if (!ChannelAt(k))
        return;
    char argument[8];
    std::snprintf(argument, sizeof argument, "%02X00", k + 1);
    if (!m_trace.ExecuteWithData(argument, true))
        return;
    m_channels[static_cast<std::size_t>(k)].reply = m_trace.GetReply();
    SetChannelData(k, m_channels[static_cast<std::size_t>(k)].reply);
}

void VexaAFaults::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == GetClass()) {
        TzObject::Copy(source, false);
        return;
    }
    for (int drive : m_record.copySources)
        if (source->GetClass() == drive) {
            CopyFromDrive(source);
            return;
        }
}

bool VexaAFaults::CopyFromDrive(TzObject* source)
{
    TzObject* page = setup_object::FaultPageOf(source);
    if (!page)
        for (TzObject* child : source->GetChildren())
            if (dynamic_cast<VexaAFaults*>(child))
                page = child;
    if (!page)
        return false;
    page->Refresh();
    const auto find = [](TzObject* object, const std::string& name) -> TzAttribute* {
        for (TzAttribute* attribute : object->GetProperties())
            if (attribute && attribute->GetName() == name)
                return attribute;
        return nullptr;
    };
    std::vector<std::pair<TzAttribute*, std::string>> mine = {
        {&GetFollowingErrorLimit(), "Following Error Limit"},
        {m_params.Find("AC Line Loss Fault Delay"), "AC Line Loss Fault Delay"},
        {m_samplePeriod, "Sample Period"},
    };
    for (int k = 0; k < fault_page::kChannels; ++k)
        mine.emplace_back(GetChannelSignal(k), kChannelNames[k]);
    for (const auto& [attribute, name] : mine)
        if (TzAttribute* theirs = find(page, name); attribute && theirs)
            attribute->SetInternalAsString(theirs->GetInternalAsString());
    return true;
}
