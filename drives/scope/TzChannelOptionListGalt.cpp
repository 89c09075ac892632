/*
 * Builds the signal tree from one static table in two steps. The constructor makes an option for
 * each table row and gives it the addresses of the list's own scale and units. AddOptions then
 * fills in that scale and those units, names the options and hangs them in one sub-list per
 * regulator. Both walk the table in the same order, which is what pairs an option with its row.
 */
#include "drives/scope/TzChannelOptionListGalt.h"

namespace {

// The values up to Volts index kUnitTexts and m_units, so the three must keep one order. None has
// no entry in either and must be caught before it is used as an index.
enum Units : int { Counts, CountsPerSec, CountsPerSec2, Amps, Volts, None };
constexpr const char* kUnitTexts[] = {"counts", "counts/sec", "counts/sec^2", "amps", "volts"};

constexpr int kPositionRegulator = 9;
constexpr int kVelocityRegulator = 10;
constexpr int kCurrentRegulator = 11;

struct Signal {
    const char* name;
    int attribute;
    int units;
};
struct Regulator {
    const char* name;
    int classId;
    std::vector<Signal> regulatorSignals;
};

const std::vector<Regulator>& Regulators()
{
    static const std::vector<Regulator> regulators = {
        {"Position Regulator", kPositionRegulator,
         {{"Command Position (PReg)", 0x90, Counts}, {"Command Velocity (PReg)", 0x91, CountsPerSec},
          {"Feedback Position (PReg)", 0x93, Counts}, {"Error (PReg)", 0x94, Counts},
          {"Output (PReg)", 0x96, CountsPerSec}, {"Tune Command (PReg)", 0xA4, Counts},
          {"Tune Feedback (PReg)", 0xA5, Counts}}},
        {"Velocity Regulator", kVelocityRegulator,
         {{"Command Velocity (VReg)", 0x90, CountsPerSec}, {"Command Acceleration (VReg)", 0x91, CountsPerSec2},
          {"Feedback Velocity (VReg)", 0x92, CountsPerSec}, {"Error (VReg)", 0x93, CountsPerSec},
          {"Output (VReg)", 0x95, Amps}, {"Tune Command (VReg)", 0xA4, CountsPerSec},
          {"Tune Feedback (VReg)", 0xA5, CountsPerSec}}},
        {"Current Regulator", kCurrentRegulator,
         {{"Shaft Position (IReg)", 0x80, Counts}, {"Shaft Angle (IReg)", 0x81, Counts},
          {"Sine (IReg)", 0x82, None}, {"Cosine (IReg)", 0x83, None}, {"Loop Gain (IReg)", 0x84, None},
          {"Average Current (IReg)", 0x85, Amps}, {"U Phase Current (IReg)", 0x88, Amps},
          {"W Phase Current (IReg)", 0x89, Amps}, {"U Phase Voltage (IReg)", 0x8A, Volts},
          {"V Phase Voltage (IReg)", 0x8B, Volts}, {"W Phase Voltage (IReg)", 0x8C, Volts},
          {"Torque Command (IReg)", 0x90, Amps}, {"Torque Feedback (IReg)", 0x91, Amps},
          {"Torque Error (IReg)", 0x92, Amps}, {"Torque Output (IReg)", 0x93, Volts},
          {"Field Feedback (IReg)", 0x99, Amps}, {"Field Error (IReg)", 0x9A, Amps},
          {"Field Output (IReg)", 0x9B, Volts}}},
    };
    return regulators;
}

} // namespace

TzChannelOptionListGalt::TzChannelOptionListGalt()
{
    // The code is made here and the name follows in AddOptions. "Command Position (PReg)" is
    // attribute 0x90 of class 9: 144 x 65536 + 256 + 9 = 9437449, or 0x900109.
    for (const Regulator& regulator : Regulators())
        for (const Signal& signal : regulator.regulatorSignals)
            m_options.push_back(std::make_unique<TzChannelOption>(
                Code(regulator.classId, signal.attribute), &m_scale,
                signal.units == None ? nullptr : &m_units[static_cast<std::size_t>(signal.units)], true, false));
}

TzChannelOptionListGalt::~TzChannelOptionListGalt() = default;

void TzChannelOptionListGalt::AddOptions()
{
    m_scale.SetBaseScaleFactor(1);
    m_scale.SetPrecision(3);
    for (std::size_t k = 0; k < m_units.size(); ++k)
        m_units[k].SetBaseUnits(kUnitTexts[k]);
    SetName("Channel Options");
    // Runs on across the regulators: the position signals take options 0 to 6, the velocity
    // signals 7 to 13 and the current signals 14 to 31.
    std::size_t next = 0;
    for (const Regulator& regulator : Regulators()) {
        auto* list = new TzChannelOptionList;
        list->SetName(regulator.name);
        AddChild(list);
        for (const Signal& signal : regulator.regulatorSignals) {
            TzChannelOption* option = m_options[next++].get();
            option->SetName(signal.name);
            list->AddOption(option);
        }
    }
}
