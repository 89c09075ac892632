#pragma once
// The values a Galt scope channel or its trigger can record: 32 signals of the axis's
// position (class 9), velocity (class 10) and current (class 11) regulators, grouped by
// regulator. An option's code names the value's object and attribute: attribute x 65536 +
// instance x 256 + class. Every option is analog, shown as the drive sends it (factor 1,
// three decimals). The owner builds the tree once with AddOptions.

#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TzChannelOptionListGalt : public TzChannelOptionList {
public:
    TzChannelOptionListGalt();
    ~TzChannelOptionListGalt() override;

    void AddOptions();

    // The code of a regulator value (instance 1).
    static constexpr std::uint32_t Code(int classId, int attribute)
    {
        return static_cast<std::uint32_t>(attribute) * 65536u + 256u + static_cast<std::uint32_t>(classId);
    }

private:
    TzChannelScale m_scale;
    std::array<TzUnits, 5> m_units; // "counts", "counts/sec", "counts/sec^2", "amps", "volts"
    std::vector<std::unique_ptr<TzChannelOption>> m_options;
};
