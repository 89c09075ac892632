#pragma once
// The rules of the Fenn drive's scale and units objects. A Fenn drive keeps positions in
// encoder counts, velocities in counts per second and accelerations in counts per second
// squared, and converts them with the encoder data itself: the line counts of the motor
// encoder or of the auxiliary encoder, the motor encoder's interpolation and the motor
// type. "Displayed Units" (0 Metric, 1 English, 2 User) picks the conversion; in User
// units every quantity uses the user factor and label of its set (motor or auxiliary
// encoder). The "FB" kinds follow the encoder that "Position Feedback Source" picks.
//
// Display divides a drive value by a scale's factor. Nothing is cached. A factor that
// would be zero or not finite (a line count or gear term of 0, an intermittent current of
// 0, an interpolation value outside its table) and a failed read are never handed out:
// the scale answers 1.0 and false, so the value shows "Scaling Error" and entries are
// refused.

#include "drives/units/VexaASourceObserver.h"

#include <string>
#include <vector>

class TzAttribute;
class TzDrive;

namespace fenn {

enum class Quantity {
    Position,
    FBPosition,
    AuxPosition,
    Velocity,
    FBVelocity,
    Accel,
    FBAccel,
    AuxAccel,
    Current,
    CurrentLimit,
    AnalogCurrent,   // analog current input: amperes per volt
    AnalogPosition,  // analog position input: counts per volt
    AnalogVelocity,  // analog velocity input: speed per volt, relative to the maximum speed
    AnalogOut,       // analog output: the selected signal per volt
    Gear,            // the motor's rotary maximum speed through the gear box
    InverseGear,     // the motor's lines per revolution through the gear box
};

enum class Text {
    Position,
    FBPosition,
    AuxPosition,
    Velocity,
    FBVelocity,
    Accel,
    FBAccel,
    AuxAccel,
    Current,
    AnalogPosition,
    AnalogVelocity,
    AnalogOut,
};

// The kind of an analog output signal code.
enum class SignalKind { None, Position, Current, Velocity };
SignalKind KindOfSignal(int code);

// The attribute of a source key ("Position Scale", "Aux Position Scale", "Motor Type"...,
// the keys the rules use) on the drive or its pages; null when there is none.
TzAttribute* FindSource(TzDrive& drive, const char* key);

// A scale of one quantity.
class RuleScale : public vexaa_units::SourceObserver<TzScale> {
public:
    RuleScale(TzDrive* drive, Quantity quantity);
    int GetPrecision() override;
    bool GetScaleFactor(double& factor) override;
    Quantity GetQuantity() const { return m_quantity; }

private:
    bool Factor(double& factor);
    double NotReadyFactor() const;

    TzDrive* m_drive;
    Quantity m_quantity;
};

// A units object of one quantity.
class RuleUnits : public vexaa_units::SourceObserver<TzUnits> {
public:
    RuleUnits(TzDrive* drive, Text text);
    std::string GetUnits() override;

private:
    std::string Compute();

    TzDrive* m_drive;
    Text m_text;
};

// The sources each kind follows, in the order it observes them.
std::vector<const char*> SourcesOf(Quantity quantity);
std::vector<const char*> SourcesOf(Text text);

} // namespace fenn
