/*
 * Turns static tables of signals and groups into a tree of named sub-lists, filtered by the
 * drive's variant and engineering mode. The constructor fixes the conditions and ties the scales
 * to the drive. AddOptions then sets the fixed factors and unit texts, walks the groups in table
 * order and has OptionOf make or reuse an option for each entry let through. m_options owns the
 * options and the sub-lists are given plain pointers, so one option can stand in several of them.
 */
#include "drives/scope/TzKestChannelOptionList.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "drives/models/FennParameters.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/units/FennUnitObjects.h"
#include "framework/model/TzError.h"

#include <cstring>
#include <string_view>

namespace {

// F1 to F655 double as indexes into kFixedFactors and m_fixed, so they must stay first and in the
// order of the factors. The others stand for scale members that are built on the drive, and
// ScaleOf maps them one by one.
enum Scale : int { F1, F819, F4096, F655, Pos, FBPos, AuxPos, Cur, Vel, DriveTemp, MotorTemp };
// Amps to Nominal double as indexes into kUnitTexts and m_units. The last four have no text here:
// UnitsOf fetches them from the drive's unit objects.
enum Units : int { Amps, Volts, MotorRating, DriveRating, Nominal, PosUnits, FBPosUnits, AuxPosUnits, VelUnits };

constexpr double kFixedFactors[] = {1, 819.2, 4096, 655.35};
constexpr const char* kUnitTexts[] = {"Amps", "Volts", "% of Motor Rating", "% of Drive Rating", "% of Nominal"};

// The analog signals; every other code is a digital signal (factor 1, no units, 16-bit).
struct Analog {
    // The key that ties an entry to the tree: an Item with this code becomes an analog option,
    // whatever its name.
    std::uint32_t code;
    // False on the entries with a position scale, whose samples are 32 bits wide.
    bool data16;
    int scale;
    int units;
};
// clang-format off
constexpr Analog kAnalog[] = {
    {0x28, true, F819, Volts},        // Analog Command Input
    {0x29, true, F1, Volts},          // Bus Voltage
    {0x06, false, Pos, PosUnits},     // Commutation Angle
    {0x1E, true, DriveTemp, DriveRating},
    {0x1F, true, MotorTemp, MotorRating},
    {0x01, false, FBPos, FBPosUnits}, // Position Command
    {0x02, false, FBPos, FBPosUnits}, // Position Error
    {0x03, false, FBPos, FBPosUnits}, // Peak Pos Position Error
    {0x04, false, FBPos, FBPosUnits}, // Peak Neg Position Error
    {0x05, false, AuxPos, AuxPosUnits},
    {0x07, false, Pos, PosUnits},     // Position Feedback
    {0x16, true, Vel, VelUnits},      // Velocity Feedback
    {0x17, true, Vel, VelUnits},      // Velocity Command
    {0x18, true, Vel, VelUnits},      // Velocity Error
    {0x10, true, Cur, Amps}, {0x11, true, Cur, Amps}, {0x12, true, Cur, Amps}, {0x13, true, Cur, Amps},
    {0x14, true, Cur, Amps}, {0x1B, true, Cur, Amps}, {0x1C, true, Cur, Amps},
    {0x1D, true, F655, Nominal},      // Current Loop Gain
    {0x22, true, Cur, Amps}, {0x23, true, Cur, Amps}, {0x24, true, Cur, Amps}, {0x25, true, Cur, Amps},
    {0x19, true, F4096, Volts},       // Sine
    {0x1A, true, F4096, Volts},       // Cosine
};
// clang-format on

const Analog* AnalogOf(std::uint32_t code)
{
    for (const Analog& analog : kAnalog)
        if (analog.code == code)
            return &analog;
    // A normal result, not an error: OptionOf makes a digital option of such a code. An analog
    // signal added to the tree therefore needs an entry in kAnalog too, or it shows up as digital.
    return nullptr;
}

// Which variant or mode an entry is for.
enum Only : int {
    // The values are separate bits, so an entry can carry several, and Included demands that every
    // one of them be met.
    Always = 0,
    NotSercos = 1,   // left out for the SERCOS variant
    Eng = 2,         // only in engineering mode
    SercosOnly = 4,  // only for the SERCOS variant
};

struct Item {
    const char* name;
    // Not unique in the tree: 0x24 is both "Current Feedback" and, in engineering mode, "Q-Axis
    // Current Feedback".
    std::uint32_t code;
    int only = Always;
};

struct Group {
    const char* name;
    // Matched by text against the groups already made, so a parent must stand before its children
    // in the table.
    const char* parent; // null: the root
    int only;
    std::vector<Item> items;
};

const std::vector<Group>& Tree()
{
    // Built at the first call and shared by all lists, so it must not depend on a drive or on the
    // conditions; those are applied in AddOptions. "Operation Mode" and "Encoders" have no items
    // because they only carry sub-lists.
    static const std::vector<Group> groups = {
        {"Drive Status", nullptr, Always,
         {{"Analog Command Input", 0x28, NotSercos}, {"Brake", 0xD1}, {"Bus Voltage", 0x29},
          {"Commutation Angle", 0x06, Eng}, {"Disable Serial Communications", 0xEF, NotSercos},
          {"Drive Enabled", 0xD8}, {"Drive Temperature", 0x1E}, {"Forward Enable", 0xFC, NotSercos},
          {"Motor Temperature", 0x1F}, {"Operation Mode Override", 0xFA, NotSercos}, {"Ready", 0xD0, NotSercos},
          {"Reverse Enable", 0xFB, NotSercos}}},
        {"Operation Mode", nullptr, NotSercos, {}},
        {"Analog", "Operation Mode", Always, {{"Analog Command Input", 0x28}, {"Remove Command Offset", 0xF3}}},
        {"Presets", "Operation Mode", Always,
         {{"Preset Select Line 0", 0xE2}, {"Preset Select Line 1", 0xE3}, {"Preset Select Line 2", 0xE4},
          {"Preset Select Line 3", 0xE5}, {"Preset Select Line 4", 0xE6}, {"Preset Select Line 5", 0xE7},
          {"Define Position", 0xFF}}},
        {"Follower", "Operation Mode", Always, {{"Follower Enable", 0xFD}}},
        {"Indexing", "Operation Mode", Always,
         {{"Absolute Index Started before Homing", 0xA9, Eng}, {"At Index 0 Position", 0xC3},
          {"At Index 1 Position", 0xC2}, {"Define Position", 0xFF}, {"End of Batch Count", 0xAC, Eng},
          {"End of Sequence", 0xCE}, {"In Accel or Constant Velocity", 0xB0}, {"In Decel", 0xAF},
          {"In Dwell", 0xCC}, {"In Motion", 0xCD}, {"Index is Being Aborted", 0xA8, Eng},
          {"Move Adjusted by Registration", 0xAD, Eng}, {"Negative Distance Index", 0xAB, Eng},
          {"Pause Index", 0xEE}, {"Previous Index with Nonzero Velocity", 0xA7, Eng}, {"Registered", 0xCB},
          {"Registration Input Seen", 0xAA, Eng}, {"Registration Sensor", 0xF4},
          {"Reversing Direction", 0xA6, Eng}, {"Start Index", 0xF6}, {"Stat Index Execution", 0xB2, Eng},
          {"Start New Index Execution", 0xB1, Eng}, {"Stop Index", 0xED}}},
        {"Homing", "Operation Mode", Always,
         {{"Define Home", 0xF5}, {"Home Sensor", 0xF8}, {"Pause Homing", 0xEC}, {"Start Homing", 0xF2},
          {"Stop Homing", 0xEB}, {"Axis Homed", 0xCA}}},
        {"Position Signals", nullptr, Always,
         {{"Position Command", 0x01}, {"Position Error", 0x02}, {"Position Feedback", 0x07},
          {"Auxiliary Position", 0x05}, {"In Position", 0xDF, NotSercos}, {"In Position Window", 0xDE, NotSercos},
          {"Peak Neg Position Error", 0x04, NotSercos}, {"Peak Pos Position Error", 0x03, NotSercos},
          {"Posn Compare 1", 0xC1, NotSercos}, {"Posn Compare 2", 0xC0, NotSercos},
          {"Negative Overtravel Input", 0xE8, NotSercos}, {"Positive Overtravel Input", 0xE9, NotSercos},
          {"Negative Overtravel", 0xC4, NotSercos}, {"Positive Overtravel", 0xC5, NotSercos}}},
        {"Velocity Signals", nullptr, Always,
         {{"Velocity Command", 0x17}, {"Velocity Error", 0x18}, {"Velocity Feedback", 0x16},
          {"In Speed Window", 0xDC, NotSercos}, {"Integrator Inhibit", 0xFE, NotSercos},
          {"Up To Speed", 0xD9, NotSercos}, {"Zero Speed", 0xDD, NotSercos}}},
        {"Current Signals", nullptr, Always,
         {{"Analog Current Limit", 0x14}, {"Average Current", 0x11}, {"Current Command", 0x10},
          {"D-Axis Current Error", 0x1C, Eng}, {"D-Axis Current Feedback", 0x25, Eng}, {"Current Feedback", 0x24},
          {"Current Loop Gain", 0x1D, Eng}, {"Negative Current Limit", 0xDA}, {"Peak Negative Current", 0x13},
          {"Peak Positive Current", 0x12}, {"Positive Current Limit", 0xDB}, {"Q-Axis Current Error", 0x1B, Eng},
          {"Q-Axis Current Feedback", 0x24, Eng}, {"U-Phase Feedback", 0x22, Eng},
          {"W-Phase Feedback", 0x23, Eng}}},
        {"Encoders", nullptr, Always, {}},
        {"Motor Output", "Encoders", NotSercos, {{"Position Strobe", 0xF9}, {"Tracking", 0xC9}}},
        {"Motor Input", "Encoders", Always,
         {{"A (Motor)", 0xA2}, {"B (Motor)", 0xA1}, {"Z (Motor)", 0xA0}, {"Negative Overtravel", 0xA4, NotSercos},
          {"Positive Overtravel", 0xA5, NotSercos}, {"S1", 0x9F}, {"S2", 0x9E}, {"S3", 0x9D}, {"Thermostat", 0xA3},
          {"Sine", 0x19, Eng}, {"Cosine", 0x1A, Eng}, {"Startup Commutation Complete", 0xC8}}},
        {"Auxiliary Input", "Encoders", Always,
         {{"A (Auxiliary)", 0x9C}, {"B (Auxiliary)", 0x9B}, {"Z (Auxiliary)", 0x9A}}},
        {"Digital Inputs", nullptr, Always,
         {{"Input 1 State", 0xBF, NotSercos}, {"Drive Enable (if assigned)", 0xBF, SercosOnly},
          {"Input 2 State", 0xBE, NotSercos}, {"Home Sensor", 0xBE, SercosOnly},
          {"Input 3 State", 0xBD, NotSercos}, {"Registration Sensor 1", 0xBD, SercosOnly},
          {"Input 4 State", 0xBC, NotSercos}, {"Registration Sensor 2", 0xBC, SercosOnly},
          {"Input 5 State", 0xBB, NotSercos}, {"Input 6 State", 0xBA, NotSercos},
          {"Input 7 State", 0xB9, NotSercos}, {"Positive Overtravel", 0xB9, SercosOnly},
          {"Input 8 State", 0xB8, NotSercos}, {"Negative Overtravel", 0xB8, SercosOnly}}},
        {"Digital Outputs", nullptr, NotSercos,
         {{"Output 1 State", 0xB7}, {"Output 2 State", 0xB6}, {"Output 3 State", 0xB5}, {"Output 4 State", 0xB4}}},
        {"Faults", nullptr, NotSercos,
         {{"Fault Disable", 0xD6}, {"Fault Reset", 0xF1}, {"Motor thermostat fault", 0x99},
          {"IPM hardware fault", 0x98}, {"Bus Undervoltage fault", 0x97}, {"Bus Overvoltage fault", 0x96},
          {"User-specified current fault", 0x95}, {"Motor overspeed", 0x94}, {"Excess following error", 0x93},
          {"Motor encoder state error", 0x92}, {"Auxiliary encoder state error", 0x91},
          {"Motor Thermal Protection Filter", 0x90}, {"IPM Thermal Protection Filter", 0x8F},
          {"Excess velocity error", 0x8E}, {"Motor speed limit exceeded", 0x8D}}},
    };
    return groups;
}

// The variant flags let one input carry two names. For code 0xBF the SERCOS variant drops "Input 1
// State" (NotSercos) and takes "Drive Enable (if assigned)" (SercosOnly); otherwise it is the
// other way round, so just one of them is listed.
bool Included(int only, const TzKestChannelOptionList::Conditions& conditions)
{
    if ((only & NotSercos) && conditions.sercosVariant)
        return false;
    if ((only & SercosOnly) && !conditions.sercosVariant)
        return false;
    if ((only & Eng) && !conditions.engineering)
        return false;
    return true;
}

TzKestChannelOptionList::Conditions ConditionsOf(TzDrive* drive)
{
    TzKestChannelOptionList::Conditions conditions;
    conditions.engineering = boot_mode::IsEngineeringMode();
    int productType = 0;
    try {
        productType = drive ? drive->GetProductType() : 0;
    } catch (const TzError&) {
        // With no drive, or one whose product type can't be read, the type counts as 0. The SERCOS
        // bit is then clear and the list is built for the ordinary variant instead of failing.
        productType = 0;
    }
    const TzAppModes* app = app_services::Modes();
    // Without the mode object the option counts as off, so the product type alone decides.
    conditions.sercosVariant = TzKestChannelOptionList::IsSercosVariant(productType, app && app->IsSercosMode());
    return conditions;
}

} // namespace

