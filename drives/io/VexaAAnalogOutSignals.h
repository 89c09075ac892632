#pragma once
// The signals a VexaA, VexaAB or VexaAD drive can put on its analog monitor outputs, as a
// channel option list named "Channel Options": each option carries the drive's code of
// the signal, its name, its units and the scale that turns drive values into shown ones.
// Velocity, position and current signals use the drive's own scale and units objects (a
// VexaAB drive its hundredths velocity scale); the others use the list's fixed scales and
// unit texts.

#include "framework/model/TzChannelOptionList.h"

#include <memory>
#include <vector>

class TzChannelOption;
class TzChannelScale;
class TzUnits;
class VexaADrive;

class VexaAAnalogOutSignals : public TzChannelOptionList {
public:
    explicit VexaAAnalogOutSignals(VexaADrive& drive);
    ~VexaAAnalogOutSignals() override;

private:
    std::vector<std::unique_ptr<TzChannelScale>> m_scales;
    std::vector<std::unique_ptr<TzUnits>> m_units;
    std::vector<std::unique_ptr<TzChannelOption>> m_options;
};
