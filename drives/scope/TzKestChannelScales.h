#pragma once
// The scales of the Fenn scope signals that follow the drive's own settings: the factor is
// the number of raw sample counts per displayed unit, computed afresh from the drive's
// attributes on every call. One engine (`KestChannelScale`) with a kind per quantity; the
// named classes are its rows. A factor that cannot be given (no drive, a missing or
// unreadable setting, a zero divisor) answers 1.0 and false, so samples pass unscaled.
// A scale that follows one of the drive's scale objects passes its changes on (reason 0)
// and lets go of it when it goes.

#include "framework/model/TzChannelScale.h"

#include <vector>

class TzDrive;

class KestChannelScale : public TzChannelScale {
public:
    enum class Kind {
        Position,    // "Position Scale" in User units
        FBPosition,  // the position scale of the feedback encoder in User units
        AuxPosition, // the auxiliary "Position Scale" in User units
        Current,     // 8191 counts per the drive's current range
        Velocity,    // 16383 counts per maximum speed, in the displayed units
        Temperature, // the drive's temperature scale parameter / 100
    };

    // `temperatureId` names the parameter of a temperature scale (unused otherwise).
    KestChannelScale(TzDrive* drive, Kind kind, int temperatureId = 0);
    ~KestChannelScale() override;

    int GetPrecision() override;
    bool GetScaleFactor(double& factor) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    Kind GetKind() const { return m_kind; }

private:
    bool Factor(double& factor);
    void StopObserving();

    TzDrive* m_drive;
    Kind m_kind;
    int m_temperatureId;
    std::vector<TzScale*> m_observed;
};

class TzKestPositionChannelScale : public KestChannelScale {
public:
    explicit TzKestPositionChannelScale(TzDrive* drive) : KestChannelScale(drive, Kind::Position) {}
};

class TzKestFBPositionChannelScale : public KestChannelScale {
public:
    explicit TzKestFBPositionChannelScale(TzDrive* drive) : KestChannelScale(drive, Kind::FBPosition) {}
};

class FennAuxPositionChannelScale : public KestChannelScale {
public:
    explicit FennAuxPositionChannelScale(TzDrive* drive) : KestChannelScale(drive, Kind::AuxPosition) {}
};

class TzKestCurrentChannelScale : public KestChannelScale {
public:
    explicit TzKestCurrentChannelScale(TzDrive* drive) : KestChannelScale(drive, Kind::Current) {}
};

class TzKestVelocityChannelScale : public KestChannelScale {
public:
    explicit TzKestVelocityChannelScale(TzDrive* drive) : KestChannelScale(drive, Kind::Velocity) {}
};

// Parameter 0x116 for the drive, 0x117 for the motor temperature.
class TzKestTempChannelScale : public KestChannelScale {
public:
    TzKestTempChannelScale(TzDrive* drive, int parameterId) : KestChannelScale(drive, Kind::Temperature, parameterId) {}
};
