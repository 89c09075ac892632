// The analog output pages of the Vexa analog line, VexaND, Ostrel, Quen, Solt, Brenn and
// Pramo.

#include "drives/io/AnalogOutputPage.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/VexaAAnalogOutSignals.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/scope/BrennChannelOptionList.h"
#include "drives/scope/OstrelChannelOptionList.h"
#include "drives/scope/PramoChannelOptionList.h"
#include "drives/scope/QuenChannelOptionList.h"
#include "drives/scope/SoltChannelOptionList.h"
#include "drives/scope/VexaNDChannelOptionList.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/views/TzMenuTable.h"

namespace analog_out {

namespace {

using namespace drive_param;

// The VexaND, Quen, Ostrel, Brenn and Pramo signal lists are all built with this mask, so a change
// here reaches each of those pages; Solt has a mask of its own.
constexpr std::uint32_t kCategories = 0x997F7FFF;
constexpr std::uint32_t kNetworkFeatures = 0x33FC;
constexpr std::uint32_t kSoltCategories = 0x7F8F7FFF;

// The initial value is text even though the parameter is an unsigned long. The tables pass "0" for
// output 1 and "1" for output 2, so the two outputs start on different selections. The serial
// pages pass 0 as nameId, which goes with stringIds being false in their records.
constexpr Def Selection(int id, const char* name, int nameId, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .valueKind = Value::Internal, .value = value,
            .nameId = nameId};
}

// The range is on the stored value, as on every page of the drives.
constexpr Def ScaleOf(int id, const char* name, int nameId, double max, const char* unitsObject)
{
    // The minimum of 1 keeps a zero scale out of the range. No value is given here because the
    // family record carries the starting scale as initialScale. A null unitsObject is used by the
    // tables of the SerialUnits families.
    return {.id = id, .name = name, .kind = Kind::Ulong, .unitsObject = unitsObject, .range = Range::Drive,
            .min = 1, .max = max, .nameId = nameId};
}

// A macro rather than an array, because kAxisOutputs has to splice the same four rows in front of
// its own. It ends without a comma, so the place of use supplies one when more rows follow.
#define TZ_VEXA_OUTPUTS                                                                                      \
    Selection(505, "Analog Output Ch 1 Selection", 45346, "0"),                                              \
        Selection(506, "Analog Output Ch 2 Selection", 45347, "1"),                                          \
        ScaleOf(507, "Analog Output Ch 1 Scale", 45348, 99999, "AnalogOut1Units"),                           \
        ScaleOf(508, "Analog Output Ch 2 Scale", 45349, 99999, "AnalogOut2Units")

constexpr Def kVexaOutputs[] = {TZ_VEXA_OUTPUTS};

// The three-axis drives: the axis of each output is a digit of parameter 556.
constexpr const char* kChannel = "Analog Output Channel";
constexpr Option kAxes[] = {{0, "Axis A"}, {1, "Axis B"}, {2, "Axis C"}};
constexpr OptionList kAxisList{Options::Long, 2, kAxes};

// An axis choice has no parameter id of its own (-1) and lives in one digit of the composite.
// Channel 1 uses start 3 and channel 2 start 2, each of length 1, so the two never share a digit.
// The default "Axis A" has option value 0, which agrees with the composite's default "0000";
// change one and the other must follow.
constexpr Def Axis(const char* name, int nameId, int start)
{
    return {.id = -1, .name = name, .kind = Kind::Choice, .valueKind = Value::Text, .value = "Axis A",
            .composite = kChannel, .start = start, .length = 1, .options = &kAxisList,
            .refresh = {kChannel}, .nameId = nameId};
}

// The composite row has to stay in this table with the two axis rows, since they refer to it by
// the name in kChannel and not by its id 556.
constexpr Def kAxisOutputs[] = {
    TZ_VEXA_OUTPUTS,
    {.id = 556, .name = kChannel, .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden | Bitfield},
    Axis("Analog Output Ch 1 Axis", 45350, 3),
    Axis("Analog Output Ch 2 Axis", 45351, 2),
};
#undef TZ_VEXA_OUTPUTS

// Expands to a whole braced table with four consecutive ids: FIRST = 512 gives selections 512 and
// 513 and scales 514 and 515. Both selections are named "Signal" and both scales "Scale", so the
// id, not the name, tells the two outputs apart.
#define TZ_SERIAL_OUTPUTS(FIRST, MAX, UNITS1, UNITS2)                                                        \
    {                                                                                                        \
        Selection(FIRST, "Signal", 0, "0"), Selection(FIRST + 1, "Signal", 0, "1"),                          \
            ScaleOf(FIRST + 2, "Scale", 0, MAX, UNITS1), ScaleOf(FIRST + 3, "Scale", 0, MAX, UNITS2),         \
    }

constexpr Def kBrennOutputs[] = TZ_SERIAL_OUTPUTS(513, 99999, "AnalogOut1Units", "AnalogOut2Units");
constexpr Def kPramoOutputs[] = TZ_SERIAL_OUTPUTS(513, 99999, nullptr, nullptr);
constexpr Def kSoltOutputs[] = TZ_SERIAL_OUTPUTS(512, 5000, nullptr, nullptr);
#undef TZ_SERIAL_OUTPUTS

// The first three registers equal their parameter ids but parameter 508 sits at 509, so a register
// can't be computed from the id and each one is listed.
constexpr ModbusAddress kVexaTModbus[] = {{505, 505}, {506, 506}, {507, 507, 4}, {508, 509, 4}};

// ---- the signal lists ------------------------------------------------------------------

std::unique_ptr<TzChannelOptionList> VexaASignals(TzObject* drive)
{
    // The cast yields null both for a null drive and for a drive of another kind, so either way
    // the caller gets no list. VexaA, VexaAB, VexaAD and VexaT share this maker, so their drives
    // must be VexaADrive objects to get signals.
    auto* vexa = dynamic_cast<VexaADrive*>(drive);
    if (!vexa)
        return nullptr;
    return std::make_unique<VexaAAnalogOutSignals>(*vexa);
}

// List must derive from TzChannelOptionList, take the network drive, both masks and a final number
// in its constructor, and offer AddAnalogOutputOptions. The options are added after construction,
// before the list is handed out.
template <class List>
std::unique_ptr<TzChannelOptionList> NetworkSignals(TzObject* drive)
{
    auto* network = dynamic_cast<VexaNetworkDrive*>(drive);
    if (!network)
        return nullptr;
    auto list = std::make_unique<List>(*network, kCategories, kNetworkFeatures, 0);
    list->AddAnalogOutputOptions();
    return list;
}

std::unique_ptr<TzChannelOptionList> BrennSignals(TzObject* drive)
{
    auto* brenn = dynamic_cast<BrennDrive*>(drive);
    if (!brenn)
        return nullptr;
    // The variant is worked out from the firmware version at the moment the list is made, so a
    // list made earlier doesn't follow a later change of version.
    auto list = std::make_unique<BrennChannelOptionList>(*brenn, kCategories, BrennVariant(brenn->FirmwareVersion()));
    list->AddOptions();
    return list;
}

std::unique_ptr<TzChannelOptionList> SoltSignals(TzObject* drive)
{
    auto* solt = dynamic_cast<SoltDrive*>(drive);
    if (!solt)
        return nullptr;
    auto list = std::make_unique<SoltChannelOptionList>(*solt, kSoltCategories);
    list->AddOptions();
    return list;
}

std::unique_ptr<TzChannelOptionList> PramoSignals(TzObject* drive)
{
    auto* pramo = dynamic_cast<PramoDrive*>(drive);
    if (!pramo)
        return nullptr;
    auto list = std::make_unique<PramoChannelOptionList>(*pramo, kCategories);
    list->AddOptions();
    return list;
}

// ---- the records -----------------------------------------------------------------------

struct VexaNode {
    // The records fill these fields by position: menu, help, propsHelp, save. All four are
    // unsigned, so swapped numbers still compile.
    unsigned menu;
    unsigned help;
    unsigned propsHelp;
    unsigned save;
};

// Holds what the Vexa records have in common; the arguments are what differs. The record refers to
// its tables through spans and pointers, so a table passed in must have static storage, as the
// constants above do. Without a modbus argument the register table is empty.
constexpr Family Vexa(int classId, std::uint32_t version, double initial, ScaleRule rule, SignalListMaker makeSignals,
                      CopyRule copy, VexaNode node, std::span<const ModbusAddress> modbus = {})
{
    return {.classId = classId, .version = version, .objectName = "Analog Outputs", .parameters = kVexaOutputs,
            .initialScale = initial, .scaleRule = rule, .defaultChanged = true, .unitsObjects = true,
            .makeSignals = makeSignals, .copy = copy, .modbus = modbus, .menu = node.menu, .subMenu = 12,
            .stringIds = true, .helpTopic = node.help, .propsHelpTopic = node.propsHelp, .tooltips = true,
            .emptyModbusReport = true, .save = node.save};
}

// Starts from the Vexa record and then replaces the parameter table, to gain the axis rows, and
// the Modbus report flag. A later change to Vexa() therefore reaches Ostrel and Quen too, apart
// from these two fields.
constexpr Family Linear(int classId, std::uint32_t version, SignalListMaker makeSignals, unsigned menu, unsigned save)
{
    Family family = Vexa(classId, version, 500, ScaleRule::Stored, makeSignals, CopyRule::Vexa, {menu, 1314, 1314, save});
    family.parameters = kAxisOutputs;
    family.emptyModbusReport = false;
    return family;
}

constexpr Family Serial(int classId, std::uint32_t version, std::span<const Def> parameters, ScaleRule rule,
                        SignalListMaker makeSignals, CopyRule copy, unsigned menu, unsigned help, unsigned propsHelp,
                        unsigned save)
{
    // unitsObjects follows from the scale rule: false for Solt and Pramo with SerialUnits, true
    // for Brenn with Signal. The parameter table must match, with units object names for Brenn and
    // null for the other two.
    return {.classId = classId, .version = version, .objectName = "Analog Output", .parameters = parameters,
            .initialScale = 500, .scaleRule = rule, .defaultChanged = false,
            .unitsObjects = rule != ScaleRule::SerialUnits, .makeSignals = makeSignals, .copy = copy, .modbus = {},
            .menu = menu, .subMenu = 11, .stringIds = false, .helpTopic = help, .propsHelpTopic = propsHelp,
            .tooltips = false, .emptyModbusReport = false, .save = save};
}

} // namespace

