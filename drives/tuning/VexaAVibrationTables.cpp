// The vibration suppression records of the VexaA, VexaAD, VexaT and VexaNB pages: the
// VexaAB table and node with each family's identity, copies and ids (drives/tuning engines).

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

// The VexaAB table, "Vibration Setting" shown or hidden.
std::vector<Def> Table(bool hidden)
{
    std::vector<Def> table(vexaab_tuning::VibrationTable().begin(), vexaab_tuning::VibrationTable().end());
    for (Def& def : table)
        if (std::string_view(def.name) == kSetting)
            def.flags = hidden ? def.flags | unsigned{Hidden} : def.flags & ~unsigned{Hidden};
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

} // namespace vexaa_tuning
