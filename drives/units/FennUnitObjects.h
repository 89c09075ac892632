#pragma once
// The scale and units objects of a Fenn drive, one row per object of the drive (named
// after the quantity it serves, e.g. "TzVelocityScale", "FennAccelUnits") with the rule it
// follows (drives/units/FennUnitRules.h). The drive makes the set in its constructor,
// has it observe its sources once its pages exist, and hands the objects to the records
// that name them.

#include "drives/units/FennUnitRules.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class TzDrive;

namespace fenn {

// The objects in the order they observe their sources.
struct UnitObjectRow {
    const char* name;
    bool scale; // a scale object, else a units object
    Quantity quantity = Quantity::Position;
    Text text = Text::Position;
};
std::span<const UnitObjectRow> UnitObjectRows();

// Every object of the table, made for one drive.
class UnitObjects {
public:
    explicit UnitObjects(TzDrive* drive);
    ~UnitObjects();
    // Every object starts observing its sources (called once, when the drive's pages exist).
    void ObserveAttributes();
    // Null for a name that is not in the table.
    TzScale* ScaleOf(const std::string& name) const;
    TzUnits* UnitsOf(const std::string& name) const;
    std::size_t Count() const { return m_scales.size() + m_units.size(); }

private:
    struct Named {
        const char* name;
        std::unique_ptr<RuleScale> scale = {};
        std::unique_ptr<RuleUnits> units = {};
    };
    std::vector<Named> m_objects;
    std::vector<RuleScale*> m_scales;
    std::vector<RuleUnits*> m_units;
};

} // namespace fenn
