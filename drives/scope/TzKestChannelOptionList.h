#pragma once
// The signals a Fenn drive offers for a scope channel, the scope's trigger or a fault-time
// trace channel: a tree of named sub-lists ("Drive Status", "Operation Mode",
// "Position Signals" ...) built from tables. Each option carries the drive's signal code,
// its scale and units (the analog signals through the drive's own settings, the digital
// ones unscaled, without units, 16-bit) and whether its samples are 16 or 32 bits wide.
// Two conditions fixed when the list is built pick what it holds: the SERCOS variant
// (product type bit 0x20 without the program's "Sercos" option) leaves the option-card
// signals out and names the digital inputs by their SERCOS functions; engineering mode
// ("eng") adds the development signals. The owner builds the tree once with AddOptions.

#include "drives/scope/TzKestChannelScales.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzUnits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TzDrive;

class TzKestChannelOptionList : public TzChannelOptionList {
public:
    struct Conditions {
        bool sercosVariant = false;
        bool engineering = false;
    };

    // The conditions from the drive's product type (read from the drive), the program's
    // "Sercos" option and engineering mode.
    explicit TzKestChannelOptionList(TzDrive* drive);
    TzKestChannelOptionList(TzDrive* drive, Conditions conditions);
    ~TzKestChannelOptionList() override;

    // Names the list "Channel Options" and builds its sub-lists; run once.
    void AddOptions();

    const Conditions& GetConditions() const { return m_conditions; }
    // Every option made, in the order the tree first holds it.
    const std::vector<std::unique_ptr<TzChannelOption>>& Options() const { return m_options; }

    // The SERCOS variant of a product type word and the "Sercos" option.
    static bool IsSercosVariant(int productType, bool sercosOption);

private:
    // The option of the code and name, made the first time the tree holds it.
    TzChannelOption* OptionOf(std::uint32_t code, const char* name);
    TzChannelScale* ScaleOf(int scaleKind);
    TzUnits* UnitsOf(int unitsKind);

    TzDrive* m_drive;
    Conditions m_conditions;
    std::array<TzChannelScale, 4> m_fixed; // factors 1, 819.2, 4096, 655.35
    TzKestPositionChannelScale m_position;
    TzKestFBPositionChannelScale m_fbPosition;
    FennAuxPositionChannelScale m_auxPosition;
    TzKestCurrentChannelScale m_current;
    TzKestVelocityChannelScale m_velocity;
    TzKestTempChannelScale m_driveTemperature;
    TzKestTempChannelScale m_motorTemperature;
    std::array<TzUnits, 5> m_units; // "Amps", "Volts", "% of Motor Rating", "% of Drive Rating", "% of Nominal"
    std::vector<std::unique_ptr<TzChannelOption>> m_options;
};