// The drive is asked once, here. A later change of mode or product type does not alter this list.
TzKestChannelOptionList::TzKestChannelOptionList(TzDrive* drive) : TzKestChannelOptionList(drive, ConditionsOf(drive))
{
}

// Takes ready conditions, so the choice of signals needs no read from the drive. The two
// temperature scales are one class, told apart by the constant each is given.
TzKestChannelOptionList::TzKestChannelOptionList(TzDrive* drive, Conditions conditions)
    : m_drive(drive), m_conditions(conditions), m_position(drive), m_fbPosition(drive), m_auxPosition(drive),
      m_current(drive), m_velocity(drive), m_driveTemperature(drive, fenn::kFirstTemperatureScale),
      m_motorTemperature(drive, fenn::kSecondTemperatureScale)
{
}

TzKestChannelOptionList::~TzKestChannelOptionList() = default;

bool TzKestChannelOptionList::IsSercosVariant(int productType, bool sercosOption)
{
    // A product type of 0x21 contains bit 0x20: it is the SERCOS variant with the option off, and
    // not with the option on.
    return (static_cast<std::uint32_t>(productType) & TzDrive::kSercosBit) != 0 && !sercosOption;
}

// The scales returned are members of this list, so the pointers handed to the options hold only as
// long as the list lives.
TzChannelScale* TzKestChannelOptionList::ScaleOf(int scaleKind)
{
    switch (scaleKind) {
    case F1:
    case F819:
    case F4096:
    case F655: return &m_fixed[static_cast<std::size_t>(scaleKind)];
    case Pos: return &m_position;
    case FBPos: return &m_fbPosition;
    case AuxPos: return &m_auxPosition;
    case Cur: return &m_current;
    case Vel: return &m_velocity;
    case DriveTemp: return &m_driveTemperature;
    case MotorTemp: return &m_motorTemperature;
    default: return nullptr;
    }
}

