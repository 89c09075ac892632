#include "drives/motor/TzEncoderPage.h"

#include "drives/models/BrennGearUpdateMgr.h"
#include "drives/models/OstrelGearUpdateMgr.h"
#include "drives/models/PramoGearUpdateMgr.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltGearUpdateMgr.h"
#include "drives/models/QuenGearUpdateMgr.h"
#include "drives/models/TravexGearUpdateMgr.h"
#include "drives/models/VexaABGearUpdateMgr.h"
#include "drives/models/VexaADGearUpdateMgr.h"
#include "drives/models/VexaAGearUpdateMgr.h"
#include "drives/models/VexaNBGearUpdateMgr.h"
#include "drives/models/VexaNDGearUpdateMgr.h"
#include "drives/models/VexaNGearUpdateMgr.h"
#include "drives/models/VexaNVGearUpdateMgr.h"
#include "drives/models/VexaTGearUpdateMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/models/LegacyPage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzHidingUpdateMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace encoder_page {

namespace {

using drive_param::Def;
using drive_param::Edit;
using drive_param::EditOp;
using drive_param::ModbusAddress;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::Option;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;

constexpr std::array<Option, 3> kTransfer{{{0, "Same as Command Polarity"}, {1, "Always CCW"}, {2, "Always CW"}}};
constexpr auto kTransferList = drive_param::List(Options::Long, 2, kTransfer);

constexpr Def kTable[] = {
    {.id = -1, .name = "Encoder Output Forward Direction", .kind = Kind::Bool, .valueKind = Value::Text,
     .value = "false", .composite = "Follower", .start = 1, .length = 1, .falseText = "A Leads B",
     .trueText = "B Leads A"},
    {.id = -1, .name = "Encoder Output Ratio", .kind = Kind::String, .size = 0, .units = "Output Counts:Motor Counts",
     .valueKind = Value::Text, .value = "1:1", .ft = "3.11:3.12",
     .refresh = {"Encoder Output Ratio, Output Counts", "Encoder Output Ratio, Motor Counts"},
     .tipsPage = "FT3.11_12.htm"},
    {.id = 311, .name = "Encoder Output Ratio, Output Counts", .kind = Kind::Ulong, .range = Range::Drive, .min = 1,
     .max = 8388608, .valueKind = Value::Internal, .value = "1"},
    {.id = 312, .name = "Encoder Output Ratio, Motor Counts", .kind = Kind::Ulong, .range = Range::Drive, .min = 1,
     .max = 8388608, .valueKind = Value::Internal, .value = "1"},
    {.id = -1, .name = "Encoder Backup Battery", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .composite = "Auxiliary Function Selection 1", .start = 3, .length = 1, .falseText = "Installed",
     .trueText = "Not Installed"},
    {.id = -1, .name = "Absolute Single Turn Reset", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .falseText = "Enable",
     .trueText = "Disable"},
    {.id = -1, .name = "Absolute Feedback Transfer Type", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Auxiliary Function Selection 2", .start = 0, .length = 1,
     .options = &kTransferList},
    {.id = -1, .name = "Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = kStatusNotStarted},
    {.id = -1, .name = "Serial Number", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = "0"},
    {.id = -1, .name = "Tef File", .kind = Kind::String, .size = 0},
    {.id = Id(4, 23), .name = "Hall State:S1", .kind = Kind::Bool, .bit = 0, .flags = Flag::ReadOnly},
    {.id = Id(4, 23), .name = "Hall State:S2", .kind = Kind::Bool, .bit = 1, .flags = Flag::ReadOnly},
    {.id = Id(4, 23), .name = "Hall State:S3", .kind = Kind::Bool, .bit = 2, .flags = Flag::ReadOnly},
};

template <class Gear>
std::unique_ptr<platform::Observer> MakeGear(TzUlongAttribute* output, TzUlongAttribute* motor,
                                             TzStringAttribute* ratio)
{
    return std::make_unique<Gear>(output, motor, ratio);
}

// The VexaA page: the single turn reset from firmware 259, the feedback loss monitoring.
const Edit<Def> kVexaAEdits[] = {
    {EditOp::Replace, "Absolute Single Turn Reset",
     {.id = -1, .name = "Absolute Single Turn Reset", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
      .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .falseText = "Enable",
      .trueText = "Disable", .firstVersion = 259}},
    {EditOp::InsertAfter, "Absolute Feedback Transfer Type",
     {.id = -1, .name = "Incremental Feedback Loss", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
      .composite = "Auxiliary Function Selection 2", .start = 2, .length = 1, .falseText = "Monitored",
      .trueText = "Ignored"}},
};

// The VexaT page: the counts hidden, with their Modbus registers; the single turn reset
// starts disabled.
const Edit<Def> kVexaTEdits[] = {
    kVexaAEdits[1],
    {EditOp::Replace, "Encoder Output Ratio, Output Counts",
     {.id = 311, .name = "Encoder Output Ratio, Output Counts", .kind = Kind::Ulong, .range = Range::Drive, .min = 1,
      .max = 8388608, .valueKind = Value::Internal, .value = "1", .flags = Flag::Hidden}},
    {EditOp::Replace, "Encoder Output Ratio, Motor Counts",
     {.id = 312, .name = "Encoder Output Ratio, Motor Counts", .kind = Kind::Ulong, .range = Range::Drive, .min = 1,
      .max = 8388608, .valueKind = Value::Internal, .value = "1", .flags = Flag::Hidden}},
    {EditOp::Replace, "Absolute Single Turn Reset",
     {.id = -1, .name = "Absolute Single Turn Reset", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
      .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .falseText = "Enable",
      .trueText = "Disable"}},
};
constexpr ModbusAddress kVexaTModbus[] = {{311, 317, 4}, {312, 319, 4}};

// The network pages: the VexaA rows with the single turn reset on every firmware; VexaNV
// starts with the battery installed and the single turn reset disabled.
const Edit<Def> kNetworkEdits[] = {kVexaAEdits[1]};
const Edit<Def> kVexaNVEdits[] = {
    kVexaAEdits[1],
    kVexaTEdits[3],
    {EditOp::Replace, "Encoder Backup Battery",
     {.id = -1, .name = "Encoder Backup Battery", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
      .composite = "Auxiliary Function Selection 1", .start = 3, .length = 1, .falseText = "Installed",
      .trueText = "Not Installed"}},
};

// A network page: no firmware gates, the options left as they are on attach, the two
// absolute options out of the property list in the HBR edition, copies from its own class.
Record Network(int classId, std::uint32_t version,
               std::unique_ptr<platform::Observer> (*gear)(TzUlongAttribute*, TzUlongAttribute*, TzStringAttribute*),
               std::span<const Def> table, unsigned driveSources = 0)
{
    return Record{.classId = classId,
                  .version = version,
                  .gear = gear,
                  .table = table,
                  .driveSources = driveSources,
                  .attachEnablesOptions = false,
                  .hbrCountsOnly = true};
}

// VexaN: the single turn reset from firmware 262, the feedback loss monitoring.
const Edit<Def> kVexaNEdits[] = {
    {EditOp::Replace, "Absolute Single Turn Reset",
     {.id = -1, .name = "Absolute Single Turn Reset", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
      .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .falseText = "Enable",
      .trueText = "Disable", .firstVersion = 262}},
    kVexaAEdits[1],
};

// The Travex page: the single turn reset from firmware 276, the feedback loss monitoring,
// and a ratio text with its FT number but no help page.
const Edit<Def> kTravexEdits[] = {
    {EditOp::Replace, "Encoder Output Ratio",
     {.id = -1, .name = "Encoder Output Ratio", .kind = Kind::String, .size = 0, .units = "Output Counts:Motor Counts",
      .valueKind = Value::Text, .value = "1:1", .ft = "3.11:3.12",
      .refresh = {"Encoder Output Ratio, Output Counts", "Encoder Output Ratio, Motor Counts"}}},
    {EditOp::Replace, "Absolute Single Turn Reset",
     {.id = -1, .name = "Absolute Single Turn Reset", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
      .composite = "Auxiliary Function Selection 1", .start = 2, .length = 1, .falseText = "Enable",
      .trueText = "Disable", .firstVersion = 276}},
    kVexaAEdits[1],
};


// The serial drives' pages: the direction a character of "Pr-3.00", the ratio as two
// counts of parameters 303 and 304, the options characters of the drive's composites, only
// the two counts listed; Solt adds the incremental feedback loss monitoring, Brenn the
// absolute feedback transfer direction.
#define TZ_SERIAL_COUNT(ID, NAME, MAX, VALUE)                                                                  \
    Def{.id = ID, .name = NAME, .kind = Kind::Ulong, .range = Range::Drive, .min = 1, .max = MAX,             \
        .valueKind = Value::Internal, .value = VALUE}
#define TZ_SERIAL_HALL(NAME, BIT) Def{.id = Id(4, 23), .name = NAME, .kind = Kind::Bool, .bit = BIT, .flags = Flag::ReadOnly}

constexpr Def kDirection{.id = -1, .name = "Encoder Output Forward Direction", .kind = Kind::Bool,
                         .valueKind = Value::Text, .value = "false", .composite = "Pr-3.00", .start = 1, .length = 1,
                         .falseText = "A Leads B", .trueText = "B Leads A"};
constexpr Def kSerialStatus{.id = -1, .name = "Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
                            .value = kStatusNotStarted};
constexpr Def kSerialNumber{.id = -1, .name = "Serial Number", .kind = Kind::String, .size = 0,
                            .valueKind = Value::Text, .value = "0"};
constexpr Def kTefFile{.id = -1, .name = "Tef File", .kind = Kind::String, .size = 0};

constexpr Def kSoltTable[] = {
    kDirection,
    {.id = -1, .name = "Output Ratio", .kind = Kind::String, .size = 0, .units = "Output Counts:Motor Counts",
     .valueKind = Value::Text, .value = "2048:2048",
     .refresh = {"Output Ratio Output Counts", "Output Ratio Motor Counts"}},
    TZ_SERIAL_COUNT(303, "Output Ratio Output Counts", 65535, "2048"),
    TZ_SERIAL_COUNT(304, "Output Ratio Motor Counts", 65535, "2048"),
    {.id = -1, .name = "Encoder Backup Battery", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .composite = "Prm-001", .start = 2, .length = 1, .falseText = "Installed", .trueText = "Not Installed"},
    {.id = -1, .name = "Incremental Feedback Loss", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Prm-001", .start = 1, .length = 1, .falseText = "Monitored", .trueText = "Ignored"},
    kSerialStatus,
    kSerialNumber,
    kTefFile,
    TZ_SERIAL_HALL("S1", 0),
    TZ_SERIAL_HALL("S2", 1),
    TZ_SERIAL_HALL("S3", 2),
};

constexpr Def kBrennTable[] = {
    kDirection,
    {.id = -1, .name = "Output Ratio", .kind = Kind::String, .size = 0, .units = "Output Counts:Motor Counts",
     .valueKind = Value::Text, .value = "1:1", .refresh = {"Output Ratio Output Counts", "Output Ratio Motor Counts"}},
    TZ_SERIAL_COUNT(303, "Output Ratio Output Counts", 32768, "1"),
    TZ_SERIAL_COUNT(304, "Output Ratio Motor Counts", 32768, "1"),
    {.id = -1, .name = "Encoder Backup Battery", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .composite = "Auxiliary Function Selection 1", .start = 3, .length = 1, .falseText = "Installed",
     .trueText = "Not Installed"},
    {.id = -1, .name = "Absolute Feedback Transfer Type", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .composite = "Auxiliary Function Selection 2", .start = 0, .length = 1,
     .options = &kTransferList},
    kSerialStatus,
    kSerialNumber,
    kTefFile,
    TZ_SERIAL_HALL("Hall State:S1", 0),
    TZ_SERIAL_HALL("Hall State:S2", 1),
    TZ_SERIAL_HALL("Hall State:S3", 2),
};

constexpr Def kPramoTable[] = {
    kDirection,
    kBrennTable[1],
    TZ_SERIAL_COUNT(303, "Output Ratio Output Counts", 65535, "1"),
    TZ_SERIAL_COUNT(304, "Output Ratio Motor Counts", 65535, "1"),
    {.id = -1, .name = "Encoder Backup Battery", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .composite = "Auxiliary Function Selection 1", .start = 3, .length = 1, .falseText = "Installed",
     .trueText = "Not Installed"},
    kSerialStatus,
    kSerialNumber,
    kTefFile,
    TZ_SERIAL_HALL("Hall State:U Phase", 0),
    TZ_SERIAL_HALL("Hall State:V Phase", 1),
    TZ_SERIAL_HALL("Hall State:W Phase", 2),
};

#undef TZ_SERIAL_COUNT
#undef TZ_SERIAL_HALL

constexpr const char* kSerialProperties[] = {"Output Ratio Output Counts", "Output Ratio Motor Counts"};
// The encoder types without a battery of their own.
constexpr const char* kNoBattery[] = {"Incremental", "Sine/Cosine", "SRS/SRM"};

Record Serial(int classId, std::uint32_t version,
              std::unique_ptr<platform::Observer> (*gear)(TzUlongAttribute*, TzUlongAttribute*, TzStringAttribute*),
              std::span<const Def> table, int motorClassId)
{
    return Record{.classId = classId,
                  .version = version,
                  .gear = gear,
                  .table = table,
                  .driveSources = 0,
                  .attachEnablesOptions = false,
                  .ratioName = "Output Ratio",
                  .outputCountsName = "Output Ratio Output Counts",
                  .motorCountsName = "Output Ratio Motor Counts",
                  .properties = kSerialProperties,
                  .motorClassId = motorClassId,
                  .batteryHidden = kNoBattery};
}

} // namespace

const Record& Solt()
{
    static const Record record = [] {
        Record made = Serial(-142, 77, &MakeGear<SoltGearUpdateMgr>, kSoltTable, -143);
        made.resetArgument = "0A";
        return made;
    }();
    return record;
}

const Record& Brenn()
{
    static const Record record = [] {
        Record made = Serial(-109, 75525, &MakeGear<BrennGearUpdateMgr>, kBrennTable, -110);
        made.batteryHidden = {};
        made.driveSources = FromPramo;
        return made;
    }();
    return record;
}

const Record& Pramo()
{
    static const Record record = Serial(-126, 256, &MakeGear<PramoGearUpdateMgr>, kPramoTable, -127);
    return record;
}

const Record& VexaN()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kVexaNEdits);
    static const Record record = [] {
        Record made = Network(-548, 527, &MakeGear<VexaNGearUpdateMgr>, table, FromVexaA | FromBrenn);
        made.optionsFrom = 262;
        made.newNamesFrom = 276;
        made.hbrHasNoOptions = true;
        return made;
    }();
    return record;
}

