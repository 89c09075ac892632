#include "drives/units/FennUnitObjects.h"

namespace fenn {

namespace {

using Q = Quantity;
using T = Text;

constexpr UnitObjectRow Scale(const char* name, Quantity quantity)
{
    return {.name = name, .scale = true, .quantity = quantity};
}

constexpr UnitObjectRow Units(const char* name, Text text)
{
    return {.name = name, .scale = false, .text = text};
}

constexpr UnitObjectRow kRows[] = {
    Scale("TzVelocityScale", Q::Velocity),
    Scale("TzPositionScale", Q::Position),
    Scale("FennAccelScale", Q::Accel),
    Scale("TzCurrentScale", Q::Current),
    Scale("TzFBVelocityScale", Q::FBVelocity),
    Scale("TzFBAccelScale", Q::FBAccel),
    Scale("TzFBPositionScale", Q::FBPosition),
    Scale("FennAuxPositionScale", Q::AuxPosition),
    Scale("FennAuxAccelScale", Q::AuxAccel),
    Units("TzVelocityUnits", T::Velocity),
    Units("TzPositionUnits", T::Position),
    Units("FennAccelUnits", T::Accel),
    Units("TzCurrentUnits", T::Current),
    Units("TzFBVelocityUnits", T::FBVelocity),
    Units("TzFBPositionUnits", T::FBPosition),
    Units("TzFBAccelUnits", T::FBAccel),
    Units("FennAuxPositionUnits", T::AuxPosition),
    Units("FennAuxAccelUnits", T::AuxAccel),
    Scale("TzCurrentLimitScale", Q::CurrentLimit),
    Scale("FennAnalogVelocityScale", Q::AnalogVelocity),
    Units("FennAnalogVelocityUnits", T::AnalogVelocity),
    Scale("FennAnalogCurrentScale", Q::AnalogCurrent),
    Scale("FennAnalogPositionScale", Q::AnalogPosition),
    Units("FennAnalogPositionUnits", T::AnalogPosition),
    Scale("FennAnalogOutScale", Q::AnalogOut),
    Units("FennAnalogOutUnits", T::AnalogOut),
    Scale("TzGearScale", Q::Gear),
    Scale("TzInverseGearScale", Q::InverseGear),
};

} // namespace

std::span<const UnitObjectRow> UnitObjectRows()
{
    return kRows;
}

UnitObjects::UnitObjects(TzDrive* drive)
{
    for (const UnitObjectRow& row : kRows) {
        Named named{.name = row.name};
        if (row.scale) {
            named.scale = std::make_unique<RuleScale>(drive, row.quantity);
            m_scales.push_back(named.scale.get());
        } else {
            named.units = std::make_unique<RuleUnits>(drive, row.text);
            m_units.push_back(named.units.get());
        }
        m_objects.push_back(std::move(named));
    }
}

// Each object stops observing and tells the attributes that took it that it goes.
UnitObjects::~UnitObjects() = default;

void UnitObjects::ObserveAttributes()
{
    for (Named& named : m_objects) {
        if (named.scale)
            named.scale->ObserveSources();
        else
            named.units->ObserveSources();
    }
}

TzScale* UnitObjects::ScaleOf(const std::string& name) const
{
    for (const Named& named : m_objects)
        if (named.scale && name == named.name)
            return named.scale.get();
    return nullptr;
}

TzUnits* UnitObjects::UnitsOf(const std::string& name) const
{
    for (const Named& named : m_objects)
        if (named.units && name == named.name)
            return named.units.get();
    return nullptr;
}

} // namespace fenn
