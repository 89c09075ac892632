#include "drives/tuning/BrennTuning.h"

#include <array>

namespace {

using namespace drive_param;

constexpr std::array<Option, 5> kIntegratorModes{{{0, "Always On"},
                                                  {1, "Current Command Disable"},
                                                  {2, "Velocity Command Disable"},
                                                  {3, "Position Error Disable"},
                                                  {4, "Automatic Disable"}}};
constexpr OptionList kIntegratorModeList = List(Options::Long, 2, kIntegratorModes);
constexpr std::array<Option, 3> kGains{{{0, "High"}, {1, "Medium"}, {2, "Low"}}};
constexpr OptionList kGainList = List(Options::Long, 2, kGains);

constexpr Def Gain(int id, const char* name, const char* units = nullptr)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .units = units, .valueKind = Value::Shown, .value = "0"};
}

const Def kTable[] = {
    {.id = 3, .name = "Online Tuning (Ft-0.03)", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Hidden},
    Gain(100, "Velocity Regulator Response Level"),
    Gain(101, "System Gain", "Hz"),
    Gain(102, "P"),
    Gain(103, "Integrator Gain"),
    Gain(104, "D"),
    Gain(105, "Error Filter Bandwidth", "Hz"),
    Gain(106, "Kp", "Hz"),
    Gain(107, "Low Pass Filter Bandwidth", "Hz"),
    Gain(108, "Low Pass Filter Bandwidth", "Hz"),
    Gain(109, "Low Pass Filter Bandwidth", "Hz"),
    Gain(110, "1st Resonant Frequency Suppression Filter", "Hz"),
    Gain(112, "2nd Resonant Frequency Suppression Filter", "Hz"),
    Gain(115, "Kff", "%"),
    Gain(116, "Kff Low Pass Filter Bandwidth", "Hz"),
    {.id = 117, .name = "Integrator Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kIntegratorModeList},
    Gain(118, "I Gain Disable Threshold"),
    Gain(119, "Vff"),
    {.id = 121, .name = "Gain", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1", .options = &kGainList},
    Gain(123, "Moving Average Filter", "0.2ms"),
    Gain(124, "Delay Time of Gain Switching"),
    Gain(125, "Level of Gain Switching"),
    Gain(126, "Hysteresis of Gain Switching"),
    Gain(127, "Position Gain Switching Time", ".2ms"),
    Gain(128, "P"), Gain(129, "Integrator Gain"), Gain(130, "Kp", "Hz"), Gain(131, "Low Pass Filter Bandwidth (IReg)", "Hz"),
    Gain(133, "P"), Gain(134, "Integrator Gain"), Gain(135, "Kp", "Hz"), Gain(136, "Low Pass Filter Bandwidth (IReg)", "Hz"),
    Gain(138, "P"), Gain(139, "Integrator Gain"), Gain(140, "Kp", "Hz"), Gain(141, "Low Pass Filter Bandwidth (IReg)", "Hz"),
};

} // namespace

BrennTuning::BrennTuning()
{
    SetClass(kClassId);
}

void BrennTuning::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_params.Build(kTable);
    for (TzAttribute* attribute : m_params.All())
        AddProperty(attribute);
}
