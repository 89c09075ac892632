#include "drives/scope/VexaChannelCatalog.h"

#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <iterator>
#include <string_view>

namespace {

using Family = VexaChannelCatalog::Family;

enum class Bind {
    None,
    DriveVelocity,
    DrivePosition,
    DriveCurrent, // the drive's current scale in "%", or "Amps" in engineering mode
    Tenths,
    Hundredths,
    Whole,
};

// Families that define a signal.
constexpr unsigned kAB = 1, kAD = 2, kA = 4, kAll = kAB | kAD | kA;

// The second code-271 option: "Fault" in the catalogue itself.
constexpr int kFaultVariant = 1;

struct Signal {
    unsigned code;
    const char* name;
    Bind scale;
    const char* units; // a fixed unit text; null for the drive's units or none
    int mask;          // 1, 2 or 3; 0 always offered
    std::uint32_t bit;
    bool analog = true;
    unsigned families = kAll;
    int variant = 0;
};

constexpr std::uint32_t kDigital = 0x00008000;

// clang-format off
constexpr Signal kSignals[] = {
    {0, "Velocity Feedback", Bind::DriveVelocity, nullptr, 1, 0x00000001},
    {1, "Velocity Command", Bind::DriveVelocity, nullptr, 1, 0x00000002},
    {2, "Velocity Error", Bind::DriveVelocity, nullptr, 1, 0x00000004},
    {3, "Current Command", Bind::DriveCurrent, "%", 1, 0x00000008},
    {4, "Follower Position", Bind::DrivePosition, nullptr, 1, 0x00000010},
    {5, "Master Position", Bind::DrivePosition, nullptr, 1, 0x00000020},
    {6, "Position Error", Bind::DrivePosition, nullptr, 1, 0x00000040},
    {7, "Position Command Count Frequency", Bind::Tenths, "killocounts/sec", 1, 0x00000080},
    {8, "Commutation Angle", Bind::Tenths, "Degrees", 1, 0x00000100},
    {9, "Mechanical Angle", Bind::Tenths, "Degrees", 1, 0x00000200},
    {10, "Shunt Power Limit Ratio", Bind::None, "%", 1, 0x00000400},
    {11, "Bus Voltage", Bind::None, "Volts", 1, 0x00000800},
    {12, "Absolute Rotations", Bind::None, "Revs", 1, 0x00001000},
    {13, "Velocity Command Offset", Bind::Tenths, "mVolts", 1, 0x00002000},
    {14, "Current Command Offset", Bind::Tenths, "mVolts", 1, 0x00004000},
    {15, "Digital I/O", Bind::None, nullptr, 1, kDigital, false},
    {16, "U Phase Current", Bind::DriveCurrent, "%", 1, 0x00010000},
    {17, "V Phase Current", Bind::DriveCurrent, "%", 1, 0x00020000},
    {18, "W Phase Current", Bind::DriveCurrent, "%", 1, 0x00040000},
    {19, "Motor Utilization", Bind::None, "%", 1, 0x00080000},
    {20, "Analog Command - Velocity", Bind::Hundredths, "Volts", 1, 0x00100000},
    {21, "Analog Command - Current", Bind::Hundredths, "Volts", 1, 0x00200000},
    {22, "Current Feedback", Bind::DriveCurrent, "%", 1, 0x00400000},
    {24, "Motor Feedback Position", Bind::DrivePosition, nullptr, 1, 0x01000000},
    {25, "Digital Input Function State", Bind::None, nullptr, 1, 0x02000000},
    {27, "Instantaneous Shunt Power", Bind::None, "Watts", 1, 0x08000000},
    {28, "Drive Utilization", Bind::None, "%", 1, 0x10000000},
    {29, "Indexing Input Function State", Bind::None, nullptr, 1, 0x20000000},
    {30, "Indexing Output Function State", Bind::None, nullptr, 1, 0x40000000},
    {34, "Absolute Single Turn", Bind::DrivePosition, nullptr, 2, 0x00000004},
    {35, "Absolute Maximum Current Command", Bind::None, "%", 2, 0x00000008},
    {36, "TouchProbe Function", Bind::None, nullptr, 2, 0x00000010},
    {37, "TouchProbe Status", Bind::None, nullptr, 2, 0x00000020},
    {38, "TouchProbe Position 1 Positive Value", Bind::None, nullptr, 2, 0x00000040},
    {39, "TouchProbe Position 1 Negative Value", Bind::None, nullptr, 2, 0x00000080},
    {40, "TouchProbe Position 2 Positive Value", Bind::None, nullptr, 2, 0x00000100},
    {41, "TouchProbe Position 2 Negative Value", Bind::None, nullptr, 2, 0x00000200},
    {44, "Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00001000},
    {45, "Maximum Current Feedback(RMS)", Bind::Whole, "%", 2, 0x00002000},
    {46, "High pass filtered Current Command Output(ANF)", Bind::None, nullptr, 2, 0x00004000},
    {47, "High Pass Filtered Current Command Variance(ANF)", Bind::None, nullptr, 2, 0x00008000},
    {48, "Resonance Estimation Frequency(ANF)", Bind::None, nullptr, 2, 0x00010000},
    {59, "ABSS Data", Bind::None, nullptr, 2, 0x00040000},
    {60, "ABSA Data", Bind::None, nullptr, 2, 0x00080000},
    {61, "Hall Value", Bind::None, nullptr, 2, 0x00100000},
    {65, "Drive Enabled", Bind::None, nullptr, 3, 0x00000400},
    {72, "Angle Search Current Command(Hall Sensorless)", Bind::DriveCurrent, "%", 2, 0x00020000},
    {81, "Touch Probe 1 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000001},
    {82, "Touch Probe 1 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000002},
    {83, "Touch Probe 2 Positive Edge Counter", Bind::None, nullptr, 3, 0x00000004},
    {84, "Touch Probe 2 Negative Edge Counter", Bind::None, nullptr, 3, 0x00000008},
    {93, "ABSS Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000040},
    {94, "ABSA Data(Linear-BiSS)", Bind::None, nullptr, 3, 0x00000080},
    {95, "ABSA Data(Linear-BiSS-CC)", Bind::None, nullptr, 3, 0x00000800},
    {97, "Motor Power Limit Ratio", Bind::None, nullptr, 3, 0x00000010},
    {98, "Drive Power Limit Ratio", Bind::None, nullptr, 3, 0x00000020},
    {100, "Load Side Feedback Pulse", Bind::None, nullptr, 3, 0x00001000},
    {101, "Motor Side Feedback Pulse(Before Conversion)", Bind::None, nullptr, 3, 0x00002000},
    {102, "Motor Side Feedback Pulse(After Conversion)", Bind::None, nullptr, 3, 0x00004000},
    {111, "Load and Motor Side Feedback Difference", Bind::None, nullptr, 3, 0x00100000, true, kAD | kA},
    {141, "SAS Velocity Feedback Monitor", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {142, "Position Distance for Judge Moving Way", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {143, "Position Distance", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {144, "Position Distance for Off Point", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {145, "SAS Theta Reference Angle", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {146, "SAS Angle Search Count", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {147, "SAS Stable Count", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {148, "SAS Monitor Trigger", Bind::None, nullptr, 0, 0, true, kAB | kA},
    {257, "Digital Input #1", Bind::None, nullptr, 1, kDigital, false},
    {258, "Digital Input #2", Bind::None, nullptr, 1, kDigital, false},
    {259, "Digital Input #3", Bind::None, nullptr, 1, kDigital, false},
    {260, "Digital Input #4", Bind::None, nullptr, 1, kDigital, false},
    {261, "Digital Input #5", Bind::None, nullptr, 1, kDigital, false},
    {262, "Digital Input #6", Bind::None, nullptr, 1, kDigital, false},
    {263, "Digital Input #7", Bind::None, nullptr, 1, kDigital, false},
    {264, "Digital Input #8", Bind::None, nullptr, 1, kDigital, false},
    {265, "Digital Input #9", Bind::None, nullptr, 1, kDigital, false},
    {266, "Digital Input #10", Bind::None, nullptr, 1, kDigital, false},
    {267, "Emergency Stop Input", Bind::None, nullptr, 1, kDigital, false},
    {268, "Digital Output #1", Bind::None, nullptr, 1, kDigital, false},
    {269, "Digital Output #2", Bind::None, nullptr, 1, kDigital, false},
    {270, "Digital Output #3", Bind::None, nullptr, 1, kDigital, false},
    {271, "Alarm Output", Bind::None, nullptr, 1, kDigital, false},
    {271, "Fault", Bind::None, nullptr, 1, kDigital, false, kAll, kFaultVariant},
    {272, "Digital Output #4", Bind::None, nullptr, 1, kDigital, false},
    {273, "Digital Output #5", Bind::None, nullptr, 1, kDigital, false},
    {274, "Digital Output #6", Bind::None, nullptr, 1, kDigital, false},
};
// clang-format on

// The place where VexaA puts code 72 in the trigger and channel orders.
constexpr unsigned kEarly72 = 0xFFFF;

constexpr unsigned kOptionsOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 29, 30, 12, 34, 11,
    13, 14, 19, 20, 21, 44, 45, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 100, 101, 102,
    111};
constexpr unsigned kScopeOrder[] = {
    24, 5, 4, 6, 7, 1, 0, 2, 3, 22, kEarly72, 16, 17, 18, 35, 8, 9, 10, 27, 97, 98, 28, 65, 25, 29, 30, 12, 34, 11,
    13, 14, 19, 20, 21, 44, 45, 36, 37, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 95, 111};
constexpr unsigned kAnalogOutputOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 27, 28, 34, 44, 45, 35, 25,
    29, 30, 38, 39, 40, 41, 81, 82, 83, 84, 46, 47, 48, 72, 59, 60, 61, 93, 94, 97, 98};

// The list's own unit texts; "Amps" serves the engineering mode only.
constexpr const char* kUnitTexts[] = {"%", "Degrees", "killocounts/sec", "Volts", "mVolts", "Revs", "Watts", "Amps"};

constexpr unsigned kDigitalInputs[] = {257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267};
constexpr unsigned kDigitalOutputs[] = {268, 269, 270, 272, 273, 274, 271};

unsigned FamilyBit(Family family)
{
    switch (family) {
    case Family::VexaAB:
        return kAB;
    case Family::VexaAD:
        return kAD;
    case Family::VexaA:
        break;
    }
    return kA;
}

const Signal* Find(unsigned code, int variant)
{
    for (const Signal& signal : kSignals)
        if (signal.code == code && signal.variant == variant)
            return &signal;
    return nullptr;
}

} // namespace

VexaChannelCatalog::Bindings VexaChannelCatalog::BindingsOf(VexaADrive& drive)
{
    Bindings bindings;
    bindings.velocityScale = drive.GetClass() == VexaABDrive::kClassId
                                 ? static_cast<TzChannelScale*>(drive.GetVelocityScale100())
                                 : drive.GetVelocityScale();
    bindings.velocityUnits = drive.GetVelocityUnits();
    bindings.positionScale = drive.GetPositionScale();
    bindings.positionUnits = drive.GetPositionUnits();
    bindings.currentScale = drive.GetCurrentScale();
    return bindings;
}

VexaChannelCatalog::Family VexaChannelCatalog::FamilyOf(const VexaADrive& drive)
{
    if (drive.GetClass() == VexaABDrive::kClassId)
        return Family::VexaAB;
    if (drive.GetClass() == VexaADDrive::kClassId)
        return Family::VexaAD;
    return Family::VexaA;
}

VexaChannelCatalog::VexaChannelCatalog(const Bindings& bindings, Family family, Masks masks, bool engineering)
    : m_family(family), m_masks(masks)
{
    // Until a builder runs the scales keep the base defaults.
    for (int i = 0; i < 4; ++i)
        m_scales.push_back(std::make_unique<TzChannelScale>());
    for (std::size_t i = 0; i < std::size(kUnitTexts); ++i)
        m_units.push_back(std::make_unique<TzUnits>());
    const auto units = [this](const char* text) -> TzUnits* {
        for (std::size_t i = 0; i < std::size(kUnitTexts); ++i)
            if (std::string_view(kUnitTexts[i]) == text)
                return m_units[i].get();
        return nullptr;
    };
    const unsigned familyBit = FamilyBit(family);
    for (const Signal& signal : kSignals) {
        if (!(signal.families & familyBit)) {
            m_options.push_back(nullptr);
            continue;
        }
        TzChannelScale* scale = nullptr;
        TzUnits* unit = signal.units ? units(signal.units) : nullptr;
        switch (signal.scale) {
        case Bind::None:
            break;
        case Bind::DriveVelocity:
            scale = bindings.velocityScale;
            unit = bindings.velocityUnits;
            break;
        case Bind::DrivePosition:
            scale = bindings.positionScale;
            unit = bindings.positionUnits;
            break;
        case Bind::DriveCurrent:
            scale = engineering ? m_scales[3].get() : bindings.currentScale;
            if (engineering)
                unit = units("Amps");
            break;
        case Bind::Tenths:
            scale = m_scales[0].get();
            break;
        case Bind::Hundredths:
            scale = m_scales[1].get();
            break;
        case Bind::Whole:
            scale = m_scales[2].get();
            break;
        }
        m_options.push_back(std::make_unique<TzChannelOption>(signal.code, scale, unit, signal.analog, true));
    }
}

VexaChannelCatalog::~VexaChannelCatalog() = default;

TzChannelOption* VexaChannelCatalog::Option(unsigned code, int variant) const
{
    const Signal* signal = Find(code, variant);
    if (!signal)
        return nullptr;
    return m_options[static_cast<std::size_t>(signal - kSignals)].get();
}

bool VexaChannelCatalog::Selected(unsigned code, int variant) const
{
    const Signal* signal = Find(code, variant);
    if (!signal || !Option(code, variant))
        return false;
    switch (signal->mask) {
    case 1:
        return (m_masks.mask1 & signal->bit) != 0;
    case 2:
        return (m_masks.mask2 & signal->bit) != 0;
    case 3:
        return (m_masks.mask3 & signal->bit) != 0;
    default:
        return true;
    }
}

void VexaChannelCatalog::Add(TzChannelOptionList& list, unsigned code, int variant)
{
    if (!Selected(code, variant))
        return;
    TzChannelOption* option = Option(code, variant);
    option->SetName(Find(code, variant)->name);
    list.AddOption(option);
}

TzChannelOptionList* VexaChannelCatalog::NewChild(const char* name)
{
    auto* child = new TzChannelOptionList;
    child->SetName(name);
    AddChild(child);
    return child;
}

void VexaChannelCatalog::Fill(Order order)
{
    constexpr double kFactors[] = {10, 100, 1, 1000};
    constexpr int kPrecisions[] = {1, 2, 0, 3};
    for (std::size_t i = 0; i < m_scales.size(); ++i) {
        m_scales[i]->SetBaseScaleFactor(kFactors[i]);
        m_scales[i]->SetPrecision(kPrecisions[i]);
    }
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i]->SetBaseUnits(kUnitTexts[i]);
    SetName("Channel Options");

    const bool vexaA = m_family == Family::VexaA;
    std::vector<unsigned> codes;
    switch (order) {
    case Order::Options:
        codes.assign(std::begin(kOptionsOrder), std::end(kOptionsOrder));
        break;
    case Order::Scope:
        codes.assign(std::begin(kScopeOrder), std::end(kScopeOrder));
        break;
    case Order::AnalogOutput:
        codes.assign(std::begin(kAnalogOutputOrder), std::end(kAnalogOutputOrder));
        break;
    }
    for (unsigned code : codes) {
        if (code == kEarly72) {
            if (vexaA)
                Add(*this, 72);
            continue;
        }
        if (code == 72 && vexaA && order != Order::AnalogOutput)
            continue;
        Add(*this, code);
    }
    // The names that depend on the list.
    if (order == Order::AnalogOutput) {
        if (TzChannelOption* option = Option(34))
            option->SetName("Absolute Single Turn Data");
    } else if (vexaA) {
        if (TzChannelOption* option = Option(72))
            option->SetName("Current Commnad(D-Axis)");
    }
}

void VexaChannelCatalog::AddDigitalBlock(bool subLists)
{
    if (!(m_masks.mask1 & kDigital))
        return;
    Add(*this, 15);
    if (!subLists)
        return;
    TzChannelOptionList* inputs = NewChild("Digital Inputs");
    for (unsigned code : kDigitalInputs)
        Add(*inputs, code);
    TzChannelOptionList* outputs = NewChild("Digital Outputs");
    for (unsigned code : kDigitalOutputs)
        Add(*outputs, code);
    Add(*this, 271, kFaultVariant);
}

void VexaChannelCatalog::BuildOptions()
{
    Fill(Order::Options);
    AddDigitalBlock(true);
}

void VexaChannelCatalog::BuildScopeOptions()
{
    Fill(Order::Scope);
    AddDigitalBlock(false);
}

void VexaChannelCatalog::AddAnalogOutputOptions()
{
    Fill(Order::AnalogOutput);
    AddDigitalBlock(true);
}

void VexaChannelCatalog::AddShortAngleSearchOptions()
{
    if (m_family == Family::VexaAD)
        return;
    TzChannelOptionList* sas = NewChild("Short Angle Search Function");
    for (unsigned code = 141; code <= 148; ++code)
        Add(*sas, code);
}

namespace vexa_catalog {

VexaChannelCatalog::Masks ScopeChannelMasks(VexaChannelCatalog::Family family, std::uint32_t firmware)
{
    if (family != VexaChannelCatalog::Family::VexaA)
        return {0x19FFFFFF, 0x001FF00C, 0x001FFCF0};
    return {0x19FFFFFF, firmware >= 276 ? 0x001FF00Cu : 0x0001F00Cu,
            firmware >= 522 ? 0x001FFCF0u : (firmware >= 517 ? 0x00000CF0u : 0u)};
}

VexaChannelCatalog::Masks ScopeTriggerMasks(VexaChannelCatalog::Family family, std::uint32_t firmware)
{
    if (family != VexaChannelCatalog::Family::VexaA)
        return {0x19FFFFFF, 0x001E300C, 0x00100CF0};
    return {0x19FFFFFF, firmware >= 276 ? 0x001E300Cu : 0x0000300Cu,
            firmware >= 522 ? 0x00100CF0u : (firmware >= 517 ? 0x00000CF0u : 0u)};
}

std::unique_ptr<VexaChannelCatalog> MakeScopeChannelList(VexaADrive& drive)
{
    const auto family = VexaChannelCatalog::FamilyOf(drive);
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::BindingsOf(drive), family,
                                                     ScopeChannelMasks(family, drive.FirmwareVersion()),
                                                     boot_mode::IsEngineeringMode());
    list->BuildScopeOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

std::unique_ptr<VexaChannelCatalog> MakeScopeTriggerList(VexaADrive& drive)
{
    const auto family = VexaChannelCatalog::FamilyOf(drive);
    auto list = std::make_unique<VexaChannelCatalog>(VexaChannelCatalog::BindingsOf(drive), family,
                                                     ScopeTriggerMasks(family, drive.FirmwareVersion()),
                                                     boot_mode::IsEngineeringMode());
    list->BuildOptions();
    list->AddShortAngleSearchOptions();
    return list;
}

} // namespace vexa_catalog
