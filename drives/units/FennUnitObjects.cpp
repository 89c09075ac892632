#include "drives/units/FennUnitObjects.h"

#include "framework/model/TzUpdate.h"

namespace fenn {

namespace {

constexpr UnitObjectRow kRows[] = {
    {"TzVelocityScale", true},        {"TzPositionScale", true},         {"FennAccelScale", true},
    {"TzCurrentScale", true},         {"TzFBVelocityScale", true},       {"TzFBPositionScale", true},
    {"TzFBAccelScale", true},         {"FennAuxPositionScale", true},    {"FennAuxAccelScale", true},
    {"TzVelocityUnits", false},       {"TzPositionUnits", false},        {"FennAccelUnits", false},
    {"TzCurrentUnits", false},        {"TzFBVelocityUnits", false},      {"TzFBPositionUnits", false},
    {"TzFBAccelUnits", false},        {"FennAuxPositionUnits", false},   {"FennAuxAccelUnits", false},
    {"TzCurrentLimitScale", true},    {"FennAnalogVelocityScale", true}, {"FennAnalogVelocityUnits", false},
    {"FennAnalogCurrentScale", true}, {"FennAnalogPositionScale", true}, {"FennAnalogPositionUnits", false},
    {"FennAnalogOutScale", true},     {"FennAnalogOutUnits", false},     {"TzGearScale", true},
    {"TzInverseGearScale", true},
};

} // namespace

std::span<const UnitObjectRow> UnitObjectRows()
{
    return kRows;
}

UnitObjects::UnitObjects(TzObject* drive)
{
    for (const UnitObjectRow& row : kRows) {
        if (row.scale) {
            m_scales.push_back(std::make_unique<Scale>(row.name));
            m_scales.back()->SetObject(drive);
        } else {
            m_units.push_back(std::make_unique<Units>(row.name));
            m_units.back()->SetObject(drive);
        }
    }
}

UnitObjects::~UnitObjects()
{
    // The attributes that took one stop observing it when it says it goes.
    for (auto& scale : m_scales)
        scale->UpdateAllObservers(TzUpdate::Destroying);
    for (auto& units : m_units)
        units->UpdateAllObservers(TzUpdate::Destroying);
}

TzScale* UnitObjects::ScaleOf(const std::string& name) const
{
    for (const auto& scale : m_scales)
        if (scale->Name() == name)
            return scale.get();
    return nullptr;
}

TzUnits* UnitObjects::UnitsOf(const std::string& name) const
{
    for (const auto& units : m_units)
        if (units->Name() == name)
            return units.get();
    return nullptr;
}

} // namespace fenn
