/*
 * Builds a drive's objects from a list of class names fixed at compile time, so the four variants
 * share one construction routine. The macro turns a prefix into aliases:
 * TZ_VEXA_ANALOG_PARTS(VexaA) makes Parts::Tuning mean VexaATuning, and the parts list adds the
 * remaining names by hand. MakeParts then creates the pages with plain new and the scale and units
 * objects through Make, and keeps them all in the drive's members. The drive's getters read those
 * members, so a variant's constructor must run MakeParts before anything asks for a page or a
 * scale.
 */
#pragma once
// How a drive of the Vexa analog line makes its pages and its scale and units objects:
// `Parts` names the variant's class for each. A variant without an object names void.
// Included by the drive sources of the four variants.

#include "app/shell/TzMonitor.h"
#include "drives/models/VexaADrive.h"
#include "drives/units/VexaAScales.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzObject.h"

#include <memory>
#include <type_traits>

// The classes every variant has, named after the variant: P##OperMode and so on. A parts
// list adds ExtraPage, VelocityScale100, ViscousFrictionCoefficientUnits and
// TuningInPositionSizeUnits.
#define TZ_VEXA_ANALOG_PARTS(P) \
    using OperMode = P##OperMode; \
    using DigIn = P##DigIn; \
    using DigOut = P##DigOut; \
    using Scope = P##Scope; \
    using Motor = P##Motor; \
    using Linear = P##Linear; \
    using Encoder = P##Encoder; \
    using Tuning = P##Tuning; \
    using Tuningless = P##Tuningless; \
    using Resonant = P##Resonant; \
    using Vibration = P##Vibration; \
    using BodePlot = P##BodePlot; \
    using AnalogOut = P##AnalogOut; \
    using Faults = P##Faults; \
    using ServiceInfo = P##ServiceInfo; \
    using GroupMode = P##GroupMode; \
    using ControlPanel = P##ControlPanel; \
    using VelocityScale = P##VelocityScale; \
    using VelocityUnits = P##VelocityUnits; \
    using CurrentScale = P##CurrentScale; \
    using PositionScale = P##PositionScale; \
    using PositionMeterScale = P##PositionMeterScale; \
    using AccelScale = P##AccelScale; \
    using PositionUnits = P##PositionUnits; \
    using AccelUnits = P##AccelUnits; \
    using AccelUserUnits = P##AccelUserUnits; \
    using VelocityUserUnits = P##VelocityUserUnits; \
    using AnalogVelocityScale = P##AnalogVelocityScale; \
    using AnalogVelocityUnits = P##AnalogVelocityUnits; \
    using AnalogOut1Units = P##AnalogOut1Units; \
    using AnalogOut2Units = P##AnalogOut2Units; \
    using Default = P##Default

namespace vexaa_parts {

// Fills one slot of the drive with a new Object, or leaves it empty when Object is void. Held is
// deduced from the slot and is the class the drive knows; Object must be that class or derive from
// it, or the assignment doesn't compile.
template <class Object, class Held>
void Make(std::unique_ptr<Held>& slot, VexaADrive* drive)
{
    // The test has to be made at compile time: the branch not taken is never instantiated, so
    // make_unique of void is never formed. With an ordinary if, a parts list that names void would
    // not compile.
    if constexpr (!std::is_void_v<Object>)
        slot = std::make_unique<Object>(drive);
}

} // namespace vexaa_parts

template <class Parts>
void VexaADrive::MakeParts()
{
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // m_makeDefault. It fixes the variant's Default class here, while whoever calls it later needs
    // to know only VexaADefault.
    m_makeDefault = [](VexaADrive* drive) -> std::unique_ptr<VexaADefault> {
        return std::make_unique<typename Parts::Default>(drive);
    };
    m_operMode = new typename Parts::OperMode;
    m_digIn = new typename Parts::DigIn;
    m_digOut = new typename Parts::DigOut;
    m_scope = new typename Parts::Scope;
    m_motor = new typename Parts::Motor;
    m_linear = new typename Parts::Linear;
    m_encoder = new typename Parts::Encoder;
    m_tuning = new typename Parts::Tuning;
    m_tuningless = new typename Parts::Tuningless;
    m_resonant = new typename Parts::Resonant;
    m_vibration = new typename Parts::Vibration;
    m_bodePlot = new typename Parts::BodePlot;
    m_monitor = new TzMonitor;
    m_analogOut = new typename Parts::AnalogOut;
    m_faults = new typename Parts::Faults;
    m_serviceInfo = new typename Parts::ServiceInfo;
    m_groupMode = new typename Parts::GroupMode;
    m_controlPanel = new typename Parts::ControlPanel;
    // A page goes through new directly, unlike the scale slots below, so ExtraPage can't be void
    // in a parts list.
    m_extraPage = new typename Parts::ExtraPage;

    using vexaa_parts::Make;
    Make<typename Parts::VelocityScale>(m_velocityScale, this);
    Make<typename Parts::VelocityScale100>(m_velocityScale100, this);
    Make<typename Parts::VelocityUnits>(m_velocityUnits, this);
    Make<typename Parts::CurrentScale>(m_currentScale, this);
    Make<typename Parts::PositionScale>(m_positionScale, this);
    Make<typename Parts::PositionMeterScale>(m_positionMeterScale, this);
    Make<typename Parts::AccelScale>(m_accelScale, this);
    Make<typename Parts::PositionUnits>(m_positionUnits, this);
    Make<typename Parts::AccelUnits>(m_accelUnits, this);
    Make<typename Parts::AccelUserUnits>(m_accelUserUnits, this);
    Make<typename Parts::VelocityUserUnits>(m_velocityUserUnits, this);
    Make<typename Parts::AnalogVelocityScale>(m_analogVelocityScale, this);
    Make<typename Parts::AnalogVelocityUnits>(m_analogVelocityUnits, this);
    Make<typename Parts::AnalogOut1Units>(m_analogOut1Units, this);
    Make<typename Parts::AnalogOut2Units>(m_analogOut2Units, this);
    Make<typename Parts::ViscousFrictionCoefficientUnits>(m_viscousFrictionUnits, this);
    Make<typename Parts::TuningInPositionSizeUnits>(m_tuningInPositionSizeUnits, this);
}