TzUnits* TzKestChannelOptionList::UnitsOf(int unitsKind)
{
    const char* driveUnits = nullptr;
    switch (unitsKind) {
    case PosUnits: driveUnits = "TzPositionUnits"; break;
    case FBPosUnits: driveUnits = "TzFBPositionUnits"; break;
    case AuxPosUnits: driveUnits = "FennAuxPositionUnits"; break;
    case VelUnits: driveUnits = "TzVelocityUnits"; break;
    // Takes the kind as an index from 0 to 4. A new kind that comes from the drive needs its own
    // case above, or it would index past the end of m_units.
    default: return &m_units[static_cast<std::size_t>(unitsKind)];
    }
    // Without a drive the signal stays analog but has no units.
    return m_drive ? m_drive->GetUnitObjects().UnitsOf(driveUnits) : nullptr;
}

TzChannelOption* TzKestChannelOptionList::OptionOf(std::uint32_t code, const char* name)
{
    // Both code and name must match. "Analog Command Input" (0x28) stands in "Drive Status" and in
    // "Analog" and is one shared option, while the two names of 0x24 give two options, as an
    // option has a single name.
    for (const auto& option : m_options)
        if (option->GetIndex() == code && option->GetName() == name)
            return option.get();
    std::unique_ptr<TzChannelOption> option;
    if (const Analog* analog = AnalogOf(code))
        option = std::make_unique<TzChannelOption>(code, ScaleOf(analog->scale), UnitsOf(analog->units), true,
                                                   analog->data16);
    else
        option = std::make_unique<TzChannelOption>(code, &m_fixed[F1], nullptr, false, true);
    // Must be set before the next lookup, which compares names.
    option->SetName(name);
    m_options.push_back(std::move(option));
    // Stays valid as m_options grows: the vector moves its unique_ptrs, not the options they point
    // to.
    return m_options.back().get();
}

