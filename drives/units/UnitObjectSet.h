#pragma once
// The scale and units objects of one drive as table rows: each row names the kind an
// attribute record asks for ("VelocityScale", "AccelUnits") and the rule behind it. The
// drives of the Vexa network and linear lines keep their objects in such a set; the class
// names of the kinds (VexaNVelocityScale, OstrelAccelUnits...) are the rows of the
// family's table.

#include "drives/units/UnitRules.h"
#include "drives/units/VexaAUnitObjects.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class SoltMotor;
class TzMotorValues;

namespace vexaa_units {

struct UnitObjectRow {
    const char* kind;
    bool scale;        // a scale (quantity), else a units object (text)
    Quantity quantity = Quantity::Velocity;
    Text text = Text::Velocity;
    const FamilyUnits* family = nullptr; // another row than the family's (e.g. hundredths)
    int analogOutput = 0;                // 1 or 2: the units of that analog output's scale
    const char* perVoltText = nullptr;   // an analog output's text for every listed signal
};

// The motor page's attribute a source name stands for; null for a drive attribute.
TzAttribute* MotorSource(TzMotorValues* motor, const char* name);
TzAttribute* MotorSource(SoltMotor* motor, const char* name); // Solt, Brenn and Pramo

// The sources of a drive with a motor page: the motor type, speeds and current are the
// page's, the others the drive's.
template <typename Drive>
auto MotorPageFirst(Drive* drive)
{
    return [drive](const char* name) -> TzAttribute* {
        if (TzAttribute* motor = MotorSource(drive->GetMotor(), name))
            return motor;
        return drive->Find(name);
    };
}

class UnitObjectSet {
public:
    using Lookup = SourceScale::Lookup;

    // Makes every object of the family's rows (a family without rows has none).
    UnitObjectSet(TzObject* owner, Lookup lookup, const char* familyWord);
    // Each object stops observing and tells its observers it goes (reason 3).
    ~UnitObjectSet();
    UnitObjectSet(const UnitObjectSet&) = delete;
    UnitObjectSet& operator=(const UnitObjectSet&) = delete;

    // Every object observes its sources, in table order.
    void ObserveAll();
    // The object of a record's kind; null when the family has none of that kind.
    TzScale* ScaleOf(const std::string& kind) const;
    TzUnits* UnitsOf(const std::string& kind) const;
    std::size_t Count() const { return m_scales.size() + m_units.size(); }

    // The rows of a family word ("VexaN", "Ostrel"...); empty for a family without a table.
    static std::span<const UnitObjectRow> RowsOf(const std::string& familyWord);

private:
    std::vector<std::pair<const char*, std::unique_ptr<RuleScale>>> m_scales;
    std::vector<std::pair<const char*, std::unique_ptr<SourceUnits>>> m_units;
    std::vector<std::function<void()>> m_observe; // in table order
};

} // namespace vexaa_units