const Record& VexaA()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kVexaAEdits);
    static const Record record{.classId = -589,
                               .version = 526,
                               .gear = &MakeGear<VexaAGearUpdateMgr>,
                               .table = table,
                               .optionsFrom = 259};
    return record;
}

const Record& VexaT()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kVexaTEdits);
    static const Record record{.classId = -689,
                               .version = 516,
                               .gear = &MakeGear<VexaTGearUpdateMgr>,
                               .table = table,
                               .name = "Encoders",
                               .modbus = kVexaTModbus,
                               .driveSources = 0};
    return record;
}

const Record& VexaNV()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kVexaNVEdits);
    static const Record record = Network(-1489, 256, &MakeGear<VexaNVGearUpdateMgr>, table);
    return record;
}

const Record& VexaNB()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kNetworkEdits);
    static const Record record = Network(-848, 286, &MakeGear<VexaNBGearUpdateMgr>, table);
    return record;
}

const Record& VexaND()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kNetworkEdits);
    static const Record record =
        Network(-1248, 267, &MakeGear<VexaNDGearUpdateMgr>, table, FromVexaA | FromBrenn);
    return record;
}

// The Ostrel and Quen pages: the network rows on every firmware and in every edition, copies
// from their own class and the counts of a VexaA or Brenn drive.
const Record& Ostrel()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kNetworkEdits);
    static const Record record = [] {
        Record made = Network(-1189, 256, &MakeGear<OstrelGearUpdateMgr>, table, FromVexaA | FromBrenn);
        made.hbrCountsOnly = false;
        return made;
    }();
    return record;
}

