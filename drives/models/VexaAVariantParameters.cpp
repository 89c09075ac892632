#include "drives/models/VexaAVariantParameters.h"

#include "drives/models/VexaAParameters.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace drive_param;
using DefEdit = Edit<Def>;
using NameEdit = Edit<const char*>;

// VexaA's record of that name with the variant's changes.
template <class Change>
Def Changed(std::span<const Def> table, const char* name, Change change)
{
    for (Def def : table)
        if (std::string(def.name) == name) {
            change(def);
            return def;
        }
    throw std::logic_error(std::string("no VexaA record named ") + name);
}

template <class Change>
Def Setting(const char* name, Change change)
{
    return Changed(vexaa::SettingsTable(), name, change);
}

const OptionList* OptionsOf(const char* name)
{
    return Setting(name, [](Def&) {}).options;
}

// A shorter list of VexaA's baud rates: the first `count`.
const OptionList* BaudRates(std::size_t count)
{
    static std::vector<std::unique_ptr<OptionList>> lists;
    const OptionList* all = OptionsOf("Baud Rate");
    lists.push_back(std::make_unique<OptionList>(OptionList{all->kind, all->dataSize, all->entries.first(count)}));
    return lists.back().get();
}

Def Firmware(const char* name)
{
    return Setting("VexaA Current Firmware Version", [name](Def& d) { d.name = name; });
}

// The variants store the velocity limit mode alone in parameter 217.
std::vector<DefEdit> VelocityLimitMode()
{
    static const OptionList modes{Options::Ulong, 2, OptionsOf("Velocity Limit Mode")->entries};
    return {
        {EditOp::Remove, "Velocity Limit Mode"},
        {EditOp::Remove, "Field Weakening Mode"},
        {EditOp::Replace, "Velocity Limit Mode Setting",
         Def{.id = 217, .name = "Velocity Limit Mode", .kind = Kind::Choice, .valueKind = Value::Text,
             .value = "Disabled", .options = &modes}},
    };
}

std::vector<Def> Table(std::span<const Def> base, std::vector<DefEdit> edits)
{
    return Edited(base, edits);
}

std::vector<const char*> Names(std::span<const char* const> base, std::vector<NameEdit> edits)
{
    return Edited(base, edits);
}

std::vector<NameEdit> VariantProperties(const char* firmwareName)
{
    return {{EditOp::Replace, "Velocity Limit Mode Setting", "Velocity Limit Mode"},
            {EditOp::Replace, "VexaA Current Firmware Version", firmwareName}};
}

template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// VexaA's 16-bit tables with a variant's changes.
struct StatusEdits {
    std::vector<Edit<vexaa::Warning>> warnings = {};
    std::vector<Edit<vexaa::FaultCode>> faults;
};

vexaa::StatusTables EditedStatus(const StatusEdits& edits)
{
    const vexaa::StatusTables base = vexaa::WideTables();
    return {EditedBy<vexaa::Warning>(base.warnings, edits.warnings, [](const vexaa::Warning& w) { return w.text; }),
            EditedBy<vexaa::FaultCode>(base.faults, edits.faults, [](const vexaa::FaultCode& f) { return f.code; })};
}

} // namespace

namespace vexaab {

std::span<const Def> SettingsTable()
{
    static const std::vector<Def> table = Table(
        vexaa::SettingsTable(),
        Joined(
            {
                {EditOp::Replace, "VexaA Current Firmware Version", Firmware("VexaAB Current Firmware Version")},
                {EditOp::Replace, "Acceleration Time", Setting("Acceleration Time", [](Def& d) { d.value = "3125"; })},
                {EditOp::Replace, "Deceleration Time", Setting("Deceleration Time", [](Def& d) { d.value = "3125"; })},
                {EditOp::Replace, "Acceleration", Setting("Acceleration", [](Def& d) {
                     d.value = "3125";
                     d.rotary = "31.25";
                     d.linear = "3.125";
                 })},
                {EditOp::Replace, "Deceleration", Setting("Deceleration", [](Def& d) {
                     d.value = "3125";
                     d.rotary = "31.25";
                     d.linear = "3.125";
                 })},
            },
            VelocityLimitMode()));
    return table;
}

std::span<const char* const> PropertyOrder()
{
    static const std::vector<const char*> names =
        Names(vexaa::PropertyOrder(), VariantProperties("VexaAB Current Firmware Version"));
    return names;
}

const vexaa::StatusTables& StatusTables()
{
    static const vexaa::StatusTables tables = EditedStatus({
        .warnings = {{EditOp::Replace, "Warning : Power Up Over Speed Warning",
                      {4, "Warning : Abnormal Single Turn Resolution", "FAS"}}},
        .faults = {{EditOp::Replace, "E0039", {"E0039", "Converter Pulse Fault", "39"}},
                   {EditOp::Remove, "E003B"},
                   {EditOp::InsertAfter, "E0035", {"E0037", "Single Turn Counting Fault", "86"}},
                   {EditOp::InsertAfter, nullptr, {"E0080", "Converter Hall Fault", "120"}},
                   {EditOp::InsertAfter, nullptr, {"E0081", "Converter Inner Data Fault", "121"}}},
    });
    return tables;
}

} // namespace vexaab

