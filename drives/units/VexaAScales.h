#pragma once
// The scale objects of a VexaA drive, one class per quantity. Each follows the drive
// attributes its factor depends on; until the units work gives them their factors they
// report their base factor (1.0; 0.01 for the x100 velocity scale of firmware 517 on).

#include "drives/units/VexaASourceObserver.h"

namespace vexaa_units {

// A scale with a fixed base factor and no decimals.
class BaseFactorScale : public SourceScale {
public:
    int GetPrecision() override { return 0; }
    bool GetScaleFactor(double& factor) override;

protected:
    BaseFactorScale(VexaADrive* drive, std::span<const char* const> sources, double base);
    BaseFactorScale(TzObject* owner, Lookup lookup, std::span<const char* const> sources, double base);

private:
    double m_base;
};

} // namespace vexaa_units

class VexaAVelocityScale : public vexaa_units::BaseFactorScale {
public:
    explicit VexaAVelocityScale(VexaADrive* drive);
};

class VexaAVelocityScale100 : public vexaa_units::BaseFactorScale {
public:
    explicit VexaAVelocityScale100(VexaADrive* drive);
};

class VexaAAnalogVelocityScale : public VexaAVelocityScale {
public:
    using VexaAVelocityScale::VexaAVelocityScale;
};

class VexaAPositionScale : public vexaa_units::BaseFactorScale {
public:
    explicit VexaAPositionScale(VexaADrive* drive);
};

class VexaAPositionMeterScale : public vexaa_units::BaseFactorScale {
public:
    explicit VexaAPositionMeterScale(VexaADrive* drive);
};

class VexaAAccelScale : public vexaa_units::BaseFactorScale {
public:
    explicit VexaAAccelScale(VexaADrive* drive);
};

class VexaACurrentScale : public vexaa_units::BaseFactorScale {
public:
    explicit VexaACurrentScale(VexaADrive* drive);
};
