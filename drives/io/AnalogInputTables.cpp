// The analog input pages of the Vexa analog line and of the Solt, Brenn and Pramo drives.

#include "drives/io/AnalogInputPage.h"

#include "app/shell/TzAppMenus.h"
#include "framework/views/TzMenuTable.h"

#include <vector>

namespace analog_in {

namespace {

using namespace drive_param;

// Common base of the velocity and current scales. Units, scale factor and shown value stay unset;
// the three functions that call it fill those in on the returned copy, so a change here reaches
// every family's table.
constexpr Def Scale(int id, const char* name, int nameId, double min, double max)
{
    return {.id = id, .name = name, .kind = Kind::Long, .precision = 1, .range = Range::Drive, .min = min,
            .max = max, .nameId = nameId};
}

// Both offsets of every family come from here, so they share one range, -10000 to 10000, and the
// shown value "0". Only id and name differ between calls.
constexpr Def Offset(int id, const char* name, int nameId)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = "mV", .scale = 10, .precision = 1,
            .range = Range::Drive, .min = -10000, .max = 10000, .valueKind = Value::Shown, .value = "0",
            .nameId = nameId};
}

// Read-only entry whose id is built by Id(4, number). A null value selects Value::None, as for the
// two voltage entries 20 and 21; a text such as "0" selects Value::Shown, as for 13 and 14.
constexpr Def Monitor(int number, const char* name, int nameId, const char* units, double scale, int precision,
                      const char* value)
{
    return {.id = Id(4, number), .name = name, .kind = Kind::Long, .units = units, .scale = scale,
            .precision = precision, .valueKind = value ? Value::Shown : Value::None, .value = value,
            .flags = ReadOnly, .nameId = nameId};
}

// Name and string id are parameters because the Vexa table and the serial tables label this
// attribute differently; id 400, the range 0 to 1000 and the shown "33.3" are the same for all.
constexpr Def CurrentScaleOf(const char* name, int nameId)
{
    Def def = Scale(400, name, nameId, 0, 1000);
    def.units = "% motor rated cont. current/Volt";
    def.scale = 10;
    def.valueKind = Value::Shown;
    def.value = "33.3";
    return def;
}

// Units and scale are given as object names instead of fixed values, and there are separate rotary
// and linear texts. The precision of 1 set by Scale stays, unlike in SerialVelocityScale, which
// replaces it.
constexpr Def VexaVelocityScale()
{
    Def def = Scale(200, "Analog Velocity Command Scale", 40000, 100, 20000);
    def.unitsObject = "AnalogVelocityUnits";
    def.scaleObject = "AnalogVelocityScale";
    def.rotary = "500.0";
    def.linear = "0.5000";
    return def;
}

constexpr Def kVexaInputs[] = {
    VexaVelocityScale(),
    CurrentScaleOf("Analog Current Command Scale", 40001),
    Offset(201, "Analog Velocity Command Offset", 40002),
    Offset(401, "Analog Current Command Offset", 40003),
    Monitor(13, "Velocity Command Offset", 40006, "millivolts", 10, 0, "0"),
    Monitor(14, "Current Command Offset", 40007, "millivolts", 10, 0, "0"),
    Monitor(20, "Analog Command - Velocity", 40004, "Volts", 100, 2, nullptr),
    Monitor(21, "Analog Command - Current", 40005, "Volts", 100, 2, nullptr),
};

// Solt, Brenn and Pramo name the attributes with texts of their own; `decimals` -1 leaves
// the velocity scale the decimals of its scale object.
constexpr Def SerialVelocityScale(int decimals, bool fixedScale)
{
    // Name id 0 goes with the literal name: the serial families have no string table entry for it.
    Def def = Scale(200, "Velocity Scale", 0, 100, 20000);
    def.precision = decimals;
    def.unitsObject = "AnalogVelocityUnits";
    // One of two ways to scale: a fixed factor of 10 with the shown value "500", or the drive's
    // scale object with no shown value here. The units object is set in both cases. Only the Pramo
    // table asks for the fixed factor.
    if (fixedScale) {
        def.scale = 10;
        def.valueKind = Value::Shown;
        def.value = "500";
    } else {
        def.scaleObject = "AnalogVelocityScale";
    }
    return def;
}