namespace vexaad {

std::span<const Def> SettingsTable()
{
    static const std::vector<Def> table = Table(
        vexaa::SettingsTable(),
        Joined(
            {
                {EditOp::Replace, "VexaA Current Firmware Version", Firmware("VexaAD Current Firmware Version")},
                {EditOp::Replace, "Baud Rate", Setting("Baud Rate", [](Def& d) { d.options = BaudRates(6); })},
                // Over-temperature protection, kept in the drive; no page shows it.
                {EditOp::InsertAfter, "Fault Output Polarity",
                 Def{.id = 539, .name = "Over Temperature Fault Config", .kind = Kind::Composite,
                     .valueKind = Value::Text, .value = "0000", .flags = Observed | Bitfield}},
                {EditOp::InsertAfter, "Over Temperature Fault Config",
                 Def{.id = -1, .name = "Over Temperature Fault Setting", .kind = Kind::Choice,
                     .valueKind = Value::Index, .value = "0", .composite = "Over Temperature Fault Config",
                     .start = 3, .length = 1, .options = OptionsOf("Emergency Stop Input")}},
                {EditOp::InsertAfter, "Over Temperature Fault Setting",
                 Def{.id = 540, .name = "Over Temperature Fault Level", .kind = Kind::Long, .range = Range::Shown,
                     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "0", .flags = Observed}},
                {EditOp::InsertAfter, "Over Temperature Fault Level",
                 Def{.id = 541, .name = "Over Temperature Release Level", .kind = Kind::Long, .range = Range::Shown,
                     .min = 0, .max = 500, .valueKind = Value::Shown, .value = "0", .flags = Observed}},
            },
            VelocityLimitMode()));
    return table;
}

std::span<const char* const> PropertyOrder()
{
    static const std::vector<const char*> names =
        Names(vexaa::PropertyOrder(), VariantProperties("VexaAD Current Firmware Version"));
    return names;
}

const vexaa::StatusTables& StatusTables()
{
    static const vexaa::StatusTables tables = EditedStatus({
        .faults = {{EditOp::InsertAfter, "E003E", {"E003F", "Auxiliary Encoder Fault", "45"}},
                   {EditOp::InsertAfter, nullptr, {"E0058", "Position Difference Overflow Fault", "119"}}},
    });
    return tables;
}

} // namespace vexaad

