#include "drives/io/VexaAAnalogOutSignals.h"

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

namespace {

// What a signal is shown in.
enum class Bind {
    None,
    DriveVelocity,
    DrivePosition,
    DriveCurrent, // the drive's current scale, in "%"
    Tenths,       // fixed factor 10, 1 decimal
    Hundredths,   // fixed factor 100, 2 decimals
    Whole,        // fixed factor 1, no decimals
};

struct Signal {
    unsigned code;
    const char* name;
    Bind scale;
    const char* units; // a fixed unit text; null for the drive's units or none
};

constexpr Signal kSignals[] = {
    {.code = 0, .name = "Velocity Feedback", .scale = Bind::DriveVelocity},
    {.code = 1, .name = "Velocity Command", .scale = Bind::DriveVelocity},
    {.code = 2, .name = "Velocity Error", .scale = Bind::DriveVelocity},
    {.code = 3, .name = "Current Command", .scale = Bind::DriveCurrent, .units = "%"},
    {.code = 4, .name = "Follower Position", .scale = Bind::DrivePosition},
    {.code = 5, .name = "Master Position", .scale = Bind::DrivePosition},
    {.code = 6, .name = "Position Error", .scale = Bind::DrivePosition},
    {.code = 7, .name = "Position Command Count Frequency", .scale = Bind::Tenths, .units = "killocounts/sec"},
    {.code = 8, .name = "Commutation Angle", .scale = Bind::Tenths, .units = "Degrees"},
    {.code = 9, .name = "Mechanical Angle", .scale = Bind::Tenths, .units = "Degrees"},
    {.code = 10, .name = "Shunt Power Limit Ratio", .scale = Bind::None, .units = "%"},
    {.code = 11, .name = "Bus Voltage", .scale = Bind::None, .units = "Volts"},
    {.code = 12, .name = "Absolute Rotations", .scale = Bind::None, .units = "Revs"},
    {.code = 13, .name = "Velocity Command Offset", .scale = Bind::Tenths, .units = "mVolts"},
    {.code = 14, .name = "Current Command Offset", .scale = Bind::Tenths, .units = "mVolts"},
    {.code = 16, .name = "U Phase Current", .scale = Bind::DriveCurrent, .units = "%"},
    {.code = 17, .name = "V Phase Current", .scale = Bind::DriveCurrent, .units = "%"},
    {.code = 18, .name = "W Phase Current", .scale = Bind::DriveCurrent, .units = "%"},
    {.code = 19, .name = "Motor Utilization", .scale = Bind::None, .units = "%"},
    {.code = 20, .name = "Analog Command - Velocity", .scale = Bind::Hundredths, .units = "Volts"},
    {.code = 21, .name = "Analog Command - Current", .scale = Bind::Hundredths, .units = "Volts"},
    {.code = 22, .name = "Current Feedback", .scale = Bind::DriveCurrent, .units = "%"},
    {.code = 24, .name = "Motor Feedback Position", .scale = Bind::DrivePosition},
    {.code = 27, .name = "Instantaneous Shunt Power", .scale = Bind::None, .units = "Watts"},
    {.code = 28, .name = "Drive Utilization", .scale = Bind::None, .units = "%"},
    {.code = 34, .name = "Absolute Single Turn Data", .scale = Bind::DrivePosition},
    {.code = 44, .name = "Current Feedback(RMS)", .scale = Bind::Whole, .units = "%"},
    {.code = 45, .name = "Maximum Current Feedback(RMS)", .scale = Bind::Whole, .units = "%"},
};

} // namespace

VexaAAnalogOutSignals::VexaAAnalogOutSignals(VexaADrive& drive)
{
    SetName("Channel Options");
    const auto fixed = [this](double factor, int precision) {
        auto scale = std::make_unique<TzChannelScale>();
        scale->SetBaseScaleFactor(factor);
        scale->SetPrecision(precision);
        m_scales.push_back(std::move(scale));
        return m_scales.back().get();
    };
    TzChannelScale* tenths = fixed(10, 1);
    TzChannelScale* hundredths = fixed(100, 2);
    TzChannelScale* whole = fixed(1, 0);
    const auto text = [this](const char* units) -> TzUnits* {
        if (!units)
            return nullptr;
        for (const auto& made : m_units)
            if (made->GetUnits() == units)
                return made.get();
        m_units.push_back(std::make_unique<TzUnits>());
        m_units.back()->SetBaseUnits(units);
        return m_units.back().get();
    };
    // A VexaAB drive shows its velocities in hundredths.
    TzChannelScale* velocity = drive.GetClass() == VexaABDrive::kClassId
                                   ? static_cast<TzChannelScale*>(drive.GetVelocityScale100())
                                   : drive.GetVelocityScale();
    for (const Signal& signal : kSignals) {
        TzChannelScale* scale = nullptr;
        TzUnits* units = text(signal.units);
        switch (signal.scale) {
        case Bind::None:
            break;
        case Bind::DriveVelocity:
            scale = velocity;
            units = drive.GetVelocityUnits();
            break;
        case Bind::DrivePosition:
            scale = drive.GetPositionScale();
            units = drive.GetPositionUnits();
            break;
        case Bind::DriveCurrent:
            scale = drive.GetCurrentScale();
            break;
        case Bind::Tenths:
            scale = tenths;
            break;
        case Bind::Hundredths:
            scale = hundredths;
            break;
        case Bind::Whole:
            scale = whole;
            break;
        }
        m_options.push_back(std::make_unique<TzChannelOption>(signal.code, scale, units, true, true));
        m_options.back()->SetName(signal.name);
        AddOption(m_options.back().get());
    }
}

VexaAAnalogOutSignals::~VexaAAnalogOutSignals() = default;
