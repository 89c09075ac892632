#pragma once
// The rules of the scale and units objects, one implementation per quantity, driven by a
// table row per drive family (the attribute names it reads, its constants and decimals).
// Display divides a drive value by a scale's factor. Nothing is cached: every factor,
// decimal count and text is computed from the current attribute values. A factor that
// would be zero or not finite (a maximum speed or continuous current of 0) is never
// handed out: the scale answers its base factor and false, so the value shows
// "Scaling Error" and entries are refused.

#include "drives/units/VexaASourceObserver.h"

#include <string>

class TzAttribute;

namespace vexaa_units {

// Sources read from the drive's motor object (the family lookup resolves them).
inline constexpr const char* kMaxLinearSpeed = "<motor> maximum linear speed";
inline constexpr const char* kMaxRotarySpeed = "<motor> maximum rotary speed";
inline constexpr const char* kContinuousCurrent = "<motor> continuous current";
inline constexpr const char* kEncoderLines = "<motor> encoder lines";

enum class AccelRule { Standard, MaxSpeed };
enum class CurrentRule { Standard, TenthsPercent, Milliamps };

// Decimals by state: in User units, on a linear motor, otherwise.
struct Precisions {
    int user;
    int linear;
    int other;
};

// What one family's objects read and how they convert.
struct FamilyUnits {
    const char* displayedUnits = "Displayed Units";
    const char* velocityFactor = "Velocity Scaling Data";
    const char* velocityLabel = "Velocity Scaling Label";
    const char* positionFactor = "Position Scaling Data";
    const char* positionLabel = "Position Scaling Label";
    const char* accelFactor = "Acceleration Scaling Data";
    const char* accelLabel = "Acceleration Scaling Label";
    // One internal velocity unit in English linear units (in/s per mm/s).
    double velocityEnglishLinear = 0.03937007874015748;
    // User units on a linear motor count v per m/s, not per mm/s (factor 1000 v).
    bool userVelocityPerMetre = false;
    Precisions analogVelocity{3, 4, 1};
    // The hundredths velocity scale: one internal unit in metric and English linear units.
    double hundredthsMetricLinear = 1e-05;
    double hundredthsEnglishLinear = 0.00039370078740157485;
    Precisions hundredths{2, 5, 2};
    AccelRule accel = AccelRule::Standard;
    CurrentRule current = CurrentRule::Standard;
};

// The family rows.
extern const FamilyUnits kVexaAUnits;  // VexaA, VexaAD, VexaT and the Vexa network line
extern const FamilyUnits kVexaABUnits; // hundredths velocities in mm/s
extern const FamilyUnits kSoltUnits;
extern const FamilyUnits kPramoUnits; // the Solt rules with currents in milliamps
extern const FamilyUnits kBrennUnits;

// Reading the sources.
// The option data of a choice's current value; std::out_of_range when it has none.
long SelectedData(TzAttribute& attribute);
// A value as the attribute shows it (through its own scale).
double ShownNumber(TzAttribute& attribute);

enum class Quantity {
    Velocity,
    VelocityHundredths,
    AnalogVelocity,
    Accel,
    Position,
    PositionMeter,
    Current,
};

// A scale of one quantity for one family.
class RuleScale : public SourceScale {
public:
    int GetPrecision() override;
    bool GetScaleFactor(double& factor) override;
    Quantity GetQuantity() const { return m_quantity; }

protected:
    RuleScale(VexaADrive* drive, const FamilyUnits& family, Quantity quantity);
    RuleScale(TzObject* owner, Lookup lookup, const FamilyUnits& family, Quantity quantity);

private:
    // The factor, or false (with the base) when it cannot be given.
    bool Factor(double& factor);
    bool VelocityFactor(double& factor, bool hundredths);
    bool AccelFactor(double& factor);
    bool PositionFactor(double& factor);
    bool MeterFactor(double& factor);
    bool CurrentFactor(double& factor);
    double Base() const;
    long Units() const;
    bool Linear() const;
    bool Rotary() const;

    const FamilyUnits& m_family;
    Quantity m_quantity;
};

enum class Text {
    Velocity,
    VelocityUser,
    AnalogVelocity,
    Accel,
    AccelUser,
    Position,
    ViscousFriction,
    InPositionSize,
};

// A units object of one quantity for one family.
class RuleUnits : public SourceUnits {
public:
    std::string GetUnits() override;

protected:
    RuleUnits(VexaADrive* drive, const FamilyUnits& family, Text text);
    RuleUnits(TzObject* owner, Lookup lookup, const FamilyUnits& family, Text text);

private:
    std::string Compute();

    Text m_text;
};

// The source lists of each quantity, from the family row (kept by the object).
std::vector<const char*> SourcesOf(const FamilyUnits& family, Quantity quantity);
std::vector<const char*> SourcesOf(const FamilyUnits& family, Text text);

} // namespace vexaa_units