// The brace list has to be written out for each array so that its size is deduced; only the first
// entry varies. Offsets use ids 600 and 601 here, not 201 and 401. They carry the same names as
// monitors 13 and 14, so the id, not the name, tells an offset from its read-only monitor.
#define TZ_SERIAL_INPUTS(VELOCITY)                                                                  \
    {                                                                                               \
        VELOCITY, CurrentScaleOf("Current Scale", 0), Offset(600, "Velocity Command Offset", 0),    \
            Offset(601, "Current Command Offset", 0),                                               \
            Monitor(13, "Velocity Command Offset", 0, "millivolts", 10, 0, "0"),                    \
            Monitor(14, "Current Command Offset", 0, "millivolts", 10, 0, "0"),                     \
            Monitor(20, "Analog Command - Velocity", 0, "Volts", 100, 2, nullptr),                  \
            Monitor(21, "Analog Command - Current", 0, "Volts", 100, 2, nullptr),                   \
    }

// The three tables differ in the velocity scale alone: Solt passes -1 decimals, Brenn and Pramo 1,
// and Pramo also the fixed scale.
constexpr Def kSoltInputs[] = TZ_SERIAL_INPUTS(SerialVelocityScale(-1, false));
constexpr Def kBrennInputs[] = TZ_SERIAL_INPUTS(SerialVelocityScale(1, false));
constexpr Def kPramoInputs[] = TZ_SERIAL_INPUTS(SerialVelocityScale(1, true));
#undef TZ_SERIAL_INPUTS

// The Vexa pages list each scale with its own offset; the serial pages below list both scales
// first, then both offsets.
constexpr int kVexaProperties[] = {VelocityScale, VelocityOffset, CurrentScale, CurrentOffset};
constexpr int kSerialProperties[] = {VelocityScale, CurrentScale, VelocityOffset, CurrentOffset};
// Covers the two scales, ids 200 and 400; the offsets have no entry.
constexpr ModbusAddress kVexaTModbus[] = {{200, 200}, {400, 400}};

// The save row carries 0 instead of a command id, since the four Vexa families share these rows
// while their save ids differ (42530, 42800, 61529, 42701). The real id is in the family's save
// field.
constexpr Row kVexaRows[] = {{40008, "Remove Velocity Input Offset", kRemoveVelocityOffset},
                             {40009, "Remove Current Input Offset", kRemoveCurrentOffset},
                             {4810, "Save Parameters", 0}};
constexpr Row kBrennRows[] = {{0, "Remove Velocity Input Offset", kRemoveVelocityOffset},
                              {0, "Remove Current Input Offset", kRemoveCurrentOffset},
                              {0, "Save Parameters", 0}};
// Used by Solt and Pramo. The four step commands are the same ids that RegisterMenus puts in the
// Pramo menu, where they are labelled "Command Offset" instead of "Input Offset".
constexpr Row kStepRows[] = {{0, "Remove Velocity Input Offset", kRemoveVelocityOffset},
                             {0, "Remove Current Input Offset", kRemoveCurrentOffset},
                             {0, "Increase Velocity Input Offset", kVelocityOffsetUp},
                             {0, "Decrease Velocity Input Offset", kVelocityOffsetDown},
                             {0, "Increase Current Input Offset", kCurrentOffsetUp},
                             {0, "Decrease Current Input Offset", kCurrentOffsetDown},
                             {0, "Save Parameters", 0}};