const Record& Quen()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kNetworkEdits);
    static const Record record = [] {
        Record made = Network(-989, 260, &MakeGear<QuenGearUpdateMgr>, table, FromVexaA | FromBrenn);
        made.hbrCountsOnly = false;
        return made;
    }();
    return record;
}

// The Travex page: the two counts are its only properties, on every firmware and in every
// edition; it takes the counts of a VexaA or Brenn drive.
const Record& Travex()
{
    static const std::vector<Def> table = drive_param::Edited(kTable, kTravexEdits);
    static const Record record = [] {
        Record made = Network(-786, 276, &MakeGear<TravexGearUpdateMgr>, table, FromVexaA | FromBrenn);
        made.hbrCountsOnly = false;
        made.countsOnly = true;
        return made;
    }();
    return record;
}

const Record& VexaAB()
{
    static const Record record{.classId = -889, .version = 260, .gear = &MakeGear<VexaABGearUpdateMgr>};
    return record;
}

const Record& VexaAD()
{
    static const Record record{.classId = -1289, .version = 258, .gear = &MakeGear<VexaADGearUpdateMgr>};
    return record;
}

} // namespace encoder_page

TzEncoderPage::TzEncoderPage(const encoder_page::Record& record) : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
    SetVersion(record.version);
}

TzEncoderPage::~TzEncoderPage() = default;