namespace vexat {

std::span<const Def> SettingsTable()
{
    static const std::vector<Def> table = Table(
        vexaa::SettingsTable(),
        Joined(
            {
                {EditOp::Replace, "VexaA Current Firmware Version", Firmware("VexaT Current Firmware Version")},
                {EditOp::Replace, "Drive Address", Setting("Drive Address", [](Def& d) { d.flags &= ~Tooltip10; })},
                // Baud rate option 6, frame format 0, Modbus enabled.
                {EditOp::Replace, "Serial Port Cfg", Setting("Serial Port Cfg", [](Def& d) { d.value = "0106"; })},
                {EditOp::Replace, "Baud Rate", Setting("Baud Rate", [](Def& d) {
                     d.options = BaudRates(8);
                     d.value = "115200 bps";
                     // No default text of its own: the text it holds when first asked.
                     d.defaultText = "";
                     d.flags &= ~Tooltip10;
                     d.tooltip = "Modbus Communication Baudrate";
                 })},
                {EditOp::Replace, "Modbus Enable", Setting("Modbus Enable", [](Def& d) { d.value = "Enable"; })},
                {EditOp::Replace, "Io Control Authority",
                 Setting("Io Control Authority", [](Def& d) { d.value = "0011"; })},
                {EditOp::Replace, "Modbus Input Function Control",
                 Setting("Modbus Input Function Control", [](Def& d) { d.value = "Enable"; })},
                {EditOp::Replace, "Modbus Run Function Control ",
                 Setting("Modbus Run Function Control ", [](Def& d) { d.value = "Enable"; })},
                {EditOp::Remove, "Fault Output Polarity"},
                {EditOp::Remove, "Fault Output Config"},
                {EditOp::InsertAfter, "STO Circuit Verification Mode",
                 Def{.id = 527, .name = "Shunt Overload Fault Trip Level Offset", .kind = Kind::Long, .units = "%",
                     .range = Range::Shown, .min = 0, .max = 100, .valueKind = Value::Shown, .value = "0",
                     .flags = Observed}},
            },
            VelocityLimitMode()));
    return table;
}

std::span<const Def> StatusTable()
{
    static const std::vector<Def> table = Table(
        vexaa::StatusTable(),
        {
            {EditOp::Remove, "Temperature"},
            // The touch probe words show as plain numbers.
            {EditOp::Replace, "Touch Probe Function",
             Changed(vexaa::StatusTable(), "Touch Probe Function", [](Def& d) { d.format = -1; })},
            {EditOp::Replace, "Touch Probe Status",
             Changed(vexaa::StatusTable(), "Touch Probe Status", [](Def& d) { d.format = -1; })},
            {EditOp::InsertAfter, nullptr,
             Def{.id = Id(4, 96), .name = "Real Time Estimated Inertia(Mass) Ratio", .kind = Kind::Long,
                 .scale = 100, .precision = 2, .valueKind = Value::Internal, .value = "0", .flags = ReadOnly}},
        });
    return table;
}

std::span<const char* const> PropertyOrder()
{
    static const std::vector<const char*> names =
        Names(vexaa::PropertyOrder(),
              Joined(VariantProperties("VexaT Current Firmware Version"),
                     {{EditOp::InsertAfter, "CPLD Version", "Shunt Overload Fault Trip Level Offset"},
                      {EditOp::Remove, "Shunt Resistor Connection"}}));
    return names;
}

std::span<const char* const> StatusOrder()
{
    static const std::vector<const char*> names = Names(vexaa::StatusOrder(), {{EditOp::Remove, "Temperature"}});
    return names;
}

const vexaa::StatusTables& StatusTables()
{
    static const vexaa::StatusTables tables = EditedStatus({
        .warnings = {{EditOp::InsertAfter, "Warning : Output Power Limited Warning", {512, "Warning : Collision", "CLS"}},
                     {EditOp::InsertAfter, "Warning : Collision", {1024, "Warning : Compliance", "CPL"}}},
        .faults = {{EditOp::Remove, "E0022"},
                   {EditOp::Remove, "E003E"},
                   {EditOp::Remove, "E0075"},
                   {EditOp::Remove, "E002A"},
                   {EditOp::InsertAfter, "E0070", {"E0057", "Overtravel Limit  Fault", "68"}}},
    });
    return tables;
}

// Group g starts at register g x 100; a 4-byte parameter moves the later ones of its group
// up by one register. "Touch Probe Function" and the object name are the drive's exceptions.
constexpr ModbusAddress kModbus[] = {
    {0, 0},     {1, 1, 4},   {2, 3},     {5, 6},     {6, 7},     {7, 8},     {9, 10},    {32, 33},
    {205, 205}, {206, 206, 4}, {207, 208, 4}, {208, 210}, {216, 218}, {217, 219}, {218, 220}, {219, 221},
    {220, 222}, {300, 300},  {318, 326, 4}, {319, 328, 4}, {321, 329}, {407, 407}, {408, 408}, {409, 409},
    {410, 410}, {411, 411},  {412, 412}, {423, 423}, {424, 424, 4}, {425, 426, 4}, {500, 500}, {501, 501},
    {502, 502}, {503, 503},  {510, 512}, {511, 513}, {512, 514}, {513, 515}, {524, 531}, {525, 532},
    {526, 533}, {527, 534},  {951, 960},
};

std::span<const ModbusAddress> ModbusMap()
{
    return kModbus;
}

} // namespace vexat