// The spans refer to the constexpr arrays above, which have static storage; that is what lets the
// record be constexpr and stay valid for the whole run. A temporary array must not be passed for
// modbus.
constexpr Family Vexa(CopyRule copy, unsigned menu, unsigned help, unsigned propsHelp, unsigned save,
                      std::span<const ModbusAddress> modbus = {})
{
    return {.parameters = kVexaInputs, .properties = kVexaProperties, .copy = copy, .modbus = modbus,
            .menu = menu, .subMenu = 1, .titleId = 4706, .helpTopic = help, .propsHelpTopic = propsHelp,
            .vexaNode = true, .groupNameId = 4440, .save = save, .rows = kVexaRows};
}

// Parameters and rows are arguments because they vary among the three serial families. Title and
// group name ids are 0, and there are no Modbus addresses.
constexpr Family Serial(std::span<const Def> parameters, CopyRule copy, unsigned menu, unsigned help,
                        unsigned propsHelp, unsigned save, std::span<const Row> rows)
{
    return {.parameters = parameters, .properties = kSerialProperties, .copy = copy, .modbus = {},
            .menu = menu, .subMenu = 1, .titleId = 0, .helpTopic = help, .propsHelpTopic = propsHelp,
            .vexaNode = false, .groupNameId = 0, .save = save, .rows = rows};
}

} // namespace

// Each accessor returns the same static object on every call, so a family can be recognised by its
// address, as RegisterMenus does with Pramo.
const Family& VexaA()
{
    static constexpr Family family = Vexa(CopyRule::Vexa, 370, 1302, 1351, 42530);
    return family;
}

const Family& VexaAB()
{
    static constexpr Family family = Vexa(CopyRule::Vexa, 500, 1602, 1651, 42800);
    return family;
}

const Family& VexaAD()
{
    static constexpr Family family = Vexa(CopyRule::Vexa, 61500, 1884, 1917, 61529);
    return family;
}

// The one Vexa family with Modbus addresses, and the one that uses CopyRule::OwnHeld.
const Family& VexaT()
{
    static constexpr Family family = Vexa(CopyRule::OwnHeld, 450, 1502, 1551, 42701, kVexaTModbus);
    return family;
}

// Solt and Brenn both name menu 306, position 1. RegisterMenus therefore sets that pop-up twice,
// which works because both get the same two commands; giving one of them commands of its own would
// make the two registrations differ.
const Family& Solt()
{
    static constexpr Family family = Serial(kSoltInputs, CopyRule::Own, 306, 1602, 1651, 42502, kStepRows);
    return family;
}

const Family& Brenn()
{
    static constexpr Family family = Serial(kBrennInputs, CopyRule::Brenn, 306, 1202, 1251, 42510, kBrennRows);
    return family;
}

const Family& Pramo()
{
    static constexpr Family family = Serial(kPramoInputs, CopyRule::Own, 342, 1502, 1551, 33133, kStepRows);
    return family;
}

void RegisterMenus()
{
    using Item = TzMenuTable::Item;
    // Pointers are looped over, not copies, because the Pramo test below compares addresses.
    for (const Family* family : {&VexaA(), &VexaAB(), &VexaAD(), &VexaT(), &Solt(), &Brenn(), &Pramo()}) {
        std::vector<Item> commands = {{"Remove Velocity Input Offset", kRemoveVelocityOffset},
                                      {"Remove Current Input Offset", kRemoveCurrentOffset}};
        // Only the Pramo menu steps the offsets.
        if (family == &Pramo())
            for (const Item& step : {Item{"Increase Velocity Command Offset", kVelocityOffsetUp},
                                     Item{"Decrease Velocity Command Offset", kVelocityOffsetDown},
                                     Item{"Increase Current Command Offset", kCurrentOffsetUp},
                                     Item{"Decrease Current Command Offset", kCurrentOffsetDown}})
                commands.push_back(step);
        // The command list is built afresh for each family, so it can be moved into the submenu.
        TzMenuTable::SetPopup(family->menu, static_cast<unsigned>(family->subMenu),
                              {"Analog", {TzAppMenus::Command(32782),
                                          TzAppMenus::SubMenu(TzAppMenus::kTitleCommands, std::move(commands))}});
    }
}

} // namespace analog_in