void TzEncoderPage::Init()
{
    TzObject::Init();
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    GetName()->SetValue(m_record.name, TzValueOrigin::Own);
    // Without its drive the page's fields of the drive's composites stand alone.
    m_params.compositeOf = [this](const char* name) { return tuning::DriveAttribute(this, name); };
    m_params.Build(m_record.table.empty() ? std::span<const drive_param::Def>(encoder_page::kTable) : m_record.table);
    m_params.SetModbusAddresses(m_record.modbus);
    m_params.LinkRefreshPartners();
    m_write.SetObject(this);
    m_write.Define("SED", "", 0);
    m_reset.SetObject(this);
    m_reset.Define("ETC", m_record.resetArgument, 1);
    AddCommand(&m_write);
    AddCommand(&m_reset);
    if (!m_record.properties.empty()) {
        for (const char* name : m_record.properties)
            AddProperty(&Attr(name));
    } else {
        const bool countsOnly = m_record.countsOnly || (m_record.hbrCountsOnly && vexa_drive::HbrEdition());
        for (const char* name : {"Encoder Output Ratio, Output Counts", "Encoder Output Ratio, Motor Counts",
                                 "Encoder Backup Battery", "Absolute Single Turn Reset"})
            if (!countsOnly || std::string_view(name).starts_with("Encoder Output Ratio"))
                AddProperty(&Attr(name));
    }
    if (GetParent())
        NameByFirmware(GetParent()->GetVersion());
    if (m_record.gear)
        m_gear = m_record.gear(&static_cast<TzUlongAttribute&>(Attr(m_record.outputCountsName)),
                               &static_cast<TzUlongAttribute&>(Attr(m_record.motorCountsName)),
                               &static_cast<TzStringAttribute&>(Attr(m_record.ratioName)));
    // The motor's encoder type hides the battery row of the types that need none.
    TzObject* motor =
        m_record.motorClassId && GetParent() ? drive_rules::FindDescendant(GetParent(), m_record.motorClassId) : nullptr;
    if (TzAttribute* type = !m_record.batteryHidden.empty() ? legacy::AttributeNamed(motor, "Encoder") : nullptr)
        m_batteryHiding = std::make_unique<TzHidingUpdateMgr>(
            type, &Attr("Encoder Backup Battery"),
            std::vector<std::string>(m_record.batteryHidden.begin(), m_record.batteryHidden.end()));
}

