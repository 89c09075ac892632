// The vibration suppression records of the VexaA, VexaAD, VexaT, VexaNB, VexaN, VexaND,
// VexaNV, Ostrel, Quen and Travex pages: the VexaAB table and node with each family's identity, copies
// and ids (drives/tuning engines).

#include "drives/tuning/VexaATuningTables.h"

#include "drives/tuning/TzVibration.h"
#include "drives/tuning/TzVibrationNodeMgr.h"
#include "drives/tuning/VexaABTuningTables.h"

#include <string_view>
#include <vector>

namespace {

using namespace drive_param;
using tuning::CopySource;
using tuning::VibrationRecord;

constexpr const char* kSetting = "Vibration Setting";
constexpr int kVexaNBDrive = -859;
constexpr int kVexaNBVibration = -822;

// The VexaAB table, "Vibration Setting" shown or hidden; the setting and its two fields
// from firmware `from` on (0: any).
std::vector<Def> Table(bool hidden, std::uint32_t from = 0)
{
    std::vector<Def> table(vexaab_tuning::VibrationTable().begin(), vexaab_tuning::VibrationTable().end());
    for (Def& def : table) {
        const std::string_view name = def.name;
        if (name == kSetting)
            def.flags = hidden ? def.flags | unsigned{Hidden} : def.flags & ~unsigned{Hidden};
        if (name == kSetting || (def.composite && std::string_view(def.composite) == kSetting))
            def.firstVersion = from;
    }
    return table;
}

VibrationRecord Record(int classId, std::uint32_t version, std::span<const Def> table,
                       std::span<const CopySource> copies)
{
    VibrationRecord record = vexaab_tuning::VibrationRecord();
    record.page.classId = classId;
    record.page.version = version;
    record.page.table = table;
    record.copy.sources = copies;
    return record;
}

const std::vector<CopySource>& AnalogCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::VibrationFromBrenn()},
        {vexaab_tuning::kVexaNDrive, vexaab_tuning::kVexaNVibration, vexaab_tuning::VibrationFromNetwork()},
    };
    return sources;
}

const std::vector<CopySource>& VexaNBCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::VibrationFromBrenn()},
        {kVexaNBDrive, kVexaNBVibration, vexaab_tuning::VibrationFromNetwork()},
    };
    return sources;
}

// VexaND: its own drive and page, and a Brenn drive.
constexpr int kVexaNDDrive = -1259;
constexpr int kVexaNDVibration = -1222;
const std::vector<CopySource>& VexaNDCopies()
{
    static const std::vector<CopySource> sources = {
        {vexaab_tuning::kBrennDrive, vexaab_tuning::kBrennTuning, vexaab_tuning::VibrationFromBrenn()},
        {kVexaNDDrive, kVexaNDVibration, vexaab_tuning::VibrationFromNetwork()},
    };
    return sources;
}

const tuning::ModbusRegister kVexaTModbus[] = {{322, 333}};

// ---- the nodes ---------------------------------------------------------------------------

struct NodeIds {
    unsigned menu;
    unsigned help;
    unsigned propsHelp;
    unsigned save;
    unsigned copyTo1st;
    unsigned copyTo2nd;
    unsigned clear;
};

tuning::NodeRecord Node(const NodeIds& ids, std::vector<tuning::CommandRow>& rows)
{
    rows = {{4810, "Save Parameters", ids.save},
            {4818, "Copy Calculations To 1st Damping Parameters", ids.copyTo1st},
            {4819, "Copy Calculations To 2nd Damping Parameters", ids.copyTo2nd},
            {4820, "Clear Measurements", ids.clear}};
    tuning::NodeRecord record = vexaab_tuning::VibrationNode();
    record.menu = ids.menu;
    record.helpTopic = ids.help;
    record.propsHelpTopic = ids.propsHelp;
    record.rows = rows;
    record.saveCommand = ids.save;
    return record;
}

tuning::VibrationNodeCommands Commands(const NodeIds& ids)
{
    tuning::VibrationNodeCommands commands = vexaab_tuning::VibrationCommands();
    commands.copyTo1st = ids.copyTo1st;
    commands.copyTo2nd = ids.copyTo2nd;
    commands.clear = ids.clear;
    return commands;
}