void TzKestChannelOptionList::AddOptions()
{
    // The digital options and several analog ones point at these scales and units, so they are
    // filled before the tree is put together.
    for (std::size_t k = 0; k < m_fixed.size(); ++k) {
        m_fixed[k].SetBaseScaleFactor(kFixedFactors[k]);
        m_fixed[k].SetPrecision(2);
    }
    for (std::size_t k = 0; k < m_units.size(); ++k)
        m_units[k].SetBaseUnits(kUnitTexts[k]);
    SetName("Channel Options");
    // The groups made so far by name, so that a later group can find its parent.
    std::vector<std::pair<const char*, TzChannelOptionList*>> made;
    for (const Group& group : Tree()) {
        if (!Included(group.only, m_conditions))
            continue;
        TzChannelOptionList* parent = this;
        if (group.parent) {
            parent = nullptr;
            // Compares the text, as equal string literals need not share an address.
            for (const auto& [name, list] : made)
                if (std::strcmp(name, group.parent) == 0)
                    parent = list;
            // In the SERCOS variant "Operation Mode" is not made, so "Presets", "Homing" and its
            // other sub-lists drop out here although their own flag is Always.
            if (!parent)
                continue; // its parent is left out
        }
        auto* list = new TzChannelOptionList;
        list->SetName(group.name);
        parent->AddChild(list);
        made.emplace_back(group.name, list);
        for (const Item& item : group.items)
            if (Included(item.only, m_conditions))
                list->AddOption(OptionOf(item.code, item.name));
    }
}