// The Tarsk check comes first and overrides the firmware. Otherwise 0x116FF gives 0, 0x11700 to
// 0x11DFF give 4, and 0x11E00 or later gives 12.
std::uint32_t BrennVariant(std::uint32_t firmware)
{
    if (tuning::IsTarsk())
        return 28;
    if (firmware < 0x11700)
        return 0;
    return firmware < 0x11E00 ? 4 : 12;
}

// Each family function returns a reference to one static record, so its address stays the same
// between calls and Families() can keep pointers to it.
const Family& VexaA()
{
    static constexpr Family family =
        Vexa(-587, 526, 500, ScaleRule::Signal, &VexaASignals, CopyRule::Vexa, {370, 1314, 1364, 42530});
    return family;
}

const Family& VexaAB()
{
    static constexpr Family family =
        Vexa(-887, 260, 500, ScaleRule::Stored, &VexaASignals, CopyRule::Vexa, {500, 1614, 1664, 42800});
    return family;
}

// The only family with an initial scale of 1000; the others use 500.
const Family& VexaAD()
{
    static constexpr Family family =
        Vexa(-1287, 258, 1000, ScaleRule::Signal, &VexaASignals, CopyRule::Vexa, {61500, 1896, 1930, 61529});
    return family;
}

const Family& VexaND()
{
    static constexpr Family family = Vexa(-1246, 267, 500, ScaleRule::Signal44,
                                          &NetworkSignals<VexaNDChannelOptionList>, CopyRule::Vexa,
                                          {61564, 2029, 2030, 61595});
    return family;
}

