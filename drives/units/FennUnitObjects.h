#pragma once
// The scale and units objects of a Fenn drive, one row per object of the drive (named
// after the quantity it serves, e.g. "TzVelocityScale", "FennAccelUnits"). Until the
// units work gives them their rules, a scale gives the factor 1 with no decimals and a
// units object gives no text, and the drive does not hand them to its attributes: values
// are shown in drive units with their own decimals and units texts.

#include "framework/model/TzScale.h"
#include "framework/model/TzUnits.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class TzObject;

namespace fenn {

// The objects in the order the drive makes them.
struct UnitObjectRow {
    const char* name;
    bool scale; // a scale object, else a units object
};
std::span<const UnitObjectRow> UnitObjectRows();

class Scale : public TzScale {
public:
    explicit Scale(const char* name) : m_name(name) {}
    const std::string& Name() const { return m_name; }
    int GetPrecision() override { return 0; }
    bool GetScaleFactor(double& factor) override
    {
        factor = 1.0;
        return true;
    }

private:
    std::string m_name;
};

class Units : public TzUnits {
public:
    explicit Units(const char* name) : m_name(name) {}
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

// Every object of the table, made for one drive.
class UnitObjects {
public:
    explicit UnitObjects(TzObject* drive);
    ~UnitObjects();
    // Null for a name that is not in the table.
    TzScale* ScaleOf(const std::string& name) const;
    TzUnits* UnitsOf(const std::string& name) const;
    std::size_t Count() const { return m_scales.size() + m_units.size(); }

private:
    std::vector<std::unique_ptr<Scale>> m_scales;
    std::vector<std::unique_ptr<Units>> m_units;
};

} // namespace fenn