TzAttribute* TzEncoderPage::MotorAutoIden() const
{
    if (!m_record.motorClassId || !GetParent())
        return nullptr;
    return legacy::AttributeNamed(drive_rules::FindDescendant(GetParent(), m_record.motorClassId), "Auto Motor Iden");
}

void TzEncoderPage::DisableDrive()
{
    if (auto* drive = dynamic_cast<Drive*>(GetParent()))
        drive->GetServoOffCommand().Execute(true);
    else if (auto* solt = dynamic_cast<SoltDrive*>(GetParent()))
        solt->Command("SVROF").Execute(true);
}

std::uint32_t TzEncoderPage::Firmware() const
{
    return tuning::DriveFirmware(this);
}

void TzEncoderPage::NameByFirmware(std::uint32_t firmware)
{
    if (m_record.newNamesFrom == 0)
        return;
    const bool older = vexa_drive::HbrEdition() || firmware < m_record.newNamesFrom;
    Attr("Encoder Output Ratio").SetName(older ? "Output Ratio" : "Encoder Output Ratio");
    Attr("Absolute Single Turn Reset").SetName(older ? "Absolute Single-Turn Reset" : "Absolute Single Turn Reset");
}

bool TzEncoderPage::HasOptions(std::uint32_t firmware) const
{
    if (m_record.hbrHasNoOptions && vexa_drive::HbrEdition())
        return false;
    return m_record.optionsFrom == 0 || firmware >= m_record.optionsFrom;
}

void TzEncoderPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // On line the drive attaches its pages with its firmware version.
    const bool onLine = device && !device->IsOffLine();
    NameByFirmware(onLine && version ? version : Firmware());
    if (m_record.attachEnablesOptions) {
        const bool options = m_record.optionsFrom == 0 || Firmware() >= m_record.optionsFrom;
        Attr("Encoder Backup Battery").SetEnabled(options);
        Attr("Absolute Single Turn Reset").SetEnabled(options);
    }
    TzObject::Attach(device, instance, version);
}

void TzEncoderPage::Copy(TzObject* source, bool)
{
    constexpr int kPramoDrive = -136;
    constexpr int kPramoEncoder = -126;
    if (!source)
        return;
    const char* own[2] = {m_record.outputCountsName, m_record.motorCountsName};
    if (source->GetClass() == m_record.classId) {
        auto* page = dynamic_cast<TzEncoderPage*>(source);
        const bool sourceHas = !page || page->HasOptions(page->Firmware());
        const bool targetHas = HasOptions(Firmware());
        if (!page || (sourceHas && targetHas)) {
            TzObject::Copy(source, false);
            return;
        }
        source->Refresh();
        for (const char* name : own)
            static_cast<TzUlongAttribute&>(Attr(name)).SetValue(
                static_cast<TzUlongAttribute&>(page->Attr(name)).GetValue(), TzValueOrigin::Held);
        if (targetHas) {
            // The source had no absolute options to give: the target's first ones.
            static_cast<TzBoolAttribute&>(Attr("Encoder Backup Battery")).SetAsString("Not Installed", TzValueOrigin::Own);
            static_cast<TzBoolAttribute&>(Attr("Absolute Single Turn Reset")).SetAsString("Enable", TzValueOrigin::Own);
        }
        return;
    }
    // From a drive of a listed family: the output ratio's two counts of its encoder page.
    const unsigned sources = m_record.driveSources;
    TzObject* page = nullptr;
    std::pair<const char*, int> counts[2] = {{"Encoder Output Ratio, Output Counts", -1},
                                             {"Encoder Output Ratio, Motor Counts", -1}};
    if (auto* vexaN = dynamic_cast<VexaNetworkDrive*>(source);
        (sources & encoder_page::FromVexaN) && vexaN && source->GetClass() == VexaADrive::kVexaNClassId)
        page = vexaN->GetPage(VexaNetworkDrive::Page::Encoder);
    else if (auto* vexaA = dynamic_cast<VexaADrive*>(source);
             (sources & encoder_page::FromVexaA) && vexaA && source->GetClass() == VexaADrive::kClassId)
        page = vexaA->GetEncoder();
    else if ((sources & encoder_page::FromBrenn) && dynamic_cast<BrennDrive*>(source) &&
             source->GetClass() == BrennDrive::kClassId) {
        page = drive_rules::FindDescendant(source, BrennEncoder::kClassId);
        counts[0] = {"Output Ratio Output Counts", 303};
        counts[1] = {"Output Ratio Motor Counts", 304};
    } else if ((sources & encoder_page::FromPramo) && source->GetClass() == kPramoDrive) {
        page = drive_rules::FindDescendant(source, kPramoEncoder);
        counts[0] = {"Output Ratio Output Counts", 303};
        counts[1] = {"Output Ratio Motor Counts", 304};
    }
    if (!page)
        return;
    page->Refresh();
    for (int i = 0; i < 2; ++i)
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == counts[i].first &&
                (counts[i].second == -1 || attribute->GetAttribute() == counts[i].second)) {
                if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
                    static_cast<TzUlongAttribute&>(Attr(own[i])).SetValue(value->GetValue(), TzValueOrigin::Held);
                break;
            }
}

