#include "drives/tuning/QuenTuning.h"

#include "drives/tuning/TzTuningPageBody.h"

namespace {

using drive_param::Def;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;

constexpr Def kMonitors[] = {
    {.id = Id(4, 6), .name = "Position Error", .kind = Kind::Long, .unitsObject = "PositionUnits",
     .scaleObject = "PositionScale", .flags = Flag::ReadOnly},
    {.id = Id(4, 2), .name = "Velocity Error", .kind = Kind::Long, .unitsObject = "VelocityUnits",
     .scaleObject = "VelocityScale", .flags = Flag::ReadOnly},
    {.id = Id(4, 0x18), .name = "Motor Feedback Position", .kind = Kind::Long, .unitsObject = "PositionUnits",
     .scaleObject = "PositionScale", .flags = Flag::ReadOnly},
};

} // namespace

QuenTuning::QuenTuning()
{
    SetClass(kClassId);
}

void QuenTuning::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_params.unitsObjectOf = [this](const char* kind) { return tuning::DriveUnits(this, kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return tuning::DriveScale(this, kind); };
    m_params.Build(kMonitors);
    m_params.AssignUnitObjects();
    // Not properties: nothing reads them at attach, nothing stores them.
    for (TzAttribute* monitor : m_params.All())
        AddMiscAttribute(monitor);
}