const Family& VexaT()
{
    static constexpr Family family = Vexa(-687, 516, 500, ScaleRule::Signal, &VexaASignals, CopyRule::OwnOnly,
                                          {450, 1514, 1564, 42701}, kVexaTModbus);
    return family;
}

const Family& Brenn()
{
    static constexpr Family family = Serial(-107, 0x12705, kBrennOutputs, ScaleRule::Signal, &BrennSignals,
                                            CopyRule::Brenn, 306, 1212, 1262, 42510);
    return family;
}

const Family& Solt()
{
    static constexpr Family family = Serial(-140, 77, kSoltOutputs, ScaleRule::SerialUnits, &SoltSignals,
                                            CopyRule::Plain, 306, 1610, 1660, 42502);
    return family;
}

const Family& Pramo()
{
    static constexpr Family family = Serial(-124, 256, kPramoOutputs, ScaleRule::SerialUnits, &PramoSignals,
                                            CopyRule::Plain, 342, 1512, 1562, 33133);
    return family;
}

const Family& Ostrel()
{
    static constexpr Family family =
        Linear(-1187, 256, &NetworkSignals<OstrelChannelOptionList>, 514, 42552);
    return family;
}

const Family& Quen()
{
    static constexpr Family family = Linear(-987, 260, &NetworkSignals<QuenChannelOptionList>, 46000, 46031);
    return family;
}

std::span<const Family* const> Families()
{
    // The array is static because the returned span only points at it. A family left out of this
    // list gets no pop-up from RegisterMenus().
    static const Family* const families[] = {&VexaA(), &VexaAB(), &VexaAD(), &VexaND(), &VexaT(),
                                             &Brenn(), &Solt(),   &Pramo(),  &Ostrel(), &Quen()};
    return families;
}

void RegisterMenus()
{
    // Brenn and Solt both use menu 306 with sub-menu 11, so that pop-up is set twice, with the
    // same content each time.
    for (const Family* family : Families())
        TzMenuTable::SetPopup(family->menu, static_cast<unsigned>(family->subMenu),
                              {"AnalogOutputs", {TzAppMenus::Command(32782)}});
}

} // namespace analog_out