void TzEncoderPage::SetStatus(const char* text)
{
    Attr("Status").SetAsString(text, TzValueOrigin::Own);
}

bool TzEncoderPage::ProgramEncoder()
{
    SetStatus(encoder_page::kStatusPreparing);
    tef::Image image{};
    switch (tef::Read(Attr("Tef File").GetAsString(), image)) {
    case tef::Load::CannotOpen:
        SetStatus(encoder_page::kStatusCannotOpen);
        return false;
    case tef::Load::TooShort:
        SetStatus(encoder_page::kStatusInvalid);
        return false;
    case tef::Load::BadChecksum:
        SetStatus(encoder_page::kStatusCorrupted);
        return false;
    case tef::Load::Ok:
        break;
    }
    // Bytes past 31 belong to the image itself: a longer number is refused, not cut.
    if (!tef::PutSerial(image, Attr("Serial Number").GetAsString())) {
        SetStatus(encoder_page::kStatusSerialTooLong);
        return false;
    }
    DisableDrive();
    // A serial drive reads the new data when its identification is switched off and on.
    TzAttribute* autoIden = MotorAutoIden();
    if (autoIden)
        autoIden->SetAsString("Enabled", TzValueOrigin::Own);
    image[tef::kChecksum] = tef::Checksum(image);
    SetStatus(encoder_page::kStatusWriting);
    if (!WriteTefImage(image))
        return false;
    if (autoIden) {
        autoIden->SetAsString("Disabled", TzValueOrigin::Own);
        autoIden->SetAsString("Enabled", TzValueOrigin::Own);
    }
    SetStatus(encoder_page::kStatusComplete);
    return true;
}

bool TzEncoderPage::WriteTefImage(const tef::Image& image)
{
    for (std::size_t i = 0; i < image.size(); ++i)
        if (!m_write.ExecuteWithData(tef::SedData(i, image[i]), true)) {
            SetStatus(encoder_page::kStatusWriteFailed);
            return false;
        }
    return true;
}