constexpr NodeIds kVexaAIds{370, 1323, 1382, 42530, 42533, 42536, 42537};
constexpr NodeIds kVexaADIds{61500, 1910, 1948, 61529, 61532, 61535, 61536};
constexpr NodeIds kVexaTIds{450, 1523, 1582, 42701, 42704, 42707, 42708};
constexpr NodeIds kVexaNBIds{513, 1775, 1775, 42836, 42839, 42842, 42843};
constexpr NodeIds kVexaNIds{390, 1475, 1475, 42550, 42553, 42556, 42557};
constexpr NodeIds kVexaNDIds{61564, 2017, 2017, 61595, 61598, 61601, 61602};
constexpr NodeIds kVexaNVIds{515, 2365, 2365, 6003, 6054, 6055, 6056};
constexpr NodeIds kOstrelIds{514, 2177, 2177, 42552, 61793, 42554, 42555};
constexpr NodeIds kQuenIds{46000, 1875, 1875, 46031, 46034, 46037, 46038};
constexpr NodeIds kTravexIds{61674, 2098, 2098, 61704, 61707, 61710, 61711};

} // namespace

namespace vexaa_tuning {

#define TZ_VIBRATION_NODE(Family, ids)                                                                         \
    const tuning::NodeRecord& Family##VibrationNode()                                                          \
    {                                                                                                          \
        static std::vector<tuning::CommandRow> rows;                                                           \
        static const tuning::NodeRecord record = Node(ids, rows);                                              \
        return record;                                                                                         \
    }                                                                                                          \
    const tuning::VibrationNodeCommands& Family##VibrationCommands()                                           \
    {                                                                                                          \
        static const tuning::VibrationNodeCommands commands = Commands(ids);                                   \
        return commands;                                                                                       \
    }
TZ_VIBRATION_NODE(VexaA, kVexaAIds)
TZ_VIBRATION_NODE(VexaAD, kVexaADIds)
TZ_VIBRATION_NODE(VexaT, kVexaTIds)
TZ_VIBRATION_NODE(VexaNB, kVexaNBIds)
TZ_VIBRATION_NODE(VexaN, kVexaNIds)
TZ_VIBRATION_NODE(VexaND, kVexaNDIds)
TZ_VIBRATION_NODE(VexaNV, kVexaNVIds)
TZ_VIBRATION_NODE(Ostrel, kOstrelIds)
TZ_VIBRATION_NODE(Quen, kQuenIds)
TZ_VIBRATION_NODE(Travex, kTravexIds)
#undef TZ_VIBRATION_NODE

// VexaA: a copy needs firmware 276 on the source's drive, older gives "0010".
const VibrationRecord& VexaAVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = [] {
        VibrationRecord r = Record(-523, 526, table, AnalogCopies());
        r.copy.sameClassFrom = 276;
        r.copy.driveFrom = 276;
        r.copy.olderSetting = "0010";
        return r;
    }();
    return record;
}

const VibrationRecord& VexaADVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-1223, 258, table, AnalogCopies());
    return record;
}

// VexaT: only its own pages; "Vibration Setting" at Modbus register 333.
const VibrationRecord& VexaTVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = [] {
        VibrationRecord r = Record(-657, 516, table, {});
        r.page.modbusByNumber = true;
        r.page.modbus = kVexaTModbus;
        return r;
    }();
    return record;
}

// VexaNB: the setting shown, copies at any firmware.
const VibrationRecord& VexaNBVibrationRecord()
{
    static const std::vector<Def> table = Table(false);
    static const VibrationRecord record = Record(-822, 286, table, VexaNBCopies());
    return record;
}

// VexaN: the setting and its fields from firmware 276 on; a copy needs 276 on the source's
// drive (older gives "0010"), as VexaA's does.
const VibrationRecord& VexaNVibrationRecord()
{
    static const std::vector<Def> table = Table(true, 276);
    static const VibrationRecord record = [] {
        VibrationRecord r = Record(-522, 527, table, AnalogCopies());
        r.copy.sameClassFrom = 276;
        r.copy.driveFrom = 276;
        r.copy.olderSetting = "0010";
        return r;
    }();
    return record;
}

// VexaND: its own drive's and page's setting at any firmware, "0010" from a Brenn drive.
const VibrationRecord& VexaNDVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-1222, 267, table, VexaNDCopies());
    return record;
}

// VexaNV and Ostrel: only a page of their own class.
const VibrationRecord& VexaNVVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-1467, 256, table, {});
    return record;
}

const VibrationRecord& OstrelVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-1167, 256, table, {});
    return record;
}

// Quen and Travex: alike but for their identity; only a page of their own class.
const VibrationRecord& QuenVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-967, 260, table, {});
    return record;
}

const VibrationRecord& TravexVibrationRecord()
{
    static const std::vector<Def> table = Table(true);
    static const VibrationRecord record = Record(-765, 276, table, {});
    return record;
}

} // namespace vexaa_tuning
